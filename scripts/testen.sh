#!/usr/bin/env bash
# Sets everything up and runs every test: first on the Release build in build/, then once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, where any
# finding fails the test it shows in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

# A folder of its own: nothing of build/ is shared, not even the program folder. Debug, as
# it builds fastest and keeps every check of the code in place.
saniert='-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer'
# The benchmark is no test and is left out.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$saniert" \
    -DCMAKE_EXE_LINKER_FLAGS="$saniert" -DCMAKE_SHARED_LINKER_FLAGS="$saniert" \
    -DCMAKE_MODULE_LINKER_FLAGS="$saniert" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
# Everything else: besides the test programs, the tests run the game, the topic tool and
# the window driver.
cmake --build build-asan -j"$(nproc)"

# The package checks are left out: Paket.Debian builds a tree of its own as the Debian
# package is built, without these flags, and the others only look at data files with
# Debian's tools, so no code of the project would run under the sanitizers.
# Leaks are looked for as well; the file lists the few that system libraries keep.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/asan-unterdrueckungen.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^Paket\.'
