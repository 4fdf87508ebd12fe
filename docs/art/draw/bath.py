"""The bath activity: its bathroom backdrop, the tub in three depths (back, water, front), the foam along the
water line, the sponge, the bath toys, the hand shower and its rail slider, and the small drops, bubbles and
suds that the activity pools.

Props are drawn at 250 file units a scene unit (the scene scales them by 0.4), with the origin where the prop's
node stands. The pooled particles are drawn 100 file units across about their middle; their pools size them.
The backdrop is 2400 x 1000, shown at 0.42 like every activity's."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import rect, rrect_d, box, star_d, window, plant, jar, shelf, frame, shade_of, WOOD, WOOD_SH, PAINT, PAINT_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH

# water and soap
AQUA = "#A9DDE4"
AQUA_SH = "#86C9D3"
AQUA_HL = "#CBEAF0"
FOAM = "#FFFFFF"
FOAM_SH = "#DCE4F2"
ENAMEL = "#F4FAFB"
ENAMEL_SH = "#D9E8EC"
# the tub: a soft rose with golden feet
TUB = "#F6B8CF"
TUB_SH = "#E59AB4"
TUB_HL = "#FBD6E3"


def bumpy_d(cx, cy, rx, ry, n, bulge=0.62, start=0.0, squash_bottom=False):
    """A closed outline of n round bumps round an ellipse (clockwise on screen), each bump an arc."""
    pts = []
    for k in range(n):
        a = start + 2 * math.pi * k / n
        y = ry * math.sin(a)
        if squash_bottom and y > 0:
            y *= 0.35
        pts.append((cx + rx * math.cos(a), cy + y))
    d = "M" + pt(pts[0])
    for k in range(n):
        p, q = pts[k], pts[(k + 1) % n]
        r = math.hypot(q[0] - p[0], q[1] - p[1]) * bulge
        d += "A%s %s 0 0 1 %s" % (f(r), f(r), pt(q))
    return d + "Z"


# ---------------------------------------------------------------- backdrop
BW, BH, TOP = 2400, 1000, 800     # the floor begins at TOP; the tub stands in front of the middle


def tiles(x0, y0, x1, y1, step, col, line):
    out = rect(x0, y0, x1 - x0, y1 - y0, col)
    for yy in range(y0, y1, step):
        out += rect(x0, yy, x1 - x0, 5, line)
        for xx in range(x0 + ((yy - y0) // step % 2) * (step // 2), x1, step):
            out += rect(xx, yy, 5, step, line)
    return out


def bottle(x, y, w, h, col, cap):
    """A shampoo bottle standing on y: a rounded body, a shoulder and a cap."""
    body = rrect_d(x, y - h, w, h, min(w, h) * 0.3)
    out = form(body, col, shade_of(col), off=(6, 6), hl=stroke("M%s %sL%s %s" % (f(x + 10), f(y - h + 16), f(x + 10), f(y - h * 0.45)), WHITE, 6, opacity="0.5"))
    out += rect(x + w * 0.2, y - h * 0.62, w * 0.6, h * 0.3, WHITE, opacity="0.55")
    out += box(x + w * 0.28, y - h - 22, w * 0.44, 26, cap, shade_of(cap), r=6, hl=False)
    return out


def towel(x, y, w, h, col, stripe):
    d = smooth_closed([(x, y), (x + w, y), (x + w + 6, y + h * 0.5), (x + w - 4, y + h), (x + w * 0.5, y + h + 10), (x + 4, y + h), (x - 6, y + h * 0.5)], tension=0.5)
    out = form(d, col, shade_of(col), off=(8, 6), extra=rect(x - 10, y + h * 0.72, w + 20, 16, stripe, opacity="0.7") + rect(x - 10, y + h * 0.8, w + 20, 8, stripe, opacity="0.7"))
    return out


def backdrop():
    wall = tiles(0, 0, BW, TOP, 110, "#DCEFF3", "#C8E3E9")
    # a pale upper wall over a tiled dado, with a rounded trim between
    wall += rect(0, 0, BW, 330, "#E9F5F7")
    wall += path(rrect_d(-20, 318, BW + 40, 26, 13), "#BFDDE4") + path(rrect_d(-20, 314, BW + 40, 22, 11), "#F4FAFB")
    # a few coloured tiles in the dado, some with a little fish, and a border of waves under the trim
    for (col, row, c, fish) in ((2, 1, M_ROSE, True), (5, 3, M_GOLD, False), (7, 0, M_LAGOON, False), (9, 2, M_ROSE, False), (12, 1, M_GOLD, True),
                                (15, 3, M_LAGOON, True), (17, 0, M_ROSE, False), (19, 2, M_GOLD, False), (4, 0, M_LAGOON, True), (11, 3, M_ROSE, False)):
        ty = 330 + row * 110
        tx = col * 110 + (((ty) // 110) % 2) * 55 + 5
        wall += path(rrect_d(tx + 4, ty + 9, 97, 97, 10), c, opacity="0.55")
        if fish:
            wall += path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(tx + 30), f(ty + 58), f(tx + 52), f(ty + 38), f(tx + 74), f(ty + 58), f(tx + 52), f(ty + 78), f(tx + 30), f(ty + 58)), WHITE, opacity="0.8")
            wall += path("M%s %sL%s %sL%s %sZ" % (f(tx + 72), f(ty + 58), f(tx + 86), f(ty + 46), f(tx + 86), f(ty + 70)), WHITE, opacity="0.8")
    waves = "M-20 350"
    for k in range(0, 2440, 60):
        waves += "Q%s 366 %s 350" % (f(k + 10), f(k + 40))
    wall += stroke(waves, "#BFDDE4", 8)
    # the window high on the left, a little lace of clouds outside
    wall += window(330, 165, 260, 135, M_ROSE, shade_of(M_ROSE))
    # the shower rail along the top, with its rings, and a striped curtain bunched at each end
    # (the hose's slider rides it at scene y 1.8)
    wall += stroke("M-10 60L2410 60", "#BFCFD6", 16) + stroke("M-10 56L2410 56", "#E6EFF2", 6)
    for (cx, side) in ((80, 1), (2320, -1)):
        d = smooth_closed([(cx - 90, 52), (cx + 90, 52), (cx + 70 + side * 30, 400), (cx + 110 + side * 40, 780), (cx - 110 + side * 40, 780), (cx - 70 + side * 30, 400)], tension=0.7)
        stripes = "".join(rect(cx - 200 + k * 70, 0, 32, 800, "#FBD6E3", opacity="0.9") for k in range(7))
        wall += form(d, WHITE, "#E3EDF1", off=(side * 10, 0), extra=stripes)
        for k in (-40, 20):
            wall += stroke("M%s 120Q%s 400 %s 760" % (f(cx + k), f(cx + k + side * 26), f(cx + k + side * 40)), "#E3EDF1", 6, opacity="0.8")
        wall += ellipse(cx + side * 30, 400, 24, 14, M_GOLD)
        for r in range(4):
            wall += circle(cx - 60 + r * 40, 60, 13, "none", stroke="#BFCFD6", stroke_width="6")
    # a shelf on the right: bottles, a cup of toothbrushes and a small plant
    # (left of where the hand shower hangs, x 1712, so that it hangs against plain wall)
    items = bottle(1300, 250, 60, 120, M_LAGOON, M_PLUM) + bottle(1380, 250, 50, 90, M_CORAL, M_GOLD)
    cup = form(rrect_d(1450, 180, 60, 70, 14), M_GOLD, shade_of(M_GOLD), off=(5, 5))
    brushes = stroke("M1466 184L1456 120", M_LEAF, 10) + stroke("M1488 184L1504 116", M_PLUM, 10) + path(rrect_d(1446, 104, 20, 26, 8), WHITE) + path(rrect_d(1496, 100, 20, 26, 8), WHITE)
    items += brushes + cup
    items += plant(1575, 250, 0.8)
    wall += shelf(1270, 250, 370, items)
    # a round mirror over the right of the tub
    wall += ellipse(2050, 420, 120, 140, WOOD) + ellipse(2050, 420, 100, 120, "#EAF6F8") + stroke("M1990 360L2040 310M2000 420L2080 340", WHITE, 10, opacity="0.85")
    # a hook with a towel and a little hanging duck on the left
    wall += circle(170, 400, 14, WOOD_SH) + towel(110, 400, 130, 260, M_LAGOON, WHITE)
    wall += circle(2210, 480, 12, WOOD_SH) + towel(2160, 480, 110, 200, M_GOLD, WHITE)
    # a framed picture of a boat between the window and the tub
    wall += frame(720, 150, 180, 150, M_LEAF, rect(730, 240, 170, 60, "#8FCFD8") + path("M770 240L860 240L840 264L790 264Z", "#F4A392") + path("M812 238L812 180L850 230Z", WHITE))
    # the floor: pale square tiles and a fluffy mat
    floor = rect(0, TOP - 14, BW, 20, "#BFDDE4") + tiles(0, TOP, BW, BH, 100, "#E7F3F5", "#CFE6EB")
    mat = path(bumpy_d(420, 900, 300, 60, 22, bulge=0.7), "#E59AB4") + path(bumpy_d(412, 894, 292, 56, 22, bulge=0.7), "#F6B8CF")
    for k in range(5):
        mat += ellipse(240 + k * 90, 892, 26, 10, "#FBD6E3")
    floor += mat
    # a stool with a folded towel and a little potted plant on the right
    stool = box(1980, 700, 240, 40, WOOD, WOOD_SH, r=12, hl=False)
    for lx in (2000, 2180):
        stool += path(rrect_d(lx, 730, 22, 150, 10), WOOD_SH)
    stool += box(2010, 650, 180, 54, M_PLUM, shade_of(M_PLUM), r=18, hl=False) + rect(2010, 672, 180, 10, WHITE, opacity="0.5")
    floor += stool + plant(160, 900, 1.3, pot=M_CORAL)
    return group(wall, "wall") + group(floor, "floor")


# ---------------------------------------------------------------- the tub
# 250 file units a scene unit, y down. The three pieces line up when the back stands 0.3 units above the foam and
# 0.45 above the front: tub-back's origin is the top of its back rim, foam's the middle of its top edge (the water
# line), tub-front's the top of its front rim.
RIM_X = 1300         # half the rim's width: the tub runs 10.4 units, wall to wall past a 21:9 screen
FRONT = 112          # the front rim's top, below the back rim's
WATER = 75           # the water line, below the back rim's top
RIM_W = 40           # the rim's thickness as drawn
SIDE_BOTTOM = 275    # the tub's lowest point, below the front rim's top (scene y -2.1)


def tub_back():
    """Behind the baby: the ring of the rim and the inside of the tub."""
    outer = rrect_d(-RIM_X, 0, 2 * RIM_X, FRONT + RIM_W, 110)
    inner_d = rrect_d(-RIM_X + RIM_W, RIM_W * 0.7, 2 * (RIM_X - RIM_W), FRONT - RIM_W * 0.7 + 6, 70)
    ring = form(outer, ENAMEL, ENAMEL_SH, off=(0, -8), hl=stroke("M-1060 12L-790 12", WHITE, 9, opacity="0.9"))
    inner = path(inner_d, "#E2EFF2") + clipped(inner_d, path(rrect_d(-RIM_X, RIM_W * 0.7, 2 * RIM_X, 30, 15), "#CFE3E8"))
    deep = rect(-RIM_X + RIM_W, FRONT - 10, 2 * (RIM_X - RIM_W), 300, "#CFE3E8")
    return group(deep + ring + inner, "tub-back")


def foam():
    """The water with its crest of foam, 10.2 units wide: the origin is the middle of the water line, the foam heaps
    a little above it and the water reaches 0.35 units below."""
    half, depth = 1275, 88
    water_d = "M%s 4H%sV%sH%sZ" % (f(-half), f(half), f(depth), f(-half))
    out = path(water_d, AQUA) + rect(-half, depth - 26, 2 * half, 26, AQUA_SH)
    for (x, y, w) in ((-1120, 56, 120), (-800, 46, 140), (-440, 50, 110), (-160, 60, 160), (220, 46, 130), (460, 62, 90), (780, 52, 150), (1100, 60, 110)):
        out += stroke("M%s %sQ%s %s %s %s" % (f(x - w / 2), f(y), f(x), f(y - 8), f(x + w / 2), f(y)), AQUA_HL, 7)
    # the crest: a row of round heaps along the line, taller towards the tub's ends
    heaps = []
    x = -half + 10
    k = 0
    while x < half - 10:
        r = 26 + 10 * ((k * 7) % 3) + 16 * min(1.0, abs(x) / 600) ** 2
        heaps.append((x, 2 - r * 0.25, r))
        x += r * 1.35
        k += 1
    heaps.append((half - 14, -4, 30))
    shapes = [bumpy_d(hx, hy, r, r * 0.72, 8, bulge=0.66, start=0.4 * i) for i, (hx, hy, r) in enumerate(heaps)]
    union = "".join(shapes)
    out += path(union, FOAM_SH)
    cid = clip_id()
    out += '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, union)
    out += '<g clip-path="url(#%s)">%s</g>' % (cid, "".join(path(sh, FOAM, transform="translate(-6 -8)") for sh in shapes))
    for i, (hx, hy, r) in enumerate(heaps):
        if i % 3 == 1:
            out += circle(hx - r * 0.35, hy - r * 0.4, r * 0.14, "#EAF6F9")
        if i % 4 == 2:
            out += circle(hx + r * 0.4, hy - r * 0.95, r * 0.2, "none", stroke=FOAM_SH, stroke_width="4") + circle(hx + r * 0.34, hy - r * 1.02, r * 0.05, WHITE)
    return group(out, "foam")


def tub_front():
    """In front of the baby's legs: the front of the rim and the tub's rounded side, built in from wall to wall."""
    out = ""
    top = 18
    side = ("M%s %sH%sQ%s %s %s %sL%s %sQ%s %s %s %sH%sQ%s %s %s %sL%s %sQ%s %s %s %sZ" %
            (f(-RIM_X + 14), f(top), f(RIM_X - 14), f(RIM_X + 2), f(top), f(RIM_X - 2), f(top + 26), f(RIM_X - 34), f(SIDE_BOTTOM - 80),
             f(RIM_X - 70), f(SIDE_BOTTOM), f(RIM_X - 180), f(SIDE_BOTTOM), f(-RIM_X + 180), f(-RIM_X + 70), f(SIDE_BOTTOM), f(-RIM_X + 34), f(SIDE_BOTTOM - 80),
             f(-RIM_X + 2), f(top + 26), f(-RIM_X - 2), f(top), f(-RIM_X + 14), f(top)))
    # a pale wavy band along the apron, with a row of bubbles under it
    wave = "M%s 74" % f(-RIM_X)
    for k in range(-RIM_X, RIM_X, 80):
        wave += "Q%s 94 %s 74" % (f(k + 20), f(k + 40)) + "Q%s 54 %s 74" % (f(k + 60), f(k + 80))
    dots = stroke(wave, TUB_HL, 14)
    for k in range(-12, 13):
        dots += circle(k * 104, 150 + (k % 2) * 40, 15 if k % 2 else 11, TUB_HL)
    out += form(side, TUB, TUB_SH, off=(18, 20), extra=dots,
                hl=stroke("M-1200 62Q-1000 54 -780 58", WHITE, 12, opacity="0.5"))
    front_rim = smooth_closed([(-RIM_X, 6), (-RIM_X + 60, -2), (0, 0), (RIM_X - 60, -2), (RIM_X, 6),
                               (RIM_X, 28), (RIM_X - 30, RIM_W), (0, RIM_W + 2), (-RIM_X + 30, RIM_W), (-RIM_X, 28)], tension=0.6)
    out += form(front_rim, ENAMEL, ENAMEL_SH, off=(4, 8), hl=stroke("M-1060 9L-830 7", WHITE, 8))
    return group(out, "tub-front")


# ---------------------------------------------------------------- the things to touch
SPONGE = CORAL
SPONGE_SH = SH[CORAL]


def sponge():
    """A chunky bath sponge, wavy-edged, its origin in its middle; its bottom edge is at y 66."""
    outline = smooth_closed([(-100, -62), (-40, -70), (20, -64), (90, -70), (112, -30), (104, 20), (110, 58), (50, 66), (-10, 60), (-80, 66), (-112, 40), (-104, -10), (-114, -40)], tension=0.9)
    pores = ""
    for (x, y, rx, ry) in ((-62, -30, 14, 10), (-10, -42, 10, 8), (44, -28, 16, 11), (-40, 14, 11, 9), (16, 4, 14, 10), (70, 24, 10, 8), (-78, 36, 8, 7),
                           (30, 42, 9, 7), (-14, 38, 7, 6), (84, -44, 7, 6), (-88, -48, 6, 5)):
        pores += ellipse(x + 3, y + 3, rx, ry, "#F7A999") + ellipse(x, y, rx, ry, SPONGE_SH)
    body = form(outline, SPONGE, SPONGE_SH, off=(12, 12), extra=pores,
                hl=stroke("M-86 -48Q-50 -58 -20 -54", WHITE, 12, opacity="0.6"))
    # a soft foam cap over one corner, since it is a bath sponge
    cap = path(bumpy_d(64, -62, 46, 20, 8, bulge=0.7), FOAM_SH) + path(bumpy_d(60, -66, 42, 17, 8, bulge=0.7), FOAM)
    return group(group(body + cap, "sponge"), "Sponge")


def duck():
    """A bath duck floating, its origin in its middle; its belly's lowest point is at y 74."""
    body = smooth_closed([(-120, -10), (-96, -40), (-40, -30), (30, -24), (96, -40), (118, -4), (100, 44), (40, 72), (-40, 74), (-100, 48)], tension=0.9)
    wing = smooth_closed([(-40, 4), (10, -6), (40, 20), (0, 44), (-50, 30)], tension=0.9)
    out = form(body, MARIGOLD, SH[MARIGOLD], off=(12, 12), extra=path(wing, "#FBCB63") + stroke("M-30 22Q0 30 26 20", SH[MARIGOLD], 6),
               hl=stroke("M-90 6Q-70 -14 -50 -14", WHITE, 10, opacity="0.55"))
    head = ell_d(50, -74, 62, 58)
    out += form(head, MARIGOLD, SH[MARIGOLD], off=(9, 9), hl=ellipse(30, -106, 12, 7, WHITE, opacity="0.6", transform="rotate(-30 30 -106)"))
    beak = smooth_closed([(96, -76), (146, -70), (156, -58), (136, -48), (96, -54)], tension=0.7)
    out += form(beak, CORAL, SH[CORAL], off=(4, 4))
    out += circle(70, -86, 12, INK) + circle(66, -90, 4.5, WHITE) + ellipse(56, -54, 14, 8, "#F7A999")
    return group(group(out, "duck"), "Duck")


def boat():
    """A little sail boat, its origin in the middle of its hull; the keel is at y 70."""
    hull = smooth_closed([(-140, -10), (140, -10), (120, 30), (70, 66), (0, 72), (-70, 66), (-120, 30)], tension=0.6)
    portholes = circle(-60, 24, 12, WHITE) + circle(0, 26, 12, WHITE) + circle(60, 24, 12, WHITE)
    out = form(hull, ROSE, SH[ROSE], off=(10, 10), extra=rect(-160, -10, 320, 16, "#F9C3D6") + portholes,
               hl=stroke("M-110 8L-40 8", WHITE, 8, opacity="0.5"))
    mast = path(rrect_d(-6, -200, 12, 194, 6), WOOD_SH)
    sail = smooth_closed([(10, -190), (110, -40), (10, -30)], tension=0.25)
    sail2 = smooth_closed([(-10, -170), (-10, -36), (-90, -44)], tension=0.25)
    out = mast + form(sail, WHITE, "#DCD3E6", off=(8, 6), extra=rect(0, -110, 140, 22, LAGOON)) + form(sail2, "#FBD6E3", "#E59AB4", off=(6, 6)) + out
    flag = path("M6 -204L54 -192L6 -180Z", MARIGOLD)
    return group(group(flag + out, "boat"), "Boat")


def turtle():
    """A swimming turtle with a spotted shell, its origin in its middle; its belly is at y 56."""
    out = ""
    for (x, y, a) in ((-96, 40, 30), (80, 44, -30)):
        out += form(smooth_closed(ellipse_pts(x, y, 34, 18, 10, rot=a)), "#7CC78A", LEAF, off=(4, 4))
    out += form(smooth_closed(ellipse_pts(-138, 18, 20, 12, 8, rot=20)), "#7CC78A", LEAF, off=(3, 3))
    head = ell_d(124, -14, 44, 40)
    out += form(head, "#7CC78A", LEAF, off=(6, 6)) + circle(138, -24, 9, INK) + circle(135, -27, 3.5, WHITE) + stroke("M132 4Q146 10 158 0", INK, 5)
    out += ellipse(120, -2, 10, 6, "#F7A999")
    shell = smooth_closed([(-120, 30), (-100, -40), (-40, -80), (30, -82), (90, -44), (110, 30)], tension=0.8)
    spots = ""
    for (x, y, r) in ((-50, -30, 22), (14, -44, 26), (62, -10, 18), (-8, 4, 18), (-78, 6, 14)):
        spots += path(bumpy_d(x, y, r, r * 0.9, 6, bulge=0.6), MARIGOLD)
    out += form(shell, LEAF, SH[LEAF], off=(12, 12), extra=spots, hl=stroke("M-80 -36Q-50 -64 -10 -70", WHITE, 10, opacity="0.5"))
    rim = smooth_open([(-124, 30), (0, 46), (114, 30)])
    out += stroke(rim, "#7CC78A", 22)
    return group(group(out, "turtle"), "Turtle")


def whale():
    """A round spouting whale, its origin in its middle; its belly is at y 68."""
    body = smooth_closed([(-130, 0), (-90, -60), (0, -84), (90, -60), (130, 0), (100, 50), (20, 70), (-70, 60), (-120, 40)], tension=0.9)
    tail = smooth_closed([(-110, 16), (-150, -20), (-168, -70), (-204, -96), (-214, -64), (-186, -40), (-222, -30), (-216, -2), (-170, 0), (-130, 30)], tension=0.7)
    belly = smooth_closed([(-80, 34), (0, 22), (100, 30), (60, 62), (-40, 64)], tension=0.8)
    out = form(tail, LAGOON, SH[LAGOON], off=(6, 6))
    out += form(body, LAGOON, SH[LAGOON], off=(12, 12), extra=path(belly, "#BFE8EE") + stroke("M-40 42L-30 56M0 40L6 58M40 40L40 58", "#9AD6DF", 5),
                hl=stroke("M-70 -44Q-30 -70 20 -70", WHITE, 10, opacity="0.5"))
    out += circle(66, -14, 12, INK) + circle(62, -18, 4.5, WHITE) + ellipse(86, 10, 14, 8, "#F7A999") + stroke("M98 -2Q110 6 120 -4", INK, 5)
    spout = stroke("M10 -84Q6 -120 -20 -140M10 -84Q14 -124 40 -144M10 -84L10 -150", "#CBEAF0", 12)
    out = spout + out
    return group(group(out, "whale"), "Whale")


def nozzle():
    """The hand shower, hanging head down, 0.56 x 0.7 units: its origin in its middle, the hose joining at its top
    (0, -88) and the stream leaving the middle of its face at (0, 76), 0.3 units below the origin."""
    handle = smooth_closed([(-24, -200), (24, -200), (30, -130), (40, -64), (-40, -64), (-30, -130)], tension=0.4)
    out = form(handle, PLUM, SH[PLUM], off=(8, 8), hl=stroke("M-14 -186L-20 -80", WHITE, 9, opacity="0.45"))
    out += path(rrect_d(-28, -216, 56, 34, 12), SH[MARIGOLD]) + path(rrect_d(-28, -218, 52, 30, 12), MARIGOLD)
    # a golden collar where the handle meets the head
    out += path(rrect_d(-50, -76, 100, 28, 12), SH[MARIGOLD]) + path(rrect_d(-50, -78, 96, 24, 12), MARIGOLD)
    # the head: a dome that widens to the spray face
    head = smooth_closed([(-44, -56), (44, -56), (92, -10), (110, 22), (98, 36), (-98, 36), (-110, 22), (-92, -10)], tension=0.55)
    out += form(head, PLUM, SH[PLUM], off=(10, 10), hl=stroke("M-40 -40Q-66 -18 -80 6", WHITE, 10, opacity="0.5"))
    face = ellipse(0, 38, 100, 16, "#E0D4F0") + ellipse(-2, 35, 94, 11, "#F0E9F7")
    for k in range(-3, 4):
        face += ellipse(k * 24, 37, 5, 3.2, PLUM)
    return group('<g id="nozzle" transform="scale(0.64) translate(0 79)">%s</g>' % (out + face), "Nozzle")


def slider():
    """The ring that carries the hose along the rail: its origin on the rail, the hose hanging from (0, 60)."""
    ring = circle(0, 0, 34, "none", stroke=SH[MARIGOLD], stroke_width="18") + circle(-2, -2, 34, "none", stroke=MARIGOLD, stroke_width="14")
    hook = path(rrect_d(-22, 24, 44, 48, 14), SH[MARIGOLD]) + path(rrect_d(-22, 22, 40, 44, 14), MARIGOLD) + circle(-8, 34, 5, WHITE, opacity="0.6")
    return group(ring + hook, "HoseSlider")


# ---------------------------------------------------------------- the pooled particles: 100 across, centred
def drop():
    d = smooth_closed([(0, -60), (22, -26), (40, 6), (34, 34), (0, 50), (-34, 34), (-40, 6), (-22, -26)], tension=0.9)
    return group(form(d, AQUA, AQUA_SH, off=(8, 8), hl=ellipse(-14, 4, 8, 14, WHITE, opacity="0.85", transform="rotate(20 -14 4)")), "drop")


def round_drop():
    d = ell_d(0, 0, 50, 50)
    return group(form(d, AQUA, AQUA_SH, off=(9, 9), hl=ellipse(-18, -18, 12, 8, WHITE, opacity="0.85", transform="rotate(-40 -18 -18)")), "drop")


def splash():
    """A little crown of water thrown up where the stream lands."""
    out = ""
    for (a, l, r) in ((-150, 40, 12), (-115, 50, 14), (-80, 54, 13), (-45, 48, 14), (-15, 38, 11), (-165, 24, 9), (0, 22, 9)):
        x, y = l * math.cos(math.radians(a)), l * math.sin(math.radians(a))
        out += circle(x + 3, y + 3, r, AQUA_SH) + circle(x, y, r, AQUA)
    base = smooth_closed([(-48, 4), (-20, -10), (20, -10), (48, 4), (20, 16), (-20, 16)], tension=0.9)
    out += form(base, AQUA, AQUA_SH, off=(4, 4)) + circle(-18, -44, 4, WHITE) + circle(24, -40, 4, WHITE)
    return group(out, "splash")


def bubble():
    """A soap bubble: a faint body, a clear rim, one gleam and a little rainbow tint at its lower right."""
    out = circle(0, 0, 46, WHITE, opacity="0.28")
    out += path("M30 -30A42 42 0 0 1 -30 30A46 46 0 0 0 30 -30Z", "#F6B8CF", opacity="0.35")
    out += path("M40 -10A42 42 0 0 1 10 40A46 46 0 0 0 40 -10Z", "#8FCFD8", opacity="0.45")
    out += circle(0, 0, 46, "none", stroke=WHITE, stroke_width="6", opacity="0.95")
    out += stroke("M-30 -16A32 32 0 0 1 -12 -32", WHITE, 8) + circle(-6, -34, 4, WHITE)
    return group(out, "bubble")


def sud():
    """One puff of soap suds: the activity shows each sud as a few of these, gathered as it fills."""
    # a cool blue shade, deeper than the foam's own, so that suds still read on a white or lilac coat
    d = bumpy_d(0, 0, 40, 36, 7, bulge=0.68, start=0.2)
    return group(form(d, FOAM, "#B9CFE4", off=(9, 10), hl=circle(-14, -14, 7, "#EAF6F9")), "sud")


def shadow():
    """The baby's shade on the foam round its waist, 1.6 x 0.18 units: drawn in front of the foam band, a faint
    see-through aqua that tints the white heaps under the baby, deepest in the middle and fading to nothing at its rim."""
    # five nested layers, each faint, so that the shade fades out at its rim rather than ending on a line
    out = "".join(ellipse(0, k * 0.6, 200 - k * 26, 22 - k * 2.8, "#5FA9B8", opacity="0.05") for k in range(5))
    return group(out, "shadow")


def main():
    set_clip_prefix("ba-bd-")
    write("activities/bath/backdrop.svg", backdrop(), (0, 0, BW, BH))
    for name, fn, vb in (("tub-back", tub_back, (-1320, -20, 2640, 440)), ("foam", foam, (-1320, -80, 2640, 180)), ("tub-front", tub_front, (-1320, -20, 2640, 330))):
        set_clip_prefix("ba-" + name + "-")
        write("activities/bath/%s.svg" % name, fn(), vb)
    for name, fn, vb in (("sponge", sponge, (-140, -110, 280, 200)), ("toy-duck", duck, (-150, -170, 330, 270)), ("toy-boat", boat, (-170, -230, 340, 320)),
                         ("toy-turtle", turtle, (-180, -110, 360, 190)), ("toy-whale", whale, (-230, -170, 390, 260)), ("nozzle", nozzle, (-90, -100, 180, 200)),
                         ("hose-anchor", slider, (-60, -60, 120, 150))):
        set_clip_prefix("ba-" + name + "-")
        write("activities/bath/%s.svg" % name, fn(), vb)
    for name, fn in (("drop", drop), ("spray", round_drop), ("tub-splash", round_drop), ("hose-splash", splash), ("bubble", bubble), ("sud", sud)):
        set_clip_prefix("ba-" + name + "-")
        write("activities/bath/%s.svg" % name, fn(), (-60, -70, 120, 130))
    set_clip_prefix("ba-sh-")
    write("activities/bath/shadow.svg", shadow(), (-220, -40, 440, 80))


if __name__ == "__main__":
    main()
