"""The toy play activity's art: the playroom backdrop, the hanger the ropes hang from, the toys, the pop-up bomb and
the double cannon with their balls and bursts, and the four babies' hands that close over a held toy.

    python3 docs/art/draw/playtime.py    # writes assets/activities/playtime/*.svg

The backdrop is drawn at 250 file units a scene unit and shown at scale 0.4, its top left corner at (-6.2, 3.5):
it covers the view from its resting size (3.2 units tall) to its widest zoom (4.8 tall, 11.2 wide at 21:9), with
the bottom edge of the view fixed. Everything else is drawn at 100 file units a scene unit, written out scaled up by 2.5 and shown at scale 0.4 (so its curves are cut finely enough for the
closest zoom), about the origin its node stands on (a toy's middle, the bottom middle of the bomb's top and spring,
a palm); only the burst's particle shape is written at its own size."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import box, bunting, rect, rrect_d, star_d, window, plant, shelf, books, frame, rug, shade_of, WOOD, WOOD_SH, WOOD_HL, PAINT, PAINT_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH
from cast import BABIES

BW, BH = 3100, 1400       # the backdrop
FLOOR = 1187              # where toys land and the baby sits (scene y -1.25)
WALL_COL, WALL_TONE = SAGE, "#C8DFBA"
HL = "#FFFFFF"


def hl_stroke(d, w, op=0.55):
    return stroke(d, HL, w, opacity=str(op))


# ---------------------------------------------------------------------------------------------------- backdrop
def pt_wall():
    out = rect(0, 0, BW, BH, WALL_COL)
    # a soft wallpaper of little leaves and dots, sparse so that the toys stand out against it
    for row, yy in enumerate(range(90, 900, 150)):
        for xx in range(60 + (row % 2) * 110, BW, 220):
            if row % 2 == 0:
                out += path(smooth_closed(ellipse_pts(xx, yy, 9, 18, 8, rot=30)), WALL_TONE)
            else:
                out += circle(xx, yy, 8, WALL_TONE)
    # the ceiling's edge and a picture rail
    out += rect(0, 0, BW, 44, PAINT) + rect(0, 44, BW, 10, PAINT_SH)
    out += rect(0, 460, BW, 16, PAINT) + rect(0, 476, BW, 5, PAINT_SH)
    # a cream wainscot below, with panels
    out += rect(0, 900, BW, FLOOR - 900, CREAM) + rect(0, 888, BW, 22, PAINT) + rect(0, 910, BW, 6, PAINT_SH)
    for xx in range(40, BW, 240):
        out += path(rrect_d(xx, 950, 190, FLOOR - 1010, 16), "none", stroke="#F3E6CD", stroke_width="6")
    out += rect(0, FLOOR - 40, BW, 34, PAINT) + rect(0, FLOOR - 8, BW, 8, PAINT_SH)   # the skirting board
    # bunting across the top, seen when the view grows
    out += bunting(120, 1500, 120, 70, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM])
    out += bunting(1600, 2980, 120, 70, [M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM, M_CORAL])
    # the window, left of the baby, with the garden in it
    out += window(600, 580, 380, 300, M_LAGOON, shade_of(M_LAGOON))
    out += plant(700, 904, 0.7) + plant(870, 904, 0.55, pot=M_GOLD, pot_sh="#EBB85A")
    # pictures: a child's drawing of a sun and a boat, and a star
    out += frame(2150, 560, 260, 200, M_CORAL,
                 circle(2350, 610, 30, "#FBD27C") + path("M2180 720Q2280 690 2380 720L2380 760L2180 760Z", "#8FCFD8") +
                 path("M2230 700L2330 700L2310 725L2250 725Z", "#F4A392") + path("M2280 700L2280 640L2315 695Z", WHITE))
    out += frame(2460, 620, 160, 170, M_LEAF, path(star_d(2540, 705, 46, 20), "#F6B8CF"))
    out += frame(300, 260, 220, 170, M_GOLD, circle(360, 330, 28, "#F6B8CF") + circle(440, 360, 36, "#8FCFD8") + circle(400, 300, 20, "#9FD3A8"))
    out += frame(2620, 250, 200, 180, M_PLUM, path("M2640 410L2700 320L2760 410Z", "#9FD3A8") + path("M2720 410L2770 350L2810 410Z", "#80BD8C") + circle(2780, 300, 20, "#FBD27C"))
    # a high shelf with a row of soft toys, for the widest view
    sh_items = books(1150, 380, [M_CORAL, M_GOLD, M_LAGOON, M_PLUM])
    sh_items += ellipse(1400, 352, 38, 30, M_ROSE) + circle(1400, 318, 24, M_ROSE) + circle(1384, 300, 9, M_ROSE) + circle(1416, 300, 9, M_ROSE)
    sh_items += circle(1392, 316, 3.5, INK) + circle(1408, 316, 3.5, INK)
    sh_items += box(1500, 326, 56, 56, M_LEAF, shade_of(M_LEAF), r=8, hl=False) + box(1564, 326, 56, 56, M_GOLD, shade_of(M_GOLD), r=8, hl=False)
    sh_items += box(1532, 270, 56, 56, M_CORAL, shade_of(M_CORAL), r=8, hl=False)
    sh_items += path(star_d(1700, 340, 40, 18), "#FBD27C")
    out += shelf(1100, 382, 680, sh_items)
    return out


def toy_cubby(x, y):
    """A low wooden cubby with three open boxes and toys peeking out; (x, y) its top left."""
    w, h = 620, FLOOR - y
    out = box(x, y, w, h, WOOD, WOOD_SH, r=18)
    out += rect(x + 24, y + 26, w - 48, 8, WOOD_HL, opacity="0.7")
    cw = (w - 80) / 3
    for k, (c, inner) in enumerate(((M_LAGOON, "ball"), (M_ROSE, "blocks"), (M_GOLD, "rings"))):
        bx = x + 20 + k * (cw + 20)
        by = y + 50
        bh = h - 80
        out += path(rrect_d(bx, by, cw, bh, 12), "#D9B98A")
        if inner == "ball":
            out += form(ell_d(bx + cw / 2, by + bh - 70, 56, 56), M_CORAL, shade_of(M_CORAL), off=(6, 6),
                        extra=stroke("M%s %sQ%s %s %s %s" % (f(bx + cw / 2 - 10), f(by + bh - 130), f(bx + cw / 2 + 40), f(by + bh - 70), f(bx + cw / 2 - 10), f(by + bh - 10)), WHITE, 14, opacity="0.6"))
        elif inner == "blocks":
            out += box(bx + 20, by + bh - 86, 70, 70, M_LAGOON, shade_of(M_LAGOON), r=10, hl=False)
            out += box(bx + 96, by + bh - 86, 70, 70, M_GOLD, shade_of(M_GOLD), r=10, hl=False)
            out += group(box(-35, -70, 70, 70, M_LEAF, shade_of(M_LEAF), r=10, hl=False), None, bx + 90, by + bh - 86, rot=12)
        else:
            out += stroke("M%s %sL%s %s" % (f(bx + cw / 2), f(by + bh - 16), f(bx + cw / 2), f(by + bh - 150)), WOOD_SH, 14)
            for j, (rr, c2) in enumerate(((70, M_CORAL), (58, M_GOLD), (46, M_LEAF), (34, M_LAGOON))):
                yy = by + bh - 30 - j * 30
                out += ellipse(bx + cw / 2, yy, rr, 16, shade_of(c2)) + ellipse(bx + cw / 2, yy - 4, rr, 14, c2)
            out += circle(bx + cw / 2, by + bh - 160, 16, M_PLUM)
        # the box's front, a soft fabric bin
        out += form(rrect_d(bx - 6, by + bh - 60, cw + 12, 60, 14), c, shade_of(c), off=(5, 5))
        out += rect(bx + 20, by + bh - 36, cw - 40, 7, WHITE, opacity="0.45")
    return out


def rocking_horse(x):
    """A little rocking horse standing on the floor, its rockers' middle at (x, FLOOR)."""
    out = stroke("M%s %sQ%s %s %s %s" % (f(x - 170), f(FLOOR - 40), f(x), f(FLOOR + 30), f(x + 170), f(FLOOR - 40)), WOOD_SH, 22)
    out += stroke("M%s %sL%s %sM%s %sL%s %s" % (f(x - 90), f(FLOOR - 110), f(x - 110), f(FLOOR - 10), f(x + 90), f(FLOOR - 110), f(x + 110), f(FLOOR - 10)), WOOD_SH, 16)
    body = smooth_closed([(x - 130, FLOOR - 150), (x - 40, FLOOR - 175), (x + 70, FLOOR - 170), (x + 130, FLOOR - 140), (x + 110, FLOOR - 95),
                          (x - 10, FLOOR - 88), (x - 120, FLOOR - 100)], tension=0.8)
    out += form(body, M_GOLD, shade_of(M_GOLD), off=(8, 8))
    head = smooth_closed([(x + 80, FLOOR - 160), (x + 100, FLOOR - 260), (x + 150, FLOOR - 290), (x + 200, FLOOR - 260), (x + 190, FLOOR - 230),
                          (x + 140, FLOOR - 220), (x + 125, FLOOR - 150)], tension=0.8)
    out += form(head, M_GOLD, shade_of(M_GOLD), off=(6, 6))
    out += path(smooth_closed([(x + 92, FLOOR - 170), (x + 84, FLOOR - 250), (x + 120, FLOOR - 296), (x + 110, FLOOR - 240), (x + 118, FLOOR - 180)]), M_CORAL)
    out += circle(x + 158, FLOOR - 258, 7, INK) + circle(x + 156, FLOOR - 260, 2.5, WHITE)
    out += path(smooth_closed([(x - 120, FLOOR - 140), (x - 180, FLOOR - 120), (x - 200, FLOOR - 60), (x - 150, FLOOR - 90), (x - 128, FLOOR - 110)]), M_CORAL)
    out += path(smooth_closed([(x - 40, FLOOR - 176), (x + 30, FLOOR - 176), (x + 20, FLOOR - 120), (x - 30, FLOOR - 120)], tension=0.5), M_LAGOON)
    return out


def drum(x):
    out = ellipse(x, FLOOR - 4, 92, 14, "#C9B08A", opacity="0.5")
    body = rrect_d(x - 84, FLOOR - 120, 168, 114, 10)
    zig = "".join("M%s %sL%s %sL%s %s" % (f(x - 84 + k * 42), f(FLOOR - 100), f(x - 63 + k * 42), f(FLOOR - 26), f(x - 42 + k * 42), f(FLOOR - 100)) for k in range(4))
    out += form(body, M_ROSE, shade_of(M_ROSE), off=(6, 0), extra=stroke(zig, WHITE, 8, opacity="0.7"))
    out += ellipse(x, FLOOR - 120, 84, 20, "#FFF8EC") + ellipse(x, FLOOR - 122, 70, 14, WHITE)
    out += stroke("M%s %sL%s %s" % (f(x + 30), f(FLOOR - 130), f(x + 110), f(FLOOR - 200)), WOOD_SH, 9) + circle(x + 112, FLOOR - 202, 12, M_CORAL)
    return out


def pt_furniture():
    # soft shadows on the floor first; then everything stands a little forward of the skirting, on the boards
    out = ""
    for (cx, rx) in ((2550, 330), (420, 210), (200, 190), (2995, 110)):
        out += ellipse(cx, FLOOR + 2, rx, 16, WOOD_SH, opacity="0.5")
    out += toy_cubby(2240, 860)
    out += rocking_horse(420)
    out += drum(2000)
    # a stack of cushions at the far left, a basket of balls at the far right
    for k, (c, w) in enumerate(((M_PLUM, 300), (M_LAGOON, 270), (M_ROSE, 240))):
        yy = FLOOR - 50 - k * 56
        out += form(rrect_d(40 + k * 14, yy - 20, w, 70, 34), c, shade_of(c), off=(6, 6))
    out += box(2900, FLOOR - 150, 190, 150, WOOD, WOOD_SH, r=30, hl=False)
    for (xx, yy, c) in ((2940, FLOOR - 170, M_CORAL), (2995, FLOOR - 190, M_GOLD), (3050, FLOOR - 165, M_LEAF)):
        out += form(ell_d(xx, yy, 34, 34), c, shade_of(c), off=(4, 4))
    out += box(2900, FLOOR - 150, 190, 60, WOOD, WOOD_SH, r=20, hl=False)
    return group(out, None, 0, 16)


def pt_floor():
    out = rect(0, FLOOR, BW, BH - FLOOR, WOOD)
    for i, y in enumerate(range(FLOOR + 50, BH, 62)):
        out += rect(0, y, BW, 5, WOOD_SH, opacity="0.6")
        for x in range((i * 370) % 600, BW, 600):
            out += rect(x, y - 57, 5, 57, WOOD_SH, opacity="0.6")
    # a wide round rug under the baby, with a little road round it
    cy = FLOOR + 150
    out += ellipse(1550, cy + 8, 1120, 128, "#BFDCC6") + ellipse(1550, cy, 1120, 128, "#D9EEDD")
    out += ellipse(1550, cy, 920, 96, "none", stroke="#9FD3A8", stroke_width="36")
    for k in range(40):
        a = 2 * math.pi * (k + 0.5) / 40
        out += ellipse(1550 + 920 * math.cos(a), cy + 96 * math.sin(a), 14, 3.5, "#F5F1E6")
    return out


def backdrop():
    return group(pt_wall(), "wall") + group(pt_floor(), "floor") + group(pt_furniture(), "furniture")


# ---------------------------------------------------------------------------------------------------- ropes
def rope_hook():
    """The rope's top: a wooden bead on the hanging point, (0, 0), with the cord going on up out of the view (the
    tops stay a little under the top edge of the screen at every zoom, so the cord always runs off it)."""
    out = stroke("M0 -4L0 -40", "#E07F6E", 2.4)
    out += form(ell_d(0, 0, 5, 5), MARIGOLD, SH[MARIGOLD], off=(1, 1))
    out += ellipse(-1.6, -1.8, 1.5, 1, HL, opacity="0.7")
    return group(out, "rope-hook")


# ---------------------------------------------------------------------------------------------------- toys
def block(col, emblem, emblem_col):
    """A wooden toy block 50 across, about its middle."""
    d = rrect_d(-25, -25, 50, 50, 8)
    out = form(d, col, SH[col], off=(3.5, 3.5),
               extra=path(rrect_d(-18, -18, 34, 34, 6), "none", stroke=WHITE, stroke_width="2.6", opacity="0.45"))
    out += emblem(emblem_col)
    out += stroke("M-18 -21L-6 -21", HL, 3, opacity="0.6")
    return out


def heart_d(cx, cy, s):
    return smooth_closed([(cx, cy - 4 * s), (cx + 5 * s, cy - 9 * s), (cx + 10 * s, cy - 5 * s), (cx + 8 * s, cy + 2 * s), (cx, cy + 9 * s),
                          (cx - 8 * s, cy + 2 * s), (cx - 10 * s, cy - 5 * s), (cx - 5 * s, cy - 9 * s)], tension=0.8)


def block_a():
    return group(block(CORAL, lambda c: path(star_d(-1, -1, 14, 6.2), c), "#FFE3A3"), "block-a")


def block_b():
    return group(block(LAGOON, lambda c: path(heart_d(-1, -1, 1.25), c), "#FBD3E1"), "block-b")


def ball():
    """A beach ball 50 across: bands that curve round it from pole to pole."""
    d = ell_d(0, 0, 25, 25)
    bands = (stroke("M0 -27Q-20 0 0 27", WHITE, 8) + stroke("M0 -27Q-2 0 0 27", MARIGOLD, 9) +
             stroke("M0 -27Q18 0 0 27", ROSE, 8))
    out = form(d, PLUM, SH[PLUM], off=(3.5, 3.5), extra=bands + circle(0, -23, 4.5, WHITE))
    out += ellipse(-11, -11, 5, 3, HL, opacity="0.75", transform="rotate(-40 -11 -11)")
    return group(out, "ball")


def duck():
    """A rubber duck 56 wide and 50 tall, resting on its flat bottom (y 25), facing right."""
    body = smooth_closed([(-27, 4), (-22, -6), (-6, -4), (10, -2), (26, 2), (27, 14), (16, 25), (-16, 25), (-26, 18)], tension=0.7)
    out = form(body, MARIGOLD, SH[MARIGOLD], off=(3, 3))
    out += form(smooth_closed([(-27, 6), (-33, -10), (-28, -12), (-20, -3)], tension=0.6), MARIGOLD, SH[MARIGOLD], off=(1.5, 1.5))   # the tail, turned up
    head = ell_d(8, -12, 14, 13.5)
    out += form(head, MARIGOLD, SH[MARIGOLD], off=(2.5, 2.5))
    beak = smooth_closed([(19, -14), (31, -12), (33, -8), (28, -5), (19, -6)], tension=0.6)
    out += form(beak, CORAL, SH[CORAL], off=(1.2, 1.2))
    wing = smooth_closed([(-14, 4), (2, 2), (8, 9), (0, 15), (-12, 13)], tension=0.8)
    out += path(wing, SH[MARIGOLD])
    out += circle(12, -15, 3.2, INK) + circle(11.2, -16, 1.1, WHITE)
    out += ellipse(6, -7, 3.6, 2.2, ROSE, opacity="0.6")
    out += ellipse(2, -21, 4, 2.2, HL, opacity="0.7", transform="rotate(-25 2 -21)")
    return group(out, "duck")


def car():
    """A toy car 62 wide and 36 tall about its middle, wheels on the bottom (y 18), facing right."""
    out = ""
    cab = smooth_closed([(-18, -4), (-14, -17), (-6, -19), (10, -19), (17, -10), (20, -4)], tension=0.5)
    out += form(cab, LAGOON, SH[LAGOON], off=(2, 2))
    out += path(smooth_closed([(-12, -6), (-9, -15), (-3, -15), (-3, -6)], tension=0.3), MIST)
    out += path(smooth_closed([(1, -6), (1, -15), (8, -15), (13, -6)], tension=0.3), MIST)
    body = smooth_closed([(-31, 0), (-26, -6), (0, -7), (26, -6), (31, 0), (30, 9), (-30, 9)], tension=0.5)
    out += form(body, LAGOON, SH[LAGOON], off=(2.5, 2.5))
    out += ellipse(27, -1, 3, 2.4, "#FFE3A3") + ellipse(-28, -1, 2, 2.4, CORAL)
    out += stroke("M-10 1L8 1", WHITE, 2.4, opacity="0.55")
    for wx in (-17, 17):
        out += circle(wx, 9, 9.4, INK) + circle(wx, 9, 4.2, "#E6E0EC") + circle(wx - 1, 8, 1.6, WHITE)
    out += stroke("M-22 -4L-12 -5", HL, 2, opacity="0.6")
    return group(out, "car")


def plush_star():
    """A soft stuffed star 56 across, one point up, about its middle, with a sleepy smile."""
    d = star_d(0, 2, 29, 15)
    out = form(d, ROSE, SH[ROSE], off=(3, 3))
    out += stroke("M-8 -1Q-5 2 -2 -1M2 -1Q5 2 8 -1", INK, 2.2)
    out += stroke("M-4 5Q0 8 4 5", INK, 2)
    out += circle(-11, 5, 3, CORAL, opacity="0.5") + circle(11, 5, 3, CORAL, opacity="0.5")
    out += ellipse(-3, -16, 2.6, 4.4, HL, opacity="0.6", transform="rotate(15 -3 -16)")
    return group(out, "star")


# ---------------------------------------------------------------------------------------------------- bomb
BOMB_R = 25
LIGHTS_X = (-13.5, -4.5, 4.5, 13.5)
LIGHT_ON = [MARIGOLD, ROSE, "#7FD6C6", "#FFD966"]



def bomb():
    """The pop-up bomb's round body 50 across, about its middle, on a flat foot (its sole 29 below the middle), with
    a band of four lights round it: `lights-n`
    shows n of them lit (3: all four, also the blink). Groups: `bomb` > `body`, `lights` > `lights-0` .. `lights-3`."""
    band = path("M-30 -3L30 -3L30 10L-30 10Z", SH[PLUM]) + path("M-30 -4L30 -4L30 -1L-30 -1Z", MARIGOLD) + path("M-30 9L30 9L30 12L-30 12Z", MARIGOLD)
    # a little flat foot, so that the bomb stands up rather than rolls
    body = form(smooth_closed([(-13, 14), (13, 14), (16, 29), (-16, 29)], tension=0.25), MARIGOLD, SH[MARIGOLD], off=(2, 2))
    body += form(ell_d(0, 0, BOMB_R, BOMB_R), PLUM, SH[PLUM], off=(3.5, 3.5), extra=band)
    body += ellipse(0, -23, 9, 3, "#5E3D7A")          # the collar the spring comes out of
    body += ellipse(-10, -13, 5, 3, HL, opacity="0.6", transform="rotate(-40 -10 -13)")
    lights = ""
    for n in range(4):
        g = ""
        for k, x in enumerate(LIGHTS_X):
            if k < n or n == 3:
                g += circle(x, 3.5, 5.6, WHITE, opacity="0.35") + circle(x, 3.5, 3.8, LIGHT_ON[k]) + circle(x - 1.1, 2.3, 1.2, WHITE)
            else:
                g += circle(x, 3.5, 3.4, "#5E3D7A") + circle(x - 0.8, 2.7, 0.9, "#8E6BAE")
        lights += group(g, "lights-%d" % n, display=None if n == 0 else "none")
    return group(group(body, "body") + group(lights, "lights"), "bomb")


def bomb_top():
    """The cap that pops up, its (0, 0) the middle of its bottom: a lid with a star knob and a spray of party
    streamers and confetti, which show off when the spring throws it up."""
    out = ""
    for (d, c) in (("M-2 -14C-10 -20 -18 -16 -16 -24C-14 -30 -22 -32 -24 -28", LAGOON),
                   ("M2 -14C10 -20 18 -16 16 -24C14 -30 22 -32 24 -28", ROSE),
                   ("M0 -18C-4 -26 4 -30 0 -38", LEAF)):
        out += stroke(d, c, 3)
    for (x, y, c, r) in ((-20, -12, MARIGOLD, 2.2), (21, -13, LAGOON, 2), (-9, -33, CORAL, 2), (11, -36, MARIGOLD, 1.8), (-27, -20, ROSE, 1.6), (27, -21, LEAF, 1.6)):
        out += circle(x, y, r, c)
    lid = smooth_closed([(-16, 0), (-15, -7), (-8, -11), (8, -11), (15, -7), (16, 0)], tension=0.6)
    out += form(lid, CORAL, SH[CORAL], off=(2, 2))
    out += stroke("M-10 -7L-3 -9", HL, 2, opacity="0.6")
    out += form(star_d(0, -16, 8.5, 4), MARIGOLD, SH[MARIGOLD], off=(1.2, 1.2))
    return group(out, "bomb-top")


def bomb_spring():
    """The bellows between body and top: 14 wide and exactly 100 tall (one unit) from its (0, 0) upwards, so that a
    y scale of the pop distance stretches it from the body to the top."""
    pts = [(0, 0)]
    n = 6
    right = []
    for k in range(n + 1):
        y = -100 * k / n
        right.append((7 if k % 2 == 0 else 5, y))
        if k < n:
            right.append((5 if k % 2 == 0 else 7, y - 100 / n / 2))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for (x, y) in right) + " " + " L".join("%s %s" % (f(-x), f(y)) for (x, y) in reversed(right)) + "Z"
    out = path(d, SH[LAGOON]) + path(rrect_d(-5.5, -100, 8, 100, 2), LAGOON)
    for k in range(1, n):
        out += rect(-6, -100 * k / n - 1, 12, 2, SH[LAGOON])
    return group(out, "bomb-spring")


def burst():
    """One puff of a cannon ball's burst, about 100 across, near white so the particle's colour tints it."""
    d = smooth_closed([(cx * 1.0, cy) for (cx, cy) in ((0, -48), (20, -36), (44, -30), (40, -8), (50, 14), (28, 28), (16, 48), (-8, 38),
                                                     (-32, 44), (-36, 18), (-50, 0), (-36, -18), (-28, -42))], tension=0.9)
    out = form(d, WHITE, "#E2DCEA", off=(6, 6))
    out += ellipse(-14, -20, 10, 6, WHITE, transform="rotate(-30 -14 -20)")
    return group(out, "burst")


# ---------------------------------------------------------------------------------------------------- cannon
CANNON_BODY, CANNON_SH = LEAF, SH[LEAF]


def cannon():
    """A toy cannon with a mouth at each end, 66 wide, about its middle; the mouths at (+-30, -5) fire outwards.
    A round breech in the middle, a tapering barrel out to each flared mouth, on a little carriage with two wheels.
    Groups: `cannon` > `wheels`, `barrel`, `mouth-left`, `mouth-right`, `puff-left`, `puff-right` (hidden)."""
    wheels = form(smooth_closed([(-20, 4), (20, 4), (13, 15), (-13, 15)], tension=0.3), MARIGOLD, SH[MARIGOLD], off=(1.5, 1.5))
    for wx in (-14, 14):
        spokes = "".join("M%s %sL%s %s" % (f(wx), f(15), f(wx + 6.5 * math.cos(a)), f(15 + 6.5 * math.sin(a)))
                         for a in (0.4, 0.4 + math.pi / 2, 0.4 + math.pi, 0.4 + 3 * math.pi / 2))
        wheels += form(ell_d(wx, 15, 9.5, 9.5), CORAL, SH[CORAL], off=(1.5, 1.5), extra=stroke(spokes, "#F7A08F", 1.8))
        wheels += circle(wx, 15, 3, MARIGOLD)
    barrel = ""
    for s in (-1, 1):
        tube = smooth_closed([(s * 6, -13), (s * 25, -10), (s * 25, 1), (s * 6, 4)], tension=0.2)
        barrel += form(tube, CANNON_BODY, CANNON_SH, off=(1.5, 1.5), extra=rect(s * 20 - 2, -12, 4, 16, MARIGOLD))
    barrel += form(ell_d(0, -4, 14, 14), CANNON_BODY, CANNON_SH, off=(2.5, 2.5))
    barrel += path(star_d(0, -4, 7, 3.2), MARIGOLD)
    barrel += ellipse(-6, -12, 3.5, 2, HL, opacity="0.6", transform="rotate(-30 -6 -12)")
    out = group(wheels, "wheels") + group(barrel, "barrel")
    for s, name in ((-1, "left"), (1, "right")):
        # a flared bell mouth, wider at its open end
        bell = smooth_closed([(-4 * s, -8), (3 * s, -15), (7 * s, -14), (7 * s, 14), (3 * s, 15), (-4 * s, 8)], tension=0.4)
        m = form(bell, CANNON_BODY, CANNON_SH, off=(1.5, 1.5)) + ellipse(s * 6, 0, 2.8, 12, INK)
        out += group(m, "mouth-" + name, s * 27, -5)
        puff = ""
        for (px, py, r) in ((10, 0, 7.5), (18, -5, 6), (19, 5, 5), (26, 0, 4.5)):
            puff += form(ell_d(s * px, py, r, r), WHITE, "#E2DCEA", off=(1, 1))
        out += group(puff, "puff-" + name, s * 32, -5, display="none")
    return group(out, "cannon")


def cannon_ball(col, sh):
    """A soft ball 28 across about its middle: big enough to tap as it flies."""
    d = ell_d(0, 0, 14, 14)
    out = form(d, col, sh, off=(2.2, 2.2))
    out += path(star_d(1, 1, 6, 2.8), WHITE, opacity="0.45")
    out += ellipse(-5, -6, 3.4, 2.1, HL, opacity="0.75", transform="rotate(-40 -5 -6)")
    return group(out, "cannonball")


# ---------------------------------------------------------------------------------------------------- hands
def hand(baby):
    """The baby's paw closed over a held toy, about the palm's middle, drawn for the left hand (the viewer's right):
    the arm's rounded end with its fingers curled forward, in the arm's own colours."""
    c = BABIES[baby]
    palm = smooth_closed([(-11, -8), (-3, -13), (7, -12), (13, -5), (13, 5), (6, 12), (-5, 12), (-12, 5)], tension=0.9)
    out = form(palm, c["limb"], c["limb_sh"], off=(2, 2))
    # three curled fingers across the front, and the thumb on the inside
    for k, (fx, fy) in enumerate(((-6, 7), (0, 9), (6, 7))):
        out += ellipse(fx + 0.6, fy + 0.8, 3.6, 4.6, c["limb_sh"]) + ellipse(fx, fy, 3.3, 4.2, c["limb"])
    out += ellipse(-10, -1, 3.8, 5, c["limb_sh"], transform="rotate(20 -10 -1)")
    if baby in ("wubbin", "tazzle"):
        out += ellipse(2, -4, 4.5, 3.2, c["sole"], opacity="0.8")
    if baby == "pomrik":
        out += path(smooth_closed([(-11, -8), (-4, -13), (6, -13), (12, -7), (0, -6)], tension=0.8), c["fur"], opacity="0.9")
    out += ellipse(-4, -8, 3, 1.6, HL, opacity="0.45", transform="rotate(-20 -4 -8)")
    return group(out, "hand")


PROP_SCALE = 2.5   # props are drawn at 100 units a scene unit, written at 250 and shown at 0.4, as the babies are


def write_prop(rel, body, vb, k=PROP_SCALE):
    """Writes a prop scaled up by k, so that the packer cuts its curves k times finer than at its own size: shown at
    1 / k, its small round parts (wheels, lights, balls) show no facets even at the closest zoom."""
    if k != 1:
        body = '<g transform="scale(%s)">%s</g>' % (f(k), body)
    write(rel, body, tuple(v * k for v in vb))


def main():
    folder = "activities/playtime/"
    set_clip_prefix("pt-")
    write(folder + "backdrop.svg", backdrop(), (0, 0, BW, BH))
    for name, fn, vb in (("rope-hook", rope_hook, (-8, -42, 16, 50)),
                         ("block-a", block_a, (-30, -30, 60, 60)), ("block-b", block_b, (-30, -30, 60, 60)),
                         ("ball", ball, (-30, -30, 60, 60)), ("duck", duck, (-40, -32, 80, 60)),
                         ("car", car, (-34, -24, 68, 46)), ("star", plush_star, (-32, -32, 64, 62)),
                         ("bomb", bomb, (-32, -30, 64, 62)), ("bomb-top", bomb_top, (-30, -42, 60, 44)),
                         ("bomb-spring", bomb_spring, (-8, -101, 16, 102)),
                         ("cannon", cannon, (-66, -30, 132, 58)),
                         ("cannonball-left", lambda: cannon_ball("#FF8C47", "#E06A2A"), (-16, -16, 32, 32)),
                         ("cannonball-right", lambda: cannon_ball("#ED6056", "#C94A42"), (-16, -16, 32, 32))):
        set_clip_prefix("pt-" + name + "-")
        write_prop(folder + name + ".svg", fn(), vb)
    # the particle shape stays at its own size: a particle's size in units is its shape's scale
    set_clip_prefix("pt-burst-")
    write_prop(folder + "burst.svg", burst(), (-54, -52, 108, 104), 1)
    for b in BABIES:
        set_clip_prefix("pt-hand-" + b + "-")
        write_prop(folder + "hand-" + b + ".svg", hand(b), (-16, -16, 32, 32))


if __name__ == "__main__":
    main()
