"""The nine entrances of the hub, and the small props of its rooms."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from props import bottle, button_disc, cloud, dot_ring
from world import box, rect, rrect_d, star_d, shade_of, WOOD, WOOD_SH

SH = {CORAL: "#D65842", MARIGOLD: "#DE9A1F", LEAF: "#45955A", LAGOON: "#23889A", PLUM: "#734C93", ROSE: "#D9708F", WHITE: "#DCD3E6", CREAM: SAND}


def sbox(x, y, w, h, c, r=16):
    return box(x, y, w, h, c, SH.get(c, shade_of(c)), r=r)


def sparkle(x, y, r, c=WHITE):
    return path(star_d(x, y, r, r * 0.35, 4), c)


# every entrance stands with its pivot at the middle of its foot, on the floor
def drink():
    inner = bottle(LAGOON, "#23889A").replace('<g id="bottle" transform="translate(0 0)">', '<g transform="scale(1.25)">', 1)
    stand = ellipse(0, -22, 150, 26, SH[MARIGOLD]) + ellipse(0, -34, 150, 26, MARIGOLD) + ellipse(0, -38, 110, 15, "#FBD27C") + ellipse(-60, -42, 24, 5, WHITE, opacity="0.6")
    drop = path(smooth_closed([(0, -590), (14, -552), (12, -536), (0, -530), (-12, -536), (-14, -552)]), "#FFFAEF") + ellipse(-4, -546, 3, 5, WHITE)
    return group(group(stand, "stand") + group(inner, "bottle", 0, -190) + group(drop, "drop"), "drink")


def bath():
    out = ""
    # clawed feet
    for x in (-170, 170):
        out += path(smooth_closed([(x - 30, -60), (x + 30, -60), (x + 22, -10), (x + 36, 0), (x - 36, 0), (x - 22, -10)], tension=0.5), MARIGOLD)
    tub = smooth_closed([(-250, -250), (250, -250), (240, -140), (190, -60), (0, -40), (-190, -60), (-240, -140)], tension=0.7)
    water = ellipse(0, -250, 236, 34, "#A9DDE4") + ellipse(-40, -256, 120, 12, "#CBEAF0")
    rim = path(rrect_d(-270, -280, 540, 44, 22), "#F4FAFB")
    body = form(tub, LAGOON, SH[LAGOON], off=(14, 12), hl=stroke("M-200 -210Q-180 -150 -140 -110", WHITE, 14, opacity="0.5"))
    tap = stroke("M220 -280L220 -340Q220 -370 180 -370L160 -370", "#C7D4D8", 22)
    bubbles = ""
    for i, (x, y, r) in enumerate(((-150, -300, 44), (-80, -330, 60), (10, -310, 50), (90, -340, 40), (-20, -400, 30), (150, -300, 34), (60, -430, 20))):
        bubbles += group(circle(0, 0, r, WHITE, opacity="0.9") + circle(0, 0, r * 0.86, "#EAF6F9") + circle(-r * 0.35, -r * 0.35, r * 0.22, WHITE),
                         "bubble-%d" % (i + 1), x, y)
    duck = ellipse(0, 0, 46, 32, MARIGOLD) + circle(30, -36, 26, MARIGOLD) + path("M52 -40l28 8l-28 8Z", CORAL) + circle(36, -44, 5, INK) + circle(38, -46, 2, WHITE)
    duck += path("M-30 -6Q-10 -30 16 -8Z", SH[MARIGOLD])
    return group(out + group(water, "water") + group(bubbles, "bubbles") + group(body + rim, "tub") + tap + group(duck, "duck", -190, -300), "bath")


def food():
    bowl = smooth_closed([(-190, -200), (190, -200), (170, -110), (110, -50), (0, -36), (-110, -50), (-170, -110)], tension=0.7)
    foot = path(rrect_d(-90, -50, 180, 50, 20), SH[MARIGOLD])
    mash = path(smooth_closed([(-180, -200), (-140, -250), (-80, -262), (-30, -300), (30, -290), (80, -262), (140, -252), (180, -200)], tension=0.8), "#FBE7B5")
    mash += ellipse(-40, -270, 26, 10, "#FFF4D6") + circle(60, -258, 14, CORAL) + circle(90, -244, 12, LEAF) + circle(-100, -236, 12, CORAL)
    b = form(bowl, MARIGOLD, SH[MARIGOLD], off=(12, 10), hl=stroke("M-150 -170Q-130 -120 -90 -90", WHITE, 12, opacity="0.5"))
    for x in (-100, 0, 100):
        b += path(star_d(x, -130, 22, 9), WHITE, opacity="0.6")
    spoon = stroke("M0 0L130 -190", "#C7D4D8", 20) + ellipse(150, -220, 30, 42, "#E3ECEF", transform="rotate(35 150 -220)")
    steam = "".join(stroke("M%s -320Q%s -360 %s -390Q%s -420 %s -450" % (f(x), f(x - 20), f(x), f(x + 20), f(x)), WHITE, 14, opacity="0.7") for x in (-60, 10, 80))
    return group(foot + group(mash, "mash") + group(spoon, "spoon", 40, -240) + group(b, "bowl") + group(steam, "steam"), "food")


def diaper():
    mat = path(rrect_d(-260, -70, 520, 70, 34), SH[ROSE]) + path(rrect_d(-260, -80, 520, 64, 32), ROSE)
    for x in range(-220, 240, 80):
        mat += circle(x, -48, 10, "#F9C3D6")
    d = smooth_closed([(-170, -340), (170, -340), (150, -250), (110, -150), (60, -100), (0, -90), (-60, -100), (-110, -150), (-150, -250)], tension=0.6)
    dia = form(d, WHITE, "#DCD3E6", off=(12, 10))
    dia += path("M-170 -340H170L164 -300Q0 -286 -164 -300Z", "#EEE8F3")
    for (x, y) in ((-70, -250), (10, -200), (80, -260), (-20, -150), (-110, -300), (120, -300)):
        dia += circle(x, y, 12, LAGOON, opacity="0.6")
    tabs = ""
    for s in (1, -1):
        t = smooth_closed([(s * 150, -340), (s * 220, -360), (s * 236, -320), (s * 220, -290), (s * 150, -290)])
        tabs += path(t, SH[LAGOON]) + path(t, LAGOON, transform="translate(%s -4)" % f(-3 * s))
    return group(group(mat, "mat") + group(dia + tabs, "nappy") + group(sparkle(-200, -420, 34, MARIGOLD) + sparkle(190, -460, 26, MARIGOLD) + sparkle(40, -470, 18, MARIGOLD), "sparkles"), "diaper")


def toybox():
    body = sbox(-230, -300, 460, 300, LEAF, r=24)
    body += path(rrect_d(-200, -250, 400, 14, 7), SH[LEAF]) + path(star_d(0, -150, 56, 24), MARIGOLD) + circle(-140, -110, 20, CORAL) + circle(140, -110, 20, LAGOON)
    toys = ""
    ball_d = ell_d(0, 0, 70, 70)
    toys += group(form(ball_d, CORAL, SH[CORAL], off=(8, 8), extra=stroke("M-14 -80Q40 0 -14 80", MARIGOLD, 26) + stroke("M-60 -60Q-20 0 -60 60", WHITE, 18)) +
                  circle(-30, -34, 10, WHITE, opacity="0.7"), "ball", -100, -340)
    toys += group(sbox(-55, -55, 110, 110, MARIGOLD, r=14) + circle(0, 0, 26, WHITE, opacity="0.7"), "block", 40, -330, rot=-12)
    # a plush bunny ear and a rattle
    toys += group(form(smooth_closed(ellipse_pts(0, -60, 24, 70, 10)), ROSE, SH[ROSE], off=(4, 4)) + ellipse(0, -60, 10, 46, "#F9C3D6"), "bunny", 150, -300, rot=16)
    toys += group(stroke("M0 0L0 -90", PLUM, 16) + form(ell_d(0, -120, 40, 40), PLUM, SH[PLUM], off=(5, 5)) + circle(-12, -132, 8, WHITE, opacity="0.6"), "rattle", -10, -300, rot=-20)
    inside = smooth_closed([(-236, 0), (-250, -170), (250, -170), (236, 0)], tension=0.1)
    lid = group(form(inside, SH[LEAF], "#3A7F4C", off=(0, -8)) + path(rrect_d(-200, -150, 400, 120, 30), "#3A7F4C", opacity="0.5") +
                path(star_d(0, -90, 34, 14), MARIGOLD, opacity="0.8"), "lid", 0, -300)
    return group(lid + toys + group(body, "box"), "toybox")


def swing():
    legs = stroke("M-260 0L-170 -620M-80 0L-170 -620M260 0L170 -620M80 0L170 -620", WOOD_SH, 26)
    bar = stroke("M-210 -620L210 -620", WOOD, 34) + stroke("M-210 -628L210 -628", "#F2DCB8", 8)
    seat = stroke("M-100 0L-100 430M100 0L100 430", "#E9C79A", 10)
    seat += sbox(-140, 420, 280, 46, CORAL, r=20)
    seat += ellipse(-60, 432, 30, 6, WHITE, opacity="0.5")
    return group(group(legs, "frame") + group(seat, "seat", 0, -600) + bar, "swing")


def cake():
    plate = ellipse(0, -20, 260, 34, "#E3ECEF") + ellipse(0, -26, 240, 26, WHITE)
    lower = sbox(-200, -220, 400, 200, ROSE, r=30)
    upper = sbox(-140, -360, 280, 150, "#F9C3D6", r=26)
    drip = path("M-200 -200Q-200 -220 -180 -220H180Q200 -220 200 -200V-180Q180 -150 160 -180Q140 -140 120 -180Q90 -130 60 -180Q30 -150 0 -180Q-30 -130 -60 -180Q-90 -150 -120 -180Q-150 -140 -170 -180Q-190 -150 -200 -180Z", WHITE)
    drip2 = path("M-140 -340Q-140 -360 -120 -360H120Q140 -360 140 -340V-320Q120 -290 100 -320Q70 -280 40 -320Q10 -290 -20 -320Q-50 -280 -80 -320Q-110 -290 -140 -320Z", CREAM)
    spr = ""
    for i, (x, y) in enumerate(((-150, -120), (-90, -80), (-30, -130), (40, -90), (110, -130), (160, -80), (-100, -260), (0, -240), (90, -270))):
        spr += group(rect(-12, -4, 24, 8, [MARIGOLD, LAGOON, LEAF, PLUM][i % 4]), None, x, y, rot=(i * 47) % 180)
    candle = sbox(-16, -470, 32, 110, LAGOON, r=10) + stroke("M-12 -440L12 -452M-12 -410L12 -422M-12 -380L12 -392", WHITE, 6, opacity="0.7")
    flame = path(smooth_closed([(0, -540), (18, -500), (14, -482), (0, -474), (-14, -482), (-18, -500)], tension=0.8), MARIGOLD) + path(smooth_closed([(0, -516), (8, -494), (0, -484), (-8, -494)]), "#FFF1C2")
    return group(plate + group(lower + drip + upper + drip2 + spr, "cake") + group(candle, "candle") + group(group(flame, None, 0, 474), "flame", 0, -474), "birthday")


def wardrobe():
    out = sbox(-220, -620, 440, 600, PLUM, r=24)
    out += rect(-200, -600, 400, 560, "#5E3F7A")
    # what peeks from inside: a little dress on a hanger
    out += stroke("M0 -560L0 -530M-50 -510L0 -530L50 -510", "#C7D4D8", 8)
    out += form(smooth_closed([(-50, -510), (50, -510), (80, -300), (-80, -300)], tension=0.4), MARIGOLD, SH[MARIGOLD], off=(5, 5))
    feet = stroke("M-180 -20L-180 0M180 -20L180 0", SH[PLUM], 24)
    crown = path("M-240 -620Q0 -700 240 -620Z", SH[PLUM])
    dl = sbox(0, 0, 200, 560, PLUM, r=18) + path(rrect_d(30, 40, 140, 220, 20), "none", stroke=SH[PLUM], stroke_width="10") + path(rrect_d(30, 300, 140, 220, 20), "none", stroke=SH[PLUM], stroke_width="10") + circle(180, 280, 14, MARIGOLD)
    dr = sbox(-200, 0, 200, 560, PLUM, r=18) + path(rrect_d(-170, 40, 140, 220, 20), "none", stroke=SH[PLUM], stroke_width="10") + path(rrect_d(-170, 300, 140, 220, 20), "none", stroke=SH[PLUM], stroke_width="10") + circle(-180, 280, 14, MARIGOLD)
    # each door hangs on its hinge; the left one stands ajar, narrowed as if turned
    doors = group(group(dl, None, 0, 0), "door-left", -200, -600).replace('translate(-200 -600)', 'translate(-200 -600) scale(0.55 1)', 1) + group(dr, "door-right", 200, -600)
    return group(crown + out + feet + doors, "dress")


def disco():
    string = stroke("M0 -900L0 -520", "#C7D4D8", 8)
    R = 150
    cols = ["#DDE9EF", "#B8CCD8", "#F2F7FA", "#A6BFD0", "#C9B8E0", "#A9DDE4"]
    tiles = ""
    n = 0
    for row in range(-6, 6):
        y = row * 26
        for k in range(-7, 7):
            x = k * 26 + (row % 2) * 13
            tiles += path(rrect_d(x - 11, y - 11 - 370, 22, 22, 4), cols[(row * 7 + k * 3) % len(cols)])
            n += 1
    ball = circle(0, -370, R, "#8FA7B8") + clipped(ell_d(0, -370, R - 4, R - 4), tiles)
    ball += clipped(ell_d(0, -370, R, R), path("M-%s -370A%s %s 0 0 0 %s -370A%s %s 0 0 1 -%s -370Z" % (R, R, R, R, R * 1.3, R * 1.3, R), "#6F889B", opacity="0.3"))
    ball += circle(-60, -430, 26, WHITE, opacity="0.8") + sparkle(-60, -430, 44)
    cap = path(rrect_d(-28, -540, 56, 30, 8), "#C7D4D8")
    facet = group(path(rrect_d(-11, -11, 22, 22, 4), "#F2F7FA"), "facet", 0, 0)
    sp = sparkle(180, -500, 30, MARIGOLD) + sparkle(-200, -300, 24, ROSE) + sparkle(160, -240, 20, LAGOON)
    return group(string + cap + group(ball, "ball") + group(sp, "sparkles"), "dance"), facet


# ---------------------------------------------------------------- small props of the rooms
def clock():
    face = form(ell_d(0, 0, 120, 120), CORAL, SH[CORAL], off=(8, 8)) + circle(0, 0, 96, CREAM)
    for k in range(12):
        a = 2 * math.pi * k / 12
        face += circle(80 * math.cos(a), 80 * math.sin(a), 8 if k % 3 == 0 else 5, "#C9B8A0")
    hour = stroke("M0 10L0 -50", INK, 14)
    minute = stroke("M0 14L0 -76", "#5A4A66", 9)
    pin = circle(0, 0, 12, MARIGOLD)
    return group(group(face, "face") + group(hour, "hand-hour") + group(minute, "hand-minute") + pin, "clock")


def lamp():
    pole = stroke("M0 0L0 -420", WOOD_SH, 16) + path(rrect_d(-80, -20, 160, 24, 12), WOOD_SH)
    shade = smooth_closed([(-70, -560), (70, -560), (120, -420), (-120, -420)], tension=0.2)
    off = form(shade, "#F6D6A8", "#E8BE84", off=(8, 6))
    on = circle(0, -440, 220, "#FFF1C2", opacity="0.45") + form(shade, MARIGOLD, SH[MARIGOLD], off=(8, 6)) + ellipse(0, -420, 100, 18, "#FFF1C2")
    return group(pole + group(off, "lamp-off") + group(on, "lamp-on"), "lamp")


def flower_prop():
    stem = stroke("M0 0Q20 -100 0 -200", "#6FAE76", 14) + form(smooth_closed(ellipse_pts(40, -90, 40, 16, 10, rot=-30)), "#8CC68F", "#6FAE76", off=(3, 3))
    closed = form(smooth_closed([(0, -200), (-30, -240), (-22, -290), (0, -310), (22, -290), (30, -240)], tension=0.8), ROSE, SH[ROSE], off=(4, 4))
    opened = ""
    for k in range(6):
        a = 2 * math.pi * k / 6
        opened += form(smooth_closed(ellipse_pts(44 * math.cos(a), -250 + 44 * math.sin(a), 34, 22, 10, rot=math.degrees(a))), ROSE, SH[ROSE], off=(3, 3))
    opened += circle(0, -250, 28, MARIGOLD) + circle(-8, -258, 8, "#FFF1C2")
    return group(group(stem, "stem") + group(group(closed, None, 0, 200), "head-closed", 0, -200) + group(group(opened, None, 0, 200), "head-open", 0, -200), "flower")


def utensils():
    ladle = stroke("M0 0L0 220", LAGOON, 16) + form(smooth_closed([(-50, 220), (50, 220), (40, 270), (0, 290), (-40, 270)], tension=0.8), LAGOON, SH[LAGOON], off=(4, 4)) + circle(0, 0, 14, "#C7D4D8")
    spatula = stroke("M0 0L0 180", CORAL, 16) + sbox(-40, 180, 80, 110, CORAL, r=14) + stroke("M-16 200L-16 270M16 200L16 270", SH[CORAL], 8) + circle(0, 0, 14, "#C7D4D8")
    whisk = stroke("M0 0L0 130", MARIGOLD, 18)
    for k in (-30, -12, 12, 30):
        whisk += stroke("M0 130Q%s 220 0 280" % f(k * 2), "#C7D4D8", 6)
    whisk += circle(0, 0, 14, "#C7D4D8")
    return group(ladle, "ladle", -160, 0) + group(spatula, "spatula", 0, 0) + group(whisk, "whisk", 160, 0)


def photo_frame():
    outer = rrect_d(-130, -160, 260, 320, 24)
    hole = rrect_d(-96, -126, 192, 252, 14)
    frame = path(outer + hole, SH[MARIGOLD], transform="translate(6 8)", fill_rule="evenodd") + path(outer + hole, MARIGOLD, fill_rule="evenodd")
    frame += stroke("M-110 -130L-110 -30", WHITE, 8, opacity="0.5")
    hook = stroke("M0 -160L0 -200", WOOD_SH, 6) + circle(0, -204, 10, WOOD_SH)
    return group(hook + group(frame, "frame"), "photo-frame")


def clouds():
    return (group(cloud(0, 0, 120), "cloud-1", 0, 0) + group(cloud(0, 0, 90), "cloud-2", 380, 40) + group(cloud(0, 0, 70), "cloud-3", 700, 0))


def movement_hint():
    """A hand with a finger raised, and two arrows: drag me sideways."""
    palm = smooth_closed([(-44, 10), (-46, -40), (-20, -56), (20, -56), (48, -40), (50, 10), (36, 60), (-30, 60)], tension=0.7)
    finger = smooth_closed([(-42, -40), (-42, -130), (-32, -148), (-18, -148), (-8, -130), (-8, -40)], tension=0.5)
    thumb = smooth_closed([(-40, 0), (-80, -24), (-88, -8), (-50, 26)], tension=0.7)
    skin, skin_sh = "#FFE9D2", "#EBCBAA"
    h = form(finger, skin, skin_sh, off=(4, 3)) + form(thumb, skin, skin_sh, off=(3, 3)) + form(palm, skin, skin_sh, off=(6, 5))
    for x in (4, 22, 40):
        h += circle(x, -50, 12, skin_sh) + circle(x - 1, -52, 11, skin)
    for x in (12, 30):
        h += stroke("M%s -40L%s -14" % (f(x), f(x)), skin_sh, 5)
    h += path(rrect_d(-35, -144, 20, 20, 8), "#FFF6EC")
    h += path(rrect_d(-40, 60, 80, 30, 10), LAGOON)
    arrows = ""
    for s_ in (1, -1):
        d = smooth_closed([(s_ * 90, -90), (s_ * 160, -40), (s_ * 90, 10)], tension=0.25)
        arrows += form(d, MARIGOLD, SH[MARIGOLD], off=(s_ * 3, 4))
    return group(group(arrows, "arrows") + group(h, "hand"), "movement-hint")


def main():
    for name, fn, vb in (("drink", drink, (-300, -620, 600, 660)), ("bath", bath, (-300, -520, 600, 560)), ("food", food, (-300, -520, 600, 560)),
                         ("diaper", diaper, (-300, -520, 600, 560)), ("toyplay", toybox, (-300, -520, 600, 560)),
                         ("swing", swing, (-300, -700, 600, 720)), ("birthday", cake, (-300, -580, 600, 620)), ("dress", wardrobe, (-300, -720, 600, 740))):
        set_clip_prefix("en-" + name + "-")
        write("world/entrances/%s.svg" % name, fn(), vb)
    set_clip_prefix("en-dance-")
    d, facet = disco()
    write("world/entrances/dance.svg", d, (-300, -920, 600, 940))
    write("world/entrances/dance-facet.svg", facet, (-20, -20, 40, 40))
    for name, fn, vb in (("clock", clock, (-140, -140, 280, 280)), ("lamp", lamp, (-300, -680, 600, 700)), ("flower", flower_prop, (-120, -340, 240, 360)),
                         ("utensils", utensils, (-240, -30, 480, 340)), ("photo-frame", photo_frame, (-150, -230, 300, 410)),
                         ("clouds", clouds, (-180, -130, 1000, 220)), ("movement-hint", movement_hint, (-190, -170, 380, 280))):
        set_clip_prefix("pr-" + name + "-")
        write("world/props/%s.svg" % name, fn(), vb)
    set_clip_prefix("cont-")
    cont, conf = continue_button()
    write("playset/continue.svg", cont, (-80, -80, 160, 160))
    write("playset/confirm.svg", conf, (-80, -80, 160, 160))
    set_clip_prefix("hint-")
    write("world/props/entrance-hint.svg", entrance_hint(), (-180, -250, 360, 270))
    set_clip_prefix("strap-")
    write("world/props/strap.svg", strap(), (-60, -310, 120, 350))


def continue_button():
    """The playset's continue button's two faces: an arrow on a leaf disc, and its armed state."""
    arrow = smooth_closed([(-34, -14), (2, -14), (2, -36), (40, 0), (2, 36), (2, 14), (-34, 14)], tension=0.2)
    cont = button_disc(LEAF, SH[LEAF], "#3A7F4C") + path(arrow, "#3A7F4C", transform="translate(3 4)") + path(arrow, CREAM)
    conf = dot_ring() + button_disc(MARIGOLD, SH[MARIGOLD], "#C98A16") + path(arrow, "#C98A16", transform="translate(3 4)") + path(arrow, WHITE)
    return group(cont, "continue"), group(conf, "confirm")


def entrance_hint():
    """What pops over an entrance when the baby comes near: a bubble that bobs, with sparkles round it."""
    bubble = smooth_closed([(0, -200), (70, -186), (104, -130), (90, -66), (40, -36), (14, -30), (0, 0), (-14, -30), (-40, -36), (-90, -66), (-104, -130), (-70, -186)], tension=0.8)
    out = form(bubble, WHITE, "#E3DCEB", off=(8, 8), hl=ellipse(-50, -150, 18, 10, "#FFFFFF"))
    heart = smooth_closed([(0, -80), (-44, -118), (-40, -150), (-16, -156), (0, -138), (16, -156), (40, -150), (44, -118)], tension=0.7)
    out += form(heart, CORAL, SH[CORAL], off=(4, 5), hl=ellipse(-22, -140, 7, 4, WHITE, opacity="0.7"))
    sp = sparkle(-140, -170, 22, MARIGOLD) + sparkle(140, -120, 18, LAGOON) + sparkle(120, -220, 12, ROSE)
    return group(group(out, "bubble") + group(sp, "sparkles"), "hint")


def strap():
    """The soft strap a carried baby hangs from: 250 long (one scene unit), from the baby's back at (0, 0) up to the finger's ring."""
    band = stroke("M0 0C-18 -80 18 -160 0 -230", SH[ROSE], 30) + stroke("M0 0C-18 -80 18 -160 0 -230", ROSE, 22, transform="translate(-2 -2)")
    band += stroke("M-4 -40C-12 -90 6 -150 -4 -200", "#F9C3D6", 6)
    ring = path(ell_d(0, -262, 30, 30) + ell_d(0, -262, 16, 16), MARIGOLD, fill_rule="evenodd") + ellipse(-12, -276, 6, 4, WHITE, opacity="0.7")
    clip = path(rrect_d(-26, -14, 52, 36, 12), LAGOON) + circle(0, 4, 8, "#A9DDE4")
    return group(group(band, "band") + group(ring, "ring", 0, 0) + group(clip, "clasp"), "strap")


if __name__ == "__main__":
    main()
