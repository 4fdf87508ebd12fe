"""The drink activity's backdrop and the bottle-like toys that Quombo offers now and then."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import bottle_outer
from world import rect, rrect_d, star_d, window, plant, jar, shelf, books, frame, shade_of, WOOD, WOOD_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH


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


def main():
    set_clip_prefix("dr-")
    write("activities/drink/backdrop.svg", drink_backdrop(), (0, 0, 2400, 1000))
    set_clip_prefix("nb-")
    write("activities/drink/sippy-cup.svg", sippy_cup(), (-130, -230, 260, 360))
    write("activities/drink/rattle.svg", rattle(), (-130, -230, 260, 380))
    write("activities/drink/toy-bottle.svg", toy_bottle(), (-110, -230, 220, 370))


if __name__ == "__main__":
    main()
