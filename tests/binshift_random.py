"""binshift against a direct model of truncating division and 32-bit shifts, on seeded random
values, counts and separators: python3 binshift_random.py BINSHIFT"""

import random
import sys

from harness import Case, Program, check_all


def i32(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x & 0x80000000 else x


def digits(x):
    """Remainders of truncating halving, most significant first; each takes the sign of x."""
    out = []
    while x != 0:
        q = abs(x) // 2 * (1 if x > 0 else -1)
        out.append(str(x - 2 * q))
        x = q
    return "".join(reversed(out))


def expected(v, s):
    k = s & 31
    return f"{digits(v)}\n{digits(i32(v << k))}\n{i32(1 << k)}".encode()


def pick(rng):
    kind = rng.randrange(4)
    if kind == 0:
        return rng.randint(-2**31, 2**31 - 1)
    if kind == 1:
        return rng.randint(-40, 40)
    if kind == 2:
        return i32(rng.choice([1, -1]) << rng.randrange(32)) + rng.choice([-1, 0, 0, 1])
    return rng.choice([-2**31, 2**31 - 1, 0, -1])


def text(x, rng):
    sign = "-" if x < 0 else "+" if rng.random() < 0.2 else ""
    return sign + "0" * rng.choice([0, 0, 0, 2]) + str(abs(x))


def main():
    rng = random.Random(20261221)
    program = Program(sys.argv[1])
    cases = []
    for i in range(300):
        v = pick(rng)
        s = pick(rng) if rng.random() < 0.3 else rng.randint(-70, 70)
        gap = "".join(rng.choice(" \t\n\r\v\f") for _ in range(rng.randint(1, 3)))
        data = (gap[:rng.randint(0, 1)] + text(v, rng) + gap + text(s, rng) + rng.choice(["", "\n", " 9 x"])).encode()
        cases.append(Case(f"random {i}: {data!r}", data, expected(v, s)))
    check_all(program, cases)


if __name__ == "__main__":
    main()
