#!/usr/bin/env python3
"""https_server.py: the update tests' home page, on 127.0.0.1 over HTTPS.

Usage: https_server.py ROOT CERT KEY
Serves the files under ROOT; prints the port it listens on, then serves until
stdin closes. A path under /silent/ is accepted and never answered, as a server
that hangs would; a path under /slow/ trickles its file out a byte at a time.
"""
import http.server
import os
import ssl
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("/silent/"):
            time.sleep(3600)
            return
        if self.path.startswith("/slow/"):
            name = os.path.join(self.directory, self.path.lstrip("/"))
            try:
                data = open(name, "rb").read()
            except OSError:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            try:
                for i in range(0, len(data), 8192):
                    self.wfile.write(data[i:i + 8192])
                    self.wfile.flush()
                    time.sleep(0.05)
            except OSError:
                pass
            return
        super().do_GET()


def main():
    root, cert, key = sys.argv[1:4]
    handler = lambda *a, **k: Handler(*a, directory=root, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()  # the test closes it to stop us
    os._exit(0)


if __name__ == "__main__":
    main()
