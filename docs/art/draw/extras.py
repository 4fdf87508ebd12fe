"""The drink activity's backdrop and its bottle-like toys; the error scene's picture and buttons."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import write, cloud, bottle_outer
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
