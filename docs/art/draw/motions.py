"""Writes the cast's motions and voice tracks as `.anim.yaml` key lists, and their index, docs/art/cast-motions.md.

    python3 docs/art/draw/motion_art.py   # the drawings the motions are baked from
    python3 docs/art/draw/motions.py      # the key lists and the index

Face motions: one file per expression, face part and phase (in, loop, out), shared by every baby that has the part
(through each baby's face-parts.svg). The part's mesh shows one variant of its drawing at a time; the part's socket
motion (place, turn, scale) is keyed on `socket-<part>` and baked as that group's marker, so the face moves the part
and the mesh never moves twice. World motions: one file per animation of the hub figure, shared by the four babies
through their world.svg. Voice tracks are per baby (each has its own voice): a short key list whose only use is its
sound cues, baked to a `.audio` beside a `.anim` of the resting mouth that nothing shows.

It is safe to run at any time: it rewrites only the files that its tables name and deletes nothing else, so the
motions made elsewhere beside them (the diaper's Pushing face and its voice tracks, which diaper.py derives from the
Straining face) stay as they are.
"""
import math
import os
import re
import shutil
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
CHARS = os.path.join(REPO, "assets", "characters")
FACE_DIR = os.path.join(CHARS, "motions", "face")
WORLD_DIR = os.path.join(CHARS, "motions", "world")
INDEX = os.path.join(REPO, "docs", "art", "cast-motions.md")

BABIES = ["Wubbin", "Tazzle", "Pomrik", "Flinny"]
FPS = 30
PARTS = [  # FacePartKey order
    ("EarLeft", "ear-left"), ("EarRight", "ear-right"), ("EyeLeft", "eye-left"), ("EyeRight", "eye-right"),
    ("Hair", "hair"), ("Mouth", "mouth"), ("Nose", "nose"), ("WhiskerLeft", "whisker-left"),
    ("WhiskerRight", "whisker-right"),
]
EYE_VARIANTS = ["very-low", "low", "neutral", "high", "very-high", "closed", "wide", "half", "wince"]
MOUTH_VARIANTS = ["very-low", "low", "neutral", "high", "very-high", "o", "suck", "chew", "pout", "flat", "strain"]
SHUT = {"closed", "wince", "very-low"}
IN_FRAMES = 12
OUT_FRAMES = 6


def parts_of(baby):
    root = ET.parse(os.path.join(CHARS, baby.lower(), "face-parts.svg")).getroot()
    return {e.get("id") for e in root.iter() if e.get("id")}


# ---------------------------------------------------------------------------------------------------------------
# Expressions. Offsets are in art units (up is +y), turns in degrees counter-clockwise, scales as factors.
#   lift: every part up; eye: eyes apart (dx), up (dy), tilt (outer corners down), scale; ear: droop (tips down and
#   out, negative perks them up); whisker: tips up; mouth: up, scale; hair: turn, height.


class Expr:
    def __init__(self, name, eyes, mouth, loop, voice, serves, mood="", **pose):
        self.name, self.eyes, self.mouth, self.loop, self.voice, self.serves, self.mood = (
            name, eyes, mouth, loop, voice, serves, mood)
        self.pose = dict(lift=0, eye_dx=0, eye_dy=0, tilt=0, eye_scale=(1, 1), droop=0, whisker=0, mouth_dy=0,
                         mouth_scale=(1, 1), hair_turn=0, hair_scale=1)
        self.pose.update(pose)


EXPRESSIONS = [
    Expr("MoodVeryLow", "very-low", "very-low", "sob", "sobbing", "mood VeryLow", "VeryLow",
         lift=-5, eye_dy=-2, droop=26, whisker=-18, mouth_dy=0, mouth_scale=(1.05, 1.1), hair_turn=8,
         hair_scale=0.9),
    Expr("MoodLow", "low", "low", "blink-slow", "sad", "mood Low", "Low",
         lift=-3, tilt=4, droop=14, whisker=-10, mouth_dy=-2, hair_turn=4, hair_scale=0.95),
    Expr("MoodNeutral", "neutral", "neutral", "blink", "content", "mood Neutral; the idle face", "Neutral"),
    Expr("MoodHigh", "high", "high", "blink", "happy", "mood High", "High",
         lift=3, droop=-8, whisker=10, mouth_scale=(1.05, 1.05), hair_scale=1.05),
    Expr("MoodVeryHigh", "very-high", "very-high", "bounce", "excited", "mood VeryHigh", "VeryHigh",
         lift=5, eye_dx=2, droop=-12, whisker=16, mouth_dy=-2, mouth_scale=(1.1, 1.1), hair_scale=1.1),
    Expr("Poked", "wide", "o", None, "poked", "poked (OnPoke)",
         lift=6, eye_dx=2, eye_scale=(1.12, 1.12), droop=-18, whisker=14, mouth_scale=(0.9, 1.1), hair_scale=1.15),
    Expr("Giggling", "very-high", "very-high", "giggle", "giggling", "giggling, tickled",
         lift=6, droop=-10, whisker=20, mouth_scale=(1.12, 1.1), hair_scale=1.1),
    Expr("Surprised", "wide", "o", None, "surprised", "surprised",
         lift=10, eye_dx=3, eye_dy=4, eye_scale=(1.18, 1.18), droop=-22, whisker=18, mouth_scale=(0.9, 1.2),
         hair_scale=1.2),
    Expr("Wanting", "high", "pout", "reach", "wanting", "wanting, reaching for something",
         lift=2, eye_scale=(1.08, 1.08), droop=-6, whisker=8, mouth_dy=2, mouth_scale=(1.1, 1.1)),
    Expr("Refusing", "half", "pout", "shake", "refusing", "refusing, turning away",
         lift=-2, tilt=-4, droop=10, whisker=-8, mouth_scale=(1.1, 1.05), hair_turn=-6),
    Expr("Drinking", "closed", "suck", "suck", "drinking", "drinking",
         lift=1, droop=4, whisker=6, mouth_scale=(1.05, 1.05)),
    Expr("Chewing", "closed", "chew", "chew", "chewing", "chewing",
         droop=2, whisker=4),
    Expr("Crying", "very-low", "very-low", "sob-hard", "crying", "crying",
         lift=-6, eye_dy=-2, droop=30, whisker=-20, mouth_dy=0, mouth_scale=(1.1, 1.15), hair_turn=10,
         hair_scale=0.88),
    Expr("Bored", "half", "flat", "bored", "bored", "bored",
         lift=-4, eye_dy=-2, droop=14, whisker=-8, mouth_scale=(0.9, 1), hair_turn=6, hair_scale=0.95),
    Expr("Straining", "wince", "strain", "strain", "straining", "straining",
         lift=-4, eye_scale=(1.06, 0.9), droop=8, whisker=-6, mouth_scale=(1.1, 0.9), hair_scale=0.9),
    Expr("Unimpressed", "half", "flat", None, "unimpressed", "Unimpressed: a single take that ends by itself",
         lift=-2, eye_dy=-3, tilt=-3, droop=10, whisker=-6, mouth_scale=(0.85, 1), hair_turn=-4),
    Expr("Wince", "wince", "strain", None, "wince", "Wince: a single take that ends by itself",
         lift=-6, eye_dx=-2, eye_scale=(1.1, 0.85), droop=20, whisker=-12, mouth_scale=(1.1, 0.85),
         hair_scale=0.85),
    Expr("Sleepy", "closed", "neutral", "sleep", "sleepy", "sleepy, dozing",
         lift=-4, droop=14, whisker=-6, mouth_dy=-1, hair_turn=6, hair_scale=0.95),
    Expr("Chomp", "high", "chew", None, "munching", "Chomp: three big chews of a mouthful, a single take",
         lift=2, droop=-4, whisker=8, mouth_scale=(1.14, 1.02), hair_scale=1.04),
    Expr("OpenWide", "wide", "o", "aah", "aah", "opening wide for a spoonful",
         lift=5, eye_dx=1, eye_scale=(1.1, 1.1), droop=-12, whisker=12, mouth_dy=-8, mouth_scale=(2.1, 2.3),
         hair_scale=1.1),
    Expr("Yum", "very-high", "high", "savour", "yummy", "a happy smack of the lips, then savouring it",
         lift=4, droop=-10, whisker=14, mouth_scale=(1.1, 1.05), hair_scale=1.08),
    Expr("Washing", "wince", "pout", "wash", "washing", "being washed: eyes squeezed shut, lips pressed, a shiver",
         lift=-3, eye_scale=(1.08, 0.86), droop=16, whisker=-10, mouth_scale=(0.9, 0.95), hair_scale=0.9),
    Expr("Whee", "very-high", "o", "whee", "whee", "thrilled on a high swing: eyes squeezed happy, a shout of joy",
         lift=6, droop=-24, whisker=24, mouth_dy=2, mouth_scale=(1.6, 1.8), hair_turn=-6, hair_scale=1.15),
    Expr("Scared", "wide", "low", "tremble", "scared", "frightened by a swing pulled too high: wide eyes, a trembling lip",
         lift=2, eye_dy=2, eye_scale=(1.08, 1.12), droop=24, whisker=-16, mouth_dy=-2, mouth_scale=(0.85, 1.15),
         hair_scale=1.12),
    Expr("Amazed", "wide", "o", "bounce", "amazed", "amazed at a toy that pops or fires: wide eyes, a big round ooh",
         lift=8, eye_dx=2, eye_dy=3, eye_scale=(1.16, 1.16), droop=-20, whisker=18, mouth_dy=1, mouth_scale=(1.4, 1.6),
         hair_scale=1.18),
    Expr("Proud", "very-high", "high", "giggle", "proud", "proud of a toy in each hand: a beaming, wriggly laugh",
         lift=5, droop=-14, whisker=18, mouth_scale=(1.18, 1.12), hair_turn=-4, hair_scale=1.12),
    Expr("UhOh", "wide", "low", None, "uhoh", "UhOh: a toy gone off the screen, a single take that ends by itself",
         lift=-2, eye_dy=1, eye_scale=(1.06, 1.1), tilt=4, droop=18, whisker=-12, mouth_dy=-1, mouth_scale=(0.9, 1.1),
         hair_turn=4, hair_scale=0.95),
    Expr("Pleased", "high", "very-high", "preen", "pleased", "pleased with something new to wear: a happy sway, showing it off",
         lift=4, droop=-10, whisker=14, mouth_scale=(1.06, 1.04), hair_turn=-4, hair_scale=1.06),
    Expr("Warmup", "wide", "high", "bop", "warmup", "warming up to the music: eager eyes, a smile, a nod on every beat",
         lift=4, eye_scale=(1.06, 1.06), droop=-14, whisker=12, mouth_scale=(1.08, 1.08), hair_scale=1.08),
    Expr("Dancing", "very-high", "very-high", "groove", "dancing", "dancing: eyes squeezed happy, singing along, a bouncing sway",
         lift=6, droop=-18, whisker=20, mouth_scale=(1.15, 1.2), hair_scale=1.12),
    Expr("Cooldown", "high", "high", "puff", "cooldown", "after a dance: content, catching its breath, slow blinks",
         lift=1, droop=2, whisker=4, mouth_scale=(0.96, 1.04)),
]

# Face voice tracks that last longer than the in motion, with sounds beyond the voice clip: (frames, what the track
# adds to the comment, line by line, and its cues as (frame, sound under assets/, volume, pitch or None)). The
# drinking voice lasts as long as a drink may, swallowing every three quarters of a second.
GULP = "activities/drink/gulp.sound.yaml"
BUBBLE = "activities/drink/bubble.sound.yaml"
LONG_VOICES = {
    "Drinking": (150, ["A happy hum as the teat comes in, then a",
                       "swallow every three quarters of a second for as long as a drink lasts, with air bubbling up in "
                       "the bottle",
                       "after every other one."],
                 [(27, GULP, 0.8, None), (35, BUBBLE, 0.5, None), (49, GULP, 0.75, 0.94), (71, GULP, 0.8, None),
                  (79, BUBBLE, 0.45, 1.12), (93, GULP, 0.75, 0.94), (115, GULP, 0.8, None), (123, BUBBLE, 0.5, 0.95),
                  (137, GULP, 0.75, 0.94)]),
}

# Further voice tracks of some expressions: one of an expression's tracks is drawn at random each time it plays in.
EXTRA_VOICES = {"Dancing": ["giggling"], "Poked": ["giggling"], "Giggling": ["excited"], "MoodVeryHigh": ["giggling"], "MoodHigh": ["content"],
                "Crying": ["sobbing"], "Refusing": ["unimpressed"]}



def side(part):
    return 1 if part.endswith("-left") else -1 if part.endswith("-right") else 0


def pose_of(e, part, k=1.0):
    """The socket offset of one part in an expression, scaled by k: (dx, dy, turn, sx, sy)."""
    p, s = e.pose, side(part)
    lift = p["lift"]
    if part.startswith("eye"):
        sx, sy = p["eye_scale"]
        return (s * p["eye_dx"] * k, (lift + p["eye_dy"]) * k, -s * p["tilt"] * k, 1 + (sx - 1) * k,
                1 + (sy - 1) * k)
    if part.startswith("ear"):
        return (0, lift * 0.6 * k, -s * p["droop"] * k, 1, 1)
    if part.startswith("whisker"):
        return (0, lift * k, s * p["whisker"] * k, 1, 1)
    if part == "mouth":
        sx, sy = p["mouth_scale"]
        return (0, (lift + p["mouth_dy"]) * k, 0, 1 + (sx - 1) * k, 1 + (sy - 1) * k)
    if part == "hair":
        return (0, lift * 1.2 * k, p["hair_turn"] * k, 1, 1 + (p["hair_scale"] - 1) * k)
    return (0, lift * k, 0, 1, 1)  # nose: the face's own motion


def add(a, d):
    """A pose moved by a delta (dx, dy, turn, sx, sy): offsets add, scales multiply."""
    return (a[0] + d[0], a[1] + d[1], a[2] + d[2], a[3] * d[3], a[4] * d[4])


ZERO = (0, 0, 0, 1, 1)


def by_part(part, default, eye=None, mouth=None, ear=None, whisker=None):
    """The delta of one kind of face part: its own where one is given, else the default."""
    for own, hit in ((eye, part.startswith("eye")), (mouth, part == "mouth"), (ear, part.startswith("ear")),
                     (whisker, part.startswith("whisker"))):
        if own is not None and hit:
            return own
    return default


def pulses(frames, delta, last):
    """From rest, the delta and rest in turn at the given frames, ending on `last` at the final one."""
    keys = [(0, ZERO)] + [(f, ZERO if i % 2 else delta) for i, f in enumerate(frames[:-1])]
    return keys + [(frames[-1], last)]


def loop_motion(kind, part):
    """(frames, [(frame, delta)], blinks [(first, last + 1)]) of one loop, for one part."""
    s = side(part)
    eye, ear = part.startswith("eye"), part.startswith("ear")
    if kind in ("blink", "blink-slow"):
        breath = by_part(part, [(0, ZERO), (45, (0, 2, 0, 1, 1)), (89, (0, 0.1, 0, 1, 1))],
                         ear=[(0, ZERO), (28, ZERO), (31, (0, 0, -s * 7, 1, 1)), (36, ZERO), (89, ZERO)],
                         whisker=[(0, ZERO), (18, ZERO), (21, (0, 1, s * 6, 1, 1)), (26, ZERO), (89, ZERO)])
        blinks = [(58, 61)] if kind == "blink" else [(54, 59)]
        return 90, breath, blinks if eye else []
    if kind == "bounce":
        hop = by_part(part, (0, 5, 0, 1, 1), mouth=(0, 5, 0, 1.04, 1.08), ear=(0, 3, -s * 8, 1, 1))
        return 40, pulses([10, 20, 30, 39], hop, ZERO if ear else (0, 0.3, 0, 1, 1)), []
    if kind == "giggle":
        up = by_part(part, (0, 7, 0, 1, 1), eye=(0, 7, 0, 1.04, 0.9), mouth=(0, 7, 0, 1.1, 1.15),
                     ear=(0, 4, -s * 10, 1, 1), whisker=(0, 7, s * 8, 1, 1))
        return 24, pulses([4, 8, 12, 16, 20, 23], up, (0, 1.5, 0, 1, 1)), []
    if kind in ("sob", "sob-hard"):
        a = 1.0 if kind == "sob" else 1.6
        hic = by_part(part, (0, 3 * a, 0, 1, 1), mouth=(0, 3 * a, 0, 1 + 0.06 * a, 1 + 0.12 * a),
                      ear=(0, 2 * a, s * 5 * a, 1, 1))
        return 36, pulses([5, 9, 13, 17, 35], hic, (0, -1, 0, 1, 1)), []
    if kind == "reach":
        ask = by_part(part, (0, 4, 0, 1, 1), mouth=(0, 4, 0, 1.12, 1.12), ear=(0, 2, -s * 6, 1, 1))
        return 40, pulses([10, 20, 39], ask, ZERO), [(30, 33)] if eye else []
    if kind == "shake":
        amp = 10 if not ear else 6
        turn = -s * 6 if ear else 0
        keys = [(0, ZERO), (5, (amp, 0, turn, 1, 1)), (12, (-amp, 0, -turn, 1, 1)), (19, (amp * 0.7, 0, turn, 1, 1)),
                (25, ZERO), (29, ZERO)]
        return 30, keys, []
    if kind == "suck":
        d = by_part(part, (0, 1, 0, 1, 1), mouth=(0, 1, 0, 0.85, 1.1))
        return 30, pulses([7, 15, 22, 29], d, (0, 0.1, 0, 1, 1)), []
    if kind == "chew":
        d = by_part(part, (0, 2.5, 0, 1, 1), mouth=(0, 4, 0, 1.08, 0.78), ear=(0, 1.5, -s * 4, 1, 1),
                    whisker=(0, 2.5, s * 6, 1, 1))
        return 24, pulses([6, 12, 18, 23], d, (0, 0.4, 0, 1, 1)), []
    if kind == "bored":
        keys = by_part(part, [(0, ZERO), (30, (4, -1, 0, 1, 1)), (60, ZERO), (90, (-4, -1, 0, 1, 1)),
                              (119, (-0.1, 0, 0, 1, 1))],
                       ear=[(0, ZERO), (30, (2, 0, s * 4, 1, 1)), (60, ZERO), (90, (-2, 0, -s * 4, 1, 1)), (119, ZERO)])
        return 120, keys, [(70, 76)] if eye else []
    if kind == "strain":
        keys = [(0, ZERO)]
        for f in range(2, 20, 2):
            keys.append((f, ((1.6 if (f // 2) % 2 else -1.6), -0.5, 0, 0.99, 0.99) if f < 18 else ZERO))
        keys.append((19, ZERO))
        return 20, keys, []
    if kind == "aah":
        d = by_part(part, (0, 2, 0, 1, 1), mouth=(0, 1, 0, 1.05, 1.1), ear=(0, 1, -s * 4, 1, 1))
        return 40, pulses([20, 39], d, ZERO), [(28, 31)] if eye else []
    if kind == "savour":
        d = by_part(part, (0, 1.5, 0, 1, 1), mouth=(0, 1, 0, 1.08, 0.9), ear=(0, 1, -s * 4, 1, 1),
                    whisker=(0, 1.5, s * 5, 1, 1))
        return 60, pulses([15, 30, 45, 59], d, ZERO), []
    if kind == "wash":
        # a quick shiver side to side, then a squeeze as the water runs down, twice a second
        keys = [(0, ZERO)]
        for i, f in enumerate((2, 4, 6, 8, 10)):
            keys.append((f, ((2.2 if i % 2 == 0 else -2.2) * (1 - i * 0.12), 0, 0, 1, 1)))
        squeeze = by_part(part, (0, -2, 0, 1.02, 0.96), eye=(0, -1.5, 0, 1.06, 0.86), mouth=(0, -2, 0, 0.92, 0.9),
                          ear=(0, -1, s * 8, 1, 1), whisker=(0, -2, -s * 6, 1, 1))
        keys += [(12, ZERO), (15, squeeze), (20, ZERO)]
        for i, f in enumerate((22, 24, 26)):
            keys.append((f, ((1.6 if i % 2 == 0 else -1.6), 0, 0, 1, 1)))
        keys.append((29, (0, 0.1, 0, 1, 1)))
        return 30, keys, []
    if kind == "whee":
        # riding the air: a rocking lift in the swing's rhythm, ears and whiskers fluttering in the wind
        up = by_part(part, (0, 3, 0, 1.04, 0.94), mouth=(0, 2, 0, 1.1, 1.18), ear=(0, 1.5, s * 8, 1, 1.03),
                     whisker=(0, 3, s * 8, 1, 1))
        flutter = by_part(part, None, ear=(0, 0, -s * 6, 1, 1), whisker=(0, 0, -s * 5, 1, 1))
        if flutter is None:
            return 24, pulses([6, 12, 18, 23], up, ZERO), []
        return 24, [(0, ZERO), (4, up), (8, flutter), (12, up), (16, flutter), (20, up), (23, ZERO)], []
    if kind == "tremble":
        # a small fast shiver side to side that never quite stops
        keys = [(0, ZERO)]
        for i, f in enumerate(range(2, 24, 2)):
            keys.append((f, ((0.9 if i % 2 == 0 else -0.9), 0, (side(part) * 3 if part.startswith(("ear", "whisker")) and i % 2 == 0 else 0), 1, 1)))
        keys.append((23, ZERO))
        return 24, keys, []
    if kind == "preen":
        # showing off what it wears: a slow sway to one side and the other, lifting a little at each end
        right = by_part(part, (3, 2, 0, 1, 1), mouth=(3, 2, 0, 1.04, 1.04), ear=(1.5, 1, -s * 6, 1, 1),
                        whisker=(3, 2, s * 6, 1, 1))
        left = by_part(part, (-3, 2, 0, 1, 1), mouth=(-3, 2, 0, 1.04, 1.04), ear=(-1.5, 1, s * 6, 1, 1),
                       whisker=(-3, 2, -s * 6, 1, 1))
        return 48, [(0, ZERO), (12, right), (24, ZERO), (36, left), (47, ZERO)], [(40, 43)] if eye else []
    if kind == "bop":
        # a nod on each beat of the room's tune (two beats a loop at 118 a minute), the ears flicking up
        nod = by_part(part, (0, -4, 0, 1, 1), mouth=(0, -4, 0, 1.05, 0.95), ear=(0, -2, -s * 9, 1, 1),
                      whisker=(0, -4, s * 6, 1, 1))
        return 30, pulses([7, 15, 22, 29], nod, ZERO), [(24, 27)] if eye else []
    if kind == "groove":
        # sway to one side and bounce, back to the other and bounce, the mouth singing on each bounce
        sway = lambda dx: by_part(part, (dx, 5, 0, 1, 1), mouth=(dx, 5, 0, 1.08, 1.22), ear=(dx * 0.6, 3, -s * 12, 1, 1),
                                  whisker=(dx, 5, s * 10, 1, 1))
        return 30, [(0, ZERO), (7, sway(3)), (15, (0, 0.5, 0, 1, 1)), (22, sway(-3)), (29, ZERO)], []
    if kind == "puff":
        # slow, deep breaths after the dance, a long blink between them
        d = by_part(part, (0, 3, 0, 1, 1), mouth=(0, 2, 0, 1.04, 1.16), ear=(0, 1.5, s * 4, 1, 1))
        return 60, [(0, ZERO), (18, d), (36, ZERO), (59, (0, 0.1, 0, 1, 1))], [(44, 49)] if eye else []
    if kind == "sleep":
        d = by_part(part, (0, -3, 0, 1, 1), mouth=(0, -3, 0, 1.08, 1.12), ear=(0, -2, s * 3, 1, 1))
        return 90, [(0, ZERO), (45, d), (89, (0, -0.1, 0, 1, 1))], []
    raise ValueError(kind)


# ---------------------------------------------------------------------------------------------------------------
# Writing key lists.


def num(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, str):
        return '"%s"' % v
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def key(group, frame, ease=None, **channels):
    return (group, frame, ease, channels)


def key_line(k):
    group, frame, ease, channels = k
    items = ["group: %s" % group, "frame: %d" % frame]
    for ch, v in channels.items():
        if isinstance(v, (tuple, list)):
            items.append("%s: [%s]" % (ch, ", ".join(num(x) for x in v)))
        else:
            items.append("%s: %s" % (ch, num(v)))
    if ease:
        items.append("ease: %s" % ease)
    return "  - {%s}" % ", ".join(items)


def socket_keys(group, frame, p, ease=None):
    return key(group, frame, ease, move=(p[0], p[1]), turn=p[2], scale=(p[3], p[4]))


def variant_keys(part, variants, shown):
    """Show keys: `shown` is a list of (first frame, variant); every other variant of the part is hidden."""
    out = []
    for v in variants:
        group = "%s-%s" % (part, v)
        default = v == "neutral"  # face-parts.svg shows only the neutral variants
        out += show_keys(group, [(first, name == v) for first, name in shown], default)
    return out


def show_keys(group, shows, default):
    """Keys for a group's visibility, leaving out what the drawing already shows; a later change needs a key on
    frame 0 too, since a channel holds its first key's value before it."""
    keys, prev = [], default
    for f, vis in sorted(shows):
        if vis != prev:
            if f and not keys:
                keys.append(key(group, 0, show=default))
            keys.append(key(group, f, "step" if f else None, show=vis))
            prev = vis
    return keys


def write_anim(path, header, keys, layers=None, markers=None, sounds=None, comment=None):
    """comment: one line, or a list of lines. sounds: (frame, sound, volume) or (frame, sound, volume, pitch)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = []
    if comment:
        lines += ["# " + c for c in ([comment] if isinstance(comment, str) else comment)]
    lines += header
    if layers:
        lines.append("layers: [%s]" % ", ".join(layers))
    if markers:
        lines.append("markers: [%s]" % ", ".join(markers))
    if keys:
        lines.append("keys:")
        lines += [key_line(k) for k in keys]
    if sounds:
        lines.append("sounds:")
        for frame, sound, volume, *pitch in sounds:
            tune = ", pitch: %s" % num(pitch[0]) if pitch and pitch[0] is not None else ""
            lines.append("  - {frame: %d, sound: %s, volume: %s%s}" % (frame, sound, num(volume), tune))
    open(path, "w").write("\n".join(lines) + "\n")


def art_map(rel, file, babies):
    return ["art:"] + ["  %s: %s/%s/%s" % (b, rel, b.lower(), file) for b in babies]


# ---------------------------------------------------------------------------------------------------------------
# Face motions.


SAY = (0, -1, 0, 0.95, 1.16)
SAY_SOFT = (0, -0.5, 0, 0.98, 1.07)
# Faces that do not loop play in over TAKE_FRAMES: the face is done (and the activity moves on) only then.
TAKE_FRAMES = 30
TAKE_BLINKS = {"Poked": [(22, 24)], "Surprised": [(23, 25)], "Unimpressed": [(17, 22)], "UhOh": [(21, 24)]}
# In motions that beat rather than hold (a single take's whole In, or a looping face's way in): their length, what
# beats, and the frames on which it beats and rests in turn.
TAKE_BEATS = {"Chomp": (46, "chew", [14, 20, 26, 32, 38, 45]), "Yum": (36, "smack", [14, 18, 22, 26, 35])}


def take_beat(kind, part):
    """The delta of one beat of a take: a chew squashes the mouth and nods the face, a smack purses the lips."""
    s = side(part)
    if kind == "chew":
        return by_part(part, (0, 2.5, 0, 1, 1), mouth=(0, 5, 0, 1.1, 0.72), ear=(0, 1.5, -s * 5, 1, 1),
                       whisker=(0, 3, s * 8, 1, 1))
    if kind == "smack":
        return by_part(part, (0, 3, 0, 1, 1), mouth=(0, 2, 0, 0.85, 0.8), ear=(0, 2, -s * 6, 1, 1),
                       whisker=(0, 3, s * 6, 1, 1))
    raise ValueError(kind)


def take_drift(e, part):
    """What a held take does while it holds: a side-glance, a tremble, a settling sigh."""
    s = side(part)
    if e.name == "Unimpressed":
        return (-4, -1, 0, 1, 1) if part.startswith("eye") else (-1.5, -1, 0, 1, 1)
    if e.name == "Wince":
        return (0, -2, -s * 3 if part.startswith("ear") else 0, 1.02, 0.96)
    if e.name == "UhOh":
        return (0, -2, -s * 6 if part.startswith("ear") else 0, 1, 1)
    if part.startswith("ear"):
        return (0, 1, -s * 4, 1, 1)
    return (0, 1.5, 0, 1, 1)


def face_variant_shows(e, part, phase, blinks=()):
    if part.startswith("eye"):
        target = e.eyes
        if phase == "In" and target not in SHUT:
            shown = [(0, "closed"), (3, target)]
        else:
            shown = [(0, target)]
        for a, b in blinks:
            if target not in SHUT:
                # A half-lidded face blinks slowly, through closed and back.
                shown += [(a, "closed"), (b, target)]
        return variant_keys(part, EYE_VARIANTS, shown)
    if part == "mouth":
        return variant_keys(part, MOUTH_VARIANTS, [(0, e.mouth)])
    return []


def kebab(name):
    return "".join(("-" if i and c.isupper() else "") + c.lower() for i, c in enumerate(name))


def face_files(e, parts_by_baby):
    records = []
    phases = ["In", "Loop", "Out"] if e.loop else ["In", "Out"]
    folder = os.path.join(FACE_DIR, kebab(e.name))
    for key_name, part in PARTS:
        babies = [b for b in BABIES if part in parts_by_baby[b]]
        if not babies:
            continue
        sock = "socket-" + part
        pose = pose_of(e, part)
        for phase in phases:
            name = "%s%s%s" % (e.name, key_name, phase)
            keys = []
            if phase == "In":
                frames = TAKE_BEATS[e.name][0] if e.name in TAKE_BEATS else IN_FRAMES if e.loop else TAKE_FRAMES
                antic = add(pose_of(e, part, -0.3), (0, 0, 0, 1.06, 0.9))
                if part == "mouth":
                    # The voice starts on frame 2: the mouth opens and closes with its first syllables.
                    keys += [socket_keys(sock, 0, ZERO), socket_keys(sock, 3, antic),
                             socket_keys(sock, 6, add(pose, SAY), "out-back"), socket_keys(sock, 9, pose),
                             socket_keys(sock, 11, add(pose, SAY_SOFT))]
                    if not e.loop and e.name not in TAKE_BEATS:
                        keys += [socket_keys(sock, 14, add(pose, SAY)), socket_keys(sock, 17, pose)]
                else:
                    keys += [socket_keys(sock, 0, ZERO), socket_keys(sock, 3, antic),
                             socket_keys(sock, 8, pose, "out-back"), socket_keys(sock, 11, pose)]
                blinks = ()
                if e.name in TAKE_BEATS:
                    _, kind, beats = TAKE_BEATS[e.name]
                    beat = take_beat(kind, part)
                    keys += [socket_keys(sock, f, add(pose, d)) for f, d in pulses(beats, beat, ZERO)[1:]]
                elif not e.loop:
                    # A single take holds its pose long enough to be read, and keeps a little life in it.
                    keys += [socket_keys(sock, 20, add(pose, take_drift(e, part))), socket_keys(sock, 29, pose)]
                    blinks = TAKE_BLINKS.get(e.name, ())
            elif phase == "Out":
                frames = OUT_FRAMES
                keys += [socket_keys(sock, 0, pose), socket_keys(sock, 5, ZERO)]
                blinks = ()
            else:
                frames, deltas, blinks = loop_motion(e.loop, part)
                for f, d in deltas:
                    keys.append(socket_keys(sock, f, add(pose, d)))
            keys = face_variant_shows(e, part, phase, blinks) + keys
            rel = os.path.relpath(CHARS, folder)
            header = ['name: "%s"' % name] + art_map(rel, "face-parts.svg", babies) + \
                     ["frames: %d" % frames, "fps: %d" % FPS]
            path = os.path.join(folder, name + ".anim.yaml")
            write_anim(path, header, keys, layers=[part], markers=[sock])
            records.append(dict(expr=e, part=key_name, group=part, phase=phase, name=name, frames=frames,
                                babies=babies, path=os.path.relpath(path, REPO), marker=sock))
    return records


def rest_files(parts_by_baby):
    """One still frame of each part at rest, with the neutral eyes and mouth: what a part's mesh animation source
    holds in the scene before the first expression plays (it must not hold an expression's own in motion)."""
    records = []
    folder = os.path.join(FACE_DIR, "rest")
    rel = os.path.relpath(CHARS, folder)
    for key_name, part in PARTS:
        babies = [b for b in BABIES if part in parts_by_baby[b]]
        name = "Rest" + key_name
        header = ['name: "%s"' % name] + art_map(rel, "face-parts.svg", babies) + ["frames: 1", "fps: %d" % FPS]
        path = os.path.join(folder, name + ".anim.yaml")
        write_anim(path, header, [], layers=[part], markers=["socket-" + part])
        records.append(dict(name=name, group=part, babies=babies, path=os.path.relpath(path, REPO)))
    return records


def voice_track(baby, folder_rel, name, frames, cues, comment, fps=FPS, more_cues=()):
    """A per-baby sound track: its cues (clips of the baby's voice), then more_cues (sounds under assets/, with a
    pitch), beside a mesh (the resting mouth) that nothing shows."""
    folder = os.path.join(CHARS, baby.lower(), "voice", folder_rel)
    rel = os.path.relpath(os.path.join(CHARS, baby.lower()), folder)
    assets = os.path.relpath(os.path.dirname(CHARS), folder)
    header = ['name: "%s"' % name, "art: %s/face-parts.svg" % rel, "frames: %d" % frames, "fps: %d" % fps]
    sounds = [(f, "%s/voice/%s.sound.yaml" % (rel, s), v) for f, s, v in cues]
    sounds += [(f, "%s/%s" % (assets, s), v, p) for f, s, v, p in more_cues]
    path = os.path.join(folder, name + ".anim.yaml")
    write_anim(path, header, [], layers=["mouth"], sounds=sounds, comment=comment)
    return os.path.relpath(path, REPO)


# ---------------------------------------------------------------------------------------------------------------
# World motions. Groups of world.svg: `sit` (the figure facing the viewer) and `crawl` (on all fours, facing +x),
# each with shadow, tail, torso, leg-*, arm-*, head and the face's variants (crawl ones prefixed `crawl-`).

FLOOR_PIVOTS = {"sit": (0, 90), "crawl": (0, 90)}


# Baked frames and rate of each hub motion, and every how many frames its loops take a new pose (1: every frame).
# Every frame of a hub figure is a whole-body mesh, and four babies have two directions each, so frames are few:
# the motions are keyed below on a finer count of frames (their second argument) and laid onto these.
RATES = {
    "Sitting": (24, 12, 3), "Happy": (12, 15, 1), "DropShakeOff": (14, 15, 1), "Standing": (16, 12, 4),
    "Crawling{0}": (10, 12, 1), "FastCrawling{0}": (6, 12, 1), "Crawling{0}ToSitting": (7, 15, 1),
    "SittingToCrawling{0}": (7, 15, 1), "SittingToPickup{0}": (8, 15, 1), "PickedUp{0}": (12, 12, 2),
    "Crawling{0}ToPickup": (6, 15, 1), "Drop{0}": (4, 12, 1), "Drop{0}HitFloor": (8, 15, 1), "Sleep{0}": (24, 12, 6),
    "SleepToCrawling{0}": (7, 15, 1), "SittingToSleep{0}": (10, 15, 1), "Sleep{0}ToSitting": (8, 15, 1),
    "SleepToPickup{0}": (6, 15, 1),
}


class World:
    def __init__(self, name, design, loop, serves, voices=()):
        self.frames, self.fps, self.hold = RATES[name]
        self.name, self.design, self.loop, self.serves = name, design, loop, serves
        self.voices = [(self.at(f), s, v) for f, s, v in voices]
        self.keys = []
        self.shows = {}  # group -> [(frame, visible)]

    def at(self, frame):
        """A frame of the finer count, on the baked count."""
        return int(round(frame * (self.frames - 1) / (self.design - 1)))

    def k(self, group, frame, ease=None, **ch):
        self.keys.append(key(group, self.at(frame), ease, **ch))

    def kf(self, group, frame, ease=None, **ch):
        """A key on a baked frame."""
        self.keys.append(key(group, frame, ease, **ch))

    def show(self, group, frame, visible):
        self.shows.setdefault(group, []).append((self.at(frame), visible))

    def face(self, frame, eyes, mouth, crawl=False):
        """From this frame on, these eyes and mouth show (on the sitting or the crawling figure)."""
        pre = "crawl-" if crawl else ""
        other = "" if crawl else "crawl-"
        for part, variants, v in (("eye-left", EYE_VARIANTS, eyes), ("eye-right", EYE_VARIANTS, eyes),
                                  ("mouth", MOUTH_VARIANTS, mouth)):
            for x in variants:
                self.show(pre + part + "-" + x, frame, x == v)

    def set_figure(self, frame, crawl):
        self.show("sit", frame, not crawl)
        self.show("crawl", frame, crawl)

    def lines(self):
        out = []
        for group, shows in self.shows.items():
            # world.svg shows the sitting figure with the neutral face until told otherwise.
            out += show_keys(group, shows, group == "sit" or group.endswith("-neutral"))
        return out + self.keys


def cyc(w, group, channel, amp, period, phase=0.0, base=0.0, scale_axis=None):
    """A sine over the loop (`period` in the finer frames), sampled on the motion's own pose spacing and held in
    between, so that its last frame leads into its first."""
    n, step = w.frames, w.hold
    period = period * n / w.design
    for f in range(0, n, step):
        v = base + amp * math.sin(2 * math.pi * (f / period + phase))
        if channel == "move":
            val = (0, v) if scale_axis is None else scale_axis(v)
        elif channel == "scale":
            val = (1 + v * 0.5, 1 - v) if scale_axis is None else scale_axis(v)
        else:
            val = v
        w.kf(group, f, ("step" if step > 1 else "linear") if f else None, **{channel: val})


# Poses of the sitting figure, as {group: channels}.
HANG = {"leg-left": dict(turn=-34), "leg-right": dict(turn=34), "arm-left": dict(turn=38),
        "arm-right": dict(turn=-38), "head": dict(turn=0), "tail": dict(turn=-20)}
REST_SIT = {g: dict(turn=0) for g in HANG}
# The crawling figure lying down to sleep: lower, arms folded forward, legs back, the head on its cheek.
SLEEP = {"crawl": dict(move=(0, -16)), "crawl-arm-left": dict(turn=62), "crawl-arm-right": dict(turn=58),
         "crawl-leg-left": dict(turn=-48), "crawl-leg-right": dict(turn=-44), "crawl-head": dict(move=(-6, -18), turn=-14),
         "crawl-tail": dict(turn=-10)}
CRAWL_REST = {g: {c: ((0, 0) if c == "move" else 0) for c in ch} for g, ch in SLEEP.items()}


def pose_keys(w, frame, pose, ease=None):
    for group, ch in pose.items():
        w.k(group, frame, ease, **ch)


def world_motions():
    ws = []

    w = World("Sitting", 90, True, "`Sitting`: the idle loop: breathing, a look about, a blink")
    cyc(w, "torso", "scale", 0.012, 90, 0, 0, lambda v: (1 + v * 0.4, 1 + v))
    cyc(w, "head", "move", 2.0, 90, 0, 0)
    cyc(w, "arm-left", "move", 2.0, 90, 0, 0)
    cyc(w, "arm-right", "move", 2.0, 90, 0, 0)
    w.k("head", 0, turn=0); w.k("head", 20, turn=4); w.k("head", 40, turn=4); w.k("head", 62, turn=-3)
    w.k("head", 89, turn=0)
    cyc(w, "tail", "turn", 5, 90, 0.25, 0)
    w.face(0, "neutral", "neutral"); w.face(54, "closed", "neutral"); w.face(62, "neutral", "neutral")
    w.set_figure(0, False)
    ws.append(w)

    w = World("Happy", 24, False, "`Happy`: tapped: a hop with both arms up and a laugh", voices=[
        (3, "giggling", 1), (3, "happy", 1), (3, "excited", 1)])
    w.k("sit", 0, scale=1); w.k("sit", 3, scale=(1.07, 0.9)); w.k("sit", 8, "out", scale=(0.95, 1.07))
    w.k("sit", 12, scale=(1.05, 0.94)); w.k("sit", 16, "out-back", scale=(1, 1)); w.k("sit", 23, scale=1)
    w.k("sit", 0, move=(0, 0)); w.k("sit", 3, move=(0, 0)); w.k("sit", 8, "out", move=(0, 34))
    w.k("sit", 12, "in", move=(0, 0)); w.k("sit", 23, move=(0, 0))
    w.k("arm-left", 0, turn=0); w.k("arm-left", 3, turn=-10); w.k("arm-left", 8, "out-back", turn=120)
    w.k("arm-left", 14, turn=100); w.k("arm-left", 22, turn=0)
    w.k("arm-right", 0, turn=0); w.k("arm-right", 3, turn=10); w.k("arm-right", 8, "out-back", turn=-120)
    w.k("arm-right", 14, turn=-100); w.k("arm-right", 22, turn=0)
    w.k("leg-left", 0, turn=0); w.k("leg-left", 8, turn=14); w.k("leg-left", 14, turn=0)
    w.k("leg-right", 0, turn=0); w.k("leg-right", 8, turn=-14); w.k("leg-right", 14, turn=0)
    w.k("head", 0, turn=0); w.k("head", 8, turn=6); w.k("head", 14, turn=-4); w.k("head", 22, turn=0)
    w.k("shadow", 0, scale=1); w.k("shadow", 8, "out", scale=(0.75, 0.75)); w.k("shadow", 12, "in", scale=1)
    w.face(0, "neutral", "neutral"); w.face(2, "very-high", "very-high"); w.face(18, "high", "high")
    w.face(22, "neutral", "neutral")
    w.set_figure(0, False)
    ws.append(w)

    w = World("DropShakeOff", 30, False, "`ShakeItOff`: after a fall: shakes its head and sits up",
              voices=[(2, "unimpressed", 1), (2, "sad", 1)])
    for f, t in ((0, 0), (4, 13), (9, -13), (14, 10), (18, -7), (22, 3), (27, 0), (29, 0)):
        w.k("head", f, turn=t)
    for f, t in ((0, 0), (4, 4), (9, -4), (14, 3), (18, -2), (22, 0), (29, 0)):
        w.k("torso", f, turn=t)
    w.k("arm-left", 0, turn=0); w.k("arm-left", 6, turn=30); w.k("arm-left", 12, turn=10)
    w.k("arm-left", 18, turn=24); w.k("arm-left", 26, turn=0)
    w.k("arm-right", 0, turn=0); w.k("arm-right", 6, turn=-30); w.k("arm-right", 12, turn=-10)
    w.k("arm-right", 18, turn=-24); w.k("arm-right", 26, turn=0)
    w.k("sit", 0, scale=(1.03, 0.97)); w.k("sit", 6, scale=1); w.k("sit", 26, scale=(1.02, 0.98))
    w.k("sit", 29, "out-back", scale=1)
    w.face(0, "wince", "strain"); w.face(10, "half", "flat"); w.face(20, "closed", "flat")
    w.face(22, "neutral", "neutral")
    w.set_figure(0, False)
    ws.append(w)

    w = World("Standing", 40, True, "`Walking` (no rule enters it): up on its feet, swaying")
    w.k("sit", 0, move=(0, 16)); w.k("sit", 39, move=(0, 16))
    cyc(w, "sit", "turn", 3, 40, 0, 0)
    w.k("leg-left", 0, turn=-30); w.k("leg-right", 0, turn=30)
    cyc(w, "arm-left", "turn", 10, 40, 0, 18)
    cyc(w, "arm-right", "turn", 10, 40, 0, -18)
    w.k("shadow", 0, move=(0, -16)); w.k("shadow", 39, move=(0, -16))
    w.face(0, "high", "high"); w.face(30, "closed", "high"); w.face(33, "high", "high")
    w.set_figure(0, False)
    ws.append(w)

    def crawl_cycle(w, amp, bob, period):
        cyc(w, "crawl-arm-right", "turn", amp, period, 0, 0)
        cyc(w, "crawl-leg-left", "turn", amp * 0.85, period, 0, 0)
        cyc(w, "crawl-arm-left", "turn", amp, period, 0.5, 0)
        cyc(w, "crawl-leg-right", "turn", amp * 0.85, period, 0.5, 0)
        cyc(w, "crawl-torso", "move", bob, period / 2, 0.25, 0)
        cyc(w, "crawl-head", "move", bob * 1.3, period / 2, 0.05, 0)
        cyc(w, "crawl-head", "turn", 3, period, 0.25, 0)
        cyc(w, "crawl-tail", "turn", 9, period, 0, 0)
        cyc(w, "crawl-shadow", "scale", 0.02, period / 2, 0.25, 0, lambda v: (1 + v, 1 + v))

    w = World("Crawling{0}", 24, True, "`Crawling`: the crawl loop, one step of each hand and knee")
    crawl_cycle(w, 26, 3, 24)
    w.face(0, "neutral", "neutral", True); w.face(14, "closed", "neutral", True); w.face(17, "neutral", "neutral", True)
    w.set_figure(0, True)
    ws.append(w)

    w = World("FastCrawling{0}", 14, True, "`CrawlingFast`: a quicker, bouncier crawl, grinning")
    crawl_cycle(w, 32, 5, 14)
    w.face(0, "high", "very-high", True)
    w.set_figure(0, True)
    ws.append(w)

    def crawl_to_sit(w, swap, end):
        w.k("crawl", 0, scale=1); w.k("crawl", swap - 1, scale=(0.93, 1.06))
        w.k("crawl-head", 0, turn=0); w.k("crawl-head", swap - 1, turn=10)
        w.k("crawl-arm-left", 0, turn=0); w.k("crawl-arm-left", swap - 1, turn=-16)
        w.k("crawl-arm-right", 0, turn=0); w.k("crawl-arm-right", swap - 1, turn=-16)
        w.k("sit", 0, scale=(1.08, 0.88)); w.k("sit", swap, scale=(1.08, 0.88))
        w.k("sit", end, "out-back", scale=1)
        w.k("head", 0, turn=8); w.k("head", swap, turn=8); w.k("head", end, "out-back", turn=0)
        w.set_figure(0, True); w.set_figure(swap, False)

    w = World("Crawling{0}ToSitting", 10, False, "`Crawling` to `Sitting`: sits back up",
              voices=[(5, "content", 0.8)])
    crawl_to_sit(w, 5, 9)
    w.face(0, "neutral", "neutral", True); w.face(5, "neutral", "neutral")
    ws.append(w)

    w = World("SittingToCrawling{0}", 10, False, "`Sitting` to `Crawling`: leans forward onto its hands",
              voices=[(4, "happy", 0.9), (4, "excited", 0.9)])
    w.k("sit", 0, scale=1); w.k("sit", 3, scale=(1.06, 0.92))
    w.k("head", 0, turn=0); w.k("head", 3, turn=-8)
    w.k("arm-left", 0, turn=0); w.k("arm-left", 3, turn=24)
    w.k("arm-right", 0, turn=0); w.k("arm-right", 3, turn=-24)
    w.k("crawl", 0, scale=(0.92, 1.07)); w.k("crawl", 4, scale=(0.92, 1.07)); w.k("crawl", 9, "out-back", scale=1)
    w.k("crawl-head", 0, turn=10); w.k("crawl-head", 4, turn=10); w.k("crawl-head", 9, "out-back", turn=0)
    w.set_figure(0, False); w.set_figure(4, True)
    w.face(0, "neutral", "neutral"); w.face(2, "high", "high"); w.face(4, "high", "high", True)
    w.face(8, "neutral", "neutral", True)
    ws.append(w)

    def hang(w, mid, end, share):
        """From rest to the hanging pose at `end`, `share` of the way there at `mid`; the shadow fades and shrinks
        to the carried one's."""
        for g, ch in HANG.items():
            w.k(g, 0, **{c: 0 for c in ch})
            w.k(g, mid, **{c: v * share for c, v in ch.items()})
            w.k(g, end, "out-back", **ch)
        w.k("shadow", 0, scale=1); w.k("shadow", end, scale=(0.4, 0.4))
        w.k("shadow", 0, tint="#FFFFFFFF"); w.k("shadow", end, tint="#FFFFFF00")

    def to_hang(w, swap, end):
        hang(w, swap, end, 0.5)
        w.k("sit", 0, scale=(0.95, 1.07)); w.k("sit", swap, scale=(0.95, 1.07)); w.k("sit", end, "out-back", scale=1)
        w.k("shadow", swap, scale=1); w.k("shadow", swap, tint="#FFFFFFFF")

    w = World("SittingToPickup{0}", 8, False, "`Sitting` to `Carrying`: lifted by the diaper; reversed from frame 6 "
              "it sets itself down", voices=[(1, "surprised", 1), (1, "excited", 1)])
    w.k("sit", 0, scale=1); w.k("sit", 2, scale=(1.05, 0.94)); w.k("sit", 5, "out", scale=(0.95, 1.07))
    w.k("sit", 7, "out-back", scale=1)
    hang(w, 2, 7, 0.2)
    w.face(0, "neutral", "neutral"); w.face(1, "wide", "o"); w.face(5, "high", "high")
    w.set_figure(0, False)
    ws.append(w)

    w = World("PickedUp{0}", 30, True, "`Carrying`: dangling from the strap, kicking its feet")
    cyc(w, "leg-left", "turn", 12, 15, 0, -34)
    cyc(w, "leg-right", "turn", 12, 15, 0.5, 34)
    cyc(w, "arm-left", "turn", 8, 30, 0, 38)
    cyc(w, "arm-right", "turn", 8, 30, 0.5, -38)
    cyc(w, "head", "turn", 4, 30, 0.25, 0)
    cyc(w, "tail", "turn", 10, 15, 0, -20)
    w.k("shadow", 0, scale=(0.4, 0.4), tint="#FFFFFF00")
    w.face(0, "high", "high"); w.face(20, "closed", "high"); w.face(23, "high", "high")
    w.set_figure(0, False)
    ws.append(w)

    w = World("Crawling{0}ToPickup", 8, False, "`Crawling` to `Carrying`: scooped up mid-crawl",
              voices=[(1, "surprised", 1)])
    w.k("crawl", 0, scale=1); w.k("crawl", 2, scale=(0.95, 1.06))
    w.set_figure(0, True); w.set_figure(3, False)
    to_hang(w, 3, 7)
    w.face(0, "wide", "o", True); w.face(3, "wide", "o"); w.face(6, "high", "high")
    ws.append(w)

    w = World("Drop{0}", 8, True, "`Dropped`: falling, arms up")
    cyc(w, "arm-left", "turn", 14, 8, 0, 122)
    cyc(w, "arm-right", "turn", 14, 8, 0.5, -122)
    cyc(w, "leg-left", "turn", 10, 8, 0.5, 18)
    cyc(w, "leg-right", "turn", 10, 8, 0, -18)
    w.k("sit", 0, scale=(0.96, 1.05))
    w.k("shadow", 0, tint="#FFFFFF00")
    w.face(0, "wide", "o")
    w.set_figure(0, False)
    ws.append(w)

    w = World("Drop{0}HitFloor", 12, False, "`Dropped`: lands with a squash and a bounce",
              voices=[(0, "wince", 1), (0, "poked", 1)])
    w.k("sit", 0, scale=(1.16, 0.8)); w.k("sit", 4, "out", scale=(0.94, 1.07)); w.k("sit", 8, scale=(1.03, 0.97))
    w.k("sit", 11, scale=1)
    w.k("arm-left", 0, turn=60); w.k("arm-left", 4, turn=30); w.k("arm-left", 11, "out-back", turn=0)
    w.k("arm-right", 0, turn=-60); w.k("arm-right", 4, turn=-30); w.k("arm-right", 11, "out-back", turn=0)
    w.k("leg-left", 0, turn=16); w.k("leg-left", 11, "out-back", turn=0)
    w.k("leg-right", 0, turn=-16); w.k("leg-right", 11, "out-back", turn=0)
    w.k("shadow", 0, scale=(1.15, 1)); w.k("shadow", 4, scale=1)
    w.face(0, "wince", "strain"); w.face(8, "half", "flat")
    w.set_figure(0, False)
    ws.append(w)

    w = World("Sleep{0}", 90, True, "`Sleeping`: curled up asleep, breathing slowly",
              voices=[(30, "snore", 0.7)])
    pose_keys(w, 0, SLEEP)
    cyc(w, "crawl-torso", "scale", 0.02, 90, 0, 0, lambda v: (1, 1 + v))
    cyc(w, "crawl-head", "move", 2, 90, 0, -18, lambda v: (-6, v))
    w.face(0, "closed", "neutral", True); w.face(40, "closed", "o", True); w.face(56, "closed", "neutral", True)
    w.set_figure(0, True)
    ws.append(w)

    def sleep_to_crawl(w, end):
        pose_keys(w, 0, SLEEP)
        pose_keys(w, end, CRAWL_REST, "out-back")

    w = World("SleepToCrawling{0}", 10, False, "`Sleeping` to `Crawling` (forward: wakes and crawls off); "
              "reversed: from crawling, lies down to sleep", voices=[(6, "content", 0.8)])
    sleep_to_crawl(w, 9)
    w.face(0, "closed", "neutral", True); w.face(4, "half", "neutral", True); w.face(7, "neutral", "neutral", True)
    w.set_figure(0, True)
    ws.append(w)

    w = World("SittingToSleep{0}", 16, False, "`Sitting` to `Sleeping`: a big yawn, then lies down",
              voices=[(1, "sleepy", 1)])
    w.k("arm-left", 0, turn=0); w.k("arm-left", 4, "out-back", turn=70); w.k("arm-left", 7, turn=40)
    w.k("arm-right", 0, turn=0); w.k("arm-right", 4, "out-back", turn=-70); w.k("arm-right", 7, turn=-40)
    w.k("head", 0, turn=0); w.k("head", 4, turn=-6); w.k("head", 7, turn=-4)
    w.k("sit", 0, scale=1); w.k("sit", 4, scale=(0.96, 1.05)); w.k("sit", 7, scale=(1.04, 0.94))
    pose_keys(w, 0, CRAWL_REST)
    w.k("crawl", 0, move=(0, 0)); w.k("crawl", 8, move=(0, 0))
    for g, ch in SLEEP.items():
        w.k(g, 15, "out-back", **ch)
    w.set_figure(0, False); w.set_figure(8, True)
    w.face(0, "neutral", "neutral"); w.face(1, "half", "o"); w.face(6, "closed", "o")
    w.face(8, "closed", "o", True); w.face(12, "closed", "neutral", True)
    ws.append(w)

    w = World("Sleep{0}ToSitting", 14, False, "`Sleeping` to `Sitting`: wakes, stretches and sits up",
              voices=[(8, "content", 0.9), (8, "happy", 0.9)])
    pose_keys(w, 0, SLEEP)
    pose_keys(w, 6, CRAWL_REST, "out")
    w.k("sit", 0, scale=(0.95, 1.06)); w.k("sit", 7, scale=(0.95, 1.06)); w.k("sit", 13, "out-back", scale=1)
    w.k("arm-left", 0, turn=70); w.k("arm-left", 7, turn=70); w.k("arm-left", 13, "out-back", turn=0)
    w.k("arm-right", 0, turn=-70); w.k("arm-right", 7, turn=-70); w.k("arm-right", 13, "out-back", turn=0)
    w.set_figure(0, True); w.set_figure(7, False)
    w.face(0, "closed", "neutral", True); w.face(4, "half", "neutral", True); w.face(7, "half", "o")
    w.face(11, "neutral", "neutral")
    ws.append(w)

    w = World("SleepToPickup{0}", 8, False, "`Sleeping` to `Carrying`: woken by being lifted",
              voices=[(1, "surprised", 1)])
    pose_keys(w, 0, SLEEP)
    pose_keys(w, 2, {g: ch for g, ch in SLEEP.items() if g == "crawl-head"})
    w.k("crawl-head", 2, move=(-6, -10))
    w.set_figure(0, True); w.set_figure(3, False)
    to_hang(w, 3, 7)
    w.face(0, "closed", "neutral", True); w.face(1, "wide", "o", True); w.face(3, "wide", "o")
    w.face(6, "high", "high")
    ws.append(w)
    return ws


def world_files(ws):
    records = []
    rel = os.path.relpath(CHARS, WORLD_DIR)
    for w in ws:
        path = os.path.join(WORLD_DIR, w.name.replace("{0}", "") + ".anim.yaml")
        header = ['name: "%s"' % w.name] + art_map(rel, "world.svg", BABIES) + \
                 ["frames: %d" % w.frames, "fps: %d" % w.fps]
        # Both figures squash and stretch about the floor under them, not about the hip.
        header += ["pivots:"] + ["  %s: [%s]" % (g, ", ".join(num(v) for v in p)) for g, p in FLOOR_PIVOTS.items()]
        write_anim(path, header, merge_keys(w.lines()))
        records.append(dict(world=w, path=os.path.relpath(path, REPO)))
    return records


def merge_keys(keys):
    """Keys of one group and frame become one key, a later channel value or easing winning, in the order in which
    the groups first appear and then by frame, since the keys of one group and channel must rise in frame."""
    merged = {}
    for group, frame, ease, channels in keys:
        m = merged.setdefault((group, frame), [None, {}])
        m[1].update(channels)
        m[0] = ease or m[0]
    first = {}
    for group, _ in merged:
        first.setdefault(group, len(first))
    return [(g, f, merged[(g, f)][0], merged[(g, f)][1]) for g, f in sorted(merged, key=lambda k: (first[k[0]], k[1]))]


# ---------------------------------------------------------------------------------------------------------------


def main():
    parts_by_baby = {b: parts_of(b) for b in BABIES}
    ws = world_motions()
    clear_old_files(ws)
    rest = rest_files(parts_by_baby)
    face = []
    for e in EXPRESSIONS:
        face += face_files(e, parts_by_baby)
    face_voice = {}
    for b in BABIES:
        for e in EXPRESSIONS:
            names = []
            for i, clip in enumerate([e.voice] + EXTRA_VOICES.get(e.name, [])):
                name = "%s%sVoice%s" % (b, e.name, str(i + 1) if i else "")
                comment = "%s's voice for the %s face: only its sound cues are used." % (b, e.name)
                frames, more_cues = IN_FRAMES, ()
                if not i and e.name in LONG_VOICES:
                    frames, lines, more_cues = LONG_VOICES[e.name]
                    comment = [comment + " " + lines[0]] + lines[1:]
                voice_track(b, "face", name, frames, [(2, clip, 1)], comment, more_cues=more_cues)
                names.append(name)
            face_voice[(b, e.name)] = names
    world = world_files(ws)
    world_voice = {}
    for b in BABIES:
        for w in ws:
            for i, (frame, sound, vol) in enumerate(w.voices):
                name = "%s%sVoice%d" % (b, w.name.replace("{0}", ""), i + 1)
                world_voice.setdefault((b, w.name), []).append((name, voice_track(
                    b, "world", name, w.frames, [(frame, sound, vol)],
                    "%s's voice track %d for the hub animation %s." % (b, i + 1, w.name), w.fps)))
    write_index(rest, face, face_voice, world, world_voice, parts_by_baby)


def clear_old_files(ws):
    """Deletes what an earlier run wrote for the motions in the tables, so that a part or a track dropped from one of
    them does not linger; files of motions that the tables do not name are made elsewhere and are kept."""
    folders = [os.path.join(FACE_DIR, kebab(e.name)) for e in EXPRESSIONS] + [os.path.join(FACE_DIR, "rest")]
    for d in folders:
        if os.path.isdir(d):
            shutil.rmtree(d)
    world_names = {w.name.replace("{0}", "") for w in ws}
    voice = re.compile(r"(%s)(%s)Voice\d*\.anim\.yaml$" % ("|".join(BABIES), "|".join(
        sorted({e.name for e in EXPRESSIONS} | world_names, key=len, reverse=True))))
    for b in BABIES:
        for sub in ("face", "world"):
            d = os.path.join(CHARS, b.lower(), "voice", sub)
            for name in os.listdir(d) if os.path.isdir(d) else []:
                if voice.match(name):
                    os.remove(os.path.join(d, name))


def write_index(rest, face, face_voice, world, world_voice, parts_by_baby):
    L = []
    w = L.append
    w("# The cast's motions and voices")
    w("")
    w("Every motion and voice track of the four babies, as baked. `docs/art/draw/motions.py` writes all of the key")
    w("lists and this page from one table, so the two always agree; `docs/art/draw/motion_art.py` writes the drawings")
    w("they are baked from. Paths are from the repository root; an asset reference names the baked file, e.g.")
    w("`{asset: ../../characters/motions/face/mood-neutral/Wubbin/MoodNeutralEyeLeftIn.anim}` from a file two folders")
    w("under `assets/`. Face motions run at %d frames a second; the hub's rates are in their table." % FPS)
    w("")
    w("## Face motions")
    w("")
    w("Drawn from `assets/characters/<baby>/face-parts.svg`: each face part about its own pivot at (0, 0), which is")
    w("what a part's mesh must be, since the part itself is placed on its socket. A motion bakes, per baby that has")
    w("the part, `assets/characters/motions/face/<expression>/<Baby>/<Name>.anim` (one layer: the part's mesh, one")
    w("variant of the eyes or mouth at a time) and `<Name>.socket-<part>.marker` (the socket's place, turn and")
    w("scale on every frame). Nothing moves the mesh itself, so the part never moves twice.")
    w("")
    w("Marker positions are in metres in face.svg's frame: x right, y up, the origin at the baby's hip, the face")
    w("centre at (0, 2.8). So the face's `MarkerRegistration` sits at (0, -2.8) from the face centre (mirrored in x")
    w("when the sockets node faces the camera), with the scale that the face has. At rest each marker is at the")
    w("socket's start position:")
    w("")
    w("| part | socket at rest, metres (face.svg frame) | babies |")
    w("|---|---|---|")
    sockets = {}
    for b in BABIES:
        root = ET.parse(os.path.join(CHARS, b.lower(), "face-parts.svg")).getroot()
        for e in root.iter():
            if (e.get("id") or "").startswith("socket-"):
                x, y = map(float, re.findall(r"[-\d.]+", e.get("transform")))
                sockets.setdefault(e.get("id")[7:], []).append((b, x / 100, -(y - 280) / 100))
    for key_name, part in PARTS:
        entries = sockets.get(part, [])
        by_pos = {}
        for b, x, y in entries:
            by_pos.setdefault((round(x, 2), round(y, 2)), []).append(b)
        places = "; ".join("(%s, %s) %s" % (num(x), num(y), ", ".join(bs)) for (x, y), bs in by_pos.items())
        w("| `%s` (`%s`) | %s | %s |" % (part, key_name, places, ", ".join(b for b, _, _ in entries)))
    w("")
    w("Every expression gives every part it has an in motion (%d frames: a blink or squash, then out-back into the" % IN_FRAMES)
    w("pose; %d for a face that does not loop, which then holds its pose with a glance or a blink, so that a single" % TAKE_FRAMES)
    w("take reads before the face is done), an out motion (%d frames back to rest) and, when it loops, a loop that" % OUT_FRAMES)
    w("starts and ends in the pose. %s beat through a longer in motion instead (%s frames): chews or smacks of the lips." % (
        " and ".join("`%s`" % n for n in TAKE_BEATS), " and ".join(str(v[0]) for v in TAKE_BEATS.values())))
    w("No in or out motion is shared between expressions. The expression assets themselves (`<Baby><Expression>`, e.g.")
    w("`WubbinUnimpressed`) are the puppet's; this table is what they point to. `MotionMarkerKey` is `Nose` where the")
    w("baby has one (the nose moves only with the whole face) and `Mouth` for Flinny.")
    w("")
    w("| expression | serves | mood | eyes | mouth | loops | voice clips |")
    w("|---|---|---|---|---|---|---|")
    for e in EXPRESSIONS:
        clips = ", ".join("`%s`" % c for c in [e.voice] + EXTRA_VOICES.get(e.name, []))
        w("| `%s` | %s | %s | `%s` | `%s` | %s | %s |" % (e.name, e.serves, "`%s`" % e.mood if e.mood else "any",
                                                      e.eyes, e.mouth, e.loop or "no", clips))
    w("")
    w("The motions, by expression (frames in brackets; the folder is `assets/characters/motions/face/<expression>/`):")
    w("")
    cur = None
    for r in face:
        if r["expr"] is not cur:
            if cur is not None:
                w("")
            cur = r["expr"]
            w("- `%s`:" % cur.name)
        w("  - `%s` (%d) `%s`, marker `%s`: %s" % (r["name"], r["frames"], r["group"], r["marker"],
                                               ", ".join(r["babies"])))
    w("")
    w("Resting parts, one still frame each with the neutral eyes and mouth, for a part's mesh animation source to")
    w("hold in the scene (`assets/characters/motions/face/rest/`):")
    w("")
    for r in rest:
        w("- `%s` (1) `%s`, marker `socket-%s`: %s" % (r["name"], r["group"], r["group"], ", ".join(r["babies"])))
    w("")
    w("## Face voice tracks")
    w("")
    w("Per baby and expression, `assets/characters/<baby>/voice/face/<Baby><Expression>Voice.anim.yaml` bakes")
    w("`<Baby><Expression>Voice.audio` (a `KavoAudio.AudioAnimation`, %d frames at %d fps, the clip on frame 2, as" % (IN_FRAMES, FPS))
    w("the in motion's anticipation ends) beside a mesh animation (the resting mouth) that nothing shows. Where an")
    w("expression has two tracks, both go into its `AudioAnimations`, and one is drawn each time it plays in.")
    for name, (frames, _, cues) in LONG_VOICES.items():
        w("The first `%s` track lasts %d frames and carries %d more sounds (%s)." % (
            name, frames, len(cues), ", ".join("`%s`" % s for s in sorted({c[1] for c in cues}))))
    w("")
    w("| expression | Wubbin | Tazzle | Pomrik | Flinny |")
    w("|---|---|---|---|---|")
    for e in EXPRESSIONS:
        w("| `%s` | %s |" % (e.name, " | ".join(", ".join("`%s`" % n for n in face_voice[(b, e.name)])
                                               for b in BABIES)))
    w("")
    w("## Hub figure motions")
    w("")
    w("Drawn from `assets/characters/<baby>/world.svg`: `sit` is body.svg with the face on its head, `crawl` is")
    w("crawl.svg with the face turned towards +x (ids prefixed `crawl-`). Each motion bakes")
    w("`assets/characters/motions/world/<Baby>/<Name>.anim`, one layer; a name with `{0}` bakes `...Right.anim` as")
    w("drawn (facing +x) and `...Left.anim` mirrored. 4 plain and 14 directional names: 32 animations per baby.")
    w("The figure is drawn at the hub's size: `world` scales the cast's drawings by 0.4 (250 file units to a metre),")
    w("so it stands at scale 1, about 2.4 tall from its feet to its ears. Its origin is the hip; the floor is 0.36")
    w("below it (file y 90). The crawling set is shifted back so that its middle is over the origin too: sitting")
    w("down or getting up does not jump sideways, and asleep the body's middle is at the origin (`m_SleepCenterOffset`")
    w("about 0). While carried it hangs from the top of its diaper's back, about 0.08 above the hip. Keys and pivots")
    w("in the files are in the cast's file units, inside that scale.")
    w("")
    w("![SittingToCrawling for the four babies, right as drawn and left mirrored, as baked](../pictures/hub-sit-to-crawl.png)")
    w("")
    w("| name | file | frames | fps | loops | what |")
    w("|---|---|---|---|---|---|")
    for r in world:
        x = r["world"]
        w("| `%s` | `%s` | %d | %d | %s | %s |" % (x.name, r["path"], x.frames, x.fps, "yes" if x.loop else "no",
                                                 x.serves))
    w("")
    w("## Hub voice tracks")
    w("")
    w("For `Pudlet.World.WorldBabyAudio`'s `Audio` list of each animation object (both directions share one track):")
    w("`assets/characters/<baby>/voice/world/<Baby><Name>Voice<N>.anim.yaml` bakes `<Baby><Name>Voice<N>.audio`,")
    w("with the animation's own frame count. Looping animations carry no voice but Sleep's breath, so a sitting or")
    w("crawling baby does not chatter every cycle.")
    w("")
    w("| animation | tracks (clip on frame) |")
    w("|---|---|")
    for x in [r["world"] for r in world]:
        if not x.voices:
            continue
        tracks = ", ".join("`<Baby>%sVoice%d` (%s, %d)" % (x.name.replace("{0}", ""), i + 1, s, f)
                           for i, (f, s, v) in enumerate(x.voices))
        w("| `%s` | %s |" % (x.name, tracks))
    w("")
    w("## Voice clips")
    w("")
    w("Each baby's recipes are in `assets/characters/<baby>/voice/` and speak through its `<baby>.voice.yaml`:")
    w("Wubbin bright and bubbly (430 Hz), Tazzle high and squeaky (540 Hz), Pomrik a soft bleat with a wide")
    w("vibrato (360 Hz), Flinny low, breathy and slow (290 Hz).")
    w("")
    clips = sorted({e.voice for e in EXPRESSIONS} | {c for v in EXTRA_VOICES.values() for c in v} |
                   {s for x in [r["world"] for r in world] for _, s, _ in x.voices})
    w("| clip | for |")
    w("|---|---|")
    for c in clips:
        uses = [e.name for e in EXPRESSIONS if c in [e.voice] + EXTRA_VOICES.get(e.name, [])]
        uses += [x.name for x in [r["world"] for r in world] if any(s == c for _, s, _ in x.voices)]
        w("| `%s.sound.yaml` | %s |" % (c, ", ".join("`%s`" % u for u in uses)))
    w("")
    open(INDEX, "w").write("\n".join(L))


if __name__ == "__main__":
    main()
