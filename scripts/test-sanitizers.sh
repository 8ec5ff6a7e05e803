#!/usr/bin/env bash
# Builds the core, kelvo-batch, their tests and the fuzz targets with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (without the window) into build-sanitize, and
# runs the core tests there: any finding stops its test, and the run fails.
# Set KELVO_SANITIZE_BUILD to use another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KELVO_SANITIZE_BUILD:-build-sanitize}

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install clang libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# -O1 keeps the instrumented build quick to compile and still fast enough to fuzz.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DKELVO_WITH_QT=OFF \
  -DKELVO_BUILD_BENCHMARKS=OFF -DKELVO_BUILD_FUZZERS=ON "${launcher[@]}" >/dev/null
cmake --build "$build"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" -L core --output-on-failure -j2
