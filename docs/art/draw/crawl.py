"""The babies on all fours, seen from the side, facing right: the hub's crawl and sleep poses."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
import cast
from cast import BABIES, OUT, PREV, taper, scallop, dense, capsule_pts, head, ear, face_svg, FACE, NECK, DIAPER, DIAPER_SH

HIP = (0, -8)            # the torso's pivot in the crawl pose
TIP = (168, -18)          # the neck, in the torso's own units: the torso's tip points to +x here
SHOULDER_NEAR = (136, -34)
SHOULDER_FAR = (112, -44)
HIP_NEAR = (14, -24)
HIP_FAR = (-14, -30)
TAIL_ROOT = (-74, -14)
VB = (-330, -470, 790, 600)


def torso_side_loop(name):
    pts = [(168, -18), (150, -60), (90, -78), (10, -76), (-52, -56), (-86, -8), (-70, 40), (0, 60), (90, 60), (148, 32)]
    if name == "pomrik":
        return smooth_closed(scallop(dense(pts, 4), 14, 10))
    return smooth_closed(pts)


def torso_side(name, c):
    d = torso_side_loop(name)
    extra = ""
    behind = ""
    if name == "wubbin":
        extra += path(smooth_closed([(150, 20), (100, 56), (40, 62), (50, 20), (110, 0)]), CREAM)
    if name == "tazzle":
        extra += path(smooth_closed([(160, -10), (150, 36), (90, 62), (50, 60), (80, 10), (130, -16)]), "#9A4428")
    if name == "flinny":
        extra += path(smooth_closed([(150, 20), (100, 58), (40, 64), (46, 24), (110, 4)]), c["pale"])
        for x in (70, 100, 128):
            extra += stroke("M%s %sQ%s %s %s %s" % (f(x), f(20), f(x + 6), f(40), f(x - 2), f(58)), c["pale_sh"], 5)
        wing = smooth_closed([(70, -70), (20, -150), (-40, -176), (-30, -140), (-60, -124), (-20, -100), (-36, -76), (20, -70)])
        behind += form(wing, c["crest"], c["crest_sh"], off=(5, 6))
        behind += stroke("M60 -76Q10 -130 -30 -164M50 -74Q0 -100 -50 -124", c["crest_sh"], 6)
    # the diaper covers the rump
    dia = "M40 -120C30 -40 40 20 60 120L-140 120L-140 -120Z"
    extra += path(dia, DIAPER_SH) + path(dia, DIAPER, transform="translate(-8 -6)")
    extra += path("M40 -120C30 -40 40 20 60 120L46 120C26 20 16 -40 26 -120Z", c["band"])
    for (x, y) in ((-30, -30), (0, 10), (-50, 20), (10, -50), (-20, 44)):
        extra += circle(x, y, 5.5, c["print_"], opacity="0.55")
    tab = smooth_closed([(20, -64), (52, -70), (58, -52), (48, -38), (22, -42)])
    hl = ellipse(100, -58, 20, 8, c["fur_hl"], transform="rotate(-6 100 -58)")
    body = behind + form(d, c["fur"], c["fur_sh"], off=(8, 10), extra=extra, hl=hl) + path(tab, c["tab_sh"]) + path(tab, c["tab"], transform="translate(-2 -3)")
    return group(body, "torso", HIP[0], HIP[1])


def arm_side(name, c, near):
    col, sh = (c["limb"], c["limb_sh"]) if near else (c["limb_sh"], c["limb_sh"])
    tip = (12, 70)
    d = smooth_closed(capsule_pts((0, -4), tip, 28 if near else 26))
    body = form(d, col, sh, off=(6, 5)) if near else path(d, sh)
    if name == "pomrik":
        body += path(smooth_closed(scallop(dense(ellipse_pts(2, 6, 32, 30, 8), 4), 7, 6)), c["fur"] if near else c["fur_sh"])
        body += path(ell_d(tip[0], tip[1] + 14, 28, 14), c["sole"])
    elif name == "flinny":
        for k in (-1, 0, 1):
            body += circle(tip[0] + 24 + k * 4, tip[1] + 12 + k * 8, 9, sh)
    else:
        body += ellipse(tip[0] + 10, tip[1] + 16, 20, 10, c["sole"] if near else sh)
    sx, sy = SHOULDER_NEAR if near else SHOULDER_FAR
    return group(body, "arm-right" if near else "arm-left", HIP[0] + sx, HIP[1] + sy)


def leg_side(name, c, near):
    col, sh = (c["limb"], c["limb_sh"]) if near else (c["limb_sh"], c["limb_sh"])
    thigh = smooth_closed(capsule_pts((0, -4), (16, 60), 34 if near else 32))
    shin = smooth_closed(capsule_pts((16, 62), (-52, 70), 26 if near else 24))
    if near:
        body = form(thigh, col, sh, off=(6, 6)) + form(shin, col, sh, off=(5, 5))
    else:
        body = path(thigh, sh) + path(shin, sh)
    sole = ell_d(-72, 64, 16, 26)
    body += path(sole, c["sole"] if near else sh)
    if near and name != "pomrik":
        for k in (-1, 0, 1):
            body += circle(-86, 64 + k * 16, 6, c["sole"])
    hx, hy = HIP_NEAR if near else HIP_FAR
    return group(body, "leg-right" if near else "leg-left", HIP[0] + hx, HIP[1] + hy)


def tail_side(name, c):
    if name == "wubbin":
        cl = [(0, 0), (-40, 20), (-100, 50), (-160, 66), (-210, 60), (-240, 44)]
        d = smooth_closed(taper(cl, 28, 12))
        body = form(d, c["fur"], c["fur_sh"], off=(4, 6))
    elif name == "tazzle":
        cl = [(0, 0), (-50, -20), (-96, -70), (-116, -140), (-100, -210), (-70, -246)]
        d = smooth_closed(taper(cl, 34, 34))
        rings = ""
        for (x, y, a) in ((-60, -30, 40), (-104, -100, 75), (-114, -170, 100), (-88, -228, 125)):
            rings += group(stroke("M-56 0Q0 14 56 0", "#8E3F26", 22), None, x, y, rot=a - 90)
        body = form(d, c["fur"], c["fur_sh"], off=(6, 6), extra=rings)
    elif name == "flinny":
        cl = [(0, 0), (-50, 30), (-110, 56), (-170, 50), (-200, 20)]
        d = smooth_closed(taper(cl, 26, 10))
        spade = smooth_closed([(-200, 20), (-226, 4), (-236, -26), (-214, -48), (-206, -18), (-186, -30), (-180, -4)])
        body = form(spade, c["crest"], c["crest_sh"], off=(4, 4)) + form(d, c["fur"], c["fur_sh"], off=(4, 6))
        for x, y in ((-50, 10), (-100, 34), (-150, 34)):
            body += path(smooth_closed([(x - 10, y + 2), (x, y - 14), (x + 10, y + 2)]), c["crest"])
    else:
        d = smooth_closed(scallop(dense(ellipse_pts(-14, 0, 30, 24, 8), 4), 6, 6))
        body = form(d, c["fur"], c["fur_sh"], off=(4, 4))
    return group(body, "tail", HIP[0] + TAIL_ROOT[0], HIP[1] + TAIL_ROOT[1])


def head_crawl(name, c):
    """The same head as sitting, carried on the neck at the front of the body."""
    h = head(name, c)
    nx, ny = HIP[0] + TIP[0] + 40, HIP[1] + TIP[1] - 40
    return h.replace('id="head" transform="translate(0 -150)"', 'id="head" transform="translate(%s %s)"' % (f(nx), f(ny)), 1), (nx, ny)


def main():
    for name, c in BABIES.items():
        set_clip_prefix(name[:3] + "-c")
        shadow = group(ellipse(0, 0, 250, 22, INK, opacity="0.12"), "shadow", 50, 90)
        far = arm_side(name, c, False) + leg_side(name, c, False)
        tl = tail_side(name, c)
        tor = torso_side(name, c)
        near = leg_side(name, c, True) + arm_side(name, c, True)
        hd, (nx, ny) = head_crawl(name, c)
        body = shadow + far + tl + tor + near + hd
        open(os.path.join(OUT, name, "crawl.svg"), "w").write(svg_doc(group(body, "body"), VB))
        # previews: the face turned towards where the baby crawls
        set_clip_prefix(name[:3] + "-q")
        fx, fy = nx + 40, ny - 130
        ears = ear(name, c, 1) + ear(name, c, -1)
        for label, e, m in (("crawl", "high", "high"), ("crawl-neutral", "neutral", "neutral")):
            fb = face_svg(name, c, e, m, with_ears=False)
            comp = shadow + far + tl + tor + near + group(ears, None, nx + 10, fy) + hd + group(fb, None, fx, fy)
            open(os.path.join(PREV, "%s-%s.svg" % (name, label)), "w").write(svg_doc(comp, VB))


if __name__ == "__main__":
    main()
