"""Times the programs beside their floors, side by side in one run, and writes a report.

    python3 bench/run.py [--libraries] [--growth] [--growth-families w,x] [--memory] [--worst]
                         [--worst-families A,B,...] [--all]
                         [--baseline COMMIT] [--runs N] [--limit SECONDS] [--m ARCS]
                         [--families a,b,...] [--cpu] [--out DIR] [--publish]

By default (a few minutes, no root needed) it times shortpath, the input floor and the shared
reader (from a file, and from a pipe fed by cat and by splice) on every graph family, the input
path alone (family 0, nothing to solve), and rookcount beside the output floor. --libraries adds
the Boost Graph Library and LEMON (installed with apt-get if missing, which needs root), --growth times the growth families (w and x, the worst two at
1,000,000 arcs, unless --growth-families says otherwise) as m doubles from 125,000 to
8,000,000, --memory measures shortpath's peak memory against m (and the input path at 1, 3 and 10 million arcs), --worst times the families
built against the passes and against scaling (A to I) at m = 250,000, 1,000,000 and 4,000,000,
with n fixed and with n growing with m, --all does all four. --baseline times shortpath as
built from another commit beside this one. Each contender runs N times, the contenders taking turns,
each run in a fresh directory holding its input; ratios are taken run by run (a contender's
time over the floor's in the same round) and given as their median with the spread, min-max.
A run's time is from its start to its end, or with --cpu the processor time it took (user and
system): on a shared virtual machine the floor's time from start to end can vary by half from
run to run at 1,000,000 arcs, where its processor time varies by a few percent; but a program
that waits, as for a pipe's feeder, does not take processor time while it waits.
A contender that takes longer than the limit is stopped and shown as taking more. Every
contender but the floors must write the same bytes.

Inputs are generated under build/bench/data. The report (report.md), the raw times
(results.json) and the charts go to a folder of the run, build/bench/runs/DATE-TIME unless
--out says otherwise; --publish also copies the charts over bench/charts, the ones the README
shows. Nothing in the checkout changes otherwise.
"""

import argparse
import datetime
import hashlib
import json
import os
import random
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
CHARTS = os.path.join(ROOT, "bench", "charts")  # the charts the README shows
LIBRARIES = ["libboost-graph-dev", "liblemon-dev"]
PLOTTING = ["python3-matplotlib"]
CLOCK = ""  # how runs are timed, for the report's headings: "" from start to end, or CPU time

# One colour and marker a program, the same in every run and chart
STYLE = {
    "shortpath": ("#1f77b4", "o"),
    "baseline": ("#7f7f7f", "s"),
    "shared reader": ("#2ca02c", "v"),
    "shared reader, from a pipe": ("#98df8a", "^"),
    "shared reader, from a spliced pipe": ("#bcbd22", "<"),
    "Boost Graph Library": ("#d62728", "D"),
    "LEMON": ("#9467bd", "P"),
}

START = time.perf_counter()


def progress(text):
    print(f"[{time.perf_counter() - START:6.1f} s] {text}", flush=True)


def missing(packages):
    return [p for p in packages
            if subprocess.run(["dpkg", "-s", p], capture_output=True).returncode != 0]


def install(packages, out):
    """Installs what packages are missing with apt-get, its output kept in out/apt.log."""
    needed = missing(packages)
    if not needed:
        return True
    if os.geteuid() != 0:
        progress(f"not root, so not installing {', '.join(needed)}")
        return False
    log = os.path.join(out, "apt.log")
    progress(f"installing {', '.join(needed)} (apt-get output in {log})")
    with open(log, "w") as f:
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        for command in (["apt-get", "update"], ["apt-get", "install", "-y"] + needed):
            subprocess.run(command, check=True, stdout=f, stderr=subprocess.STDOUT, env=env)
    return True


def build(libraries):
    progress("building the bench preset" + (" with the library drivers" if libraries else ""))
    for command in (["cmake", "--preset", "bench", f"-DBENCH_LIBRARIES={'ON' if libraries else 'OFF'}"],
                    ["cmake", "--build", "--preset", "bench"]):
        subprocess.run(command, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)


def git(*args):
    return subprocess.run(["git", *args], cwd=ROOT, check=True, capture_output=True,
                          text=True).stdout.strip()


def build_baseline(commit):
    """shortpath as built from commit, in a tree of its own under the build folder, made once."""
    sha = git("rev-parse", "--verify", commit + "^{commit}")
    home = os.path.join(BIN, f"baseline-{sha[:12]}")
    program = os.path.join(home, "build", "shortpath")
    if not os.path.exists(program):
        progress(f"building shortpath at commit {sha[:12]} in {home}")
        source = os.path.join(home, "source")
        shutil.rmtree(home, ignore_errors=True)
        os.makedirs(source)
        archive = subprocess.run(["git", "archive", sha], cwd=ROOT, check=True, capture_output=True)
        subprocess.run(["tar", "-x", "-C", source], input=archive.stdout, check=True)
        for command in (["cmake", "-S", source, "-B", os.path.join(home, "build"), "-G", "Ninja",
                         "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF"],
                        ["cmake", "--build", os.path.join(home, "build"), "--target", "shortpath"]):
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return sha[:12], program


class Contender:
    def __init__(self, name, argv, inputs, checked=True, limit=None, piped=None, feeder="cat"):
        self.name, self.argv, self.inputs = name, argv, inputs
        self.checked, self.limit = checked, limit  # limit: None, or seconds before it is stopped
        self.piped = piped  # the name of one of inputs to write into its standard input, or None
        self.feeder = feeder  # the program that writes it there, given its name
        self.times, self.peak, self.charged, self.over = [], 0, None, False


def timed(contender, outfile):
    """One run in a fresh directory: (seconds, peak resident KiB, peak charged KiB or None where
    the meter could not measure it, output bytes), or None past the limit."""
    with tempfile.TemporaryDirectory() as cwd:
        for name, path in contender.inputs.items():
            shutil.copy(path, os.path.join(cwd, name))
        # a pipe that another process writes as the contender reads it, as `cat file | program`
        feeder = subprocess.Popen([contender.feeder, contender.piped], cwd=cwd,
                                  stdout=subprocess.PIPE,
                                  start_new_session=True) if contender.piped else None
        proc = subprocess.Popen([os.path.join(TOOLS, "peak")] + contender.argv, cwd=cwd,
                                stdin=feeder.stdout if feeder else subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                start_new_session=True)
        if feeder:
            feeder.stdout.close()  # the contender holds the read end alone: the feeder stops if it does
        try:
            _, err = proc.communicate(timeout=contender.limit)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)  # the meter and the program it runs
            proc.communicate()
            return None
        finally:
            if feeder:
                feeder.kill()
                feeder.wait()
        if proc.returncode != 0:
            sys.exit(f"{contender.name} failed with status {proc.returncode}: {err.decode()}")
        path = os.path.join(cwd, outfile)
        output = open(path, "rb").read() if os.path.exists(path) else None
        # the meter's line, after anything the program wrote
        peak, charged, nanoseconds, processor = (int(field) for field in err.split()[-4:])
        return ((processor if CLOCK else nanoseconds) / 1e9, peak,
                (charged if charged >= 0 else None), output)


def compare(case, contenders, outfile, runs):
    """Times the contenders in turn, one progress line a round; the first is the floor. Each
    round takes them in an order of its own, shuffled from the round's number, so that none
    always runs after the same one: a run can slow the next (on a virtual machine, a run just
    after the floor, which holds the whole file and gives it back, has taken up to twice its
    time). Returns each contender's times, ratios to the floor (run by run), peak and whether it
    was stopped."""
    reference = None
    for run in range(1, runs + 1):
        shown = []
        turn = list(contenders)
        random.Random(run).shuffle(turn)
        for c in turn:
            if c.over:
                continue
            result = timed(c, outfile)
            if result is None:
                c.over = True
                c.times.append(c.limit)
                shown.append(f"{c.name} > {c.limit:.0f} s (stopped)")
                continue
            seconds, peak, charged, output = result
            c.times.append(seconds)
            c.peak = max(c.peak, peak)
            if charged is not None:
                c.charged = max(c.charged or 0, charged)
            shown.append(f"{c.name} {seconds * 1000:.0f} ms")
            if c.checked:
                reference = output if reference is None else reference
                if output != reference:
                    sys.exit(f"{case}: {c.name} wrote other bytes than the first program checked")
        progress(f"{case}, run {run} of {runs}: " + ", ".join(shown))
    floor = contenders[0].times
    return {c.name: {"times": c.times, "ratios": [t / f for t, f in zip(c.times, floor)],
                     "peak_kib": c.peak, "charged_kib": c.charged, "stopped": c.over}
            for c in contenders}


def mebibytes(kib):
    """A cell of a table: KiB as MiB, or "-" where it was not measured."""
    return "-" if kib is None else f"{kib / 1024:.1f} MiB"


def ratio(result, name, over=None):
    """A cell of a table: the median ratio of name's time to the floor's (or, with over, to
    over's), with its spread, min-max; "> r" for a contender that was stopped."""
    if name not in result:
        return "-"
    r = result[name]
    if over is None:
        ratios = r["ratios"]
    else:
        ratios = [t / o for t, o in zip(r["times"], result[over]["times"])]
    if r["stopped"]:
        return f"> {min(ratios):.3g} (stopped)"
    return f"{statistics.median(ratios):.2f} ({min(ratios):.2f}-{max(ratios):.2f})"


FAMILIES = {
    "0": "as a, no arc leaving vertex 1: the input path alone, nothing to solve",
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
    "u": "as t, with arcs back from the cloud: the backbone and the cloud one component",
    "v": "as u, some arcs costing near -2^31 and near 2^31",
    "w": "a random component with potentials, entered three times, each time cheaper",
    "x": "as u, with a cycle of cost -1 through 10,000 vertices of the cloud",
    "y": "as n, costs -100..10000: few negative arcs, and one component",
    "z": "ten random components with potentials in a row, negative arcs common",
    "A": "a chain that falls two vertices a pass, each step lowering a hub with half the arcs",
    "B": "as A, half the hub's arcs negative",
    "C": "as A without the kick, an arc back closing a negative cycle through the chain",
    "D": "as A, every negative cost -1",
    "E": "as A with five hubs",
    "F": "A's device on a fifth of the graph, joined to the grid of k without its cycle",
    "G": "as F with the grid of J",
    "H": "eight copies of the device as scaling's phases meet it, each live in a phase of its own",
    "I": "A's device, H and the grid of F in one graph",
    "K": "as A with chains side by side, the falling ones halving every three passes",
    "L": "the grid of J made one component, its active vertices rising and falling",
    "M": "as L, its arcs back too cheap for a program to tell that they lower nothing",
    "N": "as H, its arcs back too cheap for a program to tell that they lower nothing",
    "O": "as a, costs 0..2^31-1: no two labels close",
    "P": "a path of sqrt(m) sources, each lowering every one of sqrt(m) targets by 1 in turn",
    "Q": "as b, entered again six rounds later: FIFO relaxation gives up on a part it would settle",
    "R": "as a, each bin's last arc costing 2^30: arcs read short, then made long at the end",
    "S": "N's devices and layered grids in alternate phases of scaling, sixteen phases",
    "T": "as J, with an arc from vertex 1 to every vertex dearer than any path: all labelled at once",
    "U": "a path of cost 0 through every vertex, hidden in random arcs under potentials: 50,000 arcs deep",
    "V": "as x, the cycle costing 0: no verdict, labels settling along 10,000 vertices",
}
WORST = "A,B,C,D,E,F,G,H,I,K,L,M,N,S"  # the families built against the passes and against scaling
WORST_SIZES = [250000, 1000000, 4000000]


def graph(family, n, m, seed=1):
    """The generated input, made anew whenever the generator changes."""
    os.makedirs(DATA, exist_ok=True)
    generator = os.path.join(ROOT, "bench", "gen_graph.py")
    with open(generator, "rb") as f:
        version = hashlib.sha1(f.read()).hexdigest()[:8]
    path = os.path.join(DATA, f"graph-{family}-{n}-{m}-{seed}-{version}.in")
    if not os.path.exists(path):
        progress(f"generating family {family}, n = {n}, m = {m:,}")
        with open(path + ".part", "w") as f:
            subprocess.run([sys.executable, generator, family,
                            str(n), str(m), str(seed)], stdout=f, check=True)
        os.replace(path + ".part", path)
    return path


def rookcount(args, report):
    os.makedirs(DATA, exist_ok=True)
    board = os.path.join(DATA, "ture.in")
    with open(board, "w") as f:
        f.write("255 8 8 0\n")
    program = Contender("rookcount", [os.path.join(BIN, "rookcount")], {"ture.in": board})
    _, _, _, table = timed(program, "ture.out")
    written = os.path.join(DATA, "ture.expected")
    with open(written, "wb") as f:
        f.write(table)
    floor = Contender("write floor", [os.path.join(TOOLS, "write_floor"), "expected", "ture.out"],
                      {"expected": written}, checked=False)
    result = compare("rookcount, 255 x 8, k = 8", [floor, program], "ture.out", args.runs)
    report.section("rookcount on the 255 x 8 board with k = 8, beside the output floor",
                   "| program | median time | time / write floor | peak memory |\n|---|---|---|---|\n" +
                   "".join(f"| {name} | {statistics.median(r['times']) * 1000:.1f} ms | {ratio(result, name)} | "
                           f"{r['peak_kib'] / 1024:.1f} MiB |\n" for name, r in result.items()))
    return result


def with_readers(inputs):
    """The floor, shortpath, and the shared reader from the file and from a pipe, fed by cat and
    by a feeder that splices the file into it (what the pipe itself costs: cat copies each byte
    twice, and alone takes longer than the reader on the file)."""
    reader = os.path.join(TOOLS, "read_reader")
    return [
        Contender("read floor", [os.path.join(TOOLS, "read_floor")], inputs, checked=False),
        Contender("shortpath", [os.path.join(BIN, "shortpath")], inputs),
        Contender("shared reader", [reader], inputs, checked=False),
        Contender("shared reader, from a pipe", [reader, "-"], inputs, checked=False,
                  piped="bellmanford.in"),
        Contender("shared reader, from a spliced pipe", [reader, "-"], inputs, checked=False,
                  piped="bellmanford.in", feeder=os.path.join(TOOLS, "splice_feed")),
    ]


def baseline(args, inputs):
    """The baseline build as a contender, where one was asked for."""
    return [Contender("baseline", [args.baseline_program], inputs, limit=args.limit)] if args.baseline else []


def shortpath(args, report):
    results = {}
    for family in args.families.split(","):
        inputs = {"bellmanford.in": graph(family, 50000, args.m)}
        contenders = with_readers(inputs) + baseline(args, inputs)
        if args.libraries:
            contenders += [
                Contender("Boost Graph Library", [os.path.join(TOOLS, "boost_driver")], inputs,
                          limit=args.limit),
                Contender("LEMON", [os.path.join(TOOLS, "lemon_driver")], inputs, limit=args.limit),
            ]
        results[family] = compare(f"family {family}", contenders, "bellmanford.out", args.runs)
    before = f"shortpath at {args.baseline} / floor" if args.baseline else None
    head = ["family", "shortpath / floor", before, "reader / floor", "reader, from a pipe / file",
            "spliced pipe / file",
            "Boost / shortpath" if args.libraries else None,
            "LEMON / shortpath" if args.libraries else None, "shortpath peak memory"]
    rows = []
    for family, r in results.items():
        cells = [family, ratio(r, "shortpath"), before and ratio(r, "baseline"),
                 ratio(r, "shared reader"), ratio(r, "shared reader, from a pipe", "shared reader"),
                 ratio(r, "shared reader, from a spliced pipe", "shared reader"),
                 args.libraries and ratio(r, "Boost Graph Library", "shortpath"),
                 args.libraries and ratio(r, "LEMON", "shortpath"),
                 f"{r['shortpath']['peak_kib'] / 1024:.1f} MiB"]
        rows.append([c for c, h in zip(cells, head) if h is not None])
    head = [h for h in head if h is not None]
    report.section(f"shortpath on each family, n = 50,000, m = {args.m:,}: medians of {args.runs} "
                   f"runs{CLOCK}, spread min-max",
                   table(head, rows) + "\n" +
                   "".join(f"- {family}: {FAMILIES[family]}\n" for family in results))
    report.chart(draw_families(results, args), "families.svg")
    return results


def table(head, rows):
    return ("| " + " | ".join(head) + " |\n|" + "---|" * len(head) + "\n" +
            "".join("| " + " | ".join(row) + " |\n" for row in rows))


def pyplot():
    """matplotlib's pyplot drawing SVG without a display, or None if it is not installed."""
    try:
        import matplotlib
    except ImportError:  # Debian's package serves Debian's python3; this may be another build of it
        sys.path.append("/usr/lib/python3/dist-packages")
        try:
            import matplotlib
        except ImportError:
            return None
    matplotlib.use("svg")
    import matplotlib.pyplot as plt
    matplotlib.rcParams["svg.hashsalt"] = "bench"  # the same chart gives the same file
    return plt


def draw_families(results, args):
    """Each program's time on each family as a multiple of the floor's, log scale: the median
    as a marker, the spread as a bar through it; a stopped program as a hollow marker at the
    limit with an arrow up."""
    plt = pyplot()
    if plt is None:
        return None
    families = list(results)
    names = [name for name in STYLE if any(name in r for r in results.values())]
    fig, ax = plt.subplots(figsize=(14, 5))
    step = 0.8 / len(names)
    low, high = 1.0, 1.0
    for k, name in enumerate(names):
        for j, family in enumerate(families):
            if name not in results[family]:
                continue
            r = results[family][name]
            x, mid = j + (k - (len(names) - 1) / 2) * step, statistics.median(r["ratios"])
            colour, marker = STYLE[name]
            label = (name if name != "baseline" else f"shortpath at {args.baseline}") if j == 0 else None
            if r["stopped"]:
                top = min(r["ratios"])
                ax.plot([x], [top], marker=marker, markerfacecolor="white", color=colour,
                        linestyle="none", label=label)
                ax.annotate("", (x, top * 1.6), (x, top), arrowprops={"arrowstyle": "->", "color": colour})
                high = max(high, top * 1.6)
            else:
                ax.errorbar([x], [mid], yerr=[[mid - min(r["ratios"])], [max(r["ratios"]) - mid]],
                            marker=marker, color=colour, linestyle="none", capsize=2, label=label)
            low, high = min(low, min(r["ratios"])), max(high, max(r["ratios"]))
    ax.axhline(1, color="black", linewidth=0.6)
    ax.set_yscale("log")
    ax.set_ylim(low / 1.3, high * 1.3)
    ticks = [t * 10**e for e in range(-2, 4) for t in (1, 2, 5) if low / 1.3 <= t * 10**e <= high * 1.3]
    ax.set_yticks(ticks, [f"{t:g}" for t in ticks])
    ax.yaxis.set_minor_locator(plt.NullLocator())
    for j in range(1, len(families)):
        ax.axvline(j - 0.5, color="gray", linewidth=0.3)
    ax.set_xticks(range(len(families)), families)
    ax.set_xlim(-0.6, len(families) - 0.4)
    ax.grid(True, axis="y", which="major", linewidth=0.3)
    ax.set_xlabel(f"graph family (n = 50,000, m = {args.m:,})")
    ax.set_ylabel("time / input floor (log); 1 is the floor")
    stopped = f"; hollow with an arrow: stopped at {args.limit:.0f} s" if args.libraries or args.baseline else ""
    ax.set_title(f"Median of {args.runs} runs{CLOCK}, bars min-max{stopped}")
    ax.legend(fontsize=8, loc="upper left", bbox_to_anchor=(1.01, 1), borderaxespad=0)
    fig.tight_layout()
    return fig


GROWTH_SIZES = [125000, 250000, 500000, 1000000, 2000000, 4000000, 8000000]


def input_path(args, report):
    """The input path alone, on a graph with nothing to solve (family 0): the shared reader from a
    file and from a pipe, and shortpath reading, checking and building its arrays, each
    against the floor; peak memory, and what each arc added from one size to the next. With
    --memory, at 1,000,000, 3,000,000 and 10,000,000 arcs, else at m."""
    sizes = (1000000, 3000000, 10000000) if args.memory else (args.m,)
    rows, results, before = [], {}, None
    for m in sizes:
        inputs = {"bellmanford.in": graph("0", 50000, m)}
        r = compare(f"the input path, m = {m:,}", with_readers(inputs), "bellmanford.out", args.runs)
        peak = r["shortpath"]["peak_kib"]
        added = f"{(peak - before[1]) * 1024 / (m - before[0]):.2f} bytes" if before else "-"
        rows.append([f"{m:,}", ratio(r, "shared reader"),
                     ratio(r, "shared reader, from a pipe", "shared reader"),
                     ratio(r, "shared reader, from a spliced pipe", "shared reader"), ratio(r, "shortpath"),
                     f"{peak / 1024:.1f} MiB", mebibytes(r["shortpath"]["charged_kib"]),
                     f"{peak * 1024 / m:.2f} bytes", added])
        before, results[m] = (m, peak), r
    report.section(f"the input path, family 0 (nothing to solve), n = 50,000: medians of {args.runs} "
                   f"runs{CLOCK}, spread min-max",
                   table(["m", "reader / floor", "reader, from a pipe / file", "spliced pipe / file",
                          "shortpath (reading and arrays) / floor", "shortpath peak memory",
                          "charged", "peak / m", "per arc added"], rows))
    return results


def growth(args, report):
    """Time of shortpath and the floor on the growth families as m doubles."""
    sizes = GROWTH_SIZES
    times, rows = {}, []
    families = args.growth_families.split(",")
    for family in families:
        for m in sizes:
            inputs = {"bellmanford.in": graph(family, 50000, m)}
            result = compare(f"family {family}, m = {m:,}", [
                Contender("read floor", [os.path.join(TOOLS, "read_floor")], inputs, checked=False),
                Contender("shortpath", [os.path.join(BIN, "shortpath")], inputs),
            ], "bellmanford.out", args.runs)
            for name in ("read floor", "shortpath"):
                times.setdefault((family, name), []).append(statistics.median(result[name]["times"]))
            rows.append([family, f"{m:,}", f"{times[family, 'shortpath'][-1] * 1000:.0f} ms",
                         f"{times[family, 'read floor'][-1] * 1000:.0f} ms", ratio(result, "shortpath")])
    report.section(f"families {' and '.join(families)} as m grows: medians of {args.runs} runs{CLOCK}",
                   table(["family", "m", "shortpath", "floor", "shortpath / floor"], rows))
    report.chart(draw_growth(families, sizes, times, args.runs), "growth.svg")
    return {f"{family} {name}": t for (family, name), t in times.items()}


def worst(args, report):
    """The families built against the passes and what runs past the guard, as m grows fourfold,
    with n fixed and with n = m / 80 growing with it: time against the floor, and the factor by
    which time grows for each doubling of m."""
    rows, times = [], {}
    for family in args.worst_families.split(","):
        for grows in (False, True):
            before = None
            for m in WORST_SIZES:
                n = m // 80 if grows else 50000
                inputs = {"bellmanford.in": graph(family, n, m)}
                contenders = [
                    Contender("read floor", [os.path.join(TOOLS, "read_floor")], inputs, checked=False),
                    Contender("shortpath", [os.path.join(BIN, "shortpath")], inputs, limit=args.limit),
                ] + baseline(args, inputs)
                result = compare(f"family {family}, n = {n:,}, m = {m:,}", contenders, "bellmanford.out",
                                 args.runs)
                t = statistics.median(result["shortpath"]["times"])
                rows.append([family, f"{n:,}", f"{m:,}", f"{t * 1000:.0f} ms", ratio(result, "shortpath"),
                             f"{(t / before) ** 0.5:.2f}" if before else "-"]
                            + ([ratio(result, "baseline")] if args.baseline else []))
                before, times[f"{family} {n} {m}"] = t, t
    report.section(f"the families built against the passes and scaling as m grows: medians of "
                   f"{args.runs} runs{CLOCK}",
                   table(["family", "n", "m", "shortpath", "shortpath / floor", "growth per doubling of m"]
                         + ([f"shortpath at {args.baseline} / floor"] if args.baseline else []), rows))
    return times


def draw_growth(families, sizes, times, runs):
    """The times of growth(), log-log, one colour a family, the floor dashed, and a dotted
    guide of slope 1 (time in step with m) through the first point of shortpath's curves."""
    plt = pyplot()
    if plt is None:
        return None
    import matplotlib.ticker as ticker
    fig, ax = plt.subplots(figsize=(7.5, 4.8))
    for family, colour in zip(families, ("#1f77b4", "#ff7f0e", "#2ca02c", "#d62728")):
        for name, style in (("shortpath", "-"), ("read floor", "--")):
            ms = [t * 1000 for t in times[family, name]]
            ax.plot(sizes, ms, marker="o", linestyle=style, color=colour, label=f"{name}, family {family}")
            if name == "shortpath":
                ax.plot(sizes, [ms[0] * m / sizes[0] for m in sizes], linestyle=":", color=colour,
                        linewidth=0.8, label=f"slope 1 (in step with m) from shortpath, {family}")
    ax.set_xscale("log")
    ax.set_yscale("log")
    ax.set_xticks(sizes, [f"{m // 1000000}M" if m >= 1000000 else f"{m // 1000}k" for m in sizes])
    ax.xaxis.set_minor_locator(ticker.NullLocator())
    ax.yaxis.set_major_locator(ticker.LogLocator(subs=(1, 2, 5)))
    ax.yaxis.set_major_formatter(ticker.FuncFormatter(lambda y, _: f"{y:g}"))
    ax.yaxis.set_minor_locator(ticker.NullLocator())
    ax.set_xlabel("m (arcs), n = 50,000 (log)")
    ax.set_ylabel("median time, ms (log)")
    ax.set_title(f"Families {' and '.join(families)} (see the README); median of {runs} runs{CLOCK}")
    ax.grid(True, which="major", linewidth=0.3)
    ax.legend(fontsize=8, loc="upper left", bbox_to_anchor=(1.01, 1), borderaxespad=0)
    fig.tight_layout()
    return fig


def memory(args, report):
    """Peak memory of shortpath against m, on family a, whose tails are spread, and on family i,
    where one tail holds 9 arcs in 10: each row gives what each arc added since the row before,
    which leaves out the fixed part (the program and its O(n) arrays)."""
    families, sizes = ("a", "i"), (250000, 500000, 1000000, 2000000, 3000000)
    rows, peaks = [], {family: {} for family in families}
    for m in sizes:
        row = [f"{m:,}"]
        for family in families:
            path = graph(family, 50000, m)
            progress(f"peak memory, family {family}, m = {m:,}")
            _, peak, charged, _ = timed(Contender("shortpath", [os.path.join(BIN, "shortpath")],
                                                  {"bellmanford.in": path}), "bellmanford.out")
            before = [k for k in peaks[family] if k < m]
            added = (f"{(peak - peaks[family][before[-1]]) * 1024 / (m - before[-1]):.1f} bytes"
                     if before else "-")
            row += [f"{os.path.getsize(path) / 2**20:.1f} MiB", f"{peak / 1024:.1f} MiB",
                    mebibytes(charged), added]
            peaks[family][m] = peak
        rows.append(row)
    slopes = {family: (peaks[family][3000000] - peaks[family][1000000]) * 1024 / 2000000
              for family in families}
    header = ["m"] + [f"{what}, ({family})" for family in families
                      for what in ("input", "peak memory", "charged", "per arc added")]
    report.section("shortpath peak memory against m, families a and i",
                   table(header, rows) + "\nBetween m = 1,000,000 and 3,000,000: " +
                   ", ".join(f"({family}) {slopes[family]:.1f} bytes an arc" for family in families) +
                   ".\n")
    return {"peak_kib": peaks, "bytes_per_arc_1M_to_3M": slopes}


class Report:
    """report.md and the charts, in the run's folder."""

    def __init__(self, out, argv):
        self.out = out
        dirty = " (with uncommitted changes)" if git("status", "--porcelain") else ""
        self.text = (f"# Bench run of {datetime.datetime.now():%Y-%m-%d %H:%M}\n\n"
                     f"`python3 bench/run.py {' '.join(argv)}` at commit {git('rev-parse', '--short=12', 'HEAD')}"
                     f"{dirty}, on {os.cpu_count()} cores.\n")

    def section(self, title, body):
        self.text += f"\n## {title}\n\n{body}"
        print(f"\n## {title}\n\n{body}", flush=True)
        self.save()

    def chart(self, fig, name):
        if fig is None:
            progress(f"no {name}: matplotlib is not installed")
            return
        fig.savefig(os.path.join(self.out, name), metadata={"Date": None})
        fig.clf()
        self.text += f"\n![{name}]({name})\n"
        self.save()

    def save(self):
        with open(os.path.join(self.out, "report.md"), "w") as f:
            f.write(self.text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--libraries", action="store_true", help="time Boost and LEMON too (root, to install them)")
    parser.add_argument("--growth", action="store_true", help="time the growth families as m doubles")
    parser.add_argument("--growth-families", default="w,x",
                        help="the families --growth times, separated by commas (the worst two at 1M arcs)")
    parser.add_argument("--memory", action="store_true", help="measure peak memory against m")
    parser.add_argument("--worst", action="store_true",
                        help="time the families built against the passes and scaling as m grows")
    parser.add_argument("--worst-families", default=WORST, help="the families --worst times")
    parser.add_argument("--all", action="store_true", help="all four of the above")
    parser.add_argument("--baseline", help="a commit whose shortpath is timed beside this one")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--limit", type=float, default=20, help="seconds a contender may take")
    parser.add_argument("--m", type=int, default=1000000, help="arcs in each shortpath graph")
    parser.add_argument("--families", default=",".join(FAMILIES),
                        help="shortpath graph families, separated by commas")
    parser.add_argument("--cpu", action="store_true",
                        help="time runs by the processor time they took, not from start to end")
    parser.add_argument("--out", help="the folder for the report and charts")
    parser.add_argument("--publish", action="store_true", help="copy the charts over bench/charts")
    args = parser.parse_args()
    global CLOCK
    CLOCK = " of CPU time" if args.cpu else ""
    if args.all:
        args.libraries = args.growth = args.memory = args.worst = True
    unknown = set(args.families.split(",")) - set(FAMILIES)
    if unknown:
        parser.error(f"no family {', '.join(sorted(unknown))}")
    out = args.out or os.path.join(BIN, "runs", f"{datetime.datetime.now():%Y%m%d-%H%M%S}")
    os.makedirs(out, exist_ok=True)
    progress(f"results go to {out}")
    if args.libraries and not install(LIBRARIES, out):
        sys.exit("the libraries are missing: run as root, or leave out --libraries")
    install(PLOTTING, out)
    build(args.libraries)
    if args.baseline:
        args.baseline, args.baseline_program = build_baseline(args.baseline)
    report = Report(out, sys.argv[1:])
    results = {"rookcount": rookcount(args, report), "shortpath": shortpath(args, report),
               "input path": input_path(args, report)}
    if args.growth:
        results["growth"] = growth(args, report)
    if args.memory:
        results["memory"] = memory(args, report)
    if args.worst:
        results["worst"] = worst(args, report)
    with open(os.path.join(out, "results.json"), "w") as f:
        json.dump(results, f, indent=1)
    if args.publish:
        os.makedirs(CHARTS, exist_ok=True)
        for name in ("families.svg", "growth.svg"):
            if os.path.exists(os.path.join(out, name)):
                shutil.copy(os.path.join(out, name), os.path.join(CHARTS, name))
        progress(f"charts copied to {CHARTS}")
    progress(f"done: {os.path.join(out, 'report.md')}")


if __name__ == "__main__":
    main()
