"""Card fronts, card backs and the outlines of empty piles."""

from drawing import GOLD, INK, PAPER, RED, WHITE, Picture, box, disc, element, group, label, shape

WIDTH, HEIGHT, RADIUS = 288, 416, 28
MIDDLE = WIDTH / 2

RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
EMBLEMS = {"J": "shield", "Q": "tiara", "K": "crown"}

FRONT_SETS = {
    "Classic": {"spade": INK, "heart": RED, "club": INK, "diamond": RED},
    # Cards are built in alternating colours, so the pairs stay dark and cool against bright and warm.
    "FourColour": {"spade": INK, "heart": RED, "club": "#17509E", "diamond": "#D9640A"},
}
BACKS = {"Blue": "#24509A", "Crimson": "#A31F34", "Slate": "#34495A"}

OUTLINE = "#FFFFFF50"


def blank():
    return box(1.5, 1.5, WIDTH - 3, HEIGHT - 3, RADIUS, PAPER, stroke="#B4B8B6", stroke_width=3)


def front(rank, suit, colour):
    """A covered card shows only its top 92 pixels or its left 125, so the rank keeps within both."""
    spacing = -8 if rank == "10" else 0
    index = label(rank, 12 if rank == "10" else 18, 89, 104, colour, anchor="start", letter_spacing=spacing)
    index += shape(suit, 232, 52, 80, colour)
    if rank in EMBLEMS:
        centre = box(20, 132, 248, 264, 18, colour) + shape(EMBLEMS[rank], MIDDLE, 262, 180, GOLD)
    else:
        centre = shape(suit, MIDDLE, 266, 208, colour)
    return blank() + index + centre


def back(colour):
    lattice = element("path", d="M0 16 16 0 32 16 16 32Z", fill="none", stroke="#FFFFFF4D", stroke_width=3)
    weave = element("pattern", lattice, id="weave", width=32, height=32, patternUnits="userSpaceOnUse")
    field = (16, 16, WIDTH - 32, HEIGHT - 32, 16)
    medallion = disc(MIDDLE, HEIGHT / 2, 60, colour, stroke="#FFFFFFB0", stroke_width=5)
    medallion += shape("sparkle", MIDDLE, HEIGHT / 2, 80, PAPER)
    return weave + blank() + box(*field, colour) + box(*field, "url(#weave)") + medallion


def empty_pile(mark):
    return box(4, 4, WIDTH - 8, HEIGHT - 8, RADIUS, "#00000026", stroke=OUTLINE, stroke_width=6) + mark


def line_mark(path):
    """A mark drawn around the origin. The group's opacity keeps crossing strokes from showing darker."""
    stroke = element("path", d=path, fill="none", stroke=WHITE, stroke_width=18, stroke_linecap="round")
    return group(stroke, stroke_linejoin="round", opacity=0.31, transform=f"translate({MIDDLE} {HEIGHT / 2})")


PILE_MARKS = {
    "pack_deck_none": line_mark("M-44-44 44 44M44-44-44 44"),
    "pack_deck_rotate": line_mark("M58 19A61 61 0 1 1 52-32M60-66v40H20"),
    "foundation": label("A", MIDDLE, 260, 144, OUTLINE),
    "tableau": "",
    "cell": shape("sparkle", MIDDLE, HEIGHT / 2, 104, OUTLINE),
}


PREVIEW_STEP = 136


def preview(colours):
    """The four aces of a set, side by side."""
    aces = (front("A", suit, colour) for suit, colour in colours.items())
    return "".join(group(ace, transform=f"translate({i * PREVIEW_STEP} 0)") for i, ace in enumerate(aces))


def pictures():
    for set_name, colours in FRONT_SETS.items():
        yield Picture(f"Cards/Previews/{set_name}", WIDTH + 3 * PREVIEW_STEP, HEIGHT, preview(colours))
        for suit, colour in colours.items():
            for number, rank in enumerate(RANKS, start=1):
                yield Picture(f"Cards/{set_name}/{suit}{number}", WIDTH, HEIGHT, front(rank, suit, colour))
    for name, colour in BACKS.items():
        yield Picture(f"Cards/Backs/{name}", WIDTH, HEIGHT, back(colour))
    for name, mark in PILE_MARKS.items():
        yield Picture(f"Decks/{name}", WIDTH, HEIGHT, empty_pile(mark))
