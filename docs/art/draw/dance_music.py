"""Writes the dance toys' notes and scores from one table, so that every toy's tune and the clips it names agree.

    python3 docs/art/draw/dance_music.py

Each toy is one instrument. Every pitch its tune uses is one clip, `assets/activities/dance/notes/<toy>-<pitch>.music.yaml`,
rendered by the packer from that instrument alone; the toy's score, `assets/activities/dance/scores/<Toy>Score.asset.yaml`,
is a `KavoAudio.AudioAnimation` with one frame per note of the tune, which the toy steps through one trigger at a time.

The room plays its dance tune in C major over C, A minor, F and G (assets/world/music/dance.music.yaml), and a child
shakes whenever it likes, so the tunes keep to the C major pentatonic scale (C D E G A): any of their notes sits well
on any chord of that loop. The unpitched toys (tambourine, shaker) play accent patterns instead of tunes.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "activities", "dance"))

# name: (what it is, its instrument lines, the track settings, tune [(pitch or chord name, volume)], playing)
# A pitch in the tune names a clip: for pitched toys the note itself, for drums the clip's own name in `hits`.
TOYS = {
    "xylophone": dict(
        what="a little rainbow xylophone: one wooden bar struck with a felt mallet, left to ring",
        instruments={"xylophone": "{program: 13, volume: 100, reverb: 45}"},
        velocity=92, gate=1.0, length="1",
        tune="c5 e5 g5 e5 a5 g5 e5 c5 d5 e5 g5 a5 g5 e5 d5 c5"),
    "bells": dict(
        what="a handbell: one stroke of a bright bell that hums on",
        instruments={"bells": "{program: 14, volume: 92, reverb: 60}"},
        velocity=84, gate=1.0, length="3/2",
        tune="g5 a5 g5 e5 c6 a5 g5 e5+c6"),  # the last stroke rings two bells at once
    "drum": dict(
        what="a toy drum tuned like a little tom: one soft, round thump",
        instruments={"drum": "{program: 117, volume: 100, reverb: 25}"},
        velocity=100, gate=0.6, length="1/2",
        tune="c3 c3 g2 c3 e3 d3 c3 g2"),
    "rattle": dict(
        what="a bobble rattle with a tiny bell inside: the beads' rustle and a high tinkle",
        instruments={"tinkle": "{program: 112, volume: 96, reverb: 50}", "drums": "{drums: true, volume: 80, reverb: 30}"},
        velocity=88, gate=1.0, length="1", rustle="70:1/8!70 70!52",
        tune="c6 d6 e6 g6 e6 d6"),
}
# Accent patterns of the unpitched toys: each hit is a clip of General MIDI percussion keys (`key!velocity` at beats).
HITS = {
    "tambourine": dict(
        what="a tambourine",
        hits={"hit": ("a smack on the skin and every jingle ringing", "54:1/4!104 54!64 54!40 r:1/4"),
              "shake": ("a quick shake of the jingles", "54:1/8!70 54!58 54!46 r:1/4")},
        tune=[("hit", 0.7), ("shake", 0.55), ("shake", 0.5), ("hit", 0.7), ("shake", 0.55), ("hit", 0.65)]),
    "shaker": dict(
        what="a maraca",
        hits={"short": ("one crisp flick of the seeds", "70:1/16!84 70!72 70!58 70!44 r:1/4"),
              "long": ("a longer swish of the seeds, rolling round the shell", "82:1/16!56 82!66 82!72 82!70 82!64 82!58 82!50 82!42 r:1/4")},
        tune=[("short", 0.7), ("short", 0.55), ("long", 0.7), ("short", 0.55)]),
}
# The dance's own score: once the baby dances its hardest, each step plays a chord of the room's loop, two steps a chord.
DANCE = dict(
    what="one stab of the room's chords on marimba over a plucked bass",
    instruments={"marimba": "{program: 12, volume: 96, pan: -0.15, reverb: 45}", "bass": "{program: 45, volume: 92, pan: 0.1, reverb: 30}"},
    chords={"c": ("c4+e4+g4+c5", "c3"), "am": ("c4+e4+a4+c5", "a2"), "f": ("c4+f4+a4+c5", "f2"), "g": ("b3+d4+g4+b4", "g2")},
    tune=["c", "c", "am", "am", "f", "f", "g", "g"])


def owner(toy):
    """'the drum's', 'the bells''."""
    return "the %s'" % toy if toy.endswith("s") else "the %s's" % toy


def header(comment):
    return ["# " + line for line in comment] + ["tempo: 120", "meter: 4", "instruments:"]


def write(rel, lines):
    path = os.path.join(FOLDER, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write("\n".join(lines) + "\n")
    return rel


def note_clip(toy, info, pitch):
    lines = header(["%s %s: %s." % (owner(toy).capitalize(), pitch.upper(), info["what"])])
    lines += ["  %s: %s" % (k, v) for k, v in info["instruments"].items()]
    lines += ["tracks:"]
    melodic = [k for k in info["instruments"] if k != "drums"][0]
    lines += ["  - instrument: %s" % melodic, "    velocity: %d" % info["velocity"], "    gate: %s" % info["gate"],
              '    notes: "r:1/64 %s:%s"' % (pitch, info["length"])]
    if "rustle" in info:
        lines += ["  - instrument: drums", '    notes: "r:1/64 %s"' % info["rustle"]]
    return write("notes/%s-%s.music.yaml" % (toy, pitch), lines)


def hit_clip(toy, name, what, notes):
    lines = header(["%s %s: %s." % (owner(toy).capitalize(), name, what)]) + ["  drums: {drums: true, volume: 96, reverb: 35}", "tracks:",
                                                               "  - instrument: drums", '    notes: "%s"' % notes]
    return write("notes/%s-%s.music.yaml" % (toy, name), lines)


def chord_clip(name, chord, bass):
    lines = header(["The dance's %s chord: %s." % (name.upper() if len(name) == 1 else "A minor", DANCE["what"])])
    lines += ["  %s: %s" % (k, v) for k, v in DANCE["instruments"].items()]
    lines += ["tracks:", "  - instrument: marimba", "    velocity: 84", "    gate: 1.2", '    notes: "r:1/64 %s:1"' % chord,
              "  - instrument: bass", "    velocity: 96", "    gate: 0.9", '    notes: "r:1/64 %s:1"' % bass]
    return write("notes/dance-%s.music.yaml" % name, lines)


def score(name, comment, frames):
    """frames: a list a frame of its cues, (clip path relative to the dance folder, volume)."""
    lines = ["# " + line for line in comment]
    lines += ["type: KavoAudio.AudioAnimation", "fields:", "  m_FrameCount: %d" % len(frames), "  m_FramesPerSecond: 1",
              "  m_Elements:"]
    for i, cues in enumerate(frames):
        for clip, volume in cues:
            lines.append("    - {AudioClip: {asset: ../%s}, FrameIndex: %d, Volume: %s}" % (clip, i, ("%.2f" % volume).rstrip("0").rstrip(".")))
    return write("scores/%sScore.asset.yaml" % name, lines)


def main():
    for toy, info in TOYS.items():
        tune = info["tune"].split()
        clips = {p: note_clip(toy, info, p) for p in sorted({p for chord in tune for p in chord.split("+")})}
        # the first note of each phrase of four a little stronger, as a child would play it; a chord is one cue a pitch
        frames = [[(clips[p], (0.7 if i % 4 == 0 else 0.6) * (0.75 if "+" in chord else 1)) for p in chord.split("+")]
                  for i, chord in enumerate(tune)]
        score(toy.capitalize(), ["%s tune, a note a shake: %s." % (owner(toy).capitalize(), " ".join(tune))], frames)
    for toy, info in HITS.items():
        clips = {n: hit_clip(toy, n, w, notes) for n, (w, notes) in info["hits"].items()}
        frames = [[(clips[n], v)] for n, v in info["tune"]]
        score(toy.capitalize(), ["%s beat, a hit a shake: %s." % (owner(toy).capitalize(), " ".join(n for n, _ in info["tune"]))], frames)
    clips = {n: chord_clip(n, c, b) for n, (c, b) in DANCE["chords"].items()}
    score("Dance", ["The dance's own beat: the room's C, A minor, F and G, a chord every other step."],
          [[(clips[n], 0.5)] for n in DANCE["tune"]])


if __name__ == "__main__":
    main()
