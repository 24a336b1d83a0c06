"""A failed result is emptied through the descriptor that wrote it, and its message goes in one
write: python3 moved_output.py ROOKCOUNT PRELOAD

rookcount runs with PRELOAD (move_output.cpp), which at the first write of the result gives the
name ture.out to another file, lets half of that write through and fails the next as on a full
disk. The file that was written, now ture.moved, must be left empty, the other file that took
its name left as it was, and the message written to standard error in a single write."""

import os
import subprocess
import sys
import tempfile

from harness import preloaded, report

MESSAGE = b"rookcount: cannot write ture.out: No space left on device\n"


def main():
    program, env = os.path.abspath(sys.argv[1]), preloaded(sys.argv[2])
    problems = []
    with tempfile.TemporaryDirectory() as cwd:
        def held(name):
            with open(os.path.join(cwd, name), "rb") as f:
                return f.read()
        with open(os.path.join(cwd, "ture.in"), "wb") as f:
            f.write(b"255 8 8 0")  # a result of 611,069 bytes
        run = subprocess.run([program], cwd=cwd, env=env, capture_output=True, timeout=20)
        if (run.returncode, run.stderr) != (1, MESSAGE):
            problems.append(f"status {run.returncode}, {run.stderr!r}")
        if held("ture.moved") != b"":
            problems.append(f"the file written keeps {len(held('ture.moved'))} bytes")
        if held("ture.out") != b"another file":
            problems.append(f"the file that took its name holds {held('ture.out')[:40]!r}")
        if held("writes.log") != f"{len(MESSAGE)}\n".encode():
            problems.append(f"standard error written as {held('writes.log').split()} bytes")
    report([("result file renamed while it is written, then the disk full", problems)])


if __name__ == "__main__":
    main()
