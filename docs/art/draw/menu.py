"""The baby menu: its play-mat backdrop, the four cushions and the halo of the chosen baby."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import bunting, rect, rrect_d, star_d, PAINT, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH


def menu_backdrop():
    """The baby menu: a soft play mat with four cushions, one for each baby. 2520 x 1080."""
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
    """A cushion for each baby to sit on."""
    out = ""
    for i, (name, col) in enumerate((("wubbin", LAGOON), ("tazzle", MARIGOLD), ("pomrik", ROSE), ("flinny", PLUM))):
        d = smooth_closed([(-170, 0), (-150, -40), (0, -56), (150, -40), (170, 0), (150, 40), (0, 54), (-150, 40)], tension=0.8)
        g = form(d, col, SH[col], off=(10, 10), hl=ellipse(-80, -24, 40, 10, WHITE, opacity="0.5"))
        g += stroke("M-120 0Q0 20 120 0", SH[col], 6, opacity="0.6")
        for x in (-150, 150):
            g += circle(x + (1 if x > 0 else -1) * 12, -30, 14, col)
        out += group(g, "cushion-" + name, -900 + i * 600, 0)
    return out


def menu_halo():
    """The glow and ring of stars over the chosen baby."""
    halo = ""
    for k in range(16):
        a = 2 * math.pi * k / 16
        halo += group(path(star_d(0, 0, 18, 7, 4), MARIGOLD), None, 260 * math.cos(a), -200 + 230 * math.sin(a))
    halo = circle(0, -200, 250, "#FFF1C2", opacity="0.5") + halo
    return group(halo, "selected", 0, 0)


def main():
    set_clip_prefix("menu-")
    write("menu/backdrop.svg", menu_backdrop(), (0, 0, 2520, 1080))
    write("menu/cushions.svg", menu_cushions(), (-1100, -460, 2200, 560))
    write("menu/halo.svg", menu_halo(), (-400, -560, 800, 700))


if __name__ == "__main__":
    main()
