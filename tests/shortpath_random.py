"""shortpath against plain Bellman-Ford on seeded random small graphs:
python3 shortpath_random.py SHORTPATH

The model runs n rounds over every arc in exact integers from the vertices that vertex 1
reaches: if an arc can still be relaxed after n - 1 rounds, a negative cycle is reachable."""

import random
import sys

from harness import Case, Program, check_all

INF = 1061109567
LOW, HIGH = -2**31, 2**31 - 1


def expected(n, arcs):
    dist = {1: 0}
    for _ in range(n - 1):
        for x, y, c in arcs:
            if x in dist and (y not in dist or dist[x] + c < dist[y]):
                dist[y] = dist[x] + c
    if any(x in dist and (y not in dist or dist[x] + c < dist[y]) for x, y, c in arcs):
        return b"Ciclu negativ!"
    return "".join(f"{dist.get(v, INF)} " for v in range(2, n + 1)).encode()


def cost(rng, kind):
    if kind == "small":
        return rng.randint(-3, 10)
    if kind == "nonnegative":
        return rng.randint(0, 20)
    if kind == "huge":
        return rng.choice([LOW, HIGH, HIGH - 1, LOW + 1, INF, INF - 1, rng.randint(LOW, HIGH)])
    return rng.randint(-1000, 1000)


def graph(rng):
    n = rng.choice([1, 2, 3, 4, 5, 6, 8, 12, 20])
    m = rng.randint(0, 3 * n)
    kind = rng.choice(["small", "nonnegative", "huge", "wide", "potential"])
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


def main():
    rng = random.Random(20261221)
    cases = []
    for i in range(420):
        n, arcs = graph(rng)
        wide = i >= 400  # the last few span many chunks of input each
        data = text(rng, n, arcs, wide)
        name = f"{i}: {len(data)} bytes" if wide else f"{i}: {data!r}"
        cases.append(Case(name, data, expected(n, arcs)))
    verdicts = sum(case.out == b"Ciclu negativ!" for case in cases)
    print(f"{verdicts} of {len(cases)} graphs have a negative cycle that vertex 1 reaches")
    check_all(Program(sys.argv[1], "bellmanford.in", "bellmanford.out"), cases)


if __name__ == "__main__":
    main()
