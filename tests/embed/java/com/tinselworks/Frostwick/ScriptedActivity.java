package com.tinselworks.Frostwick;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

// The host activity's side of a whole play, driven through the library's natives alone: it
// loads libfrostwick.so, creates the game with the package reader, plays a script the way
// the headless runner does (each input in its own frame, waits as whole 1/60 s frames),
// reads frames back at every shot and compares them with the headless runner's shots.
// Returns a report, one finding a line, for the test to check.
public class ScriptedActivity {
    static final int WIDTH = 2048, HEIGHT = 1536;      // the phone's surface: twice the design size
    static final float DESIGN_W = 1024, DESIGN_H = 768;

    private final List<String> report = new ArrayList<>();
    private final Path referenceShots;
    private final byte[] designFrame = new byte[(int) (DESIGN_W * DESIGN_H * 4)];
    private final byte[] windowFrame = new byte[WIDTH * HEIGHT * 4];
    private int finger;

    ScriptedActivity(Path referenceShots) { this.referenceShots = referenceShots; }

    public static String play(String library, String script, String assets, String dataDir, String trace,
                              String referenceShots, String gallery) throws IOException {
        System.load(library);
        ScriptedActivity activity = new ScriptedActivity(Paths.get(referenceShots));
        activity.run(Paths.get(script), Paths.get(assets), Paths.get(dataDir), trace, Paths.get(gallery));
        return String.join("\n", activity.report);
    }

    private void note(String line) { report.add(line); }

    private void expect(String what, int status, int wanted) {
        if (status != wanted)
            note("FAIL " + what + ": status " + status + " instead of " + wanted + " (" + GameLibrary.lastError() + ")");
    }

    private void run(Path script, Path assets, Path dataDir, String trace, Path gallery) throws IOException {
        AppActivity.reset(dataDir, gallery);
        // Before there is a game, every call is refused with a reason.
        expectNoGame("before create");
        note("error before create: " + GameLibrary.lastError());

        PackageAssets pkg = new PackageAssets(assets);
        int created = GameLibrary.create(dataDir.toString(), null, pkg, WIDTH, HEIGHT, 1, trace);
        expect("create", created, GameLibrary.OK);
        if (created != GameLibrary.OK) return;
        expect("second create", GameLibrary.create(dataDir.toString(), null, pkg, WIDTH, HEIGHT, 1, null),
               GameLibrary.ALREADY_CREATED);
        expect("readFrame into a short array", GameLibrary.readFrame(true, designFrame), GameLibrary.BAD_ARGUMENT);
        expect("touch with no such phase", GameLibrary.touch(9, 0, 1, 1), GameLibrary.BAD_ARGUMENT);
        fromAnotherThread();

        int lineNo = 0;
        for (String line : Files.readAllLines(script, StandardCharsets.UTF_8)) {
            ++lineNo;
            command(lineNo, line);
        }

        expect("destroy", GameLibrary.destroy(), GameLibrary.OK);
        expectNoGame("after destroy");
        note("assets read through the package: " + pkg.found);
        note("host calls: " + AppActivity.takeCalls());
        note("step from inside a host call: " + AppActivity.stepFromInsideAFrame);
    }

    private void expectNoGame(String when) {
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
        expect("destroy " + when, GameLibrary.destroy(), GameLibrary.NOT_CREATED);
        expect("readFrame " + when, GameLibrary.readFrame(false, designFrame), GameLibrary.NOT_CREATED);
        if (GameLibrary.keyboardWanted() || GameLibrary.hasEnded() || GameLibrary.frameWidth(false) != 0
            || GameLibrary.frameHeight(true) != 0)
            note("FAIL the queries " + when + " speak of a game");
    }

    // The game belongs to the thread that made it; another thread is turned away.
    private void fromAnotherThread() {
        int[] status = new int[2];
        Thread other = new Thread(() -> {
            status[0] = GameLibrary.step();
            status[1] = GameLibrary.destroy();
        });
        other.start();
        try {
            other.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        expect("step from another thread", status[0], GameLibrary.WRONG_THREAD);
        expect("destroy from another thread", status[1], GameLibrary.WRONG_THREAD);
    }

    private void step(int frames) {
        for (int i = 0; i < frames; ++i) expect("step", GameLibrary.step(), GameLibrary.OK);
    }

    static int framesFor(double seconds) { return (int) Math.ceil(seconds * 60.0 - 1e-6); }

    // Design units (y up) to surface pixels (y down), as the phone reports touches.
    private void touch(int phase, float x, float y) {
        float px = (float) (x * (WIDTH / (double) DESIGN_W));
        float py = (float) ((DESIGN_H - (double) y) * (HEIGHT / (double) DESIGN_H));
        expect("touch", GameLibrary.touch(phase, finger, px, py), GameLibrary.OK);
        step(1);
    }

    private void command(int lineNo, String raw) throws IOException {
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
                if (!AppActivity.finishVideo()) note("FAIL line " + lineNo + ": reward without a video showing");
                step(1);
                break;
            case "background": expect("pause", GameLibrary.pause(), GameLibrary.OK); step(1); break;
            case "foreground": expect("resume", GameLibrary.resume(), GameLibrary.OK); step(1); break;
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

    // The frame read back: how much of it is lit, whether it is the headless runner's shot,
    // and whether the surface-size frame is the same picture stretched.
    private void shot(String name) throws IOException {
        int w = GameLibrary.frameWidth(false), h = GameLibrary.frameHeight(false);
        if (w != DESIGN_W || h != DESIGN_H || GameLibrary.frameWidth(true) != WIDTH || GameLibrary.frameHeight(true) != HEIGHT)
            note("FAIL frame sizes " + w + "x" + h + " and " + GameLibrary.frameWidth(true) + "x" + GameLibrary.frameHeight(true));
        expect("readFrame", GameLibrary.readFrame(false, designFrame), GameLibrary.OK);
        expect("readFrame at the surface size", GameLibrary.readFrame(true, windowFrame), GameLibrary.OK);

        int lit = 0, opaque = 0, differing = 0, unstretched = 0;
        BufferedImage reference = ImageIO.read(new File(referenceShots.resolve(name).toString()));
        if (reference == null || reference.getWidth() != w || reference.getHeight() != h) {
            note("FAIL " + name + ": no headless shot of the design size to compare with");
            reference = null;
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int i = (y * w + x) * 4;
                int r = designFrame[i] & 0xff, g = designFrame[i + 1] & 0xff, b = designFrame[i + 2] & 0xff;
                if (r + g + b > 3 * 24) ++lit;
                if ((designFrame[i + 3] & 0xff) == 255) ++opaque;
                if (reference != null && (reference.getRGB(x, y) & 0xffffff) != ((r << 16) | (g << 8) | b)) ++differing;
                int j = ((2 * y + 1) * WIDTH + 2 * x + 1) * 4;
                for (int c = 0; c < 4; ++c)
                    if (windowFrame[j + c] != designFrame[i + c]) {
                        ++unstretched;
                        break;
                    }
            }
        }
        note(String.format("shot %s lit=%.3f opaque=%.3f differing=%d unstretched=%d", name, lit / (double) (w * h),
                           opaque / (double) (w * h), differing, unstretched));
    }
}
