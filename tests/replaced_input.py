"""The input's size comes from the file opened, not from its name:
python3 replaced_input.py SHORTPATH PRELOAD

shortpath runs with PRELOAD (replace_input.cpp), which at its first read gives the name
bellmanford.in to a sparse file of 64 GiB. The graph it opened declares 200,000,000 arcs and
holds one, so it takes memory for the one arc and fails where the file ends; had it set memory
aside by the size of the file the name gives, some 1.6 GB for the arcs, it would have failed for
memory under a limit of 1 GiB on its address space (not under ASan, which reserves terabytes)."""

import os
import resource
import subprocess
import sys
import tempfile

from harness import SANITIZED, preloaded, report

MESSAGE = b"shortpath: bellmanford.in:1:18: expected the tail of arc 2, found the end of the file\n"


def main():
    program, env = os.path.abspath(sys.argv[1]), preloaded(sys.argv[2])
    problems = []
    with tempfile.TemporaryDirectory() as cwd:
        with open(os.path.join(cwd, "bellmanford.in"), "wb") as f:
            f.write(b"2 200000000 1 2 5")
        def limit():
            if not SANITIZED:
                resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))
        run = subprocess.run([program], cwd=cwd, env=env, capture_output=True, timeout=20,
                             preexec_fn=limit)
        if (run.returncode, run.stderr) != (1, MESSAGE):
            problems.append(f"status {run.returncode}, {run.stderr!r}")
        if os.path.getsize(os.path.join(cwd, "bellmanford.in")) != 64 << 30:
            problems.append("the name was not given to the other file")
    report([("input renamed after it was opened", problems)])


if __name__ == "__main__":
    main()
