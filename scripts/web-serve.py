#!/usr/bin/python3
# Serves a folder on 127.0.0.1 with the content types a browser wants for the game's page
# (WebAssembly streaming needs application/wasm), and no caching headers beyond the defaults.
#   web-serve.py DIR [PORT]
import functools
import http.server
import sys

TYPES = {
    '.wasm': 'application/wasm',
    '.js': 'text/javascript',
    '.webmanifest': 'application/manifest+json',
    '.ttf': 'font/ttf',
    '.png': 'image/png',
    '.html': 'text/html; charset=utf-8',
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8765
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', port), functools.partial(Handler, directory=folder))
    print(f'lingfu: the game is at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops)',
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
