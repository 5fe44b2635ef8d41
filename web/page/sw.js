// Keeps every file of the page for offline play, in a cache named by the page's version: a new
// version fills its own cache while the old one still serves, then takes over and removes it.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'pellimor-' + VERSION;
// The sounds the page makes and keeps itself, under the version of their recipes.
const SOUNDS = 'pellimor-sounds-@SOUNDS_VERSION@';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('pellimor-') && k !== CACHE && k !== SOUNDS)
        .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries the launch options: any query opens the same page.
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
