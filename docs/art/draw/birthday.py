"""The birthday activity's art: the party room's backdrop, the gift table, the party hats, the gift boxes with their
paper bits, the toys, the foods with their crumbs, the balloons and the cloud the baby dances in.

The backdrop is 2400 x 1000, as every close-up is (the frame shows it at 0.42). Everything else is drawn 100 file
units to a scene unit, at the size it is shown, each about the point its node stands on:

    table       the top-right corner of the table top; the top runs 5 units to the left
    box-N       the middle of the box's bottom (a wrapped gift stands on its own origin)
    toy-*       the middle of the toy's foot
    food-*      the food's middle (a food's height is half its touch area's)
    balloon-*   the middle of the balloon; the string hangs below
    hat-N       the middle of the brim's bottom edge
    cloud       its middle

    python3 docs/art/draw/birthday.py
"""
import math, os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import cloud
from world import rect, rrect_d, star_d, window, frame, bunting, shade_of, WOOD, WOOD_SH, WOOD_HL, PAINT, PAINT_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH

DIR = "activities/birthday/"
CW, CH, TOP = 2400, 1000, 690     # the backdrop's size, and where its floor begins (the baby sits at about y 770)

LIGHT_M = {M_ROSE: "#FBD9E5", M_GOLD: "#FDE6B4", M_LAGOON: "#C4E8EC", M_CORAL: "#F9C9BE", M_LEAF: "#C9E8CF", M_PLUM: "#DCCDEB"}
LIGHT = {CORAL: "#F8A597", MARIGOLD: "#FCD27E", LEAF: "#94D4A0", LAGOON: "#7FCFD9", PLUM: "#B897D3", ROSE: "#F7BCD1", WHITE: WHITE}


def hl_spot(cx, cy, rx, ry, rot=-30, op="0.7"):
    return ellipse(cx, cy, rx, ry, WHITE, opacity=op, transform="rotate(%s %s %s)" % (f(rot), f(cx), f(cy)))


def hl_dash(x0, y0, x1, y1, w, op="0.6"):
    return stroke("M%s %sL%s %s" % (f(x0), f(y0), f(x1), f(y1)), WHITE, w, opacity=op)


def blob(cx, cy, rx, ry, n=12, rot=0.0, tension=1.0):
    return smooth_closed(ellipse_pts(cx, cy, rx, ry, n, rot), tension)


# ---------------------------------------------------------------- the backdrop
def paper_lantern(x, y, r, col):
    """A round paper lantern hanging on a cord from the ceiling."""
    out = stroke("M%s 0L%s %s" % (f(x), f(x), f(y - r)), WOOD_SH, 4)
    body = blob(x, y, r * 1.08, r, 14)
    ribs = "".join(path("M%s %sQ%s %s %s %s" % (f(x + k * r * 0.36), f(y - r * 0.96), f(x + k * r * 0.56), f(y), f(x + k * r * 0.36), f(y + r * 0.96)),
                        "none", stroke=shade_of(col), stroke_width="4", opacity="0.7") for k in (-2, -1, 0, 1, 2))
    out += form(body, col, shade_of(col), off=(7, 7), extra=ribs, hl=hl_spot(x - r * 0.45, y - r * 0.45, r * 0.16, r * 0.09))
    out += path(rrect_d(x - r * 0.36, y - r - 10, r * 0.72, 16, 6), WOOD_SH) + path(rrect_d(x - r * 0.3, y + r - 6, r * 0.6, 14, 6), WOOD_SH)
    return out


def wall_balloon(x, y, col, tilt=0):
    out = stroke("M%s %sQ%s %s %s %s" % (f(x), f(y + 78), f(x + 24), f(y + 170), f(x - 6), f(y + 250)), WOOD_SH, 4)
    d = smooth_closed([(x, y - 74), (x + 52, y - 52), (x + 62, y - 4), (x + 38, y + 50), (x, y + 72), (x - 38, y + 50), (x - 62, y - 4), (x - 52, y - 52)])
    out += '<g transform="rotate(%s %s %s)">%s</g>' % (f(tilt), f(x), f(y + 70), form(d, col, shade_of(col), off=(8, 8), hl=hl_spot(x - 26, y - 36, 9, 17, rot=20)) +
                                                        path("M%s %sl11 13h-22Z" % (f(x), f(y + 68)), shade_of(col)))
    return out


def rosette(x, y, r, col):
    """A pleated paper fan pinned to the wall: a ring of rounded pleats about a button."""
    out = circle(x + 6, y + 6, r, shade_of(col), opacity="0.6")
    n = 16
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = 2 * math.pi * (k + 1) / n
        c = col if k % 2 == 0 else LIGHT_M.get(col, PAINT)
        out += path("M%s %sL%s %sL%s %sZ" % (f(x), f(y), f(x + r * math.cos(a0)), f(y + r * math.sin(a0)), f(x + r * math.cos(a1)), f(y + r * math.sin(a1))), c)
    out += circle(x, y, r * 0.26, PAINT) + circle(x, y, r * 0.14, shade_of(col))
    return out


def cake_stand(x, y):
    """A cake on a footed stand: the stand's foot at (x, y)."""
    out = path(rrect_d(x - 60, y - 16, 120, 16, 8), "#D9D2E2") + path("M%s %sL%s %sL%s %sL%s %sZ" % (f(x - 16), f(y - 14), f(x - 10), f(y - 92), f(x + 10), f(y - 92), f(x + 16), f(y - 14)), "#E4DEEB")
    out += form(smooth_closed([(x - 150, y - 104), (x + 150, y - 104), (x + 140, y - 88), (x - 140, y - 88)], 0.4), "#F2EEF6", "#D9D2E2", off=(4, 4))
    # the cake: two tiers, a drip of icing, a candle
    lo = rrect_d(x - 120, y - 214, 240, 112, 16)
    out += form(lo, M_ROSE, shade_of(M_ROSE), off=(8, 6), extra=path(smooth_open([(x - 124, y - 178), (x - 90, y - 160), (x - 60, y - 182), (x - 20, y - 156), (x + 20, y - 180), (x + 60, y - 158), (x + 100, y - 182), (x + 126, y - 166)]) +
                                                                   "L%s %sL%s %sZ" % (f(x + 126), f(y - 220), f(x - 124), f(y - 220)), PAINT))
    hi = rrect_d(x - 76, y - 290, 152, 80, 14)
    out += form(hi, M_GOLD, shade_of(M_GOLD), off=(6, 5), extra=path(smooth_open([(x - 80, y - 262), (x - 40, y - 246), (x, y - 264), (x + 40, y - 246), (x + 80, y - 262)]) +
                                                                  "L%s %sL%s %sZ" % (f(x + 80), f(y - 296), f(x - 80), f(y - 296)), PAINT))
    for k, c in enumerate((M_LAGOON, M_PLUM, M_LEAF, M_CORAL, M_LAGOON)):
        out += circle(x - 88 + k * 44, y - 132, 8, c)
    out += path(rrect_d(x - 7, y - 346, 14, 58, 5), M_LAGOON) + path(rrect_d(x - 7, y - 330, 14, 8, 3), "#C9E6EA")
    out += path(smooth_closed([(x, y - 384), (x + 12, y - 360), (x, y - 346), (x - 12, y - 360)], 0.8), "#FBD27C")
    out += hl_dash(x - 100, y - 198, x - 60, y - 198, 7, op="0.45")
    return out


def sideboard(x, y, w, h):
    """A low cupboard standing on the floor at y, its top at y - h."""
    out = path(rrect_d(x + 20, y - 12, 16, 14, 4), WOOD_SH) + path(rrect_d(x + w - 36, y - 12, 16, 14, 4), WOOD_SH)
    out += form(rrect_d(x, y - h, w, h - 8, 14), "#F3E4CC", "#E2CDAE", off=(8, 8))
    out += form(rrect_d(x - 14, y - h - 20, w + 28, 26, 10), WOOD, WOOD_SH, off=(5, 5), hl=hl_dash(x + 10, y - h - 12, x + 90, y - h - 12, 6, op="0.45"))
    for k in range(2):
        dx = x + 24 + k * (w - 48) / 2
        out += path(rrect_d(dx, y - h + 26, (w - 48) / 2 - 12, h - 70, 12), "none", stroke="#E2CDAE", stroke_width="6")
        out += circle(dx + (w - 48) / 2 - 38 if k == 0 else dx + 26, y - h / 2, 9, WOOD_SH)
    return out


def picture(x, y, w, h, col, kind):
    if kind == "sun":
        pic = path("M%s %sQ%s %s %s %sL%s %sL%s %sZ" % (f(x), f(y + h * 0.78), f(x + w / 2), f(y + h * 0.52), f(x + w), f(y + h * 0.74), f(x + w), f(y + h), f(x), f(y + h)), "#BFE0B4")
        pic += circle(x + w * 0.66, y + h * 0.36, w * 0.13, "#FBD27C")
    else:
        pic = path(star_d(x + w / 2, y + h / 2, min(w, h) * 0.26, min(w, h) * 0.12), "#F6B8CF")
    return frame(x, y, w, h, col, pic)


def party_backdrop():
    wall = rect(0, 0, CW, CH, BLUSH)
    # soft wide stripes and a dado rail: a calm wall behind the party
    for x in range(0, CW, 180):
        wall += rect(x + 50, 0, 80, TOP, "#F8D3C7")
    wall += rect(0, 470, CW, TOP - 470, "#F6CDBF") + rect(0, 458, CW, 22, PAINT) + rect(0, 476, CW, 6, PAINT_SH)
    for x in range(30, CW, 150):
        wall += path(rrect_d(x, 512, 110, TOP - 560, 12), "none", stroke="#EFC0B1", stroke_width="6")
    wall += rect(0, 0, CW, 30, PAINT_SH, opacity="0.5")
    # the window at the right, with the garden in it
    wall += window(650, 140, 280, 230, M_LAGOON, shade_of(M_LAGOON))
    wall += picture(1890, 160, 170, 140, M_GOLD, "sun") + picture(1560, 150, 110, 100, M_LEAF, "star")
    wall += picture(2076, 190, 130, 160, M_PLUM, "star") + picture(240, 170, 190, 150, M_CORAL, "sun")
    # the garlands under the ceiling
    deco = bunting(-20, 1210, 40, 90, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM])
    deco += bunting(1190, 2420, 40, 90, [M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM, M_CORAL])
    deco += paper_lantern(176, 300, 60, M_GOLD) + paper_lantern(2252, 330, 52, M_LAGOON)
    for (x, y, c, t) in ((1400, 250, M_LEAF, 8), (1470, 290, M_PLUM, -6)):
        deco += wall_balloon(x, y, c, t)
    for (x, y, r, c) in ((470, 300, 70, M_ROSE), (560, 400, 46, M_GOLD)):
        deco += rosette(x, y, r, c)
    # the sideboard with the cake stand, and a stack of presents at the far right (the gift table fills the left)
    mid = sideboard(1480, TOP + 30, 340, 190) + '<g transform="translate(1650 %s) scale(0.78)">%s</g>' % (f(TOP - 180), cake_stand(0, 0))
    # (beyond the edge of a 16:9 screen, and inside that of a 21:9 one, so that no screen cuts one in half)
    for (x, w, h, c, rb) in ((2072, 110, 96, M_LAGOON, M_GOLD), (2160, 140, 130, M_GOLD, M_CORAL), (2222, 80, 60, M_PLUM, M_ROSE)):
        by = TOP + 40
        mid += form(rrect_d(x, by - h, w, h, 12), c, shade_of(c), off=(7, 7))
        mid += rect(x + w / 2 - 11, by - h, 22, h, rb) + rect(x, by - h * 0.58, w, 18, rb)
        for s in (-1, 1):
            mid += path(smooth_closed([(x + w / 2, by - h), (x + w / 2 + s * 42, by - h - 36), (x + w / 2 + s * 36, by - h - 4)], 0.9), rb)
    # the floor: warm boards and a round rug where the baby sits
    fl = rect(0, TOP - 16, CW, 26, PAINT) + rect(0, TOP + 6, CW, 6, PAINT_SH) + rect(0, TOP + 10, CW, CH - TOP, WOOD)
    for i, y in enumerate(range(TOP + 70, CH, 70)):
        fl += rect(0, y, CW, 5, WOOD_SH, opacity="0.55")
        for x in range((i * 370) % 600, CW, 600):
            fl += rect(x, y - 65, 5, 65, WOOD_SH, opacity="0.55")
    fl += ellipse(1210, 808, 470, 96, "#E9B8A6") + ellipse(1200, 800, 470, 96, M_ROSE)
    fl += ellipse(1200, 800, 380, 72, "none", stroke="#FBE3EC", stroke_width="10") + ellipse(1200, 800, 250, 44, "#F9CADB")
    rnd = random.Random(7)
    for k in range(34):
        x, y = rnd.uniform(40, 2360), rnd.uniform(TOP + 40, 990)
        if abs(x - 1200) < 520 and y < 900:
            continue
        c = [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM][k % 6]
        fl += group(path(rrect_d(-9, -5, 18, 10, 3), c), None, x, y, rot=rnd.uniform(0, 180))
    return group(wall, "wall") + group(deco, "decorations") + group(mid, "middle") + group(fl, "floor")


# ---------------------------------------------------------------- the table
def table():
    """A long low party table under a cloth that falls nearly to the floor; origin the top-right corner of its top,
    where the gifts' tabletop ends."""
    L = 520
    out = ""
    # the feet, peeking out under the cloth, and their shadows on the floor
    for x in (-34, -250, -470):
        out += ellipse(x + 4, 96, 30, 6, INK, opacity="0.12")
        out += form(rrect_d(x - 12, 70, 24, 26, 9), WOOD, WOOD_SH, off=(5, 2))
    # the top, seen a little from above
    out += path(rrect_d(-L, -14, L + 8, 22, 8), "#EAF5F7")
    # the cloth: a scalloped hem just above the floor, soft folds, a marigold trim and white dots
    n = 16
    step = (L + 18) / n
    d = "M8 -2L10 74"
    for k in range(n):
        x0 = 8 - k * step
        x1 = x0 - step
        d += "Q%s %s %s %s" % (f((x0 + x1) / 2), f(92), f(x1), f(74))
    d += "L%s -2Z" % f(8 - (L + 18))
    trim, folds = "", ""
    for k in range(n):
        x0 = 8 - k * step
        x1 = x0 - step
        trim += path("M%s 74Q%s 92 %s 74Q%s 84 %s 74Z" % (f(x0), f((x0 + x1) / 2), f(x1), f((x0 + x1) / 2), f(x0)), M_GOLD)
        trim += circle((x0 + x1) / 2, 20, 5.5, WHITE, opacity="0.85")
        if k % 2 == 1:
            trim += circle(x0, 48, 5.5, WHITE, opacity="0.85")
    for k in range(1, n, 3):
        x0 = 8 - k * step
        folds += stroke("M%s 12Q%s 44 %s 80" % (f(x0 + 4), f(x0 - 6), f(x0 + 2)), "#B9DAE1", 4, opacity="0.8")
    out += form(d, "#CFE7EC", "#AFD3DC", off=(5, 4), extra=folds + trim)
    out += path("M8 -2L8 6L%s 6L%s -2Z" % (f(8 - (L + 18)), f(8 - (L + 18))), "#E2F1F4")
    out += hl_dash(-40, 1, -160, 1, 3, op="0.8")
    return group(out, "table")


# ---------------------------------------------------------------- gift boxes
BOXES = [  # paper, ribbon, print
    (CORAL, MARIGOLD, "dots"),
    (LAGOON, ROSE, "stars"),
    (PLUM, LEAF, "stripes"),
]


def box_drawing(paper, ribbon, print_):
    """A wrapped present 0.9 wide, 0.62 tall with its lid, and a bow on top; origin the middle of its bottom."""
    out = ellipse(0, 0, 46, 6, INK, opacity="0.12")
    body = rrect_d(-40, -52, 80, 52, 7)
    lid = rrect_d(-45, -66, 90, 18, 6)
    pr = ""
    lc = LIGHT[paper]
    if print_ == "dots":
        for (x, y) in ((-28, -40), (-12, -20), (22, -40), (30, -14), (-30, -10), (8, -30)):
            pr += circle(x, y, 4.5, lc)
    elif print_ == "stars":
        for (x, y) in ((-26, -36), (26, -22), (-22, -12), (24, -42)):
            pr += path(star_d(x, y, 7, 3), lc)
    else:
        for x in range(-52, 60, 16):
            pr += path("M%s 0L%s -52L%s -52L%s 0Z" % (f(x), f(x + 18), f(x + 24), f(x + 6)), lc)
    band = rect(-7, -52, 14, 52, ribbon) + rect(-7, -52, 14, 4, SH[ribbon], opacity="0.6")
    out += form(body, paper, SH[paper], off=(4, 4), extra=pr + band)
    out += form(lid, paper, SH[paper], off=(3, 3), extra=rect(-7, -66, 14, 18, ribbon), hl=hl_dash(-38, -61, -22, -61, 3))
    # the bow: two loops, two tails and a knot
    for s in (-1, 1):
        tail = smooth_closed([(0, -64), (s * 8, -58), (s * 22, -50), (s * 18, -46), (s * 4, -56)], 0.7)
        out += path(tail, SH[ribbon])
        loop = smooth_closed([(0, -66), (s * 14, -84), (s * 28, -88), (s * 30, -76), (s * 18, -68)], 0.9)
        out += form(loop, ribbon, SH[ribbon], off=(2 * s, 2))
        out += path(smooth_closed([(s * 5, -70), (s * 16, -80), (s * 22, -79), (s * 16, -72)], 0.8), SH[ribbon], opacity="0.8")
    out += form(blob(0, -68, 7, 6, 8), ribbon, SH[ribbon], off=(1.5, 1.5), hl=circle(-2, -70, 1.6, WHITE, opacity="0.8"))
    return out


def paper_bits(paper, ribbon):
    """Scraps of the box's paper and ribbon, each its own group about the box's middle, for the burst."""
    rnd = random.Random(sum(map(ord, paper)))
    out = ""
    for k in range(12):
        c = [paper, LIGHT[paper], ribbon, paper, WHITE, ribbon][k % 6]
        w, h = rnd.uniform(14, 22), rnd.uniform(9, 14)
        d = smooth_closed([(-w / 2, -h / 2), (w / 2, -h / 2 + rnd.uniform(-2, 2)), (w / 2 + rnd.uniform(-1, 2), h / 2), (-w / 2 + rnd.uniform(-2, 1), h / 2)], 0.3)
        out += group(path(d, c) + path("M%s %sL%s %s" % (f(-w / 2 + 1), f(h / 2 - 2), f(w / 2 - 1), f(h / 2 - 2)), "none", stroke=SH.get(c, "#DCD3E6"), stroke_width="2"),
                     "bit-%d" % (k + 1), 0, -34, rot=rnd.uniform(0, 180))
    return out


def bits_anim(n, paper, ribbon):
    """The paper bits fly up out of the box, tumble and fall past its bottom, then are gone."""
    rnd = random.Random(100 + n)
    keys = []
    for k in range(12):
        g = "bit-%d" % (k + 1)
        a = math.radians(-90 + (k - 5.5) * 15 + rnd.uniform(-6, 6))
        sp = rnd.uniform(70, 120)
        vx, vy = math.cos(a) * sp, -math.sin(a) * sp    # up is positive in motion units
        keys.append("  - {group: %s, frame: 0, move: [0, 0], turn: 0, scale: 0.4, show: true}" % g)
        keys.append("  - {group: %s, frame: 8, move: [%s, %s], turn: %s, scale: 1, ease: out}" % (g, f(vx * 0.6), f(vy * 0.6 + 10), f(rnd.uniform(-200, 200))))
        keys.append("  - {group: %s, frame: 26, move: [%s, %s], turn: %s, scale: 0.9, ease: in}" % (g, f(vx * 1.1), f(vy * 0.2 - 40), f(rnd.uniform(-500, 500))))
        keys.append("  - {group: %s, frame: 29, show: false, ease: step}" % g)
    return ("# The %s box's paper bits: torn scraps of its wrapping burst up out of the box, tumble and fall away; once.\n"
            "name: paper-bits-%d\nart: paper-bits-%d.svg\nframes: 30\nfps: 30\nkeys:\n%s\n" % (["coral", "lagoon", "plum"][n - 1], n, n, "\n".join(keys)))


# ---------------------------------------------------------------- the toys
def bunny():
    """A rose wind-up bunny, 0.62 tall to the tips of its ears; origin the middle of its feet."""
    R, RS = ROSE, SH[ROSE]
    body = ""
    body += group(form(blob(-14, -6, 15, 7, 10), RS, "#B85C78", off=(2, 2)), "foot-back")
    body += group(form(blob(-30, -30, 9, 9, 8), WHITE, "#E6DDEB", off=(2, 2)), "tail")
    torso = smooth_closed([(0, -50), (18, -44), (24, -22), (18, -6), (0, -2), (-18, -6), (-24, -22), (-18, -44)])
    body += form(torso, R, RS, off=(4, 4), extra=path(blob(6, -20, 11, 13, 10), "#FBD3E1"))
    body += group(form(blob(14, -5, 15, 7, 10), R, RS, off=(2, 2), hl=hl_dash(6, -8, 14, -9, 2.4)), "foot-front")
    # the key in its back
    key = stroke("M-22 -26L-36 -26", "#D9A441", 5) + form(smooth_closed([(-36, -26), (-44, -40), (-52, -36), (-48, -26), (-52, -16), (-44, -12)], 0.8), MARIGOLD, SH[MARIGOLD], off=(2, 2))
    body += group(key, "key")
    body += group(form(blob(20, -30, 6, 5, 8), R, RS, off=(1.5, 1.5)), "paw")
    head = ""
    for (g, x, rot, col) in (("ear-back", -8, -14, RS), ("ear-front", 8, 8, R)):
        ear = smooth_closed([(x - 7, -74), (x - 10, -98), (x - 4, -120), (x + 4, -120), (x + 10, -98), (x + 7, -74)], 0.9)
        inner = smooth_closed([(x - 3, -80), (x - 5, -100), (x, -114), (x + 5, -100), (x + 3, -80)], 0.9)
        drawn = form(ear, col, RS if col == R else "#B85C78", off=(2, 2), extra=path(inner, "#FBD3E1" if col == R else "#E9A7BE"))
        head += group('<g transform="rotate(%s %s -74)">%s</g>' % (f(rot), f(x), drawn), g)
    skull = smooth_closed([(2, -90), (20, -84), (27, -66), (20, -50), (2, -46), (-16, -50), (-23, -66), (-17, -84)])
    face = ellipse(12, -70, 3.2, 4, INK) + circle(13, -71.5, 1.2, WHITE) + ellipse(-4, -70, 3.2, 4, INK) + circle(-3, -71.5, 1.2, WHITE)
    face += ellipse(4, -62, 3, 2.2, CORAL) + stroke("M1 -58Q4 -55 7 -58", INK, 1.6) + ellipse(20, -62, 4, 2.6, "#F7A3BF") + ellipse(-11, -62, 4, 2.6, "#F7A3BF")
    head += form(skull, R, RS, off=(4, 4), extra=face, hl=hl_spot(-8, -82, 6, 3))
    body += group(head, "head")
    return group(ellipse(0, 0, 30, 5, INK, opacity="0.14"), "shadow") + group(body, "Body")


def bunny_anim():
    """Three hops, each a crouch, a leap, a squash on landing and a settle; the key turns all the while."""
    keys = ["  - {group: Body, frame: 0, move: [0, 0], scale: 1, turn: 0}"]
    sh = ["  - {group: shadow, frame: 0, scale: 1}"]
    ears = ["  - {group: ear-back, frame: 0, turn: 0}", "  - {group: ear-front, frame: 0, turn: 0}"]
    xs = [0, -14, 12, 0]
    for h in range(3):
        t = 4 + h * 20
        x0, x1 = xs[h], xs[h + 1]
        keys += ["  - {group: Body, frame: %d, move: [%s, 0], scale: [1.12, 0.86], turn: 0, ease: in-out}" % (t, f(x0)),
                 "  - {group: Body, frame: %d, move: [%s, 30], scale: [0.9, 1.12], turn: %s, ease: out}" % (t + 4, f((x0 * 2 + x1) / 3), f(6 if x1 < x0 else -6)),
                 "  - {group: Body, frame: %d, move: [%s, 42], scale: 1, turn: 0, ease: out}" % (t + 8, f((x0 + x1) / 2)),
                 "  - {group: Body, frame: %d, move: [%s, 0], scale: [1.16, 0.84], turn: 0, ease: in}" % (t + 13, f(x1)),
                 "  - {group: Body, frame: %d, move: [%s, 0], scale: 1, ease: out-back}" % (t + 18, f(x1))]
        sh += ["  - {group: shadow, frame: %d, scale: 0.6}" % (t + 8), "  - {group: shadow, frame: %d, scale: 1, ease: in}" % (t + 13)]
        ears += ["  - {group: ear-back, frame: %d, turn: -14, ease: out}" % (t + 6), "  - {group: ear-back, frame: %d, turn: 12, ease: in}" % (t + 13),
                 "  - {group: ear-back, frame: %d, turn: 0, ease: out-back}" % (t + 19),
                 "  - {group: ear-front, frame: %d, turn: -10, ease: out}" % (t + 6), "  - {group: ear-front, frame: %d, turn: 14, ease: in}" % (t + 14),
                 "  - {group: ear-front, frame: %d, turn: 0, ease: out-back}" % (t + 20)]
    keys += ["  - {group: Body, frame: 72, move: [0, 0], scale: [1.04, 0.97], ease: in-out}", "  - {group: Body, frame: 79, move: [0, 0], scale: 1, ease: out-back}"]
    turn = ["  - {group: key, frame: %d, scale: [%s, 1], ease: linear}" % (fr, "1" if (fr // 5) % 2 == 0 else "0.25") for fr in range(0, 80, 5)]
    return ("# The wind-up bunny: it hops three times about the spot, ears flopping, its key turning; once. The Body marker\n"
            "# carries its place and turn to the node the baby watches.\n"
            "name: toy-bunny\nart: toy-bunny.svg\nframes: 80\nfps: 30\npivots: {Body: [0, 0], shadow: [0, 0], key: [-36, -26], ear-back: [-8, -74], ear-front: [8, -74]}\n"
            "markers: [Body]\nkeys:\n%s\n" % "\n".join(keys + sh + ears + turn))


TOP_COLS = [CORAL, MARIGOLD, LAGOON, MARIGOLD]


def spin_top():
    """A striped spinning top, 0.6 wide; origin its point on the floor."""
    outline = smooth_closed([(0, 0), (14, -10), (34, -30), (40, -46), (32, -60), (0, -66), (-32, -60), (-40, -46), (-34, -30), (-14, -10)], 0.8)
    cid = clip_id()
    out = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, outline)
    out += path(outline, SH[CORAL])
    phases = ""
    for ph in range(3):
        st = ""
        for k in range(-6, 7):
            x = k * 18 + ph * 6
            st += path("M%s 4L%s -70L%s -70L%s 4Z" % (f(x * 0.3), f(x - 4), f(x + 5), f(x * 0.3 + 3)), TOP_COLS[k % 4])
        phases += group(st, "phase-%d" % (ph + 1), display=None if ph == 0 else "none")
    inner = '<g transform="translate(-4 -4)">%s</g>' % (path(outline, CORAL) + phases)
    out += '<g clip-path="url(#%s)">%s%s</g>' % (cid, inner, path(smooth_open([(-40, -40), (0, -34), (40, -40)]) + "L40 4L-40 4Z", INK, opacity="0.1"))
    # the band round its waist, inside the outline, and the handle on top
    out += clipped(outline, path(smooth_closed([(-44, -49), (0, -43), (44, -49), (42, -40), (0, -35), (-42, -40)], 0.6), WHITE, opacity="0.9"))
    out += hl_spot(-22, -54, 7, 3.2)
    handle = form(rrect_d(-6, -86, 12, 24, 5), PLUM, SH[PLUM], off=(2, 2)) + form(blob(0, -88, 9, 7, 8), PLUM, SH[PLUM], off=(2, 2), hl=circle(-3, -90, 2, WHITE, opacity="0.7"))
    return group(ellipse(0, 0, 26, 4, INK, opacity="0.14"), "shadow") + group(group(handle, "handle") + out, "Body")


def top_anim():
    """It spins, wobbling round in a small circle, slows, wobbles wide and tips over on its side."""
    keys, sh = [], []
    n = 84
    for fr in range(n):
        t = fr / (n - 1)
        if fr < 60:
            wob = 4 + 4 * t
            turn = wob * math.sin(fr * 0.55)
            x = 10 * math.sin(fr * 0.18)
            y = 0
        else:
            u = (fr - 60) / (n - 61)
            turn = 8 * math.sin(fr * 0.55) * (1 - u) + 78 * (u ** 1.6)
            th = math.radians(max(turn, 0))
            x = 10 * math.sin(fr * 0.18) + 6 * u
            # once it leans past its shoulder it rests on its side, not on its point
            y = max(0.0, 40 * math.sin(th) - 46 * math.cos(th)) + 6 * math.sin(u * math.pi)
        keys.append("  - {group: Body, frame: %d, move: [%s, %s], turn: %s, ease: linear}" % (fr, f(x), f(y), f(-turn)))
        keys.append("  - {group: shadow, frame: %d, move: [%s, 0], ease: linear}" % (fr, f(x)))
    spin = []
    period = 2
    for fr in range(0, 60):
        ph = (fr // period) % 3
        spin.append("  - {group: phase-1, frame: %d, show: %s, ease: step}" % (fr, "true" if ph == 0 else "false"))
        spin.append("  - {group: phase-2, frame: %d, show: %s, ease: step}" % (fr, "true" if ph == 1 else "false"))
        spin.append("  - {group: phase-3, frame: %d, show: %s, ease: step}" % (fr, "true" if ph == 2 else "false"))
    # slowing down: each phase lasts longer
    fr, ph, d = 60, 0, 3
    while fr < n:
        for k in range(3):
            spin.append("  - {group: phase-%d, frame: %d, show: %s, ease: step}" % (k + 1, fr, "true" if k == ph else "false"))
        fr += d
        d += 1
        ph = (ph + 1) % 3
    return ("# The spinning top: it hums round in a small wobbling circle, slows, wobbles wide and tips over; once. The Body\n"
            "# marker carries its place and turn to the node the baby watches.\n"
            "name: toy-top\nart: toy-top.svg\nframes: %d\nfps: 30\npivots: {Body: [0, 0]}\nmarkers: [Body]\nkeys:\n%s\n" % (n, "\n".join(keys + spin)))


# ---------------------------------------------------------------- the foods
def cupcake():
    """A cupcake in a pleated paper case, pink frosting, sprinkles and a cherry; 0.66 wide about its middle."""
    case = smooth_closed([(-26, 0), (26, 0), (20, 32), (0, 34), (-20, 32)], 0.4)
    pleats = "".join(stroke("M%s 2L%s 32" % (f(x), f(x * 0.78)), SH[LAGOON], 2.4, opacity="0.7") for x in range(-20, 24, 8))
    out = form(case, LAGOON, SH[LAGOON], off=(3, 2), extra=pleats)
    fro = smooth_closed([(-32, 2), (-34, -10), (-24, -18), (-22, -28), (-10, -32), (0, -42), (12, -34), (22, -28), (24, -18), (34, -10), (32, 2), (0, 6)], 0.9)
    spr = ""
    for (x, y, r, c) in ((-18, -10, 20, MARIGOLD), (-4, -20, -30, LEAF), (12, -14, 40, PLUM), (20, -4, -10, MARIGOLD), (-24, -2, 60, LAGOON), (4, -4, 10, WHITE), (-10, -28, 80, CORAL)):
        spr += '<g transform="rotate(%s %s %s)">%s</g>' % (f(r), f(x), f(y), path(rrect_d(x - 4, y - 1.4, 8, 2.8, 1.4), c))
    out += form(fro, "#F8B7CC", "#E791AD", off=(4, 4), extra=spr, hl=hl_spot(-14, -20, 6, 3))
    out += form(blob(2, -44, 8, 8, 8), CORAL, SH[CORAL], off=(2, 2), hl=circle(-1, -47, 2, WHITE, opacity="0.8"))
    out += stroke("M3 -51Q6 -58 12 -60", LEAF, 2.4)
    return group(out, "food-cupcake")


def cake_slice():
    """A wedge of layer cake with cream and a strawberry; 0.74 wide about its middle."""
    out = ""
    side = smooth_closed([(-36, 30), (34, 30), (36, -6), (-34, -8)], 0.2)
    out += form(side, "#F7DDA9", "#E7C384", off=(3, 3), extra=rect(-40, 6, 80, 7, "#F8B7CC") + rect(-40, -4, 80, 4, PAINT) + rect(-40, 16, 80, 4, PAINT))
    topd = smooth_closed([(-34, -8), (36, -6), (20, -22), (-18, -26)], 0.3)
    out += form(topd, PAINT, "#EADBC4", off=(3, 3))
    drip = smooth_open([(-35, -8), (-28, 2), (-22, -6), (-12, 4), (-4, -6), (8, 6), (18, -5), (28, 3), (36, -6)])
    out += path(drip + "L36 -10L-35 -10Z", PAINT)
    straw = smooth_closed([(4, -44), (14, -40), (16, -28), (8, -18), (0, -18), (-8, -28), (-6, -40)], 0.8)
    seeds = "".join(ellipse(x, y, 1, 1.6, "#FBE08A") for (x, y) in ((0, -34), (8, -30), (4, -26), (-3, -28), (10, -38)))
    out += form(straw, CORAL, SH[CORAL], off=(2, 2), extra=seeds, hl=hl_spot(-2, -38, 3, 1.6))
    out += path(smooth_closed([(-4, -42), (4, -50), (12, -42), (4, -40)], 0.7), LEAF)
    out += hl_dash(-30, 24, -30, 12, 2.4, op="0.5")
    return group(out, "food-cake")


def strawberry():
    """A big strawberry with its leafy cap; 0.62 wide about its middle."""
    body = smooth_closed([(0, -28), (22, -30), (32, -16), (26, 10), (12, 28), (0, 34), (-12, 28), (-26, 10), (-32, -16), (-22, -30)], 0.9)
    seeds = "".join(ellipse(x, y, 1.6, 2.6, "#FBE08A", transform="rotate(%s %s %s)" % (f(x * 0.8), f(x), f(y)))
                    for (x, y) in ((-16, -14), (0, -16), (16, -14), (-22, 0), (-8, 0), (8, 0), (22, 0), (-14, 14), (0, 14), (14, 14), (-6, 26), (6, 26)))
    out = form(body, CORAL, SH[CORAL], off=(4, 4), extra=seeds, hl=hl_spot(-16, -18, 6, 3))
    cap = smooth_closed([(0, -26), (-14, -34), (-26, -28), (-14, -24), (-20, -16), (-6, -22), (0, -14), (6, -22), (20, -16), (14, -24), (26, -28), (14, -34)], 0.6)
    out += form(cap, LEAF, SH[LEAF], off=(2, 2))
    out += stroke("M0 -30Q2 -40 8 -44", SH[LEAF], 4)
    return group(out, "food-strawberry")


def food_anim(name, bottom):
    """The food sits up, asking to be picked: a soft squash and stretch on its bottom and a little lean; it loops."""
    g = "food-" + name
    keys = ["  - {group: %s, frame: 0, scale: 1, turn: 0}" % g,
            "  - {group: %s, frame: 8, scale: [1.05, 0.95], turn: 0, ease: in-out}" % g,
            "  - {group: %s, frame: 16, scale: [0.97, 1.04], turn: 3, ease: out}" % g,
            "  - {group: %s, frame: 26, scale: 1, turn: 0, ease: in-out}" % g,
            "  - {group: %s, frame: 34, scale: [1.04, 0.96], turn: 0, ease: in-out}" % g,
            "  - {group: %s, frame: 42, scale: [0.98, 1.03], turn: -3, ease: out}" % g,
            "  - {group: %s, frame: 47, scale: [0.995, 1.004], turn: -0.5, ease: in-out}" % g]
    return ("# The %s waiting on the table: it squashes and stretches on its bottom and leans a little, as if to say \"me!\"; it loops.\n"
            "name: food-%s\nart: food-%s.svg\nframes: 48\nfps: 24\npivots: {%s: [0, %s]}\nkeys:\n%s\n" % (name, name, name, g, f(bottom), "\n".join(keys)))


def crumbs(kind):
    """A few bits for the food's burst, about their middle: sprinkles, crumbs or seeds and juice."""
    if kind == "cupcake":
        out = path(rrect_d(-5, -1.6, 10, 3.2, 1.6), MARIGOLD)
    elif kind == "cake":
        out = form(smooth_closed([(-5, -4), (4, -5), (6, 2), (0, 5), (-6, 2)], 0.7), "#F7DDA9", "#E7C384", off=(1, 1))
    else:
        out = form(smooth_closed([(0, -6), (4, 0), (3, 4), (0, 5), (-3, 4), (-4, 0)], 0.9), CORAL, SH[CORAL], off=(1, 1))
    return group(out, "crumb-" + kind)


# ---------------------------------------------------------------- the balloons
def balloon(col):
    """A balloon 0.6 wide about the middle of its body, its knot and a curly string below, and the burst it pops into."""
    sh, lt = SH[col], LIGHT[col]
    pts = []
    for k in range(16):
        a = 2 * math.pi * k / 16 - math.pi / 2
        down = max(0.0, math.sin(a))
        pts.append((30 * math.cos(a) * (1 - 0.45 * down ** 2), -2 + 37 * math.sin(a) * (1 + 0.05 * down)))
    d = smooth_closed(pts)
    shape = form(d, col, sh, off=(5, 5), hl=hl_spot(-13, -20, 5, 10, rot=25) + circle(-18, -2, 2.4, WHITE, opacity="0.6"))
    shape += form(smooth_closed([(0, 34), (6, 42), (-6, 42)], 0.5), col, sh, off=(1, 1))
    string = stroke(smooth_open([(0, 42), (6, 56), (-5, 70), (5, 86), (-3, 102), (2, 116)]), "#9C8AA8", 1.8)
    burst = ""
    for k in range(8):
        a = 2 * math.pi * k / 8 + 0.2
        x, y = 34 * math.cos(a), 34 * math.sin(a)
        piece = smooth_closed([(-7, -4), (6, -6), (8, 3), (-4, 6)], 0.5)
        burst += '<g transform="translate(%s %s) rotate(%s)">%s</g>' % (f(x), f(y), f(math.degrees(a)), path(piece, col if k % 2 else lt))
    for k in range(8):
        a = 2 * math.pi * (k + 0.5) / 8
        burst += stroke("M%s %sL%s %s" % (f(18 * math.cos(a)), f(18 * math.sin(a)), f(26 * math.cos(a)), f(26 * math.sin(a))), WHITE, 3, opacity="0.9")
    return group(group(shape, "Shape") + group(string, "String") + group(burst, "Burst", display="none"), "Balloon")


def balloon_anims(name):
    idle = ("# The %s balloon afloat: a slow bob and lean, its string trailing; it loops.\n"
            "name: balloon-%s-idle\nart: balloon-%s.svg\nframes: 60\nfps: 30\npivots: {Balloon: [0, 42], String: [0, 42]}\nkeys:\n"
            "  - {group: Balloon, frame: 0, move: [0, 0], turn: 0}\n"
            "  - {group: Balloon, frame: 15, move: [0, 3], turn: 4}\n"
            "  - {group: Balloon, frame: 30, move: [0, 0], turn: 0}\n"
            "  - {group: Balloon, frame: 45, move: [0, -3], turn: -4}\n"
            "  - {group: Balloon, frame: 59, move: [0, -0.3], turn: -0.4}\n"
            "  - {group: String, frame: 0, turn: 0}\n"
            "  - {group: String, frame: 20, turn: -7}\n"
            "  - {group: String, frame: 50, turn: 7}\n"
            "  - {group: String, frame: 59, turn: 0}\n") % (name, name, name)
    pop = ("# The %s balloon popped: it swells, bursts into a ring of scraps that fly out and fade, and is gone; its string drops.\n"
           "name: balloon-%s-pop\nart: balloon-%s.svg\nframes: 14\nfps: 30\npivots: {Shape: [0, 0], Burst: [0, 0], String: [0, 42]}\nkeys:\n"
           "  - {group: Shape, frame: 0, scale: 1, show: true}\n"
           "  - {group: Shape, frame: 2, scale: [1.14, 1.1], ease: out}\n"
           "  - {group: Shape, frame: 3, show: false, ease: step}\n"
           "  - {group: String, frame: 0, move: [0, 0], show: true}\n"
           "  - {group: String, frame: 3, move: [0, 0]}\n"
           "  - {group: String, frame: 11, move: [0, -50], turn: 30, tint: \"#FFFFFF44\", ease: in}\n"
           "  - {group: String, frame: 12, show: false, ease: step}\n"
           "  - {group: Burst, frame: 0, show: false}\n"
           "  - {group: Burst, frame: 3, show: true, scale: 0.7, tint: \"#FFFFFFFF\", ease: step}\n"
           "  - {group: Burst, frame: 11, scale: 1.6, turn: 24, tint: \"#FFFFFF55\", ease: out}\n"
           "  - {group: Burst, frame: 12, show: false, ease: step}\n"
           "sounds:\n  - {frame: 2, sound: pop.sound.yaml}\n") % (name, name, name)
    return idle, pop


# ---------------------------------------------------------------- the party hats
def hat_cone(base, band, dots_col, top):
    """A paper party cone 0.5 wide and 0.62 tall, with a ruffled brim and a pompom; origin the brim's bottom middle."""
    cone = smooth_closed([(-25, -4), (-4, -58), (0, -62), (4, -58), (25, -4), (0, 0)], 0.25)
    pr = ""
    if band == "stripes":
        for k in range(-4, 5):
            pr += path("M%s 2L%s -64L%s -64L%s 2Z" % (f(k * 14 - 4), f(k * 4 + 8), f(k * 4 + 12), f(k * 14 + 4)), dots_col)
    else:
        for (x, y) in ((-12, -12), (8, -16), (-4, -30), (12, -34), (2, -46), (18, -8), (-6, -6)):
            pr += circle(x, y, 3.2, dots_col)
    out = form(cone, base, SH[base], off=(4, 3), extra=pr, hl=hl_dash(-8, -40, -14, -22, 2.6))
    ruff = "M-28 -6"
    for k in range(8):
        x0 = -28 + k * 7
        ruff += "Q%s %s %s -6" % (f(x0 + 3.5), f(4 if k % 2 == 0 else 5), f(x0 + 7))
    ruff += "L28 -10Q0 -3 -28 -10Z"
    out += form(ruff, WHITE, "#DCD3E6", off=(2, 2))
    pom = ""
    for k in range(7):
        a = 2 * math.pi * k / 7
        pom += path(blob(6 * math.cos(a), -66 + 6 * math.sin(a), 5, 5, 8), top)
    out += form(blob(0, -66, 8, 8, 10), top, SH[top], off=(2, 2), extra="", hl=circle(-3, -69, 2, WHITE, opacity="0.8"))
    return out


# ---------------------------------------------------------------- the cloud
PUFFS = [(0, 6, 100), (-104, 34, 60), (-78, -46, 64), (-22, -96, 66), (48, -86, 62), (106, -26, 62), (110, 50, 56), (56, 100, 60), (-18, 110, 62), (-88, 92, 54)]


STARS = ((-138, -74, MARIGOLD), (128, -104, ROSE), (150, 64, LAGOON), (-146, 70, LEAF), (12, -160, PLUM))


def cloud_art():
    """The puffs a baby dances in: a round heap of cloud, a few stars and scraps whirling about it; origin its middle."""
    out = ""
    for k, (x, y, r) in enumerate(PUFFS):
        base, sh = (WHITE, "#D3E4EC") if k % 2 else ("#FBF6FC", "#DCD3E6")
        out += group(form(blob(0, 0, r, r * 0.92, 12), base, sh, off=(r * 0.16, r * 0.16),
                          hl=hl_spot(-r * 0.42, -r * 0.46, r * 0.16, r * 0.08) if k in (2, 3, 5) else ""), "puff-%d" % (k + 1), x, y)
    stars = ""
    for k, (x, y, c) in enumerate(STARS):
        stars += group(form(star_d(0, 0, 22, 10), c, SH[c], off=(3, 3), hl=circle(-5, -6, 2.5, WHITE, opacity="0.8")), "star-%d" % (k + 1), x, y)
    # speed marks that whirl round the heap, and scraps of confetti thrown out of it
    marks = ""
    for k, (a0, r) in enumerate(((200, 164), (320, 164), (80, 164))):
        a1 = a0 + 34
        p0 = (r * math.cos(math.radians(a0)), r * math.sin(math.radians(a0)))
        p1 = (r * math.cos(math.radians(a1)), r * math.sin(math.radians(a1)))
        marks += stroke("M%s %sA%s %s 0 0 1 %s %s" % (f(p0[0]), f(p0[1]), f(r), f(r), f(p1[0]), f(p1[1])), "#C9DCE6", 9)
    # (in threes a third of a turn apart, so that the loop's third of a turn brings each scrap onto its neighbour)
    for k in range(6):
        a = math.radians((20 if k < 3 else 75) + 120 * (k % 3))
        r, c = (156, MARIGOLD) if k < 3 else (146, ROSE)
        marks += '<g transform="translate(%s %s) rotate(%s)">%s</g>' % (f(r * math.cos(a)), f(r * math.sin(a)), f(math.degrees(a) + 30), path(rrect_d(-10, -5, 20, 10, 3), c))
    return '<g transform="scale(0.86)">%s</g>' % (group(out, "puffs") + group(marks, "swirl") + group(stars, "stars"))


def cloud_anim():
    """Each puff swells and shrinks in its own beat and the stars circle round; 24 frames that loop."""
    n = 24
    keys = []
    for k in range(len(PUFFS)):
        ph = k * 0.7
        for fr in list(range(0, n - 1, 3)) + [n - 1]:
            a = 2 * math.pi * fr / n
            s = 1 + 0.08 * math.sin(a * (1 if k % 3 else 2) + ph)
            dx = 4 * math.cos(a + ph)
            dy = 4 * math.sin(a + ph)
            keys.append("  - {group: puff-%d, frame: %d, scale: %.3f, move: [%s, %s], ease: in-out}" % (k + 1, fr, s, f(dx), f(dy)))
    stars = []
    for k in range(5):
        ph = 2 * math.pi * k / 5
        for fr in list(range(0, n - 1, 2)) + [n - 1]:
            a = 2 * math.pi * fr / n
            stars.append("  - {group: star-%d, frame: %d, move: [%s, %s], turn: %s, scale: %s, ease: linear}" %
                         (k + 1, fr, f(14 * math.cos(a + ph)), f(14 * math.sin(a + ph)), f(-15 * fr), "%.3f" % (1 + 0.25 * math.sin(2 * a + ph))))
    out = keys
    swirl = ["  - {group: swirl, frame: 0, turn: 0}", "  - {group: swirl, frame: %d, turn: %s, ease: linear}" % (n - 1, f(-120 * (n - 1) / n))]
    out = out + swirl
    return ("# The cloud the baby dances in while a gift is unwrapped: its puffs churn, stars and speed marks whirl round it; it loops.\n"
            "name: cloud\nart: cloud.svg\nframes: %d\nfps: 24\nkeys:\n%s\n" % (n, "\n".join(out + stars)))


def write_text(rel, text):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    open(p, "w").write(text)


def main():
    set_clip_prefix("bd-")
    write(DIR + "backdrop.svg", party_backdrop(), (0, 0, CW, CH))
    set_clip_prefix("tb-")
    write(DIR + "table.svg", table(), (-540, -20, 560, 124))
    for n, (paper, ribbon, print_) in enumerate(BOXES, 1):
        set_clip_prefix("bx%d-" % n)
        write(DIR + "box-%d.svg" % n, group(box_drawing(paper, ribbon, print_), "box-%d" % n), (-50, -96, 100, 104))
        set_clip_prefix("pb%d-" % n)
        write(DIR + "paper-bits-%d.svg" % n, group(paper_bits(paper, ribbon), "paper-bits-%d" % n), (-160, -200, 320, 280))
        write_text(DIR + "paper-bits-%d.anim.yaml" % n, bits_anim(n, paper, ribbon))
    set_clip_prefix("bn-")
    write(DIR + "toy-bunny.svg", group(bunny(), "toy-bunny"), (-70, -130, 140, 140))
    write_text(DIR + "toy-bunny.anim.yaml", bunny_anim())
    set_clip_prefix("tp-")
    write(DIR + "toy-top.svg", group(spin_top(), "toy-top"), (-80, -110, 160, 120))
    write_text(DIR + "toy-top.anim.yaml", top_anim())
    for name, fn, vb in (("cupcake", cupcake, (-40, -66, 80, 104)), ("cake", cake_slice, (-44, -56, 88, 92)), ("strawberry", strawberry, (-38, -50, 76, 90))):
        set_clip_prefix("fd-%s-" % name)
        write(DIR + "food-%s.svg" % name, fn(), vb)
        write(DIR + "crumb-%s.svg" % name, crumbs(name), (-8, -8, 16, 16))
        write_text(DIR + "food-%s.anim.yaml" % name, food_anim(name, {"cupcake": 34, "cake": 30, "strawberry": 34}[name]))
    for name, col in (("coral", CORAL), ("lagoon", LAGOON), ("marigold", MARIGOLD), ("plum", PLUM)):
        set_clip_prefix("bl-%s-" % name)
        write(DIR + "balloon-%s.svg" % name, balloon(col), (-46, -48, 92, 172))
        idle, pop = balloon_anims(name)
        write_text(DIR + "balloon-%s-idle.anim.yaml" % name, idle)
        write_text(DIR + "balloon-%s-pop.anim.yaml" % name, pop)
    for n, args in enumerate(((MARIGOLD, "stripes", CORAL, LAGOON), (LAGOON, "dots", WHITE, ROSE)), 1):
        set_clip_prefix("ht%d-" % n)
        write(DIR + "hat-%d.svg" % n, group(hat_cone(*args), "hat-%d" % n), (-34, -80, 68, 88))
    set_clip_prefix("cl-")
    write(DIR + "cloud.svg", group(cloud_art(), "cloud"), (-170, -170, 340, 340))
    write_text(DIR + "cloud.anim.yaml", cloud_anim())


if __name__ == "__main__":
    main()
