#!/usr/bin/env python3
"""An HTTPS server on 127.0.0.1 for the tests, driven through its standard streams.

Usage: https_peer.py CERT KEY [--plain | --old-tls]

With --plain it serves plain HTTP on its port (a client speaking TLS to it gets
an HTTP answer to its hello); with --old-tls it speaks nothing newer than TLS 1.1.
On start it prints {"port": N}. Then it reads one JSON command a line on standard
input and answers each with one JSON line on standard output:

  {"cmd": "default", "reply": R}   R answers every request while the queue is empty
  {"cmd": "queue", "reply": R}     R answers the next request only (first in, first out)
  {"cmd": "requests"}              {"requests": [...]}, every request so far, in order
  {"cmd": "clear"}                 forgets the requests, empties the queue and ends every
                                   connection open until then; answers once their handlers are
                                   done ("ok": false when one would not end)

A reply R is {"status": int, "headers": [[name, value], ...], "body": base64,
"kind": "normal" | "truncate" | "garbage" | "stall" | "close" | "huge" | "headerflood"
| "longheader" | "endless" | "paced", "size": int, "gzip": bool, "zeros": bool,
"encoding": "gzip" | "deflate" | "rawdeflate", "cut": int, "rate": int, "stop": int,
"read_rate": int, "early": "close" | "read" | "echo" | "once" | "once-notify" | "drain"}: with "read_rate"
the request's body is read at that many bytes a second; "echo" answers 200 once the head is read and sends
the body back as it reads it (its reply's other fields unused); with "early" a "normal" reply is sent as
soon as the request's head is read, and then the connection is closed without reading the body
("close"; the request is recorded with an empty body) or after reading it ("read"); "once" answers from
what one read of the request brought, in one write with Nagle's algorithm left on as most services leave
it, and closes at once with the body unread ("once-notify" sends a TLS close_notify first); "drain" sends
a "huge" reply's head and "size" bytes of body made here once the head is read, reading the body while it
writes, until the body is read or the client goes (the request is recorded with the body bytes read);
a "normal" reply with an "encoding" sends its body compressed that way (deflate with
a zlib header, rawdeflate without) and, with "cut" >= 0, only the first "cut" bytes
of the compressed body under a Content-Length saying so; a "normal" reply whose headers
name a Transfer-Encoding goes without a Content-Length, its body framed as given; "close"
reads the request and closes without a word; "huge" sends "size" bytes of body, the given body first and
then bytes made here (gzip: numbered lines, or with "zeros" zero bytes, compressed
as they are made and sent in chunks with "Content-Encoding: gzip"; "length": false,
without a Content-Length, to the end of the connection); "headerflood" sends the status line and then "size" bytes
of short header lines before its headers and body, "longheader" one header line of
"size" bytes; "endless" sends the status, the headers and the body given, without a
length, and then bytes made here until the client goes; "paced" sends a head of
its own (the status, the headers given, "Content-Length: size" and "Connection:
close") and then "size" bytes of body, the given body first and then bytes made as
"huge" makes them, "rate" bytes a second, holding the connection without a word
once "stop" bytes of body are out (when "stop" >= 0). A request is recorded as
{"method", "path", "headers": [[name, value], ...], "body": base64} before it is
answered, unless a "clear" came since its connection was accepted: what a client left
behind is nobody's request. The server ends when standard input closes.
"""

import base64
import http.client
import io
import json
import select
import socket
import ssl
import sys
import threading
import time
import warnings
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

STALL_LIMIT_SECONDS = 120
# How long a "clear" waits for the handlers it ended, on a loaded machine.
CLEAR_LIMIT_SECONDS = 60

lock = threading.Lock()
# Notified as each connection's handler is done.
connection_done = threading.Condition(lock)
default_reply = {"status": 200, "headers": [], "body": "", "kind": "normal"}
queued_replies = []
recorded_requests = []
# Each "clear" starts a new round; a connection belongs to the round it was
# accepted in.
current_round = 0
open_connections = set()
# The connection the calling handler thread serves.
here = threading.local()


class Connection:
    """A connection being served, in the round it came in."""

    def __init__(self, sock):
        with lock:
            self.sock = sock
            self.round = current_round
            self.ended = False
            open_connections.add(self)

    def wrapped(self, sock):
        with lock:
            self.sock = sock

    def done(self):
        with lock:
            open_connections.discard(self)
            connection_done.notify_all()

    def end(self):
        # The plain socket's shutdown, also under TLS (whose own would undo
        # the TLS object under the handler): the handler's next read ends and
        # its next write fails, whatever it is doing; a paced read stops.
        self.ended = True
        try:
            socket.socket.shutdown(self.sock, socket.SHUT_RDWR)
        except OSError:
            pass


def end_earlier_connections():
    """Ends every connection of an earlier round and waits until its handler
    is done, so that an exchange a client abandoned (an upload still
    arriving, a stalled answer) is over before the next test's begins.
    Called with the lock held."""
    deadline = time.monotonic() + CLEAR_LIMIT_SECONDS
    while True:
        earlier = [c for c in open_connections if c.round < current_round]
        if not earlier:
            return True
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        for connection in earlier:
            connection.end()
        # Woken as a handler is done; the ends are given again meanwhile, for
        # a socket swapped for its TLS one after the last.
        connection_done.wait(min(left, 0.2))


def next_reply():
    with lock:
        return queued_replies.pop(0) if queued_replies else default_reply


# Early answers that read the request themselves rather than through the
# handler's buffered reader; the first two leave Nagle's algorithm on.
RAW_MOMENTS = ("once", "once-notify", "drain")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Each write goes out at once, as a server's answer does: held back for
    # an acknowledgement, the last bytes of an answer given before a close
    # that resets the connection would be lost on this side.
    disable_nagle_algorithm = True

    def setup(self):
        self.reply = next_reply()
        self.disable_nagle_algorithm = self.reply.get("early") not in RAW_MOMENTS[:2]
        super().setup()

    def handle(self):
        if self.reply.get("early") in RAW_MOMENTS:
            self.handle_raw(self.reply)
        else:
            super().handle()

    def log_message(self, format, *args):
        pass

    def read_body(self, rate):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    while self.rfile.readline() not in (b"\r\n", b"\n", b""):
                        pass
                    return body
                body += self.rfile.read(size)
                self.rfile.readline()
        length = int(self.headers.get("Content-Length", "0") or "0")
        if length <= 0:
            return b""
        if not rate:
            return self.rfile.read(length)
        # Fifty pieces a second.
        pieces = []
        started = time.monotonic()
        got = 0
        while got < length and not here.connection.ended:
            piece = self.rfile.read(min(max(1, rate // 50), length - got))
            if not piece:
                break
            pieces.append(piece)
            got += len(piece)
            delay = started + got / rate - time.monotonic()
            if delay > 0:
                time.sleep(delay)
        # An ended connection's body is recorded nowhere: not worth joining.
        return b"" if here.connection.ended else b"".join(pieces)

    def handle_any(self):
        reply = self.reply
        self.close_connection = True
        early = reply.get("early", "")
        if early == "echo":
            self.record(self.echo_body())
            return
        if early:
            # Like a service that refuses an upload from its head alone; a
            # close with the body unread makes the system reset the
            # connection.
            self.answer(reply)
            body = self.read_body(int(reply.get("read_rate", 0))) if early == "read" else b""
            self.record(body)
            return
        body = self.read_body(int(reply.get("read_rate", 0)))
        self.record(body)
        self.answer(reply)

    def handle_raw(self, reply):
        early = reply["early"]
        conn = self.connection
        data = conn.recv(65536)
        if early == "drain":
            while b"\r\n\r\n" not in data:
                piece = conn.recv(65536)
                if not piece:
                    return
                data += piece
        head, _, body = data.partition(b"\r\n\r\n")
        self.requestline, _, fields = head.decode("latin-1").partition("\r\n")
        self.command, self.path = (self.requestline.split(" ") + ["", ""])[:2]
        self.request_version = "HTTP/1.1"
        self.headers = http.client.parse_headers(io.BytesIO(fields.encode("latin-1") + b"\r\n\r\n"))
        if early == "drain":
            self.record(self.drain(reply, body, int(self.headers.get("Content-Length", "0") or "0")))
            return
        self.record(b"")
        # The whole answer in one write, as a service writes a short one.
        self.wfile = io.BytesIO()
        self.answer(reply)
        conn.sendall(self.wfile.getvalue())
        if early == "once-notify":
            conn.setblocking(False)
            try:
                conn.unwrap()
            except (OSError, ssl.SSLError):
                pass

    def drain(self, reply, first, length):
        # Writes a huge answer while reading the body, each as the connection
        # lets it.
        conn = self.connection
        size = int(reply.get("size", 0))
        out = bytearray(b"HTTP/1.1 %d Answer\r\nContent-Type: text/xml\r\nContent-Length: %d\r\n"
                        b"Connection: close\r\n\r\n" % (reply.get("status", 200), size))
        block = b"<a>" + b"x" * (64 * 1024 - 3)
        to_make = size  # made a block at a time as it goes
        body = bytearray(first)
        conn.setblocking(False)
        try:
            while (len(body) < length or out or to_make) and not here.connection.ended:
                if to_make and len(out) < len(block):
                    out += block[: min(len(block), to_make)]
                    to_make -= min(len(block), to_make)
                if not conn.pending():
                    select.select([conn] if len(body) < length else [], [conn] if out else [], [],
                                  STALL_LIMIT_SECONDS)
                try:
                    if len(body) < length:
                        piece = conn.recv(65536)
                        if not piece:
                            break
                        body += piece
                except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
                    pass
                try:
                    if out:
                        del out[: conn.send(out[:16384])]
                except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
                    pass
        except (OSError, ssl.SSLError):
            pass
        return bytes(body)

    def echo_body(self):
        # Answers 200 at once and sends the body back as it reads it, as a
        # streaming service does: the client must go on sending after the
        # answer has begun.
        length = int(self.headers.get("Content-Length", "0") or "0")
        self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                         b"Content-Length: %d\r\nConnection: close\r\n\r\n" % length)
        pieces = []
        got = 0
        while got < length and not here.connection.ended:
            piece = self.rfile.read1(min(65536, length - got))
            if not piece:
                break
            self.wfile.write(piece)
            pieces.append(piece)
            got += len(piece)
        return b"".join(pieces)

    def record(self, body):
        with lock:
            if here.connection.round != current_round:
                return
            recorded_requests.append({
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body": base64.b64encode(body).decode("ascii"),
            })

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = handle_any

    def answer(self, reply):
        kind = reply.get("kind", "normal")
        if kind == "garbage":
            self.wfile.write(b"\x00\x17 this is not HTTP \xff\xfe\r\n\r\n\x01\x02")
            return
        if kind == "stall":
            self.stall()
            return
        if kind == "close":
            return
        if kind == "huge":
            self.answer_huge(reply)
            return
        if kind in ("headerflood", "longheader"):
            self.answer_header_flood(reply, kind)
            return
        if kind == "endless":
            self.answer_endless(reply)
            return
        if kind == "paced":
            self.answer_paced(reply)
            return
        body = base64.b64decode(reply.get("body", ""))
        headers = reply.get("headers", [])
        self.send_response(reply.get("status", 200))
        for name, value in headers:
            self.send_header(name, value)
        encoding = reply.get("encoding")
        if encoding:
            body = compressed(body, encoding)
            if reply.get("cut", -1) >= 0:
                body = body[: reply["cut"]]
            self.send_header("Content-Encoding", "gzip" if encoding == "gzip" else "deflate")
        names = {name.lower() for name, _ in headers}
        if kind == "truncate":
            # The announced length is never reached before the connection ends.
            self.send_header("Content-Length", str(len(body) + 100))
        elif "content-length" not in names and "transfer-encoding" not in names:
            self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if kind == "truncate" else body)

    def answer_huge(self, reply):
        size = int(reply.get("size", 0))
        chunk = 64 * 1024
        if reply.get("gzip"):
            self.answer_huge_gzip(reply, size, chunk)
            return
        self.send_response(reply.get("status", 200))
        headers = reply.get("headers", []) or [["Content-Type", "text/xml"]]
        for name, value in headers:
            self.send_header(name, value)
        if reply.get("length", True):
            self.send_header("Content-Length", str(size))
        self.send_header("Connection", "close")
        self.end_headers()
        block = b"<a>" + b"x" * (chunk - 3)
        first = base64.b64decode(reply.get("body", ""))[:size]
        self.wfile.write(first)
        sent = len(first)
        while sent < size:
            piece = block[: min(chunk, size - sent)]
            self.wfile.write(piece)
            sent += len(piece)

    def answer_huge_gzip(self, reply, size, chunk):
        # Compressed as it is made and sent in chunks: a client that refuses
        # the body early leaves the rest unmade.
        self.send_response(reply.get("status", 200))
        headers = reply.get("headers", []) or [["Content-Type", "text/xml"]]
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Transfer-Encoding", "chunked")
        self.send_header("Connection", "close")
        self.end_headers()
        packer = zlib.compressobj(9, zlib.DEFLATED, 31)
        first = base64.b64decode(reply.get("body", ""))[:size]
        sent = 0
        number = 0
        while sent < size:
            if sent == 0 and first:
                piece = first
            elif reply.get("zeros"):
                piece = bytes(min(chunk, size - sent))
            else:
                lines = b"".join(b"<n>%010d</n>\n" % (number + i) for i in range(chunk // 18 + 1))
                number += chunk // 18 + 1
                piece = lines[: min(chunk, size - sent)]
            sent += len(piece)
            self.write_chunk(packer.compress(piece))
        self.write_chunk(packer.flush())
        self.wfile.write(b"0\r\n\r\n")

    def write_chunk(self, data):
        if data:
            self.wfile.write(b"%x\r\n" % len(data) + data + b"\r\n")

    def answer_paced(self, reply):
        size = int(reply.get("size", 0))
        rate = max(1, int(reply.get("rate", 1)))
        stop = int(reply.get("stop", -1))
        head = b"HTTP/1.1 %d OK\r\n" % reply.get("status", 200)
        for name, value in reply.get("headers", []):
            head += ("%s: %s\r\n" % (name, value)).encode("latin-1")
        head += b"Content-Length: %d\r\nConnection: close\r\n\r\n" % size
        self.wfile.write(head)
        chunk = 64 * 1024
        block = b"<a>" + b"x" * (chunk - 3)
        body = base64.b64decode(reply.get("body", ""))[:size]
        # Fifty pieces a second, or one byte at a time on a slower drip.
        piece_size = max(1, rate // 50)
        started = time.monotonic()
        sent = 0
        while sent < size:
            if 0 <= stop <= sent:
                self.stall()
                return
            end = min(size, sent + piece_size)
            if stop >= 0:
                end = min(end, stop)
            # The given body, then blocks as "huge" makes them.
            piece = b""
            at = sent
            while at < end:
                if at < len(body):
                    part = body[at:end]
                else:
                    part = block[(at - len(body)) % chunk :][: end - at]
                piece += part
                at += len(part)
            self.wfile.write(piece)
            sent = end
            delay = started + sent / rate - time.monotonic()
            if delay > 0:
                time.sleep(delay)

    def answer_header_flood(self, reply, kind):
        # Written piece by piece, never held whole: the client is expected to
        # give up long before the end, and a write then fails.
        size = int(reply.get("size", 0))
        chunk = 64 * 1024
        self.wfile.write(b"HTTP/1.1 %d OK\r\n" % reply.get("status", 200))
        if kind == "headerflood":
            line = b"X-Flood: 0123456789abcdef\r\n"
            block = line * (chunk // len(line))
        else:
            self.wfile.write(b"X-Long: ")
            block = b"y" * chunk
        sent = 0
        while sent < size:
            piece = block[: min(len(block), size - sent)]
            self.wfile.write(piece)
            sent += len(piece)
        if kind == "longheader":
            self.wfile.write(b"\r\n")
        self.send_rest_of_head(reply)

    def send_rest_of_head(self, reply):
        body = base64.b64decode(reply.get("body", ""))
        for name, value in reply.get("headers", []):
            self.wfile.write(("%s: %s\r\n" % (name, value)).encode("latin-1"))
        self.wfile.write(b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(body))
        self.wfile.write(body)

    def answer_endless(self, reply):
        self.send_response(reply.get("status", 200))
        for name, value in reply.get("headers", []):
            self.send_header(name, value)
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(base64.b64decode(reply.get("body", "")))
        block = b"0123456789abcdef" * 4096
        while True:
            self.wfile.write(block)

    def stall(self):
        # Holds the connection without a word until the client gives up.
        deadline = time.monotonic() + STALL_LIMIT_SECONDS
        while time.monotonic() < deadline:
            readable, _, _ = select.select([self.connection], [], [], 0.2)
            if readable:
                try:
                    if not self.connection.recv(4096):
                        return
                except (OSError, ssl.SSLError):
                    return


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context

    def server_bind(self):
        # A fixed, small receive buffer: what a handler has not read yet
        # stays in the client's send queue, as on a slow line, rather than
        # in megabytes of buffer here.
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 256 * 1024)
        super().server_bind()

    def finish_request(self, request, client_address):
        # The handshake runs in the connection's own thread, so a client that
        # stalls or refuses the certificate holds up nobody else.
        request.settimeout(10)
        here.connection = Connection(request)
        try:
            self.serve(request, client_address)
        finally:
            here.connection.done()

    def serve(self, request, client_address):
        if self.context is None:
            try:
                self.RequestHandlerClass(request, client_address, self)
            except OSError:
                pass
            return
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except (OSError, ssl.SSLError):
            return
        here.connection.wrapped(tls)
        try:
            self.RequestHandlerClass(tls, client_address, self)
        except (OSError, ssl.SSLError):
            pass
        finally:
            tls.close()

    def handle_error(self, request, client_address):
        pass


def answer(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


def compressed(body, encoding):
    wbits = {"gzip": 31, "deflate": 15, "rawdeflate": -15}[encoding]
    packer = zlib.compressobj(9, zlib.DEFLATED, wbits)
    return packer.compress(body) + packer.flush()


def main():
    context = None
    if "--plain" not in sys.argv[3:]:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[1], sys.argv[2])
        if "--old-tls" in sys.argv[3:]:
            context.set_ciphers("DEFAULT:@SECLEVEL=0")
            with warnings.catch_warnings():
                # An old protocol is what this peer is for.
                warnings.simplefilter("ignore", DeprecationWarning)
                context.minimum_version = ssl.TLSVersion.TLSv1
                context.maximum_version = ssl.TLSVersion.TLSv1_1
    server = Server(context)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    answer({"port": server.server_address[1]})

    global default_reply, current_round
    for line in sys.stdin:
        if not line.strip():
            continue
        command = json.loads(line)
        cmd = command.get("cmd")
        with lock:
            if cmd == "default":
                default_reply = command["reply"]
                answer({"ok": True})
            elif cmd == "queue":
                queued_replies.append(command["reply"])
                answer({"ok": True})
            elif cmd == "requests":
                answer({"requests": list(recorded_requests)})
            elif cmd == "clear":
                recorded_requests.clear()
                queued_replies.clear()
                current_round += 1
                answer({"ok": end_earlier_connections()})
            else:
                answer({"error": "unknown command"})


if __name__ == "__main__":
    main()
