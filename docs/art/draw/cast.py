import math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from svg import *

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "characters")
PREV = "/tmp/prev"

# Rig layout, in file units (y down). Hip centre is the origin of the baby.
NECK = (0, -150)          # head pivot
FACE = (0, -280)          # face centre (head centre), = NECK + (0, -130)
HEAD_C = -130             # face centre in head-local coordinates
SHOULDER = (88, -116)     # +x side; the -x side is mirrored
HIP = (58, 14)
TAIL_BASE = (46, 30)
TORSO_TIP = (0, -160)
EYE = (64, 22)
NOSE = (0, 52)
MOUTH = (0, 80)
WHISKER = (58, 62)
VB = (-300, -520, 600, 640)

MOODS = ["very-low", "low", "neutral", "high", "very-high"]
EYE_EXTRA = ["closed", "wide", "half", "wince"]
MOUTH_EXTRA = ["o", "suck", "chew", "pout", "flat", "strain"]

TEAR = "#8ED3E0"
DIAPER = "#FFFFFF"
DIAPER_SH = "#DCD3E6"
DIAPER_BAND = "#EEE8F3"
TEAR_HL = "#FFFFFF"
TONGUE = ROSE
TONGUE_SH = "#D9708F"


def taper(center, r0, r1, n=5):
    """A tapering tube along a centreline polyline, rounded at the tip."""
    pts_l, pts_r = [], []
    m = len(center)
    for i, p in enumerate(center):
        a = center[min(i + 1, m - 1)]
        b = center[max(i - 1, 0)]
        ang = math.atan2(a[1] - b[1], a[0] - b[0])
        r = r0 + (r1 - r0) * i / (m - 1)
        nx, ny = -math.sin(ang), math.cos(ang)
        pts_l.append((p[0] + nx * r, p[1] + ny * r))
        pts_r.append((p[0] - nx * r, p[1] - ny * r))
    end = center[-1]
    prev = center[-2]
    ang = math.atan2(end[1] - prev[1], end[0] - prev[0])
    cap = []
    for i in range(1, n):
        t = ang + math.pi / 2 - math.pi * i / n
        cap.append((end[0] + r1 * math.cos(t), end[1] + r1 * math.sin(t)))
    return pts_l + cap + pts_r[::-1]


def scallop(loop, bumps, amp, per=8):
    """Offsets a closed outline outwards in round bumps (wool)."""
    # resample by arc length
    segs = []
    n = len(loop)
    total = 0
    for i in range(n):
        a, b = loop[i], loop[(i + 1) % n]
        l = math.hypot(b[0] - a[0], b[1] - a[1])
        segs.append((a, b, l))
        total += l
    out = []
    count = bumps * per
    for k in range(count):
        s = total * k / count
        for a, b, l in segs:
            if s <= l:
                t = s / l if l else 0
                x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
                tx, ty = (b[0] - a[0]) / l, (b[1] - a[1]) / l
                break
            s -= l
        ph = (k % per) / per
        off = amp * math.sin(math.pi * ph) ** 0.6
        # outward normal for a clockwise (screen) loop
        out.append((x + ty * off, y - tx * off))
    return out


def dense(loop, steps=6):
    """Samples the smooth closed curve through loop as a polyline."""
    n = len(loop)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = loop[(i - 1) % n], loop[i], loop[(i + 1) % n], loop[(i + 2) % n]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    return out


# ---------------------------------------------------------------- babies
BABIES = {
    "wubbin": dict(
        fur="#9A6A48", fur_sh="#7A4F33", fur_hl="#B98A66",
        pale=CREAM, pale_sh=SAND,
        limb="#8A5C3D", limb_sh="#6C4630",
        sole="#C99B7A", brow="#6C4630", cheek=ROSE, cheek_op=0.6,
        band="#CDEBEF", tab=LAGOON, tab_sh="#23889A", print_=LAGOON,
        nose="#4A3340",
    ),
    "tazzle": dict(
        fur="#D9663E", fur_sh="#B24F2E", fur_hl="#EE8A5C",
        pale=CREAM, pale_sh=SAND,
        limb="#5E3B3C", limb_sh="#46303A",
        sole="#8A5A58", brow="#8E3F26", cheek=ROSE, cheek_op=0.7,
        band="#FCE6B8", tab=MARIGOLD, tab_sh="#DE9A1F", print_=MARIGOLD,
        nose=INK,
    ),
    "pomrik": dict(
        fur="#F4EDF9", fur_sh="#DCCDEB", fur_hl="#FFFFFF",
        pale="#D9C6EA", pale_sh="#BFA6D8",
        limb="#C7B0DF", limb_sh="#A98FC8",
        sole="#8E7AA6", brow="#A98FC8", cheek=ROSE, cheek_op=0.65,
        band="#FBD3E1", tab=ROSE, tab_sh="#D9708F", print_=ROSE,
        nose="#E0769B",
    ),
    "flinny": dict(
        fur=LEAF, fur_sh="#45955A", fur_hl="#86CE8F",
        pale="#E6F2B8", pale_sh="#C9DE93",
        limb=LEAF, limb_sh="#45955A",
        sole="#E6F2B8", brow="#3E8250", cheek="#F58FA8", cheek_op=0.9,
        band="#E2D4EE", tab=PLUM, tab_sh="#734C93", print_=PLUM,
        crest=MARIGOLD, crest_sh="#E0961B",
        nose=INK,
    ),
}

TORSO_HALF = [(0, -168), (58, -160), (90, -130), (110, -74), (118, -14), (108, 36), (70, 62), (0, 70)]


def torso_shape(name):
    if name == "pomrik":
        base = dense(mirror_loop([(0, -160), (58, -154), (90, -126), (106, -72), (112, -14), (102, 34), (66, 58), (0, 64)]), 4)
        return smooth_closed(scallop(base, 13, 11))
    if name == "tazzle":
        return smooth_closed(mirror_loop([(0, -166), (62, -158), (96, -128), (114, -74), (120, -16), (110, 36), (70, 62), (0, 70)]))
    if name == "flinny":
        return smooth_closed(mirror_loop([(0, -164), (54, -158), (86, -128), (108, -72), (120, -12), (112, 38), (72, 64), (0, 72)]))
    return smooth_closed(mirror_loop(TORSO_HALF))


def diaper(c):
    # waistband dips towards the middle; clipped to the torso outline
    d = "M-140 -46C-80 -38 -40 -22 0 -22C40 -22 80 -38 140 -46L140 120L-140 120Z"
    band = "M-140 -46C-80 -38 -40 -22 0 -22C40 -22 80 -38 140 -46L140 -32C80 -24 40 -8 0 -8C-40 -8 -80 -24 -140 -32Z"
    out = path(d, DIAPER_SH)
    out += path(d, DIAPER, transform="translate(-10 -6)")
    out += path(band, c["band"])
    # printed dots on the diaper
    for (x, y) in [(-60, 10), (-20, 28), (24, 8), (64, 26), (-86, 38), (4, 50), (48, 52)]:
        out += circle(x, y, 5.5, c["print_"], opacity="0.55")
    return out


def tabs(c):
    out = ""
    for s in (1, -1):
        d = smooth_closed([(s * 84, -40), (s * 112, -46), (s * 118, -30), (s * 108, -14), (s * 84, -18)])
        out += path(d, c["tab_sh"])
        out += path(d, c["tab"], transform="translate(%s -3)" % f(-2 * s))
    return out


def torso(name, c):
    d = torso_shape(name)
    extra = ""
    behind = ""
    if name == "wubbin":
        extra += path(smooth_closed(ellipse_pts(0, -88, 62, 58, 10)), CREAM)
        extra += path(smooth_closed(ellipse_pts(6, -80, 56, 52, 10)), CREAM)
    if name == "tazzle":
        extra += path(smooth_closed(mirror_loop([(0, -158), (52, -150), (70, -112), (54, -66), (22, -36), (0, -30)])), "#9A4428")
        extra += ellipse(-18, -112, 14, 8, "#B65A38", transform="rotate(-25 -18 -112)")
    if name == "flinny":
        extra += path(smooth_closed(ellipse_pts(0, -86, 58, 62, 10)), c["pale"])
        for y in (-118, -96, -74, -52):
            w = 50 - abs(y + 85) * 0.5
            extra += stroke("M%s %sQ0 %s %s %s" % (f(-w), f(y), f(y + 8), f(w), f(y)), c["pale_sh"], 5)
        # little wings, behind the body
        for s in (1, -1):
            wing = smooth_closed([(s * 60, -150), (s * 110, -196), (s * 168, -214), (s * 160, -178), (s * 182, -158), (s * 158, -132), (s * 168, -104), (s * 120, -112), (s * 86, -110)])
            behind += form(wing, c["crest"], c["crest_sh"], off=(s * 6, 7))
            behind += stroke("M%s -150Q%s -180 %s -206" % (f(s * 84), f(s * 120), f(s * 162)), c["crest_sh"], 6)
            behind += stroke("M%s -136Q%s -146 %s -156" % (f(s * 96), f(s * 140), f(s * 176)), c["crest_sh"], 6)
            behind += stroke("M%s -124Q%s -120 %s -110" % (f(s * 100), f(s * 136), f(s * 162)), c["crest_sh"], 6)
    extra += diaper(c)
    hl = ""
    if name == "wubbin":
        hl = ellipse(-28, -112, 14, 8, WHITE, transform="rotate(-30 -28 -112)")
    elif name == "flinny":
        hl = ellipse(-30, -120, 12, 7, "#F6FBDF", transform="rotate(-30 -30 -120)")
    elif name == "pomrik":
        hl = ellipse(-40, -110, 16, 9, WHITE, transform="rotate(-30 -40 -110)")
    body = behind + form(d, c["fur"], c["fur_sh"], off=(10, 10), extra=extra, hl=hl) + tabs(c)
    return group(body, "torso", 0, 0)


def arm(name, c, s):
    tip = (s * 34, 62)
    pts = capsule_pts((0, -6), tip, 30)
    d = smooth_closed(pts)
    extra = ""
    if name == "pomrik":
        # a wool sleeve at the shoulder, the hoof at the end
        extra += path(smooth_closed(scallop(dense(ellipse_pts(s * 4, 4, 36, 32, 8), 4), 7, 6)), c["fur"])
        extra += path(ell_d(tip[0], tip[1] + 16, 30, 15), c["sole"])
    body = form(d, c["limb"], c["limb_sh"], off=(s * 6, 6), extra=extra)
    if name == "flinny":
        for k in (-1, 0, 1):
            a = math.radians(90 - s * 24 + k * 32)
            x, y = tip[0] + 29 * math.cos(a), tip[1] + 29 * math.sin(a)
            body += circle(x, y, 9, c["limb_sh"]) + circle(x - 2, y - 2, 7.5, c["limb"])
    if name in ("wubbin", "tazzle"):
        body += ellipse(tip[0] - s * 2, tip[1] + 8, 13, 9, c["sole"])
    body += ellipse(-s * 8, 10, 6, 12, c["fur_hl"] if name != "tazzle" else "#86605C", transform="rotate(%s %s 10)" % (f(-s * 15), f(-s * 8)))
    return group(body, "arm-left" if s > 0 else "arm-right", s * SHOULDER[0], SHOULDER[1])


def leg(name, c, s):
    foot = (s * 32, 50)
    d = smooth_closed(capsule_pts((0, -6), (s * 20, 30), 34))
    fd = ell_d(foot[0], foot[1], 37, 32)
    body = form(d, c["limb"], c["limb_sh"], off=(s * 6, 6))
    body += form(fd, c["limb"], c["limb_sh"], off=(s * 5, 5))
    if name == "pomrik":
        body += clipped(fd, path(ell_d(foot[0], foot[1] + 30, 40, 22), c["sole"]))
        body += stroke("M%s %sL%s %s" % (f(foot[0]), f(foot[1] + 14), f(foot[0]), f(foot[1] + 26)), c["fur_sh"], 4)
    else:
        body += ellipse(foot[0], foot[1] + 6, 16, 13, c["sole"])
        for k in (-1, 0, 1):
            body += circle(foot[0] + k * 14, foot[1] - 16 + abs(k) * 4, 6, c["sole"])
    return group(body, "leg-left" if s > 0 else "leg-right", s * HIP[0], HIP[1])


def tail(name, c):
    if name == "wubbin":
        cl = [(0, 0), (40, 18), (90, 30), (140, 24), (176, 4), (196, -22)]
        d = smooth_closed(taper(cl, 30, 12))
        body = form(d, c["fur"], c["fur_sh"], off=(4, 6), hl=ellipse(96, 20, 18, 5, c["fur_hl"], transform="rotate(-6 96 20)"))
        return group(body, "tail", TAIL_BASE[0], TAIL_BASE[1])
    if name == "tazzle":
        cl = [(0, 0), (50, -10), (100, -50), (124, -110), (118, -170), (94, -212)]
        d = smooth_closed(taper(cl, 34, 34))
        rings = ""
        for t in (0.3, 0.52, 0.74, 0.94):
            i = t * (len(cl) - 1)
            k = int(i)
            fr = i - k
            a, b = cl[k], cl[min(k + 1, len(cl) - 1)]
            x, y = a[0] + (b[0] - a[0]) * fr, a[1] + (b[1] - a[1]) * fr
            ang = math.atan2(b[1] - a[1], b[0] - a[0])
            nx, ny = -math.sin(ang) * 50, math.cos(ang) * 50
            tx, ty = math.cos(ang) * 11, math.sin(ang) * 11
            rings += stroke("M%s %sQ%s %s %s %s" % (f(x - nx), f(y - ny), f(x + tx * 1.6), f(y + ty * 1.6), f(x + nx), f(y + ny)), "#8E3F26", 22)
        body = form(d, c["fur"], c["fur_sh"], off=(6, 6), extra=rings,
                    hl=ellipse(96, -120, 7, 20, c["fur_hl"], transform="rotate(18 96 -120)"))
        return group(body, "tail", TAIL_BASE[0], TAIL_BASE[1])
    if name == "flinny":
        cl = [(0, 0), (50, 24), (110, 30), (156, 10), (180, -24)]
        d = smooth_closed(taper(cl, 28, 10))
        spade = smooth_closed([(180, -24), (206, -40), (214, -70), (196, -92), (186, -64), (166, -74), (160, -48)])
        body = form(spade, c["crest"], c["crest_sh"], off=(4, 4))
        body += form(d, c["fur"], c["fur_sh"], off=(4, 6))
        for x, y in ((60, 4), (100, 8), (138, -2)):
            body += path(smooth_closed([(x - 10, y), (x, y - 14), (x + 10, y)]), c["crest"])
        return group(body, "tail", TAIL_BASE[0], TAIL_BASE[1])
    return ""


def head(name, c):
    """The head group: pivot at the neck; drawn around the face centre."""
    out = ""
    if name == "wubbin":
        d = smooth_closed(mirror_loop([(0, -112), (86, -104), (138, -70), (158, -14), (154, 46), (124, 96), (68, 124), (0, 128)]))
        extra = path(smooth_closed(mirror_loop([(0, 24), (26, 22), (58, 30), (84, 54), (84, 88), (56, 110), (22, 122), (0, 120)])), CREAM)
        extra += path(smooth_closed(mirror_loop([(0, 104), (18, 108), (14, 126), (0, 130)])), CREAM)
        out = form(d, c["fur"], c["fur_sh"], off=(10, 12), extra=extra,
                   hl=ellipse(-66, -78, 26, 13, c["fur_hl"], transform="rotate(-28 -66 -78)"))
    elif name == "tazzle":
        half = [(0, -124), (76, -116), (124, -84), (146, -34), (152, 10), (176, 40), (148, 54), (160, 80), (120, 92), (70, 120), (0, 126)]
        d = smooth_closed(mirror_loop(half))
        extra = path(smooth_closed(mirror_loop([(0, 14), (40, 18), (78, 50), (112, 66), (104, 100), (62, 124), (0, 130)])), CREAM)
        for s in (1, -1):
            extra += path(smooth_closed(ellipse_pts(s * 58, -30, 22, 14, 8, rot=-s * 14)), CREAM)
            extra += path(smooth_closed([(s * 82, 44), (s * 96, 60), (s * 92, 96), (s * 78, 100), (s * 76, 70)]), "#B24F2E")
        out = form(d, c["fur"], c["fur_sh"], off=(10, 12), extra=extra,
                   hl=ellipse(-62, -84, 26, 12, c["fur_hl"], transform="rotate(-25 -62 -84)"))
    elif name == "pomrik":
        base = dense(mirror_loop([(0, -122), (78, -112), (126, -74), (142, -14), (136, 46), (104, 98), (56, 122), (0, 128)]), 5)
        d = smooth_closed(scallop(base, 16, 12))
        plate = smooth_closed(mirror_loop([(0, -52), (56, -46), (104, -4), (110, 56), (82, 106), (40, 124), (0, 126)]))
        wool_hl = ""
        out = form(d, c["fur"], c["fur_sh"], off=(10, 12), extra="",
                   hl=ellipse(-74, -74, 20, 11, c["fur_hl"], transform="rotate(-30 -74 -74)"))
        out += form(plate, c["pale"], c["pale_sh"], off=(6, 7),
                    hl=ellipse(-58, -18, 14, 7, "#E9DDF4", transform="rotate(-25 -58 -18)"))
    elif name == "flinny":
        d = smooth_closed(mirror_loop([(0, -124), (76, -114), (122, -76), (140, -16), (144, 46), (122, 98), (70, 124), (0, 128)]))
        extra = path(smooth_closed(mirror_loop([(0, 36), (50, 40), (88, 66), (80, 104), (44, 122), (0, 126)])), c["pale"])
        out = ""
        for s in (1, -1):
            horn = smooth_closed([(s * 52, -112), (s * 66, -146), (s * 80, -150), (s * 86, -112)])
            out += form(horn, CREAM, SAND, off=(s * 3, 4))
        out += form(d, c["fur"], c["fur_sh"], off=(10, 12), extra=extra,
                    hl=ellipse(-64, -80, 24, 12, c["fur_hl"], transform="rotate(-28 -64 -80)"))
        # freckles along the brow and the nostrils
        for s in (1, -1):
            for k, (x, y) in enumerate([(96, -30), (110, -12), (104, 6)]):
                out += circle(s * x, y, 5, c["fur_sh"])
            out += ellipse(s * 14, 58, 5, 3.5, c["pale_sh"])
    for s in (1, -1):
        out += ellipse(s * 100, 66, 26, 16, c["cheek"], opacity=c["cheek_op"])
        out += circle(s * 100 - 9, 61, 4, WHITE, opacity="0.7")
    inner = group(out, None, 0, HEAD_C)
    return group(inner, "head", NECK[0], NECK[1])


# ---------------------------------------------------------------- face parts
def eye_variant(v, s, c, scale=1.0):
    """An eye, drawn around its centre; s = +1 for the eye on the +x side."""
    rx, ry = 21 * scale, 26 * scale
    out = ""
    brow = c["brow"]

    def glints(x=-7, y=-10, r=7.5):
        return circle(x * scale, y * scale, r * scale, WHITE) + circle(7 * scale, 9 * scale, 3.4 * scale, WHITE)

    if v == "neutral":
        out += ellipse(0, 0, rx, ry, INK) + glints()
    elif v == "high":
        d = "M%s 6C%s %s %s %s %s 6Q0 -6 %s 6Z" % (f(-rx - 2), f(-rx - 2), f(-ry * 1.45), f(rx + 2), f(-ry * 1.45), f(rx + 2), f(-rx - 2))
        out += path(d, INK) + circle(-7 * scale, -12 * scale, 6.5 * scale, WHITE) + circle(6 * scale, -3 * scale, 2.8 * scale, WHITE)
    elif v == "very-high":
        out += stroke("M%s 6Q0 -26 %s 6" % (f(-rx), f(rx)), INK, 9 * scale)
    elif v == "low":
        lid = "M-40 %sL40 %sL40 60L-40 60Z" % (f(-ry + 2 - s * 6 + 4), f(-ry + 2 + s * 10 + 4))
        out += clipped(lid, ellipse(0, 2, rx, ry, INK) + circle(-7 * scale, -4 * scale, 7.5 * scale, WHITE) + circle(6 * scale, 10 * scale, 4 * scale, WHITE))
        out += stroke("M%s -44Q0 %s %s -32" % (f(-s * 20), f(-46), f(s * 18)), brow, 7)
        drop = smooth_closed([(s * 18, 22), (s * 25, 36), (s * 24, 46), (s * 17, 50), (s * 11, 45), (s * 12, 35)])
        out += path(drop, TEAR) + ellipse(s * 16, 41, 2.5, 3.5, TEAR_HL)
    elif v == "very-low":
        out += stroke("M%s -4Q0 14 %s -4" % (f(-rx), f(rx)), INK, 9 * scale)
        out += stroke("M%s -40Q%s -42 %s -28" % (f(-s * 18), f(s * 2), f(s * 20)), brow, 7)
        tear = smooth_closed([(s * 16, 8), (s * 24, 30), (s * 22, 62), (s * 30, 84), (s * 20, 100), (s * 8, 90), (s * 12, 64), (s * 6, 30)])
        out += path(tear, TEAR, opacity="0.95") + ellipse(s * 18, 90, 4, 5, TEAR_HL, opacity="0.9")
    elif v == "closed":
        out += stroke("M%s 0Q0 14 %s 0" % (f(-rx + 1), f(rx - 1)), INK, 8 * scale)
    elif v == "wide":
        out += ellipse(0, -2, rx * 1.16, ry * 1.16, INK) + circle(-8 * scale, -12 * scale, 9 * scale, WHITE) + circle(8 * scale, 10 * scale, 4 * scale, WHITE)
        out += stroke("M%s -52Q0 -66 %s -52" % (f(-18), f(18)), brow, 7)
    elif v == "half":
        lid = "M-40 -4L40 -4L40 60L-40 60Z"
        out += clipped(lid, ellipse(0, 0, rx, ry, INK) + circle(-6 * scale, 4 * scale, 5.5 * scale, WHITE))
        out += stroke("M%s -4L%s -4" % (f(-rx - 3), f(rx + 3)), brow, 6)
    elif v == "wince":
        out += stroke("M%s -14L%s 0L%s 14" % (f(s * 18), f(-s * 14), f(s * 18)), INK, 9)
    return out


def mouth_variant(v, name, c):
    cat = name in ("wubbin", "tazzle", "pomrik")
    out = ""
    if v == "neutral":
        if cat:
            out += stroke("M-22 -2Q-11 12 0 0Q11 12 22 -2", INK, 7)
        else:
            out += stroke("M-26 -4Q0 16 26 -4", INK, 7)
    elif v == "high":
        d = "M-26 -4Q0 -8 26 -4Q24 28 0 30Q-24 28 -26 -4Z"
        out += path(d, INK) + clipped(d, ellipse(0, 28, 16, 11, TONGUE))
    elif v == "very-high":
        d = "M-34 -8Q0 -14 34 -8Q32 42 0 44Q-32 42 -34 -8Z"
        out += path(d, INK) + clipped(d, ellipse(0, 42, 22, 16, TONGUE) + ellipse(-6, 34, 7, 4, "#F7B5CB"))
    elif v == "low":
        out += stroke("M-22 12Q0 -8 22 12", INK, 8)
    elif v == "very-low":
        d = "M-30 22Q-32 -18 0 -20Q32 -18 30 22Q0 12 -30 22Z"
        out += path(d, INK) + clipped(d, ellipse(0, 24, 20, 12, TONGUE))
    elif v == "o":
        out += ellipse(0, 4, 12, 15, INK) + ellipse(-3, -2, 4, 3, "#5A4A66")
    elif v == "suck":
        out += ellipse(0, 2, 17, 14, TONGUE_SH) + ellipse(-1, 0, 15, 12, TONGUE) + ellipse(0, 3, 7, 6, INK)
    elif v == "chew":
        out += stroke("M-20 2Q-10 -8 0 2Q10 12 20 2", INK, 7)
    elif v == "pout":
        out += ellipse(0, 4, 14, 9, TONGUE_SH) + ellipse(-1, 2, 12, 7, TONGUE) + stroke("M-10 4Q0 0 10 4", INK, 4)
    elif v == "flat":
        out += stroke("M-16 4L16 0", INK, 7)
    elif v == "strain":
        d = "M-24 -6Q0 -10 24 -6Q26 8 24 12Q0 16 -24 12Q-26 8 -24 -6Z"
        out += path(d, INK) + stroke("M-18 3L18 3", "#F7B5CB", 4)
    return out


def ear(name, c, s):
    if name == "wubbin":
        d = ell_d(s * 8, -8, 24, 21)
        body = form(d, c["fur"], c["fur_sh"], off=(s * 5, 5))
        body += ellipse(s * 10, -5, 12, 10, c["limb_sh"])
        return group(body, "ear-left" if s > 0 else "ear-right", s * 128, -62)
    if name == "tazzle":
        outer = smooth_closed([(-s * 36, 10), (-s * 30, -40), (s * 2, -78), (s * 28, -80), (s * 40, -40), (s * 36, 10)])
        inner = smooth_closed([(-s * 20, 4), (-s * 16, -34), (s * 6, -60), (s * 20, -58), (s * 26, -30), (s * 20, 4)])
        body = form(outer, CREAM, SAND, off=(s * 5, 5))
        body += path(smooth_closed([(-s * 28, 10), (-s * 22, -38), (s * 4, -70), (s * 24, -70), (s * 32, -36), (s * 28, 10)]), c["fur"])
        body += path(inner, c["limb"])
        body += path(smooth_closed([(-s * 10, 6), (-s * 6, -28), (s * 8, -46), (s * 16, -30), (s * 12, 6)]), CREAM, opacity="0.85")
        return group(body, "ear-left" if s > 0 else "ear-right", s * 96, -96)
    if name == "pomrik":
        rot = s * 22
        d = smooth_closed(ellipse_pts(s * 44, 10, 52, 22, 12, rot=rot))
        body = form(d, c["pale"], c["pale_sh"], off=(s * 4, 5))
        body += path(smooth_closed(ellipse_pts(s * 48, 10, 34, 11, 10, rot=rot)), "#F4B3C9")
        return group(body, "ear-left" if s > 0 else "ear-right", s * 118, -34)
    return ""


def nose(name, c):
    if name == "wubbin":
        d = smooth_closed([(0, 12), (-16, 2), (-22, -8), (-12, -14), (0, -12), (12, -14), (22, -8), (16, 2)])
        body = path(d, c["nose"]) + ellipse(-7, -7, 6, 3.5, "#8A6A7E")
    elif name == "tazzle":
        d = smooth_closed([(0, 10), (-14, 0), (-16, -8), (0, -10), (16, -8), (14, 0)])
        body = path(d, c["nose"]) + ellipse(-5, -5, 5, 2.5, "#6F607E")
    elif name == "pomrik":
        d = smooth_closed([(0, 10), (-13, -1), (-15, -8), (0, -9), (15, -8), (13, -1)])
        body = path(d, c["nose"]) + ellipse(-5, -4, 4.5, 2.5, "#F6B9CD")
        body += stroke("M0 8L0 18", "#B2789A", 4)
    else:
        return ""
    return group(body, "nose", NOSE[0], NOSE[1])


def whisker(name, c, s):
    if name not in ("wubbin", "tazzle"):
        return ""
    col = CREAM if name == "wubbin" else WHITE
    body = ""
    for (dy, ex, ey) in ((-8, 60, -20), (2, 64, 2), (12, 56, 22)):
        body += stroke("M0 %sQ%s %s %s %s" % (f(dy), f(s * ex * 0.5), f(dy + (ey - dy) * 0.3 - 3), f(s * ex), f(ey)), col, 4, opacity="0.9")
    return group(body, "whisker-left" if s > 0 else "whisker-right", s * WHISKER[0], WHISKER[1])


def hair(name, c):
    if name == "pomrik":
        tuft = smooth_closed(scallop(dense(ellipse_pts(0, -16, 54, 28, 10), 4), 7, 9))
        body = form(tuft, c["fur"], c["fur_sh"], off=(6, 6))
        curl = smooth_closed([(-6, -36), (-4, -62), (16, -78), (40, -74), (48, -56), (36, -42), (20, -48), (24, -60), (34, -58)])
        d = "M-8 -30C-14 -54 2 -80 28 -78C48 -76 54 -54 42 -44C32 -36 18 -42 20 -54C21 -60 28 -62 32 -58"
        body += stroke(d, c["fur_sh"], 24)
        body += stroke(d, c["fur"], 16, transform="translate(-2 -2)")
        body += stroke("M-16 -14Q0 -24 16 -12", c["fur_sh"], 5)
        body += ellipse(-20, -24, 9, 5, WHITE)
        return group(body, "hair", 0, -112)
    if name == "flinny":
        body = ""
        for (x, h, w) in ((-44, 34, 22), (44, 34, 22), (-20, 50, 26), (20, 50, 26), (0, 62, 28)):
            pass
        # three soft spines fanning out from the crown
        for (x, rot, h, w) in ((-36, -30, 66, 27), (36, 30, 66, 27), (0, 0, 96, 34)):
            pts = [(-w * 0.55, 8), (-w, -h * 0.35), (-w * 0.7, -h * 0.8), (0, -h), (w * 0.7, -h * 0.8), (w, -h * 0.35), (w * 0.55, 8)]
            d = smooth_closed(pts, tension=0.9)
            body += group(form(d, c["crest"], c["crest_sh"], off=(4, 6)) + stroke("M0 0L0 %s" % f(-h * 0.6), c["crest_sh"], 5, opacity="0.6"), None, x, 0, rot=rot)
        body += ellipse(-9, -68, 6, 13, "#FCD57F", transform="rotate(15 -9 -68)")
        return group(body, "hair", 0, -112)
    return ""


def face_parts(name, c, ears_only=False):
    scale = 1.12 if name == "flinny" else 1.0
    ears = ear(name, c, 1) + ear(name, c, -1)
    eyes = {}
    for s in (1, -1):
        key = "eye-left" if s > 0 else "eye-right"
        eyes[s] = {v: eye_variant(v, s, c, scale) for v in MOODS + EYE_EXTRA}
    mouths = {v: mouth_variant(v, name, c) for v in MOODS + MOUTH_EXTRA}
    return ears, eyes, mouths, nose(name, c), whisker(name, c, 1) + whisker(name, c, -1), hair(name, c)


def face_svg(name, c, eye_pick=None, mouth_pick=None, with_ears=True):
    ears, eyes, mouths, nose_g, whiskers, hair_g = face_parts(name, c)
    out = ears if with_ears else ""
    out += hair_g
    for s in (1, -1):
        key = "eye-left" if s > 0 else "eye-right"
        vs = [eye_pick] if eye_pick else MOODS + EYE_EXTRA
        kids = "".join(group(eyes[s][v], "%s-%s" % (key, v)) for v in vs)
        out += group(kids, key, s * EYE[0], EYE[1])
    out += nose_g + whiskers
    vs = [mouth_pick] if mouth_pick else MOODS + MOUTH_EXTRA
    out += group("".join(group(mouths[v], "mouth-" + v) for v in vs), "mouth", MOUTH[0], MOUTH[1])
    return out


def main():
    os.makedirs(PREV, exist_ok=True)
    for name, c in BABIES.items():
        set_clip_prefix(name[:3] + "-b")
        parts = {
            "tail": tail(name, c), "torso": torso(name, c),
            "legs": leg(name, c, 1) + leg(name, c, -1),
            "arms": arm(name, c, 1) + arm(name, c, -1),
            "head": head(name, c),
        }
        shadow = group(ellipse(0, 0, 150, 20, INK, opacity="0.12"), "shadow", 0, 90)
        parts["shadow"] = shadow
        body = shadow + parts["tail"] + parts["torso"] + parts["legs"] + parts["arms"] + parts["head"]
        d = os.path.join(OUT, name)
        os.makedirs(d, exist_ok=True)
        open(os.path.join(d, "body.svg"), "w").write(svg_doc(group(body, "body"), VB))
        set_clip_prefix(name[:3] + "-f")
        open(os.path.join(d, "face.svg"), "w").write(svg_doc(group(face_svg(name, c), "face", FACE[0], FACE[1]), VB))
        # previews: one per mood, and the reactions
        ears = ear(name, c, 1) + ear(name, c, -1)
        picks = [(m, m, m) for m in MOODS] + [("closed", "closed", "neutral"), ("wide", "wide", "o"), ("half", "half", "flat"),
                                              ("wince", "wince", "strain"), ("suck", "neutral", "suck"), ("chew", "closed", "chew"), ("pout", "half", "pout")]
        for label, e, m in picks:
            set_clip_prefix(name[:3] + "-p")
            fb = face_svg(name, c, e, m, with_ears=False)
            comp = parts["shadow"] + parts["tail"] + parts["torso"] + parts["legs"] + parts["arms"] + group(ears, None, FACE[0], FACE[1]) + parts["head"] + group(fb, None, FACE[0], FACE[1])
            open(os.path.join(PREV, "%s-%s.svg" % (name, label)), "w").write(svg_doc(comp, VB))


if __name__ == "__main__":
    main()
