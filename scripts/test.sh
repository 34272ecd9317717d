#!/usr/bin/env bash
# Installs what is missing, builds everything, runs each fuzz target for a while, then runs
# every test (last, so that the test summary closes the output). The tests print only to a
# print scheduler of their own, which is stopped when they end, pass or fail.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/build.sh -DTAVRIN_TESTS=ON -DTAVRIN_BENCH=ON
export QT_QPA_PLATFORM=offscreen
status=0
bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}" || status=1

trap 'bash scripts/print-scheduler.sh stop' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
if ! CUPS_SERVER=$(bash scripts/print-scheduler.sh start); then
    # Pointed at the scheduler that is not there, the printing test fails and shows its log.
    CUPS_SERVER="$PWD/build/print/socket/cupsd.sock"
fi
export CUPS_SERVER
# No printer chosen elsewhere (the environment, the system's lpoptions) stands in for the
# scheduler's default.
export CUPS_SERVERROOT="$PWD/build/print/conf"
unset PRINTER LPDEST
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || status=1
exit $status
