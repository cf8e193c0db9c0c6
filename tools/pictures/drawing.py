"""The palette and the few SVG building blocks that every picture is made of."""

from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

SOURCES = Path(__file__).resolve().parents[2] / "assets"
SVG_NAMESPACE = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG_NAMESPACE)

PAPER = "#FDFCF8"
INK = "#16202A"
RED = "#C8202F"
WHITE = "#FFFFFF"


class Picture(NamedTuple):
    """One PNG: its path below Sprites/ without the extension, its size in pixels and its SVG elements."""

    name: str
    width: int
    height: int
    body: str

    def svg(self):
        return (
            f'<svg xmlns="{SVG_NAMESPACE}" width="{self.width}" height="{self.height}" font-family="Inter">'
            f'<linearGradient id="gold" x2="0" y2="1">'
            f'<stop stop-color="#FFD470"/><stop offset="1" stop-color="#EFAE2E"/></linearGradient>'
            f"{self.body}</svg>"
        )


GOLD = "url(#gold)"


def read_sheet(file_name):
    """The markup of each top-level element of an SVG source, by its id."""
    root = ElementTree.parse(SOURCES / file_name).getroot()
    return {child.attrib.pop("id"): ElementTree.tostring(child, encoding="unicode") for child in root}


SHAPES = read_sheet("shapes.svg")


def element(tag, content="", **attributes):
    """An SVG element. Underscores in an attribute's name stand for hyphens."""
    written = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag} {written}>{content}</{tag}>"


def group(*children, **attributes):
    return element("g", "".join(children), **attributes)


def shape(name, x, y, size, fill):
    """A shape of shapes.svg, centred on (x, y)."""
    return group(SHAPES[name], fill=fill, transform=f"translate({x - size / 2} {y - size / 2}) scale({size / 100})")


def box(x, y, width, height, radius, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def disc(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def label(text, x, baseline, size, fill, weight=700, anchor="middle", **attributes):
    return element(
        "text", text, x=x, y=baseline, font_size=size, fill=fill, font_weight=weight, text_anchor=anchor, **attributes
    )
