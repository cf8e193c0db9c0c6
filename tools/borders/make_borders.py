#!/usr/bin/python3
"""Makes the border data in assets/geodata/ from Natural Earth's world map and, for the few countries that the map
merges into the country around them, from the Digital Chart of the World. The README there says how to run it."""

import argparse
import json
import re
import sqlite3
from collections import defaultdict
from pathlib import Path

import netCDF4
from shapely import wkb
from shapely.geometry import MultiPolygon, Polygon, box
from shapely.ops import unary_union

ROOT = Path(__file__).resolve().parents[2]

# From the map's spelling to that of the block lists.
RENAMED = {
    "Bosnia and Herz.": "Bosnia and Herzegovina",
    "Côte d'Ivoire": "Ivory Coast",
    "Czechia": "Czech Republic",
    "Dem. Rep. Congo": "Democratic Republic of the Congo",
    "Fr. Polynesia": "French Polynesia",
    "Fr. S. Antarctic Lands": "French Southern and Antarctic Lands",
    "Orissa": "Odisha",
    "Serbia": "Republic of Serbia",
}

# Lands that the map files under another name or under none: (the map's name, west, south, east, north, our name).
SPLIT_OFF = [
    ("France", -55, 2, -51, 6, "French Guiana"),
    (None, 32, 34.9, 35, 36, "Northern Cyprus"),
    (None, 32, 34, 34, 34.8, "Akrotiri"),
    (None, 62, 45, 65, 47, "Baikonur"),
    (None, 105, -11, 106, -10, "Christmas Island"),
    (None, -110, 10, -109, 11, "Clipperton Island"),
    (None, 96, -13, 97, -12, "Cocos Islands"),
    (None, -76, 19, -75, 20, "Guantanamo Bay"),
    (None, 76, 35, 78, 36, "Siachen Glacier"),
    (None, 42, 7, 49, 12, "Somaliland"),
    (None, 114, 10, 116, 12, "Spratly Islands"),
    (None, -173, -10, -171, -8, "Tokelau"),
]

# Countries that the map has simplified into their neighbour, by their code in the chart, and their name.
MERGED_AWAY = {"VA": "Vatican"}

STATES = "SELECT name, geom FROM states_provinces WHERE adm0_a3 = '{}'"

# Each file: its query, its block list, and the widths in degrees of the margins that follow the land.
FILES = {
    "countries.json": ("SELECT NAME, geom FROM countries", "kBlockedCountries", [0.2]),
    "us_states.json": (STATES.format("USA"), "kBlockedUsStates", [0.03, 0.4]),
    "india_states.json": (STATES.format("IND"), "kBlockedIndianStates", [0.03, 0.4]),
}


def block_list(constant):
    header = (ROOT / "src/geolocation/blocked_regions.h").read_text(encoding="utf-8")
    return set(re.findall(r'"([^"]+)"', re.search(constant + r" =.*?;", header, re.DOTALL).group()))


def read_geometry(blob):
    """A GeoPackage geometry is well-known binary behind a header whose flags give the size of its bounding box."""
    box_size = [0, 32, 48, 48, 64][blob[3] >> 1 & 7]
    return wkb.loads(blob[8 + box_size :])


def without_holes(geometry):
    return [Polygon(polygon.exterior) for polygon in getattr(geometry, "geoms", [geometry])]


def name_of(map_name, polygon):
    for filed_under, *bounds, name in SPLIT_OFF:
        if filed_under == map_name and box(*bounds).contains(polygon):
            return name
    if not map_name:
        raise ValueError(f"The land at {polygon.bounds} has no name, and a blank name would be allowed to play")
    return RENAMED.get(map_name, map_name)


def read_chart(chart, code):
    """A country's pieces in the chart. Each coordinate is a step from 0 to 65534 between the variable's `min` and its
    `max`, `scale` steps to the degree, and every piece begins with the mark (65535, 0)."""
    axes = []
    for axis in ("lon", "lat"):
        variable = chart.variables[f"{code}_{axis}"]
        axes.append((variable[:].tolist(), variable.getncattr("min"), variable.getncattr("scale")))
    (lons, lon_min, lon_scale), (lats, lat_min, lat_scale) = axes
    pieces = []
    for lon, lat in zip(lons, lats):
        if lon == 65535:
            pieces.append([])
        else:
            pieces[-1].append((lon_min + lon / lon_scale, lat_min + lat / lat_scale))
    return [Polygon(piece) for piece in pieces]


def read_lands(database, query, added):
    """The polygons of each name, smallest land first: the first match wins a lookup, and that must be the enclave."""
    lands = defaultdict(list, {name: list(polygons) for name, polygons in added.items()})
    for map_name, blob in database.execute(query):
        for polygon in without_holes(read_geometry(blob)):
            lands[name_of(map_name, polygon)].append(polygon)
    return sorted(lands.items(), key=lambda land: MultiPolygon(land[1]).area)


def widened(polygons, width):
    return without_holes(unary_union([polygon.buffer(width) for polygon in polygons]).simplify(width / 3))


def ring(polygon):
    """The game closes a ring by itself, so the last point, which repeats the first, is left out."""
    points = [(round(lon, 3), round(lat, 3)) for lon, lat in polygon.exterior.coords]
    return [point for point, following in zip(points, points[1:]) if point != following]


def area(name, polygons, id_suffix=""):
    identifier = re.sub(r"\W+", "-", name.lower()).strip("-") + id_suffix
    return {"id": identifier, "name": name, "coordinates": [ring(polygon) for polygon in polygons]}


def areas(lands, blocked, margins):
    """The land, then its margins, which catch what the map's coarse coasts leave in the sea. Blocked margins win."""
    for name, polygons in lands:
        yield area(name, polygons)
    for width in margins:
        for name, polygons in sorted(lands, key=lambda land: land[0] not in blocked):
            yield area(name, widened(polygons, width), f"+{width}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("world_map", type=Path, help="world_map.gpkg")
    parser.add_argument("chart", type=Path, help="dcw-gmt.nc")
    arguments = parser.parse_args()
    database = sqlite3.connect(f"{arguments.world_map.resolve().as_uri()}?immutable=1", uri=True)
    chart = netCDF4.Dataset(arguments.chart)
    chart.set_auto_maskandscale(False)
    merged_away = {name: read_chart(chart, code) for code, name in MERGED_AWAY.items()}
    for file_name, (query, constant, margins) in FILES.items():
        added = merged_away if file_name == "countries.json" else {}
        made = areas(read_lands(database, query, added), block_list(constant), margins)
        lines = (json.dumps(each, ensure_ascii=False, separators=(",", ":")) for each in made)
        (ROOT / "assets/geodata" / file_name).write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


if __name__ == "__main__":
    main()
