"""Writes a seeded large input for shortpath: python3 gen_graph.py FAMILY N M SEED > bellmanford.in

Families:
  a  random arcs, costs 0..1000
  b  random arcs with negative costs but no negative cycle: costs 0..1000 shifted by random
     vertex potentials, so every cycle costs what its unshifted costs do, at least 0
  c  as b, plus a negative cycle of two vertices that vertex 1 reaches by its first arc
  d  as b on most vertices, plus a path of 10000 vertices from vertex 1 that ends in a negative
     cycle and that nothing else enters
  e  no negative cycle, built so that FIFO relaxation lowers the same vertices thousands of times:
     vertex 1 reaches every vertex of a 5000-vertex backbone by an arc of cost 0; each backbone
     arc costs -1, so the true distances fall along the backbone, but they are found only a step
     or two per pass, since the backbone's vertices are numbered and first reached in random
     order; the rest of the graph hangs off the backbone's last vertex, and each fall of that
     vertex lowers all of it again
  f  a path 1 -> 2 -> ... -> n plus random forward arcs of up to 1000 steps

The path of d runs from high vertex numbers to low ones, against the order in which a library
that scans arcs by tail number goes through them.
"""

import itertools
import random
import sys


def potentials(rng, n):
    return [rng.randint(0, 100000) for _ in range(n + 1)]


def shifted(rng, n, m, vertices):
    """m arcs between the given vertices, costs 0..1000 shifted by vertex potentials."""
    p = potentials(rng, n)
    arcs = []
    for _ in range(m):
        x, y = rng.choice(vertices), rng.choice(vertices)
        arcs.append((x, y, rng.randint(0, 1000) + p[x] - p[y]))
    return arcs


def family_a(rng, n, m):
    return ((rng.randint(1, n), rng.randint(1, n), rng.randint(0, 1000)) for _ in range(m))


def family_b(rng, n, m):
    return shifted(rng, n, m, range(1, n + 1))


def family_c(rng, n, m):
    return [(1, 2, 0), (2, 3, -1), (3, 2, -1)] + shifted(rng, n, m - 3, range(1, n + 1))


def family_d(rng, n, m):
    length = 10000
    path = [1] + list(range(n, n - length, -1))
    cycle = (n - length, n - length - 1)
    arcs = [(x, y, rng.randint(0, 1000)) for x, y in zip(path, path[1:])]
    arcs += [(path[-1], cycle[0], 0), (cycle[0], cycle[1], -1), (cycle[1], cycle[0], -1)]
    rest = [1] + list(range(2, cycle[1]))
    return arcs + shifted(rng, n, m - len(arcs), rest)


def family_e(rng, n, m):
    length = 5000
    backbone = list(range(2, length + 2))
    rng.shuffle(backbone)
    shortcuts = backbone[:]
    rng.shuffle(shortcuts)
    arcs = [(1, b, 0) for b in shortcuts]
    arcs += [(x, y, -1) for x, y in zip(backbone, backbone[1:])]
    cloud = range(length + 2, n + 1)
    arcs += [(backbone[-1], rng.choice(cloud), 0) for _ in range(20)]
    arcs += [(rng.choice(cloud), rng.choice(cloud), rng.randint(0, 1000)) for _ in range(m - len(arcs))]
    return arcs


def family_f(rng, n, m):
    arcs = [(v, v + 1, rng.randint(0, 1000)) for v in range(1, n)]
    while len(arcs) < m:
        x = rng.randint(1, n - 1)
        arcs.append((x, min(n, x + rng.randint(1, 1000)), rng.randint(0, 1000)))
    rng.shuffle(arcs)
    return arcs


def main():
    family, n, m, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    rng = random.Random(seed)
    arcs = iter(globals()["family_" + family](rng, n, m))  # every family gives exactly m arcs
    out = sys.stdout
    out.write(f"{n} {m}\n")
    while batch := list(itertools.islice(arcs, 100000)):
        out.write("".join(f"{x} {y} {c}\n" for x, y, c in batch))


if __name__ == "__main__":
    main()
