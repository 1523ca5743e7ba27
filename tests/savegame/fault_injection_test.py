#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Proves that SAVE and OPEN tell the truth when any system call on the saved
game, its folder or the temporary file fails, and that a kill at any of those
calls leaves the earlier game or the new one under the player's name.

A first run of the driver under `strace -f -y` finds every such call (none is
listed here by hand). Each is then made to fail once with every error its
manual page gives for the arguments used, and the process is killed at it. A
call met only on a failure path (the clean-up after a failed write) is found
in those runs and treated the same way, after the same first failure. An error
the code gets past (it retries or goes on) is also made to last, to see how
the code words it when it gives up.

Usage: fault_injection_test.py DRIVER
"""

import concurrent.futures
import errno
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The errors of each call, from its manual page, that can arise for the
# arguments the saved-game code passes (a valid descriptor, buffer and flags,
# so no EBADF, EFAULT or flag EINVAL). A call missing here fails the test:
# add the errors its manual page lists.
OPEN_ERRORS = ["EACCES", "EAGAIN", "EDQUOT", "EEXIST", "EINTR", "EISDIR", "ELOOP", "EMFILE",
               "ENAMETOOLONG", "ENFILE", "ENOENT", "ENOMEM", "ENOSPC", "ENOTDIR", "ENXIO",
               "EOVERFLOW", "EPERM", "EROFS", "ETXTBSY"]
STAT_ERRORS = ["EACCES", "ELOOP", "ENAMETOOLONG", "ENOENT", "ENOMEM", "ENOTDIR", "EOVERFLOW"]
ACCESS_ERRORS = ["EACCES", "EIO", "ELOOP", "ENAMETOOLONG", "ENOENT", "ENOMEM", "ENOTDIR", "EPERM",
                 "EROFS", "ETXTBSY"]
# rename's page lists no EINTR, but network and FUSE file systems return it.
RENAME_ERRORS = ["EACCES", "EBUSY", "EDQUOT", "EINTR", "EISDIR", "ELOOP", "EMLINK", "ENAMETOOLONG",
                 "ENOENT", "ENOMEM", "ENOSPC", "ENOTDIR", "EPERM", "EROFS", "EXDEV"]
# Nor does unlink's, but the same file systems return it there too.
UNLINK_ERRORS = ["EACCES", "EBUSY", "EINTR", "EIO", "ELOOP", "ENAMETOOLONG", "ENOENT", "ENOMEM",
                 "ENOTDIR", "EPERM", "EROFS"]
ERRORS = {
    "open": OPEN_ERRORS, "openat": OPEN_ERRORS, "openat2": OPEN_ERRORS, "creat": OPEN_ERRORS,
    "stat": STAT_ERRORS, "lstat": STAT_ERRORS, "fstat": STAT_ERRORS, "newfstatat": STAT_ERRORS,
    "statx": STAT_ERRORS,
    "readlink": ["EACCES", "EINVAL", "EIO", "ELOOP", "ENAMETOOLONG", "ENOENT", "ENOMEM", "ENOTDIR"],
    "access": ACCESS_ERRORS, "faccessat": ACCESS_ERRORS, "faccessat2": ACCESS_ERRORS,
    "fchmod": ["EIO", "ENOMEM", "EPERM", "EROFS"],
    "fchown": ["EIO", "ENOMEM", "EPERM", "EROFS"],
    "write": ["EDQUOT", "EFBIG", "EINTR", "EIO", "ENOSPC", "EPERM"],
    # the file is opened with O_NONBLOCK, which a lease can turn into EAGAIN
    "read": ["EAGAIN", "EINTR", "EIO", "EISDIR"],
    "fsync": ["EDQUOT", "EINTR", "EINVAL", "EIO", "ENOSPC", "EROFS"],
    "fdatasync": ["EDQUOT", "EINTR", "EINVAL", "EIO", "ENOSPC", "EROFS"],
    "close": ["EDQUOT", "EINTR", "EIO", "ENOSPC"],
    "rename": RENAME_ERRORS, "renameat": RENAME_ERRORS, "renameat2": RENAME_ERRORS,
    "unlink": UNLINK_ERRORS, "unlinkat": UNLINK_ERRORS,
}

# The earlier game on disk (level 3, first round) and the game the driver
# saves, as bytes and as the driver shows a game.
EARLIER = b"0\r\n0\r\n0\r\n0\r\n100\r\n23\r\n5\r\n"
NEW = b"2\r\n3\r\n0\r\n12\r\n57\r\n35\r\n8\r\n"
BEFORE_SAVE = 'rounds=2 tries=3 score="" lowBound=12 highBound="57" target=35 chances=8 lastTry=12 entry=42'
AFTER_SAVE = 'rounds=2 tries=3 score=0 lowBound=12 highBound="57" target=35 chances=8 lastTry=12 entry=42'
IN_PLAY = "rounds=1 tries=4 score=20 lowBound=30 highBound=61 target=44 chances=10 lastTry=61 entry=42"
OPENED_EARLIER = 'rounds=0 tries=0 score="0" lowBound=0 highBound="100" target=23 chances=5 lastTry=61 entry=0'
OPENED_NEW = 'rounds=2 tries=3 score="0" lowBound=12 highBound="57" target=35 chances=8 lastTry=61 entry=0'

RUN_TIMEOUT = 60  # seconds; a run that takes this long has hung
TEMP_NAME = re.compile(r"^\..*\.[A-Za-z0-9]{8}\.tmp$")
SYSCALL_LINE = re.compile(r"^(\d+)\s+([a-z0-9_]+)\((.*)$")


class Scenario:
    """A folder as the player left it, and the command run on it."""

    def __init__(self, name, command, player_name, game_name, earlier, link=False):
        self.name = name
        self.command = command          # "save" or "open"
        self.player_name = player_name  # the name the player chose, inside the folder
        self.game_name = game_name      # where the game really is (a link's target)
        self.earlier = earlier          # the bytes there before, or None
        self.link = link

    def make(self, root):
        folder = tempfile.mkdtemp(prefix="f", dir=root)
        os.mkdir(os.path.join(folder, "store"))
        if self.earlier is not None:
            with open(os.path.join(folder, self.game_name), "wb") as f:
                f.write(self.earlier)
        if self.link:
            os.symlink(self.game_name, os.path.join(folder, self.player_name))
        return folder


SCENARIOS = [
    Scenario("save over an existing game", "save", "game.kvr", "game.kvr", EARLIER),
    Scenario("save to a new name", "save", "new.kvr", "new.kvr", None),
    Scenario("save through a symbolic link", "save", "game.kvr", "store/real.kvr", EARLIER, link=True),
    Scenario("open", "open", "game.kvr", "game.kvr", EARLIER),
]


def driver_environment():
    env = dict(os.environ)
    # LeakSanitizer cannot work under a tracer; the other tests look for leaks.
    options = env.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (options + ":" if options else "") + "detect_leaks=0"
    env["LC_ALL"] = "C"
    return env


ENV = driver_environment()


class Run:
    def __init__(self, scenario, folder, returncode, stdout, stderr, log):
        self.scenario = scenario
        self.folder = folder
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr
        self.log = log


def run_driver(driver, scenario, root, injections=(), trace=False):
    """Runs the driver on a fresh folder; `injections` are strace -e inject
    options. Traced runs keep strace's log of every call."""
    folder = scenario.make(root)
    command = [driver, scenario.command, os.path.join(folder, scenario.player_name)]
    log = None
    if trace or injections:
        log_path = os.path.join(root, os.path.basename(folder) + ".strace")
        strace = ["strace", "-f", "-qq", "-o", log_path if trace else "/dev/null"]
        if trace:
            strace.append("-y")
        for injection in injections:
            strace += ["-e", "inject=" + injection]
        command = strace + command
    try:
        done = subprocess.run(command, capture_output=True, env=ENV, timeout=RUN_TIMEOUT)
    except subprocess.TimeoutExpired:
        return Run(scenario, folder, "hung", b"", b"", None)
    if trace:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            log = f.read()
        os.unlink(log_path)
    return Run(scenario, folder, done.returncode, done.stdout, done.stderr, log)


def path_calls(log, folder):
    """The calls in a strace log that touch the folder: (name, occurrence
    among that process's calls of that name, the call's name and the paths it
    touches, with the random part of a temporary name taken out)."""
    place = re.escape(folder) + r"(?:/[^\"<>]*)?"
    touches = re.compile(r'(?<!\\)"(' + place + r')"|<(' + place + r")>")
    calls, counts, main_pid = [], {}, None
    for line in log.splitlines():
        match = SYSCALL_LINE.match(line)
        if not match or "resumed>" in line:
            continue
        pid, name, rest = match.groups()
        if main_pid is None:
            main_pid = pid
        if pid != main_pid:
            continue
        counts[name] = counts.get(name, 0) + 1
        arguments = rest.rsplit(" = ", 1)[0]  # not the descriptor that a call returns
        paths = [a or b for a, b in touches.findall(arguments)]
        if paths:
            call = name + "(" + ", ".join(paths) + ")"
            call = re.sub(r"\.[A-Za-z0-9]{8}\.tmp", ".XXXXXXXX.tmp", call.replace(folder, "F"))
            calls.append((name, counts[name], call + (" INJECTED" if "(INJECTED)" in line else "")))
    return calls


def temporary_files(folder):
    found = []
    for place in (folder, os.path.join(folder, "store")):
        found += [os.path.join(place, n) for n in os.listdir(place) if TEMP_NAME.match(n)]
    return found


def read_or_none(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def syncs_a_folder(name, call, folder):
    """Whether `call`, as path_calls writes it, syncs a folder, not a file."""
    if name not in ("fsync", "fdatasync"):
        return False
    place = call[call.index("(") + 1:call.rindex(")")]  # "F", "F/store" or a file in them
    return os.path.isdir(folder + place[1:])


def judge(run, killed_allowed, errno_name=None, lasting=False, folder_sync=False):
    """Every fault found in one run, as readable lines. `folder_sync`: the
    error went into the sync of the game's folder."""
    s = run.scenario
    faults = []
    # What the player's name opens to, and the earlier file (a link's target).
    on_disk = read_or_none(os.path.join(run.folder, s.player_name))
    earlier_file = read_or_none(os.path.join(run.folder, s.game_name))
    temps = temporary_files(run.folder)

    killed = run.returncode in (-signal.SIGKILL, 128 + signal.SIGKILL)
    if run.returncode == "hung":
        return ["the run hung"]
    if killed:
        if not killed_allowed:
            return ["killed though no kill was injected"]
        complete = (s.earlier, NEW if s.command == "save" else s.earlier)
        if on_disk not in complete or earlier_file not in complete:
            faults.append("after the kill the file holds neither the earlier game nor the new one: %r" % on_disk)
        return faults
    if run.returncode != 0:
        return ["ended with status %s: %s" % (run.returncode, run.stderr.decode(errors="replace").strip())]
    if run.stderr:
        faults.append("wrote to stderr: " + run.stderr.decode(errors="replace").strip())

    lines = run.stdout.decode("utf-8", errors="replace").split("\n")
    if len(lines) != 2 or lines[1] != "" or lines[0].count("\t") != 2:
        return faults + ["printed no single outcome line: %r" % run.stdout]
    outcome, game, message = lines[0].split("\t")

    success = outcome in ("saved", "opened")
    # A file system that refuses every folder sync with EINVAL would otherwise
    # have the player told "not confirmed" at each save.
    if folder_sync and errno_name == "EINVAL" and outcome != "saved":
        faults.append("a folder sync refused with EINVAL is reported as %s, not saved: %s" % (outcome, message))
    if success and message:
        faults.append("a success with a message: " + message)
    if not success:
        expected_start = {"failed": "KIVRA could not %s " % ("save the game to" if s.command == "save"
                                                             else "open the saved game"),
                          "unconfirmed": "The game was saved to "}.get(outcome)
        if expected_start is None:
            return faults + ["unknown outcome " + outcome]
        if not message.startswith(expected_start) or not message.endswith("."):
            faults.append("the message is not the sentence expected: " + message)
        if any(ord(c) < 0x20 or c == "\x7f" or c == "\ufffd" for c in message):
            faults.append("the message is not one readable line: %r" % message)
        if "Interrupted system call" in message or "Unknown error" in message:
            faults.append("the message passes on an error the player can do nothing about: " + message)
        if lasting and message.endswith(": " + os.strerror(getattr(errno, errno_name)) + "."):
            faults.append("an error the code works round once is reported bare when it lasts: " + message)

    if s.command == "save":
        if outcome not in ("saved", "unconfirmed", "failed"):
            faults.append("unknown outcome " + outcome)
        saved = outcome in ("saved", "unconfirmed")
        if game != (AFTER_SAVE if saved else BEFORE_SAVE):
            faults.append("the game in memory does not match the outcome %s: %s" % (outcome, game))
        if saved and on_disk != NEW:
            faults.append("%s reported, but the file holds %r" % (outcome, on_disk))
        if not saved and (on_disk != s.earlier or earlier_file != s.earlier):
            faults.append("failure reported, but the earlier file changed: %r" % on_disk)
    else:
        if outcome not in ("opened", "failed"):
            faults.append("unknown outcome " + outcome)
        if game != (OPENED_EARLIER if outcome == "opened" else IN_PLAY):
            faults.append("the game in memory does not match the outcome %s: %s" % (outcome, game))
        if on_disk != s.earlier or earlier_file != s.earlier:
            faults.append("an open changed the file")
    for temp in temps:
        if temp not in message:
            faults.append("a temporary file is left and the message does not name it: " + temp)
    return faults


def main():
    driver = os.path.abspath(sys.argv[1])
    if shutil.which("strace") is None:
        print("FAILED: strace is needed (scripts/setup.sh --test installs it)")
        return 1
    started = time.monotonic()
    root = tempfile.mkdtemp(prefix="kivra-faults.")
    failures, totals = [], {"calls": 0, "error runs": 0, "kill runs": 0, "lasting runs": 0}
    kill_temps, kill_temps_cleared = 0, 0
    workers = max(2, os.cpu_count() or 2)
    try:
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for s in SCENARIOS:
                # The baseline: the command works, and a saved game opens as the new game.
                first = run_driver(driver, s, root, trace=True)
                faults = judge(first, False)
                outcome = first.stdout.split(b"\t")[0]
                if faults or outcome not in (b"saved", b"opened"):
                    failures.append("%s, without faults: %s" % (s.name, faults or first.stdout))
                    continue
                if s.command == "save":
                    check = Scenario("check", "open", s.game_name, s.game_name, NEW)
                    opened = run_driver(driver, check, root)
                    if opened.stdout.decode().split("\t")[1:2] != [OPENED_NEW]:
                        failures.append("%s: the saved game does not open as the new game: %r"
                                        % (s.name, opened.stdout))
                calls = path_calls(first.log, first.folder)
                for name, _, call in calls:
                    if name not in ERRORS:
                        failures.append("%s: no errors listed for the call %s; add its manual page's" % (s.name, call))
                calls = [c for c in calls if c[0] in ERRORS]
                known = {call for _, _, call in calls}

                def spread(lead_in, name, nth, call):
                    """Every error of one call and a kill there, after the lead-in injections."""
                    jobs = [(lead_in + ["%s:error=%s:when=%d" % (name, e, nth)], True, e, name, nth, call)
                            for e in ERRORS[name]]
                    jobs.append((lead_in + ["%s:signal=KILL:when=%d" % (name, nth)], False, None, name, nth, call))
                    return jobs

                jobs = []
                for name, nth, call in calls:
                    jobs += spread([], name, nth, call)
                results = list(pool.map(lambda j: (j, run_driver(driver, s, root, j[0], trace=j[1])), jobs))

                # Calls met only after a failure, and errors the code got past once.
                later_jobs = []
                for (injections, traced, errno_name, name, nth, call), run in results:
                    if not traced:
                        continue
                    outcome = run.stdout.split(b"\t")[0]
                    if outcome in (b"saved", b"opened") and errno_name != "EINTR":
                        later_jobs.append((["%s:error=%s:when=%d+" % (name, errno_name, nth)], False,
                                           errno_name, name, nth, call + " lasting"))
                    made = path_calls(run.log or "", run.folder)
                    # The injection must land on the call found, or the runs have drifted apart.
                    if (name, nth, call + " INJECTED") not in made:
                        failures.append("%s, %s: the error did not reach the call %s" % (s.name, injections[-1], call))
                    for later_name, later_nth, later_call in made:
                        later_call = later_call.replace(" INJECTED", "")
                        if later_call not in known and later_name in ERRORS:
                            known.add(later_call)
                            later_jobs += [(j[0], False) + j[2:] for j in spread(injections, later_name, later_nth,
                                                                                 later_call)]
                        elif later_name not in ERRORS and later_call not in known:
                            known.add(later_call)
                            failures.append("%s: no errors listed for the call %s; add its manual page's"
                                            % (s.name, later_call))
                results += list(pool.map(lambda j: (j, run_driver(driver, s, root, j[0])), later_jobs))

                counts = {"calls": len(known), "error runs": 0, "kill runs": 0, "lasting runs": 0}
                for (injections, _, errno_name, name, nth, call), run in results:
                    lasting = call.endswith(" lasting")
                    kind = "lasting runs" if lasting else "kill runs" if errno_name is None else "error runs"
                    counts[kind] += 1
                    killed = run.returncode in (-signal.SIGKILL, 128 + signal.SIGKILL)
                    if errno_name is None and not killed:
                        failures.append("%s, %s: the kill did not reach the call %s" % (s.name, injections[-1], call))
                    folder_sync = syncs_a_folder(name, call.replace(" lasting", ""), run.folder)
                    for fault in judge(run, errno_name is None, errno_name, lasting, folder_sync):
                        failures.append("%s, %s: %s" % (s.name, " then ".join(injections), fault))
                    if errno_name is None and s.command == "save" and temporary_files(run.folder):
                        kill_temps += 1
                        # Does a later save to the same folder clear what the kill left?
                        later = subprocess.run([driver, "save", os.path.join(run.folder, s.player_name)],
                                               capture_output=True, env=ENV, timeout=RUN_TIMEOUT)
                        if later.returncode == 0 and not temporary_files(run.folder):
                            kill_temps_cleared += 1
                    shutil.rmtree(run.folder, ignore_errors=True)
                shutil.rmtree(first.folder, ignore_errors=True)
                print("%s: %d calls, %d error runs, %d kill runs, %d lasting-error runs"
                      % (s.name, counts["calls"], counts["error runs"], counts["kill runs"], counts["lasting runs"]))
                print("  calls: " + "; ".join(sorted(known)))
                for key in totals:
                    totals[key] += counts[key]
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("in all: %d calls, %d error runs, %d kill runs, %d lasting-error runs, in %.1f s"
          % (totals["calls"], totals["error runs"], totals["kill runs"], totals["lasting runs"],
             time.monotonic() - started))
    print("kills that left a temporary file: %d; cleared by a later save to that folder: %d"
          % (kill_temps, kill_temps_cleared))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
