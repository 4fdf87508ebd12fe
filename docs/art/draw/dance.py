"""The dance activity's close-up of the music room, its six musical toys and the note bubbles they puff.

    python3 docs/art/draw/dance.py

Toys are drawn at 100 file units a scene unit, because the item's content node shows its drawing unscaled (the
squish writes that node's scale). Each stands with its origin at the middle of its foot, on its floor line, and
draws upwards into negative y.
"""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import box, rect, rrect_d, star_d, string_lights, frame, shade_of, WOOD, WOOD_SH, WOOD_HL, PAINT, PAINT_SH, M_CORAL, M_GOLD, M_LEAF, M_LAGOON, M_PLUM, M_ROSE
from entrances import SH
from world import plant

CW, CH, TOP = 2400, 1000, 800     # the close-up's size, and where the floor begins
LAV, LAV_TONE, LAV_DEEP = "#ECE4F3", "#E3D8EE", "#CDBFDF"
SH_PALE = {M_CORAL: "#E48A7A", M_GOLD: "#EBB85A", M_LEAF: "#80BD8C", M_LAGOON: "#6FB8C2", M_PLUM: "#A98FC8", M_ROSE: "#E59AB4"}


def light(x, y, rx, ry, rot=-30):
    """The one small highlight of a form: a soft white lozenge turned towards the light (upper left)."""
    return ellipse(x, y, rx, ry, WHITE, opacity="0.6", transform="rotate(%s %s %s)" % (f(rot), f(x), f(y)))


def note_d(kind, x, y, s, col):
    """A note symbol (head at x, y), drawn as filled shapes: `eighth`, `quarter`, `pair` (two beamed) or `sixteenth`."""
    head = lambda hx, hy: ellipse(hx, hy, 13 * s, 10 * s, col, transform="rotate(-22 %s %s)" % (f(hx), f(hy)))
    stem = lambda hx, hy, top: rect(hx + 9 * s, top, 5 * s, hy - top, col)
    out = ""
    if kind == "pair":
        a, b = (x - 20 * s, y + 6 * s), (x + 20 * s, y)
        top = y - 46 * s
        out += head(*a) + head(*b) + stem(a[0], a[1], top + 6 * s) + stem(b[0], b[1], top)
        out += path("M%s %sL%s %sL%s %sL%s %sZ" % (f(a[0] + 9 * s), f(top + 6 * s), f(b[0] + 14 * s), f(top),
                                                   f(b[0] + 14 * s), f(top + 11 * s), f(a[0] + 9 * s), f(top + 17 * s)), col)
        return out
    top = y - 50 * s
    out += head(x, y) + stem(x, y, top)
    flags = {"eighth": 1, "sixteenth": 2}.get(kind, 0)
    for k in range(flags):
        fy = top + k * 13 * s
        out += path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            f(x + 14 * s), f(fy), f(x + 34 * s), f(fy + 10 * s), f(x + 30 * s), f(fy + 30 * s),
            f(x + 28 * s), f(fy + 18 * s), f(x + 14 * s), f(fy + 12 * s), f(x + 14 * s), f(fy + 6 * s), f(x + 14 * s), f(fy)), col)
    return out


# ---------------------------------------------------------------------------------------------------------------
# The room.


def speaker(x, y, w, h):
    out = box(x, y, w, h, "#B8A6CC", "#9F8BB6", r=24)
    for (cy, r) in ((y + h * 0.28, w * 0.26), (y + h * 0.68, w * 0.38)):
        out += circle(x + w / 2, cy, r, "#8E7AA6") + circle(x + w / 2, cy + 4, r * 0.55, "#A996C0") + circle(x + w / 2, cy, r * 0.22, "#8E7AA6")
    out += ellipse(x + w * 0.3, y + h + 4, w * 0.12, 8, "#9F8BB6") + ellipse(x + w * 0.7, y + h + 4, w * 0.12, 8, "#9F8BB6")
    return out


def record_player(x, y):
    """A little record player on its cabinet, x the cabinet's left, y the floor."""
    out = box(x, y - 300, 360, 300, WOOD, WOOD_SH, r=22)
    out += path(rrect_d(x + 30, y - 250, 140, 200, 14), "none", stroke=WOOD_SH, stroke_width="8")
    out += path(rrect_d(x + 190, y - 250, 140, 200, 14), "none", stroke=WOOD_SH, stroke_width="8")
    out += circle(x + 155, y - 150, 10, WOOD_HL) + circle(x + 205, y - 150, 10, WOOD_HL)
    # records leaning in the open bottom
    for k, c in enumerate((M_ROSE, M_LAGOON, M_GOLD)):
        out += group(box(0, -150, 24, 150, c, SH_PALE[c], r=6, hl=False), None, x + 60 + k * 34, y - 60, rot=-8 + k * 5)
    # the player
    out += box(x + 20, y - 380, 320, 84, "#C2A9DB", "#A98FC8", r=16)
    out += ellipse(x + 150, y - 386, 118, 22, "#5B4A6E") + ellipse(x + 150, y - 390, 110, 19, "#6E5B84")
    out += ellipse(x + 150, y - 390, 70, 12, "none", stroke="#5B4A6E", stroke_width="4") + ellipse(x + 150, y - 390, 24, 6, M_ROSE)
    out += stroke("M%s %sL%s %sL%s %s" % (f(x + 300), f(y - 392), f(x + 294), f(y - 430), f(x + 220), f(y - 400)), "#C7D4D8", 10)
    out += circle(x + 300, y - 392, 14, "#C7D4D8")
    return out


def ukulele(x, y, rot):
    body = smooth_closed([(0, -60), (34, -40), (30, -6), (50, 40), (30, 82), (0, 92), (-30, 82), (-50, 40), (-30, -6), (-34, -40)], tension=0.8)
    out = form(body, "#F4A392", "#E48A7A", off=(6, 6), extra=circle(0, 22, 16, "#C97D6E"), hl=light(-22, -28, 10, 5))
    out += rect(-10, -220, 20, 170, WOOD) + path(rrect_d(-18, -260, 36, 50, 10), WOOD_SH)
    for k in (-6, 2):
        out += rect(k, -210, 2, 270, "#FFF8EC", opacity="0.7")
    out += rect(-24, 52, 48, 10, WOOD_SH)
    return group(out, None, x, y, rot=rot)


def hanging_ball(x, y):
    """A small mirror ball on a cord from the ceiling, catching the light."""
    out = stroke("M%s 0L%s %s" % (f(x), f(x), f(y - 60)), "#C7D4D8", 5)
    out += path(rrect_d(x - 16, y - 76, 32, 20, 6), "#C7D4D8")
    R = 60
    tiles = ""
    cols = ["#E4EEF3", "#C9D8E2", "#F4F8FA", "#B9CCD9", "#D8CCEA", "#C2E4EA"]
    for row in range(-3, 4):
        for k in range(-3, 4):
            tiles += path(rrect_d(x + k * 19 + (row % 2) * 9 - 8, y + row * 19 - 8, 16, 16, 3), cols[(row * 5 + k * 3) % 6])
    out += circle(x, y, R, "#9FB3C2") + clipped(ell_d(x, y, R - 3, R - 3), tiles)
    out += clipped(ell_d(x, y, R, R), path("M%s %sA%s %s 0 0 0 %s %sA%s %s 0 0 1 %s %sZ" % (f(x - R), f(y), R, R, f(x + R), f(y), R * 1.4, R * 1.4, f(x - R), f(y)), "#6F889B", opacity="0.3"))
    out += light(x - 24, y - 26, 12, 7)
    return out


def sparkle(x, y, r, c, op="0.8"):
    return path(star_d(x, y, r, r * 0.35, 4), c, opacity=op)


def dance_backdrop():
    # far: the wall, its stripes, lights under the ceiling and the room's things
    wall = rect(0, 0, CW, CH, LAV)
    for x in range(0, CW, 160):
        wall += rect(x + 40, 0, 70, TOP, LAV_TONE)
    wall += rect(0, 0, CW, 34, PAINT_SH, opacity="0.5")
    wall += rect(0, 560, CW, TOP - 560, "#E5DAF0") + rect(0, 548, CW, 20, PAINT)     # a dado rail and a deeper lower wall
    for x0, x1 in ((30, 1170), (1230, 2370)):
        wall += string_lights(x0, x1, 46, 150, 12)
    # behind the baby: a round window with a starry night-blue blind half down, and sparkles about the ball
    wx, wy, wr = 1200, 330, 190
    win = circle(wx, wy, wr + 26, PAINT_SH) + circle(wx - 6, wy - 6, wr + 24, PAINT)
    win += circle(wx, wy, wr, "#DCEFF4")
    inner = path(smooth_open([(wx - wr, wy + 90), (wx - 60, wy + 40), (wx + 80, wy + 70), (wx + wr, wy + 30)]) +
                 "L%s %sL%s %sZ" % (f(wx + wr), f(wy + wr), f(wx - wr), f(wy + wr)), "#CDE5C2")
    inner += path(smooth_open([(wx - wr, wy + 130), (wx + 40, wy + 100), (wx + wr, wy + 120)]) + "L%s %sL%s %sZ" % (f(wx + wr), f(wy + wr), f(wx - wr), f(wy + wr)), "#B9DBAE")
    inner += ellipse(wx + 60, wy - 80, 70, 26, WHITE, opacity="0.9") + ellipse(wx + 20, wy - 96, 40, 22, WHITE, opacity="0.9")
    inner += rect(wx - wr, wy - wr, 2 * wr, 120, "#C9B8E0") + rect(wx - wr, wy - wr + 120, 2 * wr, 14, "#A98FC8")
    for (sx, sy) in ((wx - 110, wy - 120), (wx - 20, wy - 150), (wx + 90, wy - 112)):
        inner += path(star_d(sx, sy, 12, 5), "#FBD27C")
    win += clipped(ell_d(wx, wy, wr, wr), inner)
    win += rect(wx - 7, wy - wr, 14, 2 * wr, PAINT) + rect(wx - wr, wy - 7, 2 * wr, 14, PAINT)
    wall += win
    # left: a shelf with a hanging ukulele, a drum-shaped jar of sticks, books
    wall += stroke("M800 100L774 128M800 100L826 134", WOOD_SH, 4) + circle(800, 100, 7, WOOD_SH)   # the peg it hangs from
    wall += ukulele(810, 330, 12)
    shelf_y = 300
    wall += box(290, shelf_y, 300, 24, WOOD, WOOD_SH, r=8, hl=False)
    for bx in (310, 550):
        wall += path("M%s %sh20v44Z" % (f(bx), f(shelf_y + 24)), WOOD_SH)
    for i, c in enumerate((M_PLUM, M_LAGOON, M_GOLD)):
        h = 96 + (i * 29) % 40
        wall += box(310 + i * 40, shelf_y - h, 34, h, c, SH_PALE[c], r=6, hl=False) + rect(316 + i * 40, shelf_y - h + 16, 22, 6, WHITE, opacity="0.5")
    wall += plant(500, shelf_y, 0.8)
    # right: a poster of a singing bird and a framed star
    wall += frame(1620, 160, 250, 300, M_GOLD, circle(1745, 330, 60, "#F6B8CF") + circle(1765, 310, 8, INK) +
                  path("M1800 322l30 8l-30 8Z", "#F4A392") + path(smooth_closed([(1700, 350), (1740, 390), (1790, 360)]), "#E59AB4") +
                  note_d("eighth", 1700, 250, 0.9, "#A98FC8") + note_d("pair", 1810, 230, 0.7, "#6FB8C2") + rect(1640, 400, 210, 60, "#9FD3A8"))
    wall += frame(1920, 300, 170, 150, M_LAGOON, path(star_d(2005, 375, 40, 17), "#FBD27C"))
    # the far sides, seen on wide screens: tall speakers
    wall += speaker(70, 230, 210, 520) + speaker(2120, 230, 210, 520)
    # mid: the record player on its cabinet against the wall, left of the baby
    mid = record_player(300, TOP + 10)
    mid += ellipse(1950, TOP + 8, 80, 12, "#D6CAE6") + plant(1950, TOP, 1.4)
    # the floor: skirting, boards tinted lilac and the shining dance floor the baby sits on
    fl = rect(0, TOP - 22, CW, 32, PAINT) + rect(0, TOP + 6, CW, 6, PAINT_SH) + rect(0, TOP + 10, CW, CH - TOP, "#E7DDF2")
    cols = ["#F6B8CF", "#C2A9DB", "#8FCFD8", "#FBD27C"]
    for r_, (y0, hgt, wdt) in enumerate(((TOP + 24, 52, 118), (TOP + 80, 60, 128), (TOP + 146, 68, 138))):
        n = int(CW / wdt) + 2
        for k in range(n):
            x0 = CW / 2 - n * wdt / 2 + k * wdt
            fl += path(rrect_d(x0 + 4, y0, wdt - 8, hgt - 8, 10), cols[(k + r_) % 4], opacity="0.55")
            fl += rect(x0 + 16, y0 + 8, wdt * 0.28, 5, WHITE, opacity="0.45")
    top = hanging_ball(1200, 108)
    top += sparkle(1080, 80, 16, WHITE) + sparkle(1320, 130, 12, WHITE) + sparkle(1110, 190, 10, "#FBD27C")
    return group(wall, "wall") + group(mid, "furniture") + group(fl, "floor") + group(top, "ball")


# ---------------------------------------------------------------------------------------------------------------
# The toys. Origin: the middle of the foot.


def xylophone():
    """Six rainbow bars on a wooden frame with little wheels, a mallet lying across."""
    out = ""
    for x in (-46, 46):
        out += circle(x, -9, 9, "#A98FC8") + circle(x - 2, -11, 4, "#C9B8E0")
    out += form("M-70 -44L66 -34L60 -16L-62 -18Z", WOOD, WOOD_SH, off=(3, 3))
    bars = [CORAL, MARIGOLD, LEAF, LAGOON, PLUM, ROSE]
    for k, c in enumerate(bars):
        x = -54 + k * 21
        h = 50 - k * 4
        top = -36 - h / 2 + k * 1.6
        d = rrect_d(x - 8, top - h / 2, 16, h, 6)
        out += form(d, c, SH[c], off=(2.5, 3), extra=circle(x, top - h / 2 + 7, 2.4, WHITE, opacity="0.8") + circle(x, top + h / 2 - 7, 2.4, WHITE, opacity="0.8"))
    out += light(-58, -56, 4, 2, rot=-70)
    # the mallet, resting across the bars
    out += stroke("M-30 -78L50 -60", "#F2DCB8", 6) + stroke("M-30 -78L50 -60", WOOD, 4)
    out += form(ell_d(-36, -80, 11, 10), "#F9C3D6", SH[ROSE], off=(2, 2)) + light(-39, -84, 3, 2)
    return group(out, "xylophone")


def rattle():
    """A dumbbell rattle: two bobbles joined by a ringed handle, standing on its lower bobble."""
    out = ""
    lower = ell_d(0, -24, 28, 24)
    out += form(lower, LAGOON, SH[LAGOON], off=(4, 4),
                extra="".join(circle(x, y, 4, "#8FCFD8") for (x, y) in ((-12, -30), (10, -36), (14, -16), (-6, -12))),
                hl=light(-12, -36, 6, 3.5))
    out += form(rrect_d(-9, -92, 18, 50, 8), MARIGOLD, SH[MARIGOLD], off=(2.5, 2.5)) + light(-3, -82, 2, 5, rot=0)
    for y in (-56, -76):
        out += path(rrect_d(-13, y - 4, 26, 8, 4), ROSE)
    upper = ell_d(0, -118, 34, 30)
    out += form(upper, CORAL, SH[CORAL], off=(5, 5),
                extra=path(star_d(0, -116, 14, 6), "#FBD27C") + "".join(circle(x, y, 3.5, "#F9C3D6") for (x, y) in ((-20, -108), (20, -106), (-14, -134), (16, -134))),
                hl=light(-16, -134, 7, 4))
    return group(out, "rattle")


def drum():
    """A toy drum: a coral shell with a zigzag cord, a cream head and two sticks resting on it."""
    out = ""
    body = "M-46 -74L46 -74L46 -12Q46 0 0 0Q-46 0 -46 -12Z"
    zig = "".join(stroke("M%s -66L%s -18" % (f(-40 + k * 16), f(-32 + k * 16)), "#FFF4E0", 3.2) +
                  stroke("M%s -18L%s -66" % (f(-32 + k * 16), f(-24 + k * 16)), "#FFF4E0", 3.2) for k in range(5))
    out += form(body, CORAL, SH[CORAL], off=(5, 3), extra=zig + rect(-46, -22, 92, 8, MARIGOLD) + rect(-46, -74, 92, 8, MARIGOLD),
                hl=light(-36, -50, 3, 10, rot=0))
    out += ellipse(0, -74, 46, 13, SH[MARIGOLD]) + ellipse(0, -76, 44, 11, "#FFF4E0") + ellipse(-4, -77, 30, 6, "#FFFBF3")
    for (a, b) in (((-34, -108), (10, -78)), ((36, -110), (-6, -80))):
        out += stroke("M%s %sL%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), WOOD_SH, 6) + stroke("M%s %sL%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), WOOD, 4)
        out += circle(a[0], a[1], 7, LAGOON) + circle(a[0] - 2, a[1] - 2, 2, WHITE, opacity="0.7")
    return group(out, "drum")


def tambourine():
    """A tambourine standing on its rim: a lagoon ring with marigold jingles and a ribbon."""
    R, cy = 44, -46
    out = ""
    # a ribbon tied to the top of the ring, its tails fluttering
    out += path(smooth_closed([(-2, cy - R + 2), (-30, cy - R - 14), (-36, cy - R + 2), (-18, cy - R + 8)], tension=0.5), ROSE)
    out += path(smooth_closed([(2, cy - R + 2), (26, cy - R - 18), (34, cy - R - 6), (16, cy - R + 8)], tension=0.5), ROSE)
    ring = "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (f(-R), f(cy), R, R, f(R), f(cy), R, R, f(-R), f(cy))
    ring += "M%s %sA%s %s 0 1 1 %s %sA%s %s 0 1 1 %s %sZ" % (f(-R + 10), f(cy), R - 10, R - 10, f(R - 10), f(cy), R - 10, R - 10, f(-R + 10), f(cy))
    skin = ell_d(0, cy, R - 9, R - 9)
    out += form(skin, "#FFF4E0", SAND, off=(4, 4), extra=path(star_d(0, cy, 16, 7), "#F6B8CF"))
    out += form(ring, LAGOON, SH[LAGOON], off=(3, 3))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        x, y = R * 0.98 * math.cos(a), cy + R * 0.98 * math.sin(a)
        out += group(path(rrect_d(-9, -5, 18, 10, 5), SH[MARIGOLD]) + path(rrect_d(-9, -6, 18, 8, 4), MARIGOLD) + circle(-3, -3, 1.8, WHITE, opacity="0.8"),
                     None, x, y, rot=k * 60 + 120)
    out += circle(0, cy - R + 2, 6, SH[ROSE])
    out += light(-28, cy - 24, 6, 3, rot=-45)
    return group(out, "tambourine")


def bells():
    """A handbell: a marigold bell on a wooden handle with a rose bow, standing on its lip."""
    out = ""
    out += ellipse(0, -14, 12, 10, SH[MARIGOLD]) + circle(0, -12, 9, "#DE9A1F")   # the clapper peeping out
    bell = smooth_closed([(0, -96), (26, -88), (34, -54), (42, -22), (54, -8), (0, -6), (-54, -8), (-42, -22), (-34, -54), (-26, -88)], tension=0.7)
    out += form(bell, MARIGOLD, SH[MARIGOLD], off=(6, 5),
                extra=rect(-50, -30, 100, 7, "#FBD27C") + "".join(circle(x, -62, 3, "#FBD27C") for x in (-14, 0, 14)),
                hl=light(-18, -72, 5, 11, rot=10))
    out += form(rrect_d(-8, -148, 16, 56, 7), WOOD, WOOD_SH, off=(2, 2)) + form(ell_d(0, -152, 13, 12), WOOD, WOOD_SH, off=(2, 2)) + light(-4, -156, 3, 2)
    out += path(smooth_closed([(0, -102), (-26, -116), (-28, -96)], tension=0.4), ROSE) + path(smooth_closed([(0, -102), (26, -116), (28, -96)], tension=0.4), ROSE)
    out += circle(0, -102, 6, SH[ROSE])
    return group(out, "bells")


def shaker():
    """A maraca standing on its handle's knob: a leaf-green egg with a plum band of dots."""
    out = ""
    out += form(ell_d(0, -8, 14, 8), PLUM, SH[PLUM], off=(2, 2))
    out += form(rrect_d(-7, -62, 14, 58, 6), ROSE, SH[ROSE], off=(2, 2)) + light(-2, -46, 1.6, 7, rot=0)
    egg = smooth_closed([(0, -142), (26, -132), (36, -104), (28, -74), (0, -60), (-28, -74), (-36, -104), (-26, -132)], tension=0.9)
    band = path("M-40 -108Q0 -96 40 -108L40 -92Q0 -80 -40 -92Z", PLUM) + "".join(circle(x, -98 + abs(x) * 0.1, 3, "#F9C3D6") for x in (-24, -8, 8, 24))
    out += form(egg, LEAF, SH[LEAF], off=(5, 5), extra=band + path("M-30 -78Q0 -64 30 -78", "none", stroke="#8CC68F", stroke_width="4"),
                hl=light(-14, -124, 7, 4))
    return group(out, "shaker")


# ---------------------------------------------------------------------------------------------------------------
# The note bubble: a soap-film bubble with one note inside, a frame each.

NOTES = [("eighth", PLUM), ("pair", LAGOON), ("quarter", CORAL), ("sixteenth", LEAF), ("pair", ROSE), ("eighth", MARIGOLD)]


def note_bubble():
    film = circle(0, 0, 46, WHITE, opacity="0.42")
    film += path("M32 -32A44 44 0 0 1 -32 32A46 46 0 0 0 32 -32Z", "#C9B8E0", opacity="0.55")
    film += path("M42 -8A44 44 0 0 1 8 42A46 46 0 0 0 42 -8Z", "#8FCFD8", opacity="0.5")
    film += light(-20, -24, 9, 5, rot=-40)
    notes = ""
    for k, (kind, col) in enumerate(NOTES):
        body = note_d(kind, -2 if kind != "pair" else 0, 16, 0.72, col)
        notes += group(body, "note-%d" % (k + 1), display=None if k == 0 else "none")
    return group(group(film, "film") + group(notes, "notes"), "note-bubble")


# ---------------------------------------------------------------------------------------------------------------
# The dance moves: four poses each, shown in turn one dance step at a time. Amounts are of each part's own range
# (the arms swing 70 degrees to the unit, the legs 20, the torso 15, the head 12, the stretch 0.15 of the torso's
# length) and go past 1 where a pose wants the hands above the head or the body tall; springs carry the parts there,
# so a pose is a direction the body is flung in rather than a place it stops. Head and torso amounts lean the baby
# to the viewer's right when positive; ArmLeft up and ArmRight down are positive, as are LegLeft out and LegRight in.

POSE_KEYS = ("Head", "Stretch", "Torso", "ArmLeft", "ArmRight", "LegLeft", "LegRight")
MOVES = {
    "Sway": [
        ("leaning to one side, head tilted with it, the far arm flung high", (1.0, 0.6, 1.1, 1.8, 0.4, 0.8, -0.3), (-0.2, 0.5)),
        ("up tall in the middle, both arms half up", (0, 1.6, 0, 0.9, -0.9, 0, 0), (0, 0.6)),
        ("leaning to the other side, the other arm flung high", (-1.0, 0.6, -1.1, -0.4, -1.8, 0.3, -0.8), (0.2, 0.5)),
        ("a bounce down in the middle, knees out", (0, -1.6, 0, 0.3, -0.3, 0.9, -0.9), (0, 0.3)),
    ],
    "ArmsUp": [
        ("stretched tall, both arms high over the head", (0.4, 2.0, 0, 2.0, -2.0, 0.6, -0.6), (0, 0.9)),
        ("squatting, arms tucked in by the tummy", (-0.4, -1.8, 0, -0.3, 0.3, 0, 0), (0, 0.2)),
        ("tall again, arms high, leaning a touch", (-0.4, 2.0, 0.5, 2.0, -2.0, 0.6, -0.6), (0.1, 0.9)),
        ("arms out wide, a nod to one side", (0.8, -1.2, -0.5, 1.0, -1.0, 0.5, -0.5), (-0.1, 0.5)),
    ],
    "Wiggle": [
        ("hips and head one way, both arms swung with them, a foot kicked out", (0.7, 0.4, 0.8, 1.2, 1.2, 1.4, 0), (0.25, 0.5)),
        ("everything swung the other way, the other foot out", (-0.7, 0.4, -0.8, -1.2, -1.2, 0, -1.4), (-0.25, 0.5)),
        ("one way again, bobbing down", (0.6, -1.2, 0.8, 1.2, 1.2, 1.0, 0), (0.25, 0.3)),
        ("the other way, rising up", (-0.6, 1.4, -0.8, -1.2, -1.2, 0, -1.0), (-0.25, 0.6)),
    ],
}


def poses():
    folder = os.path.join(ROOT, "activities", "dance", "poses")
    os.makedirs(folder, exist_ok=True)
    for move, steps in MOVES.items():
        for i, (what, amounts, (angle, distance)) in enumerate(steps, 1):
            lines = ["# %s: %s." % (move, what), "type: Pudlet.Dance.Pose", "fields:"]
            lines += ["  %s: {Amount: %s}" % (k, f(a)) for k, a in zip(POSE_KEYS, amounts)]
            lines.append("  LookOffset: {Angle: %s, Distance: %s}" % (f(angle), f(distance)))
            open(os.path.join(folder, "%s%d.asset.yaml" % (move, i)), "w").write("\n".join(lines) + "\n")


def scaled(body, k):
    """A toy drawn large, shrunk about its foot to its size in the scene."""
    return '<g transform="scale(%s)">%s</g>' % (f(k), body)


# ---------------------------------------------------------------------------------------------------------------
# The dance's faces: the cast's Warmup, Dancing and Cooldown motions (docs/art/draw/motions.py) on each baby, with the
# voice tracks of each, laid out as the puppet's own looping expressions are.

FACES = {"Warmup": "warming up to the music: eager eyes, a smile and a nod on every beat",
         "Dancing": "dancing: eyes squeezed happy, singing along, a bouncing sway",
         "Cooldown": "after a dance: content, catching its breath, with slow blinks"}


def expressions():
    import re
    folder = os.path.join(ROOT, "activities", "dance", "expressions")
    os.makedirs(folder, exist_ok=True)
    for baby in ("Wubbin", "Tazzle", "Pomrik", "Flinny"):
        model = open(os.path.join(ROOT, "puppet", baby.lower(), "expressions", baby + "Giggling.asset.yaml")).read()
        for face, what in FACES.items():
            text = model.split("\n", 1)[1]
            text = text.replace("motions/face/giggling/", "motions/face/%s/" % face.lower()).replace("/Giggling", "/" + face)
            voices = sorted(n for n in os.listdir(os.path.join(ROOT, "characters", baby.lower(), "voice", "face"))
                            if re.fullmatch(r"%s%sVoice\d*\.anim\.yaml" % (baby, face), n))
            audio = ", ".join("{asset: ../../../characters/%s/voice/face/%s}" % (baby.lower(), n.replace(".anim.yaml", ".audio"))
                              for n in voices)
            text = re.sub(r"AudioAnimations: \[.*\]", "AudioAnimations: [%s]" % audio, text)
            open(os.path.join(folder, baby + face + ".asset.yaml"), "w").write("# %s's %s face, %s.\n" % (baby, face, what) + text)


def main():
    expressions()
    poses()
    set_clip_prefix("da-")
    write("activities/dance/backdrop.svg", dance_backdrop(), (0, 0, CW, CH))
    for name, fn, k, vb in (("xylophone", xylophone, 1.0, (-80, -110, 160, 125)), ("rattle", rattle, 0.75, (-35, -120, 70, 125)),
                            ("drum", drum, 0.95, (-60, -115, 120, 120)), ("tambourine", tambourine, 0.92, (-50, -110, 100, 115)),
                            ("bells", bells, 0.68, (-42, -120, 84, 125)), ("shaker", shaker, 0.76, (-35, -115, 70, 120))):
        set_clip_prefix("da-%s-" % name)
        write("activities/dance/%s.svg" % name, scaled(fn(), k), vb)
    set_clip_prefix("da-bubble-")
    write("activities/dance/note-bubble.svg", note_bubble(), (-56, -56, 112, 112))


if __name__ == "__main__":
    main()
