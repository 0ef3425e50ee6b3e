#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (any compiler warning in our code failing the
# build), and runs them all without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORV_SANITIZE=ON -DMORV_TESTS=ON -DMORV_WERROR=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
# The test programs run side by side, one per core.
ctest --test-dir build/test --output-on-failure --timeout 600 --parallel "$(nproc)"
# Printing end to end through a real CUPS queue (cups-pdf); skips only when the daemon cannot start.
tests/print/cups_print.sh build/test
