"""Quombo, the bottle, and the art of the title and the shell."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from cast import taper, scallop, dense

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")


def write(rel, body, vb):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    open(p, "w").write(svg_doc(body, vb))


# ---------------------------------------------------------------- Quombo
Q_BELL = "#F08FB1"
Q_BELL_SH = "#D9708F"
Q_BELL_HL = "#FAC6D8"
Q_SPOT = "#F7B5CB"
Q_ARM = "#E47FA4"
Q_ARM_SH = "#C7628A"
Q_SKIRT = "#F9BBD0"
Q_CHEEK = CORAL
ARM_ROOTS = [(-126, 0), (-44, 12), (44, 12), (126, 0)]


def quombo_arm(i, s):
    cl = [(0, 0), (s * 14, 70), (-s * 18, 150), (s * 6, 230), (s * 34, 300), (s * 36, 350)]
    d = smooth_closed(taper(cl, 26, 15))
    body = form(d, Q_ARM, Q_ARM_SH, off=(s * 5, 4))
    # a curled tip that closes round what it holds
    curl = "M%s 350C%s 390 %s 396 %s 378C%s 362 %s 356 %s 366" % (
        f(s * 36), f(s * 40), f(s * 74), f(s * 78), f(s * 82), f(s * 62), f(s * 58))
    body += stroke(curl, Q_ARM_SH, 26) + stroke(curl, Q_ARM, 20, transform="translate(%s -2)" % f(-s * 2))
    for t, (x, y) in enumerate([(s * 8, 60), (-s * 10, 136), (s * 4, 212), (s * 24, 284)]):
        body += ellipse(x + s * 12, y, 6, 8, Q_SPOT)
    return group(body, "arm-%d" % i, ARM_ROOTS[i - 1][0], ARM_ROOTS[i - 1][1])


def quombo_eyes(kind):
    out = ""
    for s in (1, -1):
        ex = s * 70
        if kind == "open":
            out += ellipse(ex, 0, 30, 37, INK) + circle(ex - 10, -14, 11, WHITE) + circle(ex + 10, 13, 5, WHITE)
        else:
            out += stroke("M%s 6Q%s -24 %s 6" % (f(ex - 26), f(ex), f(ex + 26)), INK, 11)
    return out


def quombo_mouth(kind):
    if kind == "smile":
        return stroke("M-30 48Q0 74 30 48", INK, 10)
    return ellipse(0, 58, 17, 20, INK) + ellipse(0, 68, 10, 6, ROSE)


def quombo():
    top = [(0, -350), (110, -323), (196, -248), (238, -140), (230, -60), (206, -20)]
    # the rim of the bell is a row of soft scallops
    rim = []
    for k in range(9):
        x = 206 - k * 412 / 8
        rim.append((x, -20 + (22 if k % 2 else 0) + (8 if k in (0, 8) else 0)))
    loop = top + rim[1:-1] + [(-x, y) for (x, y) in top[::-1]][:-1]
    d = smooth_closed(loop)
    spots = ""
    for (x, y, r) in [(-120, -210, 20), (-70, -250, 12), (118, -196, 16), (150, -140, 10), (60, -262, 10), (-160, -120, 12)]:
        spots += circle(x, y, r, Q_SPOT) + circle(x - r * 0.3, y - r * 0.3, r * 0.35, Q_BELL_HL)
    bell = form(d, Q_BELL, Q_BELL_SH, off=(12, 14), extra=spots,
                hl=ellipse(-110, -236, 34, 14, Q_BELL_HL, transform="rotate(-36 -110 -236)"))
    # a fringe of short frills under the rim
    skirt = ""
    for k in range(7):
        x = -180 + k * 60
        skirt += path(smooth_closed([(x - 26, -14), (x + 26, -14), (x + 20, 22), (x, 40), (x - 20, 22)]), Q_SKIRT, opacity="0.85")
    cheeks = "".join(ellipse(s * 124, 44, 28, 16, Q_CHEEK, opacity="0.55") for s in (1, -1))
    face = group(group(cheeks, "cheeks") + group(group(quombo_eyes("open"), "eyes-open") + group(quombo_eyes("closed"), "eyes-closed"), "eyes") +
                 group(group(quombo_mouth("smile"), "mouth-smile") + group(quombo_mouth("o"), "mouth-o"), "mouth"), "face", 0, -130)
    arms = "".join(quombo_arm(i, 1 if i > 2 else -1) for i in (1, 2, 3, 4))
    body = group(arms, "arms") + group(skirt, "skirt") + group(bell, "bell") + face
    return group(body, "quombo", 0, 0)


def quombo_pieces():
    seg = smooth_closed(capsule := [(x, y) for (x, y) in [(-22, 0), (-22, 60), (0, 82), (22, 60), (22, 0), (0, -22)]])
    joint = ell_d(0, 0, 24, 24)
    s = form(seg, Q_ARM, Q_ARM_SH, off=(4, 3)) + ellipse(8, 30, 6, 8, Q_SPOT)
    j = form(joint, Q_ARM, Q_ARM_SH, off=(4, 3)) + ellipse(-7, -8, 6, 4, Q_BELL_HL)
    curl = "M0 0C4 40 38 46 42 28C46 12 26 6 22 16"
    tip = stroke(curl, Q_ARM_SH, 30) + stroke(curl, Q_ARM, 23, transform="translate(-2 -2)") + ellipse(12, 24, 5, 6, Q_SPOT)
    return (group(s, "arm-segment", -120, -30) + group(j, "arm-joint", 0, 0) + group(tip, "arm-tip", 110, -30))


# ---------------------------------------------------------------- bottle
GLASS = "#E8F5F8"
GLASS_SH = "#BFDDE4"
MILK = "#FFFAEF"
MILK_SH = "#F0E6D2"
TEAT = "#F9C77A"
TEAT_SH = "#E8A94B"


def bottle_inner():
    # the inside of the bottle body, bottle centre at 0,0
    return smooth_closed([(0, -96), (44, -94), (52, -60), (48, -20), (54, 30), (50, 84), (30, 100), (0, 102),
                          (-30, 100), (-50, 84), (-54, 30), (-48, -20), (-52, -60), (-44, -94)])


def bottle_outer():
    return smooth_closed([(0, -112), (58, -108), (66, -64), (60, -20), (68, 32), (62, 96), (34, 116), (0, 118),
                          (-34, 116), (-62, 96), (-68, 32), (-60, -20), (-66, -64), (-58, -108)])


def bottle(collar=CORAL, collar_sh="#D65842"):
    outer = bottle_outer()
    inner = bottle_inner()
    back = form(outer, GLASS, GLASS_SH, off=(7, 6))
    milk = clipped(inner, path("M-70 -70L70 -70L70 130L-70 130Z", MILK_SH) + path("M-70 -70L70 -70L70 130L-70 130Z", MILK, transform="translate(-8 0)")
                   + path("M-70 -74Q-35 -84 0 -74Q35 -64 70 -74L70 -62Q35 -52 0 -62Q-35 -72 -70 -62Z", "#FFFFFF", opacity="0.7"))
    glass = stroke("M-40 -74Q-48 -20 -42 40", WHITE, 9, opacity="0.8") + stroke("M-38 62L-34 80", WHITE, 9, opacity="0.8")
    for y in (-40, 0, 40):
        glass += stroke("M22 %sL38 %s" % (f(y), f(y)), GLASS_SH, 5)
    glass += path(smooth_closed([(10, 56), (22, 48), (30, 58), (22, 70), (10, 78), (-2, 70), (-10, 58), (-2, 48)]), ROSE, opacity="0.8")
    col_d = smooth_closed([(-62, -104), (-64, -132), (-50, -144), (0, -146), (50, -144), (64, -132), (62, -104), (0, -100)])
    col = form(col_d, collar, collar_sh, off=(5, 5))
    for x in (-40, -20, 0, 20, 40):
        col += stroke("M%s -136L%s -110" % (f(x), f(x)), collar_sh, 5)
    col += ellipse(-40, -134, 9, 4, "#FFFFFF", opacity="0.6")
    teat_d = smooth_closed([(-40, -142), (-30, -168), (-18, -186), (-16, -214), (-8, -232), (0, -236), (8, -232), (16, -214), (18, -186), (30, -168), (40, -142)])
    teat = form(teat_d, TEAT, TEAT_SH, off=(5, 4), hl=ellipse(-7, -212, 4, 9, "#FDE3B6"))
    body = (group(back, "back") + group(milk, "milk") + group(glass, "glass") + group(teat, "teat", 0, 0) + group(col, "collar"))
    return group(body, "bottle", 0, 0)


# ---------------------------------------------------------------- logo
LETTERS = [
    ("p", "M0 100V0H30C68 0 68 56 30 56H0", 0, CORAL, "#D65842"),
    ("u", "M0 38V70C0 104 50 104 50 70V38M50 38V100", 96, MARIGOLD, "#DE9A1F"),
    ("d", "M52 0V100M52 70C52 36 0 36 0 70C0 104 52 104 52 70", 184, LEAF, "#45955A"),
    ("l", "M0 0V80C0 96 8 100 20 100", 276, LAGOON, "#23889A"),
    ("e", "M4 68H52C52 36 0 36 0 70C0 100 34 106 50 92", 330, PLUM, "#734C93"),
    ("t", "M14 4V78C14 96 22 100 36 100M0 40H34", 420, ROSE, "#D9708F"),
]


def logo():
    W = 26
    out = ""
    border = ""
    for (ch, d, x, col, sh) in LETTERS:
        border += group(stroke(d, SAND, W + 30), None, x + 3, 8)
        border += group(stroke(d, WHITE, W + 30), None, x, 0)
    out += group(border, "backing")
    for (ch, d, x, col, sh) in LETTERS:
        g = stroke(d, sh, W, transform="translate(3 5)") + stroke(d, col, W)
        # a small highlight near the top of each letter
        hl = {"p": "M-2 16V30", "u": "M0 50V58", "d": "M52 12V22", "l": "M0 12V24", "e": "M8 60Q14 50 24 48", "t": "M14 14V24"}[ch]
        g += stroke(hl, WHITE, 7, opacity="0.75")
        # pivot at the middle of the letter's foot, for bounces
        cx = {"p": 24, "u": 25, "d": 26, "l": 8, "e": 26, "t": 17}[ch]
        out += group(group(g, None, -cx, -100), "letter-" + ch, x + cx, 100)
    return group(group(out, None, -228, -50), "logo", 0, 0)


# ---------------------------------------------------------------- title backdrop
def cloud(cx, cy, s, col=WHITE, sh="#E3F1F4"):
    pts = []
    bumps = [(-1.0, 0.2, 0.45), (-0.55, -0.25, 0.55), (0.05, -0.45, 0.62), (0.6, -0.2, 0.5), (1.0, 0.2, 0.4)]
    d = ""
    body = ""
    base = "M%s %sL%s %s" % (f(cx - 1.2 * s), f(cy + 0.45 * s), f(cx + 1.2 * s), f(cy + 0.45 * s))
    pts = [(-1.3, 0.32), (-1.28, 0.02), (-1.05, -0.22), (-0.78, -0.26), (-0.62, -0.52), (-0.3, -0.62), (-0.12, -0.56),
           (0.02, -0.86), (0.36, -0.94), (0.62, -0.74), (0.7, -0.46), (0.98, -0.42), (1.22, -0.2), (1.32, 0.1), (1.22, 0.38), (0.9, 0.46),
           (0, 0.48), (-0.95, 0.46)]
    shape = smooth_closed([(cx + x * s, cy + y * s) for (x, y) in pts])
    return form(shape, col, sh, off=(0.04 * s, 0.1 * s))


def tree(x, y, r, col="#A9D39E", sh="#8DBF85", trunk="#D9B98A"):
    out = path("M%s %sL%s %s" % (f(x), f(y), f(x), f(y - r * 1.2)), "none", stroke=trunk, stroke_width=f(r * 0.28), stroke_linecap="round")
    d = smooth_closed(ellipse_pts(x, y - r * 1.6, r, r * 1.1, 10))
    out += form(d, col, sh, off=(r * 0.12, r * 0.14), hl=ellipse(x - r * 0.4, y - r * 2.1, r * 0.22, r * 0.12, "#C9E6BE", transform="rotate(-30 %s %s)" % (f(x - r * 0.4), f(y - r * 2.1))))
    return out


def flower(x, y, r, col):
    out = stroke("M%s %sQ%s %s %s %s" % (f(x), f(y + r * 3), f(x + r * 0.6), f(y + r * 1.5), f(x), f(y)), "#9CCB8F", r * 0.45)
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        out += circle(x + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a), r * 0.7, col)
    out += circle(x, y, r * 0.55, "#FCE3A0")
    return out


def house(x, y, s):
    out = ""
    wall = "M%s %sL%s %sL%s %sL%s %sZ" % (f(x - s), f(y), f(x - s), f(y - s * 1.1), f(x + s), f(y - s * 1.1), f(x + s), f(y))
    out += form(wall, "#FFF8EC", "#EADBC4", off=(s * 0.1, 0))
    roof = smooth_closed([(x - s * 1.3, y - s * 1.05), (x, y - s * 2.1), (x + s * 1.3, y - s * 1.05)], tension=0.3)
    out += form(roof, "#F4A392", "#E48A7A", off=(s * 0.08, s * 0.05))
    out += path("M%s %sL%s %sL%s %sL%s %sZ" % (f(x + s * 0.5), f(y - s * 1.7), f(x + s * 0.5), f(y - s * 2.2), f(x + s * 0.78), f(y - s * 2.2), f(x + s * 0.78), f(y - s * 1.45)), "#E9C79A")
    out += path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(x - s * 0.22), f(y), f(x - s * 0.22), f(y - s * 0.5), f(x), f(y - s * 0.75), f(x + s * 0.22), f(y - s * 0.5), f(x + s * 0.22), f(y)), "#A9DDE4")
    for wx in (-0.65, 0.65):
        out += path("M%s %sh%sv%sh%sZ" % (f(x + wx * s - s * 0.18), f(y - s * 0.78), f(s * 0.36), f(s * 0.34), f(-s * 0.36)), "#CBEAF0")
    return out


def backdrop():
    W, H = 2520, 1080
    sky = path("M0 0H%sV%sH0Z" % (W, H), MIST)
    sun = circle(1720, 230, 150, "#FBEBC2", opacity="0.8") + circle(1720, 230, 104, "#FCE0A0")
    for k in range(12):
        a = 2 * math.pi * k / 12
        sun += stroke("M%s %sL%s %s" % (f(1720 + 128 * math.cos(a)), f(230 + 128 * math.sin(a)), f(1720 + 168 * math.cos(a)), f(230 + 168 * math.sin(a))), "#FCE0A0", 14, opacity="0.9")
    clouds = ""
    for (x, y, s) in [(420, 240, 110), (1040, 150, 80), (2160, 300, 120), (1400, 340, 60), (240, 470, 60)]:
        clouds += cloud(x, y, s)
    far = path(smooth_open([(0, 640), (300, 560), (640, 600), (980, 520), (1340, 590), (1700, 530), (2080, 580), (2520, 520)]) + "L2520 1080L0 1080Z", "#E6F1DE")
    for (x, y, r) in [(560, 600, 22), (610, 606, 16), (1560, 560, 20), (2250, 560, 24), (2300, 566, 16)]:
        far += tree(x, y, r, "#CFE5C6", "#BDD9B2", "#E3CCA8")
    mid = path(smooth_open([(0, 760), (260, 690), (620, 720), (940, 660), (1260, 700), (1620, 640), (1980, 700), (2300, 650), (2520, 690)]) + "L2520 1080L0 1080Z", SAGE)
    mid += house(1860, 700, 58)
    for (x, y, r) in [(200, 720, 44), (300, 716, 30), (1100, 690, 40), (2120, 686, 46), (2420, 676, 34), (760, 714, 32)]:
        mid += tree(x, y, r)
    near = path(smooth_open([(0, 900), (380, 850), (820, 880), (1260, 840), (1700, 870), (2120, 840), (2520, 880)]) + "L2520 1080L0 1080Z", "#C7DFB6")
    near += path(smooth_closed([(1130, 1080), (1220, 980), (1400, 900), (1600, 830), (1760, 760), (1842, 712), (1858, 712),
                                (1800, 770), (1690, 850), (1540, 930), (1450, 1000), (1440, 1080)], tension=0.8), "#EBD9B4")
    # a little picket fence on the left and right
    fence = ""
    for side in ((120, 860), (1980, 850)):
        x0, y0 = side
        fence += stroke("M%s %sL%s %s" % (f(x0), f(y0 - 40), f(x0 + 420), f(y0 - 44)), "#F3E6CC", 14)
        for k in range(8):
            x = x0 + k * 60
            fence += path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (f(x - 12), f(y0 + 10), f(x - 12), f(y0 - 62), f(x), f(y0 - 78), f(x + 12), f(y0 - 62), f(x + 12), f(y0 + 10)), "#FFF8EC")
            fence += path("M%s %sL%s %sL%s %sZ" % (f(x + 4), f(y0 + 10), f(x + 12), f(y0 - 62), f(x + 12), f(y0 + 10)), "#EADBC4")
    flowers = ""
    import random
    rnd = random.Random(7)
    cols = ["#F7A999", "#FBD27C", "#F6B8CF", "#C2A9DB"]
    for k in range(34):
        x = rnd.uniform(40, 2480)
        if 860 < x < 1660:
            continue
        y = rnd.uniform(930, 1050)
        flowers += flower(x, y, rnd.uniform(9, 14), cols[k % 4])
    for k in range(30):
        x = rnd.uniform(40, 2480)
        y = rnd.uniform(900, 1060)
        flowers += stroke("M%s %sq6 -22 10 -30M%s %sq-4 -16 -12 -22" % (f(x), f(y), f(x + 6), f(y)), "#AFD3A0", 6)
    body = (group(sky + sun, "sky") + group(clouds, "clouds") + group(far, "far") + group(mid, "middle") +
            group(near + fence + flowers, "near"))
    return body


# ---------------------------------------------------------------- buttons and marks
def start_button():
    R = 150
    base = ellipse(0, 18, R, R, "#C9503E")
    face = form(ell_d(0, 0, R, R), CORAL, "#E45E49", off=(10, 12),
                hl=path("M-110 -40A118 118 0 0 1 -40 -112", "none", stroke="#F8A393", stroke_width="16", stroke_linecap="round"))
    tri = smooth_closed([(-42, -70), (-30, -78), (76, -10), (76, 10), (-30, 78), (-42, 70)], tension=0.6)
    icon = path(tri, "#C9503E", transform="translate(6 8)") + path(tri, CREAM) + ellipse(-26, -40, 7, 14, WHITE, opacity="0.8")
    return group(group(base, "base") + group(face, "face") + group(icon, "icon"), "start-button", 0, 0)


def house_icon(door=LAGOON):
    roof = smooth_closed([(-56, -4), (0, -54), (56, -4), (46, 4), (0, -36), (-46, 4)], tension=0.4)
    wall = smooth_closed([(-36, -10), (36, -10), (38, 44), (-38, 44)], tension=0.15)
    chimney = "M22 -46h14v24h-14Z"
    out = path(chimney, CREAM)
    out += path(wall, CREAM) + path(roof, WHITE)
    out += path("M-11 44V18Q-11 6 0 6Q11 6 11 18V44Z", door)
    return out


def home_button():
    R = 64
    def disc(col, sh, deep):
        return ellipse(0, 7, R, R, deep) + form(ell_d(0, 0, R, R), col, sh, off=(5, 6),
                                               hl=path("M-46 -18A50 50 0 0 1 -18 -46", "none", stroke="#FFFFFF", stroke_width="8", stroke_linecap="round", opacity="0.5"))
    home = disc(LAGOON, "#26919E", "#1E7A86") + group(house_icon("#1E7A86"), None, 0, 2)
    ring = ""
    for k in range(12):
        a = 2 * math.pi * k / 12
        ring += circle(88 * math.cos(a), 88 * math.sin(a), 7, MARIGOLD)
    confirm = ring + disc(MARIGOLD, "#E29E22", "#C98A16") + group(house_icon(CORAL), None, 0, 2)
    return group(home, "home", -120, 0) + group(confirm, "confirm", 120, 0)


def brand_mark():
    cols = [(CORAL, "#D65842"), (MARIGOLD, "#DE9A1F"), (LAGOON, "#23889A")]
    out = ""
    for i, (c, sh) in enumerate(cols):
        petal = smooth_closed([(0, -8), (30, -60), (24, -130), (-10, -168), (-44, -140), (-40, -80)])
        g = form(petal, c, sh, off=(6, 6), hl=ellipse(-18, -130, 7, 14, WHITE, opacity="0.5", transform="rotate(20 -18 -130)"))
        out += group(g, "petal-%d" % (i + 1), 0, 0, rot=i * 120)
    centre = circle(0, 0, 38, CREAM) + circle(0, 0, 18, PLUM) + circle(-6, -6, 6, WHITE, opacity="0.8")
    return group(out + group(centre, "centre"), "brand", 0, 0)


def spinner():
    cols = [CORAL, MARIGOLD, LEAF, LAGOON, PLUM, ROSE, CORAL, MARIGOLD]
    out = ""
    for k in range(8):
        a = 2 * math.pi * k / 8 - math.pi / 2
        r = 10 + k * 2.2
        x, y = 80 * math.cos(a), 80 * math.sin(a)
        d = circle(0, 0, r, cols[k]) + circle(-r * 0.35, -r * 0.35, r * 0.3, WHITE, opacity="0.7")
        out += group(d, "dot-%d" % (k + 1), x, y)
    return group(out, "spinner", 0, 0)


def main():
    set_clip_prefix("quo-")
    write("characters/quombo/body.svg", quombo(), (-320, -390, 640, 830))
    set_clip_prefix("quo-p")
    write("characters/quombo/arm-pieces.svg", quombo_pieces(), (-180, -90, 360, 200))
    set_clip_prefix("bot-")
    write("props/bottle/bottle.svg", bottle(), (-110, -250, 220, 380))
    write("props/bottle/stencil.svg", group(path(bottle_inner(), WHITE), "stencil"), (-110, -250, 220, 380))
    set_clip_prefix("logo-")
    write("title/logo.svg", logo(), (-290, -100, 580, 200))
    set_clip_prefix("bd-")
    write("title/backdrop.svg", backdrop(), (0, 0, 2520, 1080))
    set_clip_prefix("start-")
    write("title/start-button.svg", start_button(), (-170, -170, 340, 360))
    set_clip_prefix("home-")
    write("shell/home-button.svg", home_button(), (-220, -110, 440, 220))
    set_clip_prefix("brand-")
    write("intro/brand.svg", brand_mark(), (-200, -200, 400, 400))
    write("shell/spinner.svg", spinner(), (-120, -120, 240, 240))


if __name__ == "__main__":
    main()
