// Keeps the game for playing offline: the page and the module when installed, every other
// file (the assets) as the page fetches it, all from the cache first. A new build has a new
// version, whose cache replaces the old one.
const VERSION = "@VERSION@";
const CACHE = "frostwick-" + VERSION;
const SHELL = ["./", "index.html", "host.js", "frostwick.css", "frostwick.js", "frostwick.wasm",
               "manifest.webmanifest", "assets-order.json",
               ...[32, 48, 64, 128, 256, 512].map((n) => `icons/FrostwickIcon_${n}.png`)];

// The page and the files the title needs, which the page fetched before this took charge.
async function install() {
  const cache = await caches.open(CACHE);
  await cache.addAll(SHELL);
  const order = await (await cache.match("assets-order.json")).json();
  const threads = order.modules && order.modules.threads
    ? ["frostwick-threads.js", "frostwick-threads.wasm", "frostwick-threads.worker.js"] : [];
  await cache.addAll([...threads, ...order.files.slice(0, order.first).map((f) => "assets/" + f)]);
  await self.skipWaiting();
}

self.addEventListener("install", (event) => event.waitUntil(install()));

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("frostwick-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

let opened = null;
const cache = () => (opened = opened || caches.open(CACHE));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const kept = await cache();
    const cached = await kept.match(request, { ignoreSearch: true });
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && response.type === "basic") event.waitUntil(kept.put(request, response.clone()));
    return response;
  })());
});
