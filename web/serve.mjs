// Serves the built page folder as a good static host would (Node's own
// modules only): each file with its type; the precompressed .br or .gz copy
// the build wrote beside it when the browser accepts that encoding; names
// that carry a hash of their content kept by browsers for a year, the rest
// asked again each time. The browser test serves the page through this too.
//   node web/serve.mjs [FOLDER] [--port N]    (default build-web/site, 8080)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// sparkle-rooms.0123abcd4567ef89.wasm: a new build gives it a new name.
const hashed = /\.[0-9a-f]{12,}\.[a-z]+$/;

// The encodings the request accepts, best first by our preference.
export function chooseEncodings(acceptEncoding) {
  const accepted = new Map();
  for (const part of String(acceptEncoding || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = params.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    accepted.set(name, q ? Number(q[1]) : 1);
  }
  const ok = (name) => (accepted.has(name) ? accepted.get(name) > 0 : accepted.get('*') > 0);
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => ok(name));
}

async function fileOrNull(file) {
  try {
    return (await stat(file)).isFile() ? file : null;
  } catch {
    return null;
  }
}

// A request handler for the folder. onRequest, when given, sees each
// request and its answer's headers (the browser test counts them).
export function staticHandler(root, onRequest) {
  const folder = path.resolve(root);
  return async (request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(file.startsWith(folder + path.sep) ? 405 : 403).end();
      return;
    }
    const plain = await fileOrNull(file);
    if (!plain) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'Vary': 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    let body = plain;
    for (const [encoding, suffix] of chooseEncodings(request.headers['accept-encoding'])) {
      const packed = await fileOrNull(file + suffix);
      if (packed) {
        body = packed;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    const bytes = await readFile(body);
    headers['Content-Length'] = bytes.length;
    onRequest?.(request, headers);
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : bytes);
  };
}

if (import.meta.url === pathToFileURL(process.argv[1] || '').href) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 8080;
  const root = args[0] || 'build-web/site';
  const server = createServer(staticHandler(root));
  server.listen(port, '127.0.0.1', () => {
    console.log(`serve: ${root} on http://localhost:${server.address().port}/ (Ctrl-C stops)`);
  });
}
