"""The shared reader against a plain model of the input rules, on seeded random token streams
through a file and through standard input, one integer at a time and many at a time:
python3 reader_random.py PROBE PROBE_FILE PROBE_PLAIN PROBE_PLAIN_FILE
                         PROBE_PLAIN_NO_AVX512 PROBE_PLAIN_FILE_NO_AVX512

Each stream is whitespace, then plain integers of up to 20 digits up to about a chunk's end
(64 KiB, where a file's reads end), then a few tokens of every kind: signed, padded with zeros,
of every length up to well past what a message shows, with every whitespace byte and bytes that
cannot belong to an integer.
Standard input comes in pieces cut at random points, so that its reads end anywhere, inside a
token too. The probe prints every integer it reads, and ends with the reader's message.

Beside them, through a file, whose reads end at every chunk's end: plain integers of every
length up to 40 bytes, each at every offset from a chunk's end up to past the word loaded after
it, with every whitespace byte after it; every byte that cannot belong to an integer, inside
a token, alone and at a chunk's end; and tokens at the edges of what many at a time take, after
plain integers.

Every case goes through both kinds of probe: the plain probes take the integers as fields of
records of three, the second of which must be in FIELD, and ask for 1 to 9 at a time in turn;
they run twice, with AVX-512 where the machine has it and with the reader built without it.
"""

import itertools
import random
import re
import sys

from harness import Case, Pieces, Program, mismatches, report, run_all

CHUNK = 1 << 16
SHOWN = 24
DENSE = 2000  # the bytes of plain integers before the tokens of note
WHITESPACE = b" \t\n\v\f\r"
MARK = b"\xef\xbb\xbf"
TOKEN = re.compile(rb"[^ \t\n\v\f\r]+")  # a run of bytes that are not whitespace
SPREAD = bytes(WHITESPACE[b % len(WHITESPACE)] for b in range(256))  # random bytes to whitespace
LOW, HIGH = -2**31, 2**31 - 1
FIELD = (-99900, 99900)  # the range of the plain probes' second field of three: a few plain values are outside


def shown(token):
    text = "".join(chr(b) if 32 <= b < 127 else f"\\x{b:02x}" for b in token[:SHOWN])
    return text + "..." if len(token) > SHOWN else text


def verdict(token):
    """The value of a token, or what is wrong with it: 'not an integer' or 'out of range'.
    A bad token is judged by its first SHOWN + 1 bytes on, byte by byte, once it is longer
    than a message shows, as the reader stops there."""
    def judge(part):
        body = part[1:] if part[:1] in (b"+", b"-") else part
        if not body or not body.isdigit():
            return "not an integer"
        value = -int(body) if part[:1] == b"-" else int(body)
        return value if LOW <= value <= HIGH else "out of range"
    for length in range(SHOWN + 1, len(token)):
        if not isinstance(judge(token[:length]), int):
            return judge(token[:length])
    return judge(token)


def model(data, name, whole, fields=False):
    """What the probe writes: its output, and its message. name is what messages call the input
    and whole what they call its end; fields, whether it is a plain probe."""
    start = len(MARK) if data.startswith(MARK) else 0
    out = []

    def place(at):
        line_start = data.rfind(b"\n", 0, at) + 1 or start
        line = data.count(b"\n", 0, at) + 1
        return f"reader_probe: {name}:{line}:{at - line_start + 1}: "

    # bytes.split() cuts at exactly these six whitespace bytes; a bad token is found again by
    # TOKEN, for its place, only where there is one
    for k, token in enumerate(data[start:].split()):
        value = verdict(token)
        outside = fields and k % 3 == 1 and isinstance(value, int) and not FIELD[0] <= value <= FIELD[1]
        if isinstance(value, int) and not outside:
            out.append(f"{value}\n")
            continue
        at = next(itertools.islice(TOKEN.finditer(data, start), k, None)).start()
        if outside:
            return "".join(out).encode(), place(at) + f"an integer is {value}; it must be {FIELD[0]}..{FIELD[1]}"
        if value == "not an integer":
            return "".join(out).encode(), place(at) + f'expected an integer, found "{shown(token)}"'
        return "".join(out).encode(), place(at) + f"{shown(token)} is out of range -2147483648..2147483647"
    return "".join(out).encode(), place(len(data)) + f"expected an integer, found the end of {whole}"


def number(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return rng.randint(LOW, HIGH)
    if kind == 1:
        return rng.choice([LOW, HIGH, LOW - 1, HIGH + 1, 0, -1, 2**32, -2**32])
    if kind == 2:
        return rng.randint(-10**rng.randint(1, 17), 10**rng.randint(1, 17))
    return rng.randint(-99999, 99999)


def plain(rng):
    """An integer in range, written in any of the ways the rules allow."""
    x = rng.choice([rng.randint(LOW, HIGH), rng.randint(-999, 999), LOW, HIGH])
    sign = "-" if x < 0 else rng.choice(["", "", "+"])
    return (sign + "0" * rng.choice([0, 0, 0, rng.randint(1, 40)]) + str(abs(x))).encode()


def dense(rng, k):
    """Token k of the dense part, a plain integer: mostly of up to 5 digits, as in the plain
    probes' second field, where a few are outside FIELD; in the other fields sometimes of up to
    10 digits; sometimes signed with '+' or padded with zeros to up to 20 digits: so tokens of 1
    to 8 digits, of 9 to 16 and longer ones mix."""
    if k % 3 != 1 and rng.random() < 0.25:
        x = rng.randint(-10 ** rng.randint(1, 10), 10 ** rng.randint(1, 10))
        x = max(LOW, min(HIGH, x))
    else:
        x = rng.randint(-99999, 99999)
    if rng.random() < 0.75:
        return str(x).encode()
    sign = "-" if x < 0 else rng.choice(["", "+"])
    return (sign + str(abs(x)).rjust(rng.randint(1, 20), "0")).encode()


def token(rng):
    kind = rng.randrange(8)
    if kind <= 3:
        x = number(rng)
        sign = "-" if x < 0 else rng.choice(["", "", "+"])
        zeros = "0" * rng.choice([0, 0, 1, rng.randint(2, 40)])
        return (sign + zeros + str(abs(x))).encode()
    if kind == 4:  # digits of every length, well past what a message shows
        return rng.choice([b"", b"-", b"+"]) + bytes(rng.choice(b"0123456789") for _ in range(rng.randint(1, 60)))
    if kind == 5:  # a good start spoilt somewhere
        good = token(rng) if rng.random() < 0.8 else b""
        cut = rng.randint(0, len(good))
        return good[:cut] + bytes([rng.choice(b"x.-+\x00\xef\xff/:")]) + good[cut:]
    if kind == 6:
        return rng.choice([b"-", b"+", b"+-1", b"--0", MARK + b"5", b"\x80" * 30, b"0x10", b"1e5"])
    return b"0" * rng.randint(20, 40) + rng.choice([b"2147483648", b"2147483647", b"2147483649"]) + rng.choice([b"", b"x"])


def gap(rng):
    return bytes(rng.choice(WHITESPACE) for _ in range(rng.choice([1, 1, 1, 2, rng.randint(1, 30)])))


def stream(rng):
    """Whitespace, then plain integers for the last DENSE bytes before about a chunk's end (or
    two chunks'), then the tokens of note."""
    size = CHUNK * rng.choice([1, 1, 2]) - rng.randint(0, 40)
    parts = [MARK] if rng.random() < 0.1 else []
    parts.append(rng.randbytes(size - DENSE).translate(SPREAD))
    filled = sum(map(len, parts))
    tokens = 0
    while filled < size:
        parts += [dense(rng, tokens), gap(rng)]
        filled += len(parts[-2]) + len(parts[-1])
        tokens += 1
    parts = parts[:-1] + [gap(rng)] if rng.random() < 0.5 else parts[:-1]
    for _ in range(rng.randint(0, 5)):
        parts += [gap(rng), plain(rng)]
    parts += [gap(rng), token(rng)]  # of any kind: the stream's only bad token, if it is bad
    if rng.random() < 0.5:
        parts.append(gap(rng))
    return b"".join(parts)


def cuts(data, rng):
    """data in pieces, cut at random points: some near the end, where the tokens of note are,
    and inside a byte-order mark at the start."""
    points = sorted({rng.randint(1, len(data) - 1) for _ in range(rng.randint(1, 4))} |
                    {len(data) - rng.randint(1, 80) for _ in range(rng.randint(0, 3))} |
                    ({rng.randint(1, 2)} if data.startswith(MARK) else set()))
    points = [p for p in points if 0 < p < len(data)]
    return [data[a:b] for a, b in zip([0] + points, points + [len(data)])]


SEED = 20261222000
LONGEST = 40  # the longest token put at a chunk's end
PAST = 10  # and how far before the end a token may stop: past the word loaded after it


def sized(rng, length):
    """A plain integer of exactly length bytes, padded with zeros, signed or not."""
    sign = rng.choice([b"", b"", b"-", b"+"]) if length > 1 else b""
    digits = str(rng.randint(0, 10 ** min(length - len(sign), 9) - 1)).encode()
    return sign + digits.rjust(length - len(sign), b"0")


def at_chunk_ends(rng):
    """Streams of whole chunks, each with a plain integer placed at its end: every length up to
    LONGEST, each starting at every offset from PAST + its length before the end to the end
    itself, followed by each whitespace byte in turn; the last stream ends in the end of the file."""
    placed = [(length, offset) for length in range(1, LONGEST + 1)
              for offset in range(0, length + PAST + 1)]
    filler = rng.randbytes(CHUNK).translate(SPREAD)
    streams = []
    for first in range(0, len(placed), 64):
        data = bytearray()
        for k, (length, offset) in enumerate(placed[first:first + 64]):
            end = (k + 1) * CHUNK
            start = end - offset
            data += filler[:start - len(data) - 1] + b" "
            data += sized(rng, length) + bytes([WHITESPACE[k % len(WHITESPACE)]])
        streams.append(bytes(data))
    return streams


def bad_bytes():
    """Every byte that cannot belong to an integer: inside a plain integer, alone, and as the
    last byte of a chunk after digits that began in it."""
    bad = [b for b in range(256) if b not in WHITESPACE and not chr(b).isdigit() and b not in b"+-"]
    return [(f"bad byte {b:#04x} {where}", data) for b in bad for where, data in (
        ("inside a token", b"12 34" + bytes([b]) + b"5 6"),
        ("alone", b"7 " + bytes([b]) + b" 8"),
        ("at a chunk's end", b" " * (CHUNK - 4) + b"12" + bytes([b]) + b"3 4"))]


def among_plain():
    """Tokens at the edges of what many at a time take, good and bad, after plain integers so
    that each falls in every lane of a window's first and second eight: 32-bit limits and one
    past them, of 9 to 17 digits; and 9 and 15 digit tokens with a byte spoilt at each place,
    by bytes just above and below the digits too, in fewer lanes."""
    edges = [b"2147483647", b"-2147483648", b"+2147483647", b"2147483648", b"-2147483649",
             b"9999999999", b"-0000002147483648", b"0000002147483648", b"0000000000000001",
             b"00000002147483647", b"-", b"+", b"+-1", b"1-2", b"12345678", b"-12345678"]
    spoilt = [good[:i] + bad + good[i + 1:] for good in (b"123456789", b"000000012345678")
              for i in range(len(good)) for bad in (b"x", b":", b"/")]
    placed = [(token, k) for token in edges for k in range(18)]
    placed += [(token, k) for token in spoilt for k in (1, 8, 14)]
    return [(f"{token.decode()} after {k} plain integers",
             b"".join(b"%d " % (j * 7) for j in range(k)) + token + b" 5 6 7\n")
            for token, k in placed]


def main():
    seeds = range(SEED, SEED + 200)  # each stream from a seed of its own, which its name gives
    streams = [stream(random.Random(seed)) for seed in seeds]
    cases, results = [], []
    for kind, piped, filed in (("", sys.argv[1], sys.argv[2]), ("plain, ", sys.argv[3], sys.argv[4]),
                               ("plain without AVX-512, ", sys.argv[5], sys.argv[6])):
        rngs = [random.Random(seed) for seed in seeds]
        for rng in rngs:
            stream(rng)  # the same state as the stream was made with, for its cuts
        def case(name, data, given, *where):
            out, err = model(data, *where, fields=bool(kind))
            return Case(kind + name, given, out, 1, err)
        through_file = [case(f"seed {seed}: {len(data)} bytes, file", data, data, "reader.in", "the file")
                        for seed, data in zip(seeds, streams)]
        through_pipe = [case(f"seed {seed}: {len(data)} bytes, standard input", data,
                             Pieces(cuts(data, rng)), "standard input", "the input")
                        for seed, data, rng in zip(seeds, streams, rngs)]
        through_file += [case(f"integers at chunk ends, stream {k}", data, data, "reader.in", "the file")
                         for k, data in enumerate(at_chunk_ends(random.Random(SEED)))]
        through_file += [case(name, data, data, "reader.in", "the file")
                         for name, data in bad_bytes() + among_plain()]
        cases += through_file + through_pipe
        results += run_all(Program(filed, "reader.in"), through_file) + run_all(Program(piped), through_pipe)
    report([(case.name, mismatches(case, result)) for case, result in zip(cases, results)], cases)


if __name__ == "__main__":
    main()
