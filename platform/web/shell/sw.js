// Keeps the game's files, so that it opens and plays with the network gone. tools/web.sh fills
// in the version and the list of files at each build; a new build replaces the old copy.
'use strict';
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'pasta-kitchen-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('pasta-kitchen-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The site's own files come from the copy (the page with any query is the page); anything else
// goes to the network as usual.
self.addEventListener('fetch', function (event) {
  var url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  var path = url.pathname.substring(self.registration.scope.length - self.location.origin.length);
  if (path === '') path = './';
  if (FILES.indexOf(path) < 0) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(path).then(function (hit) { return hit || fetch(event.request); });
  }));
});
