#!/usr/bin/env bash
# Installs what is missing, builds the two programs and the files beside them, starts Tavrin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
if [ ! -f build/CMakeCache.txt ]; then
    # A new build folder leaves the tests and benchmarks out; the test command adds them to
    # the same folder and reuses what was built here, as a later run reuses what it built.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_TESTS=OFF \
        -DTAVRIN_BENCH=OFF >/dev/null
fi
cmake --build build --parallel "$(nproc)" --target Tavrin Quillet
exec build/bin/Tavrin
