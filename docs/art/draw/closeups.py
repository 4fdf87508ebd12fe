"""The close-up backdrops of the activities other than the drink, the food, the toy play, the dress-up and the birthday
(`drink.py`, `food.py`, `playtime.py`, `dress.py`, `birthday.py`), each 2400 x 1000: a wall, a floor and a few
things of the room."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import cloud, flower
from world import box, bunting, string_lights, rect, rrect_d, star_d, window, jar, shelf, books, frame, shade_of, WOOD, WOOD_SH, PAINT, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH

CW, CH, TOP = 2400, 1000, 800     # size, and where the floor (or table, or mat) begins


def cu_wall(col, pattern, tone):
    out = rect(0, 0, CW, CH, col)
    if pattern == "stripes":
        for x in range(0, CW, 160):
            out += rect(x + 40, 0, 70, CH, tone)
    elif pattern == "dots":
        for yy in range(60, TOP, 130):
            for xx in range(40 + (yy // 130 % 2) * 70, CW, 140):
                out += circle(xx, yy, 9, tone)
    elif pattern == "stars":
        for yy in range(80, TOP, 170):
            for xx in range(60 + (yy // 170 % 2) * 110, CW, 220):
                out += path(star_d(xx, yy, 16, 7), tone)
    elif pattern == "tiles":
        for yy in range(0, TOP, 110):
            out += rect(0, yy, CW, 6, tone)
            for xx in range((yy // 110 % 2) * 55, CW, 110):
                out += rect(xx, yy, 6, 110, tone)
    elif pattern == "wainscot":
        out += rect(0, 480, CW, TOP - 480, tone) + rect(0, 470, CW, 22, PAINT)
    return out


def cu_boards(col=WOOD, line=WOOD_SH):
    out = rect(0, TOP - 20, CW, 30, PAINT) + rect(0, TOP, CW, CH - TOP, col)
    for i, y in enumerate(range(TOP + 60, CH, 70)):
        out += rect(0, y, CW, 5, line, opacity="0.6")
        for x in range((i * 370) % 600, CW, 600):
            out += rect(x, y - 65, 5, 65, line, opacity="0.6")
    return out


def cu_bath():
    wall = cu_wall(MIST, "tiles", "#C8E3E9") + window(1700, 120, 360, 320, M_ROSE, shade_of(M_ROSE))
    duck = lambda x: (ellipse(x, 330, 34, 24, M_GOLD) + circle(x + 22, 300, 18, M_GOLD) + path("M%s 296l22 6l-22 6Z" % f(x + 38), "#F4A392") + circle(x + 26, 294, 4, INK))
    wall += shelf(260, 360, 520, duck(320) + duck(430) + jar(520, 360, 50, 90, M_PLUM, "#E0D4F0") + jar(600, 360, 60, 70, M_LEAF, "#DDEFD8"))
    wall += stroke("M300 560L900 560", WOOD_SH, 12)
    for (x, c) in ((340, M_CORAL), (560, M_GOLD)):
        wall += box(x, 540, 170, 220, c, shade_of(c), r=20, hl=False)
    floor = rect(0, TOP, CW, CH - TOP, "#E3F1F4")
    for x in range(0, CW, 130):
        floor += rect(x, TOP, 5, CH - TOP, "#C8E3E9")
    for y in range(TOP + 60, CH, 90):
        floor += rect(0, y, CW, 5, "#C8E3E9")
    return group(wall, "wall") + group(floor, "floor")


def cu_diaper():
    wall = cu_wall(BLUSH, "stars", "#F7CFC1") + window(1750, 120, 380, 340, M_PLUM, shade_of(M_PLUM), night=True)
    wall += stroke("M700 0L700 140M520 170Q700 120 880 170", WOOD_SH, 6)
    for (x, c, sh) in ((520, M_GOLD, "star"), (640, M_LAGOON, "moon"), (760, M_ROSE, "star"), (880, M_LEAF, "moon")):
        y = 230 + (x % 3) * 20
        wall += stroke("M%s 170L%s %s" % (f(x), f(x), f(y - 30)), WOOD_SH, 3)
        wall += path(star_d(x, y, 36, 16), c) if sh == "star" else (circle(x, y, 32, c) + circle(x + 14, y - 10, 28, BLUSH))
    wall += frame(1200, 300, 240, 200, M_GOLD, circle(1320, 400, 46, "#F7A999") + circle(1300, 388, 8, INK) + circle(1340, 388, 8, INK))
    mat = path(rrect_d(-40, TOP - 30, CW + 80, 260, 60), SH[ROSE]) + path(rrect_d(-40, TOP - 40, CW + 80, 250, 60), ROSE)
    for x in range(60, CW, 120):
        mat += circle(x, TOP + 40, 14, "#F9C3D6")
    return group(wall, "wall") + group(mat, "mat")


def cu_swing():
    sky = rect(0, 0, CW, CH, MIST) + circle(1950, 200, 90, "#FCE0A0") + circle(1950, 200, 130, "#FBEBC2", opacity="0.6")
    sky += cloud(500, 250, 90) + cloud(1400, 180, 70)
    far = path(smooth_open([(0, 720), (500, 640), (1100, 690), (1700, 620), (2400, 700)]) + "L2400 1000L0 1000Z", "#E6F1DE")
    lawn = path(smooth_open([(0, 820), (800, 780), (1600, 810), (2400, 790)]) + "L2400 1000L0 1000Z", "#C7DFB6")
    for i, (x, y) in enumerate(((200, 900), (600, 950), (1000, 880), (1500, 930), (1900, 890), (2250, 960))):
        lawn += flower(x, y, 14, ["#F7A999", "#FBD27C", "#F6B8CF", "#C2A9DB"][i % 4])
    # the branch the swing hangs from, across the top
    branch = stroke("M-40 60Q800 120 1500 70Q2000 40 2440 90", "#C9A27A", 60)
    for (x, y, r) in ((-20, 0, 160), (260, -20, 130), (2200, 0, 170), (1900, -30, 120)):
        branch += form(smooth_closed(ellipse_pts(x, y, r, r * 0.8, 12)), "#A9D39E", "#8DBF85", off=(10, 10))
    return group(sky, "sky") + group(far, "far") + group(lawn, "lawn") + group(branch, "branch")


def cu_dance():
    wall = cu_wall("#ECE4F3", "stripes", "#E3D8EE")
    for x0, x1 in ((40, 1180), (1220, 2360)):
        wall += string_lights(x0, x1, 70, 200, 12)
    for x in (120, 2060):
        wall += box(x, 300, 220, 500, "#B8A6CC", "#9F8BB6", r=24) + circle(x + 110, 440, 60, "#8E7AA6") + circle(x + 110, 440, 26, "#B8A6CC")
        wall += circle(x + 110, 650, 90, "#8E7AA6") + circle(x + 110, 650, 40, "#B8A6CC")
    for (x, y, c) in ((700, 420, M_PLUM), (1700, 360, M_LAGOON)):
        wall += ellipse(x, y, 30, 22, c, transform="rotate(-20 %s %s)" % (f(x), f(y))) + stroke("M%s %sL%s %sL%s %s" % (f(x + 26), f(y - 6), f(x + 26), f(y - 120), f(x + 70), f(y - 100)), c, 10)
    floor = rect(0, TOP - 20, CW, 30, PAINT) + rect(0, TOP, CW, CH - TOP, "#E7DDF2")
    cols = ["#F6B8CF", "#C2A9DB", "#8FCFD8", "#FBD27C"]
    for r_, (y0, hgt, wdt) in enumerate(((TOP + 14, 56, 120), (TOP + 76, 64, 130), (TOP + 146, 72, 140))):
        n = int(CW / wdt) + 2
        for k in range(n):
            x0 = CW / 2 - n * wdt / 2 + k * wdt
            floor += path(rrect_d(x0 + 4, y0, wdt - 8, hgt - 8, 8), cols[(k + r_) % 4], opacity="0.8")
    return group(wall, "wall") + group(floor, "floor")


def main():
    for name, fn in (("bath", cu_bath), ("diaper", cu_diaper), ("swing", cu_swing),
                     ("dance", cu_dance)):
        # diaper.py draws the diaper's backdrop through this one and lays the room's own things over it
        if (sys.argv[1:] and name not in sys.argv[1:]) or (not sys.argv[1:] and name == "diaper"):
            continue
        set_clip_prefix("cu-" + name + "-")
        write("activities/%s/backdrop.svg" % name, fn(), (0, 0, CW, CH))


if __name__ == "__main__":
    main()
