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
  g  acyclic, costs -10000..0 (a longest-path problem with its costs negated): a path through
     every vertex in a random order, from vertex 1, plus arcs between random pairs of vertices,
     each forward along it, the vertex numbers shuffled so that no numbering gives the order away
  h  as g, costs -5000..5000
  i  no negative cost: a backbone 1 -> b1 -> ... -> b(n-2) of cost 0, each b_k with an arc of
     cost n - k to one hub, and the hub with the rest of the arcs, to random vertices at cost
     0..1000; each fall of the hub lowers everything it reaches again
  j  a layered grid: layers of 32 vertices, each a cycle of arcs of cost 1..10, and from each
     vertex one arc to a random vertex of each of the next 19 layers, costing l * d^2 for a
     random l in 1..100 and the layer distance d, so that shortest paths take many short hops
  J  as j, the costs between layers negated
  k  as j with vertex potentials applied (most arcs then cost below 0), and the last layer's
     cycle costed to total -1: a barely negative cycle about 1,500 layers from vertex 1
  l  as b with potentials of 0..300, so that about one arc in 20 is negative: too few for the
     program to try FIFO relaxation first, and all in one large component, so that finding the
     components is wasted
  m  the hub graph of i made one component: an arc of cost 0 from the backbone's last vertex
     back to vertex 1, and one negative arc, from the hub to vertex 1, that closes only a
     zero-cost cycle
  n  as g with 200 arcs back, from later vertices to earlier ones, each costing d(v) - d(u) + s
     for its tail u and head v, d the acyclic graph's distances and s in 0..10000: one
     component, no negative cycle, and the acyclic graph's distances
  o  as n with costs -5000..5000 (and s in 0..5000)
  p  as n with every s = 0: the back arcs close zero-cost cycles
  q  as n with one back arc at s = -1 over a tree path of about n/2 arcs: a negative cycle of
     cost -1
  r  as b behind a fan: vertex 1 with arcs to 25,000 vertices that have 19 arcs each back to
     it, and to the entry of a random part with potentials on the other vertices, so that FIFO
     relaxation sees its rounds grow again when the random part starts, though it would settle it
  s  the hub graph of i with vertex potentials of 0..100000 on its costs: about half the arcs
     negative, one component, and a hub that FIFO relaxation lowers again and again
  t  as e with potentials of 0..100000 on the costs of its cloud: FIFO relaxation gives up on the
     backbone, and the cloud is one random component with negative arcs
  u  as t with 20 arcs back from the cloud to the backbone, each costlier than any distance is
     deep: the backbone and the cloud are one component
  v  as u, but one cloud vertex in 100 has a potential near 2^31, so that the arcs into it cost
     near -2^31 and those out of it near 2^31
  w  a chain 1 -> a1 -> ... -> a2000 of arcs costing -1, and a random part with potentials that
     the chain enters three times, at its start, middle and end, each entry 1000 cheaper than
     the one before, and 20 arcs back from the part to the chain: one component, relabelled
     whole at each entry
  x  as u with a cycle of cost -1 through 10,000 cloud vertices, its arcs costing 0 but for the
     potentials: a long, barely negative cycle inside a giant component
  y  as n with costs -100..10000: one arc in a hundred negative, so the components are found
     first, and one component holds the graph
  z  ten random parts with potentials in a row, each with arcs into the next: negative arcs are
     common, so no components are found first, though the graph is ten of them
  0  as a, but no arc leaves vertex 1: the whole input read and its arrays built, nothing to
     solve
  U  a path from vertex 1 through every vertex in a random order, of cost 0 under potentials
     of 0..10^6, among random arcs of 0..1000 under the same potentials: every shortest path
     runs along the path, up to 50,000 arcs deep, which FIFO relaxation and the passes each
     find a little at a time
  V  as x with the cycle costing 0: no verdict, the labels settling along 10,000 vertices

The families in capitals are built against Goldberg and Radzik's passes as the program runs
them, so that they take some n/2 passes of about m arcs each, and against what the program does
past its guard on them. They share a device: a chain v1 -> ... -> vL of arcs costing W, more
than any negative cost is deep (so that a first pass that admits arcs by cost does not follow
it), and vertex 1 with an arc to each vi that gives it a label a little too good (a(i+1) < a(i)
+ W). A kick puts v1 far below its label; then v(i+1) falls only when vi has, and each fall
lowers a hub with half the arcs again. Beside each vi a decoy di: vi -> di costs what keeps di's
label once vi has fallen, and di -> v(i+1) what gives v(i+1) its label before, so that a pass's
search from vi reaches v(i+1) through di first, with the label it already has, and the chain arc
is then not followed: each pass moves the fall two vertices.
  A  the device, with n / 5 chain vertices; its one negative arc is the kick
  B  as A, the hub's arcs and the rest shifted by potentials: half the hub's arcs negative
  C  as A without the kick, but an arc back from vL to v1 that puts v1 just below its distance
     in A, closing a negative cycle of cost -2L - 2 through the whole chain
  D  as A with W = 2 and the kick -1: every negative cost is -1
  E  as A with five hubs, each fall lowering one of them in turn
  F  the device of A on n / 5 vertices and a quarter of the arcs, joined to the grid of k
     (potentials, no cycle) on the others, which vertex 1 enters: the passes stall, and the grid
     is what scaling then solves
  G  as F with the grid of J (the costs between layers negated)
  H  eight copies of the device as a phase of scaling meets it, where every vertex starts at 0:
     every vertex entered from vertex 1 at cost 0, the kick a path of arcs of -1, the chain's
     arcs costing 1; copy s has every cost times 2^s, so that it is live in phase s alone, and
     each of those phases defeats the passes there too; numbers and arcs shuffled
  I  A's device on a fifth of the graph (the passes stall), H on two fifths and the grid of k
     without its cycle on the rest, which vertex 1 enters: the phases where H's devices defeat
     the passes also hold the grid's, which takes Goldberg's steps many at a time
  K  as A with many chains side by side, those still falling halving every three passes: the
     passes never look stalled, so they run on until the guard fires
  L  the grid of J made one component by arcs back to vertex 1: the vertices its passes leave
     active rise and fall for four passes before they fall away, which a stall test that wants
     them halved every four passes takes for a stall

The path of d runs from high vertex numbers to low ones, against the order in which a library
that scans arcs by tail number goes through them.
"""

import itertools
import math
import random
import sys


def potentials(rng, n, spread):
    return [rng.randint(0, spread) for _ in range(n + 1)]


def shifted(rng, n, m, vertices, spread=100000):
    """m arcs between the given vertices, costs 0..1000 shifted by vertex potentials."""
    return shifted_among(rng, potentials(rng, n, spread), m, vertices)


def shifted_among(rng, p, m, vertices):
    """m random arcs among vertices, costs 0..1000 shifted by the potentials p."""
    arcs = []
    for _ in range(m):
        x, y = rng.choice(vertices), rng.choice(vertices)
        arcs.append((x, y, rng.randint(0, 1000) + p[x] - p[y]))
    return arcs


def family_a(rng, n, m):
    return ((rng.randint(1, n), rng.randint(1, n), rng.randint(0, 1000)) for _ in range(m))


def family_0(rng, n, m):
    return ((rng.randint(2, n), rng.randint(1, n), rng.randint(0, 1000)) for _ in range(m))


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


def shuffled_numbers(rng, n):
    """A random numbering of positions 0..n-1 as vertices 1..n, position 0 staying vertex 1."""
    rest = list(range(2, n + 1))
    rng.shuffle(rest)
    return [1] + rest


def acyclic(rng, n, m, low, high):
    number = shuffled_numbers(rng, n)
    arcs = [(number[k], number[k + 1], rng.randint(low, high)) for k in range(n - 1)]
    while len(arcs) < m:
        x, y = sorted(rng.sample(range(n), 2))
        arcs.append((number[x], number[y], rng.randint(low, high)))
    rng.shuffle(arcs)
    return arcs


def family_g(rng, n, m):
    return acyclic(rng, n, m, -10000, 0)


def family_h(rng, n, m):
    return acyclic(rng, n, m, -5000, 5000)


def family_i(rng, n, m):
    number = shuffled_numbers(rng, n)
    hub, backbone = number[-1], number[:-1]
    arcs = [(x, y, 0) for x, y in zip(backbone, backbone[1:])]
    arcs += [(b, hub, n - k) for k, b in enumerate(backbone[1:], 1)]
    arcs += [(hub, rng.randint(1, n), rng.randint(0, 1000)) for _ in range(m - len(arcs))]
    return arcs


WIDTH, REACH = 32, 19  # a layer's vertices, and how many layers ahead each vertex has an arc to


def layered(rng, n, m, sign=1):
    """The grid of j as (layer, arcs between layers, arcs inside layers), arcs over positions."""
    layers = n // WIDTH
    inside = [(layer * WIDTH + k, layer * WIDTH + (k + 1) % WIDTH, rng.randint(1, 10))
              for layer in range(layers) for k in range(WIDTH)]
    between = []
    for layer in range(layers):
        for k in range(WIDTH):
            for d in range(1, min(REACH, layers - 1 - layer) + 1):
                y = (layer + d) * WIDTH + rng.randrange(WIDTH)
                between.append((layer * WIDTH + k, y, sign * rng.randint(1, 100) * d * d))
    return layers, between, inside


def numbered(rng, n, m, arcs):
    """Positions as shuffled vertex numbers, the arcs in random order, filled up to m arcs with
    copies of random arcs (a parallel arc of the same cost changes no distance)."""
    number = shuffled_numbers(rng, n)
    arcs = [(number[x], number[y], c) for x, y, c in arcs]
    arcs += [rng.choice(arcs) for _ in range(m - len(arcs))]
    rng.shuffle(arcs)
    return arcs[:m]


def family_j(rng, n, m):
    _, between, inside = layered(rng, n, m)
    return numbered(rng, n, m, between + inside)


def family_J(rng, n, m):
    _, between, inside = layered(rng, n, m, -1)
    return numbered(rng, n, m, between + inside)


def family_T(rng, n, m):
    # as J, with an arc from vertex 1 to every vertex costing 1,000,000, dearer than any path of
    # the grid: every vertex is labelled at once, though the grid is still reached layer by layer
    fan = [(1, v, 10**6) for v in range(2, n + 1)]
    arcs = family_J(rng, n, m - len(fan)) + fan
    rng.shuffle(arcs)
    return arcs


def family_k(rng, n, m):
    layers, between, inside = layered(rng, n, m)
    last = (layers - 1) * WIDTH
    inside = [(x, y, c) for x, y, c in inside if x < last]
    inside += [(last + k, last + (k + 1) % WIDTH, -1 if k == 0 else 0) for k in range(WIDTH)]
    potential = [(x // WIDTH) * 20000 + rng.randint(0, 1000) for x in range(n)]
    arcs = [(x, y, c + potential[x] - potential[y]) for x, y, c in between + inside]
    return numbered(rng, n, m, arcs)


def family_l(rng, n, m):
    return shifted(rng, n, m, range(1, n + 1), 300)


def family_m(rng, n, m):
    # family_i's arcs start with its backbone (n - 2 arcs), then the arc of each backbone vertex
    # to the hub; the cheapest way to the hub is through the backbone's last vertex, at cost 2
    arcs = family_i(rng, n, m - 2)
    last, hub = arcs[n - 3][1], arcs[n - 2][1]
    return arcs + [(last, 1, 0), (hub, 1, -2)]


def with_back_arcs(rng, n, m, low, high, slack, cycle=False):
    """The acyclic graph of g (costs low..high) with 200 arcs back from later vertices to earlier
    ones costing d(v) - d(u) + slack() for tail u and head v: the same distances. With cycle,
    one of them costs one less than that and spans a tree path of about n/2 arcs."""
    number = shuffled_numbers(rng, n)
    arcs = [(k, k + 1, rng.randint(low, high)) for k in range(n - 1)]
    while len(arcs) < m - 200:
        x, y = sorted(rng.sample(range(n), 2))
        arcs.append((x, y, rng.randint(low, high)))
    out = [[] for _ in range(n)]
    for x, y, c in arcs:
        out[x].append((y, c))
    d, parent, depth = [0] + [None] * (n - 1), [-1] * n, [0] * n
    for x in range(n):  # positions are a topological order, and the path reaches them all
        for y, c in out[x]:
            if d[y] is None or d[x] + c < d[y]:
                d[y], parent[y], depth[y] = d[x] + c, x, depth[x] + 1
    back = []
    if cycle:
        u = max(range(n), key=lambda v: depth[v])
        v = u
        while depth[u] - depth[v] < n // 2 and parent[v] >= 0:
            v = parent[v]
        back.append((u, v, d[v] - d[u] - 1))
    while len(back) < 200:
        v, u = sorted(rng.sample(range(n), 2))
        back.append((u, v, d[v] - d[u] + slack()))
    arcs = [(number[x], number[y], c) for x, y, c in arcs + back]
    assert all(-2**31 <= c < 2**31 for _, _, c in arcs)
    rng.shuffle(arcs)
    return arcs


def family_n(rng, n, m):
    return with_back_arcs(rng, n, m, -10000, 0, lambda: rng.randint(0, 10000))


def family_o(rng, n, m):
    return with_back_arcs(rng, n, m, -5000, 5000, lambda: rng.randint(0, 5000))


def family_p(rng, n, m):
    return with_back_arcs(rng, n, m, -10000, 0, lambda: 0)


def family_q(rng, n, m):
    return with_back_arcs(rng, n, m, -10000, 0, lambda: rng.randint(0, 10000), cycle=True)


def family_r(rng, n, m):
    fan = 25000
    arcs = [(1, v, 0) for v in range(2, fan + 2)] + [(1, fan + 2, 0)]
    arcs += [(v, 1, 7) for v in range(2, fan + 2) for _ in range(19)]
    arcs += shifted(rng, n, m - len(arcs), range(fan + 2, n + 1))
    rng.shuffle(arcs)
    return arcs


def family_s(rng, n, m):
    p = potentials(rng, n, 100000)
    return [(x, y, c + p[x] - p[y]) for x, y, c in family_i(rng, n, m)]


def family_t(rng, n, m):
    p = potentials(rng, n, 100000)
    cloud = 5000 + 2  # family_e's cloud is the vertices from here on
    return [(x, y, c + p[x] - p[y]) if x >= cloud else (x, y, c) for x, y, c in family_e(rng, n, m)]


def joined_back(rng, arcs, sources, targets, count=20, cost=10**6):
    """arcs with count arcs more, from random sources back to random targets, each costlier
    than any distance is deep, so that they join everything into one component and change no
    distance."""
    return arcs + [(rng.choice(sources), rng.choice(targets), cost) for _ in range(count)]


def family_u(rng, n, m):
    cloud = list(range(5000 + 2, n + 1))
    return joined_back(rng, family_t(rng, n, m - 20), cloud, list(range(1, 5000 + 2)))


def family_v(rng, n, m):
    # as t, but one cloud vertex in 100 has a potential near 2^31, so the arcs into it cost
    # near -2^31 and those out of it near 2^31; the arcs back leave from the other vertices
    start = 5000 + 2
    p = potentials(rng, n, 100000)
    deep = set(rng.sample(range(start, n + 1), (n - start) // 100))
    for v in deep:
        p[v] = 2**31 - 1001 - rng.randint(0, 100000)
    arcs = [(x, y, c + p[x] - p[y]) if x >= start else (x, y, c)
            for x, y, c in family_e(rng, n, m - 20)]
    shallow = [v for v in range(start, n + 1) if v not in deep]
    return joined_back(rng, arcs, shallow, list(range(1, start)))


def family_w(rng, n, m):
    # a chain 1 -> a1 -> ... -> a2000 of arcs costing -1, with an arc into a random part at
    # its start, its middle and its end, each entry 1,000 cheaper than the one before; arcs
    # back from the part to the chain make all one component
    length = 2000
    chain = list(range(1, length + 2))
    part = list(range(length + 2, n + 1))
    arcs = [(x, y, -1) for x, y in zip(chain, chain[1:])]
    p = potentials(rng, n, 100000)
    for a in (chain[0], chain[length // 2], chain[-1]):
        e = rng.choice(part)
        arcs.append((a, e, -p[e]))
    arcs += shifted_among(rng, p, m - len(arcs) - 20, part)
    return joined_back(rng, arcs, part, chain, cost=10**7)


def family_x(rng, n, m, last=-1):
    # as u, with a cycle of cost -1 through 10,000 cloud vertices: its arcs cost 0 but for the
    # potentials, and the last -1
    start = 5000 + 2
    p = potentials(rng, n, 100000)
    cycle = rng.sample(range(start, n + 1), 10000)
    arcs = [(x, y, c + p[x] - p[y]) if x >= start else (x, y, c)
            for x, y, c in family_e(rng, n, m - 20 - len(cycle))]
    arcs += [(x, y, p[x] - p[y]) for x, y in zip(cycle, cycle[1:])]
    arcs.append((cycle[-1], cycle[0], last + p[cycle[-1]] - p[cycle[0]]))
    rng.shuffle(arcs)
    return joined_back(rng, arcs, list(range(start, n + 1)), list(range(1, start)))


def family_y(rng, n, m):
    return with_back_arcs(rng, n, m, -100, 10000, lambda: rng.randint(0, 10000))


def family_z(rng, n, m):
    # ten random parts with potentials, one after another: each part's vertices have arcs to the
    # next part, so that each part is entered only once the one before it is settled
    parts = 10
    size = (n - 1) // parts
    bounds = [(2 + k * size, 2 + (k + 1) * size if k < parts - 1 else n + 1) for k in range(parts)]
    p = potentials(rng, n, 100000)
    arcs = [(1, rng.randrange(*bounds[0]), 0) for _ in range(5)]
    inside = (m - len(arcs)) * 9 // 10 // parts
    for k, (low, high) in enumerate(bounds):
        vertices = range(low, high)
        arcs += shifted_among(rng, p, inside, vertices)
        if k + 1 < parts:
            ahead = range(*bounds[k + 1])
            arcs += [(x, y, rng.randint(0, 1000) + p[x] - p[y])
                     for x, y in ((rng.choice(vertices), rng.choice(ahead))
                                  for _ in range((m - len(arcs)) // (parts - k) // 10))]
    arcs += shifted_among(rng, p, m - len(arcs), range(*bounds[-1]))
    rng.shuffle(arcs)
    return arcs


def device(rng, n, m, W=50000, kick=25000, hubs=1, cycle=False, spread=0, first=3, lengths=None):
    """The device (see above) on vertices 1 and first..n, as arcs: hubs, chains (one of n / 5
    vertices, or one of each of lengths), decoys, and the rest, which the hubs enter; m arcs, 20
    of them back from the rest to the chains. Every chain's i-th vertex has the same distance,
    label and arc to a hub, so that the chains fall side by side, each lowering the hubs."""
    lengths = lengths or [n // 5]
    longest, count = max(lengths), sum(lengths)
    hub = list(range(first, first + hubs))
    starts = list(itertools.accumulate(lengths, initial=hub[-1] + 1))
    chains = [list(range(a, b)) for a, b in zip(starts, starts[1:])]
    rest = list(range(starts[-1] + count, n + 1))  # the decoys of v are v + count
    final = [-kick + i * W for i in range(longest)]  # each chain vertex's distance
    label = [final[i] + 3 * longest - i for i in range(longest)]  # a little too good
    top = final[-1] + longest + 10  # each fall lowers a hub: final(vi) + its arc's cost is top - i
    arcs = []
    for chain in chains:
        for i, v in enumerate(chain):
            d = v + count
            arcs += [(1, d, final[i] + 5), (v, d, 5), (1, v, label[i]),
                     (v, hub[i % hubs], top - final[i] - i)]
            if i + 1 < len(chain):
                arcs += [(d, chain[i + 1], label[i + 1] - final[i] - 5), (v, chain[i + 1], W)]
        if cycle:  # v1 falls to just below its distance, and every round of the chain lowers it
            arcs.append((chain[-1], chain[0], -(len(chain) - 1) * W - 2 * len(chain) - 2))
    if not cycle:
        arcs += [(1, rest[0], 0)] + [(rest[0], chain[0], -kick) for chain in chains]
    p = potentials(rng, n, spread)
    left = m - len(arcs) - 20
    for k in range(left):
        x = rng.choice(hub) if k < left // 2 else rng.choice(rest)
        y = rng.choice(rest)
        arcs.append((x, y, 10**7 + rng.randint(0, 1000) + p[x] - p[y]))
    return joined_back(rng, arcs, rest, [v for chain in chains for v in chain], cost=2 * 10**9)


def phase_device(rng, first, size, arcs_count, scale, back=2 * 10**9):
    """The device as a phase of scaling meets it, where every vertex starts at 0 and no reduced
    cost is below -1, on vertices first..first + size - 1, every cost times scale: a kick, a path
    of K arcs of -1 into v1; the chain v1..vL (L = K/2) of arcs costing 1, each vi lowering the
    hub, vi -> di costing what keeps di at 0 once vi has fallen, and di -> v(i+1) costing 0."""
    kick_length = size // 4
    length = kick_length // 2
    kick = list(range(first, first + kick_length))
    chain = list(range(kick[-1] + 1, kick[-1] + 1 + length))
    decoy = [v + length for v in chain]
    hub = decoy[-1] + 1
    rest = list(range(hub + 1, first + size))
    arcs = [(x, y, -1) for x, y in zip(kick, kick[1:] + chain[:1])]
    for i, v in enumerate(chain):  # v's distance from the kick is -kick_length + i
        arcs += [(v, decoy[i], kick_length - i), (v, hub, kick_length - 2 * i - 1)]
        if i + 1 < length:
            arcs += [(decoy[i], chain[i + 1], 0), (v, chain[i + 1], 1)]
    arcs += [(hub if k % 2 else rng.choice(rest), rng.choice(rest), rng.randint(0, 3))
             for k in range(arcs_count - len(arcs) - 40)]
    arcs = [(x, y, c * scale) for x, y, c in arcs]
    joined = joined_back(rng, [], rest, kick + chain + decoy, cost=back)
    return joined_back(rng, arcs + joined, rest, [1], cost=back)


def family_H(rng, n, m, back=2 * 10**9):
    # eight devices of phases, each live in a phase of its own (costs times 2^s), every vertex
    # entered from vertex 1 at cost 0, as a phase's virtual source enters it, and arcs back
    # making all one component
    copies = 8
    size = (n - 1) // copies
    arcs = [(1, v, 0) for v in range(2, n + 1)]
    for s in range(copies):
        arcs += phase_device(rng, 2 + s * size, size, (m - len(arcs)) // (copies - s), 2**s, back)
    number = [0] + shuffled_numbers(rng, n)  # no numbering or order gives the chains away
    arcs = [(number[x], number[y], c) for x, y, c in arcs]
    rng.shuffle(arcs)
    return arcs


def phase_grid(rng, first, size, arcs_count, scale, back, width=40):
    """A layered grid as a phase of scaling meets it, on vertices first..first + size - 1, every
    cost times scale: arcs of -1 from each layer into the next, which the passes settle in one
    pass and Goldberg's steps a layer or a path at a time; arcs of 1 around each layer, the rest
    forward at what keeps it without a negative cycle; joined back to vertex 1."""
    layers = size // width
    at = lambda layer, k: first + layer * width + k
    arcs = []
    for layer in range(layers):
        for k in range(width):
            arcs.append((at(layer, k), at(layer, (k + 1) % width), 1))
            if layer + 1 < layers:
                arcs += [(at(layer, k), at(layer + 1, rng.randrange(width)), -1) for _ in range(3)]
    while len(arcs) < arcs_count - 40:
        layer = rng.randrange(layers)
        ahead = rng.randint(0, min(3, layers - 1 - layer))
        arcs.append((at(layer, rng.randrange(width)), at(layer + ahead, rng.randrange(width)),
                     -ahead + rng.randint(1, 3)))
    arcs = [(x, y, c * scale) for x, y, c in arcs]
    return joined_back(rng, arcs, list(range(first, first + layers * width)), [1], cost=back)


def family_S(rng, n, m):
    # sixteen phases of scaling, the devices of N live in every odd one and layered grids in the
    # others, against a rule that takes the steps or the passes first by the phase before: a
    # grid's phase defeats the steps, a device's the passes
    copies = 16
    size = (n - 1) // copies
    arcs = [(1, v, 0) for v in range(2, n + 1)]
    for s in range(copies):
        count, scale = (m - len(arcs)) // (copies - s), 2**s
        piece = phase_device if s % 2 else phase_grid
        arcs += piece(rng, 2 + s * size, size, count, scale, back=min(2 * 10**9, 150000 * scale))
    number = [0] + shuffled_numbers(rng, n)
    arcs = [(number[x], number[y], c) for x, y, c in arcs]
    rng.shuffle(arcs)
    return arcs[:m] + [(1, 1, 0)] * (m - len(arcs[:m]))  # loops at vertex 1 change nothing


def family_N(rng, n, m):
    # as H, its arcs back costing 150,000: within what a label could fall for all a program can
    # tell, so that they seem to matter and the graph stays one component, which defeats the
    # passes and meets scaling as H does
    return family_H(rng, n, m, back=150000)


def family_I(rng, n, m):
    # A's device on a fifth of the vertices and arcs, to fire the guard; H on two fifths and
    # 3/8 of the arcs, its vertex 1 the graph's; and the grid of k without its cycle on the rest,
    # which vertex 1 enters at cost 0: the phases where H's devices defeat the passes also hold
    # the grid's, which takes Goldberg's steps many at a time
    first, second = n // 5, n // 5 + 2 * n // 5
    arcs = device(rng, first, m // 5)
    shift = first - 1  # H's vertex v > 1 is first + v - 1
    arcs += [(x if x == 1 else x + shift, y if y == 1 else y + shift, c)
             for x, y, c in family_H(rng, second - first + 1, m * 3 // 8)]
    grid = family_k_acyclic(rng, n - second, m - len(arcs) - 1)
    return arcs + [(x + second, y + second, c) for x, y, c in grid] + [(1, 1 + second, 0)]


def family_A(rng, n, m):
    return device(rng, n, m)


def family_B(rng, n, m):
    return device(rng, n, m, spread=2 * 10**7)


def family_C(rng, n, m):
    return device(rng, n, m, cycle=True)


def family_D(rng, n, m):
    return device(rng, n, m, W=2, kick=1)


def family_E(rng, n, m):
    return device(rng, n, m, hubs=5)


def family_L(rng, n, m, back=2 * 10**9):
    # the grid of J made one component by an arc from every vertex back to vertex 1, dearer than
    # any distance is deep
    arcs = list(family_J(rng, n, m - (n - 1))) + [(v, 1, back) for v in range(2, n + 1)]
    rng.shuffle(arcs)
    return arcs


def family_M(rng, n, m):
    # as L, its arcs back costing half of what n - 1 of its cheapest arcs cost: still dearer than
    # any distance is deep, but less than a label could fall for all a program can tell, so that
    # they seem to matter
    return family_L(rng, n, m, back=(n - 1) * 100 * REACH**2 // 2)


def family_K(rng, n, m):
    # as A, with chains side by side whose lengths make those still falling halve every three
    # passes (the fall moves two vertices a pass): 2^(k-i) chains of 6i vertices for i = 1..k
    k = (n // 5 // 12).bit_length() - 1  # the chains take some 12 * 2^k <= n / 5 vertices
    return device(rng, n, m, lengths=[6 * i for i in range(1, k + 1) for _ in range(2 ** (k - i))])


def family_k_acyclic(rng, n, m):
    # the grid of k without its cycle
    layers, between, inside = layered(rng, n, m)
    potential = [(x // WIDTH) * 20000 + rng.randint(0, 1000) for x in range(n)]
    arcs = [(x, y, c + potential[x] - potential[y]) for x, y, c in between + inside]
    return numbered(rng, n, m, arcs)


def device_then_grid(rng, n, m, grid):
    # the device on the first fifth of the vertices, the grid on the others, vertex 1 entering
    # it at cost 0
    size = n // 5
    arcs = device(rng, size, m // 4)
    g = grid(rng, n - size, m - len(arcs) - 1)
    arcs += [(x + size, y + size, c) for x, y, c in g]
    arcs.append((1, 1 + size, 0))
    return arcs


def family_F(rng, n, m):
    return device_then_grid(rng, n, m, family_k_acyclic)


def family_G(rng, n, m):
    return device_then_grid(rng, n, m, family_J)


def family_O(rng, n, m):
    # as a with costs up to 2^31 - 1: labels lie far apart, no two in a window of a few thousand
    return ((rng.randint(1, n), rng.randint(1, n), rng.randint(0, 2**31 - 1)) for _ in range(m))


def family_P(rng, n, m):
    # sources on a path from vertex 1, each with an arc to every target that costs 2 less than
    # the source before it paid, so that each source lowers every target by 1, in turn: labels
    # lowered again and again, each time a little, within a few thousand of each other
    count = math.isqrt(m)
    names = rng.sample(range(2, n + 1), 2 * count)
    sources, targets = names[:count], names[count:]
    arcs = [(1, sources[0], 1)] + [(x, y, 1) for x, y in zip(sources, sources[1:])]
    arcs += [(s, t, 2 * count + 1000 - 2 * k) for k, s in enumerate(sources, 1) for t in targets]
    arcs += [(rng.choice(targets), rng.choice(targets), rng.randint(0, 1000))
             for _ in range(m - len(arcs))]
    rng.shuffle(arcs)
    return arcs


def family_U(rng, n, m):
    # a path from vertex 1 through every vertex in a random order, its arcs costing 0 but for
    # vertex potentials of 0..10^6, hidden among random arcs costing 0..1000 under the same
    # potentials: every shortest path runs along the path, 50,000 arcs deep, and every label
    # the random arcs give first is a little too high
    p = potentials(rng, n, 10**6)
    order = [1] + rng.sample(range(2, n + 1), n - 1)
    arcs = [(x, y, p[x] - p[y]) for x, y in zip(order, order[1:])][:m]
    for _ in range(m - len(arcs)):
        x, y = rng.randint(1, n), rng.randint(1, n)
        arcs.append((x, y, rng.randint(0, 1000) + p[x] - p[y]))
    rng.shuffle(arcs)
    return arcs


def family_V(rng, n, m):
    # as x, its cycle costing 0: no verdict, and the labels settle along 10,000 vertices
    return family_x(rng, n, m, last=0)


def family_Q(rng, n, m):
    # a random part with potentials, as b, entered by vertex 1 and again, six rounds later, from
    # the end of a path of 6 arcs by 300 arcs of -3,000: its rounds grow back before they have
    # shrunk, as where falls overlap along long paths, though FIFO relaxation would settle the
    # part in 2.2 scans of each arc (at m = 125,000)
    path = list(range(n - 5, n + 1))
    part = list(range(2, n - 5))
    arcs = [(1, rng.choice(part), 0) for _ in range(20)]
    arcs += [(x, y, 0) for x, y in zip([1] + path, path)]
    arcs += [(path[-1], rng.choice(part), -3000) for _ in range(300)]
    arcs += shifted(rng, n, m - len(arcs), part)
    rng.shuffle(arcs)
    return arcs


def family_R(rng, n, m):
    # as a, but each bin of tails (256 a bin) has its last arc cost 2^30: every bin's records are
    # short while it is read, then lengthened, or its block closed, at the very end
    arcs = list(family_a(rng, n, m))
    last = {x >> 8: k for k, (x, _, _) in enumerate(arcs)}
    for k in last.values():
        arcs[k] = (arcs[k][0], arcs[k][1], 2**30)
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
