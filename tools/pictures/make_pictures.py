"""Renders every picture of the game as a PNG file."""

import argparse
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import cards
import decor
import icons


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the pictures go")
    parser.add_argument("--renderer", default="rsvg-convert")
    arguments = parser.parse_args()

    def render(picture):
        path = arguments.folder / f"{picture.name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([arguments.renderer, "--output", path], input=picture.svg().encode(), check=True)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        # Collecting the results is what raises a failed rendering.
        list(pool.map(render, [*cards.pictures(), *icons.pictures(), *decor.pictures()]))


if __name__ == "__main__":
    main()
