"""End-to-end tables of shortpath:
python3 shortpath_table.py SHORTPATH SHORTPATH_ROUTE SHORTPATH_SCALING

SHORTPATH_ROUTE is the test build that reports on standard error the methods it runs; the rows
that name a route run it too. SHORTPATH_SCALING reports the same, with its guard at 0 and its
phases' passes on a budget of one scan of each arc: the rows of SCALED run it, so that small
graphs show each step of scaling."""

import os
import random
import sys

from harness import (FULL, SANITIZED, Case, Program, Stream, as_bytes, bad, check_all, file_rows, ok,
                     reader_rows)
from shortpath_graphs import (BUDGET_SPENT, COMPONENTS, CONVERGING, CUT, CYCLE, CYCLE_OUT, DIJKSTRA, FIFO,
                              GUARD_FIRED, IN_FLUX, OUTLASTING, OVERLAPPING, PASSES, PATH, PHASE_CYCLE,
                              PHASE_PASSES, PHASE_PASSES_CYCLE, RECURRING, SCALING, SEARCH_CYCLE, SELF_LOOP,
                              STALLED, STEPS_FIRST, TAIL_GREW, UNDER_PATH_CYCLE, WIDE_PASSES, as_text, deep,
                              expected, giant_case, on)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench"))
import gen_graph  # noqa: E402  (the bench's graphs built against the passes)

AT = "shortpath: bellmanford.in:"
CHUNK = 1 << 16  # the input is read in chunks of this many bytes



def trapped(entry, arcs, step=-1):
    """A graph that FIFO relaxation does not settle in 3.5 scans of each arc, with arcs (among
    vertices 33 and up) hanging off it: a backbone 1 -> 2 -> ... -> 31 whose arcs cost step,
    each vertex k of it with an arc to a hub, 32, so that the hub falls 30 times and reaches 1;
    and the hub with 90 arcs of cost 0 to entry. With step -1, one arc in five is negative, so
    FIFO relaxation is tried first, and gives up once its rounds of a vertex or two, which shrink
    no more, would outlast its budget (where the graph has over 32 times a round's vertices,
    the rounds say nothing, and it spends the budget); with step 0, negative arcs are rare, and
    the graph goes to the components at once."""
    trap = [(k, k + 1, step) for k in range(1, 31)]
    trap += [(k, 32, 32 - k - (k - 1) * step) for k in range(2, 32)]
    trap += [(32, entry, 0)] * 90
    graph = trap + arcs
    n = max(max(x, y) for x, y, _ in graph)
    return f"{n} {len(graph)}\n" + "".join(f"{x} {y} {c}\n" for x, y, c in graph)


def trapped_out(step=-1):
    """The distances of the backbone and the hub."""
    return "".join(f"{(k - 1) * step} " for k in range(2, 32)) + "1 "


TRAPPED = trapped_out()


def hub_loop(step=-1, close=5, last=None):
    """One component that FIFO relaxation gives up on: a backbone 1 -> 2 -> ... -> 9 of arcs
    costing step, each vertex k of it with an arc to a hub, 10, that lowers it once a round; the
    hub with arcs of cost 0 to 11..14, and those with arcs back to vertex 2 costing close (the
    last of them costing last, if given). The cycles through the hub cost close + 2 with step -1,
    close + 1 with step 0. FIFO relaxation sees its rounds grow back before they shrink; the first
    of Goldberg and Radzik's passes admits arcs costing at most 1, so the hub, which the backbone
    reaches by dearer arcs, falls after its scan, for a second."""
    arcs = [(k, k + 1, step) for k in range(1, 9)]
    arcs += [(k, 10, 10 - k - (k - 1) * step) for k in range(2, 10)]
    arcs += [(10, t, 0) for t in range(11, 15)] + [(t, 2, close) for t in range(11, 15)]
    if last is not None:
        arcs[-1] = (14, 2, last)
    return f"14 {len(arcs)}\n" + "".join(f"{x} {y} {c}\n" for x, y, c in arcs)


HUB_LOOP = "-1 -2 -3 -4 -5 -6 -7 -8 1 1 1 1 1 "


def off_the_deepest(length=40):
    """hub_loop with a path 15 -> 16 -> ... of arcs costing 1 hanging off vertex 9, whose label,
    -8, the sum of every negative arc, is the least any label can be: the arc 9 -> 15 can lower
    nothing more, so it joins no component, and 15, reached by it alone, is a search's root.
    FIFO relaxation gives up before the path's labels are final."""
    _, *arcs = hub_loop().split("\n")
    arcs = [tuple(map(int, arc.split())) for arc in arcs if arc]
    arcs += [(9, 15, 3)] + [(v, v + 1, 1) for v in range(15, 15 + length)]
    return as_text(15 + length, arcs), expected(15 + length, arcs)

# Vertex 1 with 20 arcs to vertex 2, more than half of all, then a binary tree from 2 (the
# children of v are 2v - 1 and 2v), every arc costing -1: FIFO relaxation's rounds grow after it
# has scanned half the arcs, but each is the largest yet, a fall spreading, not one repeating.
SPREADING = "15 33" + "  1 2 -1" * 20 + "".join(f"  {(v + 1) // 2} {v} -1" for v in range(3, 16))
# A star of 69 arcs from vertex 1, then rounds of 1, 1 and 2 vertices: the last grows back, but
# within 1/32 of the part, too few to tell that falls overlap.
GROWING_BACK_SMALL = ("70 73" + "".join(f"  1 {k} -1" for k in range(2, 71)) +
                      "  70 2 -1  2 3 -1  3 4 -1  3 5 -1")


def routed(name, data, out, *route, passes=None, scans=None):
    """A row whose route is part of what it shows: the test build must report these steps, in
    order, and write the same output, and take at most passes of Goldberg and Radzik's (the last
    finds nothing to do) and scan at most scans arcs, where given: a fault that only costs time
    fails it too. Each is small and ends in milliseconds, so a method that runs on forever fails
    it in seconds; the test build stops such a run itself."""
    env = {name: str(most) for name, most in (("SHORTPATH_MOST_PASSES", passes),
                                                ("SHORTPATH_MOST_SCANS", scans)) if most is not None}
    return Case(name, as_bytes(data), as_bytes(out), route="\n".join(route), timeout=10,
                env=env or None)


def routed_giant(name, seed, joined, *route, passes=None):
    """A row of a seeded giant() graph: one large component mixing a backbone whose labels fall a
    step a round with a random part, or, not joined, the backbone vertex by vertex before it."""
    data, out = giant_case(seed, joined)
    return routed(name, data, out, *route, passes=passes)


def routed_deep(name, seed, *route, passes=None):
    """A row of a seeded deep() graph: a path through every vertex hidden among random arcs."""
    n, arcs = deep(random.Random(seed))
    return routed(name, as_text(n, arcs), expected(n, arcs), *route, passes=passes)


WHOLE_FIFO = on(FIFO)
WHOLE_DIJKSTRA = on(DIJKSTRA)  # and past the guard, the distances from scaling's last potentials


def against_the_passes(name, family, *route, n=1250, m=5000, passes=None):
    """A row of a bench family built against the passes, small: by default n = 1,250, m =
    5,000, still enough for the passes to stall."""
    arcs = list(getattr(gen_graph, "family_" + family)(random.Random(1), n, m))
    return routed(name, as_text(n, arcs), expected(n, arcs), *route, passes=passes)


# Where the passes stalled on the bench's devices of that size: the fewest left active, by the
# first pass, is not beaten by the four after it
STALLED_PASSES = [COMPONENTS, on(FIFO, 1154), OUTLASTING, on(PASSES, 1154), STALLED, SCALING]


# Graphs whose arcs come in orders that the sort by tail must undo: each tail's arcs are read
# into a bin of its high byte, in blocks of some 2,300 arcs, then placed bin by bin.
MOST = 50009  # the most vertices a graph may have


def all_from_one(n=20001):
    """Every arc from vertex 1, two to each vertex, the dearer first: one bin of several blocks."""
    arcs = [(1, v, c) for v in range(2, n + 1) for c in (3 * v, v)]
    return as_text(n, arcs), "".join(f"{v} " for v in range(2, n + 1))


def past_many_segments(n=MOST, copies=8):
    """Copies arcs from vertex 1 to each vertex, each copy a round of them all, the cheapest in
    the middle: some 2.7 MB of records in one bin, in some twenty segments. Costs that
    need 32 bits come in the round after: the bin's later records are longer, and some of them
    the cheapest."""
    def cost(k, v):
        if k == copies // 2 + 1 and v % 5 == 0:
            return -2**30 - v
        return (k * 7 + v) % 13 + (k != copies // 2) * 1000
    rounds = ["".join(f"1 {v} {cost(k, v)}\n" for v in range(2, n + 1)) for k in range(copies)]
    best = lambda v: cost(copies // 2 + 1, v) if v % 5 == 0 else cost(copies // 2, v)
    return (f"{n} {copies * (n - 1)}\n" + "".join(rounds),
            "".join(f"{best(v)} " for v in range(2, n + 1)))


def path_reversed(n=MOST):
    """The path 1 -> 2 -> ... -> n, its arcs read last first: every bin, tails falling."""
    cost = [0] + [(k * 7919) % 2001 - 1000 for k in range(1, n)]
    arcs = [(k, k + 1, cost[k]) for k in range(n - 1, 0, -1)]
    dist, out = 0, []
    for k in range(1, n):
        dist += cost[k]
        out.append(f"{dist} ")
    return as_text(n, arcs), "".join(out)


def two_far_bins(n=MOST):
    """Arcs from vertex 1 and from vertex n in turn, to every other vertex: the first and last
    bins filled block by block side by side. An arc placed under the other tail changes a
    distance, since vertex n lies 1 beyond vertex 1."""
    first, last = (lambda v: (v * 37) % 1000), (lambda v: (v * 91) % 1000)
    arcs = [(1, n, 1)] + [arc for v in range(2, n) for arc in ((1, v, first(v)), (n, v, last(v)))]
    return as_text(n, arcs), "".join(f"{min(first(v), 1 + last(v))} " for v in range(2, n)) + "1 "


def every_length(n=MOST):
    """Distances of every length and sign: arcs from vertex 1 costing 10^k - 1, 10^k and
    10^k + 7 for k = 0..9, then a path of the dearest arcs (distances up to 13 digits) and one
    of the cheapest (up to 15, as long as a distance gets)."""
    star = [sign * (10**k + d) for k in range(10) for d in (-1, 0, 7) for sign in (1, -1)]
    arcs = [(1, v, c) for v, c in enumerate(star, 2)]
    dist = {1: 0} | {v: c for _, v, c in arcs}
    first, rising = len(star) + 2, len(star) + 2 + 1000
    for cost, vertices in ((2**31 - 1, range(first, rising)), (-2**31, range(rising, n + 1))):
        tail = 1
        for v in vertices:
            arcs.append((tail, v, cost))
            dist[v] = dist[tail] + cost
            tail = v
    return as_text(n, arcs), "".join(f"{dist[v]} " for v in range(2, n + 1))


RESULTS = [
    ok("one_vertex_writes_nothing", "1 0", ""),
    ok("sort_with_every_tail_equal", *all_from_one()),
    ok("sort_with_one_bin_past_many_segments_then_wider_costs", *past_many_segments()),
    # a bin's records take a cost in 24 bits until the first that does not fit, then in 32
    ok("costs_at_the_edges_of_24_bits",
       "9 8  1 2 8388607  1 3 -8388608  1 4 8388608  1 5 5  1 6 -8388609  1 7 -1  1 8 -2147483648"
       "  1 9 2147483647", "8388607 -8388608 8388608 5 -8388609 -1 -2147483648 2147483647 "),
    ok("sort_with_the_tails_reversed", *path_reversed()),
    ok("sort_with_the_tails_alternating_far_apart", *two_far_bins()),
    ok("the_most_vertices_and_no_arc", f"{MOST} 0", "1061109567 " * (MOST - 1)),
    ok("unreachable_vertex_is_written_as_inf", "3 1  1 2 5", "5 1061109567 "),
    ok("negative_arc_without_a_cycle", "3 3  1 2 4  1 3 1  3 2 -2", "-1 1 "),
    ok("self_loop_below_zero_on_the_source", "3 1  1 1 -1", CYCLE_OUT),
    ok("self_loop_below_zero_on_the_only_vertex", "1 1  1 1 -1", CYCLE_OUT),
    ok("self_loop_of_zero_changes_nothing", "2 2  1 1 0  1 2 3", "3 "),
    ok("unreachable_negative_cycle_is_never_scanned", "4 3  1 2 1  3 4 -5  4 3 -5", "1 1061109567 1061109567 "),
    ok("parallel_arcs_keep_the_cheaper", "3 2  1 2 7  1 2 3", "3 1061109567 "),
    ok("parallel_arcs_with_two_vertices", "2 2  1 2 7  1 2 3", "3 "),
    ok("many_lowerings_are_no_cycle", "4 6  1 2 10  1 3 1  1 4 100  2 4 0  3 4 5  3 2 1", "2 1 2 "),
    # A vertex whose distance is exactly what an unreached one is written as is still reached,
    # and leads on to the next.
    ok("distance_equal_to_inf_is_reached_and_leads_on", "3 2  1 2 1061109567  2 3 1", "1061109567 1061109568 "),
    ok("cost_just_below_inf", "2 1  1 2 1061109566", "1061109566 "),
    ok("distances_beyond_32_bits", "4 3  1 2 2147483647  2 3 2147483647  3 4 2147483647",
       "2147483647 4294967294 6442450941 "),
    ok("distances_below_32_bits", "3 2  1 2 -2147483648  2 3 -2147483648", "-2147483648 -4294967296 "),
    ok("distances_of_every_length_and_sign", *every_length()),
    ok("negative_cycle_behind_an_expensive_arc", "3 3  1 2 2000000000  2 3 -1  3 2 -1", CYCLE_OUT),
    ok("negative_cycle_back_to_the_source", "3 3  1 2 1  2 3 1  3 1 -3", CYCLE_OUT),
    ok("zero_cycle_is_no_negative_cycle", "3 3  1 2 1  2 3 1  3 1 -2", "1 2 "),
    ok("plus_signs_and_every_kind_of_whitespace", "+2\t+1\r\n1\v2\f+5\n", "5 "),
    ok("byte_order_mark_and_crlf_line_ends", b"\xef\xbb\xbf2 1\r\n1 2 5\r\n", "5 "),
    ok("text_after_the_last_arc_is_not_read", "2 1 1 2 5 junk", "5 "),
    # Tails far apart, listed against their order: sorting by tail moves arcs between parts of
    # the vertex range
    ok("tails_far_apart_in_reverse_order", "8193 4  8193 4097 1  4097 2 1  1 8193 5  1 4097 9",
       "7 " + "1061109567 " * 4094 + "6 " + "1061109567 " * 4095 + "5 "),
    ok("largest_vertex_count", "50009 1 1 50009 -7", "1061109567 " * 50007 + "-7 "),
    routed("whole_graph_by_dijkstra_without_a_negative_arc",
           trapped(33, [(33, 34, 2), (34, 35, 3), (35, 33, 1)], 0), trapped_out(0) + "1 3 6 ",
           on(DIJKSTRA), scans=153),  # each arc once
    routed("whole_graph_by_fifo", "3 2  1 2 -1  2 3 -1", "-1 -2 ", WHOLE_FIFO, scans=2),
    # each vertex scanned once, though 20 arcs lower vertex 2
    routed("fifo_goes_on_while_each_round_is_the_largest_yet", SPREADING,
           "-1 -2 -2 -3 -3 -3 -3 -4 -4 -4 -4 -4 -4 -4 ", WHOLE_FIFO, scans=33),
    routed("fifo_goes_on_where_a_round_grows_back_within_a_32nd_of_the_part", GROWING_BACK_SMALL,
           "-2 -3 -4 -4 " + "-1 " * 65, WHOLE_FIFO, scans=76),  # 2 and 3 scanned twice
    routed("whole_graph_by_fifo_to_a_negative_cycle", "3 3  1 2 1  2 3 1  3 1 -3", CYCLE_OUT,
           WHOLE_FIFO, CYCLE),
    routed("whole_graph_by_fifo_to_a_negative_self_loop", "3 3  1 2 1  2 1 1  2 2 -1", CYCLE_OUT,
           WHOLE_FIFO, CYCLE),
    routed("by_components_fifo_to_a_negative_self_loop_inside_a_component",
           trapped(33, [(33, 34, 1), (34, 33, 1), (34, 34, -1)]), CYCLE_OUT,
           WHOLE_FIFO, OUTLASTING, COMPONENTS, on(FIFO, 2), CYCLE),
    routed("by_components_an_acyclic_part_vertex_by_vertex",
           trapped(33, [(33, 34, -5), (33, 35, 2), (34, 35, -4)]), TRAPPED + "1 -4 -8 ",
           WHOLE_FIFO, OUTLASTING, COMPONENTS),
    routed("by_components_no_negative_arc_inside_by_dijkstra",
           trapped(33, [(33, 34, 2), (34, 35, 3), (35, 33, 1), (33, 35, 7)]), TRAPPED + "1 3 6 ",
           WHOLE_FIFO, OUTLASTING, COMPONENTS, on(DIJKSTRA, 3)),
    routed("by_components_negative_arcs_inside_by_fifo",
           trapped(33, [(33, 34, -2), (34, 35, 4), (35, 33, 0), (33, 35, 5)]), TRAPPED + "1 -1 3 ",
           WHOLE_FIFO, OUTLASTING, COMPONENTS, on(FIFO, 3)),
    routed("by_components_a_zero_cycle_is_no_negative_cycle",
           trapped(33, [(33, 34, 0), (34, 33, 0)]), TRAPPED + "1 1 ",
           WHOLE_FIFO, OUTLASTING, COMPONENTS, on(DIJKSTRA, 2)),
    routed("by_components_a_negative_cycle_inside",
           trapped(33, [(33, 34, 4), (34, 35, -6), (35, 34, 1)]), CYCLE_OUT,
           WHOLE_FIFO, OUTLASTING, COMPONENTS, on(FIFO, 2), CYCLE),
    routed("by_components_a_negative_self_loop", trapped(33, [(33, 34, 5), (34, 34, -1)]), CYCLE_OUT,
           WHOLE_FIFO, OUTLASTING, COMPONENTS, SELF_LOOP, CYCLE),
    routed("by_components_a_negative_cycle_not_reached",
           trapped(35, [(33, 34, -2), (34, 33, 1), (33, 35, 0)]), TRAPPED + "1061109567 1061109567 1 ",
           WHOLE_FIFO, OUTLASTING, COMPONENTS),
    # a fall a step a round, each round within a 32nd of the part: the rounds say nothing, and
    # FIFO relaxation runs until its budget is spent
    routed("fifo_spends_its_budget_where_each_round_is_within_a_32nd_of_the_part",
           trapped(33, [(v, v + 1, 1) for v in range(33, 103)]),
           TRAPPED + "".join(f"{d} " for d in range(1, 72)), WHOLE_FIFO, BUDGET_SPENT, COMPONENTS),
    routed("few_negative_arcs_go_to_the_components_at_once",
           trapped(33, [(33, 34, -5), (34, 35, 2), (35, 34, -1)], 0), trapped_out(0) + "1 -4 -2 ",
           COMPONENTS, on(FIFO, 2)),
    # Most of the graph, and FIFO relaxation's rounds grew back before they shrank: the passes go
    # on at once, the first admitting arcs by cost
    routed("most_of_the_graph_goes_on_with_the_passes", hub_loop(), HUB_LOOP,
           WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 13), passes=3),
    # The arcs back cost more than any label can fall: they lower nothing, and join no component
    routed("arcs_back_that_lower_nothing_join_no_component", hub_loop(close=100), HUB_LOOP,
           WHOLE_FIFO, OVERLAPPING, COMPONENTS),
    routed("a_vertex_reached_by_such_arcs_alone_starts_a_search", *off_the_deepest(),
           WHOLE_FIFO, OVERLAPPING, COMPONENTS),
    routed("passes_with_a_zero_cycle", hub_loop(close=-2), HUB_LOOP,
           WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 13), passes=3),
    # The arc back closes a cycle of negative cost with the first pass's search path
    routed("passes_search_closes_a_negative_cycle", hub_loop(close=-3), CYCLE_OUT,
           WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 13), SEARCH_CYCLE, CYCLE, passes=2),
    routed("few_negative_arcs_then_fifo_then_the_passes", hub_loop(0, last=-1), "0 0 0 0 0 0 0 0 1 1 1 1 1 ",
           COMPONENTS, on(FIFO, 13), OVERLAPPING, on(PASSES, 13), passes=2),
    routed("few_negative_arcs_then_the_passes_to_a_negative_cycle", hub_loop(0, last=-2), CYCLE_OUT,
           COMPONENTS, on(FIFO, 13), OVERLAPPING, on(PASSES, 13), SEARCH_CYCLE, CYCLE, passes=1),
    # A backbone whose fall reaches a random part again once it had settled, all one component:
    # the passes go on at once, admitting arcs along the search's path
    routed_giant("rounds_grow_back_after_shrinking_then_the_passes", 1762, True,
                 WHOLE_FIFO, RECURRING, COMPONENTS, on(PASSES, 43), passes=4),
    routed_giant("rounds_grow_back_before_shrinking_then_the_passes", 1844, True,
                 WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 31), passes=3),
    routed_giant("passes_find_a_negative_cycle_by_the_tree", 1569, True,
                 WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 43), CYCLE, passes=4),
    routed_giant("passes_find_a_negative_cycle_by_the_search", 1217, True,
                 WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 28), SEARCH_CYCLE, CYCLE, passes=2),
    # The backbone vertex by vertex before the part lowers it once FIFO relaxation gave up: the
    # passes start from what FIFO relaxation left active and from what those arcs woke
    routed_giant("most_of_the_graph_entered_from_before_goes_on_with_the_passes", 994, False,
                 WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 22), passes=3),
    # A pass leaves most of what it ordered active again: back to FIFO relaxation, which gives up
    # again, and the passes finish
    routed_giant("passes_in_flux_hand_back_to_fifo", 3693, True,
                 WHOLE_FIFO, OVERLAPPING, COMPONENTS, on(PASSES, 79), IN_FLUX, on(FIFO, 79),
                 OVERLAPPING, on(PASSES, 79), passes=4),
    # Shortest paths as deep as the graph: the passes lower every label a little at a time, and
    # hand the few vertices left active to FIFO relaxation, which settles them, or finds the
    # negative cycle closed along the path
    routed_deep("converging_passes_hand_the_tail_to_fifo", 1, WHOLE_FIFO, OVERLAPPING, COMPONENTS,
                on(PASSES, 284), CONVERGING, on(FIFO, 284), passes=4),
    routed_deep("converging_passes_tail_in_fifo_closes_a_negative_cycle", 17, WHOLE_FIFO, OVERLAPPING,
                COMPONENTS, on(PASSES, 381), CONVERGING, on(FIFO, 381), CYCLE, passes=4),
    # 15 bits of costs, in two wide phases
    against_the_passes("stalled_passes_scaling_solves_the_graph", "A", *STALLED_PASSES, WIDE_PASSES,
                       WIDE_PASSES, WHOLE_DIJKSTRA, passes=5),
    # 19 bits: two wide phases, the third runs out of its budget and goes on a bit at a time
    against_the_passes("stalled_passes_a_phase_finds_the_negative_cycle", "C", *STALLED_PASSES,
                       WIDE_PASSES, WIDE_PASSES, *[PHASE_PASSES] * 3, PHASE_PASSES_CYCLE, CYCLE,
                       passes=5),
    against_the_passes("stalled_passes_every_negative_cost_minus_1_is_one_phase", "D",
                       *STALLED_PASSES, PHASE_PASSES, WHOLE_DIJKSTRA, passes=5),
    # falls side by side that end a half of them every three passes never look stalled: the
    # passes hand the few left to FIFO relaxation, whose rounds grow into a fall through the part,
    # so they go on until the guard fires
    against_the_passes("falls_that_keep_shrinking_run_until_the_guard_fires", "K", COMPONENTS,
                       on(FIFO, 21464), OUTLASTING, on(PASSES, 21464), CONVERGING, on(FIFO, 21464),
                       TAIL_GREW, on(PASSES, 21464), GUARD_FIRED, SCALING, WIDE_PASSES, WIDE_PASSES,
                       WHOLE_DIJKSTRA, n=25000, m=100000),
    ok("integer_across_two_chunks", b"2 1 1 2" + b" " * (CHUNK - 3 - 7) + b"-12345\n", "-12345 "),
    ok("leading_zeros_across_chunks", b"2 1 1 2 " + b"0" * (3 * CHUNK) + b"7", "7 "),
    Case("named_pipe_held_open_after_the_last_arc", Stream(b"2 1 1 2 5\n"), b"5 ", timeout=20),
    Case("endless_garbage_after_the_last_arc", Stream(b"2 1 1 2 5\n", b"\0" * 65536), b"5 ",
         memory_mib=64, timeout=20),
]

ERRORS = file_rows("shortpath", "bellmanford.in", "bellmanford.out", "the vertex count",
                   b"2 1 1 2 5", b"5 ", b"50009 0") + reader_rows(
    AT, "the vertex count (an integer)", "the arc count (an integer)") + [
    bad("empty_file", "", AT + "1:1: expected the vertex count, found the end of the file"),
    bad("ends_before_m", "3\n", AT + "2:1: expected the arc count, found the end of the file"),
    bad("ends_inside_an_arc", "3 2\n1 2 5\n2 3", AT + "3:4: expected the cost of arc 2, found the end of the file"),
    bad("not_an_integer", "3 1 1 x 5", AT + '1:7: expected the head of arc 1 (an integer), found "x"'),
    bad("a_letter_after_the_digits_of_a_cost", "3 1 1 2 5c", AT + '1:9: expected the cost of arc 1 (an integer), found "5c"'),
    bad("above_the_32_bit_range_at_the_end", "2 1 1 2 2147483648", AT + "1:9: 2147483648 is out of range -2147483648..2147483647"),
    bad("below_the_32_bit_range_at_the_end", "2 1 1 2 -2147483649", AT + "1:9: -2147483649 is out of range -2147483648..2147483647"),
    # Followed by whitespace, the tokens below are taken a word at a time, and checked there
    bad("above_the_32_bit_range_mid_file", "2 1 1 2 2147483648\n", AT + "1:9: 2147483648 is out of range -2147483648..2147483647"),
    bad("below_the_32_bit_range_mid_file", "2 1 1 2 -2147483649\n", AT + "1:9: -2147483649 is out of range -2147483648..2147483647"),
    bad("no_vertex", "0 0", AT + "1:1: the vertex count is 0; it must be 1..50009"),
    bad("too_many_vertices", "50010 0", AT + "1:1: the vertex count is 50010; it must be 1..50009"),
    bad("negative_arc_count", "2 -1", AT + "1:3: the arc count is -1; it may not be negative"),
    bad("tail_outside_the_graph", "4 1\n\n1 7 3", AT + "3:3: vertex 7 is outside 1..4"),
    bad("head_zero", "4 1 0 2 3", AT + "1:5: vertex 0 is outside 1..4"),
    bad("negative_vertex", "4 1 1 -1 3", AT + "1:7: vertex -1 is outside 1..4"),
    bad("the_most_vertices_and_the_file_ending_early", f"{MOST} 3  1 2 3  2 3 4",
        AT + "1:22: expected the tail of arc 3, found the end of the file"),
    bad("huge_declared_arc_count", "2 2147483647 1 2 3", AT + "1:19: expected the tail of arc 2, found the end of the file"),
    bad("lines_counted_across_chunks", b"2 1\n" + b"\n" * 70000 + b"1 2 5x",
        AT + '70002:5: expected the cost of arc 1 (an integer), found "5x"'),
    bad("bad_token_across_two_chunks", b"2 1 1 2" + b" " * (CHUNK - 1 - 7) + b"5x",
        AT + f'1:{CHUNK}: expected the cost of arc 1 (an integer), found "5x"'),
    # its place is in the chunk before the one that ends it, and so is a line feed before it
    bad("vertex_outside_the_graph_across_two_chunks", b"2 1\n1" + b" " * (CHUNK - 6) + b"17 3",
        AT + f"2:{CHUNK - 4}: vertex 17 is outside 1..2"),
    Case("full_disk_for_the_verdict", b"1 1 1 1 -1", b"", 1,
         "shortpath: cannot write bellmanford.out: No space left on device", FULL),
] + ([] if SANITIZED else [  # ASan reserves terabytes of address space: no limit then
    # 2,000,000 arcs take 16 MB, beyond what 16 MiB of address space leaves beside the program
    Case("graph_beyond_the_address_space_limit", b"2 2000000\n" + b"1 2 0\n" * 2000000, b"", 1,
         "shortpath: not enough memory for the graph in bellmanford.in", address_space_mib=16),
])

# Scaling on small graphs, where a phase's passes soon run out of their budget: one row for each
# step of Goldberg's and each way to the verdict. The costs are -1 and more, one phase of one bit,
# unless said.
SCALED = [
    routed("a_path_step_fixes_a_chain_of_minus_1", "5 4  1 2 -1  2 3 -1  3 4 -1  4 5 -1", "-1 -2 -3 -4 ",
           SCALING, PATH, WHOLE_DIJKSTRA),
    routed("a_cut_fixes_a_wide_layer", "5 4  1 2 -1  1 3 -1  1 4 -1  1 5 -1", "-1 -1 -1 -1 ",
           SCALING, CUT, WHOLE_DIJKSTRA),
    # costs of 2 bits: the wide phase runs out of its budget, and the first bit's passes too,
    # which a cut settles; so the second bit takes the steps first, and a cut settles it
    routed("a_wide_phase_out_of_budget_goes_a_bit_at_a_time", "3 3  1 2 6  1 2 -3  3 1 2",
           "-3 1061109567 ", SCALING, CUT, STEPS_FIRST, CUT, WHOLE_DIJKSTRA),
    # a cut settles one phase; in the next, the steps that go first do not settle it within
    # their budget, and the passes do; so the phase after that goes back to the passes first,
    # which run out of their budget, and a cut settles it
    routed("steps_first_that_do_not_settle_leave_the_phase_to_the_passes",
           "7 5  5 7 -5  1 6 12  2 3 -6  1 7 -6  6 2 -3", "9 3 1061109567 1061109567 12 -6 ",
           SCALING, CUT, STEPS_FIRST, CUT, PHASE_PASSES, CUT, WHOLE_DIJKSTRA),
    # costs of 17 bits: the top eight a bit at a time, each taking the steps first once a cut
    # has settled one (a phase with nothing to settle leaves it so); the next eight in a wide
    # phase, which the passes settle: so the last bit goes back to the passes first, then a cut
    routed("a_wide_phase_settled_by_the_passes_puts_them_first_again",
           "4 6  3 4 -111347  2 2 9  3 4 7  1 3 2  3 1 9268  1 4 -84010", "1061109567 2 -111345 ",
           SCALING, CUT, STEPS_FIRST, CUT, STEPS_FIRST, STEPS_FIRST, CUT, STEPS_FIRST, CUT,
           STEPS_FIRST, STEPS_FIRST, STEPS_FIRST, CUT, WIDE_PASSES, CUT, WHOLE_DIJKSTRA),
    routed("a_wide_phase_s_passes_find_the_negative_cycle", "3 3  1 2 5  2 3 -7  3 2 6", CYCLE_OUT,
           SCALING, PHASE_PASSES_CYCLE, CYCLE),
    routed("a_phase_s_passes_find_a_negative_cycle", "3 3  1 2 -1  2 3 -1  3 2 -1", CYCLE_OUT,
           SCALING, PHASE_PASSES_CYCLE, CYCLE),
    # 1 -> 3 costs -1 and 3 -> 2 -> 1 costs 0: an arc of -1 inside a component of arcs at most 0
    routed("an_arc_of_minus_1_inside_a_component_of_a_phase", "3 5  3 2 0  1 3 0  3 1 2  1 3 -1  2 1 0",
           CYCLE_OUT, SCALING, PHASE_CYCLE, CYCLE),
    # the path 2 -> 3 -> 1 of two arcs of -1; 3 -> 1 at 0 brings 1 below its layer
    routed("a_vertex_of_the_path_would_fall_below_its_layer", "3 5  1 2 1  3 1 0  3 1 -1  2 3 -1  3 1 0",
           CYCLE_OUT, SCALING, PATH, UNDER_PATH_CYCLE, CYCLE),
]

if __name__ == "__main__":
    check_all(Program(sys.argv[1], "bellmanford.in", "bellmanford.out", sys.argv[2]), RESULTS + ERRORS,
              (Program(sys.argv[1], "bellmanford.in", "bellmanford.out", sys.argv[3]), SCALED))
