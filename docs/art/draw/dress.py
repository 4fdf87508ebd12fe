"""The dress-up activity's art: the dressing corner's backdrop with a place for every stash, the hats, glasses, bows,
scarves and shoes, the bodysuit's outline, patterns and trims (one trim a baby), the hanger, and the photo button,
print and flash.

Items, the hanger and the photo pieces are drawn 100 file units to a scene unit, at the size they have when worn, each
about the point that sits on its socket. The bodysuit's files are drawn in the body drawing's units about the hip, as
`body.svg` is, because a worn bodysuit takes the torso's own outline.

    python3 docs/art/draw/dress.py
"""
import math, os, re, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import WOOD, WOOD_SH, WOOD_HL, PAINT, PAINT_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE, star_d, rrect_d
from entrances import SH
import cast

DIR = "activities/dress/"
INK_SOFT = "#5A4A66"
HL = dict(opacity="0.75")


def hl_dash(x0, y0, x1, y1, w, op="0.7"):
    """One small highlight stroke, upper left on a form."""
    return stroke("M%s %sL%s %s" % (f(x0), f(y0), f(x1), f(y1)), WHITE, w, opacity=op)


def hl_spot(cx, cy, rx, ry, rot=-30, op="0.75"):
    return ellipse(cx, cy, rx, ry, WHITE, opacity=op, transform="rotate(%s %s %s)" % (f(rot), f(cx), f(cy)))


def ring_d(cx, cy, r0, r1):
    """A ring as one even-odd path."""
    return ell_d(cx, cy, r0, r0) + ell_d(cx, cy, r1, r1)


def heart_pts(cx, cy, s):
    return [(cx, cy + 0.9 * s), (cx - 0.75 * s, cy + 0.1 * s), (cx - 0.95 * s, cy - 0.45 * s), (cx - 0.55 * s, cy - 0.85 * s),
            (cx - 0.12 * s, cy - 0.6 * s), (cx, cy - 0.35 * s), (cx + 0.12 * s, cy - 0.6 * s), (cx + 0.55 * s, cy - 0.85 * s),
            (cx + 0.95 * s, cy - 0.45 * s), (cx + 0.75 * s, cy + 0.1 * s)]


def heart_d(cx, cy, s):
    return smooth_closed(heart_pts(cx, cy, s), tension=0.8)


def dots(cells, r, col, op=None):
    return "".join(circle(x, y, r, col, opacity=op) for (x, y) in cells)


def item(name, body, vb, note, k=1.0):
    """Writes one drawing; k scales it up inside the file, so that its curves are cut fine enough for its shown size."""
    set_clip_prefix(name + "-")
    inner = body() if k == 1.0 else '<g transform="scale(%s)">%s</g>' % (f(k), body())
    write(DIR + name + ".svg", group(inner, name), tuple(v * k for v in vb))
    p = os.path.join(ROOT, DIR + name + ".svg")
    s = open(p).read()
    open(p, "w").write("<!-- %s -->\n" % note + s)


# ---------------------------------------------------------------- hats: origin the middle of the brim's bottom edge
def hat_sun():
    brim = smooth_closed([(-52, -5), (-40, -13), (0, -16), (40, -13), (52, -5), (40, 1), (0, 3), (-40, 1)])
    lip = smooth_closed([(-52, -5), (-30, -4), (0, -3), (30, -4), (52, -5), (40, 1), (0, 3), (-40, 1)])
    crown = smooth_closed([(-27, -8), (-29, -28), (-18, -44), (0, -48), (18, -44), (29, -28), (27, -8)])
    band = "M-29 -22Q0 -17 29 -22L28 -12Q0 -7 -28 -12Z"
    out = path(brim, SH[ROSE])
    out += form(crown, ROSE, SH[ROSE], off=(3, 3), extra=path(band, MARIGOLD) + path("M-29 -14Q0 -9 29 -14L28 -12Q0 -7 -28 -12Z", SH[MARIGOLD]),
                hl=hl_spot(-14, -36, 7, 3.5))
    out += form(lip, ROSE, SH[ROSE], off=(2, 2), hl=hl_dash(-40, -2, -26, -1, 3))
    # a daisy on the band
    for k in range(6):
        a = 2 * math.pi * k / 6
        out += ellipse(16 + 6 * math.cos(a), -17 + 6 * math.sin(a), 4.2, 4.2, WHITE)
    out += circle(16, -17, 3.6, CORAL)
    return out


def hat_beanie():
    dome = smooth_closed([(-40, -12), (-38, -34), (-24, -52), (0, -58), (24, -52), (38, -34), (40, -12)])
    stripes = "".join(path("M-50 %sQ0 %s 50 %sL50 %sQ0 %s -50 %sZ" % (f(y), f(y + 6), f(y), f(y + 7), f(y + 13), f(y + 7)), CREAM)
                      for y in (-46, -30))
    cuff = smooth_closed([(-43, -16), (0, -20), (43, -16), (44, -2), (0, 2), (-44, -2)], tension=0.4)
    ribs = "".join(stroke("M%s -14L%s -2" % (f(x), f(x * 1.02)), SH[LAGOON], 3) for x in range(-34, 38, 10))
    out = form(dome, LAGOON, SH[LAGOON], off=(4, 4), extra=stripes, hl=hl_spot(-18, -44, 8, 3.5))
    out += form(cuff, "#3DB8C6", SH[LAGOON], off=(2, 2), extra=ribs)
    pom = smooth_closed(ellipse_pts(0, -62, 13, 12, 10))
    out += form(pom, CORAL, SH[CORAL], off=(3, 3), hl=hl_spot(-4, -66, 3.5, 2))
    return out


def hat_cone():
    cone = smooth_closed([(-32, -6), (-18, -38), (-4, -66), (0, -70), (4, -66), (18, -38), (32, -6), (0, 0)], tension=0.5)
    spots = "".join(path(star_d(x, y, 6, 2.6), MARIGOLD) for (x, y) in ((-12, -18), (10, -30), (-3, -46), (14, -10)))
    trim = smooth_closed([(-35, -8), (-24, -12), (-12, -8), (0, -12), (12, -8), (24, -12), (35, -8), (33, 2), (0, 4), (-33, 2)], tension=0.6)
    out = form(cone, PLUM, SH[PLUM], off=(4, 3), extra=spots, hl=hl_dash(-14, -34, -7, -52, 3.5))
    out += form(trim, ROSE, SH[ROSE], off=(2, 2))
    out += form(smooth_closed(ellipse_pts(0, -72, 10, 9, 10)), MARIGOLD, SH[MARIGOLD], off=(2, 2), hl=hl_spot(-3, -75, 3, 1.6))
    return out


def hat_crown():
    pts = [(-36, 0), (-38, -34), (-24, -18), (-12, -40), (0, -22), (12, -40), (24, -18), (38, -34), (36, 0)]
    d = "M" + " L".join(pt(p) for p in pts) + "Z"
    out = form(d, MARIGOLD, SH[MARIGOLD], off=(3, 3), extra=path("M-40 -12L40 -12L40 2L-40 2Z", "#FBC558"))
    out += stroke("M-36 -12L36 -12", SH[MARIGOLD], 2.5)
    for (x, y) in ((-38, -36), (-12, -42), (12, -42), (38, -36)):
        out += circle(x, y, 5, SH[MARIGOLD]) + circle(x - 1, y - 1, 4, "#FCD06D")
    for (x, c) in ((-22, CORAL), (0, LAGOON), (22, ROSE)):
        out += form(smooth_closed([(x, -11), (x + 5, -6), (x, -1), (x - 5, -6)], tension=0.7), c, SH[c], off=(1, 1)) + circle(x - 1.5, -7.5, 1.3, WHITE)
    out += hl_dash(-30, -26, -30, -16, 3)
    return out


# ---------------------------------------------------------------- glasses: origin the bridge's centre, lenses at x +-26
LENS_X = 26


def temples(col, y=-4, reach=52):
    return "".join(stroke("M%s %sL%s %s" % (f(s * 42), f(y), f(s * reach), f(y - 2)), col, 4) for s in (1, -1))


def lens_pair(outer, inner, col, tint, tint_op):
    """Two frames as even-odd rings, a see-through tint inside and a glint on each."""
    out = ""
    for s in (1, -1):
        o, i = outer(s * LENS_X), inner(s * LENS_X)
        out += path(i, tint, opacity=tint_op)
        out += path(o + i, SH[col], fill_rule="evenodd")
        out += path(o + i, col, fill_rule="evenodd", transform="translate(-1.2 -1.4)")
        out += stroke("M%s -7Q%s -11 %s -10" % (f(s * LENS_X - 9), f(s * LENS_X - 6), f(s * LENS_X - 2)), WHITE, 2.6, opacity="0.8")
    return out


def glasses_round():
    out = temples(SH[LAGOON])
    out += lens_pair(lambda x: ell_d(x, 0, 20, 20), lambda x: ell_d(x, 0, 15, 15), LAGOON, WHITE, "0.22")
    out += stroke("M-11 -4Q0 -10 11 -4", LAGOON, 4.5)
    return out


def glasses_heart():
    out = temples(SH[ROSE])
    out += lens_pair(lambda x: heart_d(x, -1, 24), lambda x: heart_d(x, -1, 17.5), ROSE, ROSE, "0.3")
    out += stroke("M-8 -6Q0 -11 8 -6", ROSE, 4.5)
    return out


def glasses_star():
    out = temples(SH[MARIGOLD])
    out += lens_pair(lambda x: smooth_closed(star_pts(x, 1, 24, 13), tension=0.35),
                     lambda x: smooth_closed(star_pts(x, 1, 17, 9), tension=0.35), MARIGOLD, WHITE, "0.22")
    out += stroke("M-9 -5Q0 -10 9 -5", MARIGOLD, 4.5)
    return out


def star_pts(cx, cy, r1, r2, n=5):
    out = []
    for k in range(2 * n):
        a = -math.pi / 2 + math.pi * k / n
        r = r1 if k % 2 == 0 else r2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def glasses_square():
    def outer(x):
        return smooth_closed([(x - 20, -14), (x + 20, -14), (x + 23, -1), (x + 16, 13), (x - 16, 13), (x - 23, -1)], tension=0.55)

    def inner(x):
        return smooth_closed([(x - 15, -9), (x + 15, -9), (x + 17, -1), (x + 12, 8), (x - 12, 8), (x - 17, -1)], tension=0.55)
    out = temples(SH[PLUM], y=-8)
    out += lens_pair(outer, inner, PLUM, "#D6ECF0", "0.3")
    out += stroke("M-8 -7Q0 -11 8 -7", PLUM, 5)
    return out


# ---------------------------------------------------------------- bows: origin the knot's centre
def bow_shape(col, extra_l="", extra_r="", tails=True, long_tails=False):
    out = ""
    if tails:
        ln = 22 if long_tails else 14
        for s in (1, -1):
            t = smooth_closed([(s * 2, 2), (s * 10, 4), (s * (13 + ln * 0.3), 4 + ln), (s * (8 + ln * 0.3), 1 + ln), (s * (4 + ln * 0.15), 6 + ln * 0.9)], tension=0.6)
            out += form(t, col, SH[col], off=(s * 1.5, 1.5))
    for s, ex in ((1, extra_r), (-1, extra_l)):
        loop = smooth_closed([(0, -3), (s * 12, -13), (s * 24, -16), (s * 28, -6), (s * 27, 7), (s * 20, 14), (s * 10, 10), (0, 3)], tension=0.8)
        out += form(loop, col, SH[col], off=(s * 2.5 if s < 0 else 2.5, 2.5), extra=ex)
    knot = smooth_closed(ellipse_pts(0, 0, 7, 9, 10))
    out += form(knot, col, SH[col], off=(1.5, 1.5)) + stroke("M-3 -4Q0 0 -3 5", SH[col], 1.6, opacity="0.7")
    out += hl_spot(-16, -9, 4, 2, rot=-20)
    return out


def bow_dots():
    dl = dots([(-14, -6), (-22, 2), (-20, -11), (-10, 3)], 2.4, WHITE)
    dr = dots([(14, -6), (22, 2), (20, -11), (10, 3)], 2.4, WHITE)
    return bow_shape(CORAL, dl, dr)


def bow_stripes():
    sl = "".join(stroke("M%s -20L%s 20" % (f(x), f(x - 6)), CREAM, 3) for x in (-24, -16))
    sr = "".join(stroke("M%s -20L%s 20" % (f(x), f(x + 6)), CREAM, 3) for x in (16, 24))
    return bow_shape(LAGOON, sl, sr, long_tails=True)


def bow_flower():
    out = ""
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * k / 5
        cx, cy = 13 * math.cos(a), 13 * math.sin(a)
        pet = smooth_closed(ellipse_pts(cx, cy, 11, 9, 10, rot=math.degrees(a)))
        out += form(pet, MARIGOLD, SH[MARIGOLD], off=(1.8, 1.8))
    out += form(smooth_closed(ellipse_pts(0, 0, 8, 8, 10)), CORAL, SH[CORAL], off=(1.5, 1.5), hl=hl_spot(-2.5, -3, 2.4, 1.4))
    out += hl_spot(-14, -10, 3.4, 1.8)
    return out


def bow_hearts():
    hl_ = path(heart_d(-17, -3, 6), WHITE, opacity="0.85") + path(heart_d(17, -3, 6), WHITE, opacity="0.85")
    return bow_shape(ROSE, "", "", long_tails=False) + hl_


# ---------------------------------------------------------------- neckwear: origin the middle of the neck
def scarf_bowtie():
    out = ""
    for s in (1, -1):
        w = smooth_closed([(s * 4, -5), (s * 24, -16), (s * 32, -12), (s * 34, 2), (s * 31, 15), (s * 24, 17), (s * 4, 5)], tension=0.7)
        ex = dots([(s * 16, -4), (s * 25, 6), (s * 26, -7), (s * 15, 8)], 2.4, WHITE)
        out += form(w, CORAL, SH[CORAL], off=(s * 2 if s < 0 else 2, 2), extra=ex)
    out += form(smooth_closed([(-7, -8), (7, -8), (8, 8), (-8, 8)], tension=0.6), CORAL, SH[CORAL], off=(1.5, 1.5))
    out += hl_spot(-22, -9, 4, 2)
    return out


def scarf_knit():
    band = smooth_closed([(-44, -14), (-20, -6), (0, -4), (20, -6), (44, -14), (50, -4), (46, 10), (20, 16), (0, 18), (-20, 16), (-46, 10), (-50, -4)], tension=0.8)
    stripes = "".join(stroke("M%s -24L%s 30" % (f(x), f(x + 2)), CREAM, 5) for x in (-34, -18, 22, 38))
    tail = smooth_closed([(10, 8), (26, 6), (30, 30), (32, 46), (14, 48), (12, 30)], tension=0.5)
    fringe = "".join(stroke("M%s 47L%s 55" % (f(x), f(x + 1)), SH[LEAF], 3.4) for x in (16, 21, 26, 30))
    tstripes = stroke("M12 22L30 20", CREAM, 5) + stroke("M13 35L31 33", CREAM, 5)
    out = fringe + form(tail, LEAF, SH[LEAF], off=(2, 2), extra=tstripes)
    out = form(band, LEAF, SH[LEAF], off=(3, 3), extra=stripes, hl=hl_dash(-38, -6, -26, -2, 3)) + out
    out += form(smooth_closed(ellipse_pts(19, 8, 12, 10, 10)), "#6CC27C", SH[LEAF], off=(2, 2), extra=stroke("M12 4L26 12", CREAM, 4))
    return out


def scarf_bib():
    bib = smooth_closed([(-36, -8), (-20, 2), (0, 5), (20, 2), (36, -8), (40, 16), (28, 40), (0, 50), (-28, 40), (-40, 16)], tension=0.8)
    trim = stroke(smooth_open([(-36, -8), (-40, 16), (-28, 40), (0, 50), (28, 40), (40, 16), (36, -8)], 0.8), ROSE, 4.5)
    out = form(bib, WHITE, "#DCD3E6", off=(3, 3), extra=trim)
    out += form(heart_d(0, 26, 11), ROSE, SH[ROSE], off=(1.5, 1.5), hl=hl_spot(-4, 21, 2.4, 1.2))
    out += dots([(-22, 14), (22, 14)], 2.6, MARIGOLD)
    return out


def scarf_bandana():
    tri = smooth_closed([(-46, -8), (0, -2), (46, -8), (24, 16), (4, 40), (-4, 40), (-24, 16)], tension=0.55)
    dd = dots([(-26, 2), (-8, 8), (10, 4), (28, 0), (-12, 22), (6, 22), (0, 34)], 2.6, WHITE)
    out = form(tri, PLUM, SH[PLUM], off=(3, 3), extra=dd, hl=hl_dash(-34, -3, -22, 0, 3))
    return out


# ---------------------------------------------------------------- shoes: origin the middle of the shoe, where the foot sits
UPPER = smooth_closed([(-16, -19), (0, -21), (16, -19), (22, -6), (19, 8), (13, 18), (0, 21), (-13, 18), (-19, 8), (-22, -6)], tension=0.9)
SOLE = smooth_closed([(0, -15), (11, -13), (16, -5), (13, 5), (9, 13), (0, 16), (-9, 13), (-13, 5), (-16, -5), (-11, -13)], tension=0.9)
TOE_PAD = smooth_closed(ellipse_pts(0, -5, 12, 8, 10))
HEEL_PAD = smooth_closed(ellipse_pts(0, 10, 7.5, 4.5, 10))


def shoe(col, sole_col, sole_sh, tread, top=""):
    """A little shoe as a sitting baby shows it, sole to the viewer: the upper round its rim, the sole with its tread,
    and what of the top peeks over the toe."""
    out = top
    out += form(UPPER, col, SH[col], off=(2.5, 2.5), hl=hl_spot(-16, -8, 3, 1.6, rot=-60))
    out += path(SOLE, sole_sh) + path(SOLE, sole_col, transform="translate(-1 -1)")
    out += path(TOE_PAD, sole_sh, opacity="0.55") + path(HEEL_PAD, sole_sh, opacity="0.55") + tread
    return out


def shoe_sneaker():
    # the laces' bow peeks over the toe: two loops and a knot
    top = "".join(path(smooth_closed([(0, -23), (s * 6, -31), (s * 13, -30), (s * 12, -23), (s * 5, -21)], tension=0.8), "#DCD3E6") +
                  path(smooth_closed([(0, -23), (s * 6, -31), (s * 13, -30), (s * 12, -23), (s * 5, -21)], tension=0.8), WHITE, transform="translate(-0.6 -0.8)")
                  for s in (1, -1)) + circle(0, -23, 3, WHITE)
    tread = "".join(stroke("M-7 %sL7 %s" % (f(y), f(y)), WHITE, 2.2) for y in (-8, -4))
    return shoe(CORAL, WHITE, "#DCD3E6", tread, top)


def shoe_boot():
    cuff = smooth_closed([(-13, -16), (13, -16), (14, -28), (0, -30), (-14, -28)], tension=0.6)
    top = form(cuff, "#FBC558", SH[MARIGOLD], off=(1.5, 1.5), extra=dots([(-6, -24), (6, -24)], 2.2, "#FCD06D"))
    tread = path(star_d(0, -5, 6.5, 3), "#8CCB8F")
    return shoe(MARIGOLD, LEAF, SH[LEAF], tread, top)


def shoe_maryjane():
    strap = smooth_closed([(-13, -17), (13, -17), (12, -25), (-12, -25)], tension=0.4)
    top = form(strap, SH[ROSE], "#C55F80", off=(1, 1)) + circle(8, -21, 3, WHITE)
    tread = path(heart_d(0, -5, 6), ROSE, opacity="0.6")
    return shoe(ROSE, CREAM, SAND, tread, top)


def shoe_frog():
    top = ""
    for x in (-10, 10):
        top += form(smooth_closed(ellipse_pts(x, -21, 7.5, 7.5, 10)), LEAF, SH[LEAF], off=(1.5, 1.5))
        top += circle(x, -22, 4.6, WHITE) + circle(x + 1, -21.5, 2.4, INK) + circle(x, -23, 0.9, WHITE)
    tread = stroke("M-5 -3Q0 1 5 -3", SH[LEAF], 2.2) + ellipse(-8, -7, 2.6, 1.8, ROSE, opacity="0.8") + ellipse(8, -7, 2.6, 1.8, ROSE, opacity="0.8")
    return shoe(LEAF, "#C9E7B8", "#A9D39E", tread, top)


# ---------------------------------------------------------------- the bodysuit, in the body drawing's units about the hip
SUIT = [(0, -178), (36, -186), (76, -180), (112, -160), (128, -126), (118, -100), (96, -104), (98, -40), (104, 10),
        (92, 46), (60, 58), (28, 56), (0, 66)]


def bodysuit_d():
    return smooth_closed(mirror_loop(SUIT), tension=0.7)


def neck_d():
    return "M-40 -183Q0 -140 40 -183"


def pattern(kind):
    x0, y0, w, h = -200, -250, 400, 350
    base = {1: "#FBD27C", 2: "#8FCFD8", 3: "#F6B8CF", 4: "#B7DDA8", 5: "#C2A9DB"}[kind]
    out = path("M%s %sh%sv%sh%sZ" % (f(x0), f(y0), f(w), f(h), f(-w)), base)
    if kind == 1:   # marigold with white stars
        for j, y in enumerate(range(y0 + 20, y0 + h, 46)):
            for x in range(x0 + 10 + (j % 2) * 26, x0 + w, 52):
                out += path(star_d(x, y, 13, 6), WHITE, opacity="0.95")
    elif kind == 2:  # lagoon with cream stripes
        for y in range(y0, y0 + h, 40):
            out += path("M%s %sh%sv16h%sZ" % (f(x0), f(y), f(w), f(-w)), CREAM)
            out += path("M%s %sh%sv5h%sZ" % (f(x0), f(y + 22), f(w), f(-w)), LAGOON, opacity="0.5")
    elif kind == 3:  # rose with white hearts
        for j, y in enumerate(range(y0 + 18, y0 + h, 44)):
            for x in range(x0 + 12 + (j % 2) * 24, x0 + w, 48):
                out += path(heart_d(x, y, 10), WHITE, opacity="0.95")
    elif kind == 4:  # leaf checks
        for y in range(y0, y0 + h, 48):
            out += path("M%s %sh%sv22h%sZ" % (f(x0), f(y), f(w), f(-w)), "#8CCB8F", opacity="0.55")
        for x in range(x0, x0 + w, 48):
            out += path("M%s %sh22v%sh-22Z" % (f(x), f(y0), f(h)), "#8CCB8F", opacity="0.55")
    elif kind == 5:  # plum with marigold and white dots
        for j, y in enumerate(range(y0 + 14, y0 + h, 34)):
            for i, x in enumerate(range(x0 + 8 + (j % 2) * 20, x0 + w, 40)):
                out += circle(x, y, 8, MARIGOLD if (i + j) % 3 == 0 else WHITE)
    return out


BABIES = ["wubbin", "tazzle", "pomrik", "flinny"]


def crescent(outline, dx, dy, col, op):
    """The part of a shape that its copy moved by (dx, dy) no longer covers, as a see-through tone."""
    big = "M-400 -400H400V400H-400Z"
    c1, c2 = clip_id(), clip_id()
    return ('<clipPath id="%s"><path d="%s"/></clipPath>' % (c1, outline) +
            '<clipPath id="%s"><path d="%s" fill-rule="evenodd" transform="translate(%s %s)"/></clipPath>' % (c2, big + outline, f(dx), f(dy)) +
            '<g clip-path="url(#%s)"><g clip-path="url(#%s)">%s</g></g>' % (c1, c2, path(big, col, opacity=op)))


def rib(d, w=14):
    return stroke(d, "#E9DFEF", w + 3) + stroke(d, CREAM, w, transform="translate(-1 -1)")


def snaps(y0, n=3, gap=20):
    return "".join(circle(0, y0 + k * gap, 5.5, "#DCD3E6") + circle(-1, y0 + k * gap - 1, 4.2, WHITE) for k in range(n))


def trim_hanging():
    o = bodysuit_d()
    out = crescent(o, -10, -10, INK, "0.18")
    out += clipped(o, rib(neck_d(), 12) + rib("M112 -162L126 -124", 11) + rib("M-112 -162L-126 -124", 11)
                   + rib("M28 58Q58 62 92 44", 10) + rib("M-28 58Q-58 62 -92 44", 10))
    out += snaps(6, 3, 18)
    out += hl_spot(-70, -150, 16, 6, rot=-25, op="0.45")
    return out


def torso_outline(name):
    return cast.torso_shape(name)


def flinny_wings(c):
    out = ""
    for s in (1, -1):
        wing = smooth_closed([(s * 60, -150), (s * 110, -196), (s * 168, -214), (s * 160, -178), (s * 182, -158), (s * 158, -132), (s * 168, -104), (s * 120, -112), (s * 86, -110)])
        out += form(wing, c["crest"], c["crest_sh"], off=(s * 6, 7))
        out += stroke("M%s -150Q%s -180 %s -206" % (f(s * 84), f(s * 120), f(s * 162)), c["crest_sh"], 6)
        out += stroke("M%s -136Q%s -146 %s -156" % (f(s * 96), f(s * 140), f(s * 176)), c["crest_sh"], 6)
        out += stroke("M%s -124Q%s -120 %s -110" % (f(s * 100), f(s * 136), f(s * 162)), c["crest_sh"], 6)
    return out


def trim_worn(name):
    """A worn bodysuit's trim is drawn in front of the whole baby, so it keeps to the belly, which nothing covers: three
    snaps and a small shine. Flinny's torso outline holds its wings, which the pattern would paint over: they are drawn
    again here where they show at rest, outside the body, the head and the arms."""
    out = ""
    if name == "flinny":
        c = cast.BABIES["flinny"]
        body = smooth_closed(mirror_loop([(0, -164), (54, -158), (86, -128), (108, -72), (120, -12), (112, 38), (72, 64), (0, 72)]))
        head = "M-160 -560H160V-240Q150 -175 100 -160Q40 -148 0 -148Q-40 -148 -100 -160Q-150 -175 -160 -240Z"
        arms = "".join(smooth_closed([(x + cast.SHOULDER[0] * s, y + cast.SHOULDER[1]) for (x, y) in cast.capsule_pts((0, -6), (s * 34, 62), 30)]) for s in (1, -1))
        keep = "M-400 -600H400V400H-400Z"
        c1, c2, c3 = clip_id(), clip_id(), clip_id()
        out += ('<clipPath id="%s"><path d="%s" fill-rule="evenodd"/></clipPath>' % (c1, keep + body) +
                '<clipPath id="%s"><path d="%s" fill-rule="evenodd"/></clipPath>' % (c2, keep + head) +
                '<clipPath id="%s"><path d="%s" fill-rule="evenodd"/></clipPath>' % (c3, keep + arms) +
                '<g clip-path="url(#%s)"><g clip-path="url(#%s)"><g clip-path="url(#%s)">%s</g></g></g>' % (c1, c2, c3, flinny_wings(c)))
    out += snaps(-44, 3, 22)
    out += hl_spot(-40, -110, 14, 5, rot=-25, op="0.4")
    return out


# ---------------------------------------------------------------- hanger: origin the hook's point
def hanger():
    hook = "M0 24L0 12C0 2 -2 -6 -10 -6C-17 -6 -20 0 -18 6"
    arms = "M0 24L-52 40Q-58 43 -52 46L52 46Q58 43 52 40Z"
    out = stroke(hook, "#AFC3CB", 6) + stroke(hook, "#D5E2E7", 3.5, transform="translate(-0.6 -0.6)")
    out += form(arms, LAGOON, SH[LAGOON], off=(2, 2), hl=hl_dash(-40, 40, -14, 31, 2.6))
    out += form(smooth_closed(ellipse_pts(0, 25, 6, 5, 10)), "#3DB8C6", SH[LAGOON], off=(1, 1))
    return out


# ---------------------------------------------------------------- photo: button, print, flash
def photo_button():
    r = 35
    out = ellipse(0, 4, r, r, "#B9452F") + form(ell_d(0, 0, r, r), CORAL, SH[CORAL], off=(3, 3.5),
                                                 hl=stroke("M-25 -10A27 27 0 0 1 -10 -25", WHITE, 4.5, opacity="0.5"))
    cam = rrect_d(-20, -10, 40, 26, 7)
    out += path(cam, "#E9DFEF", transform="translate(1 1.5)") + path(cam, WHITE)
    out += path(rrect_d(-8, -15, 16, 8, 3), WHITE)
    out += circle(0, 3, 10, SH[LAGOON]) + circle(-0.6, 2.4, 8, LAGOON) + circle(-3, 0, 2.6, WHITE)
    out += circle(13, -5, 2.4, MARIGOLD)
    return out


def photo_print():
    """A cream card with a real hole where the picture shows through, a strip of tape on top and a heart below."""
    card = rrect_d(-130, -140, 260, 290, 10)
    hole = rrect_d(-110, -123, 220, 220, 4)   # the picture, 2.2 units square, 0.13 above the origin
    out = path(card + hole, INK, opacity="0.12", fill_rule="evenodd", transform="translate(5 7)")
    out += path(card + hole, "#EDE3D2", fill_rule="evenodd")
    out += path(rrect_d(-130, -140, 258, 287, 10) + hole, CREAM, fill_rule="evenodd", transform="translate(-1 -1)")
    out += path(hole, "none", stroke="#E4D8C3", stroke_width="3")
    out += path(rrect_d(-34, -152, 68, 24, 4), "#F6B8CF", opacity="0.85", transform="rotate(-4)")
    out += path(heart_d(92, 124, 9), ROSE)
    out += stroke("M-96 124L-40 124", "#E4D8C3", 6)
    return out


def flash():
    out = path("M-600 -300H600V300H-600Z", WHITE, opacity="0.55")
    out += path(rrect_d(-560, -260, 1120, 520, 120), WHITE, opacity="0.6")
    out += path(rrect_d(-500, -220, 1000, 440, 160), WHITE)
    return out


# ---------------------------------------------------------------- the dressing corner, 2400 x 1000 like every close-up
from world import window, rect, box, books, jar, frame, plant, shade_of
from props import cloud, flower

CW, CH, TOP = 2400, 1000, 800
# where the stashes stand, in backdrop units (hats at (-1.45, 1.2), glasses (-2, 0.15), bows (-2.05, -0.75), scarves (2, 0.05),
# shoes (2.05, -1.2) and the hanger's hook (1.9, 1.7) in the scene): a scene unit is 1 / 0.0042 of them, (0, 0) of the scene at (1200, 488)
HAT, GLASSES, BOWS, SCARVES, SHOES, HOOK = (855, 202), (724, 452), (712, 667), (1676, 476), (1688, 774), (1652, 83)


def painted(x, y, w, h, r=10):
    return box(x, y, w, h, PAINT, PAINT_SH, r=r, hl=False)


def folded(x, y, w, h, col):
    """A folded little garment lying on a shelf, its bottom at y."""
    d = rrect_d(x - w / 2, y - h, w, h, 10)
    return form(d, col, shade_of(col), off=(5, 4)) + stroke("M%s %sL%s %s" % (f(x - w / 2 + 10), f(y - h * 0.45), f(x + w / 2 - 10), f(y - h * 0.45)), WHITE, 4, opacity="0.55")


def little_garment(x, y, col, kind):
    out = stroke("M%s %sQ%s %s %s %s" % (f(x - 6), f(y + 4), f(x), f(y - 12), f(x + 6), f(y + 4)), WOOD_SH, 5)
    out += stroke("M%s %sL%s %sL%s %s" % (f(x - 44), f(y + 24), f(x), f(y + 8), f(x + 44), f(y + 24)), WOOD_SH, 6)
    if kind == 0:   # a little dress
        d = smooth_closed([(x - 30, y + 20), (x + 30, y + 20), (x + 38, y + 50), (x + 26, y + 60), (x + 62, y + 180), (x - 62, y + 180), (x - 26, y + 60), (x - 38, y + 50)], tension=0.5)
    elif kind == 1:  # a jumper
        d = smooth_closed([(x - 34, y + 20), (x + 34, y + 20), (x + 70, y + 60), (x + 56, y + 84), (x + 40, y + 74), (x + 42, y + 160), (x - 42, y + 160), (x - 40, y + 74), (x - 56, y + 84), (x - 70, y + 60)], tension=0.5)
    else:            # dungarees
        d = smooth_closed([(x - 30, y + 26), (x + 30, y + 26), (x + 34, y + 90), (x + 44, y + 170), (x + 8, y + 170), (x, y + 120), (x - 8, y + 170), (x - 44, y + 170), (x - 34, y + 90)], tension=0.4)
    out += form(d, col, shade_of(col), off=(7, 5))
    return out


def bookcase():
    """The painted shelves on the left, glasses in the middle and bows below, and a little wall shelf for the hats above
    them, clear of the home button in the corner."""
    x0, x1 = 560, 888
    top = GLASSES[1] - 150
    out = form(rrect_d(x0, top, x1 - x0, TOP + 40 - top, 18), PAINT, PAINT_SH, off=(10, 8))
    out += rect(x0 + 24, top + 30, x1 - x0 - 48, TOP + 10 - top - 30, "#F3E6D3")
    out += painted(x0 - 12, top, x1 - x0 + 24, 26, r=8)
    for y in (GLASSES[1] + 52, BOWS[1] + 44):
        out += painted(x0 - 12, y, x1 - x0 + 24, 26, r=8)
    # what else lives on the shelves, at the sides
    out += jar(x1 - 92, BOWS[1] + 44, 54, 70, M_ROSE, "#F9E3EA")
    out += folded(x0 + 80, BOWS[1] + 44, 90, 34, M_LAGOON) + folded(x0 + 84, BOWS[1] + 10, 80, 30, M_GOLD)
    out += plant(x0 + 70, top, 0.7, pot=M_LAGOON, pot_sh=shade_of(M_LAGOON))
    # the hats' shelf on its two brackets
    hx, hy = HAT
    for bx, sd in ((hx - 96, 1), (hx + 96, -1)):
        out += path("M%s %sL%s %sL%s %sZ" % (f(bx), f(hy + 20), f(bx + sd * 26), f(hy + 20), f(bx), f(hy + 58)), WOOD_SH)
    out += painted(hx - 130, hy, 260, 24, r=8)
    return out


def mirror():
    """The tall standing mirror behind the baby."""
    cx, top, w, bottom = 1200, 120, 560, TOP + 30
    d = "M%s %sV%sQ%s %s %s %sQ%s %s %s %sV%sZ" % (f(cx - w / 2), f(bottom), f(top + w / 2), f(cx - w / 2), f(top), f(cx), f(top),
                                                 f(cx + w / 2), f(top), f(cx + w / 2), f(top + w / 2), f(bottom))
    g = 34
    di = "M%s %sV%sQ%s %s %s %sQ%s %s %s %sV%sZ" % (f(cx - w / 2 + g), f(bottom), f(top + w / 2), f(cx - w / 2 + g), f(top + g), f(cx), f(top + g),
                                                  f(cx + w / 2 - g), f(top + g), f(cx + w / 2 - g), f(top + w / 2), f(bottom))
    out = form(d, "#F7E9D6", "#E4CFB1", off=(10, 8))
    out += path(di, "#E4F2F5")
    out += clipped(di, stroke("M%s 520L%s 260" % (f(cx - 200), f(cx - 20)), WHITE, 26, opacity="0.7") +
                   stroke("M%s 560L%s 380" % (f(cx - 150), f(cx + 30)), WHITE, 12, opacity="0.7") +
                   path("M%s 700Q%s 640 %s 680L%s 900L%s 900Z" % (f(cx - 300), f(cx), f(cx + 300), f(cx + 300), f(cx - 300)), "#D8EBEF"))
    # a garland of little hearts over the top
    for k in range(7):
        a = math.pi * (0.12 + 0.76 * k / 6)
        x, y = cx - math.cos(a) * (w / 2 - 17), top + w / 2 - math.sin(a) * (w / 2 - 17)
        out += path(heart_d(x, y, 13), [M_ROSE, M_GOLD, M_LAGOON][k % 3])
    return out


def coat_rail():
    """The rail at the top right that the hanger hangs on, with little clothes further along."""
    y = HOOK[1] - 4
    out = ""
    for x in (1520, 2320):
        out += path("M%s 0L%s 0L%s %sQ%s %s %s %sZ" % (f(x - 14), f(x + 14), f(x + 10), f(y + 10), f(x), f(y + 20), f(x - 10), f(y + 10)), WOOD_SH)
    out += stroke("M1500 %sL2340 %s" % (f(y), f(y)), WOOD_SH, 16) + stroke("M1500 %sL2340 %s" % (f(y - 3), f(y - 3)), WOOD, 10)
    for x, col, kind in ((1930, M_GOLD, 1), (2070, M_LAGOON, 0), (2210, M_ROSE, 2)):
        out += little_garment(x, y + 4, col, kind)
    return out


def peg_board():
    """The row of pegs the scarves hang from."""
    x, y = SCARVES
    out = painted(x - 120, y - 72, 240, 32, r=10)
    for dx in (-80, 0, 80):
        out += circle(x + dx, y - 32, 15, WOOD_SH) + circle(x + dx - 2, y - 34, 11, WOOD)
    return out


def shoe_bench():
    """A low bench at the foot of the wall that the shoes stand on, a basket of socks beside it."""
    x, y = SHOES
    top = y + 40
    out = ""
    for dx in (-104, 80):
        out += path(rrect_d(x + dx, top + 16, 24, 84, 8), WOOD_SH)
    out += form(rrect_d(x - 126, top, 252, 32, 12), WOOD, WOOD_SH, off=(6, 6), hl=stroke("M%s %sH%s" % (f(x - 110), f(top + 8), f(x - 40)), WHITE, 5, opacity="0.45"))
    bx, by = x + 200, TOP + 100
    basket = smooth_closed([(bx - 66, by - 84), (bx + 66, by - 84), (bx + 56, by - 8), (bx + 40, by), (bx - 40, by), (bx - 56, by - 8)], tension=0.4)
    weave = "".join(stroke("M%s %sL%s %s" % (f(bx - 80), f(yy), f(bx + 80), f(yy)), "#D8B17F", 6) for yy in (by - 58, by - 32))
    for dx, col in ((-28, M_CORAL), (22, M_LAGOON), (-2, M_GOLD)):
        out += form(smooth_closed(ellipse_pts(bx + dx, by - 86, 28, 18, 10)), col, shade_of(col), off=(4, 3))
    out += form(basket, "#EDCFA2", "#D8B17F", off=(8, 4), extra=weave)
    return out


def backdrop():
    wall = rect(0, 0, CW, CH, BLUSH)
    for j, yy in enumerate(range(50, 470, 84)):
        for xx in range(30 + (j % 2) * 60, CW, 120):
            wall += path(heart_d(xx, yy, 9), "#F7CDC1")
    wall += rect(0, 480, CW, TOP - 480, "#F6CDBF") + rect(0, 470, CW, 22, PAINT)
    for xx in range(40, CW, 200):
        wall += path(rrect_d(xx, 530, 150, 230, 14), "none", stroke="#EDBFB1", stroke_width="6", opacity="0.8")
    # the far left: a window with its curtains and a plant on the sill; the far right: a picture and a dresser
    wall += window(150, 170, 300, 300, M_LAGOON, shade_of(M_LAGOON))
    wall += plant(230, 530, 0.9)
    wall += frame(1990, 286, 200, 164, M_GOLD, circle(2090, 376, 38, "#F7A999") + path("M2010 450Q2090 392 2170 450Z", "#9FD3A8"))
    floor = rect(0, TOP - 20, CW, 30, PAINT) + rect(0, TOP, CW, CH - TOP, WOOD)
    for i, y in enumerate(range(TOP + 60, CH, 70)):
        floor += rect(0, y, CW, 5, WOOD_SH, opacity="0.6")
        for x in range((i * 370) % 600, CW, 600):
            floor += rect(x, y - 65, 5, 65, WOOD_SH, opacity="0.6")
    rug = ellipse(1200, 918, 560, 92, "#EFB7C6") + ellipse(1200, 910, 560, 92, "#FAD3DD")
    rug += ellipse(1200, 910, 450, 70, "none", stroke="#F6B8CF", stroke_width="12")
    for k in range(18):
        a = 2 * math.pi * k / 18
        rug += circle(1200 + 505 * math.cos(a), 910 + 82 * math.sin(a), 8, "#FFFFFF", opacity="0.7")
    floor += rug
    dresser = form(rrect_d(2010, 560, 290, 260, 16), PAINT, PAINT_SH, off=(10, 8))
    for yy in (600, 690):
        dresser += path(rrect_d(2030, yy, 250, 70, 10), "#F3E6D3") + circle(2155, yy + 35, 9, WOOD_SH)
    dresser += folded(2085, 560, 110, 34, M_PLUM) + folded(2089, 526, 96, 30, M_ROSE) + folded(2091, 496, 84, 28, M_LEAF)
    dresser += plant(2235, 560, 0.7, pot=M_GOLD, pot_sh=shade_of(M_GOLD))
    furniture = bookcase() + mirror() + coat_rail() + peg_board() + shoe_bench() + dresser
    return group(wall, "wall") + group(floor, "floor") + group(furniture, "furniture")


ITEMS = [
    ("hat-1", hat_sun, "A rose sun hat with a daisy on its band"),
    ("hat-2", hat_beanie, "A lagoon knitted hat with a coral pompom"),
    ("hat-3", hat_cone, "A plum party hat with stars"),
    ("hat-4", hat_crown, "A marigold crown with three gems"),
    ("glasses-1", glasses_round, "Round lagoon glasses"),
    ("glasses-2", glasses_heart, "Heart-shaped rose sunglasses"),
    ("glasses-3", glasses_star, "Star-shaped marigold party glasses"),
    ("glasses-4", glasses_square, "Plum glasses with soft square lenses"),
    ("bow-1", bow_dots, "A coral bow with white dots"),
    ("bow-2", bow_stripes, "A lagoon bow with cream stripes and long tails"),
    ("bow-3", bow_flower, "A marigold flower clip"),
    ("bow-4", bow_hearts, "A rose bow with hearts"),
    ("scarf-1", scarf_bowtie, "A coral bow tie with white dots"),
    ("scarf-2", scarf_knit, "A leaf knitted scarf with cream stripes"),
    ("scarf-3", scarf_bib, "A white bib with a rose heart"),
    ("scarf-4", scarf_bandana, "A plum neckerchief with white dots"),
    ("shoe-1", shoe_sneaker, "A coral sneaker"),
    ("shoe-2", shoe_boot, "A marigold rain boot"),
    ("shoe-3", shoe_maryjane, "A rose strap shoe"),
    ("shoe-4", shoe_frog, "A leaf frog slipper"),
]
SHOE_SCALE = 0.82   # a shoe a little wider than the foot, so that the sitting baby's short leg still shows above it
BIG = 2.5   # the items are designed 100 units to a scene unit and written 2.5 times larger: at the body drawing's scale
ITEM_VB = {"hat": (-60, -90, 120, 100), "glasses": (-60, -30, 120, 55), "bow": (-32, -22, 64, 50),
           "scarf": (-56, -24, 112, 82), "shoe": (-27, -32, 54, 54)}
WHERE = {"hat": "origin the middle of the brim's bottom edge", "glasses": "origin the bridge's centre, the lenses 0.26 to either side",
         "bow": "origin the knot's centre", "scarf": "origin the middle of the neck", "shoe": "origin the middle of the sole, where the foot sits; the sole faces the viewer, as a sitting baby's do"}


def main():
    for name, fn, note in ITEMS:
        kind = name.split("-")[0]
        draw = fn if kind != "shoe" else (lambda fn=fn: '<g transform="scale(%s)">%s</g>' % (f(SHOE_SCALE), fn()))
        item(name, draw, ITEM_VB[kind], "%s, at the body drawing's scale (250 units to a scene unit) and its worn size; %s." % (note, WHERE[kind]), BIG)
    bvb = (-180, -260, 360, 350)
    item("bodysuit", lambda: path(bodysuit_d(), WHITE), bvb,
         "The bodysuit's outline as it hangs, drawn only into the stencil, in the body drawing's units: origin the hip")
    for k in range(1, 6):
        item("pattern-%d" % k, lambda k=k: pattern(k), bvb,
             "A bodysuit's printed fabric, shown only inside the bodysuit's outline or the baby's torso; body drawing's units, origin the hip")
    item("bodysuit-trim", trim_hanging, bvb,
         "What a hanging bodysuit shows over its pattern: its shade, ribbing and snaps; body drawing's units, origin the hip")
    for b in BABIES:
        item("bodysuit-trim-" + b, lambda b=b: trim_worn(b), bvb,
             "What a bodysuit shows over its pattern once %s wears it, fitted to its torso; body drawing's units, origin the hip" % b.capitalize())
    item("hanger", hanger, (-62, -14, 124, 66), "The hanger, 250 units to a scene unit: origin the hook's point; the bodysuit's shoulders hang from (0, 75)", BIG)
    item("photo-button", photo_button, (-40, -40, 80, 84), "The photo button, 250 units to a scene unit: origin its centre", BIG)
    item("photo-print", photo_print, (-140, -160, 285, 320), "The print's card, 250 units to a scene unit, with a hole for the picture, which is 2.2 units square at (0, 0.13) from the origin", BIG)
    item("flash", flash, (-600, -300, 1200, 600), "The camera's flash over the whole screen, 250 units to a scene unit: origin its centre", BIG)
    set_clip_prefix("dress-bd-")
    write(DIR + "backdrop.svg", backdrop(), (0, 0, CW, CH))


if __name__ == "__main__":
    main()
