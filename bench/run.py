"""Builds the bench preset and times the programs beside their floors, side by side in one run.

    python3 bench/run.py [rookcount] [shortpath] [growth] [memory] [--runs N] [--limit SECONDS]
                         [--m ARCS] [--families a,b,...] [--baseline SHORTPATH] [--no-libraries]

Each contender runs N times, the contenders taking turns, each run in a fresh directory holding
its input. The tables give the median wall time and the peak resident memory, with the time as
a ratio to the floor (the first row) and to the program measured (the second row). A contender
that takes longer than the limit is stopped and shown as taking more. Inputs are generated under
build/bench/data and never committed. Every contender but the floor must write the same bytes.
"""

import argparse
import hashlib
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(ROOT, "build", "bench")
DATA = os.path.join(BIN, "data")
TOOLS = os.path.join(BIN, "bench")  # where the programs of bench/ are built
# The libraries that shortpath is timed against, and the one that draws the charts
PACKAGES = ["libboost-graph-dev", "liblemon-dev", "python3-matplotlib"]
CHARTS = os.path.join(ROOT, "bench", "charts")  # the charts the README shows


def install_packages():
    missing = [p for p in PACKAGES
               if subprocess.run(["dpkg", "-s", p], capture_output=True).returncode != 0]
    if missing:
        subprocess.run(["apt-get", "update", "-qq"], check=True)
        subprocess.run(["apt-get", "install", "-y", "-qq"] + missing, check=True,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def build():
    for command in (["cmake", "--preset", "bench"], ["cmake", "--build", "--preset", "bench"]):
        subprocess.run(command, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)


class Contender:
    def __init__(self, name, argv, inputs, checked=True, limit=None, stdin=None):
        self.name, self.argv, self.inputs, self.stdin = name, argv, inputs, stdin  # stdin: a file name of inputs
        self.checked, self.limit = checked, limit  # limit: None, or seconds before it is stopped
        self.times, self.peak, self.over = [], 0, False


def timed(contender, outfile):
    """One run in a fresh directory: (seconds, peak KiB, output bytes), or None past the limit."""
    with tempfile.TemporaryDirectory() as cwd:
        for name, path in contender.inputs.items():
            shutil.copy(path, os.path.join(cwd, name))
        stdin = open(os.path.join(cwd, contender.stdin), "rb") if contender.stdin else subprocess.DEVNULL
        start = time.perf_counter()
        proc = subprocess.Popen([os.path.join(TOOLS, "peak")] + contender.argv, cwd=cwd,
                                stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                start_new_session=True)
        try:
            _, err = proc.communicate(timeout=contender.limit)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)  # the meter and the program it runs
            proc.communicate()
            return None
        seconds = time.perf_counter() - start
        if proc.returncode != 0:
            sys.exit(f"{contender.name} failed with status {proc.returncode}: {err.decode()}")
        path = os.path.join(cwd, outfile)
        output = open(path, "rb").read() if os.path.exists(path) else None
        return seconds, int(err.split()[-1]), output


def compare(case, contenders, outfile, runs):
    """Times the contenders in turn; the first is the floor, the second the program measured."""
    reference = None
    for _ in range(runs):
        for c in contenders:
            if c.over:
                continue
            result = timed(c, outfile)
            if result is None:
                c.over = True
                continue
            seconds, peak, output = result
            c.times.append(seconds)
            c.peak = max(c.peak, peak)
            if c.checked:
                reference = output if reference is None else reference
                if output != reference:
                    sys.exit(f"{case}: {c.name} wrote other bytes than {contenders[1].name}")
    floor, measured = (statistics.median(c.times) for c in contenders[:2])
    print(f"\n{case} (median of {runs} runs)\n")
    print(f"| program | time | vs floor | vs {contenders[1].name} | peak memory |")
    print("|---|---|---|---|---|")
    for c in contenders:
        if c.over:
            t, more = c.limit, "> "
        else:
            t, more = statistics.median(c.times), ""
        peak = f"{c.peak / 1024:.1f} MiB" if c.peak else "-"
        print(f"| {c.name} | {more}{t * 1000:.0f} ms | {more}{t / floor:.2f} | {more}{t / measured:.2f} | {peak} |")
    sys.stdout.flush()
    return {c.name: (c.limit if c.over else statistics.median(c.times), c.over) for c in contenders}


def rookcount(args):
    os.makedirs(DATA, exist_ok=True)
    board = os.path.join(DATA, "ture.in")
    with open(board, "w") as f:
        f.write("255 8 8 0\n")
    program = Contender("rookcount", [os.path.join(BIN, "rookcount")], {"ture.in": board})
    _, _, table = timed(program, "ture.out")
    written = os.path.join(DATA, "ture.expected")
    with open(written, "wb") as f:
        f.write(table)
    floor = Contender("write floor", [os.path.join(TOOLS, "write_floor"), "expected", "ture.out"],
                      {"expected": written})
    compare("rookcount, 255 x 8 board, k = 8", [floor, program], "ture.out", args.runs)


FAMILIES = {
    "a": "random arcs, costs 0..1000",
    "b": "random arcs, negative costs, no negative cycle",
    "c": "as b, plus a negative 2-cycle reached early",
    "d": "a negative cycle at the end of a long path",
    "e": "backbone built to make FIFO relaxation lower vertices thousands of times",
    "f": "a long path plus random forward arcs",
    "g": "acyclic, costs -10000..0, numbers shuffled",
    "h": "acyclic, costs -5000..5000, numbers shuffled",
    "i": "no negative cost: a backbone into a hub with 900,000 arcs out",
    "j": "a layered grid whose shortest paths take many short hops",
    "J": "the grid of j with the costs between layers negated",
    "k": "the grid of j with potentials, and a barely negative cycle 1,500 layers away",
    "l": "as b, with one arc in 20 negative: the components are found for nothing",
    "m": "the hub graph of i made one component, with one negative arc closing a zero-cost cycle",
    "n": "acyclic, costs -10000..0, with 200 arcs back that keep the distances: one component",
    "o": "as n, costs -5000..5000",
    "p": "as n, the arcs back closing zero-cost cycles",
    "q": "as n, one arc back closing a negative cycle of cost -1 over 25,000 arcs",
    "r": "as b behind a fan that makes FIFO relaxation give up where it would finish",
    "s": "the hub graph of i with vertex potentials: half the arcs negative, one component",
    "t": "as e with potentials on its cloud: one random component with negative arcs",
}


def graph(family, n, m, seed=1):
    """The generated input, made anew whenever the generator changes."""
    os.makedirs(DATA, exist_ok=True)
    generator = os.path.join(ROOT, "bench", "gen_graph.py")
    with open(generator, "rb") as f:
        version = hashlib.sha1(f.read()).hexdigest()[:8]
    path = os.path.join(DATA, f"graph-{family}-{n}-{m}-{seed}-{version}.in")
    if not os.path.exists(path):
        with open(path + ".part", "w") as f:
            subprocess.run([sys.executable, generator, family,
                            str(n), str(m), str(seed)], stdout=f, check=True)
        os.replace(path + ".part", path)
    return path


def shortpath(args):
    results = {}
    for family in args.families.split(","):
        inputs = {"bellmanford.in": graph(family, 50000, args.m)}
        contenders = [
            Contender("read floor", [os.path.join(TOOLS, "read_floor")], inputs, checked=False),
            Contender("shortpath", [os.path.join(BIN, "shortpath")], inputs),
            Contender("shared reader alone", [os.path.join(TOOLS, "read_reader")], inputs,
                      checked=False),
            Contender("shared reader, standard input", [os.path.join(TOOLS, "read_reader"), "-"],
                      inputs, checked=False, stdin="bellmanford.in"),
        ]
        if args.baseline:
            contenders.append(Contender("baseline shortpath", [args.baseline], inputs,
                                        limit=args.limit))
        if args.libraries:
            contenders += [
                Contender("Boost Graph Library", [os.path.join(TOOLS, "boost_driver")], inputs,
                          limit=args.limit),
                Contender("LEMON", [os.path.join(TOOLS, "lemon_driver")], inputs,
                          limit=args.limit),
            ]
        results[family] = compare(
            f"shortpath, family {family}: {FAMILIES[family]}, n = 50000, m = {args.m}",
            contenders, "bellmanford.out", args.runs)
    draw_families(results, args)


def pyplot():
    """matplotlib's pyplot, drawing SVG without a display; imported only when a chart is drawn,
    after install_packages has had its chance."""
    try:
        import matplotlib
    except ImportError:  # Debian's package serves Debian's python3; this may be another build of it
        sys.path.append("/usr/lib/python3/dist-packages")
        import matplotlib
    matplotlib.use("svg")
    import matplotlib.pyplot as plt
    matplotlib.rcParams["svg.hashsalt"] = "bench"  # the same chart gives the same file
    return plt


def draw_families(results, args):
    """bench/charts/families.svg: each program's time on each family as a multiple of the
    floor's, on a log scale; a program stopped at the limit is drawn to it, hatched."""
    plt = pyplot()
    names = [name for name in ("shortpath", "baseline shortpath", "Boost Graph Library", "LEMON")
             if all(name in r for r in results.values())]
    families = list(results)
    fig, ax = plt.subplots(figsize=(14, 4.5))
    width = 0.8 / len(names)
    for k, name in enumerate(names):
        for j, family in enumerate(families):
            seconds, over = results[family][name]
            ratio = seconds / results[family]["read floor"][0]
            ax.bar(j + (k - (len(names) - 1) / 2) * width, ratio, width, color=f"C{k}",
                   hatch="//" if over else None, label=name if j == 0 else None)
            if over:
                ax.text(j + (k - (len(names) - 1) / 2) * width, ratio, ">", ha="center",
                        va="bottom", fontsize=8)
    ax.axhline(3, color="gray", linestyle="--", linewidth=0.8)
    ax.set_yscale("log")
    ax.set_ylim(bottom=0.5)
    ax.set_xticks(range(len(families)), families)
    ax.set_xlabel(f"graph family (n = 50,000, m = {args.m:,})")
    ax.set_ylabel("time / input floor (log)")
    ax.set_title(f"shortpath and two libraries, median of {args.runs} runs; "
                 f"hatched: stopped at {args.limit:.0f} s; dashed: 3x")
    ax.legend(fontsize=8, loc="upper left", ncol=len(names))
    fig.tight_layout()
    os.makedirs(CHARTS, exist_ok=True)
    fig.savefig(os.path.join(CHARTS, "families.svg"), metadata={"Date": None})
    plt.close(fig)


def growth(args):
    """Time of shortpath and the floor on families g and n as m doubles, and
    bench/charts/growth.svg."""
    sizes = [125000, 250000, 500000, 1000000]
    times = {}
    for family in ("g", "n"):
        for name in ("read floor", "shortpath"):
            times[family, name] = []
        for m in sizes:
            inputs = {"bellmanford.in": graph(family, 50000, m)}
            result = compare(f"shortpath, family {family}, n = 50000, m = {m}", [
                Contender("read floor", [os.path.join(TOOLS, "read_floor")], inputs, checked=False),
                Contender("shortpath", [os.path.join(BIN, "shortpath")], inputs),
            ], "bellmanford.out", args.runs)
            for name in ("read floor", "shortpath"):
                times[family, name].append(result[name][0])
        print(f"\nfamily {family} as m grows\n\n| m | shortpath | floor | ratio |\n|---|---|---|---|")
        for m, t, f in zip(sizes, times[family, "shortpath"], times[family, "read floor"]):
            print(f"| {m} | {t * 1000:.0f} ms | {f * 1000:.0f} ms | {t / f:.2f} |")
    draw_growth(sizes, times, args.runs)


def draw_growth(sizes, times, runs):
    """bench/charts/growth.svg: the times of growth(), log-log, one colour a family, the floor
    dashed."""
    plt = pyplot()
    import matplotlib.ticker as ticker
    fig, ax = plt.subplots(figsize=(6.5, 4.2))
    for k, family in enumerate(("g", "n")):
        for name, style in (("shortpath", "-"), ("read floor", "--")):
            ax.plot(sizes, [t * 1000 for t in times[family, name]], marker="o", linestyle=style,
                    color=f"C{k}", label=f"{name}, family {family}")
    ax.set_xscale("log")
    ax.set_yscale("log")
    ax.set_xticks(sizes, [f"{m:,}" for m in sizes])
    ax.xaxis.set_minor_locator(ticker.NullLocator())
    ax.set_yticks([10, 20, 50, 100, 200], ["10", "20", "50", "100", "200"])
    ax.yaxis.set_minor_locator(ticker.NullLocator())
    ax.set_xlabel("m (arcs), n = 50,000")
    ax.set_ylabel("median time (ms, log)")
    ax.set_title(f"g: acyclic; n: acyclic with 200 arcs back (median of {runs} runs)")
    ax.grid(True, which="major", linewidth=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    os.makedirs(CHARTS, exist_ok=True)
    fig.savefig(os.path.join(CHARTS, "growth.svg"), metadata={"Date": None})
    plt.close(fig)


def memory(args):
    """Peak memory of shortpath against m, on family a: it should grow in step with m. Each row
    after the first also gives what each arc added since the row before, which leaves out the
    fixed part (the program, its buffers and the O(n) arrays)."""
    print("\nshortpath peak memory against m, family a, n = 50000\n")
    print("| m | input | peak memory | per arc | per arc added |\n|---|---|---|---|---|")
    before = None
    for m in (250000, 500000, 1000000, 2000000, 10000000):
        path = graph("a", 50000, m)
        _, peak, _ = timed(Contender("shortpath", [os.path.join(BIN, "shortpath")],
                                     {"bellmanford.in": path}), "bellmanford.out")
        size = os.path.getsize(path)
        added = f"{(peak - before[1]) * 1024 / (m - before[0]):.1f} bytes" if before else "-"
        print(f"| {m} | {size / 2**20:.1f} MiB | {peak / 1024:.1f} MiB | {peak * 1024 / m:.0f} bytes | {added} |")
        before = (m, peak)


BENCHES = {"rookcount": rookcount, "shortpath": shortpath, "growth": growth, "memory": memory}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programs", nargs="*", help=f"some of {', '.join(BENCHES)}; default: all")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--limit", type=float, default=60, help="seconds a library may take")
    parser.add_argument("--m", type=int, default=1000000, help="arcs in each shortpath graph")
    parser.add_argument("--families", default=",".join(FAMILIES),
                        help="shortpath graph families, separated by commas")
    parser.add_argument("--baseline", help="another build of shortpath to time beside this one")
    parser.add_argument("--no-libraries", dest="libraries", action="store_false",
                        help="leave out the graph libraries")
    args = parser.parse_args()
    unknown = set(args.programs) - set(BENCHES)
    if unknown:
        parser.error(f"no benchmark for {', '.join(sorted(unknown))}")
    install_packages()
    build()
    for program in args.programs or BENCHES:
        BENCHES[program](args)


if __name__ == "__main__":
    main()
