// The service worker: keeps one build of the game (the page, its program,
// art and fonts, icons) under a name of that build, so a visit without a
// network starts the game as a visit with one does; the saved progress is
// the browser's own storage and needs nothing here. The page is asked from
// the network first, so a new build is seen at the next visit online; that
// build's worker fills its own cache and deletes the older ones. Requests
// to other origins (the promotion server) are left to the network: offline
// they fail as an absent server does. scripts/web.sh fills in the build.
'use strict';
const version = '@SPARKLE_VERSION@';
const cacheName = 'sparkle-rooms-' + version;
const files = @SPARKLE_CACHED@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('sparkle-rooms-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page itself, whatever its query: the network's when it answers.
    event.respondWith(fetch(request).catch(() => caches.match('./', { cacheName })));
    return;
  }
  event.respondWith(caches.match(request, { cacheName, ignoreSearch: true })
    .then((kept) => kept || fetch(request)));
});
