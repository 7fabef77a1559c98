#!/usr/bin/python3
"""Foreign-client test for fpsim: a client that shares no code with fptool.

Starts fpsim (path in argv[1]) on a private XDG_RUNTIME_DIR, opens the published
link, sets the terminal raw at 9600 8N1, sends the status query frame
(01 24 20 4A 05 30 30 39 33 03), reads the reply as it arrives (fpsim sends at
the line speed: the frame is whole when its LEN says so) and checks that it is
well-formed with six status bytes. Standard library only.
"""
import os
import select
import subprocess
import sys
import tempfile
import termios
import time
import tty


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def checksum(body):
    s = sum(body)
    return bytes(0x30 + ((s >> sh) & 0xF) for sh in (12, 8, 4, 0))


def read_reply(fd, limit):
    """Reads one reply frame as it arrives: SYN (16) before it means the device is busy;
    the frame is complete when its LEN says so. Gives up only after `limit` seconds."""
    reply = b""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if len(reply) >= 2 and len(reply) >= reply[1] - 0x20 + 6:
            break
        r, _, _ = select.select([fd], [], [], 0.05)
        if r:
            reply += os.read(fd, 256)
            if not reply.startswith(b"\x01"):
                reply = reply.lstrip(b"\x16")  # busy: SYN before the reply
    return reply


def main():
    fpsim = sys.argv[1] if len(sys.argv) > 1 else "build/bin/fpsim"
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        proc = subprocess.Popen([fpsim, "--exit-on-eof"], env=env,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            port_line = proc.stdout.readline().decode().split()
            ready = proc.stdout.readline().decode().strip()
            if ready != "ready" or len(port_line) != 3 or port_line[0] != "port":
                fail("fpsim did not start: %r %r" % (port_line, ready))
            link = os.path.join(runtime, "fptool", "ports", "fpsim0")
            if os.readlink(link) != port_line[2]:
                fail("link %s does not point at %s" % (link, port_line[2]))

            fd = os.open(link, os.O_RDWR | os.O_NOCTTY)
            tty.setraw(fd)
            attrs = termios.tcgetattr(fd)
            attrs[4] = attrs[5] = termios.B9600              # ispeed, ospeed
            attrs[2] &= ~(termios.CSIZE | termios.PARENB | termios.CSTOPB)
            attrs[2] |= termios.CS8 | termios.CLOCAL | termios.CREAD
            termios.tcsetattr(fd, termios.TCSANOW, attrs)

            os.write(fd, bytes.fromhex("01 24 20 4A 05 30 30 39 33 03"))
            reply = read_reply(fd, 5.0)
            os.close(fd)
            print("reply:", reply.hex(" ").upper())

            # 01 LEN SEQ CMD data 04 s0..s5 05 c c c c 03
            if len(reply) < 17 or reply[0] != 0x01 or reply[-1] != 0x03:
                fail("not a reply frame")
            if reply[2] != 0x20 or reply[3] != 0x4A:
                fail("SEQ/CMD not echoed")
            sep = reply.index(0x04, 4)
            status = reply[sep + 1:sep + 7]
            if len(status) != 6 or reply[sep + 7] != 0x05:
                fail("six status bytes and 05 expected")
            if any(b & 0x80 == 0 for b in status):
                fail("bit 7 of every status byte must be set")
            body = reply[1:sep + 8]
            if reply[1] != 0x20 + len(body):
                fail("LEN %#x, expected %#x" % (reply[1], 0x20 + len(body)))
            if reply[sep + 8:sep + 12] != checksum(body):
                fail("checksum")
            if len(reply) != sep + 13:
                fail("trailing bytes")
            print("status:", "".join("%d;" % b for b in status))
        finally:
            proc.stdin.close()
            try:
                proc.wait(timeout=3)
            except subprocess.TimeoutExpired:
                proc.kill()
                fail("fpsim did not exit on EOF")
        if os.path.lexists(os.path.join(runtime, "fptool", "ports", "fpsim0")):
            fail("link not removed on exit")
    print("PASS")


if __name__ == "__main__":
    main()
