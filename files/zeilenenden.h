#pragma once

// Where lines end in a piece of 64 bytes, as bit masks: bit i stands for byte i. A line ends
// at every CR and at every LF that does not follow a CR; `nachCr` tells that the byte before
// the piece was a CR. With SSE2 (every x86-64) sixteen bytes are compared at once; elsewhere
// byte by byte, with the same result.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct Zeilenmaske {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;

    // The bytes that end a line.
    std::uint64_t enden(bool nachCr) const
    {
        const std::uint64_t lfNachCr = lf & ((cr << 1) | (nachCr ? 1u : 0u));
        return cr | (lf & ~lfNachCr);
    }
    // Every CR and LF, also an LF that only completes a CR LF.
    std::uint64_t trenner() const { return cr | lf; }
};

inline Zeilenmaske ZeilenmaskeEinzeln(const char* p)
{
    Zeilenmaske maske;
    for (int i = 0; i < 64; ++i) {
        maske.cr |= std::uint64_t(p[i] == '\r') << i;
        maske.lf |= std::uint64_t(p[i] == '\n') << i;
    }
    return maske;
}

inline Zeilenmaske Zeilenmaske64(const char* p)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    Zeilenmaske maske;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        maske.cr |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr))))
                    << (16 * i);
        maske.lf |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf))))
                    << (16 * i);
    }
    return maske;
#else
    return ZeilenmaskeEinzeln(p);
#endif
}
