#!/usr/bin/env bash
# Builds one fuzz target of tests/fuzz/ with clang as a libFuzzer program in build-fuzz/ and
# runs it for the given seconds on a copy of its seed inputs. A crash is saved in
# tests/fuzz/funde/TARGET/, where the replay test of every build keeps running it. With
# --merge, inputs that reach code the seeds do not are merged into tests/fuzz/korpus/TARGET/;
# keep that folder small.
#
#   scripts/fuzzen.sh TARGET SECONDS [--merge]
#
# The targets are the folders of tests/fuzz/korpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh

verwendung() {
    echo "Usage: $0 TARGET SECONDS [--merge]; targets: $(ls tests/fuzz/korpus | tr '\n' ' ')" >&2
    exit 2
}
(($# == 2 || $# == 3)) || verwendung
ziel=$1
sekunden=$2
zusammenfuehren=false
if (($# == 3)); then
    [ "$3" = --merge ] || verwendung
    zusammenfuehren=true
fi
[[ $ziel =~ ^[a-z]+$ && -d tests/fuzz/korpus/$ziel ]] || verwendung
[[ $sekunden =~ ^[0-9]+$ ]] || verwendung

pakete_installieren clang libclang-rt-14-dev make cmake qt6-base-dev libgtest-dev

# The whole build is instrumented, so the fuzzer sees the coverage of the game's code and
# the sanitizers watch it, not only the target's own file.
saniert='-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer'
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLEXIVOR_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $saniert" \
    -DCMAKE_EXE_LINKER_FLAGS="$saniert" -DCMAKE_SHARED_LINKER_FLAGS="$saniert" \
    -DCMAKE_MODULE_LINKER_FLAGS="$saniert" >/dev/null
cmake --build build-fuzz -j2 --target "fuzz_$ziel"

# A copy, so the run's many new inputs stay out of the repository.
arbeit=build-fuzz/korpus/$ziel
funde=tests/fuzz/funde/$ziel
rm -rf "$arbeit"
mkdir -p "$arbeit" "$funde"
cp tests/fuzz/korpus/"$ziel"/* "$arbeit"/

export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
status=0
build-fuzz/tests/fuzz/fuzz_"$ziel" -max_total_time="$sekunden" -max_len=4096 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$funde/" "$arbeit" || status=$?
if ((status != 0)); then
    echo "Finding saved in $funde/; fix it, then keep it there as a regression." >&2
    exit "$status"
fi
if $zusammenfuehren; then
    build-fuzz/tests/fuzz/fuzz_"$ziel" -merge=1 -max_len=4096 tests/fuzz/korpus/"$ziel" "$arbeit"
fi
