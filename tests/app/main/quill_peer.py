#!/usr/bin/env python3
"""A command-interface client that writes the exchange files directly, as a program in another
language would, and checks the running program's answers. Usage: quill_peer.py FOLDER"""
import os
import sys
import time

FOLDER = sys.argv[1]


def path(name):
    return os.path.join(FOLDER, name)


def write(name, text=""):
    # Written under another name and renamed, so the server never reads half a file.
    temporary = path(name + ".peer")
    with open(temporary, "wb") as f:
        f.write(text.encode("utf-8"))
    os.rename(temporary, path(name))


def wait_for(test, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.01)
    sys.exit("timed out waiting for " + what)


def send(*lines):
    write("Command.Quill", "".join(line + "\r\n" for line in lines))
    write("CommandReady.Quill")
    wait_for(lambda: os.path.exists(path("ResponseReady.Quill")), 60, "the reply to " + lines[0])
    with open(path("Response.Quill"), "rb") as f:
        reply = f.read().decode("utf-8")
    os.remove(path("Response.Quill"))
    os.remove(path("ResponseReady.Quill"))
    return reply.split("\r\n")[:-1] if reply else []


def check(condition, message):
    if not condition:
        sys.exit("failed: " + message)


wait_for(lambda: os.path.isdir(FOLDER), 120, "the exchange folder")
check(os.stat(FOLDER).st_mode & 0o077 == 0, "the exchange folder is open to others")

# Another version is refused and the server keeps waiting for a client.
write("ConnectRequest.Quill", "2.0\r\n")
wait_for(lambda: not os.path.exists(path("ConnectRequest.Quill")), 120, "the version 2.0 request")
time.sleep(0.3)
check(not os.path.exists(path("ConnectionAccepted.Quill")), "version 2.0 was accepted")

write("ConnectRequest.Quill", "1.0\r\n")
wait_for(lambda: os.path.exists(path("ConnectionAccepted.Quill")), 60, "the acceptance")
os.remove(path("ConnectionAccepted.Quill"))

# Unknown words, words in other case and empty commands get the empty reply.
for command in (["NoSuchWord"], ["loadindexrows"], [""]):
    check(send(*command) == [], "reply to %r" % command)

# The rows of the view, when the program serves them: one line of 18 fields a record.
rows = send("LoadIndexRows")
check(len(rows) == 5 and all(len(r.split("\t")) == 18 for r in rows),
      "LoadIndexRows gave %r" % rows)

# "TimeoutTest" answers late, with the empty reply; a probe is answered meanwhile.
write("Command.Quill", "TimeoutTest\r\n")
write("CommandReady.Quill")
started = time.monotonic()
time.sleep(1.0)
write("TimeOutQuery.Quill")
wait_for(lambda: not os.path.exists(path("TimeOutQuery.Quill")), 3, "the probe's answer")
check(not os.path.exists(path("ResponseReady.Quill")), "TimeoutTest answered early")
wait_for(lambda: os.path.exists(path("ResponseReady.Quill")), 30, "the TimeoutTest reply")
check(time.monotonic() - started >= 4.5, "TimeoutTest answered early")
with open(path("Response.Quill"), "rb") as f:
    check(f.read() == b"", "TimeoutTest's reply is not empty")
os.remove(path("Response.Quill"))
os.remove(path("ResponseReady.Quill"))

write("DisconnectRequest.Quill")
wait_for(lambda: not os.path.exists(path("DisconnectRequest.Quill")), 30, "the disconnect")
print("peer done")
