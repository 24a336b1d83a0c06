"""rookcount against two obviously correct models on seeded random boards:
python3 rookcount_random.py ROOKCOUNT

Small boards with forbidden cells: every set of cells with no shared row or column is listed
one by one, which gives both the answer and the whole table. Boards without forbidden cells up
to 255 x 8: c[i][S] is the number of ways to give the |S| columns distinct rows among i, and
the answer is C(n, k) * C(m, k) * k!, all in exact integers."""

import functools
import itertools
import math
import random
import sys

from harness import Case, Program, check_all


def table_text(rows, sets, entry, answer):
    lines = ["".join(f"{entry(i, s)} " for s in range(sets)) for i in range(rows + 1)]
    return ("\n".join(lines) + f"\n{answer}\n").encode()


@functools.cache
def placements(n, m, forbidden):
    """Every placement on the board turned to n >= m, counted by (rows 0..top-1 it may use,
    its column set)."""
    cells = {(x - 1, y - 1) for x, y in forbidden if 1 <= x <= n and 1 <= y <= m}
    if n < m:
        n, m, cells = m, n, {(y, x) for x, y in cells}
    allowed = [(r, l) for r in range(n) for l in range(m) if (r, l) not in cells]
    count = {}
    for size in range(min(n, m) + 1):
        for chosen in itertools.combinations(allowed, size):
            rows, columns = {r for r, _ in chosen}, {l for _, l in chosen}
            if len(rows) == len(columns) == size:
                key = (max(rows, default=-1) + 1, sum(1 << l for l in columns))
                count[key] = count.get(key, 0) + 1
    return n, m, count


def listed(n, m, k, forbidden):
    """Output for a small board, from the list of its placements."""
    n, m, count = placements(n, m, tuple(forbidden))

    def entry(i, s):
        return sum(v for (top, cols), v in count.items() if cols == s and top <= i)

    answer = sum(entry(n, s) for s in range(1 << m) if bin(s).count("1") == k)
    return table_text(n, 1 << m, entry, answer)


def free(n, m, k):
    """Output for a board without forbidden cells, by closed forms."""
    long, short = max(n, m), min(n, m)
    answer = math.comb(n, k) * math.comb(m, k) * math.factorial(k) if 0 <= k <= short else 0
    return table_text(long, 1 << short, lambda i, s: math.perm(i, bin(s).count("1")), answer)


def off_board(rng, n, m):
    """A cell off the n x m board, next to it or far outside the 1..256 range."""
    far = rng.choice([0, -3, 257, 2**31 - 1, -2**31])
    return rng.choice([(far, rng.randint(1, 9)), (rng.randint(1, 9), far), (n + 1, 1), (1, m + 1)])


def text(rng, n, m, k, cells):
    numbers = [n, m, k, len(cells)] + [v for cell in cells for v in cell]
    gaps = [rng.choice([" ", " ", "\n", "\t", "\r\n", "  \f"]) for _ in numbers]
    return "".join(f"{v}{gap}" for v, gap in zip(numbers, gaps)).encode()


def main():
    rng = random.Random(20261221)
    cases = []

    def add(n, m, cells, expected):
        for k in range(-1, min(n, m) + 2):
            data = text(rng, n, m, k, cells)
            name = f"{len(cases)}: {n} x {m}, k {k}, {len(cells)} cells listed"
            cases.append(Case(name, data, expected(n, m, k)))

    for _ in range(150):
        n, m = rng.randint(0, 5), rng.randint(0, 5)
        while n * m > 16:
            n, m = rng.randint(0, 5), rng.randint(0, 5)
        on = [(rng.randint(1, n), rng.randint(1, m)) for _ in range(rng.randint(0, n * m))] if n * m else []
        cells = on + [off_board(rng, n, m) for _ in range(rng.randint(0, 2))]
        rng.shuffle(cells)
        add(n, m, cells, lambda n, m, k, cells=cells: listed(n, m, k, cells))

    sizes = [(255, 8), (8, 255), (0, 255), (255, 0)]
    sizes += [(rng.randint(0, 255), rng.randint(0, 8)) for _ in range(30)]
    for n, m in sizes:
        if rng.random() < 0.5:
            n, m = m, n
        cells = [off_board(rng, n, m) for _ in range(rng.randint(0, 3))]
        add(n, m, cells, free)

    check_all(Program(sys.argv[1], "ture.in", "ture.out"), cases)


if __name__ == "__main__":
    main()
