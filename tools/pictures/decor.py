"""Backgrounds, avatars and the coloured pieces of the lobby."""

import cards
from drawing import GOLD, INK, PAPER, RED, WHITE, Picture, box, disc, element, group, label, shape

FELTS = {"Green": ("#1E8A5C", "#0B4A33"), "Ocean": ("#1F76A0", "#0B3552"), "Wine": ("#8A2C48", "#421222")}

AVATARS = [
    ("spade", "#3C7BD9"),
    ("heart", "#C9547A"),
    ("club", "#2A9D6F"),
    ("diamond", "#E07B39"),
    ("crown", "#7E5BD0"),
    ("star", "#D19A22"),
    ("shield", "#2396A8"),
    ("moon", "#56688A"),
]


def felt(width, height, colours, radius=0):
    lit, shaded = colours
    stops = element("stop", stop_color=lit) + element("stop", offset=1, stop_color=shaded)
    gradient = element("radialGradient", stops, id="felt", cx=0.5, cy=0.35, r=0.85)
    return gradient + box(0, 0, width, height, radius, "url(#felt)")


def coin():
    rim = disc(96, 96, 80, "none", stroke="#B97F1455", stroke_width=5)
    return disc(96, 96, 95, GOLD) + rim + label("$", 96, 140, 122, INK, weight=800)


def glow():
    """The fade eases out, as a straight one leaves a visible ring at its edge."""
    offsets = [step / 10 for step in range(11)]
    stops = (element("stop", offset=at, stop_color=WHITE, stop_opacity=(1 - at * at) ** 3) for at in offsets)
    return element("radialGradient", "".join(stops), id="glow") + disc(128, 128, 128, "url(#glow)")


def fanned_card(rank, suit, colour, degrees, pivot_depth):
    """A card with the middle of its top edge at the origin, turned about a point below that."""
    shadow = box(0, 6, cards.WIDTH, cards.HEIGHT, cards.RADIUS, "#00000040")
    placing = f"rotate({degrees} 0 {pivot_depth}) translate({-cards.MIDDLE} 0)"
    return group(shadow, cards.front(rank, suit, colour), transform=placing)


def card_fan():
    hand = [("Q", "heart", RED, -16), ("K", "club", INK, 0), ("A", "spade", INK, 16)]
    return group(*(fanned_card(*card, pivot_depth=760) for card in hand), transform="translate(360 24)")


def logo():
    hand = [("K", "heart", RED, -14), ("A", "spade", INK, 11)]
    fan = group(*(fanned_card(*card, pivot_depth=560) for card in hand), transform="translate(266 88) scale(.76)")
    return felt(512, 512, FELTS["Green"], radius=112) + fan


def switch(track, knob, knob_x):
    return box(0, 0, 240, 136, 68, track) + disc(knob_x, 68, 54, knob)


def task_done():
    tick = element("path", d="M46 83l23 24 45-52", fill="none", stroke=INK, stroke_width=14, stroke_linecap="round")
    return disc(80, 80, 79, "#46D08F") + group(tick, stroke_linejoin="round")


def pictures():
    for name, colours in FELTS.items():
        yield Picture(f"Backgrounds/{name}", 540, 960, felt(540, 960, colours))
    for number, (emblem, colour) in enumerate(AVATARS, start=1):
        portrait = disc(256, 256, 255, colour) + shape(emblem, 256, 252, 266, PAPER)
        yield Picture(f"Avatars/avatar{number}", 512, 512, portrait)
    yield Picture("Ui/coin", 192, 192, coin())
    yield Picture("Ui/glow", 256, 256, glow())
    yield Picture("Ui/felt", 492, 264, felt(492, 264, FELTS["Green"]))
    yield Picture("Ui/card-fan", 720, 520, card_fan())
    yield Picture("Ui/logo", 512, 512, logo())
    yield Picture("Ui/task-open", 160, 160, disc(80, 80, 73, "none", stroke="#5D768A", stroke_width=12))
    yield Picture("Ui/task-done", 160, 160, task_done())
    yield Picture("Ui/switch-on", 240, 136, switch("#46D08F", "#F4F7F9", 172))
    yield Picture("Ui/switch-off", 240, 136, switch("#2A4256", "#9DB2C2", 68))
