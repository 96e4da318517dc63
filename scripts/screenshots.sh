#!/usr/bin/env bash
# screenshots.sh BINARY [OUTDIR [ARGUMENT...]] : runs the program (with the arguments, e.g.
# --language=de) on a virtual display (Xvfb with openbox), goes through the walkthrough with
# xdotool and saves one screenshot per step into OUTDIR (default: screenshots/ in the project).
# The last line says where they are.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BINARY=$(realpath "${1:?usage: screenshots.sh BINARY [OUTDIR]}")
OUT=$(mkdir -p "${2:-$ROOT/screenshots}" && cd "${2:-$ROOT/screenshots}" && pwd)

shift $(($# < 2 ? $# : 2))

python3 - "$ROOT/tests/e2e" "$BINARY" "$OUT" "$@" <<'PY'
import os
import sys

sys.path.insert(0, sys.argv[1])
from desktop import Desktop  # noqa: E402
from mondel_e2e import BUTTONS  # noqa: E402

binary, out, arguments = sys.argv[2], sys.argv[3], sys.argv[4:]
with Desktop() as desk:
    program = desk.start(binary, *arguments)
    about = desk.poll(lambda: desk.window_of(program), "the About box")
    desk.wait_active(about)
    desk.settle(about)
    desk.shot_root(os.path.join(out, "0-about.png"))
    desk.click(about, 424 + 56, 296 + 16)
    desk.wait_gone(about)
    main = desk.poll(lambda: desk.window_of(program), "the main window")
    desk.wait_active(main)

    def step(name, button=None):
        before = desk.settle(main)
        if button:
            desk.click(main, *BUTTONS[button])
            desk.poll(lambda: desk.shot(main).data != before.data, f"{name} to appear")
            desk.settle(main)
        desk.shot_root(os.path.join(out, name + ".png"))

    step("1-stage0-points")
    for stage, name in enumerate(("axes", "pc1", "pc2", "pc3", "compare-pcs"), start=1):
        step(f"{stage + 1}-stage{stage}-{name}", "Next")
    step("7-stage5-compare-axes", "Compare")
print(f"Screenshots saved in {out}")
PY
