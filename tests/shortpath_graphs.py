"""What the tests of shortpath share: the route lines its test build writes, a plain model, and
graphs built against its route. Table rows name seeds of these generators for the route each
takes: a change to a generator moves those rows, whose seeds must then be found again."""

import random

INF = 1061109567
CYCLE_OUT = "Ciclu negativ!"

# The lines the test build writes on standard error: a method and the part it runs on, why a
# method gave up, or an event.
DIJKSTRA, FIFO, PASSES = "dijkstra", "fifo", "goldberg-radzik"
COMPONENTS = "components"
OVERLAPPING = "fifo gave up: rounds grew back before shrinking"
RECURRING = "fifo gave up: rounds grew back after shrinking"
BUDGET_SPENT = "fifo gave up: budget spent"
OUTLASTING = "fifo gave up: rounds shrink too slowly for the budget"
IN_FLUX = "goldberg-radzik gave up: labels in flux"
CONVERGING = "goldberg-radzik gave up: labels converge: the tail to fifo"
TAIL_GREW = "fifo gave up: the tail grew"
SELF_LOOP = "negative self-loop"
SEARCH_CYCLE = "negative cycle in a pass's search"
CYCLE = "negative cycle"
# past the guard or stalled, and the steps of scaling, and where it finds a negative cycle
GUARD_FIRED = "goldberg-radzik gave up: work past the guard"
STALLED = "goldberg-radzik gave up: stalled"
SCALING, CUT, PATH, PHASE_PASSES = "scaling", "scaling: cut", "scaling: path", "scaling: passes"
STEPS_FIRST = "scaling: steps first"
PHASE_CYCLE = "negative cycle in a phase's components"
PHASE_PASSES_CYCLE = "negative cycle in a phase's passes"
WIDE_PASSES = "scaling: wide passes"
UNDER_PATH_CYCLE = "negative cycle under a path"


def on(method, size=None):
    """The line of a method run on the whole graph, or on a component of size vertices."""
    return f"{method}: whole graph" if size is None else f"{method}: component of {size}"


def expected(n, arcs):
    """shortpath's output by Bellman-Ford's rounds over every arc in exact integers from the
    vertices that vertex 1 reaches, one round fewer than there are vertices that arcs touch (at
    most n - 1): if an arc can still be relaxed after them, a negative cycle is reachable."""
    dist = {1: 0}
    used = {1} | {v for x, y, _ in arcs for v in (x, y)}
    for _ in range(len(used) - 1):  # a simple path visits only vertices that arcs touch
        changed = False
        for x, y, c in arcs:
            if x in dist and (y not in dist or dist[x] + c < dist[y]):
                dist[y] = dist[x] + c
                changed = True
        if not changed:
            break
    if any(x in dist and (y not in dist or dist[x] + c < dist[y]) for x, y, c in arcs):
        return CYCLE_OUT.encode()
    return "".join(f"{dist.get(v, INF)} " for v in range(2, n + 1)).encode()


def as_text(n, arcs):
    return f"{n} {len(arcs)}\n" + "".join(f"{x} {y} {c}\n" for x, y, c in arcs)


def giant(rng, joined=True, back=2000):
    """A backbone 1 -> b1 -> ... -> bL of arcs costing -1 (or 0) whose labels fall a step or two a
    round: either its vertices numbered and first reached from vertex 1 in random order, or a plain
    chain from vertex 1; a random part with vertex potentials that the backbone enters at its end,
    and sometimes earlier and dearer too, so that the part is entered again at a lower cost;
    sometimes a cycle through the part whose arcs cost 0 but for the potentials and -1 in all.
    With joined, arcs back from the part to the backbone costing back, more than any distance is
    deep, make all one component, as large components mixing a structure and a random cloud are;
    without, the backbone is vertex by vertex before the part. At 10^6 the program can tell that
    they lower nothing, and leaves them out of the components; at 2000 it cannot."""
    length = rng.randint(8, 40)
    backbone = list(range(2, length + 2))
    rng.shuffle(backbone)
    step = rng.choice([-1, -1, 0])
    if rng.random() < 0.5:
        arcs = [(1, b, 0) for b in rng.sample(backbone, length)]
    else:
        arcs, step = [(1, backbone[0], 0)], -1
    arcs += [(x, y, step) for x, y in zip(backbone, backbone[1:])]
    size = rng.randint(20, 130)
    part = list(range(length + 2, length + 2 + size))
    n = part[-1]
    p = {v: rng.randint(0, 1000) for v in part}
    exits = [backbone[-1]] + (rng.sample(backbone[:-1], rng.randint(1, 3)) if rng.random() < 0.5 else [])
    for x in exits:
        for _ in range(rng.randint(1, 3)):
            entry = rng.choice(part)
            arcs.append((x, entry, rng.randint(0, 5) - p[entry]))
    for _ in range(size * rng.randint(2, 8)):
        x, y = rng.choice(part), rng.choice(part)
        arcs.append((x, y, rng.randint(0, 20) + p[x] - p[y]))
    if rng.random() < 0.3:
        cycle = rng.sample(part, rng.randint(2, size))
        arcs += [(x, y, p[x] - p[y]) for x, y in zip(cycle, cycle[1:])]
        arcs.append((cycle[-1], cycle[0], p[cycle[-1]] - p[cycle[0]] - 1))
    targets = [1] + backbone if joined else part
    arcs += [(rng.choice(part), rng.choice(targets), back) for _ in range(rng.randint(1, 4))]
    number = [0, 1] + rng.sample(range(2, n + 1), n - 1)
    arcs = [(number[x], number[y], c) for x, y, c in arcs]
    rng.shuffle(arcs)
    return n, arcs


def reentered(rng):
    """A chain 1 -> a1 -> ... -> aL of arcs costing -1 or -50, that enters a dense random part with
    vertex potentials at its start, middle and end, each entry far cheaper than the one before;
    arcs back from the part to the chain make all one component. Each entry lowers the whole part
    again, by more than any of its arcs costs."""
    length = rng.randint(20, 60)
    chain = list(range(1, length + 2))
    size = rng.randint(40, 120)
    part = list(range(length + 2, length + 2 + size))
    n = part[-1]
    p = {v: rng.randint(0, 1000) for v in part}
    step = rng.choice([-1, -50])
    arcs = [(x, y, step) for x, y in zip(chain, chain[1:])]
    for a in (chain[0], chain[length // 2], chain[-1]):
        entry = rng.choice(part)
        arcs.append((a, entry, -p[entry]))
    for _ in range(size * rng.randint(8, 16)):
        x, y = rng.choice(part), rng.choice(part)
        arcs.append((x, y, rng.randint(0, 20) + p[x] - p[y]))
    arcs += [(rng.choice(part), rng.choice(chain), 10**4) for _ in range(3)]
    number = [0, 1] + rng.sample(range(2, n + 1), n - 1)
    arcs = [(number[x], number[y], c) for x, y, c in arcs]
    rng.shuffle(arcs)
    return n, arcs


def deep(rng):
    """A path from vertex 1 through every vertex in a random order, its arcs costing 0 but for
    vertex potentials, among random arcs costing 0..100 under the same potentials: every shortest
    path runs along the path, as deep as the graph, and the labels that the random arcs give first
    are a little too high, so the passes lower them a little at a time, pass after pass, and hand
    the few vertices left to FIFO relaxation. Sometimes an arc from a late vertex of the path to an
    early one closes a cycle of cost 0 or -1 through the part of the path between them."""
    n = rng.randint(250, 400)
    p = [rng.randint(0, 10**5) for _ in range(n + 1)]
    order = [1] + rng.sample(range(2, n + 1), n - 1)
    arcs = [(x, y, p[x] - p[y]) for x, y in zip(order, order[1:])]
    for _ in range(rng.randint(1, 3) * n):
        x, y = rng.randint(1, n), rng.randint(1, n)
        arcs.append((x, y, rng.randint(0, 100) + p[x] - p[y]))
    if rng.random() < 0.4:
        i = rng.randrange(1, n // 2)
        j = rng.randrange(i + 1, n)
        x, y = order[j], order[i]
        arcs.append((x, y, p[x] - p[y] - rng.choice([0, 1])))
    rng.shuffle(arcs)
    return n, arcs


def giant_case(seed, joined=True):
    """giant() from a seed of its own: (input text, expected output)."""
    n, arcs = giant(random.Random(seed), joined)
    return as_text(n, arcs), expected(n, arcs)
