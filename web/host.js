// The page's side of the game: fills the module's asset folder, paces the game by
// requestAnimationFrame, shows its frames letterboxed 4:3, and turns the browser's pointers,
// keys, text input, sound, storage and links into the game's. The game itself runs in
// WebAssembly (frostwick.wasm); its C++ side is app/web/WebMain.cpp.
//
// Page parameters (for testers and tests): ?script=URL plays a script as the command line
// does (&fast=1 as fast as it can go), &seed=N seeds the game, &trace=1 keeps the trace,
// &speed=N (1–5) plays N times as fast, in the same 1/60 s steps (for tests that play by touch),
// &threads=1 takes the module with threads.
"use strict";

(() => {
  const DESIGN_W = 1024, DESIGN_H = 768;
  const BACK_KEY = 6;
  const SETTINGS_FILE = "/data/settings.txt";
  const SETTINGS_KEY = "frostwick:settings.txt";
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("game");
  const typing = document.getElementById("typing");
  const message = document.getElementById("message");
  const context = canvas.getContext("2d", { alpha: false });

  // What tests and the curious can read: window.frostwick.
  const page = {
    started: false, ended: false, errors: [], traceText: "", photos: 0, links: [], typed: [], missing: [],
    frameTimes: [], stepsPerFrame: [],
    frameStats() { return summarize(page.frameTimes); },
  };
  window.frostwick = page;

  let game = null;  // the WebAssembly module

  function say(text) { message.textContent = text; }

  // ---- Sound: WebAudio, started by the first tap or key as browsers require. ----
  class AudioPlayer {
    constructor() {
      this.context = null;
      this.buffers = new Map();  // path → Promise of an AudioBuffer
      this.voices = new Map();   // effect id → voice
      this.music = null;         // { path, loop, voice }
      this.musicVolume = 1;
      this.effectsPaused = false;
      this.stats = { effectsStarted: 0, musicStarted: 0, decoded: 0, failed: 0 };
    }
    unlock() {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.context = new Context();
        if (this.music && !this.music.voice) this.startMusic();
      }
      if (this.context.state === "suspended") this.context.resume();
    }
    suspend(hidden) {
      if (!this.context) return;
      if (hidden) this.context.suspend(); else this.context.resume();
    }
    buffer(path) {
      if (!this.buffers.has(path)) {
        let bytes;
        try { bytes = game.FS.readFile(path); } catch (e) { bytes = null; }
        const decoded = bytes
          ? this.context.decodeAudioData(bytes.slice().buffer).then(
              (b) => { this.stats.decoded++; return b; },
              () => { this.stats.failed++; return null; })
          : Promise.resolve(null);
        this.buffers.set(path, decoded);
      }
      return this.buffers.get(path);
    }
    // A voice: one buffer through a gain and a pan, which can be paused and resumed.
    voice(path, loop, pitch, pan, gain) {
      const v = { path, loop, pitch, pan, gain, source: null, started: 0, offset: 0, stopped: false, paused: false };
      v.out = this.context.createGain();
      v.out.gain.value = gain;
      let node = v.out;
      if (this.context.createStereoPanner) {
        v.panner = this.context.createStereoPanner();
        v.panner.pan.value = Math.max(-1, Math.min(1, pan));
        v.out.connect(v.panner);
        node = v.panner;
      }
      node.connect(this.context.destination);
      this.buffer(path).then((b) => { v.buffer = b; if (b && !v.stopped && !v.paused) this.play(v); });
      return v;
    }
    play(v) {
      const s = this.context.createBufferSource();
      s.buffer = v.buffer;
      s.loop = v.loop;
      s.playbackRate.value = v.pitch > 0 ? v.pitch : 1;
      s.connect(v.out);
      s.onended = () => { if (v.source === s && !v.paused) this.finished(v); };
      v.source = s;
      v.started = this.context.currentTime;
      s.start(0, v.loop ? v.offset % v.buffer.duration : Math.min(v.offset, v.buffer.duration));
    }
    pause(v) {
      if (v.paused || v.stopped) return;
      v.paused = true;
      if (v.source) {
        v.offset += (this.context.currentTime - v.started) * (v.pitch > 0 ? v.pitch : 1);
        const s = v.source;
        v.source = null;
        s.stop();
      }
    }
    resume(v) {
      if (!v.paused || v.stopped) return;
      v.paused = false;
      if (v.buffer) this.play(v);
    }
    stop(v) {
      v.stopped = true;
      if (v.source) { const s = v.source; v.source = null; s.stop(); }
      v.out.disconnect();
    }
    finished(v) {
      v.stopped = true;
      v.out.disconnect();
      for (const [id, other] of this.voices) if (other === v) this.voices.delete(id);
    }
    startMusic() {
      const m = this.music;
      m.voice = this.voice(m.path, m.loop, 1, 0, this.musicVolume);
      if (m.paused) this.pause(m.voice);
      this.stats.musicStarted++;
    }
    // The game's calls (backends/web/WebAudio.cpp).
    call(method, path, id, flag, a, b, c) {
      const ready = this.context !== null;
      switch (method) {
        case "playMusic":
          if (this.music && this.music.voice) this.stop(this.music.voice);
          this.music = { path, loop: flag, voice: null, paused: false };
          if (ready) this.startMusic();
          break;
        case "stopMusic":
          if (this.music && this.music.voice) this.stop(this.music.voice);
          this.music = null;
          break;
        case "pauseMusic":
          if (this.music) { this.music.paused = true; if (this.music.voice) this.pause(this.music.voice); }
          break;
        case "resumeMusic":
          if (this.music) { this.music.paused = false; if (this.music.voice) this.resume(this.music.voice); }
          break;
        case "setMusicVolume":
          this.musicVolume = a;
          if (this.music && this.music.voice) this.music.voice.out.gain.value = a;
          break;
        case "playEffect":
          // Before the first tap a browser plays nothing: the effect is let go.
          if (!ready) break;
          this.voices.set(id, this.voice(path, flag, a, b, c));
          if (this.effectsPaused) this.pause(this.voices.get(id));
          this.stats.effectsStarted++;
          break;
        case "stopEffect": {
          const v = this.voices.get(id);
          if (v) { this.stop(v); this.voices.delete(id); }
          break;
        }
        case "pauseAllEffects":
          this.effectsPaused = true;
          for (const v of this.voices.values()) this.pause(v);
          break;
        case "resumeAllEffects":
          this.effectsPaused = false;
          for (const v of this.voices.values()) this.resume(v);
          break;
        case "stopAllEffects":
          for (const v of this.voices.values()) this.stop(v);
          this.voices.clear();
          break;
      }
    }
  }
  const audio = new AudioPlayer();
  page.audio = audio;

  // ---- The page's services the game calls (hosts/web, app/web). ----
  const services = {
    // The photo: the share sheet where the browser has one for files, else a download.
    offerPhoto(path) {
      let bytes;
      try { bytes = game.FS.readFile(path); } catch (e) { return; }
      const name = photoName(new Date());
      const blob = new Blob([bytes], { type: "image/png" });
      page.photos++;
      const file = typeof File === "function" ? new File([blob], name, { type: "image/png" }) : null;
      if (file && navigator.canShare && navigator.canShare({ files: [file] }) && matchMedia("(pointer: coarse)").matches) {
        navigator.share({ files: [file], title: "Frostwick" }).catch(() => download(blob, name));
      } else {
        download(blob, name);
      }
    },
    // The store link, in a new tab; only https links are opened.
    openLink(url) {
      page.links.push(url);
      if (/^https:\/\//.test(url)) window.open(url, "_blank", "noopener");
    },
  };

  function photoName(d) {
    const two = (n) => String(n).padStart(2, "0");
    return `Frostwick-${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
           `${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}.png`;
  }

  function download(blob, name) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }

  // ---- The picture: 4:3, as large as fits, centred. ----
  const portraitHint = document.getElementById("turn");
  let placedFor = "";
  function place() {
    const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
    if (placedFor === `${w}x${h}`) return;
    placedFor = `${w}x${h}`;
    const scale = Math.min(w / DESIGN_W, h / DESIGN_H);
    const cw = Math.floor(DESIGN_W * scale), ch = Math.floor(DESIGN_H * scale);
    Object.assign(canvas.style, {
      width: cw + "px", height: ch + "px",
      left: Math.floor((w - cw) / 2) + "px", top: Math.floor((h - ch) / 2) + "px",
    });
    // A phone held upright shows the picture small: it asks to be turned (an installed
    // game is held in landscape by its manifest).
    portraitHint.hidden = !(h > w && matchMedia("(pointer: coarse)").matches);
    Object.assign(typing.style, {
      width: cw + "px", left: canvas.style.left, top: Math.floor((h - ch) / 2 + ch * 0.8) + "px",
    });
  }
  window.addEventListener("resize", place);
  place();

  // ---- Touches: every pointer (fingers, pen, mouse) with an id of its own. ----
  const PHASE = { down: 0, move: 1, up: 2, cancel: 3 };
  const fingers = new Map();  // pointerId → the game's finger id (smallest free)
  function designPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) / r.width * DESIGN_W, DESIGN_H - (e.clientY - r.top) / r.height * DESIGN_H];
  }
  function finger(pointerId) {
    if (!fingers.has(pointerId)) {
      const used = new Set(fingers.values());
      let id = 0;
      while (used.has(id)) id++;
      fingers.set(pointerId, id);
    }
    return fingers.get(pointerId);
  }
  // Until every file is in, the game takes no input: what a tap leads to may need any of
  // them (the loading and title screens' own files come first and need none).
  function takesInput() { return game && page.started && page.allFilesAt !== undefined; }
  // Where the browser allows it (full screen, an installed game), landscape is kept.
  function keepLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
  }
  function touch(phase, e) {
    const [x, y] = designPoint(e);
    game._fw_touch(phase, finger(e.pointerId), x, y);
  }
  canvas.addEventListener("pointerdown", (e) => {
    audio.unlock();
    e.preventDefault();
    if (!takesInput()) return;
    canvas.setPointerCapture(e.pointerId);
    touch(PHASE.down, e);
  });
  canvas.addEventListener("pointermove", (e) => {
    if (fingers.has(e.pointerId)) touch(PHASE.move, e);
  });
  for (const [name, phase] of [["pointerup", PHASE.up], ["pointercancel", PHASE.cancel]]) {
    canvas.addEventListener(name, (e) => {
      if (!fingers.has(e.pointerId)) return;
      touch(phase, e);
      fingers.delete(e.pointerId);
      // A touch lets a page start sound and keep history only once it lifts.
      audio.unlock();
      guardHistory();
      keepLandscape();
      // The tap that opened a text field is the gesture a phone needs to show its keyboard.
      if (game && game._fw_keyboard_wanted()) typing.focus();
    });
  }
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  // ---- Keys: Escape (and Backspace outside a text field) and the browser's back button. ----
  window.addEventListener("keydown", (e) => {
    audio.unlock();
    guardHistory();
    if (e.target === typing) return;
    if (e.key === "Escape" || e.key === "Backspace") {
      if (takesInput()) game._fw_key(BACK_KEY);
      e.preventDefault();
    }
  });
  // One step of history stands between the page and leaving it: going back is the back key.
  // Browsers skip a step made before the player did anything, so it is made at the end of
  // the first tap (a finger's touch counts as doing something only when it lifts) or key,
  // and again after each back.
  let guarded = false;
  function guardHistory() {
    if (guarded || !page.started || page.ended) return;
    history.pushState({ frostwick: true }, "");
    guarded = true;
  }
  window.addEventListener("popstate", () => {
    if (!guarded) return;
    guarded = false;
    if (takesInput()) game._fw_key(BACK_KEY);
    guardHistory();
  });

  // ---- Text: a real input, so phone keyboards, IME and composition work. ----
  let composing = false;
  typing.addEventListener("compositionstart", () => { composing = true; });
  typing.addEventListener("compositionend", () => { composing = false; sendTyped(); });
  typing.addEventListener("input", () => { if (!composing) sendTyped(); });
  typing.addEventListener("beforeinput", (e) => {
    if (e.inputType === "deleteContentBackward" && typing.value === "") {
      if (game) game._fw_erase(1);
      e.preventDefault();
    }
  });
  typing.addEventListener("keydown", (e) => {
    if (composing) return;
    if (e.key === "Enter") { if (game) game._fw_enter(); typing.blur(); e.preventDefault(); }
    else if (e.key === "Backspace" && typing.value === "") { if (game) game._fw_erase(1); e.preventDefault(); }
    else if (e.key === "Escape") { if (game) game._fw_key(BACK_KEY); e.preventDefault(); }
  });
  function sendTyped() {
    // Composed characters arrive whole: the input's text goes over once composition ends.
    const text = typing.value.normalize("NFC");
    typing.value = "";
    if (!text || !game) return;
    page.typed.push(text);
    callWithString("fw_type", text);
  }
  function followKeyboard() {
    const wanted = game._fw_keyboard_wanted() !== 0;
    if (wanted && document.activeElement !== typing) typing.focus({ preventScroll: false });
    if (!wanted && document.activeElement === typing) typing.blur();
  }

  function callWithString(name, text) {
    return game.ccall(name, "number", ["string"], [text]);
  }

  // ---- Settings: the game's settings file, kept in the browser's storage. ----
  function restoreSettings() {
    const saved = localStorage.getItem(SETTINGS_KEY);
    if (saved !== null) game.FS.writeFile(SETTINGS_FILE, saved);
  }
  let settingsSaved = null;
  function keepSettings() {
    let text;
    try { text = game.FS.readFile(SETTINGS_FILE, { encoding: "utf8" }); } catch (e) { return; }
    if (text === settingsSaved) return;
    try { localStorage.setItem(SETTINGS_KEY, text); settingsSaved = text; } catch (e) { /* storage full or off */ }
  }

  // ---- Assets: the game's files, fetched into the module's memory. ----
  function mkdirs(path) {
    let at = "";
    for (const part of path.split("/").slice(1, -1)) {
      at += "/" + part;
      try { game.FS.mkdir(at); } catch (e) { /* there already */ }
    }
  }
  async function fetchInto(url, path) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    mkdirs(path);
    game.FS.writeFile(path, bytes);
  }
  // Files in the order the game first needs them (assets-order.json, from
  // web/asset-order.txt), eight at a time.
  async function fetchAssets(files, onProgress) {
    let done = 0;
    const queue = files.slice();
    const worker = async () => {
      while (queue.length) {
        const f = queue.shift();
        // A bad moment of the network is tried again; a file that never comes is left out
        // (the game shows its stand-in for a missing picture, or stays silent) and said once.
        for (let attempt = 1; ; attempt++) {
          try {
            await fetchInto("assets/" + f, "/assets/" + f);
            break;
          } catch (e) {
            if (attempt === 3) { page.missing.push(f); console.warn("frostwick: cannot fetch " + f + ": " + e.message); break; }
            await new Promise((r) => setTimeout(r, 500 * attempt));
          }
        }
        onProgress(++done, files.length);
      }
    };
    await Promise.all(Array.from({ length: 8 }, worker));
  }

  // ---- Frames: requestAnimationFrame, whole 1/60 s steps from the game's pacer. ----
  let image = null;
  function show() {
    const ptr = game._fw_frame_pixels(), w = game._fw_frame_width(), h = game._fw_frame_height();
    if (!ptr || !w || !h) return;
    if (!image || image.width !== w) image = new ImageData(w, h);
    // With threads the memory may have grown on another thread: a fresh view sees it all.
    const heap = game.wasmMemory ? new Uint8Array(game.wasmMemory.buffer) : game.HEAPU8;
    image.data.set(heap.subarray(ptr, ptr + w * h * 4));
    context.putImageData(image, 0, 0);
  }
  function takeTrace() {
    if (traceWanted) page.traceText += game.UTF8ToString(game._fw_take_trace());
  }
  let turns = 0;
  function frame(now) {
    if (page.ended) return;
    const began = performance.now();
    const stepped = game._fw_frame((now / 1000) * speed);
    page.gameFrame = game._fw_game_frame();
    if (stepped > 0) show();
    if (stepped > 0 || stepped < 0) {
      page.frameTimes.push(performance.now() - began);
      page.stepsPerFrame.push(stepped);
      if (page.frameTimes.length > 20000) { page.frameTimes.splice(0, 10000); page.stepsPerFrame.splice(0, 10000); }
    }
    takeTrace();
    place();  // a phone's bars and keyboard come and go without a resize event
    if (!scripted) followKeyboard();
    if (++turns % 30 === 0) keepSettings();
    if (stepped < 0) { finish(); return; }
    requestAnimationFrame(frame);
  }
  function finish() {
    page.ended = true;
    keepSettings();
    takeTrace();
    page.scriptStatus = game._fw_script_status();
    if (!scripted) say("Thanks for playing!");
  }

  // A hidden tab is the app in the background: the game pauses, as on a phone.
  document.addEventListener("visibilitychange", () => {
    if (!game || !page.started || scripted) return;
    game._fw_background(document.hidden ? 1 : 0);
    audio.suspend(document.hidden);
    if (document.hidden) keepSettings();
  });
  window.addEventListener("pagehide", () => { if (game && page.started) keepSettings(); });

  // Shots of a script, for tests and testers: name → PNG bytes.
  page.shots = () => {
    const out = {};
    try {
      for (const name of game.FS.readdir("/shots")) if (name.endsWith(".png")) out[name] = game.FS.readFile("/shots/" + name);
    } catch (e) { /* none */ }
    return out;
  };

  const scriptUrl = params.get("script");
  const scripted = scriptUrl !== null;
  const traceWanted = params.get("trace") === "1" || scripted;
  const speed = Math.min(5, Math.max(1, Number(params.get("speed")) || 1));

  function summarize(times) {
    if (!times.length) return { frames: 0 };
    const sorted = times.slice().sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return { frames: sorted.length, median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1] };
  }

  // The module without threads, or with ?threads=1 the one with the drawing pool's threads
  // where the page may share memory between threads (it is cross-origin isolated: make serve
  // sends the headers). Measured in chromium the threads made the longest frames longer
  // (78–130 ms against 34 ms in a play of level 1, the 95th percentile 3–5 ms against 2 ms)
  // and the start slower, so one thread is the default until a phone shows otherwise.
  function loadModule() {
    const threads = self.crossOriginIsolated && typeof SharedArrayBuffer === "function" &&
                    params.get("threads") === "1" && modules.threads;
    page.threads = Boolean(threads);
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = threads ? "frostwick-threads.js" : "frostwick.js";
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load " + script.src));
      document.head.appendChild(script);
    });
  }

  // The game's language: ?lang= when given (for tests, and parents choosing one), else the
  // first of the browser's languages the game has, else English; the game chooses, from
  // the index and the list of languages fetched first. The chosen language's files stand in
  // the English ones' places in the order; no other language's are fetched.
  async function chooseLanguage(order) {
      const listed = order.files.filter((f) => f === 'index.tsv' || f === 'lang/languages.tsv');
      await fetchAssets(listed, () => {});
      const option = params.get('lang') || '';
      const browser = (navigator.languages && navigator.languages.length ? navigator.languages : [
                          navigator.language || ''
                      ]).join(':');
      const code = game.ccall('fw_choose_language', 'string', ['string', 'string'], [option, browser]);
      page.language = code;
      const own = order.languages && order.languages[code];
      if (!own) return {option, browser, files: order.files, first: order.first, fetched: listed};
      const files = [own.index, ...order.files.map((f) => own.files[f] || f)];
      const placed = new Set(files);
      files.push(...Object.values(own.files).filter((f) => !placed.has(f)));
      return {option, browser, files, first: order.first + 1, fetched: listed};
  }

  let modules = {};
  async function start() {
    const order = await (await fetch("assets-order.json")).json();
    modules = order.modules || {};
    await loadModule();
    game = await createFrostwick({
      audio, page: services,
      print: (t) => console.log(t),
      printErr: (t) => (t.startsWith("frostwick:") ? console.warn(t) : console.log(t)),
    });
    for (const dir of ["/assets", "/data", "/shots"]) game.FS.mkdir(dir);
    restoreSettings();
    say("Loading… 0%");
    const language = await chooseLanguage(order);
    const first = language.files.slice(0, language.first);
    const rest = language.files.slice(language.first);
    await fetchAssets(
        first.filter((f) => !language.fetched.includes(f)),
        (n, all) => say(`Loading… ${Math.floor((100 * n) / all)}%`));
    page.firstFilesAt = performance.now();
    // A script plays only with every file there, so that it never meets one missing.
    if (scripted) await fetchAssets(rest, () => {});
    const script = scripted ? await (await fetch(scriptUrl)).text() : "";
    const seed = params.has("seed") ? Number(params.get("seed")) : Date.now() % 4294967296;
    const status = game.ccall(
        'fw_start', 'number', ['string', 'number', 'number', 'number', 'string', 'string'],
        [script, seed, traceWanted ? 1 : 0, params.get('fast') === '1' ? 1 : 0, language.option, language.browser]);
    if (status !== 0) {
      say(status === 2 ? "The script has a bad line (see the console)." : "The game did not start.");
      page.ended = true;
      page.startStatus = status;
      return;
    }
    page.started = true;
    page.startedAt = performance.now();
    say("");
    message.classList.add("corner");
    requestAnimationFrame(frame);
    if (scripted) {
      page.allFilesAt = page.startedAt;
    } else {
        // The language's files for the title came before the service worker took charge:
        // fetched again through it (from the browser's cache), it keeps them for offline play.
        if (await serviceWorkerInCharge)
            await Promise.all(first.filter((f) => f.startsWith('lang/'))
                                  .map((f) => fetch('assets/' + f).then((r) => r.arrayBuffer()).catch(() => {})));
        await fetchAssets(rest, (n, all) => say(n < all ? `${Math.floor((100 * n) / all)}%` : ''));
        page.allFilesAt = performance.now();
        say('');
    }
  }

  // The service worker keeps the game for offline play: it caches the page and the title's
  // files itself, and every other file as the page fetches it through it, so the page waits
  // for it to take charge (a few seconds at most) before fetching the rest.
  const serviceWorkerInCharge = new Promise((resolve) => {
    if (!("serviceWorker" in navigator) || location.protocol === "file:" || scripted) return resolve(false);
    navigator.serviceWorker.register("sw.js").catch(() => resolve(false));
    if (navigator.serviceWorker.controller) return resolve(true);
    navigator.serviceWorker.addEventListener("controllerchange", () => resolve(true));
    setTimeout(() => resolve(false), 5000);
  });
  window.addEventListener("error", (e) => page.errors.push(String(e.message)));
  start().catch((e) => { page.errors.push(String(e)); say("The game could not load: " + e); });
})();
