// The browser build in Debian's headless chromium: node tests/web/browser.test.mjs URL
// NATIVE_BINARY OUT_DIR (tests/web/run sets it up). A phone-sized page with touch plays
// level 1 and the postcard from the title by touch events alone, the postcard typed into
// the page's input element and its photo downloaded; every level's script gives the
// headless runner's trace; a reload with the network cut plays from the service worker's
// cache. Figures (load and frame times) are printed, never asserted.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

const [url, native, out] = process.argv.slice(2);
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const require = createRequire(path.join(root, "build", "web-test", "node_modules", "x.js"));
const { chromium } = require("playwright-core");
const scripts = path.join(root, "tools", "scripts");
fs.mkdirSync(out, { recursive: true });

const PHONE = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
const SPEED = 4;  // a touch play at four times the speed, in the same 1/60 s steps

let browser;
test.before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    // Sound needs a tap first, as on a phone.
    args: ["--no-sandbox", "--autoplay-policy=user-gesture-required"],
  });
});
test.after(async () => { await browser.close(); });

// A page whose console errors, uncaught exceptions and requested paths are collected.
async function openPage(context, query) {
  const page = await context.newPage();
  page.problems = [];
  page.fetched = [];
  page.on("request", (r) => page.fetched.push(decodeURIComponent(new URL(r.url()).pathname)));
  page.on("console", (m) => { if (m.type() === "error") page.problems.push(m.text()); });
  page.on("pageerror", (e) => page.problems.push(e.message));
  // The game's scripts, and the few of these tests' own.
  await page.route("**/test-scripts/*", (r) => {
    const name = path.basename(new URL(r.request().url()).pathname);
    const own = path.join(root, "tests", "web", name);
    r.fulfill({ body: fs.readFileSync(fs.existsSync(own) ? own : path.join(scripts, name)) });
  });
  await page.goto(url + query);
  return page;
}

const state = (page, expression) => page.evaluate(expression);
const waitFor = (page, fn, arg, timeout = 120000) => page.waitForFunction(fn, arg, { timeout });

function parseScript(name) {
  const commands = [];
  const file = path.isAbsolute(name) ? name : path.join(scripts, name);
  for (const raw of fs.readFileSync(file, "utf8").split("\n")) {
    const line = raw.replace(/^\s+/, "");
    if (!line || line.startsWith("#")) continue;
    const [word, ...rest] = line.split(/\s+/);
    commands.push({ word, args: rest.map(Number), text: line.slice(word.length + 1) });
  }
  return commands;
}

// Events of a trace (JSON Lines).
const events = (text) => text.split("\n").filter(Boolean).map((l) => JSON.parse(l));

// The headless runner's trace of a script (a name in tools/scripts, or a path), and its shots.
function headlessRun(script, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "frostwick-web-"));
  try {
    const shots = path.join(dir, "shots");
    execFileSync(native, ["--headless", "--seed", "1", "--script", path.resolve(scripts, script),
                          "--trace", path.join(dir, "trace.jsonl"), "--data-dir", path.join(dir, "data"),
                          "--shots", shots, ...options], { stdio: ["ignore", "ignore", "inherit"] });
    const pictures = {};
    for (const name of fs.existsSync(shots) ? fs.readdirSync(shots) : []) pictures[name] = fs.readFileSync(path.join(shots, name));
    return { trace: fs.readFileSync(path.join(dir, "trace.jsonl"), "utf8"), shots: pictures };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
const headlessTrace = (script) => headlessRun(script).trace;

// Plays a script by touch: its taps and drags as touch events on the canvas, its typing on
// the phone's keyboard into the focused input, its waits as the game's own frames.
async function playByTouch(page, script, onShot) {
  const cdp = await page.context().newCDPSession(page);
  const box = await page.locator("#game").boundingBox();
  const at = (x, y) => ({ x: box.x + (x / 1024) * box.width, y: box.y + ((768 - y) / 768) * box.height, id: 0 });
  const frame = () => state(page, () => window.frostwick.gameFrame);
  let due = 0;  // the script counts from the launch
  // Each input in a frame of its own, as a script has it.
  const nextFrame = async () => {
    const now = await frame();
    due = Math.max(due, now) + 1;
    await waitFor(page, (f) => window.frostwick.gameFrame >= f, due);
  };
  const touch = async (type, x, y) => {
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [at(x, y)] });
    await nextFrame();
  };
  for (const c of parseScript(script)) {
    const [a, b, x2, y2, n] = c.args;
    switch (c.word) {
      case "wait":
        // From the script's time, or from now when the page was late (loading) to start.
        due = Math.max(due, await frame()) + Math.ceil(a * 60 - 1e-6);
        await waitFor(page, (f) => window.frostwick.gameFrame >= f, due);
        break;
      case "tap": await touch("touchStart", a, b); await touch("touchEnd", a, b); break;
      case "down": await touch("touchStart", a, b); break;
      case "move": await touch("touchMove", a, b); break;
      case "up": await touch("touchEnd", a, b); break;
      case "drag":
        await touch("touchStart", a, b);
        for (let i = 1; i <= n; i++) await touch("touchMove", a + ((x2 - a) * i) / n, b + ((y2 - b) * i) / n);
        await touch("touchEnd", x2, y2);
        break;
      case "type":
        assert.equal(await state(page, () => document.activeElement.id), "typing", "the input element has the keyboard");
        // Accented letters composed, as a phone keyboard or an IME makes them: the bare letter
        // first, then the whole character.
        for (const part of c.text.match(/[\x00-\x7f]+|[^\x00-\x7f]/g)) {
          if (part.charCodeAt(0) < 0x80) {
            await page.keyboard.insertText(part);
          } else {
            const bare = part.normalize("NFD")[0];
            await cdp.send("Input.imeSetComposition", { text: bare, selectionStart: 1, selectionEnd: 1 });
            await cdp.send("Input.insertText", { text: part });
          }
        }
        await nextFrame();
        break;
      case "erase": for (let i = 0; i < a; i++) await page.keyboard.press("Backspace"); await nextFrame(); break;
      case "enter": await page.keyboard.press("Enter"); await nextFrame(); break;
      case "key": await page.keyboard.press("Escape"); await nextFrame(); break;
      case "reward":
        // The page's host shows a break card instead of a video; the flag is set when it ends.
        due = Math.max(due, await frame()) + 3 * 60 + 2;
        await waitFor(page, (f) => window.frostwick.gameFrame >= f, due);
        break;
      case "shot": if (onShot) await onShot(c.text); break;
      case "dump": break;
      default: throw new Error(`${script}: no touch for '${c.word}'`);
    }
  }
  await cdp.detach();
}

async function startPhone(query) {
  const context = await browser.newContext({ ...PHONE, acceptDownloads: true });
  const page = await openPage(context, query);
  await waitFor(page, () => window.frostwick.allFilesAt !== undefined);
  return { context, page };
}

function report(name, page) {
  return state(page, () => ({
    title: window.frostwick.startedAt, all: window.frostwick.allFilesAt, frames: window.frostwick.frameStats(),
    threads: window.frostwick.threads,
  })).then((r) => console.log(`# web ${name}: title shown at ${r.title.toFixed(0)} ms, every file at ` +
    `${r.all.toFixed(0)} ms; a turn's work median ${r.frames.median.toFixed(2)} ms, 95% ${r.frames.p95.toFixed(2)} ms, ` +
    `longest ${r.frames.max.toFixed(1)} ms over ${r.frames.frames} turns; threads ${r.threads}`));
}

// The scenes in order, and every sound the headless run of the script played.
function assertSamePlay(touchTrace, headless) {
  const scenes = (t) => events(t).filter((e) => e.ev === "scene").map((e) => e.name);
  assert.deepEqual(scenes(touchTrace), scenes(headless), "the same screens, in the same order");
  const sounds = (t) => new Set(events(t).filter((e) => e.ev === "effect").map((e) => e.file));
  const played = sounds(touchTrace), expected = sounds(headless);
  const missing = [...expected].filter((f) => !played.has(f));
  // A few voice lines are picked at random, and a touch play's random numbers go with the
  // frames its touches land in: such a line may be another of its pool (or one played already).
  assert.ok(missing.length <= 2, `every sound of the headless play was played (missing ${missing})`);
  assert.ok(played.size >= expected.size - 2, `${played.size} sounds against ${expected.size}`);
}

async function assertSoundReachedWebAudio(page) {
  const audio = await state(page, () => ({ ...window.frostwick.audio.stats, state: window.frostwick.audio.context?.state }));
  assert.equal(audio.state, "running", "the first tap started WebAudio");
  assert.ok(audio.effectsStarted > 10 && audio.decoded > 5, `effects reached WebAudio: ${JSON.stringify(audio)}`);
  assert.equal(audio.failed, 0, "every sound decoded");
  assert.equal(audio.musicStarted > 0, true, "the music plays");
}

test("a phone plays level 1 from the title to its celebration by touch alone, with sound", async () => {
  const { context, page } = await startPhone(`?speed=${SPEED}&trace=1&seed=1`);
  let shots = 0;
  await playByTouch(page, "level1.script", async (name) => {
    if (shots++ < 2) await page.locator("#game").screenshot({ path: path.join(out, "touch-" + name) });
  });
  const trace = await state(page, () => window.frostwick.traceText);
  assertSamePlay(trace, headlessTrace("level1.script"));
  await assertSoundReachedWebAudio(page);
  await report("level 1 by touch", page);
  assert.deepEqual(page.problems, [], "no console errors");
  await context.close();
});

test("the postcard is typed through the input element and its photo downloaded", async () => {
  const { context, page } = await startPhone(`?speed=${SPEED}&trace=1&seed=1`);
  const download = page.waitForEvent("download", { timeout: 120000 });
  await playByTouch(page, "level10.script");
  const file = await download;
  assert.match(file.suggestedFilename(), /^Frostwick-\d{8}-\d{6}\.png$/);
  const png = fs.readFileSync(await file.path());
  fs.writeFileSync(path.join(out, "downloaded-photo.png"), png);
  assert.equal(png.subarray(1, 4).toString(), "PNG");
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1024, 768], "the photo's size");
  // The text reached the game whole, each composed letter once, never its bare letter.
  const typed = await state(page, () => window.frostwick.typed);
  assert.equal(typed.join(""), "LéaDear Santa, a sled and snow, please! Joyeux Noël");
  assert.ok(typed.includes("é") && typed.includes("ë"), `composed letters arrive by themselves: ${JSON.stringify(typed)}`);
  const trace = await state(page, () => window.frostwick.traceText);
  assertSamePlay(trace, headlessTrace("level10.script"));
  // The settings the play wrote (the reward flag of its break cards) are in the browser's storage.
  await waitFor(page, () => (localStorage.getItem("frostwick:settings.txt") || "").includes("AllowApplovin"));
  assert.deepEqual(page.problems, [], "no console errors");
  await context.close();
});

test("every level's script gives the same trace in the browser as headless, with threads and without", async () => {
  const context = await browser.newContext(PHONE);
  for (let level = 1; level <= 10; level++) {
    const script = `level${level}.script`;
    // The module with threads plays the odd levels.
    const threads = level % 2;
    const page = await openPage(context, `?script=test-scripts/${script}&seed=1&fast=1&threads=${threads}`);
    await waitFor(page, () => window.frostwick.ended);
    assert.equal(await state(page, () => window.frostwick.threads), threads === 1, "the module asked for");
    const result = await state(page, () => {
      const shots = window.frostwick.shots();
      const first = Object.keys(shots).sort()[0];
      return { trace: window.frostwick.traceText, status: window.frostwick.scriptStatus, first,
               shot: first ? Array.from(shots[first]) : [] };
    });
    assert.equal(result.status, 0, `${script} ran to its end`);
    assert.equal(result.trace, headlessTrace(script), `${script}: the browser's trace is the headless one`);
    // Each level's first stage, kept for looking at.
    if (result.first) fs.writeFileSync(path.join(out, result.first), Buffer.from(result.shot));
    assert.deepEqual(page.problems, [], `${script}: no console errors`);
    await page.close();
  }
  await context.close();
});

// The RGBA pixels of a rectangle (x, y from the top left) of each PNG, decoded by the page.
const pixelsOf = (page, pngs, rect) => page.evaluate(async ({ pngs, rect }) => Promise.all(pngs.map(async (png) => {
  const bitmap = await createImageBitmap(new Blob([new Uint8Array(png)], { type: "image/png" }));
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = canvas.getContext("2d");
  g.drawImage(bitmap, 0, 0);
  return Array.from(g.getImageData(rect.x, rect.y, rect.w, rect.h).data);
})), { pngs: pngs.map((p) => Array.from(p)), rect });

test("letters the game's fonts lack and colour emoji show on the card as on the desktop", async () => {
  const context = await browser.newContext(PHONE);
  const script = path.join(root, "tests", "web", "typed-letters.script");
  const page = await openPage(context, "?script=test-scripts/typed-letters.script&seed=1&fast=1");
  await waitFor(page, () => window.frostwick.ended);
  const shots = await state(page, () => Object.fromEntries(Object.entries(window.frostwick.shots()).map(([k, v]) => [k, Array.from(v)])));
  for (const [name, png] of Object.entries(shots)) fs.writeFileSync(path.join(out, name), Buffer.from(png));
  const desktop = headlessRun(script);
  assert.equal(await state(page, () => window.frostwick.traceText), desktop.trace, "the browser's trace is the headless one");
  // The card's second and third text lines: "Zoé Łucj ❄🎄" and "Привет".
  const lines = { x: 660, y: 415, w: 280, h: 75 };
  const [before, typed, onDesktop] = await pixelsOf(page, [shots["typed_00_card.png"], shots["typed_02_card.png"],
                                                           desktop.shots["typed_02_card.png"]], lines);
  let ink = 0, coloured = 0, desktopInk = 0, difference = 0, lowerInk = 0, desktopLowerInk = 0;
  for (let i = 0; i < typed.length; i += 4) {
    const changed = (px) => Math.abs(px[i] - before[i]) + Math.abs(px[i + 1] - before[i + 1]) + Math.abs(px[i + 2] - before[i + 2]) > 90;
    const lower = i / 4 >= 45 * lines.w;  // the third line's rows: wrapped there alike
    if (changed(typed)) { ink++; if (lower) lowerInk++; }
    if (changed(onDesktop)) { desktopInk++; if (lower) desktopLowerInk++; }
    // Neither the card's white nor the lettering's blue: the emoji's own colours.
    if (changed(typed) && typed[i + 1] > typed[i + 2] + 30) coloured++;
    for (let k = 0; k < 3; k++) difference += Math.abs(typed[i + k] - onDesktop[i + k]);
  }
  assert.ok(ink > 1500, `the typed lines have ink (${ink} pixels)`);
  assert.ok(Math.abs(ink - desktopInk) < desktopInk / 5, `as much ink as on the desktop (${ink} against ${desktopInk})`);
  assert.ok(coloured > 100, `the tree is green (${coloured} pixels)`);
  assert.ok(Math.abs(lowerInk - desktopLowerInk) < desktopLowerInk / 5 + 20,
            `the line wraps as on the desktop (${lowerInk} pixels of ink below against ${desktopLowerInk})`);
  const mean = difference / ((typed.length / 4) * 3);
  console.log(`# web typed letters: ${ink} pixels of ink against the desktop's ${desktopInk}, mean difference ${mean.toFixed(2)}`);
  assert.ok(mean < 4, `the lines look as on the desktop (mean difference ${mean})`);
  assert.deepEqual(page.problems, [], "no console errors");
  await context.close();
});

test("a German browser plays in German, fetching German files alone; ?lang= overrides it", async () => {
  const context = await browser.newContext({ ...PHONE, locale: "de-DE" });
  const script = path.join(root, "tests", "web", "level1-opening.script");
  const open = async (query) => {
    const page = await openPage(context, `?script=test-scripts/level1-opening.script&seed=1&fast=1${query}`);
    await waitFor(page, () => window.frostwick.ended);
    return page;
  };
  const page = await open("");
  assert.deepEqual(await state(page, () => navigator.languages), ["de-DE"]);
  assert.equal(await state(page, () => window.frostwick.language), "de");
  const trace = await state(page, () => window.frostwick.traceText);
  assert.equal(trace, headlessRun(script, ["--lang", "de"]).trace, "the trace of frostwick --headless --lang de");
  const voices = events(trace).filter((e) => e.ev === "effect").map((e) => e.file);
  for (const voice of ["Let us buy ingredients for baking cookies.mp3", "Drop the required ingredients into the basket.mp3"]) {
    assert.ok(voices.includes(voice), `${voice} is played`);
    assert.ok(page.fetched.some((f) => f.endsWith("/assets/lang/de/sounds/" + voice)), `the German ${voice} is fetched`);
    assert.ok(!page.fetched.some((f) => f.endsWith("/assets/sounds/" + voice)), `the English ${voice} is not`);
  }
  const others = page.fetched.filter((f) => f.includes("/assets/lang/") && !f.includes("/assets/lang/de/") &&
                                            !f.endsWith("/assets/lang/languages.tsv") && !f.endsWith("/assets/lang/names.tsv"));
  assert.deepEqual(others, [], "no other language's files");
  assert.deepEqual(page.problems, [], "no console errors");
  await page.close();
  const polish = await open("&lang=pl");
  assert.equal(await state(polish, () => window.frostwick.language), "pl");
  assert.equal(events(await state(polish, () => window.frostwick.traceText))[0].text, "language pl");
  assert.ok(polish.fetched.some((f) => f.includes("/assets/lang/pl/sounds/")) && !polish.fetched.some((f) => f.includes("/assets/lang/de/")));
  await context.close();
});

test("a reload with the network cut plays from the cache", async () => {
  const { context, page } = await startPhone("?trace=1");
  // Every file went through the service worker into its cache.
  const files = await state(page, async () => (await (await fetch("assets-order.json")).json()).files.length);
  await waitFor(page, async (n) => {
    const names = await caches.keys();
    const cache = names.length ? await caches.open(names[0]) : null;
    return cache && (await cache.keys()).filter((r) => r.url.includes("/assets/")).length >= n;
  }, files);
  await context.setOffline(true);
  await page.reload();
  await waitFor(page, () => window.frostwick.allFilesAt !== undefined && window.frostwick.traceText.includes('"MainScreen"'));
  await page.locator("#game").screenshot({ path: path.join(out, "offline-title.png") });
  assert.deepEqual(page.problems, [], "no console errors offline");
  await context.close();
});

test("the browser's back button is the back key, and a hidden tab pauses the game", async () => {
  const { context, page } = await startPhone(`?speed=${SPEED}&trace=1`);
  const scenes = () => state(page, () => window.frostwick.traceText.split("\n").filter(Boolean).map((l) => JSON.parse(l))
    .filter((e) => e.ev === "scene").map((e) => e.name));
  const sceneCount = async () => (await scenes()).length;
  // The title takes taps once it has come in, 9.5 s after the launch (as the level scripts have it).
  await waitFor(page, () => window.frostwick.gameFrame >= 570);
  const box = await page.locator("#game").boundingBox();
  // Play, on the title screen: to the level map.
  await page.touchscreen.tap(box.x + (908 / 1024) * box.width, box.y + ((768 - 200) / 768) * box.height);
  await waitFor(page, () => window.frostwick.traceText.includes('"LevelScreen"'));
  // Past the map's fade in, which takes no keys.
  const entered = await state(page, () => window.frostwick.gameFrame);
  await waitFor(page, (f) => window.frostwick.gameFrame > f + 60, entered);
  const before = await sceneCount();
  await page.goBack();
  // Through a loading screen to the title.
  await waitFor(page, (n) => window.frostwick.traceText.split('"name":"MainScreen"').length - 1 > n, 1);
  assert.deepEqual((await scenes()).slice(before), ["LoadingScreen", "MainScreen"], "back on the map goes to the title");

  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await hide(true);
  const hiddenAt = await state(page, () => window.frostwick.gameFrame);
  await page.waitForTimeout(500);
  assert.equal(await state(page, () => window.frostwick.gameFrame), hiddenAt, "nothing steps while hidden");
  await hide(false);
  await waitFor(page, (f) => window.frostwick.gameFrame > f + 10, hiddenAt);
  assert.deepEqual(page.problems, [], "no console errors");
  await context.close();
});

test("More apps opens the store in a new tab", async () => {
  const { context, page } = await startPhone(`?speed=${SPEED}&trace=1&seed=1`);
  await context.route("https://play.google.com/**", (r) => r.fulfill({ body: "the store" }));
  const tab = context.waitForEvent("page", { timeout: 120000 });
  await playByTouch(page, path.join(root, "tests", "web", "store-link.script"));
  const store = await tab;
  await store.waitForURL(/^https:\/\/play\.google\.com\/store\/apps\/developer\?id=Tinselworks$/);
  assert.deepEqual(await state(page, () => window.frostwick.links),
                   ["https://play.google.com/store/apps/developer?id=Tinselworks"]);
  assert.deepEqual(page.problems, [], "no console errors");
  await context.close();
});

test("a file the server never gives is left out, and the game plays on", async () => {
  const context = await browser.newContext(PHONE);
  await context.route("**/assets/pictures/AdBreak_Video.png", (r) => r.fulfill({ status: 503 }));
  const page = await openPage(context, "?trace=1&speed=4");
  await waitFor(page, () => window.frostwick.allFilesAt !== undefined && window.frostwick.traceText.includes('"MainScreen"'));
  assert.deepEqual(await state(page, () => window.frostwick.missing), ["pictures/AdBreak_Video.png"]);
  assert.deepEqual(await state(page, () => window.frostwick.errors), [], "no uncaught errors");
  await context.close();
});

// The module itself, run by node: a broken property list (read by rapidxml in this build)
// is a warning and the game goes on, as on the desktop.
test("a broken property list is a warning in the browser build, not a crash", async () => {
  const build = path.join(root, "build", "web");
  const createFrostwick = require(path.join(build, "frostwick.js"));
  const warnings = [];
  const game = await createFrostwick({
    wasmBinary: fs.readFileSync(path.join(build, "frostwick.wasm")), print: () => {}, printErr: (t) => warnings.push(t),
  });
  const assets = path.join(root, "assets");
  const copy = (dir, into) => {
    game.FS.mkdir(into);
    for (const name of fs.readdirSync(dir)) {
      const from = path.join(dir, name);
      if (fs.statSync(from).isDirectory()) copy(from, into + "/" + name);
      else game.FS.writeFile(into + "/" + name, fs.readFileSync(from));
    }
  };
  copy(assets, "/assets");
  game.FS.mkdir("/data");
  game.FS.writeFile("/assets/particles/SnowFalling.plist", '<?xml version="1.0"?><plist><dict><key>a</key><string>cut &amp; off');
  const started = game.ccall("fw_start", "number", ["string", "number", "number", "number", "string", "string"], ["wait 12\n", 1, 0, 1, "", ""]);
  assert.equal(started, 0);
  while (game._fw_frame(0) >= 0);
  assert.equal(game._fw_script_status(), 0, "the script ran to its end");
  assert.ok(warnings.includes("frostwick: cannot read SnowFalling.plist: unexpected end of data"), warnings.join("\n"));
});
