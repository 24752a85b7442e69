#!/usr/bin/env python3
"""An HTTPS server on loopback for the update tests: serve.py ADDRESS CERTIFICATE

Serves the current folder. A file NAME.fault beside a document says how its transfer goes wrong.
It makes the file "listening" once it is, and removes it as it ends, which "stop" asks for.
"""

import http.server
import ssl
import sys
import threading
import time
import urllib.parse
from pathlib import Path


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        document = Path(self.path.lstrip("/"))
        fault_file = Path(f"{document}.fault")
        fault = fault_file.read_text() if fault_file.exists() else ""
        found = document.is_file()
        body = document.read_bytes() if found else b"404 Not Found"

        self.send_response(500 if fault == "error status" else 200 if found else 404)
        if fault != "no length":
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[:len(body) // 2] if fault in ("short", "stall") else body)
        while fault == "stall":  # Just enough to keep the client from timing out.
            time.sleep(1)
            self.wfile.write(b"x")

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, *_):
        pass  # Clients hang up on purpose.


def main():
    address, certificate = sys.argv[1:]
    stem = Path(__file__).parent / certificate
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(f"{stem}.pem", f"{stem}.key")

    with Server(("127.0.0.1", urllib.parse.urlsplit(address).port), Handler) as server:
        server.socket = context.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)
        threading.Thread(target=server.serve_forever, args=(0.02,), daemon=True).start()
        Path("listening").touch()
        while not Path("stop").exists():
            time.sleep(0.02)
        server.shutdown()
    Path("listening").unlink()


main()
