#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the trainer.
# Extra arguments go to the trainer (for example --scene RadioBench, or --headless --script FILE).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vhf-trainer
exec build/release/apps/vhf-trainer/vhf-trainer "$@"
