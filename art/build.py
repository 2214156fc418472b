#!/usr/bin/python3
"""Builds the assets folder from the sources under art/, remaking only what changed."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pipeline import ArtError
from pipeline.assets import Assets
from pipeline.workshop import Workshop

MANIFEST = ".manifest.json"


def read_manifest(folder):
    """The key of the recipe that made each file of the last build."""
    try:
        return json.loads((folder / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def remove_strays(folder, wanted):
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(folder).as_posix() not in wanted:
            path.unlink()


def build(recipes, folder, workshop):
    """Brings the folder up to date and returns the number of files written."""
    made = read_manifest(folder)
    wanted = {path: recipe.key for recipe in recipes for path in recipe.paths}
    current = {path: key for path, key in wanted.items() if made.get(path) == key and (folder / path).exists()}
    stale = [recipe for recipe in recipes if not all(path in current for path in recipe.paths)]

    def make(recipe):
        for path, content in zip(recipe.paths, recipe.make(workshop), strict=True):
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            (folder / path).write_bytes(content)

    # Without a manifest, a build that is interrupted is made again in full.
    remove_strays(folder, wanted)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(workshop.render, {picture for recipe in stale for picture in recipe.pictures}))
        list(pool.map(make, stale))
    (folder / MANIFEST).write_text(json.dumps(wanted, indent=0, sort_keys=True))
    return sum(len(recipe.paths) for recipe in stale)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the assets folder to bring up to date")
    parser.add_argument("--cache", type=Path, required=True, help="where rendered pictures are kept between builds")
    options = parser.parse_args()

    folder = options.folder
    if folder.is_dir() and folder.name != "assets" and any(folder.iterdir()) and not (folder / MANIFEST).exists():
        raise ArtError(f"{folder} holds other files, which the build would remove")
    folder.mkdir(parents=True, exist_ok=True)
    written = build(Assets.discover().recipes(), folder, Workshop(options.cache))
    print(f"{written} asset files written")


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(f"art: {error}")
