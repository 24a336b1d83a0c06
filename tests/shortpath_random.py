"""shortpath against plain Bellman-Ford on seeded random small graphs:
python3 shortpath_random.py SHORTPATH SHORTPATH_ROUTE SHORTPATH_SCALING

The model (shortpath_graphs.expected) runs Bellman-Ford's rounds over every arc in exact
integers from the vertices that vertex 1 reaches: if an arc can still be relaxed after them, a
negative cycle is reachable.

Small random graphs are settled by FIFO relaxation alone, or by Dijkstra's method where no arc
is negative; some of them have their vertices renumbered across 1..50009, so that sorting the
arcs by tail moves them between parts of the vertex range. The structured graphs start with a
trap for FIFO relaxation (a hub lowered once a round for many rounds, each time scanning its
many arcs), so that where it is tried, it takes more than 3.5 scans of each arc and the program
goes on to settle them by components; where negative arcs are rare, they go to the components at
once. Each adds blocks of every kind a component can be (single vertices, acyclic runs,
components without negative arcs, with negative arcs but no negative cycle, with zero-cost
cycles, with a negative cycle), joined forward, sometimes backward (merging blocks into larger
components), and some not reached at all. The graphs with back arcs are acyclic graphs (costs
negative, mixed or mostly positive, numbers shuffled) made one component by arcs back from later
vertices to earlier ones that cost what keeps the distances (plus a slack of 0 for zero-cost
cycles, or more), and sometimes one back arc a unit cheaper along a long tree path: a barely
negative cycle. FIFO relaxation gives up on most of them, so Goldberg and Radzik's passes settle
them. The giant graphs (shortpath_graphs.giant) mix a backbone whose labels fall a step a round
with a random part that it enters, sometimes again and cheaper, sometimes with a long cycle of
cost -1 through it, all one component (some by arcs back so dear that the program can tell they
lower nothing, and leaves them out) or the backbone vertex by vertex before the part: FIFO
relaxation gives up for each of its reasons, and the passes go on with the large component, find
its negative cycles by their search or by the tree, or hand it back to FIFO relaxation. The
re-entered graphs (shortpath_graphs.reentered) lower a dense random part again and again, each
time by more than its arcs cost, so that a pass admits most of its arcs and leaves it in flux.
The deep graphs (shortpath_graphs.deep) hide a path through every vertex among random arcs, all
under potentials, so that the passes lower every label a little at a time and hand the few
vertices left to FIFO relaxation, which settles them or finds a cycle closed along the path.

Every graph is run again through SHORTPATH_ROUTE, the build that reports the methods it runs,
and the test fails if some method, some reason to give up, some hand-off from one method to the
next, or some way to the verdict, was never taken. And every graph is run once more through
SHORTPATH_SCALING, the test build whose guard fires at once, so that scaling solves them all:
it too must take each of its steps and find negative cycles each way it can."""

import random
import re
import sys
from collections import Counter
from dataclasses import replace

import shortpath_graphs as route
from harness import Case, Program, broke, mismatches, report, run_all
from shortpath_graphs import INF, deep, expected, giant, reentered

LOW, HIGH = -2**31, 2**31 - 1


def cost(rng, kind):
    if kind == "small":
        return rng.randint(-3, 10)
    if kind == "nonnegative":
        return rng.randint(0, 20)
    if kind == "nonnegative, spread":  # labels both equal and a few thousand apart
        return rng.choice([0, rng.randint(0, 20), rng.randint(1000, 3000)])
    if kind == "huge":
        return rng.choice([LOW, HIGH, HIGH - 1, LOW + 1, INF, INF - 1, rng.randint(LOW, HIGH)])
    if kind == "mixed widths":  # costs that take 24 bits and costs that take 32, side by side
        return rng.choice([rng.randint(-3, 10), rng.randint(-2**23 - 2, -2**23 + 1),
                           rng.randint(2**23 - 2, 2**23 + 1), rng.choice([LOW, HIGH])])
    return rng.randint(-1000, 1000)


def graph(rng):
    n = rng.choice([1, 2, 3, 4, 5, 6, 8, 12, 20])
    m = rng.randint(0, 3 * n)
    kind = rng.choice(["small", "nonnegative", "nonnegative, spread", "huge", "mixed widths", "wide",
                       "potential"])
    potential = [rng.randint(-10**6, 10**6) for _ in range(n + 1)]
    arcs = []
    for _ in range(m):
        x = rng.randint(1, n)
        y = x if rng.random() < 0.05 else rng.randint(1, n)
        if kind == "potential":  # negative arcs, but every cycle costs at least 0
            c = rng.randint(0, 100) + potential[x] - potential[y]
        else:
            c = cost(rng, kind)
        arcs.append((x, y, c))
        if rng.random() < 0.05:
            arcs.append((x, y, cost(rng, kind)))  # a parallel arc
    return n, arcs


def spread(rng, n, arcs):
    """The graph with its vertices renumbered across 1..50009 (vertex 1 staying 1), so that
    tails fall far apart and the arcs must be moved between parts of the vertex range to be
    sorted by tail."""
    top = 50009
    names = [1] + rng.sample(range(2, top + 1), n - 1)
    return top, [(names[x - 1], names[y - 1], c) for x, y, c in arcs]


def text(rng, n, arcs, wide=False):
    """The graph as input text; wide spreads it over many chunks of the reader, with long runs
    of whitespace and of leading zeros, so that tokens start, end and break anywhere."""
    def sep():
        if wide:
            return "".join(rng.choice(" \n\t") for _ in range(rng.choice([1, rng.randint(1, 6000)])))
        return rng.choice([" ", " ", "\n", "\t", "\r\n"])

    def number(v):
        sign = "-" if v < 0 else "+" if rng.random() < 0.05 else ""
        zeros = "0" * rng.choice([0, rng.randint(1, 6000)]) if wide else ""
        return f"{sign}{zeros}{abs(v)}"

    numbers = [n, len(arcs)] + [v for arc in arcs for v in arc]
    return "".join(number(v) + sep() for v in numbers).encode()


def block(rng, vertices, kind):
    """The arcs among a block's vertices: a cycle through them (but for an acyclic run) and some
    random arcs more, costed as the kind says."""
    k = len(vertices)
    potential = {v: rng.randint(-50, 50) for v in vertices}
    pairs = list(zip(vertices, vertices[1:]))
    if kind != "acyclic":
        pairs.append((vertices[-1], vertices[0]))
    for _ in range(rng.randint(0, 2 * k)):
        x, y = rng.sample(vertices, 2) if k > 1 else (vertices[0], vertices[0])
        if kind != "acyclic" or vertices.index(x) < vertices.index(y):
            pairs.append((x, y))

    def cost(x, y):
        if kind == "acyclic":
            return rng.randint(-100, 100)
        if kind == "nonnegative":
            return rng.randint(0, 20)
        if kind == "zero cycles":
            return 0
        return rng.randint(0, 20) + potential[x] - potential[y]  # no cycle below 0

    arcs = [(x, y, cost(x, y)) for x, y in pairs]
    if kind == "negative cycle":
        x, y, c = arcs[len(vertices) - 1]  # the arc that closes the cycle
        cycle = sum(c for _, _, c in arcs[:len(vertices)])
        arcs[len(vertices) - 1] = (x, y, c - cycle - 1)
    return arcs


KINDS = ["acyclic", "nonnegative", "zero cycles", "negative arcs", "negative cycle"]


def structured(rng):
    # The trap: a backbone 1 -> b1 -> ... -> bL of arcs costing step, each b_k with an arc to a
    # hub costing L - k + 1 - k * step, so that FIFO relaxation lowers the hub once a round,
    # L times, and scans its arcs each time: about 3L of them, into the blocks. With step -1,
    # negative arcs are common enough for FIFO relaxation to be tried first.
    length = rng.randint(20, 40)
    step = rng.choice([0, -1])
    backbone = list(range(1, length + 2))
    hub = length + 2
    arcs = [(x, y, step) for x, y in zip(backbone, backbone[1:])]
    arcs += [(b, hub, length - k + 1 - k * step) for k, b in enumerate(backbone[1:], 1)]
    n, blocks, reached = hub, [backbone], []
    for _ in range(rng.randint(2, 6)):
        size = rng.choice([1, 2, rng.randint(3, 10)])
        vertices = list(range(n + 1, n + size + 1))
        n += size
        kind = rng.choice(KINDS[:4] if rng.random() < 0.6 else KINDS)
        arcs += block(rng, vertices, kind)
        if rng.random() < 0.85:  # reached from the hub or a block before it; else not at all
            reached.append(vertices)
            for _ in range(rng.randint(0, 2)):
                arcs.append((rng.choice(rng.choice(blocks)), rng.choice(vertices), rng.randint(-30, 30)))
        if rng.random() < 0.15:  # and back, merging it with the blocks in between
            arcs.append((rng.choice(vertices), rng.choice(rng.choice(blocks)), rng.randint(0, 30)))
        blocks.append(vertices)
    targets = [v for vertices in reached for v in vertices] or [hub]
    arcs += [(hub, rng.choice(targets), rng.randint(0, 30)) for _ in range(3 * length)]
    number = [0, 1] + rng.sample(range(2, n + 1), n - 1)  # no numbering gives the order away
    arcs = [(number[x], number[y], c) for x, y, c in arcs]
    rng.shuffle(arcs)
    return n, arcs


def back_arcs(rng):
    """An acyclic graph on positions 0..k-1 (a path through them all and forward arcs), with
    arcs back from later positions u to earlier ones v costing d(v) - d(u) + slack, d the
    acyclic graph's distances: one component with the same distances. With a cycle, one back
    arc costs a unit less, over a tree path of at least half the positions."""
    k = rng.randint(3, 40)
    low, high = rng.choice([(-10**4, 0), (-5000, 5000), (-100, 10**4), (-3, 3)])
    slack = rng.choice([lambda: 0, lambda: rng.randint(0, 5), lambda: rng.randint(0, 10**4)])
    arcs = [(p, p + 1, rng.randint(low, high)) for p in range(k - 1)]
    arcs += [tuple(sorted(rng.sample(range(k), 2))) + (rng.randint(low, high),)
             for _ in range(rng.randint(0, 3 * k))]
    d, parent, depth = [0] + [None] * (k - 1), [None] * k, [0] * k
    for x, y, c in sorted(arcs):  # by tail: positions are a topological order
        if d[y] is None or d[x] + c < d[y]:
            d[y], parent[y], depth[y] = d[x] + c, x, depth[x] + 1
    back = []
    if rng.random() < 0.3:
        u = max(range(k), key=depth.__getitem__)
        v = u
        while parent[v] is not None and depth[u] - depth[v] < k // 2:
            v = parent[v]
        if v != u:
            back.append((u, v, d[v] - d[u] - 1))
    for _ in range(rng.randint(1, 4)):
        v, u = sorted(rng.sample(range(k), 2))
        back.append((u, v, d[v] - d[u] + slack()))
    number = [1] + rng.sample(range(2, k + 1), k - 1)
    arcs = [(number[x], number[y], c) for x, y, c in arcs + back]
    rng.shuffle(arcs)
    return k, arcs


def steps(lines):
    """The steps of a route, sizes left out: each line, each hand-off from one line to the next,
    and each verdict named by the method that found it."""
    lines = [re.sub(r" of \d+$", "", line) for line in lines.splitlines()]
    found = {f"{route.CYCLE} in {before}" for before, line in zip(lines, lines[1:])
             if line == route.CYCLE and ": " in before and "gave up" not in before}
    return set(lines) | {f"{a} -> {b}" for a, b in zip(lines, lines[1:])} | found


COMPONENT = "component"
STEPS = [route.on(route.DIJKSTRA), route.on(route.FIFO), route.OVERLAPPING, route.RECURRING,
         route.OUTLASTING, route.COMPONENTS, f"{route.DIJKSTRA}: {COMPONENT}",
         f"{route.FIFO}: {COMPONENT}", f"{route.PASSES}: {COMPONENT}", route.IN_FLUX,
         route.SELF_LOOP, route.SEARCH_CYCLE,
         f"{route.CYCLE} in {route.on(route.FIFO)}", f"{route.CYCLE} in {route.FIFO}: {COMPONENT}",
         f"{route.CYCLE} in {route.PASSES}: {COMPONENT}",
         # most of the graph goes on with the passes, or starts afresh where it was entered from before
         f"{route.COMPONENTS} -> {route.PASSES}: {COMPONENT}",
         f"{route.IN_FLUX} -> {route.FIFO}: {COMPONENT}",
         # the tail of a part whose labels converge, to FIFO relaxation, which settles it
         f"{route.CONVERGING} -> {route.FIFO}: {COMPONENT}"]
SCALING_STEPS = [route.WIDE_PASSES, route.PHASE_PASSES, route.CUT, route.PATH, route.PHASE_PASSES_CYCLE,
                 route.PHASE_CYCLE, route.UNDER_PATH_CYCLE,
                 f"{route.CUT} -> {route.PATH}", f"{route.PATH} -> {route.CUT}",
                 f"{route.PATH} -> {route.PATH}",
                 # the passes again after the steps, and finishing the phase
                 f"{route.CUT} -> {route.PHASE_PASSES}", f"{route.PATH} -> {route.PHASE_PASSES}",
                 # a wide phase, then one whose passes ran out and went on a bit at a time
                 f"{route.WIDE_PASSES} -> {route.PHASE_PASSES}", f"{route.WIDE_PASSES} -> {route.CUT}",
                 f"{route.WIDE_PASSES} -> {route.PATH}"]


SEED = 20261221000


def main():
    cases = []
    for i in range(1030):
        seed = SEED + i  # each graph from a seed of its own, which its name gives
        rng = random.Random(seed)
        if i < 400 or 600 <= i < 620:
            n, arcs, shape = *graph(rng), "random"
        elif i < 600:
            n, arcs, shape = *structured(rng), "structured"
        elif i < 820:
            n, arcs, shape = *back_arcs(rng), "back arcs"
        elif i < 840:
            n, arcs, shape = *spread(rng, *graph(rng)), "random, numbers spread"
        elif i < 920:
            joined = i % 2 == 0
            if i % 4 == 2:  # arcs back so dear that they are left out of the components
                n, arcs, shape = *giant(rng, joined, back=10**6), "giant, arcs back that lower nothing"
            else:
                n, arcs, shape = *giant(rng, joined), "giant" if joined else "giant, backbone apart"
        elif i < 1000:
            n, arcs, shape = *reentered(rng), "re-entered"
        else:
            n, arcs, shape = *deep(rng), "deep"
        wide = 600 <= i < 620  # these span many chunks of input each
        data = text(rng, n, arcs, wide)
        shape = f"{shape}{', wide' if wide else ''}, n {n}, m {len(arcs)}"
        cases.append(Case(f"seed {seed}: {shape}", data, expected(n, arcs), timeout=20))  # each runs in milliseconds
    verdicts = sum(case.out == b"Ciclu negativ!" for case in cases)
    print(f"{verdicts} of {len(cases)} graphs have a negative cycle that vertex 1 reaches")
    program = Program(sys.argv[1], "bellmanford.in", "bellmanford.out", sys.argv[2])
    routed = [replace(case, name=case.name + " (route)", err=None) for case in cases]
    runs = run_all(program.routed(), routed)
    results = [(case.name, mismatches(case, result)) for case, result in zip(routed, runs)]
    # The program itself runs each graph whose test build kept its checks: where a check broke,
    # the program would run the same faulty steps without the bound that stops them.
    broken = {case.name for case, result in zip(cases, runs) if broke(result)}
    plain = [case for case in cases if case.name not in broken]
    results += [(case.name, mismatches(case, result)) for case, result in zip(plain, run_all(program, plain))]
    scaled = [replace(case, name=case.name + " (scaling)", err=None) for case in cases]
    scaling = Program(sys.argv[3], program.infile, program.outfile)
    scaledRuns = run_all(scaling, scaled)
    results += [(case.name, mismatches(case, result)) for case, result in zip(scaled, scaledRuns)]
    for name, wanted, taking in [("route", STEPS, runs), ("scaling", SCALING_STEPS, scaledRuns)]:
        taken = Counter(step for result in taking for step in steps(result.err))
        for step in wanted:
            print(f"{taken[step]:4} graphs took {step}")
        results.append((f"every step of the {name} taken",
                        [f"no graph took {step}" for step in wanted if not taken[step]]))
    report(results, cases + routed)


if __name__ == "__main__":
    main()
