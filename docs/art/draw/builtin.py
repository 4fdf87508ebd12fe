"""The art that ships with the app itself: the intro's mark, the title's logo, backdrop and start button, the
shell's home and confirm icons and spinner, and the error scene's picture and buttons."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import cloud, tree, flower, button_disc, dot_ring
from entrances import SH, sparkle

# ---------------------------------------------------------------- logo
LETTERS = [
    ("p", "M0 100V0H30C68 0 68 56 30 56H0", 0, CORAL, "#D65842"),
    ("u", "M0 38V70C0 104 50 104 50 70V38M50 38V100", 96, MARIGOLD, "#DE9A1F"),
    ("d", "M52 0V100M52 70C52 36 0 36 0 70C0 104 52 104 52 70", 184, LEAF, "#45955A"),
    ("l", "M0 0V80C0 96 8 100 20 100", 276, LAGOON, "#23889A"),
    ("e", "M4 68H52C52 36 0 36 0 70C0 100 34 106 50 92", 330, PLUM, "#734C93"),
    ("t", "M14 4V78C14 96 22 100 36 100M0 40H34", 420, ROSE, "#D9708F"),
]


def logo():
    W = 26
    out = ""
    border = ""
    for (ch, d, x, col, sh) in LETTERS:
        border += group(stroke(d, SAND, W + 30), None, x + 3, 8)
        border += group(stroke(d, WHITE, W + 30), None, x, 0)
    out += group(border, "backing")
    for (ch, d, x, col, sh) in LETTERS:
        g = stroke(d, sh, W, transform="translate(3 5)") + stroke(d, col, W)
        # a small highlight near the top of each letter
        hl = {"p": "M-2 16V30", "u": "M0 50V58", "d": "M52 12V22", "l": "M0 12V24", "e": "M8 60Q14 50 24 48", "t": "M14 14V24"}[ch]
        g += stroke(hl, WHITE, 7, opacity="0.75")
        # pivot at the middle of the letter's foot, for bounces
        cx = {"p": 24, "u": 25, "d": 26, "l": 8, "e": 26, "t": 17}[ch]
        out += group(group(g, None, -cx, -100), "letter-" + ch, x + cx, 100)
    return group(group(out, None, -228, -50), "logo", 0, 0)


# ---------------------------------------------------------------- title backdrop
def house(x, y, s):
    out = ""
    wall = "M%s %sL%s %sL%s %sL%s %sZ" % (f(x - s), f(y), f(x - s), f(y - s * 1.1), f(x + s), f(y - s * 1.1), f(x + s), f(y))
    out += form(wall, "#FFF8EC", "#EADBC4", off=(s * 0.1, 0))
    roof = smooth_closed([(x - s * 1.3, y - s * 1.05), (x, y - s * 2.1), (x + s * 1.3, y - s * 1.05)], tension=0.3)
    out += form(roof, "#F4A392", "#E48A7A", off=(s * 0.08, s * 0.05))
    out += path("M%s %sL%s %sL%s %sL%s %sZ" % (f(x + s * 0.5), f(y - s * 1.7), f(x + s * 0.5), f(y - s * 2.2), f(x + s * 0.78), f(y - s * 2.2), f(x + s * 0.78), f(y - s * 1.45)), "#E9C79A")
    out += path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(x - s * 0.22), f(y), f(x - s * 0.22), f(y - s * 0.5), f(x), f(y - s * 0.75), f(x + s * 0.22), f(y - s * 0.5), f(x + s * 0.22), f(y)), "#A9DDE4")
    for wx in (-0.65, 0.65):
        out += path("M%s %sh%sv%sh%sZ" % (f(x + wx * s - s * 0.18), f(y - s * 0.78), f(s * 0.36), f(s * 0.34), f(-s * 0.36)), "#CBEAF0")
    return out


def backdrop():
    W, H = 2520, 1080
    sky = path("M0 0H%sV%sH0Z" % (W, H), MIST)
    sun = circle(1720, 230, 150, "#FBEBC2", opacity="0.8") + circle(1720, 230, 104, "#FCE0A0")
    for k in range(12):
        a = 2 * math.pi * k / 12
        sun += stroke("M%s %sL%s %s" % (f(1720 + 128 * math.cos(a)), f(230 + 128 * math.sin(a)), f(1720 + 168 * math.cos(a)), f(230 + 168 * math.sin(a))), "#FCE0A0", 14, opacity="0.9")
    clouds = ""
    for (x, y, s) in [(420, 240, 110), (1040, 150, 80), (2160, 300, 120), (1400, 340, 60), (240, 470, 60)]:
        clouds += cloud(x, y, s)
    far = path(smooth_open([(0, 640), (300, 560), (640, 600), (980, 520), (1340, 590), (1700, 530), (2080, 580), (2520, 520)]) + "L2520 1080L0 1080Z", "#E6F1DE")
    for (x, y, r) in [(560, 600, 22), (610, 606, 16), (1560, 560, 20), (2250, 560, 24), (2300, 566, 16)]:
        far += tree(x, y, r, "#CFE5C6", "#BDD9B2", "#E3CCA8")
    mid = path(smooth_open([(0, 760), (260, 690), (620, 720), (940, 660), (1260, 700), (1620, 640), (1980, 700), (2300, 650), (2520, 690)]) + "L2520 1080L0 1080Z", SAGE)
    mid += house(1860, 700, 58)
    for (x, y, r) in [(200, 720, 44), (300, 716, 30), (1100, 690, 40), (2120, 686, 46), (2420, 676, 34), (760, 714, 32)]:
        mid += tree(x, y, r)
    near = path(smooth_open([(0, 900), (380, 850), (820, 880), (1260, 840), (1700, 870), (2120, 840), (2520, 880)]) + "L2520 1080L0 1080Z", "#C7DFB6")
    near += path(smooth_closed([(1130, 1080), (1220, 980), (1400, 900), (1600, 830), (1760, 760), (1842, 712), (1858, 712),
                                (1800, 770), (1690, 850), (1540, 930), (1450, 1000), (1440, 1080)], tension=0.8), "#EBD9B4")
    # a little picket fence on the left and right
    fence = ""
    for side in ((120, 860), (1980, 850)):
        x0, y0 = side
        fence += stroke("M%s %sL%s %s" % (f(x0), f(y0 - 40), f(x0 + 420), f(y0 - 44)), "#F3E6CC", 14)
        for k in range(8):
            x = x0 + k * 60
            fence += path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (f(x - 12), f(y0 + 10), f(x - 12), f(y0 - 62), f(x), f(y0 - 78), f(x + 12), f(y0 - 62), f(x + 12), f(y0 + 10)), "#FFF8EC")
            fence += path("M%s %sL%s %sL%s %sZ" % (f(x + 4), f(y0 + 10), f(x + 12), f(y0 - 62), f(x + 12), f(y0 + 10)), "#EADBC4")
    flowers = ""
    import random
    rnd = random.Random(7)
    cols = ["#F7A999", "#FBD27C", "#F6B8CF", "#C2A9DB"]
    for k in range(34):
        x = rnd.uniform(40, 2480)
        if 860 < x < 1660:
            continue
        y = rnd.uniform(930, 1050)
        flowers += flower(x, y, rnd.uniform(9, 14), cols[k % 4])
    for k in range(30):
        x = rnd.uniform(40, 2480)
        y = rnd.uniform(900, 1060)
        flowers += stroke("M%s %sq6 -22 10 -30M%s %sq-4 -16 -12 -22" % (f(x), f(y), f(x + 6), f(y)), "#AFD3A0", 6)
    body = (group(sky + sun, "sky") + group(clouds, "clouds") + group(far, "far") + group(mid, "middle") +
            group(near + fence + flowers, "near"))
    return body


# ---------------------------------------------------------------- buttons and marks
def start_button():
    R = 150
    base = ellipse(0, 18, R, R, "#C9503E")
    face = form(ell_d(0, 0, R, R), CORAL, "#E45E49", off=(10, 12),
                hl=path("M-110 -40A118 118 0 0 1 -40 -112", "none", stroke="#F8A393", stroke_width="16", stroke_linecap="round"))
    tri = smooth_closed([(-42, -70), (-30, -78), (76, -10), (76, 10), (-30, 78), (-42, 70)], tension=0.6)
    icon = path(tri, "#C9503E", transform="translate(6 8)") + path(tri, CREAM) + ellipse(-26, -40, 7, 14, WHITE, opacity="0.8")
    return group(group(base, "base") + group(face, "face") + group(icon, "icon"), "start-button", 0, 0)


def house_icon(door=LAGOON):
    roof = smooth_closed([(-56, -4), (0, -54), (56, -4), (46, 4), (0, -36), (-46, 4)], tension=0.4)
    wall = smooth_closed([(-36, -10), (36, -10), (38, 44), (-38, 44)], tension=0.15)
    chimney = "M22 -46h14v24h-14Z"
    out = path(chimney, CREAM)
    out += path(wall, CREAM) + path(roof, WHITE)
    out += path("M-11 44V18Q-11 6 0 6Q11 6 11 18V44Z", door)
    return out


def home_icons():
    """The home button's icon, and the armed state that a second tap confirms."""
    home = button_disc(LAGOON, "#26919E", "#1E7A86") + group(house_icon("#1E7A86"), None, 0, 2)
    confirm = dot_ring() + button_disc(MARIGOLD, "#E29E22", "#C98A16") + group(house_icon(CORAL), None, 0, 2)
    return group(home, "home", 0, 0), group(confirm, "confirm", 0, 0)


def brand_mark():
    cols = [(CORAL, "#D65842"), (MARIGOLD, "#DE9A1F"), (LAGOON, "#23889A")]
    out = ""
    for i, (c, sh) in enumerate(cols):
        petal = smooth_closed([(0, -8), (30, -60), (24, -130), (-10, -168), (-44, -140), (-40, -80)])
        g = form(petal, c, sh, off=(6, 6), hl=ellipse(-18, -130, 7, 14, WHITE, opacity="0.5", transform="rotate(20 -18 -130)"))
        out += group(g, "petal-%d" % (i + 1), 0, 0, rot=i * 120)
    centre = circle(0, 0, 38, CREAM) + circle(0, 0, 18, PLUM) + circle(-6, -6, 6, WHITE, opacity="0.8")
    return group(out + group(centre, "centre"), "brand", 0, 0)


def spinner():
    cols = [CORAL, MARIGOLD, LEAF, LAGOON, PLUM, ROSE, CORAL, MARIGOLD]
    out = ""
    for k in range(8):
        a = 2 * math.pi * k / 8 - math.pi / 2
        r = 10 + k * 2.2
        x, y = 80 * math.cos(a), 80 * math.sin(a)
        d = circle(0, 0, r, cols[k]) + circle(-r * 0.35, -r * 0.35, r * 0.3, WHITE, opacity="0.7")
        out += group(d, "dot-%d" % (k + 1), x, y)
    return group(out, "spinner", 0, 0)


# ---------------------------------------------------------------- the error scene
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


def retry_close_icons():
    arc = "M30 -22A36 36 0 1 0 36 10"
    retry_icon = stroke(arc, "#3A7F4C", 16, transform="translate(2 3)") + stroke(arc, CREAM, 16)
    head = smooth_closed([(14, -38), (48, -40), (40, -6)], tension=0.2)
    retry_icon += path(head, CREAM)
    x = "M-24 -24L24 24M24 -24L-24 24"
    close_icon = stroke(x, "#B24F3E", 18, transform="translate(2 3)") + stroke(x, CREAM, 18)
    return (group(button_disc(LEAF, SH[LEAF], "#3A7F4C") + retry_icon, "retry", 0, 0),
            group(button_disc(CORAL, SH[CORAL], "#C9503E") + close_icon, "close", 0, 0))


def main():
    set_clip_prefix("logo-")
    write("Builtin/Title/logo.svg", logo(), (-290, -100, 580, 200))
    set_clip_prefix("bd-")
    write("Builtin/Title/backdrop.svg", backdrop(), (0, 0, 2520, 1080))
    set_clip_prefix("start-")
    write("Builtin/Title/start-button.svg", start_button(), (-170, -170, 340, 360))
    set_clip_prefix("home-")
    home, confirm = home_icons()
    write("Builtin/Shell/home-icon.svg", home, (-100, -100, 200, 200))
    write("Builtin/Shell/confirm-icon.svg", confirm, (-100, -100, 200, 200))
    set_clip_prefix("brand-")
    write("Builtin/Intro/brand.svg", brand_mark(), (-200, -200, 400, 400))
    write("Builtin/Shell/spinner.svg", spinner(), (-120, -120, 240, 240))
    set_clip_prefix("err-")
    write("Builtin/Shell/error-picture.svg", error_picture(), (-320, -240, 640, 640))
    retry, close = retry_close_icons()
    write("Builtin/Shell/retry-icon.svg", retry, (-90, -90, 180, 180))
    write("Builtin/Shell/close-icon.svg", close, (-90, -90, 180, 180))


if __name__ == "__main__":
    main()
