#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" googletest libgtest-dev libbenchmark-dev poppler-utils

export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -DTELVANDOR_TESTS=ON -DTELVANDOR_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure
