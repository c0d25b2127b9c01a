"""One interactive simulator process: send player controls, read the JSON lines they produce."""
import json
import subprocess

from .ledger import WATCHED, Ledger


class SimError(RuntimeError):
    pass


class Sim:
    def __init__(self, binary, seed, prefs, content=None):
        cmd = [binary, "sim", "--seed", str(seed), "--prefs", prefs]
        if content:
            cmd += ["--content", content]
        cmd.append("-")
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)
        self.events = []  # analytics and event names seen since the last take_events()
        self.time = 0.0
        self.ledger = Ledger()
        # The trace books every change of money; most of its lines are skipped unparsed.
        self.proc.stdin.write("trace on\n")

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def _read_until(self, kind):
        # Every answer ends with the dump asked for, so reading up to it keeps the two in step.
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise SimError("the simulator ended: " + self.proc.stderr.read()[-500:])
            if '"type":"event"' in line and _event_name(line) not in WATCHED:
                continue
            try:
                msg = json.loads(line)
            except ValueError:
                continue
            self.time = msg.get("time", self.time)
            t = msg.get("type")
            if t == "event":
                self.ledger.on_event(msg["name"], msg.get("args", []))
            elif t == "analytics":
                self.events.append(msg.get("name", ""))
            elif t == "log":
                self.events.append("log:" + msg.get("text", ""))
            if t == kind:
                return msg

    def do(self, *commands):
        """Runs the commands and returns the state after them."""
        self.proc.stdin.write("\n".join(commands + ("dump state",)) + "\n")
        self.proc.stdin.flush()
        return self._read_until("state")

    def ui(self):
        self.proc.stdin.write("dump ui\n")
        self.proc.stdin.flush()
        return {w["id"]: w for w in self._read_until("ui")["widgets"]}

    def take_events(self):
        seen, self.events = self.events, []
        return seen


def _event_name(line):
    start = line.find('"name":"') + 8
    return line[start:line.find('"', start)]
