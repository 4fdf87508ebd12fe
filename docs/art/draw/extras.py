"""The drink activity's backdrop and its bottle-like toys; the error scene's picture and buttons."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import write, cloud, bottle_outer
from props import flower
from world import box, rect, rrect_d, star_d, window, plant, jar, shelf, books, frame, shade_of, WOOD, WOOD_SH, PAINT, PAINT_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH, sbox, sparkle


def drink_backdrop():
    """A close-up of the kitchen: 2400 x 1000, the table top from y 820 down."""
    Wd, Hd = 2400, 1000
    wall = rect(0, 0, Wd, Hd, CREAM)
    for x in range(0, Wd, 160):
        wall += rect(x + 40, 0, 70, Hd, "#FBEBD2")
    wall += window(900, 120, 560, 440, M_LAGOON, shade_of(M_LAGOON))
    wall += plant(1010, 614, 0.7) + jar(1220, 614, 56, 70, M_GOLD, "#F3D9A6") + jar(1300, 614, 50, 90, M_CORAL, "#EAD1B0")
    wall += shelf(140, 300, 560, jar(180, 300, 70, 90, M_CORAL, "#F5E3C8") + jar(280, 300, 60, 120, M_LEAF, "#F9E9C0") +
                  books(380, 300, [M_PLUM, M_LAGOON, M_GOLD, M_ROSE]))
    wall += frame(1800, 200, 260, 220, M_ROSE, circle(1930, 300, 44, "#F7A999") + path("M1820 420Q1930 350 2040 420Z", "#9FD3A8"))
    wall += frame(2100, 480, 180, 160, M_GOLD, path(star_d(2190, 560, 44, 20), "#F6B8CF"))
    # tiles behind the table
    for yy in range(680, 820, 50):
        for xx in range((yy // 50 % 2) * 25, Wd, 50):
            wall += path(rrect_d(xx + 2, yy + 2, 46, 46, 8), "#DDEFF2")
    table = rect(0, 810, Wd, 30, WOOD_SH) + rect(0, 820, Wd, Hd - 820, WOOD)
    for y in (880, 950):
        table += rect(0, y, Wd, 5, WOOD_SH, opacity="0.6")
    table += rect(0, 820, Wd, 8, "#F2DCB8")
    # a checked cloth runner under the bottles
    cloth = rect(1300, 826, 900, 174, "#FFFFFF", opacity="0.85")
    for k in range(9):
        cloth += rect(1300 + k * 100, 826, 50, 174, "#F6B8CF", opacity="0.5")
    for y in range(826, 1000, 58):
        cloth += rect(1300, y, 900, 28, "#F6B8CF", opacity="0.4")
    table += cloth
    return group(wall, "wall") + group(table, "table")


def sippy_cup():
    body = smooth_closed([(-60, -90), (60, -90), (66, 40), (52, 100), (0, 110), (-52, 100), (-66, 40)], tension=0.6)
    out = ""
    for s in (1, -1):
        out += stroke("M%s -40Q%s -20 %s 30" % (f(s * 60), f(s * 120), f(s * 60)), shade_of(M_LAGOON), 22)
        out += stroke("M%s -40Q%s -20 %s 30" % (f(s * 60), f(s * 112), f(s * 60)), LAGOON, 16)
    out += form(body, LAGOON, SH[LAGOON], off=(8, 8), extra=path(star_d(0, 20, 34, 15), WHITE, opacity="0.7"),
                hl=stroke("M-40 -60L-44 30", WHITE, 10, opacity="0.5"))
    lid = form(smooth_closed([(-70, -90), (-66, -124), (0, -136), (66, -124), (70, -90)], tension=0.6), MARIGOLD, SH[MARIGOLD], off=(5, 5))
    spout = form(smooth_closed([(-26, -130), (-18, -196), (0, -208), (18, -196), (26, -130)], tension=0.7), MARIGOLD, SH[MARIGOLD], off=(4, 4))
    return group(group(out + lid, "cup") + group(spout, "spout"), "sippy-cup")


def rattle():
    handle = stroke("M0 100L0 -60", ROSE, 30) + stroke("M-8 90L-8 -40", "#F9C3D6", 8) + circle(0, 110, 28, ROSE)
    head = form(ell_d(0, -120, 76, 76), PLUM, SH[PLUM], off=(8, 8), extra="".join(circle(x, y, 12, "#B79AD1") for (x, y) in ((-30, -150), (24, -160), (36, -110), (-20, -90), (0, -124))),
                hl=ellipse(-30, -160, 14, 8, WHITE, opacity="0.6", transform="rotate(-30 -30 -160)"))
    ring = path(rrect_d(-40, -56, 80, 24, 12), MARIGOLD)
    return group(handle + ring + group(head, "head"), "rattle")


def toy_bottle():
    """A squeaky toy in the shape of a bottle: no milk inside."""
    d = bottle_outer()
    body = form(d, LEAF, SH[LEAF], off=(8, 8), extra=path(star_d(-20, -20, 26, 11), MARIGOLD) + path(star_d(24, 50, 20, 8), WHITE, opacity="0.8") + circle(28, -60, 12, ROSE),
                hl=stroke("M-42 -70Q-50 -10 -44 40", WHITE, 9, opacity="0.5"))
    col = form(smooth_closed([(-62, -104), (-64, -132), (-50, -144), (0, -146), (50, -144), (64, -132), (62, -104), (0, -100)]), CORAL, SH[CORAL], off=(5, 5))
    top = form(smooth_closed([(-36, -142), (-30, -176), (0, -196), (30, -176), (36, -142)], tension=0.8), MARIGOLD, SH[MARIGOLD], off=(4, 4))
    return group(group(body + col, "body") + group(top, "teat"), "toy-bottle")


def error_picture():
    """A sleepy cloud whose string has come undone: something did not come through."""
    c = cloud(0, 0, 200, WHITE, "#DCE6EE")
    face = ""
    for s in (1, -1):
        face += stroke("M%s -10Q%s 6 %s -10" % (f(s * 60 - 22), f(s * 60), f(s * 60 + 22)), INK, 10)
        face += ellipse(s * 100, 30, 24, 14, ROSE, opacity="0.6")
    face += stroke("M-20 46Q0 36 20 46", INK, 8)
    string = stroke("M0 100C-40 170 60 200 20 260C-10 300 40 330 10 380", "#C7B8A6", 8)
    spark = sparkle(-250, -150, 34, MARIGOLD) + sparkle(250, -110, 24, LAGOON) + sparkle(220, 160, 18, ROSE)
    return group(group(string, "string") + group(c, "cloud") + group(face, "face") + group(spark, "sparkles"), "error")


def round_button(col, sh, deep, icon):
    R = 64
    return (ellipse(0, 7, R, R, deep) + form(ell_d(0, 0, R, R), col, sh, off=(5, 6),
                                             hl=path("M-46 -18A50 50 0 0 1 -18 -46", "none", stroke=WHITE, stroke_width="8", stroke_linecap="round", opacity="0.5")) + icon)


def retry_close():
    arc = "M30 -22A36 36 0 1 0 36 10"
    retry_icon = stroke(arc, "#3A7F4C", 16, transform="translate(2 3)") + stroke(arc, CREAM, 16)
    head = smooth_closed([(14, -38), (48, -40), (40, -6)], tension=0.2)
    retry_icon += path(head, CREAM)
    x = "M-24 -24L24 24M24 -24L-24 24"
    close_icon = stroke(x, "#B24F3E", 18, transform="translate(2 3)") + stroke(x, CREAM, 18)
    return (group(round_button(LEAF, SH[LEAF], "#3A7F4C", retry_icon), "retry", -100, 0) +
            group(round_button(CORAL, SH[CORAL], "#C9503E", close_icon), "close", 100, 0))


def main():
    set_clip_prefix("dr-")
    write("activities/drink/backdrop.svg", drink_backdrop(), (0, 0, 2400, 1000))
    set_clip_prefix("nb-")
    write("activities/drink/sippy-cup.svg", sippy_cup(), (-130, -230, 260, 360))
    write("activities/drink/rattle.svg", rattle(), (-130, -230, 260, 380))
    write("activities/drink/toy-bottle.svg", toy_bottle(), (-110, -230, 220, 370))
    set_clip_prefix("err-")
    write("shell/error-picture.svg", error_picture(), (-320, -240, 640, 640))
    write("shell/retry-close.svg", retry_close(), (-190, -90, 380, 180))


if __name__ == "__main__":
    main()


def menu_backdrop():
    """The baby menu: a soft play mat with four cushions, one for each baby. 2520 x 1080."""
    from world import bunting
    Wm, Hm = 2520, 1080
    wall = rect(0, 0, Wm, Hm, BLUSH)
    for yy in range(70, 700, 150):
        for xx in range(60 + (yy // 150 % 2) * 90, Wm, 180):
            wall += path(star_d(xx, yy, 14, 6), "#F7CFC1")
    wall += bunting(80, 1240, 60, 70, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM])
    wall += bunting(1280, 2440, 60, 70, [M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM, M_CORAL])
    floor = rect(0, 720, Wm, Hm - 720, "#F6E3C6") + rect(0, 700, Wm, 30, PAINT)
    mat = path(rrect_d(240, 760, 2040, 300, 120), "#EADFF0") + path(rrect_d(270, 780, 1980, 260, 100), "#F4EEF8")
    for k in range(12):
        mat += circle(360 + k * 164, 1000, 14, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE][k % 4], opacity="0.6")
    return group(wall, "wall") + group(floor + mat, "floor")


def menu_cushions():
    """A cushion for each baby to sit on, and the halo of the chosen one."""
    out = ""
    for i, (name, col) in enumerate((("wubbin", LAGOON), ("tazzle", MARIGOLD), ("pomrik", ROSE), ("flinny", PLUM))):
        d = smooth_closed([(-170, 0), (-150, -40), (0, -56), (150, -40), (170, 0), (150, 40), (0, 54), (-150, 40)], tension=0.8)
        g = form(d, col, SH[col], off=(10, 10), hl=ellipse(-80, -24, 40, 10, WHITE, opacity="0.5"))
        g += stroke("M-120 0Q0 20 120 0", SH[col], 6, opacity="0.6")
        for x in (-150, 150):
            g += circle(x + (1 if x > 0 else -1) * 12, -30, 14, col)
        out += group(g, "cushion-" + name, -900 + i * 600, 0)
    halo = ""
    for k in range(16):
        a = 2 * math.pi * k / 16
        halo += group(path(star_d(0, 0, 18, 7, 4), MARIGOLD), None, 260 * math.cos(a), -200 + 230 * math.sin(a))
    halo = circle(0, -200, 250, "#FFF1C2", opacity="0.5") + halo
    return out + group(halo, "selected", 0, 0)


if __name__ == "__main__":
    set_clip_prefix("menu-")
    write("menu/backdrop.svg", menu_backdrop(), (0, 0, 2520, 1080))
    write("menu/cushions.svg", menu_cushions(), (-1100, -460, 2200, 560))


# ---------------------------------------------------------------- close-ups for the other activities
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


def cu_food():
    wall = cu_wall(CREAM, "stripes", "#FBEBD2") + window(300, 110, 460, 380, M_LAGOON, shade_of(M_LAGOON))
    wall += shelf(1500, 260, 640, jar(1540, 260, 70, 90, M_CORAL, "#F5E3C8") + jar(1640, 260, 60, 120, M_LEAF, "#F9E9C0") + books(1760, 260, [M_PLUM, M_GOLD, M_ROSE]))
    wall += frame(1700, 420, 240, 200, M_GOLD, circle(1820, 520, 40, "#F7A999"))
    # the tray of a high chair across the front
    tray = path(rrect_d(-40, TOP - 40, CW + 80, 80, 40), "#EBB85A") + path(rrect_d(-40, TOP - 50, CW + 80, 70, 35), "#FBD27C")
    tray += rect(0, TOP + 20, CW, CH - TOP, "#FCE3A0") + stroke("M80 %sL%s %s" % (f(TOP - 30), f(CW - 80), f(TOP - 30)), "#FCE3A0", 10)
    return group(wall, "wall") + group(tray, "tray")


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


def cu_playtime():
    wall = cu_wall(SAGE, "dots", "#C6DEB7") + window(1000, 110, 420, 360, M_GOLD, shade_of(M_GOLD))
    wall += frame(1800, 180, 300, 240, M_LAGOON, path("M1840 380L1910 260L1980 380Z", "#F4A392") + path("M1930 380L2010 280L2080 380Z", "#9FD3A8"))
    sh = box(160, 380, 560, 420, WOOD, WOOD_SH, r=20) + rect(190, 400, 500, 180, "#EBD2AC") + rect(190, 600, 500, 180, "#EBD2AC")
    for (x, c) in ((220, M_CORAL), (310, M_LAGOON), (400, M_GOLD)):
        sh += box(x, 500, 80, 80, c, shade_of(c), r=10, hl=False)
    sh += circle(580, 520, 56, M_ROSE) + books(220, 780, [M_CORAL, M_GOLD, M_LAGOON, M_PLUM, M_ROSE])
    floor = cu_boards() + ellipse(1200, 960, 1100, 160, "#D9EEDD") + ellipse(1200, 960, 860, 120, "none", stroke="#9FD3A8", stroke_width="12")
    return group(wall + sh, "wall") + group(floor, "floor")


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


def cu_birthday():
    from world import bunting
    wall = cu_wall(CREAM, "dots", "#F7E2C4") + bunting(60, 1180, 80, 70, [M_CORAL, M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM])
    wall += bunting(1220, 2340, 80, 70, [M_GOLD, M_LAGOON, M_ROSE, M_LEAF, M_PLUM, M_CORAL])
    for (x, y, c) in ((240, 360, M_CORAL), (330, 300, M_LAGOON), (2080, 340, M_GOLD), (2180, 290, M_ROSE)):
        wall += stroke("M%s %sQ%s %s %s %s" % (f(x), f(y + 80), f(x + 20), f(y + 200), f(x - 10), f(y + 330)), WOOD_SH, 4)
        wall += form(smooth_closed(ellipse_pts(x, y, 62, 76, 10)), c, shade_of(c), off=(8, 8), hl=ellipse(x - 24, y - 30, 10, 18, WHITE, opacity="0.6"))
    wall += window(1000, 200, 400, 320, M_CORAL, shade_of(M_CORAL))
    cloth = rect(0, TOP, CW, CH - TOP, WHITE)
    for x in range(0, CW, 100):
        cloth += rect(x, TOP, 50, CH - TOP, "#F6B8CF", opacity="0.45")
    for y in range(TOP, CH, 60):
        cloth += rect(0, y, CW, 30, "#F6B8CF", opacity="0.35")
    cloth += rect(0, TOP - 10, CW, 14, "#E6E0EC")
    return group(wall, "wall") + group(cloth, "table")


def cu_dress():
    wall = cu_wall(BLUSH, "wainscot", "#F6CDBF")
    wall += box(240, 120, 300, 640, WOOD, WOOD_SH, r=150) + path(rrect_d(266, 146, 248, 588, 124), "#E8F5F8")
    wall += stroke("M300 300L380 220M310 390L450 250", WHITE, 14, opacity="0.8")
    wall += stroke("M1300 140L2200 140", WOOD_SH, 14)
    for i, (x, c) in enumerate(((1400, M_LAGOON), (1580, M_GOLD), (1760, M_ROSE), (1940, M_LEAF), (2110, M_PLUM))):
        wall += stroke("M%s 140Q%s 170 %s 190M%s 190L%s 220L%s 220Z" % (f(x), f(x), f(x), f(x), f(x - 60), f(x + 60)), WOOD_SH, 6)
        d = smooth_closed([(x - 60, 220), (x + 60, 220), (x + 90, 290), (x + 60, 310), (x + 50, 430), (x - 50, 430), (x - 60, 310), (x - 90, 290)], tension=0.5) if i % 2 == 0 else \
            smooth_closed([(x - 40, 220), (x + 40, 220), (x + 80, 480), (x - 80, 480)], tension=0.4)
        wall += form(d, c, shade_of(c), off=(8, 6))
    wall += frame(800, 200, 220, 260, M_ROSE, circle(910, 320, 50, "#FDE5C7"))
    floor = cu_boards() + ellipse(1200, 960, 900, 130, "#FCE0D8") + ellipse(1200, 960, 700, 100, "none", stroke="#F6B8CF", stroke_width="12")
    return group(wall, "wall") + group(floor, "floor")


def cu_dance():
    wall = cu_wall("#ECE4F3", "stripes", "#E3D8EE")
    for (x0, x1) in ((40, 1180), (1220, 2360)):
        wall += stroke("M%s 70Q%s 200 %s 70" % (f(x0), f((x0 + x1) / 2), f(x1)), WOOD_SH, 4)
        for k in range(1, 12):
            t = k / 12
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
            y = (1 - t) ** 2 * 70 + 2 * (1 - t) * t * 200 + t * t * 70
            c = [M_GOLD, M_ROSE, M_LAGOON, M_LEAF][k % 4]
            wall += circle(x, y + 22, 26, c, opacity="0.35") + ellipse(x, y + 22, 11, 15, c)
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


if __name__ == "__main__":
    for name, fn in (("bath", cu_bath), ("food", cu_food), ("diaper", cu_diaper), ("playtime", cu_playtime), ("swing", cu_swing),
                     ("birthday", cu_birthday), ("dress", cu_dress), ("dance", cu_dance)):
        set_clip_prefix("cu-" + name + "-")
        write("activities/%s/backdrop.svg" % name, fn(), (0, 0, CW, CH))


def plivet():
    """A small teapot-shaped robot who brings the clean diaper. Origin at the middle of its wheel's foot."""
    wheel = form(ell_d(0, -60, 60, 60), "#8E7AA6", "#6F5E86", off=(5, 5)) + circle(0, -60, 24, "#C9B8E0") + circle(-7, -67, 7, WHITE, opacity="0.6")
    pot = smooth_closed([(-150, -170), (-170, -250), (-150, -330), (-90, -370), (0, -380), (90, -370), (150, -330), (170, -250), (150, -170), (90, -120), (0, -110), (-90, -120)], tension=0.9)
    body = form(pot, LAGOON, SH[LAGOON], off=(14, 12), hl=ellipse(-100, -320, 30, 14, "#8FCFD8", transform="rotate(-30 -100 -320)"))
    band = path("M-166 -210Q0 -180 166 -210L162 -186Q0 -156 -162 -186Z", MARIGOLD)
    screen = path(rrect_d(-100, -330, 200, 120, 50), "#2B5F6B") + path(rrect_d(-92, -322, 184, 104, 44), "#DFF3F5")
    eyes_open = ellipse(-44, -272, 16, 22, INK) + ellipse(44, -272, 16, 22, INK) + circle(-49, -280, 6, WHITE) + circle(39, -280, 6, WHITE)
    eyes_happy = stroke("M-62 -266Q-44 -292 -26 -266", INK, 9) + stroke("M26 -266Q44 -292 62 -266", INK, 9)
    smile = stroke("M-16 -240Q0 -228 16 -240", INK, 6)
    cheeks = ellipse(-76, -244, 12, 7, ROSE, opacity="0.7") + ellipse(76, -244, 12, 7, ROSE, opacity="0.7")
    lid = form(smooth_closed([(-90, -372), (-70, -404), (0, -416), (70, -404), (90, -372)], tension=0.7), CORAL, SH[CORAL], off=(5, 5))
    lid += stroke("M0 -414L0 -460", "#C7D4D8", 10) + form(ell_d(0, -474, 18, 18), MARIGOLD, SH[MARIGOLD], off=(3, 3))
    handle = stroke("M-160 -320C-250 -320 -250 -170 -160 -190", SH[LAGOON], 30) + stroke("M-160 -320C-244 -320 -244 -176 -160 -194", LAGOON, 22)
    spout = form(smooth_closed([(150, -230), (200, -260), (240, -320), (262, -330), (266, -306), (230, -250), (170, -176)], tension=0.6), LAGOON, SH[LAGOON], off=(6, 6))

    def hand(opened):
        out = circle(0, 0, 20, "#C7D4D8")
        a = 38 if opened else 12
        for s in (1, -1):
            out += group(stroke("M0 0L0 -44Q0 -60 %s -64" % f(s * 14), "#A9B8C0", 14), None, 0, 0, rot=s * a)
        return out
    hands = group(hand(False), "hand-closed", 270, -330) + group(hand(True), "hand-open", 270, -330)
    face = group(screen + group(eyes_open, "eyes-open") + group(eyes_happy, "eyes-happy") + smile + cheeks, "face")
    return group(group(handle, "handle") + group(wheel, "wheel") + group(spout, "spout") + group(body + band, "pot") + face + group(lid, "lid") + hands, "plivet")


def plivet_arm_pieces():
    joint = form(ell_d(0, 0, 16, 16), "#C7D4D8", "#A9B8C0", off=(2, 2))
    seg = stroke("M0 0L40 0", "#A9B8C0", 18)
    stripe = path(rrect_d(-14, -5, 28, 10, 5), CORAL)
    return group(joint, "arm-joint", -60, 0) + group(seg, "arm-segment", -10, 0) + group(stripe, "arm-stripe", 70, 0)


if __name__ == "__main__":
    set_clip_prefix("plv-")
    write("characters/plivet/body.svg", plivet(), (-300, -520, 620, 540))
    write("characters/plivet/arm-pieces.svg", plivet_arm_pieces(), (-100, -30, 200, 60))
