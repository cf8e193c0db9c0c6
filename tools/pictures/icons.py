"""White icons, which the game tints."""

from drawing import WHITE, Picture, group, read_sheet, shape

SIZE = 192
LARGER = {"spinner": 384, "star": 512, "trophy": 512}
FILLED = ["star", "spade", "heart", "club", "diamond", "sparkle"]
LINE_STYLE = dict(fill="none", stroke=WHITE, stroke_width=1.9, stroke_linecap="round", stroke_linejoin="round")


def pictures():
    for name, lines in read_sheet("icons.svg").items():
        size = LARGER.get(name, SIZE)
        yield Picture(f"Icons/{name}", size, size, group(lines, transform=f"scale({size / 24})", **LINE_STYLE))
    for name in FILLED:
        size = LARGER.get(name, SIZE)
        yield Picture(f"Icons/{name}", size, size, shape(name, size / 2, size / 2, size, WHITE))
