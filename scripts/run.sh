#!/usr/bin/env bash
# Installs what is missing, builds Morvantile and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORV_TESTS=OFF
cmake --build build/release --target morvantile
exec build/release/morvantile "$@"
