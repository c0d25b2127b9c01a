#!/usr/bin/env bash
# The rendering benchmarks as a small machine sees them: pinned to two cores, with llvmpipe drawing
# on 2 and then on 4 threads (the count is fixed when a process opens its first window).
# Usage: bench/render.sh BUILD_DIR [benchmark arguments]
set -euo pipefail
build="${1:?usage: bench/render.sh BUILD_DIR [benchmark arguments]}"
shift
cores="${BENCH_CORES:-11,12}"
# Under Xvfb the server is pinned with the program, so its copy of each frame to the screen
# competes for the same two cores, as it would on the small machine.
run() {
  if [ -n "${DISPLAY:-}" ]; then taskset -c "$cores" "$@"; else taskset -c "$cores" xvfb-run -a -s '-screen 0 1280x720x24' "$@"; fi
}
for threads in 2 4; do
  for bench in render_farm render_frame render_hud; do
    LP_NUM_THREADS=$threads SDL_AUDIODRIVER=dummy run "$build/bench/bench_$bench" "$@"
  done
done
