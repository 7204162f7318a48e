"""Voice lines (espeak-ng), sound effects and the music (sox), all encoded as
small mono MP3 files with lame.

A voice line's file name is its text: "3 Now, mix the batter.mp3" says
"Now, mix the batter"."""
import os
import re
import shutil
import subprocess
import tempfile

RATE = 22050
VOICE = ["-v", "en-us+f3", "-s", "132", "-p", "58", "-g", "3"]

VOICE_LINES = [
    "1 Drop butter into the bowl.mp3", "2 Add some flour.mp3", "3 Now, mix the batter.mp3",
    "4 Put some eggs into the bowl.mp3", "5 Put the plate into the oven.mp3",
    "1 Remove the mess using broomstick.mp3", "2 Wipe the dust from the floor.mp3", "3 Remove the snow.mp3",
    "4 Collect the laundry and put them into the basket.mp3", "5 Put the trash into the trash can.mp3",
    "1 Let us design a postcard and send it to Santa.mp3", "Drop the required ingredients into the basket.mp3",
    "Let us buy ingredients for baking cookies.mp3", "Let us decorate the Christmas tree.mp3",
    "Let us decorate the crystal ball.mp3", "Looks good!.mp3", "Oops! the house is a mess! Let us clean the room.mp3",
    "Press retry button to get more gifts.mp3", "Tap on the gift to unwrap it.mp3", "Tap on the gift.mp3",
    "Tap on the socks to change patterns.mp3", "Wow! Looks Nice!.mp3",
]

# Effects: name -> list of sox synth recipes mixed together.  Each recipe is
# the arguments after "sox -n out.wav"; short, distinct and quiet at the ends.
EFFECTS = {
    "button.mp3": [["synth", "0.07", "sine", "1400-700", "fade", "0", "0.07", "0.05", "gain", "-4"]],
    "tool_select.mp3": [["synth", "0.16", "pluck", "A5", "fade", "0", "0.16", "0.12"],
                        ["synth", "0.16", "pluck", "E6", "delay", "0.05", "fade", "0", "0.16", "0.08", "gain", "-6"]],
    "woosh-03.mp3": [["synth", "0.55", "pinknoise", "sinc", "400-3000", "fade", "h", "0.25", "0.55", "0.3",
                      "gain", "-3"]],
    "gift_whoosh.mp3": [["synth", "0.7", "pinknoise", "sinc", "600-5000", "fade", "h", "0.3", "0.7", "0.35"],
                        ["synth", "0.7", "sine", "500-1500", "fade", "h", "0.3", "0.7", "0.35", "gain", "-14"]],
    "success_particle_1.mp3": [["synth", "0.18", "pluck", n, "delay", str(i * 0.08), "fade", "0", "1.0", "0.7",
                                "gain", "-3"] for i, n in enumerate(["C6", "E6", "G6", "C7", "E7"])] +
                              [["synth", "1.0", "whitenoise", "highpass", "7000", "tremolo", "18", "80", "fade",
                                "0.05", "1.0", "0.8", "gain", "-22"]],
    "success_particle_4.mp3": [["synth", "0.25", "pluck", "G6", "fade", "0", "0.25", "0.2"],
                               ["synth", "0.2", "sine", "300-1200", "fade", "0", "0.08", "0.06", "gain", "-6"]],
    "crack_egg.mp3": [["synth", "0.05", "whitenoise", "lowpass", "3000", "fade", "0", "0.05", "0.04"],
                      ["synth", "0.06", "whitenoise", "bandpass", "1800", "400", "delay", "0.09", "fade", "0",
                       "0.15", "0.05"],
                      ["synth", "0.2", "sine", "250-120", "delay", "0.1", "fade", "0", "0.3", "0.15", "gain", "-8"]],
    "mixer.mp3": [["synth", "1.0", "sawtooth", "110", "lowpass", "900", "tremolo", "30", "40", "gain", "-10"],
                  ["synth", "1.0", "sine", "220", "gain", "-16"]],
    "oven_done.mp3": [["synth", "1.4", "sine", "1318.5", "fade", "0", "1.4", "1.3", "gain", "-4"],
                      ["synth", "1.4", "sine", "2637", "fade", "0", "1.4", "1.0", "gain", "-14"],
                      ["synth", "1.4", "sine", "1046.5", "delay", "0.35", "fade", "0", "1.4", "1.0", "gain", "-6"]],
    "oven_open.mp3": [["synth", "0.45", "sawtooth", "180-320", "lowpass", "700", "fade", "0.05", "0.45", "0.2",
                       "gain", "-12"],
                      ["synth", "0.12", "brownnoise", "delay", "0.35", "fade", "0", "0.12", "0.1", "gain", "-4"]],
    "oven_close.mp3": [["synth", "0.3", "sine", "140-55", "fade", "0", "0.3", "0.25"],
                       ["synth", "0.1", "brownnoise", "fade", "0", "0.1", "0.08", "gain", "-4"]],
    "broom_stick.mp3": [["synth", "0.5", "pinknoise", "highpass", "1800", "tremolo", "7", "85", "fade", "0.05",
                         "0.5", "0.15", "gain", "-4"]],
    "floor_cleaner.mp3": [["synth", "0.5", "brownnoise", "lowpass", "1400", "tremolo", "4", "70", "fade", "0.08",
                           "0.5", "0.15"]],
    "window_towel_rub.mp3": [["synth", "0.5", "sine", "1600-2100", "tremolo", "11", "70", "fade", "0.05", "0.5",
                              "0.1", "gain", "-12"],
                             ["synth", "0.5", "pinknoise", "bandpass", "2500", "1200", "tremolo", "11", "80", "fade",
                              "0.05", "0.5", "0.1", "gain", "-8"]],
    "add_butter.mp3": [["synth", "0.25", "sine", "380-110", "fade", "0", "0.25", "0.2"],
                       ["synth", "0.08", "brownnoise", "fade", "0", "0.08", "0.06", "gain", "-8"]],
    "add_flour.mp3": [["synth", "0.8", "pinknoise", "lowpass", "2000", "fade", "h", "0.2", "0.8", "0.4",
                       "gain", "-4"]],
    "drop_sound.mp3": [["synth", "0.12", "pluck", n, "delay", str(i * 0.09), "fade", "0", "0.6", "0.4",
                        "gain", "-4"] for i, n in enumerate(["E5", "B5", "G5", "D6", "A5"])],
    "drop_into_basket.mp3": [["synth", "0.25", "sine", "220-90", "fade", "0", "0.25", "0.2"],
                             ["synth", "0.3", "pinknoise", "bandpass", "1500", "800", "tremolo", "25", "60",
                              "fade", "0", "0.3", "0.2", "gain", "-10"]],
    "scratch_ingredient.mp3": [["synth", "0.45", "whitenoise", "bandpass", "3200", "900", "tremolo", "16", "90",
                                "fade", "0.02", "0.45", "0.1", "gain", "-8"]],
    "spoon_pickup.mp3": [["synth", "0.2", "sine", "2400", "fade", "0", "0.2", "0.18", "gain", "-6"],
                         ["synth", "0.2", "sine", "3300", "delay", "0.04", "fade", "0", "0.2", "0.15", "gain",
                          "-10"]],
    "cloth_put.mp3": [["synth", "0.35", "brownnoise", "lowpass", "1200", "fade", "h", "0.12", "0.35", "0.2"]],
    "car.mp3": [["synth", "3.0", "sawtooth", "55", "lowpass", "500", "tremolo", "14", "70", "fade", "0.5", "3.0",
                 "1.0", "gain", "-8"],
                [  # two friendly horn toots
                    "synth", "0.18", "square", "440", "lowpass", "1500", "delay", "0.6", "fade", "0", "0.78", "0.05",
                    "gain", "-16"],
                ["synth", "0.18", "square", "440", "lowpass", "1500", "delay", "0.9", "fade", "0", "1.08", "0.05",
                 "gain", "-16"]],
    "popup_open.mp3": [["synth", "0.22", "sine", "400-1000", "fade", "0", "0.22", "0.1", "gain", "-4"]],
    "popup_close.mp3": [["synth", "0.22", "sine", "1000-400", "fade", "0", "0.22", "0.1", "gain", "-4"]],
    "gift_unwrap.mp3": [["synth", "0.7", "whitenoise", "bandpass", "2500", "1500", "tremolo", "35", "90", "fade",
                         "0", "0.7", "0.3", "gain", "-8"]] +
                       [["synth", "0.15", "pluck", n, "delay", str(0.5 + i * 0.08), "fade", "0", "1.4", "0.8",
                         "gain", "-4"] for i, n in enumerate(["G5", "C6", "E6", "G6"])],
}

NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def freq(note):
    m = re.match(r"([A-G]#?)(\d)", note)
    semis = NOTE[m.group(1)] + 12 * (int(m.group(2)) + 1) - 69
    return 440.0 * 2 ** (semis / 12.0)


# Jingle Bells (James Lord Pierpont, 1857; public domain): verse and chorus.
# Each entry is (note or "-" for a rest, length in beats).
VERSE = [("D4", 1), ("B4", 1), ("A4", 1), ("G4", 1), ("D4", 3), ("D4", .5), ("D4", .5),
         ("D4", 1), ("B4", 1), ("A4", 1), ("G4", 1), ("E4", 4),
         ("E4", 1), ("C5", 1), ("B4", 1), ("A4", 1), ("F#4", 4),
         ("D5", 1), ("D5", 1), ("C5", 1), ("A4", 1), ("B4", 4),
         ("D4", 1), ("B4", 1), ("A4", 1), ("G4", 1), ("D4", 4),
         ("D4", 1), ("B4", 1), ("A4", 1), ("G4", 1), ("E4", 3), ("E4", 1),
         ("E4", 1), ("C5", 1), ("B4", 1), ("A4", 1), ("D5", 1), ("D5", 1), ("D5", 1), ("D5", 1),
         ("E5", 1), ("D5", 1), ("C5", 1), ("A4", 1), ("G4", 2), ("D5", 2)]
CHORUS = [("B4", 1), ("B4", 1), ("B4", 2), ("B4", 1), ("B4", 1), ("B4", 2),
          ("B4", 1), ("D5", 1), ("G4", 1.5), ("A4", .5), ("B4", 4),
          ("C5", 1), ("C5", 1), ("C5", 1.5), ("C5", .5), ("C5", 1), ("B4", 1), ("B4", 1), ("B4", .5), ("B4", .5),
          ("B4", 1), ("A4", 1), ("A4", 1), ("B4", 1), ("A4", 2), ("D5", 2),
          ("B4", 1), ("B4", 1), ("B4", 2), ("B4", 1), ("B4", 1), ("B4", 2),
          ("B4", 1), ("D5", 1), ("G4", 1.5), ("A4", .5), ("B4", 4),
          ("C5", 1), ("C5", 1), ("C5", 1.5), ("C5", .5), ("C5", 1), ("B4", 1), ("B4", 1), ("B4", .5), ("B4", .5),
          ("D5", 1), ("D5", 1), ("C5", 1), ("A4", 1), ("G4", 4)]
VERSE_CHORDS = ["G", "G", "G", "C", "Am", "D", "D", "G", "G", "G", "G", "C", "Am", "D", "D", "G"]
CHORUS_CHORDS = ["G", "G", "G", "G", "C", "G", "A", "D", "G", "G", "G", "G", "C", "G", "D", "G"]
CHORD_NOTES = {"G": ("G2", "D3"), "C": ("C3", "G3"), "D": ("D3", "A3"), "Am": ("A2", "E3"), "A": ("A2", "E3")}


def run(args, **kw):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **kw)


def sox_synth(out, recipe, length=None):
    run(["sox", "-R", "-V1", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out] + recipe +
        (["trim", "0", str(length)] if length else []))


def mix(out, parts, tmp, gain="-1"):
    if len(parts) == 1:
        run(["sox", "-R", "-V1", parts[0], out, "norm", gain])
    else:
        run(["sox", "-R", "-V1", "-m"] + parts + [out, "norm", gain])


def to_mp3(wav, mp3, kbps):
    tmp = mp3 + ".part"
    run(["lame", "--quiet", "-m", "m", "-b", str(kbps), "--resample", "22.05", "--noreplaygain", wav, tmp])
    os.replace(tmp, mp3)


def voice_text(name):
    text = name[:-4]
    return re.sub(r"^\d+\s+", "", text)


def make_voice(name, out_dir, tmp, voice=None, text=None):
    """`voice` and `text`: another language's espeak-ng voice and its line."""
    raw = os.path.join(tmp, "raw.wav")
    wav = os.path.join(tmp, "voice.wav")
    args = VOICE if voice is None else ["-v", voice] + VOICE[2:]
    run(["espeak-ng"] + args + ["-w", raw, text or voice_text(name)])
    # a little warmth, trimmed silence, level evened out; no reverb: it
    # smears the synthetic consonants and makes the words harder to follow
    run(["sox", "-R", "-V1", raw, "-r", str(RATE), "-c", "1", wav, "highpass", "90", "bass", "+2",
         "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%",
         "reverse", "pad", "0.05", "0.15", "norm", "-1"])
    to_mp3(wav, os.path.join(out_dir, name), 40)


def make_effect(name, out_dir, tmp):
    parts = []
    for i, recipe in enumerate(EFFECTS[name]):
        p = os.path.join(tmp, "p%d.wav" % i)
        sox_synth(p, recipe)
        parts.append(p)
    wav = os.path.join(tmp, "fx.wav")
    mix(wav, parts, tmp, "-2")
    to_mp3(wav, os.path.join(out_dir, name), 40)


def notes_track(tmp, tag, notes, beat, voice, gain):
    """Concatenate notes, each cut to its exact length so the track's length
    is exactly the sum of the beats: that keeps the music loop seamless."""
    files = []
    for i, (n, beats) in enumerate(notes):
        f = os.path.join(tmp, "%s%03d.wav" % (tag, i))
        dur = beats * beat
        if n == "-":
            sox_synth(f, ["trim", "0", "%.5f" % dur])
        else:
            sox_synth(f, ["synth", "%.5f" % dur, voice, "%.3f" % freq(n), "fade", "0", "%.5f" % dur,
                          "%.5f" % min(dur * 0.6, 0.25), "gain", gain], None)
        files.append(f)
    out = os.path.join(tmp, tag + ".wav")
    run(["sox", "-R", "-V1"] + files + [out])
    return out


def bass_line(chords):
    notes = []
    for c in chords:
        root, fifth = CHORD_NOTES[c]
        notes += [(root, 1), (fifth, 1), (root, 1), (fifth, 1)]
    return notes


def make_music(name, out_dir, tmp, tempo=150, melody=None, chords=None, kbps=48):
    beat = 60.0 / tempo
    melody = melody or VERSE + CHORUS
    chords = chords or VERSE_CHORDS + CHORUS_CHORDS
    lead = notes_track(tmp, "lead", melody, beat, "pluck", "-2")
    lead2 = notes_track(tmp, "leadsoft", melody, beat, "triangle", "-16")
    bass = notes_track(tmp, "bass", bass_line(chords), beat, "triangle", "-6")
    bell_notes = [("C8", 0.25), ("-", 0.75)] * (4 * len(chords))
    bells = os.path.join(tmp, "bells.wav")
    files = []
    for i, (n, beats) in enumerate(bell_notes):
        f = os.path.join(tmp, "bell%03d.wav" % i)
        dur = beats * beat
        if n == "-":
            sox_synth(f, ["trim", "0", "%.5f" % dur])
        else:
            sox_synth(f, ["synth", "%.5f" % dur, "whitenoise", "highpass", "6000", "fade", "0", "%.5f" % dur,
                          "%.5f" % (dur * 0.9), "gain", "-20"])
        files.append(f)
    run(["sox", "-R", "-V1"] + files + [bells])
    wav = os.path.join(tmp, "music.wav")
    run(["sox", "-R", "-V1", "-m", lead, lead2, bass, bells, wav, "norm", "-2"])
    to_mp3(wav, os.path.join(out_dir, name), kbps)


def make_ho_ho_ho(name, out_dir, tmp, voice="en-us+m3", text="Ho! ho! ho! Merry Christmas!"):
    raw = os.path.join(tmp, "ho.wav")
    run(["espeak-ng", "-v", voice, "-s", "110", "-p", "15", "-w", raw, text])
    voice = os.path.join(tmp, "ho22.wav")
    run(["sox", "-R", "-V1", raw, "-r", str(RATE), "-c", "1", voice, "bass", "+6", "norm", "-2"])
    bells = os.path.join(tmp, "hobells.wav")
    sox_synth(bells, ["synth", "2.2", "whitenoise", "highpass", "6000", "tremolo", "9", "90", "fade", "0.1",
                      "2.2", "1.0", "gain", "-20"])
    wav = os.path.join(tmp, "hoho.wav")
    mix(wav, [voice, bells], tmp, "-2")
    to_mp3(wav, os.path.join(out_dir, name), 40)


def jingle(name, out_dir, tmp):
    """The loading jingle: the chorus's first phrase, quick and bright."""
    make_music(name, out_dir, tmp, tempo=190, melody=CHORUS[:11], chords=CHORUS_CHORDS[:4], kbps=40)


def make(job):
    name, out_dir = job
    tmp = tempfile.mkdtemp(prefix="fwsnd")
    try:
        if name in VOICE_LINES:
            make_voice(name, out_dir, tmp)
        elif name in EFFECTS:
            make_effect(name, out_dir, tmp)
        elif name == "bg_music.mp3":
            make_music(name, out_dir, tmp)
        elif name == "santa-ho-ho-ho.mp3":
            make_ho_ho_ho(name, out_dir, tmp)
        elif name == "pebblon_loading.mp3":
            jingle(name, out_dir, tmp)
        else:
            raise KeyError(name)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return name


def all_names():
    return VOICE_LINES + sorted(EFFECTS) + ["bg_music.mp3", "santa-ho-ho-ho.mp3", "pebblon_loading.mp3"]
