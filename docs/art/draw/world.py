"""The rooms of the house and its garden, for the hub's strip."""
import math, os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import cloud, tree, flower

W = 2840          # one tile: 11.36 scene units at 250 file units a unit
H = 1600          # 6.4 scene units
FLOOR = 1450      # the floor line, where the babies sit (scene y -2.6)
WALL_END = 1290   # where the wall meets the floor

# muted furniture tones: calm behind the saturated things to touch
WOOD = "#E6C697"
WOOD_SH = "#D2AE7C"
WOOD_HL = "#F2DCB8"
PAINT = "#FFF8EC"
PAINT_SH = "#EADBC4"


def rect(x, y, w, h, fill, **kw):
    return path("M%s %sh%sv%sh%sZ" % (f(x), f(y), f(w), f(h), f(-w)), fill, **kw)


def rrect_d(x, y, w, h, r):
    return ("M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ" %
            (f(x + r), f(y), f(x + w - r), f(x + w), f(y), f(x + w), f(y + r), f(y + h - r), f(x + w), f(y + h), f(x + w - r), f(y + h),
             f(x + r), f(x), f(y + h), f(x), f(y + h - r), f(y + r), f(x), f(y), f(x + r), f(y)))


def box(x, y, w, h, col, sh, r=14, hl=True):
    d = rrect_d(x, y, w, h, r)
    h_ = stroke("M%s %sH%s" % (f(x + r + 6), f(y + 12), f(x + min(w * 0.4, 120))), WHITE, 8, opacity="0.5") if hl and w > 60 else ""
    return form(d, col, sh, off=(8, 8), hl=h_)


def wall(colour, pattern=None, tone=None):
    out = rect(0, 0, W, WALL_END + 20, colour)
    if pattern == "stripes":
        for x in range(0, W, 160):
            out += rect(x + 40, 0, 70, WALL_END, tone)
    elif pattern == "dots":
        rnd = random.Random(3)
        for yy in range(60, WALL_END - 200, 130):
            for xx in range(40 + (yy // 130 % 2) * 70, W, 140):
                out += circle(xx, yy, 9, tone)
    elif pattern == "stars":
        for yy in range(80, WALL_END - 240, 170):
            for xx in range(60 + (yy // 170 % 2) * 110, W, 220):
                out += path(star_d(xx, yy, 16, 7), tone)
    elif pattern == "tiles":
        for yy in range(0, WALL_END, 110):
            out += rect(0, yy, W, 6, tone)
        for yy in range(0, WALL_END, 110):
            for xx in range((yy // 110 % 2) * 55, W, 110):
                out += rect(xx, yy, 6, 110, tone)
    elif pattern == "wainscot":
        out += rect(0, 820, W, WALL_END - 800, tone)
        out += rect(0, 810, W, 22, PAINT)
        for xx in range(60, W, 200):
            out += path(rrect_d(xx, 880, 150, 340, 14), "none", stroke=PAINT_SH, stroke_width="6", opacity="0.6")
    # a picture rail under the ceiling
    out += rect(0, 0, W, 40, PAINT_SH, opacity="0.5")
    return out


def star_d(cx, cy, r1, r2, n=5):
    pts = []
    for k in range(2 * n):
        a = math.pi * k / n - math.pi / 2
        r = r1 if k % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smooth_closed(pts, tension=0.35)


def floor(kind="boards", col=WOOD, line=WOOD_SH):
    out = rect(0, WALL_END, W, H - WALL_END, col)
    out += rect(0, WALL_END - 30, W, 40, PAINT)              # skirting board
    out += rect(0, WALL_END + 4, W, 8, PAINT_SH)
    if kind == "boards":
        for i, y in enumerate(range(WALL_END + 60, H, 70)):
            out += rect(0, y, W, 5, line, opacity="0.6")
            for x in range((i * 370) % 600, W, 600):
                out += rect(x, y - 65, 5, 65, line, opacity="0.6")
    elif kind == "tiles":
        for y in range(WALL_END + 40, H, 90):
            out += rect(0, y, W, 5, line)
        for x in range(0, W, 130):
            out += rect(x, WALL_END + 12, 5, H, line)
    elif kind == "grass":
        pass
    return out


def window(x, y, w, h, curtain, curtain_sh, night=False):
    out = ""
    sky = "#DCEFF4" if not night else "#BFC6E6"
    out += box(x - 24, y - 24, w + 48, h + 48, PAINT, PAINT_SH, r=20, hl=False)
    out += rect(x, y, w, h, sky)
    out += clipped("M%s %sh%sv%sh%sZ" % (f(x), f(y), f(w), f(h), f(-w)),
                   (cloud(x + w * 0.3, y + h * 0.3, w * 0.12) if not night else
                    circle(x + w * 0.7, y + h * 0.28, w * 0.09, "#FCEBB6") + circle(x + w * 0.74, y + h * 0.25, w * 0.08, sky)) +
                   path(smooth_open([(x, y + h * 0.8), (x + w * 0.4, y + h * 0.7), (x + w, y + h * 0.78)]) + "L%s %sL%s %sZ" % (f(x + w), f(y + h), f(x), f(y + h)),
                        "#CDE5C2" if not night else "#A9B3D8"))
    out += rect(x + w / 2 - 8, y, 16, h, PAINT) + rect(x, y + h / 2 - 8, w, 16, PAINT)
    out += stroke("M%s %sL%s %s" % (f(x + 20), f(y + h * 0.2), f(x + 60), f(y + 30)), WHITE, 10, opacity="0.6")
    # sill
    out += box(x - 50, y + h + 20, w + 100, 34, PAINT, PAINT_SH, r=10, hl=False)
    # curtains on a rod
    out += stroke("M%s %sL%s %s" % (f(x - 90), f(y - 60), f(x + w + 90), f(y - 60)), WOOD_SH, 12)
    for side in (-1, 1):
        cx = x - 40 if side < 0 else x + w + 40
        dd = -side
        d = smooth_closed([(cx - dd * 80, y - 60), (cx + dd * 70, y - 60), (cx + dd * 10, y + h * 0.52), (cx + dd * 64, y + h + 40),
                           (cx - dd * 72, y + h + 40), (cx - dd * 48, y + h * 0.52)], tension=0.75)
        out += form(d, curtain, curtain_sh, off=(side * 10, 0))
        for k in (-30, 10):
            out += stroke("M%s %sQ%s %s %s %s" % (f(cx + k), f(y - 50), f(cx + k - side * 10), f(y + h * 0.5), f(cx + k + 10), f(y + h + 30)), curtain_sh, 6, opacity="0.6")
        out += ellipse(cx, y + h * 0.52, 22, 14, WOOD)
    return out


def plant(x, y, s=1.0, pot=CORAL, pot_sh="#D65842"):
    out = ""
    leaves = [(-40, -120, -30), (0, -150, 0), (40, -118, 30), (-60, -80, -50), (60, -82, 50)]
    for (lx, ly, a) in leaves:
        d = smooth_closed(ellipse_pts(x + lx * s * 0.5, y + ly * s * 0.5, 16 * s, 44 * s, 10, rot=a))
        out += form(d, "#8CC68F", "#6FAE76", off=(3 * s, 3 * s))
    pot_d = smooth_closed([(x - 44 * s, y - 40 * s), (x + 44 * s, y - 40 * s), (x + 34 * s, y), (x - 34 * s, y)], tension=0.2)
    out += form(pot_d, "#F4A392", "#E48A7A", off=(5, 4))
    out += rect(x - 48 * s, y - 48 * s, 96 * s, 14 * s, "#E48A7A")
    return out


def shelf(x, y, w, items):
    out = ""
    for bx in (x + 30, x + w - 50):
        out += path("M%s %sh20v50Z" % (f(bx), f(y + 20)), WOOD_SH)
    out += box(x, y, w, 26, WOOD, WOOD_SH, r=8, hl=False)
    out = items + out
    return out


def books(x, y, cols):
    out = ""
    xx = x
    for i, c in enumerate(cols):
        h = 90 + (i * 37) % 40
        wdt = 30 + (i * 13) % 14
        if i == len(cols) - 1:
            out += group(box(0, -h, wdt, h, c, shade_of(c), r=6, hl=False), None, xx + 16, y, rot=-14)
        else:
            out += box(xx, y - h, wdt, h, c, shade_of(c), r=6, hl=False)
            out += rect(xx + 6, y - h + 18, wdt - 12, 6, WHITE, opacity="0.5")
        xx += wdt + 4
    return out


MUTED = {
    "#F4A392": "#E48A7A", "#FBD27C": "#EBB85A", "#9FD3A8": "#80BD8C", "#8FCFD8": "#6FB8C2",
    "#C2A9DB": "#A98FC8", "#F6B8CF": "#E59AB4", PAINT: PAINT_SH, WOOD: WOOD_SH, CREAM: SAND,
    CORAL: "#D65842", MARIGOLD: "#DE9A1F", LEAF: "#45955A", LAGOON: "#23889A", PLUM: "#734C93", ROSE: "#D9708F",
}
M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE = "#F4A392", "#FBD27C", "#9FD3A8", "#8FCFD8", "#C2A9DB", "#F6B8CF"


def shade_of(c):
    return MUTED.get(c, PAINT_SH)


def jar(x, y, w, h, lid, fill):
    out = box(x, y - h, w, h, "#E9F4F6", "#C9E1E6", r=14, hl=False)
    out += rect(x + 8, y - h * 0.6, w - 16, h * 0.5, fill, opacity="0.8")
    out += box(x - 4, y - h - 18, w + 8, 22, lid, shade_of(lid), r=8, hl=False)
    return out


def frame(x, y, w, h, col, picture):
    out = box(x, y, w, h, col, shade_of(col), r=10, hl=False)
    out += rect(x + 16, y + 16, w - 32, h - 32, "#FFFBF3")
    out += clipped("M%s %sh%sv%sh%sZ" % (f(x + 16), f(y + 16), f(w - 32), f(h - 32), f(-(w - 32))), picture)
    return out


def rug(cx, y, rx, ry, col, ring):
    return (ellipse(cx, y + 8, rx, ry, shade_of(col)) + ellipse(cx, y, rx, ry, col) +
            ellipse(cx, y, rx * 0.78, ry * 0.72, "none", stroke=ring, stroke_width="10") +
            ellipse(cx, y, rx * 0.5, ry * 0.45, ring, opacity="0.6"))


def hung_line(x0, x1, y, low, n, width):
    """A cord hung from (x0, y) to (x1, y) whose curve is pulled down to `low` halfway, and the n - 1 points that
    part it into n even steps of its parameter."""
    cord = stroke("M%s %sQ%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(low), f(x1), f(y)), WOOD_SH, width)
    points = []
    for k in range(1, n):
        t = k / n
        points.append(((1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1,
                       (1 - t) ** 2 * y + 2 * (1 - t) * t * low + t * t * y))
    return cord, points


def bunting(x0, x1, y, sag, cols):
    out, points = hung_line(x0, x1, y, y + sag * 2, int((x1 - x0) / 70), 5)
    for k, (x, yy) in enumerate(points, 1):
        out += path(smooth_closed([(x - 24, yy), (x + 24, yy), (x, yy + 52)], tension=0.2), cols[k % len(cols)])
    return out


def string_lights(x0, x1, y, low, n):
    out, points = hung_line(x0, x1, y, low, n, 4)
    for k, (x, yy) in enumerate(points, 1):
        c = [M_GOLD, M_ROSE, M_LAGOON, M_LEAF][k % 4]
        out += circle(x, yy + 22, 26, c, opacity="0.35") + ellipse(x, yy + 22, 11, 15, c)
    return out


# ---------------------------------------------------------------- the rooms
def kitchen():
    back = wall(CREAM, "stripes", "#FBEBD2")
    back += window(1150, 300, 460, 380, M_LAGOON, shade_of(M_LAGOON))
    back += plant(1260, 732, 0.6) + jar(1380, 732, 50, 60, M_GOLD, "#F3D9A6") + jar(1450, 732, 44, 76, M_CORAL, "#EAD1B0")
    # tiles behind the counter
    tiles = ""
    for yy in range(760, 960, 60):
        for xx in range(140 + (yy // 60 % 2) * 30, 1020, 60):
            tiles += path(rrect_d(xx, yy, 54, 54, 8), "#DDEFF2")
    back += tiles
    back += shelf(160, 420, 760, jar(200, 420, 70, 90, M_CORAL, "#F5E3C8") + jar(300, 420, 60, 120, M_LEAF, "#F9E9C0") +
                  jar(390, 420, 80, 80, M_GOLD, "#EFD4A6") + books(520, 420, [M_PLUM, M_LAGOON, M_CORAL]) +
                  path(smooth_closed([(700, 420), (690, 360), (730, 330), (790, 330), (830, 360), (820, 420)]), "#F6B8CF"))
    # a rail for the hanging spoons, low enough that a baby carried past can knock them
    back += stroke("M1800 925L2520 925", WOOD_SH, 14) + circle(1800, 925, 14, WOOD) + circle(2520, 925, 14, WOOD)
    back += frame(2100, 560, 220, 180, M_GOLD, circle(2210, 660, 40, "#F7A999") + path("M2120 740Q2210 690 2300 740Z", "#9FD3A8"))
    mid = ""
    # counter with cupboards
    mid += box(100, 960, 960, 60, WOOD, WOOD_SH, r=10)
    for k in range(3):
        x = 130 + k * 305
        mid += box(x, 1030, 290, 250, PAINT, PAINT_SH, r=14, hl=False)
        mid += path(rrect_d(x + 130, 1060, 30, 14, 7), WOOD_SH)
    mid += box(340, 900, 150, 60, "#F2F2F2", "#D8D8DE", r=20, hl=False)           # a bread bin on the counter
    mid += path("M350 900Q415 860 480 900Z", "#D8D8DE")
    # fridge with drawings
    mid += box(2540, 520, 260, 780, "#F4FAFB", "#D5E6EA", r=30)
    mid += rect(2540, 820, 260, 10, "#D5E6EA")
    mid += path(rrect_d(2570, 600, 20, 120, 10), "#C4D9DE") + path(rrect_d(2570, 860, 20, 120, 10), "#C4D9DE")
    mid += frame(2630, 600, 120, 100, M_ROSE, stroke("M2650 690Q2690 620 2730 690", "#8FCFD8", 8) + circle(2720, 628, 14, "#FBD27C"))
    for (mx, my, c) in ((2620, 900, M_CORAL), (2700, 940, M_LEAF), (2760, 880, M_GOLD)):
        mid += circle(mx, my, 16, c)
    fl = floor("boards")
    front = rug(1380, 1460, 520, 90, "#F6D6C8", "#F4A392")
    return back, mid, fl, front


def bathroom():
    back = wall(MIST, "tiles", "#C8E3E9")
    back += rect(0, 0, W, 560, "#E9F5F7")
    back += rect(0, 552, W, 14, "#BFDDE4")
    back += window(400, 150, 300, 300, M_ROSE, shade_of(M_ROSE))
    # mirror and sink
    back += ellipse(2100, 520, 170, 210, WOOD) + ellipse(2100, 520, 148, 188, "#E8F5F8")
    back += stroke("M2020 420L2080 360M2030 480L2120 390", WHITE, 12, opacity="0.8")
    back += box(1920, 1030, 360, 260, PAINT, PAINT_SH, r=16) + box(1900, 960, 400, 80, WHITE, "#D9E8EC", r=30)
    back += stroke("M2100 900L2100 870Q2100 850 2130 850L2170 850", "#C7D4D8", 16)
    # towel rail with towels
    back += stroke("M200 760L900 760", WOOD_SH, 12)
    for (x, c) in ((240, M_CORAL), (480, M_GOLD), (700, M_LAGOON)):
        back += box(x, 740, 170, 260, c, shade_of(c), r=20, hl=False)
        back += rect(x, 940, 170, 18, WHITE, opacity="0.5")
    # a shelf with ducks and bottles
    duck = lambda x: (ellipse(x, 470, 34, 24, M_GOLD) + circle(x + 22, 440, 18, M_GOLD) + path("M%s 436l22 6l-22 6Z" % f(x + 38), "#F4A392") + circle(x + 26, 434, 4, INK))
    back += shelf(1200, 500, 500, duck(1260) + duck(1370) + jar(1460, 500, 50, 90, M_PLUM, "#E0D4F0") + jar(1540, 500, 60, 70, M_LEAF, "#DDEFD8"))
    back += plant(1640, 1290, 1.1)
    fl = floor("tiles", "#E3F1F4", "#C8E3E9")
    front = path(rrect_d(1100, 1400, 600, 120, 60), "#F6B8CF") + path(rrect_d(1130, 1420, 540, 80, 40), "none", stroke="#FDD9E5", stroke_width="10")
    return back, "", fl, front


def nursery():
    back = wall(BLUSH, "stars", "#F7CFC1")
    back += window(2160, 260, 380, 360, M_PLUM, shade_of(M_PLUM), night=True)
    # four photo frames above the bed are placed by the scene; a picture rail carries them
    back += stroke("M300 330L1500 330", WOOD_SH, 8)
    # a mobile over the sleeping area
    back += stroke("M900 40L900 170M720 200Q900 150 1080 200", WOOD_SH, 6)
    for (x, c, sh) in ((720, M_GOLD, "star"), (840, M_LAGOON, "moon"), (960, M_ROSE, "star"), (1080, M_LEAF, "moon")):
        y = 260 + (x % 3) * 20
        back += stroke("M%s 200L%s %s" % (f(x), f(x), f(y - 30)), WOOD_SH, 3)
        back += path(star_d(x, y, 36, 16), c) if sh == "star" else (circle(x, y, 32, c) + circle(x + 14, y - 10, 28, BLUSH))
    # the sleeping area: a wide, low bed with pillows and a quilt
    mid = box(220, 1120, 1380, 200, WOOD, WOOD_SH, r=40)
    mid += box(260, 1050, 1300, 130, "#FFF8EC", PAINT_SH, r=60)
    for k in range(4):
        x = 300 + k * 320
        mid += box(x, 990, 240, 110, [M_LAGOON, M_GOLD, M_ROSE, M_LEAF][k], shade_of([M_LAGOON, M_GOLD, M_ROSE, M_LEAF][k]), r=50)
    quilt = ""
    for k in range(10):
        quilt += rect(260 + k * 130, 1160, 130, 90, [M_CORAL, "#FFF8EC", M_PLUM, "#FFF8EC"][k % 4], opacity="0.7")
    mid += clipped(rrect_d(260, 1150, 1300, 110, 40), quilt)
    # a dresser for the diaper things
    mid += box(1800, 960, 500, 330, PAINT, PAINT_SH, r=18)
    for k in range(2):
        mid += rect(1830, 1010 + k * 130, 440, 8, PAINT_SH) + circle(2050, 1060 + k * 130, 14, WOOD_SH)
    mid += box(1820, 930, 460, 40, "#F6B8CF", "#E59AB4", r=16, hl=False)
    mid += frame(2400, 720, 200, 240, M_GOLD, circle(2500, 820, 46, "#F7A999") + circle(2480, 808, 8, INK) + circle(2520, 808, 8, INK))
    fl = floor("boards")
    front = rug(1800, 1480, 420, 70, "#E7DDF2", "#C2A9DB")
    return back, mid, fl, front


def playroom():
    back = wall(SAGE, "dots", "#C6DEB7")
    back += window(1200, 260, 420, 380, M_GOLD, shade_of(M_GOLD))
    # a toy shelf with blocks, a ball and a drum
    sh = box(180, 640, 700, 650, WOOD, WOOD_SH, r=20)
    sh += rect(210, 660, 640, 290, "#EBD2AC") + rect(210, 970, 640, 290, "#EBD2AC")
    for i, (x, c, ch) in enumerate(((240, M_CORAL, 0), (330, M_LAGOON, 1), (420, M_GOLD, 2))):
        sh += box(x, 870, 80, 80, c, shade_of(c), r=10, hl=False)
        sh += path(star_d(x + 40, 910, 22, 10), WHITE, opacity="0.7") if ch == 0 else circle(x + 40, 910, 18, WHITE, opacity="0.7")
    sh += box(285, 790, 80, 80, M_PLUM, shade_of(M_PLUM), r=10, hl=False)
    sh += circle(640, 890, 60, M_ROSE) + path("M580 890Q640 850 700 890Q640 930 580 890Z", WHITE, opacity="0.5")
    sh += box(240, 1150, 200, 110, M_LEAF, shade_of(M_LEAF), r=20) + ellipse(340, 1150, 100, 22, "#C9E7CF")
    sh += books(520, 1260, [M_CORAL, M_GOLD, M_LAGOON, M_PLUM, M_ROSE])
    back += sh
    back += frame(2050, 300, 300, 240, M_LAGOON, path("M2090 500L2160 380L2230 500Z", "#F4A392") + path("M2180 500L2260 400L2330 500Z", "#9FD3A8") + circle(2290, 360, 26, "#FBD27C"))
    back += frame(2420, 380, 180, 200, M_CORAL, path(star_d(2510, 480, 50, 22), "#FBD27C"))
    # a little rocking horse in the corner
    mid = stroke("M2060 1280Q2250 1330 2440 1280", WOOD_SH, 22)
    mid += box(2120, 1080, 240, 110, M_GOLD, shade_of(M_GOLD), r=50)
    mid += stroke("M2160 1180L2140 1270M2320 1180L2340 1270", WOOD_SH, 16)
    mid += box(2320, 960, 100, 150, M_GOLD, shade_of(M_GOLD), r=40) + circle(2395, 1000, 10, INK)
    mid += path("M2310 960Q2280 1000 2300 1060Q2330 1000 2350 960Z", M_CORAL)
    fl = floor("boards")
    front = rug(1400, 1470, 640, 90, "#D9EEDD", "#9FD3A8")
    # a road on the rug
    for k in range(1, 18):
        t = k / 18
        x = (1 - t) ** 2 * 900 + 2 * (1 - t) * t * 1400 + t * t * 1900
        y = (1 - t) ** 2 * 1470 + 2 * (1 - t) * t * 1400 + t * t * 1470
        front += ellipse(x, y, 16, 6, "#F5F1E6")
    return back, mid, fl, front


def dressing():
    back = wall(BLUSH, "wainscot", "#F6CDBF")
    # a tall mirror
    back += box(300, 360, 340, 780, WOOD, WOOD_SH, r=170)
    back += path(rrect_d(330, 390, 280, 720, 140), "#E8F5F8")
    back += stroke("M380 520L470 430M390 620L540 470", WHITE, 14, opacity="0.8")
    # clothes rail with hangers and little clothes
    back += stroke("M1500 340L2500 340", WOOD_SH, 14) + stroke("M1500 340L1500 1290M2500 340L2500 1290", WOOD_SH, 16)
    for i, (x, c) in enumerate(((1600, M_LAGOON), (1790, M_GOLD), (1980, M_ROSE), (2170, M_LEAF), (2360, M_PLUM))):
        back += stroke("M%s 340Q%s 380 %s 400M%s 400L%s 430L%s 430Z" % (f(x), f(x), f(x), f(x), f(x - 60), f(x + 60)), WOOD_SH, 6)
        if i % 2 == 0:
            d = smooth_closed([(x - 60, 430), (x + 60, 430), (x + 90, 500), (x + 60, 520), (x + 50, 640), (x - 50, 640), (x - 60, 520), (x - 90, 500)], tension=0.5)
        else:
            d = smooth_closed([(x - 40, 430), (x + 40, 430), (x + 80, 700), (x - 80, 700)], tension=0.4)
        back += form(d, c, shade_of(c), off=(8, 6))
        back += circle(x, 470, 8, WHITE, opacity="0.7")
    mid = stroke("M1500 340L1500 1290M2500 340L2500 1290", WOOD_SH, 16)
    # shoes under the rail
    for (x, c) in ((1650, M_CORAL), (1760, M_CORAL), (2100, M_LAGOON), (2210, M_LAGOON)):
        mid += path(smooth_closed([(x - 40, 1280), (x - 36, 1250), (x + 10, 1244), (x + 44, 1262), (x + 44, 1280)], tension=0.6), c)
    # a hat stand
    mid += stroke("M1000 520L1000 1280M940 1290L1060 1290", WOOD_SH, 14)
    mid += path("M920 560Q1000 470 1080 560Z", M_GOLD) + ellipse(1000, 562, 100, 16, shade_of(M_GOLD))
    back += frame(1150, 420, 200, 240, M_ROSE, circle(1250, 520, 50, "#FDE5C7") + path("M1210 500Q1250 440 1290 500Z", "#F4A392"))
    fl = floor("boards")
    front = rug(900, 1470, 400, 70, "#FCE0D8", "#F6B8CF")
    return back, mid, fl, front


def party():
    back = wall(CREAM, "dots", "#F7E2C4")
    back += bunting(100, 1400, 110, 90, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM])
    back += bunting(1440, 2740, 110, 90, [M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM, M_CORAL])
    for (x, y, c) in ((300, 500, M_CORAL), (390, 430, M_LAGOON), (2450, 480, M_GOLD), (2550, 420, M_ROSE), (2620, 520, M_LEAF)):
        back += stroke("M%s %sQ%s %s %s %s" % (f(x), f(y + 80), f(x + 20), f(y + 200), f(x - 10), f(y + 330)), WOOD_SH, 4)
        back += form(smooth_closed(ellipse_pts(x, y, 62, 76, 10)), c, shade_of(c), off=(8, 8), hl=ellipse(x - 24, y - 30, 10, 18, WHITE, opacity="0.6"))
        back += path("M%s %sl12 14h-24Z" % (f(x), f(y + 70)), shade_of(c))
    back += window(900, 320, 360, 320, M_CORAL, shade_of(M_CORAL))
    back += frame(1600, 360, 260, 220, M_PLUM, path("M1640 540L1730 410L1820 540Z", "#FBD27C") + circle(1730, 400, 14, "#F4A392"))
    # the party table, with its cloth; the cake stands on it
    mid = box(900, 1000, 1000, 50, WOOD, WOOD_SH, r=12)
    cloth = smooth_closed([(880, 990), (1920, 990), (1930, 1150), (1860, 1180), (1780, 1150), (1700, 1180), (1620, 1150), (1540, 1180),
                           (1460, 1150), (1380, 1180), (1300, 1150), (1220, 1180), (1140, 1150), (1060, 1180), (980, 1150), (900, 1180), (870, 1150)], tension=0.7)
    mid += form(cloth, WHITE, "#E6E0EC", off=(8, 6))
    for x in range(940, 1900, 90):
        mid += circle(x, 1060, 12, M_ROSE)
    mid += stroke("M960 1180L940 1290M1840 1180L1860 1290", WOOD_SH, 24)
    # presents at the side
    for (x, w, h, c, rb) in ((2100, 200, 160, M_LAGOON, M_GOLD), (2200, 150, 120, M_ROSE, M_LEAF), (2330, 180, 220, M_GOLD, M_CORAL)):
        mid += box(x, 1290 - h, w, h, c, shade_of(c), r=12)
        mid += rect(x + w / 2 - 12, 1290 - h, 24, h, rb) + rect(x, 1290 - h * 0.6, w, 20, rb)
        mid += path(smooth_closed([(x + w / 2, 1290 - h), (x + w / 2 - 46, 1290 - h - 40), (x + w / 2 - 40, 1290 - h - 6)]), rb)
        mid += path(smooth_closed([(x + w / 2, 1290 - h), (x + w / 2 + 46, 1290 - h - 40), (x + w / 2 + 40, 1290 - h - 6)]), rb)
    fl = floor("boards")
    front = ""
    rnd = random.Random(11)
    for k in range(40):
        x, y = rnd.uniform(80, 2760), rnd.uniform(1320, 1580)
        front += group(rect(-8, -4, 16, 8, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF][k % 5]), None, x, y, rot=rnd.uniform(0, 180))
    return back, mid, fl, front


def dance():
    back = wall("#ECE4F3", "stripes", "#E3D8EE")
    # string lights along the ceiling
    for x0, x1 in ((60, 1400), (1440, 2780)):
        back += string_lights(x0, x1, 90, 220, 14)
    # speakers
    for x in (200, 2440):
        back += box(x, 760, 220, 530, "#B8A6CC", "#9F8BB6", r=24)
        back += circle(x + 110, 900, 60, "#8E7AA6") + circle(x + 110, 900, 26, "#B8A6CC")
        back += circle(x + 110, 1120, 90, "#8E7AA6") + circle(x + 110, 1120, 40, "#B8A6CC")
    # notes and a poster
    for (x, y, c) in ((700, 500, M_PLUM), (2000, 420, M_LAGOON), (2200, 600, M_ROSE)):
        back += ellipse(x, y, 30, 22, c, transform="rotate(-20 %s %s)" % (f(x), f(y))) + stroke("M%s %sL%s %sL%s %s" % (f(x + 26), f(y - 6), f(x + 26), f(y - 120), f(x + 70), f(y - 100)), c, 10)
    back += frame(900, 420, 300, 220, M_ROSE, path(star_d(1050, 530, 70, 30), "#FBD27C"))
    fl = rect(0, WALL_END, W, H - WALL_END, "#E7DDF2") + rect(0, WALL_END - 30, W, 40, PAINT) + rect(0, WALL_END + 4, W, 8, PAINT_SH)
    # the dance floor, a shining checker that widens towards the front
    dfl = ""
    cols = ["#F6B8CF", "#C2A9DB", "#8FCFD8", "#FBD27C"]
    rows = [(WALL_END + 18, 60, 0.86), (WALL_END + 84, 70, 0.93), (WALL_END + 160, 78, 1.0), (WALL_END + 244, 90, 1.08)]
    for r_, (y0, hgt, sc) in enumerate(rows):
        n = 16
        wdt = 130 * sc
        x0 = W / 2 - n * wdt / 2
        for k in range(n):
            dfl += path(rrect_d(x0 + k * wdt + 4, y0, wdt - 8, hgt - 8, 8), cols[(k + r_) % 4], opacity="0.8")
            dfl += rect(x0 + k * wdt + 14, y0 + 8, wdt * 0.3, 6, WHITE, opacity="0.5")
    fl += dfl
    return back, "", fl, ""


def hallway():
    back = wall("#FFF1DC", "wainscot", "#F6E3C6")
    # stairs going up to the right
    st = ""
    for k in range(8):
        st += box(1900 + k * 110, 1290 - (k + 1) * 110, 1000, 110, WOOD, WOOD_SH, r=6, hl=False)
    back += clipped("M1880 0H%sV1300H1880Z" % W, st)
    back += stroke("M1900 1000L2740 200", WOOD_SH, 14)
    for k in range(8):
        back += stroke("M%s %sL%s %s" % (f(1940 + k * 110), f(1040 - k * 106 - 20), f(1940 + k * 110), f(1180 - k * 110 - 20)), WOOD_SH, 8)
    # the front door, open to the garden
    back += box(800, 380, 460, 910, PAINT, PAINT_SH, r=30, hl=False)
    back += rect(840, 420, 380, 870, "#DCEFF4")
    back += clipped("M840 420h380v870h-380Z", cloud(960, 560, 60) + path("M840 1000Q1030 930 1220 990V1290H840Z", "#CDE5C2") + tree(1150, 1060, 50))
    back += path("M1220 420L1380 470L1380 1330L1220 1290Z", M_LAGOON) + circle(1350, 880, 14, M_GOLD)
    # coat hooks with little coats and a hat
    back += box(120, 520, 560, 40, WOOD, WOOD_SH, r=12, hl=False)
    for (x, c) in ((190, M_CORAL), (360, M_GOLD), (530, M_LAGOON)):
        back += circle(x, 580, 12, WOOD_SH)
        back += form(smooth_closed([(x - 50, 590), (x + 50, 590), (x + 80, 900), (x - 80, 900)], tension=0.4), c, shade_of(c), off=(8, 6))
        back += stroke("M%s 600L%s 880" % (f(x), f(x)), shade_of(c), 6)
    back += path("M480 520Q530 450 580 520Z", M_ROSE)
    # umbrella stand and boots
    back += box(160, 1080, 160, 210, M_PLUM, shade_of(M_PLUM), r=20)
    back += stroke("M210 1080L190 900M260 1080L290 920", M_GOLD, 12)
    for (x, c) in ((420, M_LEAF), (520, M_LEAF)):
        back += path(smooth_closed([(x - 30, 1290), (x - 30, 1160), (x + 20, 1160), (x + 20, 1250), (x + 60, 1260), (x + 60, 1290)], tension=0.3), c)
    back += frame(1450, 500, 240, 200, M_GOLD, circle(1570, 610, 50, "#9FD3A8"))
    fl = floor("boards")
    front = path(rrect_d(760, 1340, 620, 110, 40), "#F4A392") + path(rrect_d(790, 1360, 560, 70, 30), "none", stroke="#FBD27C", stroke_width="10")
    return back, "", fl, front


def garden():
    """Two tiles of garden: 5680 wide."""
    GW = 2 * W
    back = rect(0, 0, GW, H, MIST)
    back += circle(4600, 260, 110, "#FCE0A0") + circle(4600, 260, 150, "#FBEBC2", opacity="0.6")
    far = path(smooth_open([(0, 980), (600, 880), (1300, 940), (2000, 850), (2800, 930), (3500, 860), (4300, 940), (5000, 870), (5680, 960)]) + "L5680 1600L0 1600Z", "#E6F1DE")
    for (x, r) in ((500, 30), (560, 20), (1900, 34), (3300, 28), (3370, 20), (4800, 30)):
        far += tree(x, 900, r, "#CFE5C6", "#BDD9B2", "#E3CCA8")
    mid = path(smooth_open([(0, 1120), (700, 1060), (1500, 1100), (2300, 1040), (3100, 1100), (3900, 1050), (4700, 1110), (5680, 1070)]) + "L5680 1300L0 1300Z", SAGE)
    # fence across the back of the lawn
    fence = stroke("M0 1160L%s 1160M0 1220L%s 1220" % (f(GW), f(GW)), "#F3E6CC", 14)
    for x in range(30, GW, 90):
        fence += path("M%s 1290V1120L%s 1100L%s 1120V1290Z" % (f(x - 16), f(x), f(x + 16)), PAINT)
        fence += path("M%s 1290V1120L%s 1104V1290Z" % (f(x + 6), f(x + 16)), PAINT_SH)
    mid += fence
    # a big tree (the swing hangs from the frame placed by the scene, beside it)
    tr = stroke("M1400 1300Q1380 1000 1420 700", "#C9A27A", 70) + stroke("M1410 900Q1550 820 1700 800", "#C9A27A", 40)
    for (x, y, r) in ((1250, 560, 200), (1500, 480, 230), (1700, 600, 190), (1400, 720, 170), (1620, 760, 150)):
        tr += form(smooth_closed(ellipse_pts(x, y, r, r * 0.9, 12)), "#A9D39E", "#8DBF85", off=(r * 0.08, r * 0.1))
    for (x, y) in ((1300, 600), (1560, 520), (1700, 680), (1450, 760)):
        tr += circle(x, y, 16, "#F7A999")
    mid += tr
    # a shed, flower beds, a sandpit, a birdhouse
    mid += box(3700, 820, 520, 480, "#F6E3C6", "#E6CCA4", r=10, hl=False)
    mid += path("M3660 840L3960 640L4260 840Z", "#F4A392")
    mid += box(3880, 980, 160, 320, M_LAGOON, shade_of(M_LAGOON), r=20, hl=False) + circle(4010, 1140, 12, M_GOLD)
    mid += box(3740, 900, 100, 100, "#DCEFF4", "#BFDDE4", r=10, hl=False)
    bed = ""
    for (x0, x1) in ((200, 900), (2300, 3300), (4500, 5500)):
        bed += path(rrect_d(x0, 1250, x1 - x0, 60, 30), "#D9B98A")
        rnd = random.Random(x0)
        for k in range(int((x1 - x0) / 70)):
            x = x0 + 30 + k * 70
            bed += flower(x, 1210 - rnd.uniform(0, 50), 16, ["#F7A999", "#FBD27C", "#F6B8CF", "#C2A9DB"][k % 4])
    mid += bed
    # bushes along the fence
    for (x, r) in ((120, 90), (1000, 110), (2150, 80), (3450, 100), (4350, 90), (5560, 110)):
        for (dx, dy, k) in ((-0.6, 0.1, 0.7), (0.6, 0.1, 0.7), (0, -0.2, 1.0)):
            mid += form(smooth_closed(ellipse_pts(x + dx * r, 1260 + dy * r, r * k, r * k * 0.8, 10)), "#A9D39E", "#8DBF85", off=(6, 8))
    # a washing line with little clothes
    mid += stroke("M2250 1290L2250 760M3350 1290L3350 760", "#C9A27A", 18)
    mid += stroke("M2250 780Q2800 860 3350 780", WOOD_SH, 5)
    for (x, c) in ((2400, M_ROSE), (2560, M_LAGOON), (2740, M_GOLD), (2920, M_LEAF), (3100, M_PLUM)):
        y = 780 + 80 * (1 - ((x - 2800) / 550) ** 2)
        d = smooth_closed([(x - 50, y), (x + 50, y), (x + 70, y + 40), (x + 44, y + 52), (x + 40, y + 150), (x - 40, y + 150), (x - 44, y + 52), (x - 70, y + 40)], tension=0.5)
        mid += form(d, c, shade_of(c), off=(6, 5)) + stroke("M%s %sL%s %s" % (f(x - 30), f(y - 8), f(x - 30), f(y + 12)), WOOD_SH, 6)
    # a watering can by the flower bed
    mid += box(4420, 1200, 110, 90, M_LAGOON, shade_of(M_LAGOON), r=20) + stroke("M4530 1230L4600 1180", M_LAGOON, 16) + stroke("M4440 1200Q4475 1150 4510 1200", shade_of(M_LAGOON), 10)
    mid += stroke("M5100 1290L5100 980", "#C9A27A", 20) + box(5040, 880, 120, 110, M_GOLD, shade_of(M_GOLD), r=16) + circle(5100, 935, 22, "#C9A27A")
    mid += path("M5020 890L5100 820L5180 890Z", M_CORAL)
    fl = rect(0, 1290, GW, H - 1290, "#C7DFB6")
    rnd = random.Random(5)
    for k in range(120):
        x, y = rnd.uniform(0, GW), rnd.uniform(1320, 1590)
        fl += stroke("M%s %sq6 -22 10 -30M%s %sq-4 -16 -12 -22" % (f(x), f(y), f(x + 6), f(y)), "#AFD3A0", 6)
    # a stone path and a sandpit at the front
    for k in range(9):
        fl += ellipse(2500 + k * 120, 1520 - (k % 2) * 30, 50, 20, "#EDE3CF")
    front = path(rrect_d(3400, 1420, 560, 150, 60), "#EBD9B4") + path(rrect_d(3430, 1440, 500, 110, 50), "#F5E7C6")
    front += path("M3600 1470l60 -50l60 50Z", M_CORAL) + stroke("M3800 1500L3860 1430", M_LAGOON, 12)
    return back, far, mid, fl, front, GW


ROOMS = [("kitchen", kitchen), ("bathroom", bathroom), ("nursery", nursery), ("playroom", playroom), ("dressing", dressing),
         ("party", party), ("dance", dance), ("hallway", hallway)]


def main():
    for name, fn in ROOMS:
        set_clip_prefix(name[:4] + "-")
        back, mid, fl, front = fn()
        body = group(back, "wall") + group(fl + front, "floor") + group(mid, "furniture")
        write("world/rooms/%s.svg" % name, body, (0, 0, W, H))
    set_clip_prefix("gard-")
    back, far, mid, fl, front, GW = garden()
    write("world/rooms/garden.svg", group(back, "sky") + group(far, "far") + group(mid, "garden") + group(fl + front, "lawn"), (0, 0, GW, H))


if __name__ == "__main__":
    main()


def divider():
    """A pillar between two rooms, 240 wide, centred on the boundary x = 0: hides the change of wallpaper."""
    out = rect(-120, 0, 240, WALL_END + 20, "#F3E6CC")
    out += rect(-120, 0, 24, WALL_END, "#E6D3B0") + rect(96, 0, 24, WALL_END, "#E6D3B0")
    out += rect(-100, 0, 200, WALL_END, PAINT)
    out += rect(40, 0, 60, WALL_END, PAINT_SH, opacity="0.6")
    out += stroke("M-70 60L-70 %s" % f(WALL_END - 60), WHITE, 10, opacity="0.6")
    # a light switch and a little hanging plant
    out += path(rrect_d(-30, 700, 60, 90, 12), "#FFFFFF") + path(rrect_d(-12, 720, 24, 50, 8), "#E6D3B0")
    out += stroke("M0 40L0 200", WOOD_SH, 4)
    out += path(smooth_closed([(-50, 200), (50, 200), (36, 260), (-36, 260)], tension=0.3), "#F4A392")
    for (x, y, a) in ((-40, 270, 20), (10, 300, -10), (40, 280, -25), (-10, 330, 8)):
        out += form(smooth_closed(ellipse_pts(x, y, 14, 30, 10, rot=a)), "#8CC68F", "#6FAE76", off=(3, 3))
    out += rect(-130, WALL_END - 30, 260, 40, PAINT) + rect(-130, WALL_END + 4, 260, 8, PAINT_SH)
    return group(out, "divider")


def house_edge():
    """The end of the house, between the garden and the rooms: 400 wide, centred on x = 0.
    The rooms are to its right, the garden to its left."""
    out = rect(-200, 0, 400, H, "#F6E3C6")
    for y in range(60, 1290, 80):
        for x in range(-200 + (y // 80 % 2) * 50, 200, 100):
            out += path(rrect_d(x + 4, y, 92, 72, 10), "#EFD6B2")
    out += rect(120, 0, 80, 1300, "#E6CCA4")
    # a drainpipe and an eave
    out += stroke("M-150 0L-150 1280", "#C9B8E0", 26) + stroke("M-150 1270Q-150 1300 -110 1300", "#C9B8E0", 26)
    out += path("M-220 0H220V70Q0 110 -220 70Z", "#F4A392") + path("M-220 60Q0 100 220 60V80Q0 120 -220 80Z", "#E48A7A")
    # ivy climbing up the wall
    ivy = stroke("M-60 1290C-100 1100 20 1000 -30 800C-70 640 40 560 0 380", "#6FAE76", 8)
    for k in range(14):
        t = k / 13
        y = 1290 - t * 900
        x = -60 + 40 * math.sin(t * 7)
        ivy += form(smooth_closed(ellipse_pts(x + (24 if k % 2 else -24), y, 22, 14, 10, rot=(30 if k % 2 else -30))), "#8CC68F", "#6FAE76", off=(2, 2))
    out += ivy
    # the path of stones at its foot and a mat
    out += rect(-200, 1290, 400, H - 1290, "#EDE3CF")
    for (x, y) in ((-120, 1380), (0, 1440), (110, 1380), (-60, 1530), (80, 1530)):
        out += ellipse(x, y, 60, 26, "#DCCFB4")
    return group(out, "house-edge")


if __name__ == "__main__":
    set_clip_prefix("div-")
    write("world/rooms/divider.svg", divider(), (-140, 0, 280, H))
    set_clip_prefix("edge-")
    write("world/rooms/house-edge.svg", house_edge(), (-200, 0, 400, H))
