"""Builds the bench preset and times the programs beside their floors, side by side in one run.

    python3 bench/run.py [rookcount] [--runs N]

Each contender runs N times, the contenders taking turns, each run in a fresh directory holding
its input. The table gives the median wall time, the peak resident memory, and both as ratios
to the first row of the case. Inputs are generated under build/bench/data and never committed.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(ROOT, "build", "bench")
DATA = os.path.join(BIN, "data")
FLOORS = os.path.join(BIN, "bench")  # where the programs of bench/ are built


def build():
    for command in (["cmake", "--preset", "bench"], ["cmake", "--build", "--preset", "bench"]):
        subprocess.run(command, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)


def timed(argv, inputs, outfile):
    """Runs argv in a fresh directory holding copies of inputs; returns (seconds, peak KiB, output)."""
    with tempfile.TemporaryDirectory() as cwd:
        for name, path in inputs.items():
            shutil.copy(path, os.path.join(cwd, name))
        start = time.perf_counter()
        proc = subprocess.run([os.path.join(FLOORS, "peak")] + argv, cwd=cwd,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        seconds = time.perf_counter() - start
        if proc.returncode != 0:
            sys.exit(f"{argv[0]} failed with status {proc.returncode}: {proc.stderr.decode()}")
        with open(os.path.join(cwd, outfile), "rb") as f:
            return seconds, int(proc.stderr.split()[-1]), f.read()


def compare(case, contenders, outfile, runs):
    """contenders: (name, argv, inputs); the first is the reference the others are measured by."""
    times = {name: [] for name, _, _ in contenders}
    peaks = {}
    reference = None
    for _ in range(runs):
        for name, argv, inputs in contenders:
            seconds, peak, output = timed(argv, inputs, outfile)
            times[name].append(seconds)
            peaks[name] = max(peaks.get(name, 0), peak)
            reference = output if reference is None else reference
            if output != reference:
                sys.exit(f"{case}: {name} wrote other bytes than {contenders[0][0]}")
    first = contenders[0][0]
    base_time, base_peak = statistics.median(times[first]), peaks[first]
    print(f"\n{case} (median of {runs} runs)\n")
    print("| program | time | ratio | peak memory | ratio |\n|---|---|---|---|---|")
    for name, _, _ in contenders:
        t = statistics.median(times[name])
        print(f"| {name} | {t * 1000:.1f} ms | {t / base_time:.2f} | {peaks[name] / 1024:.1f} MiB | "
              f"{peaks[name] / base_peak:.2f} |")


def rookcount(runs):
    os.makedirs(DATA, exist_ok=True)
    board = os.path.join(DATA, "ture.in")
    with open(board, "w") as f:
        f.write("255 8 8 0\n")
    _, _, table = timed([os.path.join(BIN, "rookcount")], {"ture.in": board}, "ture.out")
    written = os.path.join(DATA, "ture.expected")
    with open(written, "wb") as f:
        f.write(table)
    compare("rookcount, 255 x 8 board, k = 8", [
        ("write floor: copies the same bytes", [os.path.join(FLOORS, "write_floor"), "expected", "ture.out"],
         {"expected": written}),
        ("rookcount", [os.path.join(BIN, "rookcount")], {"ture.in": board}),
    ], "ture.out", runs)


BENCHES = {"rookcount": rookcount}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programs", nargs="*", help=f"some of {', '.join(BENCHES)}; default: all")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    unknown = set(args.programs) - set(BENCHES)
    if unknown:
        parser.error(f"no benchmark for {', '.join(sorted(unknown))}")
    build()
    for program in args.programs or BENCHES:
        BENCHES[program](args.runs)


if __name__ == "__main__":
    main()
