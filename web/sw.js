// Keeps the game for playing offline: the page and the module when installed, every other
// file (the assets) as the page fetches it, all from the cache first. A new build has a new
// version, whose cache replaces the old one.
const VERSION = "@VERSION@";
const CACHE = "frostwick-" + VERSION;
const SHELL = ["./", "index.html", "host.js", "frostwick.css", "frostwick.js", "frostwick.wasm",
               "manifest.webmanifest", "assets-order.json", "icons/FrostwickIcon_256.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("frostwick-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const cached = await cache.match(request, { ignoreSearch: true });
      if (cached) return cached;
      const response = await fetch(request);
      if (response.ok && response.type === "basic") cache.put(request, response.clone());
      return response;
    }));
});
