"""Runs the jobs of a family whose sources differ from its committed stamps.json."""
import argparse
import hashlib
import importlib
import inspect
import json
import sys
import time
from dataclasses import dataclass
from fnmatch import fnmatch
from pathlib import Path
from typing import Callable, Sequence

from . import ART


@dataclass
class Job:
    """`make()` writes the job's files. It runs again when one of `sources` changes.

    A source is a Path (a file, or a folder's Python files), a module, a function, or plain data.
    Without sources a job depends on its whole family's folder.
    """
    name: str
    make: Callable[[], None]
    sources: Sequence = ()


def parse_options(arguments, families):
    parser = argparse.ArgumentParser(prog="art/make", description="Makes the art that has changed.")
    parser.add_argument("family", nargs="?", choices=families)
    parser.add_argument("names", nargs="*", help="only these jobs (wildcards allowed)")
    parser.add_argument("-f", "--force", action="store_true", help="also what has not changed")
    parser.add_argument("--accept", action="store_true",
                        help="stamp without making, after an edit that changes no result")
    parser.add_argument("--seconds", type=float, help="start no further job after this long")
    return parser.parse_intermixed_args(arguments)


def _content(source):
    if isinstance(source, Path):
        files = sorted(source.rglob("*.py")) if source.is_dir() else [source]
        return b"".join(file.read_bytes() for file in files)
    if inspect.ismodule(source) or inspect.isfunction(source):
        return inspect.getsource(source).encode()
    return repr(source).encode()


def _fingerprint(sources):
    return hashlib.sha1(b"".join(map(_content, sources))).hexdigest()[:12]


def run_family(family, entry, options):
    stamp_file = ART / family / "stamps.json"
    stamps = json.loads(stamp_file.read_text()) if stamp_file.exists() else {}
    jobs = [job for job in importlib.import_module(f"{family}.{entry}").jobs()
            if any(fnmatch(job.name, pattern) for pattern in options.names or ["*"])]
    # Taken before the first job, so that an edit made during a long run is not stamped as done.
    fingerprints = [_fingerprint(job.sources or [ART / family]) for job in jobs]
    began = time.monotonic()
    for job, fingerprint in zip(jobs, fingerprints):
        if stamps.get(job.name) == fingerprint and not options.force:
            continue
        start = time.monotonic()
        if options.seconds and start - began > options.seconds:
            print(f"{family}: out of time before {job.name}", file=sys.stderr)
            return
        if not options.accept:
            job.make()
            print(f"{family}/{job.name} {time.monotonic() - start:.1f} s", file=sys.stderr)
        stamps[job.name] = fingerprint
        stamp_file.write_text(json.dumps(stamps, indent=0, sort_keys=True) + "\n")
