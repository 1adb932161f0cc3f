"""The game as a child process, for the long runs of docs/testing.md."""

import argparse
import json
import os
import select
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Fault(Exception):
    pass


def command_line(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--build", type=Path, default=ROOT / "build/check",
                        help="the folder of varnholt-drive (default: build/check)")
    return parser


def demand(is_so, what):
    if not is_so:
        raise Fault(what)


class Game:
    """A running varnholt-drive. Leaving its `with` ends it without a save."""

    def __init__(self, build, *options):
        self.console = tempfile.TemporaryFile("w+", errors="replace")
        # With no threads for the software rasteriser, a game takes one core.
        self.process = subprocess.Popen(
            [build / "varnholt-drive", *map(str, options)], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=self.console, text=True,
            env={"LP_NUM_THREADS": "0", "LANG": "C", **os.environ})

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        if self.process.returncode is None:
            self.process.communicate()
            demand(kind or self.process.returncode == 0, f"it ended badly:\n{self.printed()}")

    def send(self, *commands):
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def run(self, *commands):
        """Gives the last answer."""
        for command in commands:
            self.send(command)
            line = self.process.stdout.readline()
            demand(line, f"{command}: the game died:\n{self.printed()}")
            answer = json.loads(line)
            demand(answer["ok"], f"{command}: {answer.get('error')}")
        return answer

    def has_answer(self):
        return bool(select.select([self.process.stdout], [], [], 0)[0])

    def state(self, path):
        return self.run(f"state {path}")["value"]

    def kill(self):
        self.process.kill()
        self.process.wait()

    def printed(self):
        return os.pread(self.console.fileno(), 1 << 24, 0).decode(errors="replace")[-6000:]
