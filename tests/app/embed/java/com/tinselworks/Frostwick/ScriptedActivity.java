package com.tinselworks.Frostwick;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

// The host activity's side of a whole play, as an app written from the port guide does it:
// it loads libfrostwick.so, creates the game at the surface's size (1920 × 1080, letterboxed)
// with the package reader and its services, and paces it from its own display clock at
// 120 Hz through advance(). A script's input goes in the next game frame and its waits are
// whole frames, as in the headless runner; the reward comes from the ad network's thread;
// frames are read into direct buffers at every shot and compared with the headless shots.
// Returns a report, one finding a line, for the test to check.
public class ScriptedActivity {
    static final int WIDTH = 1920, HEIGHT = 1080;  // a 16:9 phone surface
    static final int DESIGN_W = 1024, DESIGN_H = 768;
    static final long VSYNCS_A_SECOND = 120;

    private final List<String> report = new ArrayList<>();
    private final Path referenceShots;
    private final ByteBuffer designFrame = ByteBuffer.allocateDirect(DESIGN_W * DESIGN_H * 4);
    private final ByteBuffer windowFrame = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);
    private final int[] box = new int[4];
    private RecordingServices services;
    private PackageAssets pkg;
    private AdNetwork ads;
    private final long clockStart = 123_456_789_000L;  // the display clock's origin is any
    private long vsyncs;
    private long frames;
    private int mostFramesInAVsync;
    private int finger;
    private boolean paused;

    ScriptedActivity(Path referenceShots) { this.referenceShots = referenceShots; }

    public static String play(String library, String script, String assets, String dataDir, String trace,
                              String referenceShots, String gallery, String locale)
        throws IOException, InterruptedException {
        System.load(library);
        ScriptedActivity activity = new ScriptedActivity(Paths.get(referenceShots));
        activity.run(Paths.get(script), Paths.get(assets), Paths.get(dataDir), trace, Paths.get(gallery),
                     locale.isEmpty() ? null : locale);
        return String.join("\n", activity.report);
    }

    private void note(String line) { report.add(line); }

    private void expect(String what, int status, int wanted) {
        if (status != wanted)
            note("FAIL " + what + ": status " + status + " instead of " + wanted + " (" + GameLibrary.lastError() + ")");
    }

    private void run(Path script, Path assets, Path dataDir, String trace, Path gallery, String locale)
        throws IOException, InterruptedException {
        ads = new AdNetwork();
        AppActivity.reset(dataDir, gallery, ads);
        // Before there is a game, every call is refused with a reason.
        expectNoGame("before create");
        note("error before create: " + GameLibrary.lastError());

        pkg = new PackageAssets(assets);
        services = new RecordingServices(Thread.currentThread());
        GameConfig config = new GameConfig();
        config.dataDir = dataDir.toString();
        config.assetReader = pkg;
        config.assetCacheDir = dataDir.resolve("asset-cache").toString();
        config.width = WIDTH;
        config.height = HEIGHT;
        config.letterbox = true;
        config.seed = 1;
        config.tracePath = trace;
        config.locale = locale;
        config.services = services;
        refusesBrokenAssets(config, dataDir);
        int created = GameLibrary.create(config);
        services.stamp(frames);
        expect("create", created, GameLibrary.OK);
        if (created != GameLibrary.OK) return;
        expect("second create", GameLibrary.create(config), GameLibrary.ALREADY_CREATED);
        expect("readFrame into a short buffer", GameLibrary.readFrame(true, designFrame), GameLibrary.BAD_ARGUMENT);
        expect("readFrame into an array's buffer", GameLibrary.readFrame(false, ByteBuffer.wrap(new byte[DESIGN_W * DESIGN_H * 4])),
               GameLibrary.BAD_ARGUMENT);
        expect("touch with no such phase", GameLibrary.touch(9, 0, 1, 1), GameLibrary.BAD_ARGUMENT);
        expect("placement", GameLibrary.placement(box), GameLibrary.OK);
        note("placement: " + box[0] + "," + box[1] + " " + box[2] + "x" + box[3]);

        int lineNo = 0;
        for (String line : Files.readAllLines(script, StandardCharsets.UTF_8)) {
            ++lineNo;
            command(lineNo, line);
        }

        // The game thread's work is done; another thread ends the game (as when the render
        // thread went with its surface).
        int[] destroyed = new int[1];
        Thread other = new Thread(() -> destroyed[0] = GameLibrary.destroy(), "ui");
        other.start();
        other.join();
        services.stamp(frames);
        expect("destroy from another thread", destroyed[0], GameLibrary.OK);
        expectNoGame("after destroy");
        ads.stop();
        note("assets read through the package: " + pkg.found);
        note("host calls: " + AppActivity.takeCalls());
        note("call from inside a host call: " + AppActivity.callFromInsideAHostCall);
        note("frames: " + frames + " vsyncs: " + vsyncs + " most frames in a vsync: " + mostFramesInAVsync);
        note("sound from another thread: " + services.wrongThread);
        note("reward granted on: " + ads.grantThread + " status " + ads.grantStatus);
        note("urls: " + String.join(";", services.urls));
        for (String sound : services.sounds) note("sound " + sound);
    }

    // A package without the game's index, however it fails, starts nothing and says why.
    private void refusesBrokenAssets(GameConfig good, Path dataDir) throws IOException {
        AssetReader[] broken = {path -> null, path -> { throw new IllegalStateException("no package"); },
                                path -> new byte[0]};
        for (AssetReader reader : broken) {
            good.assetReader = reader;
            expect("create with a broken reader", GameLibrary.create(good), GameLibrary.BAD_ARGUMENT);
            if (!GameLibrary.lastError().contains("index.tsv")) note("FAIL the refusal does not name the index: " + GameLibrary.lastError());
        }
        Path empty = Files.createDirectories(dataDir.resolveSibling("empty-assets"));
        good.assetReader = null;
        good.assetFolder = empty.toString();
        expect("create with an empty folder", GameLibrary.create(good), GameLibrary.BAD_ARGUMENT);
        good.assetFolder = null;
        expect("create with no assets", GameLibrary.create(good), GameLibrary.BAD_ARGUMENT);
        good.assetReader = pkg;
        expectNoGame("after the refusals");
    }

    private void expectNoGame(String when) {
        expect("advance " + when, GameLibrary.advance(0), -GameLibrary.NOT_CREATED);
        expect("step " + when, GameLibrary.step(), GameLibrary.NOT_CREATED);
        expect("touch " + when, GameLibrary.touch(GameLibrary.TOUCH_BEGAN, 0, 1, 1), GameLibrary.NOT_CREATED);
        expect("keyReleased " + when, GameLibrary.keyReleased(GameLibrary.KEY_BACK), GameLibrary.NOT_CREATED);
        expect("pause " + when, GameLibrary.pause(), GameLibrary.NOT_CREATED);
        expect("resume " + when, GameLibrary.resume(), GameLibrary.NOT_CREATED);
        expect("typeText " + when, GameLibrary.typeText("Santa"), GameLibrary.NOT_CREATED);
        expect("eraseText " + when, GameLibrary.eraseText(1), GameLibrary.NOT_CREATED);
        expect("closeKeyboard " + when, GameLibrary.closeKeyboard(), GameLibrary.NOT_CREATED);
        expect("setSetting " + when, GameLibrary.setSetting("AllowApplovin", true), GameLibrary.NOT_CREATED);
        expect("setWindowSize " + when, GameLibrary.setWindowSize(800, 600), GameLibrary.NOT_CREATED);
        expect("setLetterbox " + when, GameLibrary.setLetterbox(true), GameLibrary.NOT_CREATED);
        expect("placement " + when, GameLibrary.placement(new int[4]), GameLibrary.NOT_CREATED);
        expect("destroy " + when, GameLibrary.destroy(), GameLibrary.NOT_CREATED);
        expect("readFrame " + when, GameLibrary.readFrame(false, designFrame), GameLibrary.NOT_CREATED);
        if (GameLibrary.keyboardWanted() || GameLibrary.hasEnded() || GameLibrary.frameWidth(false) != 0
            || GameLibrary.frameHeight(true) != 0)
            note("FAIL the queries " + when + " speak of a game");
    }

    // The display's next vsync: the library steps the frames due by its time.
    private void vsync() {
        ++vsyncs;
        int stepped = GameLibrary.advance(clockStart + vsyncs * 1_000_000_000L / VSYNCS_A_SECOND);
        if (stepped < 0) {
            note("FAIL advance: status " + -stepped + " (" + GameLibrary.lastError() + ")");
            return;
        }
        frames += stepped;
        mostFramesInAVsync = Math.max(mostFramesInAVsync, stepped);
        services.stamp(frames);
    }

    // Vsyncs until `count` more game frames have run. In the background the display sends
    // none (the activity stops its Choreographer callbacks), so no game time passes.
    private void step(int count) {
        if (paused) return;
        final long until = frames + count;
        final long giveUp = vsyncs + 4L * count + 8;
        while (frames < until && vsyncs < giveUp) vsync();
        if (frames < until) note("FAIL the clock stepped no frames");
    }

    static int framesFor(double seconds) { return (int) Math.ceil(seconds * 60.0 - 1e-6); }

    // Design units (y up) to surface pixels (y down), through the letterbox, as the phone
    // reports touches.
    private void touch(int phase, float x, float y) {
        float px = (float) (box[0] + x * (double) box[2] / DESIGN_W);
        float py = (float) (box[1] + (DESIGN_H - (double) y) * box[3] / DESIGN_H);
        expect("touch", GameLibrary.touch(phase, finger, px, py), GameLibrary.OK);
        step(1);
    }

    private void command(int lineNo, String raw) throws IOException, InterruptedException {
        String line = raw.trim();
        // `type` takes the rest of the line as it stands, '#' included.
        if (line.equals("type") || line.startsWith("type ") || line.startsWith("type\t")) {
            String text = raw.substring(raw.indexOf("type") + 4);
            if (text.startsWith(" ") || text.startsWith("\t")) text = text.substring(1);
            typing(lineNo);
            expect("typeText", GameLibrary.typeText(text), GameLibrary.OK);
            step(1);
            return;
        }
        int hash = line.indexOf('#');
        if (hash >= 0) line = line.substring(0, hash).trim();
        if (line.isEmpty()) return;
        String[] w = line.split("\\s+");
        switch (w[0]) {
            case "wait": step(framesFor(Double.parseDouble(w[1]))); break;
            case "tap":
                touch(GameLibrary.TOUCH_BEGAN, f(w[1]), f(w[2]));
                touch(GameLibrary.TOUCH_ENDED, f(w[1]), f(w[2]));
                break;
            case "down": touch(GameLibrary.TOUCH_BEGAN, f(w[1]), f(w[2])); break;
            case "move": touch(GameLibrary.TOUCH_MOVED, f(w[1]), f(w[2])); break;
            case "up": touch(GameLibrary.TOUCH_ENDED, f(w[1]), f(w[2])); break;
            case "cancel": touch(GameLibrary.TOUCH_CANCELLED, f(w[1]), f(w[2])); break;
            case "drag": drag(f(w[1]), f(w[2]), f(w[3]), f(w[4]), Integer.parseInt(w[5])); break;
            case "key":
                expect("key", GameLibrary.keyReleased(w[1].equals("back") ? GameLibrary.KEY_BACK : Integer.parseInt(w[1])),
                       GameLibrary.OK);
                step(1);
                break;
            case "reward":
                if (!ads.finishVideo()) note("FAIL line " + lineNo + ": reward without a video showing");
                step(1);
                break;
            case "background":
                expect("pause", GameLibrary.pause(), GameLibrary.OK);
                paused = true;
                services.stamp(frames);
                step(1);
                break;
            case "foreground":
                expect("resume", GameLibrary.resume(), GameLibrary.OK);
                paused = false;
                services.stamp(frames);
                step(1);
                break;
            case "erase":
                typing(lineNo);
                expect("eraseText", GameLibrary.eraseText(Integer.parseInt(w[1])), GameLibrary.OK);
                step(1);
                break;
            case "enter":
                typing(lineNo);
                expect("closeKeyboard", GameLibrary.closeKeyboard(), GameLibrary.OK);
                step(1);
                if (GameLibrary.keyboardWanted()) note("FAIL line " + lineNo + ": the keyboard is still wanted after enter");
                break;
            case "shot": shot(w[1]); break;
            case "dump": break;  // the node tree is the headless runner's business
            default: note("FAIL line " + lineNo + ": the stand-in does not play '" + w[0] + "'");
        }
    }

    // The phone shows its keyboard only while the game wants it.
    private void typing(int lineNo) {
        if (!GameLibrary.keyboardWanted()) note("FAIL line " + lineNo + ": typing while the game wants no keyboard");
    }

    private static float f(String s) { return Float.parseFloat(s); }

    private void drag(float x1, float y1, float x2, float y2, int moves) {
        touch(GameLibrary.TOUCH_BEGAN, x1, y1);
        for (int i = 1; i <= moves; ++i) {
            float k = (float) i / (float) moves;
            touch(GameLibrary.TOUCH_MOVED, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
        }
        touch(GameLibrary.TOUCH_ENDED, x2, y2);
    }

    private static int at(ByteBuffer frame, int width, int x, int y, int c) {
        return frame.get((y * width + x) * 4 + c) & 0xff;
    }

    // The frame read back: how much of it is lit, whether it is the headless runner's shot,
    // and whether the surface frame is that picture filtered onto the letterbox (each pixel
    // between the design pixels around its source point) with black bars around it.
    private void shot(String name) throws IOException {
        int w = GameLibrary.frameWidth(false), h = GameLibrary.frameHeight(false);
        if (w != DESIGN_W || h != DESIGN_H || GameLibrary.frameWidth(true) != WIDTH || GameLibrary.frameHeight(true) != HEIGHT)
            note("FAIL frame sizes " + w + "x" + h + " and " + GameLibrary.frameWidth(true) + "x" + GameLibrary.frameHeight(true));
        expect("readFrame", GameLibrary.readFrame(false, designFrame), GameLibrary.OK);
        expect("readFrame at the surface size", GameLibrary.readFrame(true, windowFrame), GameLibrary.OK);

        int lit = 0, opaque = 0, differing = 0;
        BufferedImage reference = ImageIO.read(new File(referenceShots.resolve(name).toString()));
        if (reference == null || reference.getWidth() != w || reference.getHeight() != h) {
            note("FAIL " + name + ": no headless shot of the design size to compare with");
            reference = null;
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int r = at(designFrame, w, x, y, 0), g = at(designFrame, w, x, y, 1), b = at(designFrame, w, x, y, 2);
                if (r + g + b > 3 * 24) ++lit;
                if (at(designFrame, w, x, y, 3) == 255) ++opaque;
                if (reference != null && (reference.getRGB(x, y) & 0xffffff) != ((r << 16) | (g << 8) | b)) ++differing;
            }
        }
        int unfiltered = 0, bars = 0, barsNotBlack = 0;
        for (int y = 0; y < HEIGHT; y += 3) {
            for (int x = 0; x < WIDTH; x += 3) {
                if (x < box[0] || x >= box[0] + box[2] || y < box[1] || y >= box[1] + box[3]) {
                    ++bars;
                    if (at(windowFrame, WIDTH, x, y, 0) + at(windowFrame, WIDTH, x, y, 1) + at(windowFrame, WIDTH, x, y, 2) != 0
                        || at(windowFrame, WIDTH, x, y, 3) != 255)
                        ++barsNotBlack;
                    continue;
                }
                double sx = Math.min(Math.max((x - box[0] + 0.5) * w / box[2] - 0.5, 0), w - 1);
                double sy = Math.min(Math.max((y - box[1] + 0.5) * h / box[3] - 0.5, 0), h - 1);
                int x0 = (int) sx, y0 = (int) sy, x1 = Math.min(x0 + 1, w - 1), y1 = Math.min(y0 + 1, h - 1);
                for (int c = 0; c < 4; ++c) {
                    int a = at(designFrame, w, x0, y0, c), b = at(designFrame, w, x1, y0, c);
                    int d = at(designFrame, w, x0, y1, c), e = at(designFrame, w, x1, y1, c);
                    int v = at(windowFrame, WIDTH, x, y, c);
                    if (v < Math.min(Math.min(a, b), Math.min(d, e)) || v > Math.max(Math.max(a, b), Math.max(d, e))) {
                        ++unfiltered;
                        break;
                    }
                }
            }
        }
        note(String.format("shot %s lit=%.3f opaque=%.3f differing=%d unfiltered=%d bars=%d barsNotBlack=%d", name,
                           lit / (double) (w * h), opaque / (double) (w * h), differing, unfiltered, bars, barsNotBlack));
    }
}
