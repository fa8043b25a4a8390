#include "systemdienste.h"

#include <bit>
#include <chrono>
#include <ctime>

double Systemuhr::sekundenSeitMitternacht()
{
    // Finer than milliseconds: a tick and the press before it are read from the same clock,
    // and a whole second between them must not look shorter by a rounding.
    using namespace std::chrono;
    const auto jetzt = system_clock::now();
    const std::time_t sekunden = system_clock::to_time_t(jetzt);
    std::tm ortszeit{};
    localtime_r(&sekunden, &ortszeit);
    const duration<double> bruchteil = jetzt - system_clock::from_time_t(sekunden);
    return ortszeit.tm_hour * 3600.0 + ortszeit.tm_min * 60.0 + ortszeit.tm_sec + bruchteil.count();
}

void Systemzufall::neuStarten(float saat)
{
    generator_.seed(std::bit_cast<std::uint32_t>(saat));
}

double Systemzufall::ziehen()
{
    // 53 random bits make every double in [0, 1) a multiple of 2^-53, never 1.
    return double(generator_() >> 11) * 0x1.0p-53;
}
