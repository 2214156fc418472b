#!/usr/bin/python3
"""Compares the game with a bare SDL2 and GL program on a virtual display: time to the first frame, and peak memory."""

import mmap
import os
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

WIDTH, HEIGHT = 540, 900
LAUNCHES = 11
PATIENCE = 30
SECONDS_TO_LOBBY = 5


@contextmanager
def virtual_display(folder):
    """Yields the environment for programs, and a function that tells whether the screen's middle row is lit."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder]
    with subprocess.Popen([*command, "-screen", "0", f"{WIDTH}x{HEIGHT}x24"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL) as server:
        try:
            display = int(server.stdout.readline())
            with open(Path(folder, "Xvfb_screen0"), "rb") as file:
                screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
            row = len(screen) - WIDTH * 4 * (HEIGHT // 2)
            yield ({**os.environ, "DISPLAY": f":{display}", "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"},
                   lambda: any(screen[row : row + WIDTH * 4 : 4]))
        finally:
            server.terminate()


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("the display does not change")
        time.sleep(0.001)


def peak_mebibytes(process):
    """Waits for the process to end well."""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{process.args[0]} ended with status {process.returncode}")
    return usage.ru_maxrss / 1024


def launch(command, environment, is_lit, stay=0):
    """The milliseconds until the program's first frame shows, and its peak memory once it has stayed a while."""
    wait_until(lambda: not is_lit())
    start = time.monotonic()
    process = subprocess.Popen(command, env=environment)
    try:
        wait_until(is_lit)
        first_frame = (time.monotonic() - start) * 1000
        time.sleep(stay)
    finally:
        process.terminate()
    return first_frame, peak_mebibytes(process)


def main(programs):
    with tempfile.TemporaryDirectory() as folder, virtual_display(folder) as (environment, is_lit):
        bare = [programs / "kavrin_bare"]
        game = [programs / "kavrin", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", folder]

        # In turns, so that both meet the same load.
        times = [[launch(command, environment, is_lit)[0] for command in (bare, game)] for _ in range(LAUNCHES)]
        bare_time, game_time = map(statistics.median, zip(*times))
        print(f"first frame: bare {bare_time:.0f} ms, game {game_time:.0f} ms ({game_time / bare_time:.2f} times)")

        base, lobby = (launch(command, environment, is_lit, SECONDS_TO_LOBBY)[1] for command in (bare, game))
        print(f"peak memory: bare {base:.0f} MiB, in the lobby {lobby - base:+.0f} MiB", flush=True)
        tour = peak_mebibytes(subprocess.Popen([programs / "kavrin_grand_tour"], env=environment))
        print(f"peak memory after every game: {tour - base:+.0f} MiB")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: compare.py BUILD_FOLDER")
    main(Path(sys.argv[1]).resolve())
