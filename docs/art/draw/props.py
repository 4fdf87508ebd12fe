"""Quombo, the bottle, and the shapes that the backdrops and buttons share."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from cast import taper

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

# ---------------------------------------------------------------- shapes the backdrops and buttons share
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


def button_disc(col, sh, deep, r=64):
    """A round button seen from a little above: its deep side under it, a shaded face and a highlight."""
    return ellipse(0, 7, r, r, deep) + form(ell_d(0, 0, r, r), col, sh, off=(5, 6),
                                            hl=path("M-46 -18A50 50 0 0 1 -18 -46", "none", stroke=WHITE, stroke_width="8", stroke_linecap="round", opacity="0.5"))


def dot_ring(r=88, dots=12, col=MARIGOLD):
    """The ring of dots round an armed button."""
    return "".join(circle(r * math.cos(2 * math.pi * k / dots), r * math.sin(2 * math.pi * k / dots), 7, col) for k in range(dots))


def main():
    set_clip_prefix("quo-")
    write("characters/quombo/body.svg", quombo(), (-320, -390, 640, 830))
    set_clip_prefix("quo-p")
    write("characters/quombo/arm-pieces.svg", quombo_pieces(), (-180, -90, 360, 200))
    set_clip_prefix("bot-")
    write("props/bottle/bottle.svg", bottle(), (-110, -250, 220, 380))
    write("props/bottle/stencil.svg", group(path(bottle_inner(), WHITE), "stencil"), (-110, -250, 220, 380))


if __name__ == "__main__":
    main()
