"""Runs table rows against a built program and compares bytes exactly.

Each row runs the program in a fresh temporary working directory (the programs use fixed file
names, so this is what lets tests run side by side), feeds it its input as the named input file
or as standard input, and checks the output bytes, the exit status and standard error.
"""

import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

FULL = "/dev/full"  # a device on which every write fails with "No space left on device"
DIRECTORY = b"<a directory>"  # as an input: the input file is a directory, which cannot be read


@dataclass
class Program:
    path: str
    infile: str | None = None  # None: the input comes on standard input
    outfile: str | None = None  # None: the output goes to standard output


@dataclass
class Case:
    name: str
    input: bytes | None  # None: no input file at all, or nothing on standard input; or DIRECTORY
    out: bytes
    status: int = 0
    err: str = ""  # the exact standard error, without its line end; "" means it must be empty
    output_to: str | None = None  # a path the output is sent to instead, such as FULL


def as_bytes(data):
    return data.encode() if isinstance(data, str) else data


def ok(name, data, out):
    """A row that succeeds: input and output as text or bytes."""
    return Case(name, as_bytes(data), as_bytes(out))


def bad(name, data, err):
    """A row that fails with status 1, this message and no result."""
    return Case(name, as_bytes(data), b"", 1, err)


@dataclass
class Result:
    out: bytes | None  # None: the output file was never created
    status: int
    err: str


def place_input(program, case, cwd):
    """Puts the row's input where the program reads it; returns what goes on standard input."""
    if program.infile is None:
        return case.input or b""
    path = os.path.join(cwd, program.infile)
    if case.input is DIRECTORY:
        os.mkdir(path)
    elif case.input is not None:
        with open(path, "wb") as f:
            f.write(case.input)
    return b""


def run(program, case):
    with tempfile.TemporaryDirectory() as cwd:
        stdin = place_input(program, case, cwd)
        stdout = subprocess.PIPE
        if case.output_to is not None and program.outfile is None:
            stdout = open(case.output_to, "wb")
        elif case.output_to is not None:
            os.symlink(case.output_to, os.path.join(cwd, program.outfile))
        try:
            proc = subprocess.run([os.path.abspath(program.path)], cwd=cwd, input=stdin,
                                  stdout=stdout, stderr=subprocess.PIPE, timeout=120)
        finally:
            if stdout is not subprocess.PIPE:
                stdout.close()
        err = proc.stderr.decode(errors="replace")
        if case.output_to is not None:  # the output went elsewhere: nothing to compare
            return Result(b"", proc.returncode, err)
        if program.outfile is None:
            return Result(proc.stdout, proc.returncode, err)
        path = os.path.join(cwd, program.outfile)
        out = open(path, "rb").read() if os.path.exists(path) else None
        return Result(out, proc.returncode, err)


def clip(data, limit=400):
    text = repr(data)
    return text if len(text) <= limit else text[:limit] + f"... ({len(data)} bytes)"


def mismatches(case, result):
    found = []
    if result.out != case.out:
        found.append(f"output: expected {clip(case.out)}\n            got      {clip(result.out)}")
    if result.status != case.status:
        found.append(f"status: expected {case.status}, got {result.status}")
    expected_err = case.err + "\n" if case.err else ""
    if result.err != expected_err:
        found.append(f"stderr: expected {expected_err!r}\n            got      {result.err!r}")
    return found


def report(results):
    """Prints one line per failed check and the closing count; the exit status tells the rest."""
    failed = 0
    for name, problems in results:
        if problems:
            failed += 1
            print(f"FAIL {name}")
            for problem in problems:
                print("    " + problem)
    print(f"{len(results) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


def check_all(program, cases):
    """Runs every case, several at a time, and reports them in order."""
    names = [case.name for case in cases]
    assert len(names) == len(set(names)), "case names must be unique"
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        results = pool.map(lambda case: (case.name, mismatches(case, run(program, case))), cases)
        report(list(results))

