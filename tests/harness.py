"""Runs table rows against a built program and compares bytes exactly.

Each row runs the program in a fresh temporary working directory (the programs use fixed file
names, so this is what lets tests run side by side), feeds it its input as the named input file
or as standard input, and checks the output bytes, the exit status and standard error.
"""

import fcntl
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, replace

FULL = "/dev/full"  # a device on which every write fails with "No space left on device"
REGULAR = "<a regular file>"  # as output_to: standard output goes to a file, left uncompared
# as output_to: the output file is a symbolic or a hard link to the input file, and the output
# compared is what the input file holds after the run
LINKED_TO_INPUT, HARD_LINKED_TO_INPUT = "<a symbolic link to the input>", "<a hard link to the input>"
DIRECTORY = b"<a directory>"  # as an input: the input file is a directory, which cannot be read
ZERO = b"<endless zero bytes>"  # as an input: the input file is a symlink to /dev/zero, or
                                # standard input reads it
STREAMED = 64 << 20  # the most bytes a Stream's writer offers before it gives up and closes
SLOTS = os.path.join(tempfile.gettempdir(), f"batchtools-test-slots-{os.getuid()}")
FAILED_INPUTS = os.path.abspath("failed-inputs")  # under the directory the tests run in
CORES = len(os.sched_getaffinity(0))  # the cores this process may run on (taskset, a container)
SANITIZED = "ASAN_OPTIONS" in os.environ  # ASan reserves terabytes: no address-space limit then

# Runs a program under resource limits, with some of its standard descriptors closed:
# python3 -c LAUNCH MEMORY_MIB FILE_BYTES DESCRIPTORS CLOSED NONBLOCKING REPORT PROGRAM, each
# limit 0 for none (DESCRIPTORS: how many files it may hold open), CLOSED the descriptors to close
# ("0,1" say, or "-"), NONBLOCKING 1 to make standard input and output non-blocking, as a parent
# may leave them. SIGXFSZ and SIGPIPE are left at their defaults, as a shell leaves them, so a
# program that did not ignore SIGXFSZ would die past the file limit. The program runs as a child
# of the launcher, which writes the child's peak resident size in KiB to descriptor REPORT and
# then ends as the child did: a process's peak counts the one it was forked from, and measured
# from the harness, whose tables take tens of MiB, every program would look as large.
LAUNCH = """
import os, resource, signal, sys
memory, file_bytes, descriptors, closed, nonblocking, report, program = (
    int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5] == "1",
    int(sys.argv[6]), sys.argv[7])
child = os.fork()
if child == 0:
    try:
        os.close(report)
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))
        if nonblocking:
            os.set_blocking(0, False)
            os.set_blocking(1, False)
        if memory:
            resource.setrlimit(resource.RLIMIT_AS, (memory << 20, memory << 20))
        if file_bytes:
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_bytes, file_bytes))
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
        for fd in closed.split(",") if closed != "-" else []:
            os.close(int(fd))
        os.execv(program, [program])
    finally:
        os._exit(127)
_, status, usage = os.wait4(child, 0)
os.write(report, str(usage.ru_maxrss).encode())
if os.WIFSIGNALED(status):
    try:
        signal.signal(os.WTERMSIG(status), signal.SIG_DFL)
    except (OSError, ValueError):  # SIGKILL, which is never caught anyway
        pass
    os.kill(os.getpid(), os.WTERMSIG(status))
sys.exit(os.WEXITSTATUS(status))
"""


@dataclass
class Stream:
    """Input through a pipe (a named pipe, for a program that reads a file) whose writer keeps
    it open after data: with then None until the program ends, otherwise writing then over and
    over, up to STREAMED bytes, for as long as the program reads."""
    data: bytes
    then: bytes | None = None


@dataclass
class Pieces:
    """Input through a pipe, written a piece at a time with a pause after each, so that the
    program's reads end where the pieces do."""
    parts: list[bytes]
    pause: float = 0.002  # seconds


@dataclass
class Program:
    path: str
    infile: str | None = None  # None: the input comes on standard input
    outfile: str | None = None  # None: the output goes to standard output
    route_path: str | None = None  # a test build that reports on standard error the route it takes

    def routed(self):
        """The test build, reading and writing where this program does."""
        return Program(self.route_path, self.infile, self.outfile)


@dataclass
class Case:
    name: str
    input: bytes | Stream | Pieces | None  # None: no input file at all, or nothing on standard input;
                                  # or DIRECTORY or ZERO
    out: bytes
    status: int = 0
    err: str | None = ""  # the exact standard error, without its line end; "" means it must be
                          # empty, None that it is not compared
    output_to: str | None = None  # a path the output is sent to instead, such as FULL
    memory_mib: int | None = None  # the most memory the program may use (peak resident size)
    address_space_mib: int | None = None  # a limit on its address space alone, without ASan
    file_limit: int | None = None  # the largest file the program may write, in bytes
    closed: tuple[int, ...] = ()  # standard descriptors closed when the program starts
    nonblocking: bool = False  # standard input and output non-blocking when the program starts
    descriptor_limit: int | None = None  # the most files the program may hold open
    timeout: float = 120
    route: str | None = None  # the route that the program's test build must report, line by line,
                              # for the same output
    env: dict[str, str] | None = None  # variables added to the environment, for a test build


UNPRINTABLE = b"\x01" * 25  # shown as its first 24 bytes, each escaped, and "..."
SHOWN_UNPRINTABLE = "\\x01" * 24 + "..."
ZEROS_SHOWN = "\\x00" * 24 + "..."


def as_bytes(data):
    return data.encode() if isinstance(data, str) else data


def ok(name, data, out):
    """A row that succeeds: input and output as text or bytes."""
    return Case(name, as_bytes(data), as_bytes(out))


def bad(name, data, err):
    """A row that fails with status 1, this message and no result."""
    return Case(name, as_bytes(data), b"", 1, err)


@dataclass
class Result:
    out: bytes | None  # None: the output file was never created
    status: int
    err: str
    peak_kib: int = 0  # the program's peak resident size
    fed_all: bool = False  # a Stream's writer offered all STREAMED bytes: the program read on


class Feeder:
    """Writes an input into a pipe on a thread of its own: plain bytes, then the pipe is closed;
    or a Stream, and the pipe is kept open as it says."""

    def __init__(self, data, open_writer):
        self.data, self.open_writer = data, open_writer
        self.done = threading.Event()  # the program has ended
        self.fed_all = False
        self.thread = threading.Thread(target=self.feed)
        self.thread.start()

    def feed(self):
        fd = self.open_writer()
        try:
            if isinstance(self.data, Pieces):
                for part in self.data.parts:
                    self.write(fd, part)
                    time.sleep(self.data.pause)
            elif not isinstance(self.data, Stream):
                self.write(fd, self.data)
            elif self.data.then is None:
                self.write(fd, self.data.data)
                self.done.wait()
            else:
                self.write(fd, self.data.data)
                offered = len(self.data.data)
                while offered < STREAMED and not self.done.is_set():
                    self.write(fd, self.data.then)
                    offered += len(self.data.then)
                self.fed_all = offered >= STREAMED
        except BrokenPipeError:  # the program has stopped reading
            pass
        finally:
            os.close(fd)

    @staticmethod
    def write(fd, data):
        view = memoryview(data)
        while view:
            view = view[os.write(fd, view):]

    def finish(self, fifo=None):
        self.done.set()
        if fifo is not None:  # a writer still waiting for a reader gets one, then a closed pipe
            os.close(os.open(fifo, os.O_RDONLY | os.O_NONBLOCK))
        self.thread.join()


def place_input(program, case, cwd):
    """Puts the row's input where the program reads it; returns the program's standard input
    and the Feeder that writes into a pipe, if there is one."""
    data = case.input
    if program.infile is None:
        if data is ZERO:
            return os.open("/dev/zero", os.O_RDONLY), None
        reader, writer = os.pipe()  # neither end is inherited
        return reader, Feeder(data or b"", lambda: writer)
    path = os.path.join(cwd, program.infile)
    if data is DIRECTORY:
        os.mkdir(path)
    elif data is ZERO:
        os.symlink("/dev/zero", path)
    elif isinstance(data, Stream):
        os.mkfifo(path)
        return subprocess.DEVNULL, Feeder(data, lambda: os.open(path, os.O_WRONLY))
    elif data is not None:
        with open(path, "wb") as f:
            f.write(data)
    return subprocess.DEVNULL, None


def launched(case):
    """Whether the row runs its program through LAUNCH."""
    return (case.memory_mib is not None or case.address_space_mib is not None or
            case.file_limit is not None or case.descriptor_limit is not None or
            bool(case.closed) or case.nonblocking)


def command(program, case, report):
    """The command that runs the row's program; report, LAUNCH's descriptor for the peak."""
    path = os.path.abspath(program.path)
    if not launched(case):
        return [path]
    memory = 0 if SANITIZED else case.address_space_mib or case.memory_mib or 0
    closed = ",".join(map(str, case.closed)) or "-"
    return [sys.executable, "-c", LAUNCH, str(memory), str(case.file_limit or 0),
            str(case.descriptor_limit or 0), closed, "1" if case.nonblocking else "0",
            str(report), path]


def collect(proc, timeout, report=None):
    """Reads the program's output and waits for it, killing it past the timeout (with LAUNCH,
    whose session it leads, and the program under it); returns (stdout, stderr, status, peak
    resident KiB), the peak as LAUNCH reports it, where it does."""
    streams = {}
    readers = [threading.Thread(target=lambda f=f: streams.__setitem__(f, f.read()))
               for f in (proc.stdout, proc.stderr) if f is not None]
    for reader in readers:
        reader.start()

    def kill():
        if report is None:
            return proc.kill()
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:  # it has just ended
            pass
    timer = threading.Timer(timeout, kill)
    timer.start()
    _, status, usage = os.wait4(proc.pid, 0)
    timer.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    for reader in readers:
        reader.join()
    peak = usage.ru_maxrss
    if report is not None:
        peak = int(os.read(report, 64) or peak)
        os.close(report)
    return streams.get(proc.stdout), streams[proc.stderr], proc.returncode, peak


def run(program, case):
    with tempfile.TemporaryDirectory() as cwd:
        stdin, feeder = place_input(program, case, cwd)
        stdout = subprocess.PIPE
        if case.output_to is not None and program.outfile is None:
            stdout = open(os.path.join(cwd, "stdout") if case.output_to is REGULAR else case.output_to, "wb")
        elif case.output_to is LINKED_TO_INPUT:
            os.symlink(program.infile, os.path.join(cwd, program.outfile))
        elif case.output_to is HARD_LINKED_TO_INPUT:
            os.link(os.path.join(cwd, program.infile), os.path.join(cwd, program.outfile))
        elif case.output_to is not None:
            os.symlink(case.output_to, os.path.join(cwd, program.outfile))
        report, reported = os.pipe() if launched(case) else (None, None)
        try:
            proc = subprocess.Popen(command(program, case, reported), cwd=cwd, stdin=stdin,
                                    stdout=stdout, stderr=subprocess.PIPE,
                                    env=dict(os.environ, **case.env) if case.env else None,
                                    pass_fds=() if reported is None else (reported,),
                                    start_new_session=reported is not None)
        finally:
            if stdin != subprocess.DEVNULL:
                os.close(stdin)
            if stdout is not subprocess.PIPE:
                stdout.close()
            if reported is not None:
                os.close(reported)
        out, err, status, peak = collect(proc, case.timeout, report)
        fed_all = False
        if feeder is not None:
            feeder.finish(os.path.join(cwd, program.infile) if program.infile else None)
            fed_all = feeder.fed_all
        err = err.decode(errors="replace")
        if case.output_to in (LINKED_TO_INPUT, HARD_LINKED_TO_INPUT):  # out is the input file
            out = open(os.path.join(cwd, program.infile), "rb").read()
        elif case.output_to is not None:  # the output went elsewhere: nothing to compare
            out = b""
        elif program.outfile is not None:
            path = os.path.join(cwd, program.outfile)
            out = open(path, "rb").read() if os.path.exists(path) else None
        return Result(out, status, err, peak, fed_all)


def preloaded(library):
    """The environment with library preloaded into what runs in it. The library then comes
    before ASan's runtime, in a sanitized build, so ASan's check of that order is turned off."""
    asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    return dict(os.environ, LD_PRELOAD=os.path.abspath(library), ASAN_OPTIONS=asan)


def clip(data, limit=400):
    text = repr(data)
    return text if len(text) <= limit else text[:limit] + f"... ({len(data)} bytes)"


def mismatches(case, result):
    found = []
    if result.out != case.out:
        found.append(f"output: expected {clip(case.out)}\n            got      {clip(result.out)}")
    if result.status != case.status:
        found.append(f"status: expected {case.status}, got {result.status}")
    expected_err = case.err + "\n" if case.err else ""
    if case.err is not None and result.err != expected_err:
        found.append(f"stderr: expected {expected_err!r}\n            got      {result.err!r}")
    if case.memory_mib is not None and result.peak_kib > case.memory_mib << 10:
        found.append(f"memory: expected at most {case.memory_mib} MiB, used {result.peak_kib >> 10} MiB")
    if result.fed_all:
        found.append(f"input: read on through {STREAMED >> 20} MiB of what follows the last integer")
    return found


def save_input(name, data):
    """Writes a failed case's input where it can be run again by hand; returns the path."""
    os.makedirs(FAILED_INPUTS, exist_ok=True)
    path = os.path.join(FAILED_INPUTS, re.sub(r"[^\w.-]+", "_", name) + ".in")
    with open(path, "wb") as f:
        f.write(data)
    return path


def report(results, cases=()):
    """Prints one line per failed check and the closing count; the exit status tells the rest.
    A failed case among cases has its input written to a file, named in the report."""
    inputs = {case.name: case.input for case in cases}
    failed = 0
    for name, problems in results:
        if problems:
            failed += 1
            print(f"FAIL {name}")
            for problem in problems:
                print("    " + problem)
            data = inputs.get(name)
            data = b"".join(data.parts) if isinstance(data, Pieces) else data
            if isinstance(data, bytes):
                print(f"    input: {save_input(name, data)}")
    print(f"{len(results) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


class Slot:
    """One of as many slots as the tests may use cores, shared by every test script running on
    the machine: a program runs only while its case holds one, so that tests run side by side
    (ctest -j) never start more programs at a time than there are cores to run them. A slot is a lock on a file: a
    case takes a free one, or, if none is free, waits on one of them."""

    def __enter__(self):
        os.makedirs(SLOTS, exist_ok=True)
        order = random.sample(range(CORES), CORES)
        for i in order:
            self.file = open(os.path.join(SLOTS, str(i)), "w")
            try:
                fcntl.flock(self.file, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return self
            except BlockingIOError:
                self.file.close()
        self.file = open(os.path.join(SLOTS, str(order[0])), "w")
        fcntl.flock(self.file, fcntl.LOCK_EX)
        return self

    def __exit__(self, *_):
        self.file.close()  # and the lock with it


def run_all(program, cases):
    """Runs every case, as many at a time as there are free slots; returns their results in
    order."""
    names = [case.name for case in cases]
    assert len(names) == len(set(names)), "case names must be unique"

    def run_in_slot(case):
        with Slot():
            return run(program, case)
    with ThreadPoolExecutor(max_workers=CORES) as pool:
        return list(pool.map(run_in_slot, cases))


def broke(result):
    """Whether a test build broke one of its checks (its message starts "broken:")."""
    return "broken:" in result.err


def check_all(program, cases, *more):
    """Runs each case that names a route through the test build, then every case, and reports
    them; more are further (program, cases) pairs, checked the same way in one report, for cases
    whose route another test build takes. A case whose test build broke one of its checks is not
    run again as it is: without the test build's bounds, the same faulty steps could run to the
    case's timeout."""
    groups = [(program, cases), *more]
    results, broken = [], set()
    for each, group in groups:
        routed = [case for case in group if case.route is not None]
        for case, result in zip(routed, run_all(each.routed(), routed)):
            results.append((f"{case.name} (route)", mismatches(replace(case, err=case.route), result)))
            if broke(result):
                broken.add(case.name)
    for each, group in groups:
        plain = [case for case in group if case.name not in broken]
        results += [(case.name, mismatches(case, result))
                    for case, result in zip(plain, run_all(each, plain))]
    report(results, [case for _, group in groups for case in group])


def reader_rows(at, first, second):
    """The rows of the shared reader's rules, the same in every program that reads integers: at
    starts each message ("binshift: standard input:"), and first and second are what a message
    says the program expected as its first two integers ("the vertex count (an integer)", or
    "an integer"). Each input goes wrong by its second integer."""
    out_of_range = "is out of range -2147483648..2147483647"
    return [
        bad("crlf_is_one_line_end", b"5\r\n\r\nx", at + f'3:1: expected {second}, found "x"'),
        bad("digits_then_a_letter", b"5 2x", at + f'1:3: expected {second}, found "2x"'),
        bad("a_nul_byte", b"5 \x00", at + f'1:3: expected {second}, found "\\x00"'),
        # followed by whitespace, these are taken a word at a time, and checked there
        bad("above_the_32_bit_range", b"2147483648 1", at + f"1:1: 2147483648 {out_of_range}"),
        bad("below_the_32_bit_range", b"-2147483649 1", at + f"1:1: -2147483649 {out_of_range}"),
        bad("sixteen_digits", b"9999999999999999 1", at + f"1:1: 9999999999999999 {out_of_range}"),
        bad("error_after_a_byte_order_mark_takes_no_column", b"\xef\xbb\xbf5 x",
            at + f'1:3: expected {second}, found "x"'),
        bad("unprintable_token_cut_after_24_bytes", UNPRINTABLE + b" 2",
            at + f'1:1: expected {first}, found "{SHOWN_UNPRINTABLE}"'),
    ]


def file_rows(program, infile, outfile, first, valid, valid_out, large):
    """The rows of a program that reads one file and writes another: its input missing,
    unreadable or endless, and its output impossible to write. first names the first value it
    reads, valid is a small input that succeeds with the output valid_out, and large one whose
    output is over 100 KiB."""
    at = f"{program}: {infile}:"
    failed = f"{program}: cannot write {outfile}:"
    return [
        bad("missing_input_file", None, f"{program}: cannot open {infile}: No such file or directory"),
        bad("input_is_a_directory", DIRECTORY, f"{program}: cannot read {infile}: Is a directory"),
        Case("endless_zero_bytes_fail_at_once", ZERO, b"", 1,
             at + f'1:1: expected {first} (an integer), found "{ZEROS_SHOWN}"', memory_mib=64, timeout=20),
        Case("full_disk", valid, b"", 1, failed + " No space left on device", FULL),
        Case("file_size_limit_leaves_the_output_empty", large, b"", 1, failed + " File too large",
             file_limit=100 << 10),
        # Closed standard descriptors are opened on /dev/null first, so the files opened next
        # do not take their numbers and the message cannot land in the output file.
        Case("standard_output_and_error_closed", b"x", b"", 1, closed=(1, 2)),
        Case("all_three_standard_descriptors_closed", b"x", b"", 1, closed=(0, 1, 2)),
        # with no input file, the output would take descriptor 2, and the message with it
        Case("standard_error_closed_and_no_input", None, b"", 1, closed=(2,)),
        Case("output_cannot_be_created", valid, b"", 1,
             f"{program}: cannot create {outfile}: No such file or directory", f"/nonexistent/{outfile}"),
        # room for the input and the output beside the standard three, none for a spare one
        Case("five_open_files_at_most", valid, valid_out, descriptor_limit=5),
        # the input is refused, untouched, before the output would empty it
        *[Case(f"output_is_the_input_through_a_{kind}_link", valid, valid, 1,
               f"{program}: cannot write {outfile}: it is the same file as {infile}", link)
          for kind, link in (("symbolic", LINKED_TO_INPUT), ("hard", HARD_LINKED_TO_INPUT))],
    ]
