"""Plivet, the small teapot-shaped robot of the diaper activity, and the pieces of its arm."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import rrect_d
from entrances import SH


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


def main():
    set_clip_prefix("plv-")
    write("characters/plivet/body.svg", plivet(), (-300, -520, 620, 540))
    write("characters/plivet/arm-pieces.svg", plivet_arm_pieces(), (-100, -30, 200, 60))


if __name__ == "__main__":
    main()
