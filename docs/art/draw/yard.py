"""The yard's art: the garden's three backdrops and its night sky, the creatures, the pieces and the stations, with
the key lists of their motions.

    python3 docs/art/draw/yard.py    # writes assets/yard/art/*.svg and assets/yard/art/*.anim.yaml

Drawn at 100 file units a scene unit, shown at scale 1. Each file's origin is where its node stands: the backdrops
about the middle of the view, with the ground line at y 300 (scene y -3); the pieces about their middle; the stations
at their foot on the ground; moving parts about their own pivot. Light comes from the upper left: each form is its
shade tone with the base tone shifted up and left over it, clipped to the outline, and one small highlight."""
import math
import os
import random

import shapes
from shapes import f, ell, ellipse_pts, blob, rrect, poly, form, flat, line, clipped, g, svg, mix

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "yard", "art")
TITLE = os.path.join(ROOT, "assets", "Builtin", "Title")

INK = "#3B2F45"
CREAM = "#FFF4E0"
WHITE = "#FFFFFF"
CORAL, CORAL_SH, CORAL_HL = "#F2705B", "#D65644", "#FBB7A8"
MARIGOLD, MARIGOLD_SH, MARIGOLD_HL = "#F9B535", "#DE9624", "#FFE2A0"
LEAF, LEAF_SH, LEAF_HL = "#5DB56E", "#45955A", "#A6DCA9"
LAGOON, LAGOON_SH, LAGOON_HL = "#2FA9B8", "#1E8A99", "#9ADBE2"
PLUM, PLUM_SH, PLUM_HL = "#8E63B0", "#744A96", "#C8ACDD"
ROSE, ROSE_SH, ROSE_HL = "#F08FB1", "#D8709A", "#F9C9DA"
WOOD, WOOD_SH, WOOD_HL = "#C98F5E", "#A87248", "#E2B488"
PALEWOOD, PALEWOOD_SH = "#E8CBA2", "#D3B084"

GROUND = 300  # file y of the ground line in the backdrops (scene y -3)


def smooth(pts, closed=True, t=0.5):
    """shapes.smooth with t at most 0.5: longer handles cross over and kink the outline."""
    return shapes.smooth(pts, closed, min(t, 0.5))


def write_ground(name, vb, body):
    """A backdrop drawn with the ground line at y GROUND, written with the ground line at its origin."""
    x, y, w, h = vb
    write(name, (x, y - GROUND, w, h), g(None, body, transform=f"translate(0 {-GROUND})"))


def write_scaled(name, vb, body, k, dy=0, mirror=False):
    """A drawing scaled by k about its origin (and moved down by dy, or mirrored in x), so that it comes out at the
    size the scene expects."""
    x, y, w, h = vb
    sx = -k if mirror else k
    t = (f"translate(0 {f(dy)}) " if dy else "") + f"scale({f(sx) if abs(sx * 10 - round(sx * 10)) < 1e-9 else sx} {k})"
    nx = -(x + w) * k if mirror else x * k
    write(name, (nx, y * k + dy, w * k, h * k), g(None, body, transform=t))


PARTS = {}


def write(name, vb, body, folder=OUT):
    """Writes a drawing; a name starting with _ is only kept for the whole drawings built from parts."""
    PARTS[name] = body
    if name.startswith("_"):
        return
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, name), "w").write(svg(vb, body))


def write_text(name, text, folder=OUT):
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, name), "w").write(text)


def start(prefix):
    """Each file numbers its clip paths from one, so that a redraw writes the same bytes."""
    shapes.ids.restart()


def foot_shadow(rx, x=0):
    """The soft shadow a station casts on the lawn at its foot."""
    return flat(ell(x, 2, rx, rx * 0.13), INK, 0.1) + flat(ell(x, 2, rx * 0.7, rx * 0.09), INK, 0.08)


def flower(x, y, r, col, centre=MARIGOLD, n=5, rot=0):
    s = ""
    for k in range(n):
        a = 2 * math.pi * k / n + rot
        s += flat(ell(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a), r * 0.62, r * 0.62), col)
    return s + flat(ell(x, y, r * 0.42, r * 0.42), centre)


def cloud(cx, cy, s, seed, col=WHITE, shade="#E4EEF2"):
    r = random.Random(seed)
    pts = []
    n = 7
    for i in range(n):
        x = cx - 120 * s + 240 * s * i / (n - 1)
        pts.append((x, cy - (30 + 42 * math.sin(math.pi * i / (n - 1)) + r.uniform(-9, 9)) * s))
    pts += [(cx + 132 * s, cy + 4 * s), (cx + 92 * s, cy + 22 * s), (cx, cy + 26 * s),
            (cx - 92 * s, cy + 22 * s), (cx - 132 * s, cy + 4 * s)]
    return form(smooth(pts, t=0.9), col, shade, off=(0, -9 * s))


def tuft(x, y, s, col):
    d = (f"M{f(x-12*s)} {f(y)}Q{f(x-10*s)} {f(y-14*s)} {f(x-5*s)} {f(y-20*s)}Q{f(x-3*s)} {f(y-8*s)} {f(x)} {f(y-24*s)}"
         f"Q{f(x+3*s)} {f(y-8*s)} {f(x+6*s)} {f(y-18*s)}Q{f(x+10*s)} {f(y-12*s)} {f(x+12*s)} {f(y)}Z")
    return flat(d, col)


def capsule_d(a, b, r):
    """A rounded bar from a to b of radius r, as a path."""
    ax, ay = a
    bx, by = b
    ang = math.atan2(by - ay, bx - ax)
    nx, ny = -math.sin(ang) * r, math.cos(ang) * r
    return (f"M{f(ax+nx)} {f(ay+ny)}L{f(bx+nx)} {f(by+ny)}A{f(r)} {f(r)} 0 0 0 {f(bx-nx)} {f(by-ny)}"
            f"L{f(ax-nx)} {f(ay-ny)}A{f(r)} {f(r)} 0 0 0 {f(ax+nx)} {f(ay+ny)}Z")


def round_tree(x, base, h, rad, seed, col="#A7CF9A", sh="#93C089", hl="#D4EBC6", trunk=("#C9A98A", "#B39176")):
    s = form(rrect(x - rad * 0.11, base - h, rad * 0.22, h + 8, 8), trunk[0], trunk[1], off=(-3, 0))
    cx, cy = x, base - h - rad * 0.55
    d = blob(cx, cy, rad, rad * 1.05, 10, 0.1, seed)
    s += form(d, col, sh, off=(-rad * 0.16, -rad * 0.2),
              hl=blob(cx - rad * 0.4, cy - rad * 0.45, rad * 0.22, rad * 0.13, 8, 0.05, seed, -25), hlcol=hl, hlop=0.85)
    return s


# ---------------------------------------------------------------------------------------------------------------
# The far backdrop: a pale sky in soft bands, the sun's halo, clouds, and two rows of distant hills with small trees
# and a windmill-less farm. The sun itself and the moon are props of their own (they switch day and night).
def far_backdrop():
    start("f")
    R = random.Random(11)
    W0, W, H0, H = -3500, 7000, -900, 1200
    b = ""
    sky = flat(rrect(W0, H0, W, H, 0), "#CDE7EE")
    for i, y in enumerate([-360, -230, -110, 0, 90]):
        col = mix("#CDE7EE", "#F1F6EC", (i + 1) / 5)
        sky += flat(f"M{W0} {y}Q{W0/2} {y-16} 0 {y}Q{-W0/2} {y+16} {W0+W} {y}V{H0+H}H{W0}Z", col)
    for i in range(14):
        cx = W0 + 220 + i * 480 + R.uniform(-80, 80)
        cy = R.choice([-330, -250, -170, -290, -210])  # 2.3 to 3.9 above the ground line's 3 below the middle
        sky += cloud(cx, cy, R.uniform(0.6, 1.1), i + 1)
    for i in range(12):  # a higher, lighter row, so that a tall screen's sky is never bare
        cx = W0 + 460 + i * 560 + R.uniform(-120, 120)
        cy = R.uniform(-470, -410)
        sky += cloud(cx, cy, R.uniform(0.45, 0.75), i + 40, col="#FBFDFD", shade="#E8F1F4")
    for bx, by, sc in [(-900, -230, 1.0), (-860, -250, 0.8), (1100, -200, 0.9)]:
        d = (f"M{bx-14*sc} {by}Q{bx-7*sc} {by-9*sc} {bx} {by}Q{bx+7*sc} {by-9*sc} {bx+14*sc} {by}"
             f"Q{bx+7*sc} {by-4*sc} {bx} {by+3*sc}Q{bx-7*sc} {by-4*sc} {bx-14*sc} {by}Z")
        sky += flat(d, "#9FB3BF")
    write_ground("backdrop-sky.svg", (W0, H0, W, H), g("sky", sky))
    b = ""

    def hills(base, amp, col, shade, seed, step):
        r = random.Random(seed)
        pts = []
        x = W0 - 60
        while x < W0 + W + 60:
            pts.append((x, base - r.uniform(0.35, 1.0) * amp))
            x += step * r.uniform(0.8, 1.2)
        pts.append((W0 + W + 60, base - amp * 0.5))
        top = smooth(pts, closed=False, t=0.8)
        d = f"M{W0-60} {H0+H}L{f(pts[0][0])} {f(pts[0][1])}" + top[top.index("C"):] + f"L{W0+W+60} {H0+H}Z"
        return form(d, col, shade, off=(0, 12))
    W0, W, H0, H = -3000, 6000, -200, 500
    far = hills(130, 150, "#CBE2DC", "#BCD7D1", 21, 420)
    # a far farm on the back hills: tiny roofs and poplars, barely there
    for x in [-2500, -1500, -420, 760, 1640, 2600]:
        far += flat(rrect(x - 26, 40, 52, 34, 4), "#E9DCCB")
        far += flat(poly([(x - 34, 44), (x, 16), (x + 34, 44)]), "#E3B8AC")
        for k in (-1, 1):
            px = x + k * 64
            far += flat(smooth([(px, -6), (px + 10, 30), (px + 8, 74), (px - 8, 74), (px - 10, 30)], t=0.7), "#B5D3C0")
    far += hills(200, 110, "#C4DFC1", "#B5D4B3", 22, 300)
    for i in range(40):
        x = W0 + 80 + i * 150 + R.uniform(-40, 40)
        far += round_tree(x, 215 + R.uniform(-10, 20), 16, R.uniform(22, 34), i, col="#B2D6A8", sh="#A1CA98",
                          hl="#D4EBC9", trunk=("#CDB8A0", "#BCA58C"))
    b += g("far", far)
    write_ground("backdrop-far.svg", (W0, -200, W, 500), b)


# ---------------------------------------------------------------------------------------------------------------
# The night sky: the same span as the far backdrop's sky, a deep calm blue with stars, drawn over it and faded in.
def night_sky():
    start("n")
    R = random.Random(5)
    W0, W, H0, H = -3500, 7000, -900, 1200
    b = flat(rrect(W0, H0, W, H, 0), "#48508A")
    for i, y in enumerate([-300, -170, -40, 60, 150]):
        col = mix("#48508A", "#7D7FAE", (i + 1) / 5)
        b += flat(f"M{W0} {y}Q{W0/2} {y-16} 0 {y}Q{-W0/2} {y+16} {W0+W} {y}V{H0+H}H{W0}Z", col)
    stars = ""
    for i in range(200):
        x = R.uniform(W0 + 20, W0 + W - 20)
        y = R.uniform(-480, 60)
        r = R.choice([3, 3, 4, 5, 7])
        col = R.choice([CREAM, CREAM, "#FCE7A8", "#FFFFFF"])
        if r >= 5:
            pts = []
            for k in range(8):
                a = math.pi * k / 4 - math.pi / 2
                rr = r * (2.2 if k % 2 == 0 else 0.7)
                pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
            stars += flat(smooth(pts, t=0.4), col, 0.95)
        else:
            stars += flat(ell(x, y, r, r), col, 0.8)
    b += g("stars", stars)
    for cx, cy, s, sd in [(-3000, -300, 0.8, 30), (-1400, -180, 0.9, 31), (-300, -330, 0.7, 32), (900, -200, 0.85, 33),
                          (1700, -360, 0.6, 34), (2900, -250, 0.8, 35)]:
        b += cloud(cx, cy, s, sd, col="#6E72A6", shade="#62669A")
    write_ground("night-sky.svg", (W0, H0, W, H), g("night-sky", b))


far_backdrop()
night_sky()


# ---------------------------------------------------------------------------------------------------------------
# The middle backdrop: the garden's back, left to right: the cottage it belongs to, an apple tree, a greenhouse, an
# arch in the hedge, a washing line, a tall tree with a birdhouse, the tool shed, and more hedge and trees; a picket
# fence runs in front of it all. Transparent above, so the sky shows.
def fence(x0, x1, top, bottom):
    s = ""
    s += form(rrect(x0, top + 30, x1 - x0, 16, 6), "#EFE2CC", "#DCCCB2", off=(0, -4))
    s += form(rrect(x0, bottom - 42, x1 - x0, 16, 6), "#EFE2CC", "#DCCCB2", off=(0, -4))
    x = x0 + 14
    while x < x1 - 10:
        d = f"M{x-11} {bottom}V{top+12}Q{x-11} {top} {x} {top-8}Q{x+11} {top} {x+11} {top+12}V{bottom}Z"
        s += form(d, "#FBF3E4", "#E6D8C0", off=(-4, 0))
        x += 38
    return s


def middle_backdrop():
    start("m")
    R = random.Random(17)
    W0, W = -2800, 5600
    b = ""
    # the back hedge: a long soft band of rounded lobes, two greens
    hedge = ""
    x = W0 - 40
    while x < W0 + W + 40:
        rx = R.uniform(70, 110)
        hedge += flat(blob(x, 150 + R.uniform(-10, 10), rx, R.uniform(70, 95), 10, 0.08, int(x)), "#9CC892")
        x += rx * 1.2
    hedge += flat(rrect(W0 - 40, 150, W + 80, 160, 0), "#9CC892")
    x = W0
    while x < W0 + W:
        rx = R.uniform(60, 90)
        hedge += form(blob(x, 190 + R.uniform(-8, 8), rx, R.uniform(50, 64), 10, 0.08, int(x) + 3), "#AED5A2", "#9CC892",
                      off=(-rx * 0.1, -10))
        x += rx * 1.5
    hedge += flat(rrect(W0 - 40, 210, W + 80, 100, 0), "#AED5A2")
    b += g("hedge", hedge)

    props = ""
    # the cottage, far left
    cx = -2350
    house = form(rrect(cx - 260, -70, 520, 380, 14), "#FBEBD3", "#EBD5B6", off=(-12, 0))
    roof = (f"M{cx-310} -40Q{cx-312} -62 {cx-290} -72L{cx-14} -290Q{cx} -300 {cx+14} -290L{cx+290} -72"
            f"Q{cx+312} -62 {cx+310} -40Q{cx+302} -26 {cx+282} -34L{cx} -250L{cx-282} -34Q{cx-302} -26 {cx-310} -40Z")
    house += form(poly([(cx - 262, -40), (cx, -240), (cx + 262, -40)]), "#F6E0C2", "#E9CFAA", off=(0, 0))
    house += form(roof, "#EE9C8A", "#D9806F", off=(0, -8),
                  hl=f"M{cx-220} -80L{cx-60} -206L{cx-52} -198L{cx-212} -72Z", hlcol="#F9CFC3", hlop=0.9)
    house += form(rrect(cx + 130, -250, 60, 120, 6), "#E7A08E", "#D0806E", off=(-6, 0))  # chimney
    house += form(ell(cx, -130, 42, 42), "#F6E0C2", "#E1C7A3", off=(-4, -4))
    house += form(ell(cx, -130, 32, 32), "#CFE8EE", "#B5D8E1", off=(-4, -4), hl=ell(cx - 10, -142, 8, 8), hlop=0.8)
    for wx in (cx - 160, cx + 160):  # two windows with shutters and boxes
        house += form(rrect(wx - 60, 0, 120, 120, 10), "#F6E0C2", "#E1C7A3", off=(-5, -5))
        house += form(rrect(wx - 48, 12, 96, 96, 8), "#CFE8EE", "#B5D8E1", off=(-5, -5),
                      hl=rrect(wx - 40, 20, 10, 40, 5), hlop=0.8)
        house += flat(rrect(wx - 3, 12, 6, 96, 3), "#F6E0C2") + flat(rrect(wx - 48, 57, 96, 6, 3), "#F6E0C2")
        for k in (-1, 1):
            house += form(rrect(wx + k * 76 - 14, 4, 28, 112, 6), "#9CC7CF", "#82B3BD", off=(-3, 0))
        house += form(rrect(wx - 66, 116, 132, 26, 8), "#E9A596", "#D98E80", off=(0, -4))
        for i in range(6):
            house += flat(blob(wx - 52 + i * 21, 112, 12, 10, 7, 0.1, i), "#9CC892")
            house += flower(wx - 52 + i * 21, 106, 9, [ROSE, MARIGOLD, "#F8F1E6"][i % 3])
    # the door, in the middle, with a step
    house += form(rrect(cx - 55, 130, 110, 180, 50), "#8FC7CF", "#74B2BC", off=(-6, 0),
                  hl=rrect(cx - 40, 150, 10, 60, 5), hlcol="#D5EEF1", hlop=0.9)
    house += flat(ell(cx + 34, 230, 7, 7), "#F9E3A8")
    house += form(rrect(cx - 80, 300, 160, 18, 6), "#E7D6C0", "#D3C0A6", off=(0, -4))
    # a climbing rose on the right wall
    for i in range(9):
        yy = 280 - i * 36
        props_x = cx + 236 + math.sin(i * 1.3) * 10
        house += flat(blob(props_x, yy, 22, 16, 8, 0.1, i), "#8FC488")
        if i % 2 == 0:
            house += flower(props_x + 4, yy - 6, 10, ROSE, centre="#F9E3A8")
    props += g("cottage", house)

    # the apple tree
    tx = -1700
    t = form(f"M{tx-44} 300Q{tx-30} 200 {tx-28} 40Q{tx-26} -40 {tx-60} -120L{tx-40} -130Q{tx-6} -70 {tx} -20"
             f"Q{tx+10} -80 {tx+50} -130L{tx+66} -118Q{tx+30} -60 {tx+28} 40Q{tx+30} 200 {tx+46} 300Z",
             "#C49A78", "#A98062", off=(-10, 0))
    for cx2, cy2, rx, ry, sd in [(tx - 150, -190, 170, 120, 1), (tx + 130, -200, 160, 120, 2), (tx, -290, 190, 120, 3),
                                 (tx - 40, -150, 150, 90, 4)]:
        t += form(blob(cx2, cy2, rx, ry, 11, 0.08, sd), "#94C78B", "#80B77A", off=(-rx * 0.08, -ry * 0.16),
                  hl=blob(cx2 - rx * 0.35, cy2 - ry * 0.3, rx * 0.16, ry * 0.1, 8, 0.05, sd, -20), hlcol="#C3E2B6", hlop=0.7)
    for ax, ay in [(-230, -200), (-120, -260), (20, -330), (90, -210), (200, -250), (-60, -170), (150, -150), (-180, -130)]:
        t += form(ell(tx + ax, ay, 15, 15), "#EE8B78", "#D8705E", off=(-2, -3), hl=ell(tx + ax - 5, ay - 5, 4, 3), hlop=0.7)
    props += g("apple-tree", t)

    # the greenhouse
    gx = -1000
    gh = form(rrect(gx - 230, 40, 460, 270, 10), "#D2E9E8", "#C0DCDC", off=(-8, 0))
    gh += form(poly([(gx - 250, 50), (gx, -110), (gx + 250, 50)]), "#D2E9E8", "#C0DCDC", off=(0, -6))
    plants = ""
    for i in range(7):
        px = gx - 190 + i * 62
        py = 120 - (i % 3) * 18
        plants += flat(rrect(px - 3, py, 6, 60, 3), "#7FB574")
        plants += flat(blob(px, py, 30, 40, 9, 0.12, i), "#92C486")
        plants += flat(blob(px - 6, py - 18, 14, 9, 7, 0.1, i + 9), "#A9D39E")
        if i % 2:
            plants += flat(ell(px + 8, py - 20, 9, 9), "#EE8B78")
            plants += flat(ell(px - 10, py + 8, 8, 8), "#EE8B78")
        else:
            plants += flower(px + 6, py - 16, 8, "#F8F1E6", centre=MARIGOLD)
    plants += flat(rrect(gx - 230, 166, 460, 16, 0), "#C9A98A")
    gh += clipped(rrect(gx - 230, 40, 460, 270, 10), plants)
    frame = ""
    for k in range(-3, 4):
        frame += flat(rrect(gx + k * 66 - 3, 40, 6, 270, 3), "#F1F5F0")
    frame += flat(rrect(gx - 232, 38, 464, 7, 3), "#F1F5F0") + flat(rrect(gx - 232, 170, 464, 6, 3), "#F1F5F0")
    frame += line(f"M{gx-250} 50L{gx} -110L{gx+250} 50", "#F1F5F0", 8)
    for k in range(-3, 4):
        frame += line(f"M{gx + k * 66} 44L{gx + k * 66 * 0.96} {f(-110 + 160 * abs(k) / 3.8)}", "#F1F5F0", 4)
    gh += frame
    gh += flat(poly([(gx - 120, 60), (gx - 80, 60), (gx - 170, 290), (gx - 210, 290)]), WHITE, 0.35)
    props += g("greenhouse", gh)

    # a washing line between two posts, with little clothes
    lx0, lx1, ly = 200, 700, 30
    wl = form(rrect(lx0 - 7, ly - 20, 14, 300, 6), "#C9A98A", "#B39176", off=(-3, 0))
    wl += form(rrect(lx1 - 7, ly - 20, 14, 300, 6), "#C9A98A", "#B39176", off=(-3, 0))
    wl += line(f"M{lx0} {ly-12}Q{(lx0+lx1)/2} {ly+30} {lx1} {ly-12}", "#B7A698", 3)

    def sag(x):
        tt = (x - lx0) / (lx1 - lx0)
        return ly - 12 + 4 * tt * (1 - tt) * 21
    for x, kind, col, sh in [(280, "shirt", "#CDE8D6", "#B3D7BF"), (390, "sock", "#BFE0E6", "#A3CFD8"),
                             (450, "sock", "#F6E2A6", "#EDCF86"), (560, "blanket", "#D9C8EA", "#C4AEDC"),
                             (650, "shirt", "#BFE0E6", "#A3CFD8")]:
        yy = sag(x)
        if kind == "shirt":
            d = (f"M{x-30} {yy}L{x-9} {yy}Q{x} {yy+7} {x+9} {yy}L{x+30} {yy}L{x+46} {yy+18}L{x+32} {yy+30}L{x+25} {yy+23}"
                 f"L{x+25} {yy+64}Q{x+25} {yy+69} {x+20} {yy+69}L{x-20} {yy+69}Q{x-25} {yy+69} {x-25} {yy+64}L{x-25} {yy+23}"
                 f"L{x-32} {yy+30}L{x-46} {yy+18}Z")
        elif kind == "sock":
            d = (f"M{x-10} {yy}L{x+10} {yy}L{x+10} {yy+34}Q{x+10} {yy+50} {x-5} {yy+52}L{x-20} {yy+52}"
                 f"Q{x-29} {yy+45} {x-20} {yy+38}L{x-10} {yy+34}Z")
        else:
            d = rrect(x - 36, yy, 72, 60, 8)
        extra = ""
        if kind == "blanket":
            extra = flat(rrect(x - 36, yy + 18, 72, 7, 0), "#F3E6FA") + flat(rrect(x - 36, yy + 36, 72, 7, 0), "#F3E6FA")
        wl += form(d, col, sh, off=(-5, 0), extra=extra)
        wl += flat(rrect(x - 3, yy - 9, 6, 16, 3), "#C9A98A")
    props += g("washing-line", wl)

    # a tall tree with a birdhouse
    tx = 1300  # far enough right that the sun, which the sky layer carries faster, never passes behind its crown
    t = form(f"M{tx-40} 300Q{tx-26} 160 {tx-24} -40Q{tx-22} -160 {tx-30} -240L{tx+30} -240Q{tx+22} -160 {tx+24} -40"
             f"Q{tx+26} 160 {tx+42} 300Z", "#C49A78", "#A98062", off=(-9, 0))
    for cx2, cy2, rx, ry, sd in [(tx - 110, -270, 140, 120, 5), (tx + 110, -280, 140, 120, 6), (tx, -380, 160, 110, 7),
                                 (tx, -220, 120, 80, 8)]:
        t += form(blob(cx2, cy2, rx, ry, 11, 0.08, sd), "#8FC58A", "#79B378", off=(-rx * 0.08, -ry * 0.16),
                  hl=blob(cx2 - rx * 0.35, cy2 - ry * 0.3, rx * 0.16, ry * 0.1, 8, 0.05, sd, -20), hlcol="#BFE0B0", hlop=0.7)
    bh = form(rrect(tx - 44, -40, 88, 96, 10), "#F6C7A0", "#E5AD84", off=(-5, 0))
    bh += form(poly([(tx - 58, -34), (tx, -84), (tx + 58, -34)]), "#8E9FCF", "#7687BD", off=(0, -4))
    bh += flat(ell(tx, 0, 16, 16), "#6A4E5E") + flat(rrect(tx - 4, 26, 8, 22, 3), "#C49A78")
    t += bh
    props += g("bird-tree", t)

    # the tool shed with a watering can and a rake
    sx = 1900
    sh = form(rrect(sx - 170, 40, 340, 270, 10), "#EBCFA4", "#D8B98C", off=(-10, 0))
    for i in range(7):
        sh += flat(rrect(sx - 160 + i * 48, 44, 5, 262, 2), "#DDBF93", 0.8)
    sroof = (f"M{sx-210} 60Q{sx-212} 42 {sx-192} 34L{sx-10} -70Q{sx} -76 {sx+10} -70L{sx+192} 34"
             f"Q{sx+212} 42 {sx+210} 60Q{sx+200} 72 {sx+180} 64L{sx} -36L{sx-180} 64Q{sx-200} 72 {sx-210} 60Z")
    sh += form(poly([(sx - 172, 50), (sx, -50), (sx + 172, 50)]), "#F4E3C4", "#E6D1AE", off=(0, 0))
    sh += form(sroof, "#9DBFD9", "#84A8C5", off=(0, -6))
    sh += form(rrect(sx - 20, 110, 110, 200, 12), "#F2B3A3", "#DE9A89", off=(-6, 0))
    sh += flat(ell(sx + 72, 210, 6, 6), "#FCE7A8")
    sh += form(rrect(sx - 130, 110, 80, 70, 8), "#F4E3C4", "#E1CCA8", off=(-4, -4))
    sh += form(rrect(sx - 122, 118, 64, 54, 6), "#CDE7EE", "#B7D9E2", off=(-4, -4), hl=rrect(sx - 114, 124, 8, 24, 4), hlop=0.8)
    can = form(f"M{sx-150} 250Q{sx-150} 226 {sx-126} 226L{sx-86} 226Q{sx-62} 226 {sx-62} 250L{sx-66} 300Q{sx-68} 310 {sx-80} 310"
               f"L{sx-132} 310Q{sx-144} 310 {sx-146} 300Z", "#9CCFD6", "#80BBC4", off=(-5, 0))
    can += line(f"M{sx-64} 262L{sx-24} 226", "#80BBC4", 10) + flat(ell(sx - 22, 224, 10, 7), "#80BBC4")
    can += line(f"M{sx-132} 230Q{sx-106} 196 {sx-80} 230", "#80BBC4", 8)
    sh += can
    props += g("shed", sh)

    # an arch of roses over a gap in the hedge
    ax = -300
    arch = ""
    arch += line(f"M{ax-120} 300V60Q{ax-120} -60 {ax} -60Q{ax+120} -60 {ax+120} 60V300", "#F6EEE0", 22)
    arch += line(f"M{ax-120} 300V60Q{ax-120} -60 {ax} -60Q{ax+120} -60 {ax+120} 60V300", "#E6D8C0", 6)
    for i in range(15):
        a = math.pi * i / 14
        px, py = ax - 120 * math.cos(a), 60 - 120 * math.sin(a)
        arch += flat(blob(px, py, 24, 18, 8, 0.1, i), "#8FC488")
        if i % 2 == 0:
            arch += flower(px, py - 4, 11, [ROSE, "#F8F1E6"][i % 4 // 2], centre="#F9E3A8")
    for k in (-1, 1):
        for i in range(5):
            yy = 90 + i * 44
            arch += flat(blob(ax + k * 120, yy, 22, 16, 8, 0.1, i + 20), "#8FC488")
            if i % 2:
                arch += flower(ax + k * 120 + 6, yy - 6, 10, ROSE, centre="#F9E3A8")
    props += g("arch", arch)

    # round trees and bushes filling the gaps
    for x, h, rad, sd in [(-2750, 60, 110, 41), (-1350, 80, 90, 42), (-620, 70, 100, 43), (60, 60, 80, 44),
                          (880, 70, 90, 45), (1520, 90, 110, 46), (2300, 70, 120, 47), (2700, 60, 90, 48)]:
        props += round_tree(x, 220, h, rad, sd, col="#9ECB93", sh="#8ABD81", hl="#C8E5BC")
    b += g("garden", props)
    b += g("fence", fence(W0, W0 + W, 170, 300))
    write_ground("backdrop-middle.svg", (W0, -420, W, 740), b)


# ---------------------------------------------------------------------------------------------------------------
# The near backdrop: the lawn that the pieces stand on, from the fence's foot to the bottom of the view, with mown
# stripes, a border of flowers along the fence, a winding path of stepping stones, daisies and tufts.
def near_backdrop():
    start("l")
    R = random.Random(23)
    W0, W = -3400, 6800
    top = 236
    b = ""
    lawn_d = f"M{W0} {top}Q{W0/2} {top-12} 0 {top}Q{-W0/2} {top+12} {W0+W} {top}V560H{W0}Z"
    lawn = flat(lawn_d, "#D5E8C8")
    stripes = ""
    for i in range(-20, 21):
        x = i * 170
        stripes += flat(f"M{x} {top-20}L{x+70} {top-20}L{x+150} 580L{x+60} 580Z", "#CDE3BF")
    stripes += flat(f"M{W0} 420Q0 396 {W0+W} 430V580H{W0}Z", "#C8DFB9")
    lawn += clipped(lawn_d, stripes)
    b += g("lawn", lawn)
    border = ""
    for i in range(140):
        x = W0 + 10 + i * 49 + R.uniform(-10, 10)
        border += flat(blob(x, top + 14, 30, 18, 8, 0.15, i), "#B9DAA9")
    for i in range(96):
        x = W0 + 30 + i * 71 + R.uniform(-15, 15)
        y = top + 6 + R.uniform(-6, 6)
        c = R.choice(["#F6C2C9", "#FBE3A3", "#F8F1E6", "#D9C8EA", "#F9CDB9"])
        border += flower(x, y, 8, c, centre="#F2B65A", rot=i)
    b += g("border", border)
    # the path: stepping stones in a gentle wave across the whole lawn, below the ground line
    path_s = ""
    x = W0 + 60
    i = 0
    while x < W0 + W - 40:
        y = 440 + 34 * math.sin(x / 420.0)
        rx = R.uniform(46, 60)
        path_s += form(blob(x, y, rx, rx * 0.36, 9, 0.1, i), "#EFE3D0", "#DCCDB6", off=(-3, -5),
                       hl=blob(x - rx * 0.35, y - rx * 0.12, rx * 0.2, rx * 0.07, 6, 0), hlop=0.5)
        x += rx * 2.4
        i += 1
    b += g("path", path_s)
    deco = ""
    for i in range(120):
        x = R.uniform(W0 + 30, W0 + W - 30)
        y = R.uniform(330, 540)
        if abs(y - (440 + 34 * math.sin(x / 420.0))) < 34:
            continue
        if R.random() < 0.55:
            deco += tuft(x, y, R.uniform(0.8, 1.2), "#BCD9AC")
        else:
            for k in range(6):
                a = 2 * math.pi * k / 6
                deco += flat(ell(x + 5 * math.cos(a), y + 3.2 * math.sin(a), 4, 2.6), WHITE, 0.9)
            deco += flat(ell(x, y, 2.6, 2), "#F5C04E")
    b += g("daisies", deco)

    # a few garden things left lying along the fence, paler than what can be touched
    def pale(c):
        return mix(c, CREAM, 0.35)
    things = ""
    for x in (-2540, -950, 340, 2260, 3020):  # flower pots with a plant
        things += form(f"M{x-26} 258L{x+26} 258L{x+20} 296Q{x+19} 300 {x+15} 300L{x-15} 300Q{x-19} 300 {x-20} 296Z",
                       pale("#E79873"), pale("#C97B58"), off=(-4, 0))
        things += form(rrect(x - 30, 252, 60, 12, 5), pale("#E79873"), pale("#C97B58"), off=(0, -2))
        things += flat(blob(x, 236, 26, 20, 8, 0.12, x), pale("#7FBF7A"))
        things += flower(x - 8, 228, 7, pale(ROSE), centre=pale(MARIGOLD)) + flower(x + 10, 222, 6, pale(CREAM), centre=pale(MARIGOLD))
    for x in (-2200, 2700):  # a bucket with a spade
        things += form(f"M{x-24} 256L{x+24} 256L{x+19} 298Q{x+18} 302 {x+13} 302L{x-13} 302Q{x-18} 302 {x-19} 298Z",
                       pale(LAGOON), pale(LAGOON_SH), off=(-4, 0))
        things += line(f"M{x-22} 258Q{x} 226 {x+22} 258", pale(LAGOON_SH), 3)
        things += line(f"M{x+10} 262L{x+34} 206", pale(WOOD), 5) + form(blob(x + 38, 198, 9, 13, 8, 0, 1, 25), pale("#B9C2C6"), pale("#9EA9AE"), off=(-1, -1))
    for x in (-2380, 2860):  # a coiled hose, on lawn that no station stands on
        for k, r in enumerate((24, 17, 10)):
            things += line(f"M{x-r} 286A{r} {r*0.45} 0 1 0 {x+r} 286A{r} {r*0.45} 0 1 0 {x-r} 286", pale(LEAF), 5)
        things += line(f"M{x+24} 286Q{x+60} 280 {x+90} 292", pale(LEAF), 5)
    b += g("garden-things", things)
    write_ground("backdrop-near.svg", (W0, 200, W, 360), b)


middle_backdrop()
near_backdrop()


# ---------------------------------------------------------------------------------------------------------------
# The pieces, each about its own middle. Sizes in scene units: Berry 1.0, Dough 1.1 x 0.8, Bun 1.2 x 0.9, Star 1.1,
# Block 1.1, Boat 1.3, Hat 1.2 x 0.6, Pellet 0.7, Seed 0.8.
def pieces():
    start("p")
    # Berry: a plump raspberry of rose-coral drupelets under a leaf cap
    s = form(blob(0, 6, 46, 48, 12, 0.04, 1), "#EE6F7F", "#D2566A", off=(-6, -8))
    R = random.Random(3)
    for row, (yy, n, sp) in enumerate([(-22, 4, 22), (-2, 5, 20), (18, 4, 21), (36, 3, 19)]):
        for i in range(n):
            x = (i - (n - 1) / 2) * sp + (row % 2) * 2
            s += form(ell(x, yy, 11, 10), "#F5808F", "#DD6074", off=(-2, -3), hl=ell(x - 4, yy - 4, 3, 2.4), hlop=0.8)
    cap = ""
    for k in range(5):
        a = math.pi * (1.1 + 0.8 * k / 4)
        cap += form(blob(24 * math.cos(a), -34 + 14 * math.sin(a), 20, 9, 8, 0, k, math.degrees(a)), LEAF, LEAF_SH,
                    off=(-2, -2))
    cap += form(rrect(-5, -60, 10, 24, 5), "#6FAE5E", "#57944A", off=(-2, 0))
    s += g("cap", cap)
    s += flat(ell(-20, -12, 8, 12), WHITE, 0.45)
    write_scaled("berry.svg", (-52, -64, 104, 120), g("berry", s), 0.85)

    # Dough: a soft, floury ball of dough, a little squashed, with a thumb dimple
    d = smooth([(-54, 20), (-50, -10), (-30, -34), (0, -40), (32, -36), (52, -14), (56, 16), (40, 36), (0, 40), (-40, 36)], t=0.9)
    s = form(d, "#F6E6C8", "#E3CCA4", off=(-8, -9))
    s += flat(blob(8, -6, 16, 10, 8, 0.05, 2), "#E9D4AE")
    s += flat(blob(6, -9, 12, 7, 8, 0.05, 2), "#F9EDD6")
    for x, y in [(-30, 4), (-16, 20), (22, 18), (36, 0), (-6, 26)]:
        s += flat(ell(x, y, 3, 2), WHITE, 0.8)
    s += flat(blob(-30, -18, 12, 6, 8, 0, 1, -30), WHITE, 0.7)
    write_scaled("dough.svg", (-60, -46, 120, 92), g("dough", s), 0.9)

    # Bun: a glossy golden bun with a pale base and seeds on its crown
    s = form(smooth([(-60, 26), (-56, 0), (-38, -30), (0, -44), (38, -30), (56, 0), (60, 26), (40, 40), (-40, 40)], t=0.9),
             "#F0B566", "#D6944A", off=(-8, -10))
    s += form("M-58 22Q0 44 58 22Q58 40 40 42L-40 42Q-58 40 -58 22Z", "#F7D9A4", "#E9C186", off=(-3, -3))
    for x, y, a in [(-24, -20, -30), (0, -28, 0), (22, -20, 30), (-10, -6, -10), (14, -4, 15), (34, -4, 50), (-36, -4, -50)]:
        s += flat(blob(x, y, 6, 3, 6, 0, 0, a), "#FFF4E0")
    s += flat(blob(-28, -24, 14, 6, 8, 0, 1, -32), WHITE, 0.6)
    write_scaled("bun.svg", (-64, -50, 128, 96), g("bun", s), 0.84)

    # Star: a thick star cookie, marigold, with a sugar rim and dots of icing
    def star_pts(r1, r2, n=5, rot=-90, y0=0):
        pts = []
        for k in range(2 * n):
            a = math.radians(rot + 180 * k / n)
            r = r1 if k % 2 == 0 else r2
            pts.append((r * math.cos(a), y0 + r * math.sin(a)))
        return pts
    s = flat(smooth(star_pts(58, 30, y0=6), t=0.25), MARIGOLD_SH)
    s += form(smooth(star_pts(56, 29), t=0.25), MARIGOLD, "#EAA52A", off=(-5, -6))
    s += flat(smooth(star_pts(40, 20), t=0.25), "#FBC857")
    for x, y, c in [(0, -26, ROSE), (-20, 4, LAGOON), (18, 4, WHITE), (0, 16, ROSE), (-2, -6, WHITE)]:
        s += flat(ell(x, y, 4.5, 4.5), c)
    s += flat(blob(-14, -20, 8, 4, 6, 0, 1, -50), WHITE, 0.7)
    write_scaled("star.svg", (-60, -58, 120, 124), g("star", s), 0.9)

    # Block: a chunky wooden toy block, lagoon, with a raised flower on its face; two other colours beside it
    for name, (m, sh, hl, inset) in {"block": (LAGOON, LAGOON_SH, LAGOON_HL, "#5FC1CD"),
                                     "block-coral": (CORAL, CORAL_SH, CORAL_HL, "#F68F7E"),
                                     "block-marigold": (MARIGOLD, MARIGOLD_SH, MARIGOLD_HL, "#FBC85E")}.items():
        s = form(rrect(-55, -55, 110, 110, 20), m, sh, off=(-7, -8))
        s += form(rrect(-40, -41, 80, 80, 14), sh, inset, off=(3, 3))
        s += flower(-1, -2, 20, CREAM, centre=MARIGOLD if m != MARIGOLD else CORAL, n=5, rot=0.3)
        s += flat(rrect(-46, -48, 30, 8, 4), hl, 0.9)
        write_scaled(f"{name}.svg", (-58, -58, 116, 116), g("block", s), 0.91)

    # Boat: a toy sailboat: a coral hull with a cream band, a lagoon flag and a sail with a marigold stripe
    s = ""
    s += form(rrect(-4, -92, 8, 96, 4), "#C98F5E", "#A87248", off=(-2, 0))
    sail = "M6 -84Q34 -52 50 -4L6 -4Z"
    s += form(sail, CREAM, "#EADBC0", off=(-4, -3), extra=flat("M6 -46L40 -46L46 -32L6 -32Z", MARIGOLD))
    sail2 = "M-6 -70Q-30 -40 -40 -4L-6 -4Z"
    s += form(sail2, "#FBEFD8", "#EADBC0", off=(-3, -3))
    s += form("M2 -92L26 -84L2 -76Z", LAGOON, LAGOON_SH, off=(-1, -1))
    hull = "M-64 -2Q-62 -8 -54 -8L54 -8Q64 -8 66 -2L50 32Q46 40 36 40L-36 40Q-46 40 -50 32Z"
    s += form(hull, CORAL, CORAL_SH, off=(-6, -7), extra=flat("M-70 6L70 6L66 14L-66 14Z", CREAM))
    s += flat(ell(-26, 24, 6, 6), "#D65644") + flat(ell(0, 24, 6, 6), "#D65644") + flat(ell(26, 24, 6, 6), "#D65644")
    s += flat(rrect(-50, -6, 30, 6, 3), CORAL_HL, 0.9)
    write_scaled("boat.svg", (-70, -96, 140, 140), g("boat", s), 0.86)

    # Hat: a straw sun hat with a rose ribbon and a little flower
    s = form(blob(0, 14, 62, 14, 12, 0.02, 1), "#F4D58E", "#DDB86C", off=(-5, -4))
    crown = "M-34 12Q-36 -22 -16 -30Q0 -34 16 -30Q36 -22 34 12Z"
    s += form(crown, "#F7DE9E", "#E2C176", off=(-6, -5))
    s += form("M-35 -2Q0 6 35 -2L34 10Q0 18 -34 10Z", ROSE, ROSE_SH, off=(-2, -2))
    s += flower(22, 2, 9, CREAM, centre=MARIGOLD)
    for k in range(5):
        s += line(f"M{-26+k*13} -22Q{-27+k*13} -8 {-28+k*13} -4", "#E7C983", 2)
    s += flat(blob(-18, -20, 8, 4, 6, 0, 1, -30), WHITE, 0.6)
    write_scaled("hat.svg", (-64, -36, 128, 66), g("hat", s), 0.75)

    # Pellet: a little round dropping, cocoa, with a soft swirl and a shine (what the walker leaves behind)
    s = form(smooth([(-32, 18), (-30, -2), (-18, -14), (0, -18), (18, -14), (30, -2), (32, 18), (0, 26)], t=0.9),
             "#A47454", "#86593E", off=(-5, -6))
    s += form(smooth([(-18, -10), (-12, -24), (2, -30), (14, -24), (18, -10), (0, -6)], t=0.9), "#B08060", "#8E6246", off=(-3, -3))
    s += flat(blob(-14, -2, 8, 4, 6, 0, 1, -30), "#D7B49A", 0.8)
    write_scaled("pellet.svg", (-36, -30, 72, 62), g("pellet", s), 0.78)

    # Seed: a striped seed with a tiny green sprout, the walker's gift after a berry
    s = form(smooth([(0, -34), (20, -14), (24, 14), (10, 36), (-10, 36), (-24, 14), (-20, -14)], t=0.8),
             "#8C7A6E", "#6F5F56", off=(-4, -5))
    for k in (-1, 0, 1):
        s += line(f"M{k*10} -20Q{k*12} 6 {k*8} 30", "#E8DDCF", 4)
    s += form("M2 -32Q4 -52 22 -56Q30 -40 8 -30Z", LEAF, LEAF_SH, off=(-2, -2))
    s += line("M0 -30Q0 -40 4 -46", "#57944A", 4)
    s += flat(blob(-10, -10, 4, 8, 6, 0, 1, 10), WHITE, 0.5)
    write_scaled("seed.svg", (-28, -60, 56, 100), g("seed", s), 0.65)


pieces()


# ---------------------------------------------------------------------------------------------------------------
# The walker: a round, rosy garden creature with two leaf sprouts on its head, a cream belly, stubby legs and a tuft
# of a tail. Its rig parts are files of their own, each about its pivot:
#   walker-body    the hip centre (0, 0); the body rises to the neck at (0, -96); hips at (+-30, -4)
#   walker-head    the neck (0, 0); the head's centre at (0, -70), the face on it; the top of the head at (0, -150)
#   walker-sprout  its root (0, 0) on the crown; it leans up and out
#   walker-thigh   the hip joint (0, 0), 44 long straight down; walker-shin the knee (0, 0), 40 down to the sole
#   walker-tail    its root (0, 0), behind the body at (-58, -30)
# The face's parts: walker-eye-<v> (the eye's shape about its middle; eyes at (+-34, -76) on the head), walker-pupil
# (about its middle, inside the eye), walker-mouth-<v> (about its middle, at (0, -36) on the head), walker-cheeks.
WALK = "#F28BA8"
WALK_SH = "#D86F8E"
WALK_HL = "#FBC3D3"
WALK_LEG = "#E47898"
WALK_LEG_SH = "#C95F80"


def walker():
    start("w")
    body = smooth([(x * (0.8 + 0.2 * (y + 40) / 60) if y > -40 else x * (0.8 - 0.25 * (-40 - y) / 60), y)
                   for x, y in ellipse_pts(0, -40, 70, 60, 14)], t=1.0)
    s = form(body, WALK, WALK_SH, off=(-8, -9))
    s += form(smooth([(0, -70), (30, -60), (40, -26), (28, 6), (0, 12), (-28, 6), (-40, -26), (-30, -60)], t=0.9),
              CREAM, "#F1DFC6", off=(-4, -4))
    s += flat(blob(-44, -64, 10, 6, 6, 0, 1, -40), WALK_HL, 0.9)
    before = _ids[0]  # the arms' clip ids are the body file's own, so the parts after it keep theirs
    for k in (-1, 1):  # two stubby arms, hanging at the sides with pale paws
        arm = smooth(ellipse_pts(k * 56, -50, 13, 26, 10, rot=-k * 30), t=1.0)
        s += form(arm, WALK_LEG, WALK_LEG_SH, off=(-3, -3),
                  extra=flat(ell(k * 67, -30, 12, 10), "#F9C1D0"))
    write("walker-body.svg", (-82, -104, 164, 128), g("walker-body", s))
    _ids[0] = before

    head = smooth([(x, y if y < -70 else -70 + (y + 70) * 0.92) for x, y in ellipse_pts(0, -72, 95, 76, 16)], t=1.0)
    s = ""
    for k in (-1, 1):  # little round ears, behind the head
        s += form(ell(k * 82, -118, 24, 22), WALK, WALK_SH, off=(-3, -4))
        s += flat(ell(k * 82, -116, 13, 12), "#F7B3C6")
    s += form(head, WALK, WALK_SH, off=(-9, -10), hl=blob(-50, -116, 16, 8, 8, 0, 1, -35), hlcol=WALK_HL, hlop=0.9)
    s += form(smooth([(0, -52), (40, -46), (52, -22), (34, 0), (0, 4), (-34, 0), (-52, -22), (-40, -46)], t=0.9),
              "#FBD5DE", "#F2BCCB", off=(-3, -3))  # the muzzle, where the mouth sits
    s += flat(blob(0, -54, 9, 6, 6, 0), "#B8506F")  # the nose
    s += flat(ell(-3, -56, 3, 2), WHITE, 0.7)
    write("walker-head.svg", (-110, -152, 220, 164), g("walker-head", s))

    s = form("M-4 0Q-10 -30 -4 -54Q-30 -64 -44 -88Q-20 -96 -2 -78Q4 -64 6 -40Q8 -20 6 0Z", LEAF, LEAF_SH, off=(-3, -3))
    s += form("M0 -40Q14 -72 40 -84Q50 -60 26 -44Q14 -38 4 -30Z", "#6CC27C", LEAF_SH, off=(-3, -3))
    s += line("M-2 -58Q-18 -72 -34 -84", "#83CF90", 3)
    write("walker-sprout.svg", (-48, -100, 100, 106), g("walker-sprout", s))

    s = form(smooth([(0, -14), (18, -6), (17, 26), (13, 50), (0, 54), (-13, 50), (-17, 26), (-18, -6)], t=0.9),
             WALK_LEG, WALK_LEG_SH, off=(-4, 0))
    write("walker-thigh.svg", (-20, -16, 40, 72), g("walker-thigh", s))
    s = form(rrect(-12, -6, 24, 40, 11), WALK_LEG, WALK_LEG_SH, off=(-4, 0))
    s += form(smooth([(-22, 34), (-20, 24), (0, 20), (26, 22), (34, 32), (30, 44), (0, 46), (-18, 44)], t=0.9),
              "#F9C1D0", "#E9A2B6", off=(-3, -3))  # the foot, toes forward (+x)
    for x in (12, 22):
        s += line(f"M{x} 36L{x} 44", "#E9A2B6", 2.5)
    write("walker-shin.svg", (-26, -8, 64, 58), g("walker-shin", s))

    s = form(blob(-10, -8, 22, 20, 9, 0.12, 4), CREAM, "#EADCC8", off=(-3, -3))
    s += form(blob(-24, -16, 12, 10, 7, 0.1, 5), "#FFFBF2", "#EADCC8", off=(-2, -2))
    write("walker-tail.svg", (-40, -32, 46, 46), g("walker-tail", s))

    # the face's parts
    eyes = {
        "open": form(blob(0, 0, 19, 23, 12, 0), WHITE, "#EAE4EE", off=(-2, -3)),
        "wide": form(blob(0, -2, 22, 27, 12, 0), WHITE, "#EAE4EE", off=(-2, -3))
                + line("M-18 -38Q0 -46 18 -38", INK, 5),
        "closed": line("M-17 2Q0 12 17 2", INK, 6),
        "happy": line("M-17 6Q0 -12 17 6", INK, 6),
        "sleepy": form("M-19 0Q0 -2 19 0Q18 20 0 22Q-18 20 -19 0Z", WHITE, "#EAE4EE", off=(-2, -2))
                  + line("M-20 0Q0 -4 20 0", INK, 5),
        "squint": line("M-16 -6L12 2L-16 10", INK, 6),
    }
    for k, v in eyes.items():
        write(f"walker-eye-{k}.svg", (-26, -50, 52, 80), g(f"walker-eye-{k}", v))
    s = flat(ell(0, 0, 12, 14), INK) + flat(ell(-4, -5, 4.2, 4.6), WHITE) + flat(ell(4, 5, 1.8, 1.8), WHITE, 0.7)
    write("walker-pupil.svg", (-14, -16, 28, 32), g("walker-pupil", s))
    tongue = ROSE
    mouths = {
        "smile": line("M-20 -4Q-10 8 0 -2Q10 8 20 -4", INK, 5),
        "open": form("M-24 -8Q0 -4 24 -8Q22 22 0 24Q-22 22 -24 -8Z", INK, "#2C2234", off=(0, 0),
                     extra=flat(blob(0, 18, 12, 7, 8, 0), tongue)),
        "o": form(ell(0, 4, 10, 12), INK, "#2C2234", off=(0, 0), extra=flat(ell(0, 12, 6, 4), tongue)),
        "wide": form("M-30 -12Q0 -8 30 -12Q28 30 0 32Q-28 30 -30 -12Z", INK, "#2C2234", off=(0, 0),
                     extra=flat(blob(0, 24, 16, 9, 8, 0), tongue) + flat(rrect(-16, -12, 32, 7, 3), WHITE)),
        "chew": line("M-20 0Q-14 -8 -7 0Q0 8 7 0Q14 -8 20 0", INK, 5),
        "frown": line("M-16 6Q0 -6 16 6", INK, 5),
        "yum": line("M-20 -4Q0 14 20 -4", INK, 5) + form(blob(10, 8, 8, 7, 8, 0), tongue, ROSE_SH, off=(-1, -1)),
        "sleep": flat(ell(0, 2, 6, 4), INK),
    }
    for k, v in mouths.items():
        write(f"walker-mouth-{k}.svg", (-34, -20, 68, 56), g(f"walker-mouth-{k}", v))
    mouths["tongue"] = (form("M-22 -6Q0 2 22 -6Q20 14 0 16Q-20 14 -22 -6Z", INK, "#2C2234", off=(0, 0)) +
                        form("M-12 2Q-12 34 0 36Q12 34 12 2Z", ROSE, ROSE_SH, off=(-2, -2)) + line("M0 8L0 26", ROSE_SH, 3))
    write("walker-mouth-tongue.svg", (-34, -20, 68, 60), g("walker-mouth-tongue", mouths["tongue"]))
    s = flat(ell(-66, 0, 16, 10), "#F46F95", 0.55) + flat(ell(66, 0, 16, 10), "#F46F95", 0.55)
    write("walker-cheeks.svg", (-84, -12, 168, 24), g("walker-cheeks", s))


# ---------------------------------------------------------------------------------------------------------------
# The flyer: a round lagoon bird with a cream breast, a marigold beak and feet, facing right (+x). Parts:
#   bird-body   its middle (0, 0), feet at (0, 48) (the perch), with its eye and beak
#   bird-wing   the shoulder (0, 0); the wing reaches back (-x) and down; bird-wing-far is the wing behind, in shade
#   bird-tail   its root (0, 0), at (-46, 10) on the body, fanning back
def bird():
    start("b")
    s = ""
    s += form(smooth([(0, 40), (-6, 46), (-14, 50), (-2, 50), (4, 46)], t=0.6), MARIGOLD, MARIGOLD_SH, off=(-1, -1))
    s += form(smooth([(14, 40), (10, 46), (2, 50), (16, 50), (20, 46)], t=0.6), MARIGOLD, MARIGOLD_SH, off=(-1, -1))
    s += form(smooth([(4, -52), (36, -42), (52, -10), (44, 24), (14, 42), (-24, 40), (-50, 16), (-52, -18),
                      (-32, -44)], t=0.9), LAGOON, LAGOON_SH, off=(-7, -8),
              hl=blob(-18, -36, 12, 6, 8, 0, 1, -25), hlcol=LAGOON_HL, hlop=0.9)
    s += form(smooth([(30, -8), (40, 12), (24, 34), (0, 38), (-6, 20), (8, 0)], t=0.9), CREAM, "#EEDFC8", off=(-3, -3))
    s += flat(ell(30, -8, 8, 5), "#F6A2BE", 0.6)
    write("_bird-body-bare.svg", (-58, -76, 134, 130), g("bird-body", s))
    s += form("M44 -26Q58 -24 64 -16Q58 -6 44 -6Q40 -16 44 -26Z", MARIGOLD, MARIGOLD_SH, off=(-2, -2))
    s += flat(ell(24, -26, 8, 9), INK) + flat(ell(21, -29, 3, 3), WHITE)
    s += form(blob(2, -58, 7, 12, 8, 0, 1, -20), LAGOON, LAGOON_SH, off=(-1, -1))  # a little tuft on its crown
    s += form(blob(12, -56, 6, 10, 8, 0, 2, 25), "#3BB7C4", LAGOON_SH, off=(-1, -1))
    write("bird-body.svg", (-58, -76, 134, 130), g("bird-body", s))
    wing = "M0 -6Q-30 -16 -58 4Q-64 18 -52 28Q-40 24 -34 32Q-24 30 -20 36Q-4 26 6 8Q8 -2 0 -6Z"
    s = form(wing, "#3BB7C4", LAGOON_SH, off=(-4, -4), hl=blob(-24, -4, 10, 4, 6, 0, 0, -10), hlcol=LAGOON_HL, hlop=0.8)
    write("bird-wing.svg", (-66, -20, 78, 60), g("bird-wing", s))
    s = flat(wing, "#1F8391")
    write("bird-wing-far.svg", (-66, -20, 78, 60), g("bird-wing-far", s))
    s = form("M0 -6Q-30 -20 -44 -18Q-46 -4 -40 4Q-46 10 -40 20Q-24 18 0 6Z", "#27A0AE", LAGOON_SH, off=(-3, -3))
    write("bird-tail.svg", (-50, -24, 54, 48), g("bird-tail", s))


walker()
bird()


# ---------------------------------------------------------------------------------------------------------------
# The stations, each standing at its foot (0, 0) on the ground unless told otherwise.
def stations():
    start("s")
    # Dispenser A: a wide woven basket on a painted barrel stand, its mouth at (0, -156) (1.33 up once drawn at 0.85);
    # the front rim is drawn over the piece's foot.
    back = foot_shadow(100)
    back += form(smooth([(-78, 0), (-86, -50), (-80, -100), (0, -108), (80, -100), (86, -50), (78, 0)], t=0.5),
                 "#9CC7CF", "#82B3BD", off=(-8, -4))
    for y in (-20, -88):
        back += form(rrect(-88, y - 8, 176, 14, 6), "#6FA5AF", "#5A8F99", off=(0, -2))
    back += flower(0, -54, 16, CREAM, centre=MARIGOLD)
    back += form("M-112 -150Q0 -178 112 -150L92 -104Q0 -94 -92 -104Z", "#D9A56E", "#BF8A55", off=(0, 0))
    front = form("M-116 -156Q0 -134 116 -156L94 -100Q0 -86 -94 -100Z", "#E8B77E", "#CC9960", off=(-5, -6))
    for k in range(-4, 5):
        front += line(f"M{k*24} -146Q{k*22} -118 {k*20} -94", "#CC9960", 4)
    for y in (-132, -112):
        front += line(f"M-104 {y}Q0 {y+14} 104 {y}", "#F2CB97", 4)
    front += form("M-120 -160Q0 -138 120 -160Q122 -150 116 -144Q0 -124 -116 -144Q-122 -150 -120 -160Z", "#C98F5E", "#A87248",
                  off=(0, -2))
    for k in (-1, 1):  # two little handles
        front += line(f"M{k*118} -154Q{k*140} -176 {k*112} -186", "#C98F5E", 7)
    write_scaled("dispenser-basket.svg", (-124, -182, 248, 198), g("dispenser-basket", back), 0.85)
    write_scaled("dispenser-basket-front.svg", (-146, -192, 292, 108), g("dispenser-basket-front", front), 0.85)

    # Dispenser B: a toy crate on little feet, its mouth at (0, -170); the front is drawn over the piece.
    back = foot_shadow(120) + form(rrect(-100, -180, 200, 40, 8), "#8C6AAE", "#74549A", off=(0, 0))
    front = form(rrect(-104, -170, 208, 162, 16), PLUM, PLUM_SH, off=(-8, -8),
                 hl=rrect(-90, -160, 40, 8, 4), hlcol=PLUM_HL, hlop=0.9)
    front += form(rrect(-80, -140, 160, 100, 12), PLUM_SH, "#9A73BC", off=(3, 3))
    for i, (x, c) in enumerate([(-46, CORAL), (0, MARIGOLD), (46, LAGOON)]):
        front += form(rrect(x - 18, -108, 36, 36, 8), c, mix(c, INK, 0.18), off=(-3, -3))
    for x in (-80, 80):
        front += form(rrect(x - 16, -12, 32, 14, 6), "#744A96", "#5E3A7E", off=(0, -2))
    write_scaled("dispenser-crate.svg", (-106, -184, 212, 48), g("dispenser-crate", back), 0.85)
    write_scaled("dispenser-crate-front.svg", (-106, -172, 212, 174), g("dispenser-crate-front", front), 0.85)

    # The oven: a round clay oven on a brick stand, its mouth about (0, -170), the door hinged at its bottom.
    o = foot_shadow(180) + form(rrect(-150, -110, 300, 110, 12), "#E7B9A0", "#D29E84", off=(-8, 0))
    for row in range(3):
        for k in range(-3, 3):
            x = k * 52 + (row % 2) * 26
            o += flat(rrect(x + 2, -104 + row * 34, 46, 28, 6), "#EDC6AF")
    dome = "M-160 -100Q-166 -300 0 -320Q166 -300 160 -100Z"
    o += form(dome, "#F2A982", "#D98B66", off=(-12, -10), hl=blob(-80, -250, 30, 12, 8, 0, 1, -40), hlcol="#F9CDB5", hlop=0.9)
    o += form(rrect(60, -380, 56, 110, 10), "#E79873", "#C97B58", off=(-6, 0))
    o += form(rrect(52, -392, 72, 22, 8), "#D98B66", "#C07450", off=(0, -2))
    o += form("M-100 -100Q-104 -236 0 -240Q104 -236 100 -100Z", "#6E4A5C", "#5A3A4A", off=(0, 0))
    o += g("glow", flat("M-84 -100Q-88 -216 0 -220Q88 -216 84 -100Z", "#F9B535", 0.55) +
           flat(blob(0, -130, 60, 24, 8, 0), "#FCE7A8", 0.6), hidden=True)
    o += flat(rrect(-110, -108, 220, 14, 6), "#D98B66")
    smoke = ""
    for i, (x, y, r) in enumerate([(88, -420, 22), (100, -460, 28), (84, -508, 34)]):
        smoke += g(f"puff-{i+1}", form(blob(x, y, r, r * 0.85, 9, 0.1, i), WHITE, "#E6ECEF", off=(-3, -3)), hidden=True)
    o += g("smoke", smoke)
    write_scaled("oven.svg", (-170, -550, 340, 560), g("oven", o), 0.75)
    door = form("M-104 0Q-108 -140 0 -144Q108 -140 104 0Z", "#F5C08E", "#E0A26E", off=(-8, -8))
    door += form(ell(0, -70, 38, 38), "#F7D1A6", "#E5B484", off=(-3, -3))
    door += form(ell(0, -70, 28, 28), "#FCE7A8", "#F2CF7C", off=(-3, -3), hl=ell(-8, -80, 7, 6), hlop=0.8)
    door += form(rrect(-34, -132, 68, 16, 8), "#C98F5E", "#A87248", off=(-2, -2))
    write_scaled("oven-door.svg", (-110, -150, 220, 154), g("oven-door", door), 0.75)
    write_text("oven-bake.anim.yaml", """# The oven baking: it glows, a little shiver of heat, and three puffs rise from the chimney; back to rest at the end.
name: oven-bake
art: oven.svg
frames: 48
fps: 30
pivots: {oven: [0, 0], puff-1: [88, -420], puff-2: [100, -460], puff-3: [84, -508]}
keys:
  - {group: glow, frame: 0, show: false}
  - {group: glow, frame: 2, show: true, ease: step}
  - {group: glow, frame: 44, show: false, ease: step}
  - {group: oven, frame: 0, scale: [1, 1]}
  - {group: oven, frame: 4, scale: [1.03, 0.97], ease: out}
  - {group: oven, frame: 8, scale: [0.99, 1.02]}
  - {group: oven, frame: 12, scale: [1, 1], ease: out}
  - {group: puff-1, frame: 0, show: false}
  - {group: puff-1, frame: 6, show: true, scale: 0.4, move: [0, -28], ease: step}
  - {group: puff-1, frame: 26, scale: 1.3, move: [-10, 30], tint: "#FFFFFF44", ease: out}
  - {group: puff-1, frame: 27, show: false, ease: step}
  - {group: puff-2, frame: 0, show: false}
  - {group: puff-2, frame: 16, show: true, scale: 0.4, move: [10, -68], ease: step}
  - {group: puff-2, frame: 36, scale: 1.2, move: [6, 24], tint: "#FFFFFF44", ease: out}
  - {group: puff-2, frame: 37, show: false, ease: step}
  - {group: puff-3, frame: 0, show: false}
  - {group: puff-3, frame: 26, show: true, scale: 0.4, move: [0, -116], ease: step}
  - {group: puff-3, frame: 46, scale: 1.2, move: [-8, 14], tint: "#FFFFFF44", ease: out}
  - {group: puff-3, frame: 47, show: false, ease: step}
""")

    # The table: a garden table, its top from x -270 to 270 at y -150; three places at x -170, 0, 170.
    t = foot_shadow(200)
    for x in (-140, 140):
        t += form(rrect(x - 13, -112, 26, 114, 10), WOOD, WOOD_SH, off=(-5, 0))
        t += form(rrect(x - 24, -12, 48, 14, 6), WOOD_SH, "#8E5F3B", off=(0, -3))
    t += form(rrect(-130, -70, 260, 12, 5), WOOD_SH, "#8E5F3B", off=(0, -3))
    top = rrect(-184, -132, 368, 30, 12)
    t += form(top, WOOD, WOOD_SH, off=(-6, -6), hl=rrect(-168, -127, 60, 6, 3), hlcol=WOOD_HL, hlop=0.9)
    xs = [172 - i * 344 / 8 for i in range(9)]
    cloth = "M-160 -124L160 -124L172 -90"
    for i in range(8):
        cloth += f"Q{f((xs[i] + xs[i+1]) / 2)} -76 {f(xs[i+1])} -90"
    cloth += "Z"
    checks = ""
    for i in range(-5, 6):
        checks += flat(rrect(i * 36 - 9, -130, 18, 60, 0), "#F9C6CF")
    checks += flat(rrect(-180, -114, 360, 10, 0), "#F9C6CF", 0.8)
    t += form(cloth, "#FDEFF1", "#F1D6DB", off=(0, -3), extra=checks)
    write("table.svg", (-188, -136, 376, 140), g("table", t))

    # The awning over the table: two poles at x -300 and 300 and a striped, scalloped canopy from y -430 to -330.
    a = ""
    for x in (-190, 190):
        a += form(rrect(x - 9, -390, 18, 392, 8), WOOD, WOOD_SH, off=(-4, 0))
        a += form(ell(x, -398, 14, 14), MARIGOLD, MARIGOLD_SH, off=(-2, -2))
    can = "M-206 -408Q0 -446 206 -408L214 -350"
    xs = [214 - i * 428 / 7 for i in range(8)]
    for i in range(7):
        can += f"Q{f((xs[i] + xs[i+1]) / 2)} -316 {f(xs[i+1])} -350"
    can += "Z"
    stripes = ""
    for i in range(-7, 7):
        x = i * 61.1 + 214 - 428
        stripes += flat(poly([(i * 61.1, -460), (i * 61.1 + 30.6, -460), (i * 61.1 + 30.6, -300), (i * 61.1, -300)]), "#FFF4E0")
    a += form(can, CORAL, CORAL_SH, off=(0, -8), extra=stripes)
    a += flat("M-206 -408Q0 -446 206 -408L209 -396Q0 -432 -209 -396Z", "#D65644", 0.6)
    write("awning.svg", (-218, -450, 436, 452), g("awning", a))

    # The cupboard: a potting cupboard with an open shelf and a floor 0.3 above the ground; drawn at 0.83, it is 3.0
    # wide. The two panels (origin their middle bottom) slide in front of it, shut side by side, open out beside it.
    c = foot_shadow(210) + form(rrect(-180, -340, 360, 340, 16), "#9CC7CF", "#82B3BD", off=(-10, -8))
    c += form(rrect(-200, -360, 400, 34, 12), "#8ABBC4", "#6FA5AF", off=(0, -4))
    c += form(rrect(-150, -300, 300, 280, 10), "#E8DCC8", "#D7C8B0", off=(6, 6))
    c += form(rrect(-150, -168, 300, 14, 4), "#D7C8B0", "#C4B396", off=(0, -3))
    for x, y, col in [(-110, -196, "#F2A490"), (-70, -186, "#9CC892"), (90, -192, "#F9D48A")]:
        c += form(rrect(x - 16, y - 20, 32, 24, 6), col, mix(col, INK, 0.15), off=(-2, -2))
    c += form(rrect(-150, -36, 300, 22, 4), "#D7C8B0", "#C4B396", off=(0, -3))  # the floor, its top 0.3 up
    for x in (-150, 150):
        c += form(rrect(x - 14, -8, 28, 12, 5), "#6FA5AF", "#5A8F99", off=(0, -2))
    write_scaled("cupboard.svg", (-204, -364, 408, 368), g("cupboard", c), 0.83)
    for name, (m, sh, hl, fl) in {"panel-a": (MARIGOLD, MARIGOLD_SH, MARIGOLD_HL, CORAL),
                                  "panel-b": (ROSE, ROSE_SH, ROSE_HL, LAGOON)}.items():
        p = form(rrect(-76, -286, 152, 272, 14), m, sh, off=(-6, -7), hl=rrect(-64, -276, 30, 8, 4), hlcol=hl, hlop=0.9)
        p += form(rrect(-56, -262, 112, 222, 10), sh, mix(m, WHITE, 0.2), off=(3, 3))
        p += flower(0, -170, 26, fl, centre=CREAM)
        p += form(ell(52, -150, 10, 10), CREAM, "#EADBC0", off=(-2, -2))
        write_scaled(f"{name}.svg", (-80, -290, 160, 280), g(name, p), 0.95)

    # The bench: a garden bench, its seat at y -110 from x -200 to 200, backrest to y -260; legs at x -170 and 170.
    b = foot_shadow(230)
    for x in (-170, 170):
        b += form(rrect(x - 14, -110, 28, 112, 8), "#8C6A55", "#735644", off=(-4, 0))
    b += form(rrect(-210, -270, 420, 40, 14), LEAF, LEAF_SH, off=(-6, -6))
    b += form(rrect(-210, -214, 420, 40, 14), LEAF, LEAF_SH, off=(-6, -6))
    for x in (-150, 150):
        b += form(rrect(x - 10, -240, 20, 130, 6), "#8C6A55", "#735644", off=(-3, 0))
    b += form(rrect(-220, -130, 440, 30, 12), "#6CC27C", LEAF_SH, off=(-6, -6), hl=rrect(-204, -126, 60, 6, 3), hlcol=LEAF_HL, hlop=0.9)
    write_scaled("bench.svg", (-224, -274, 448, 278), g("bench", b), 0.62)
    # The cushion: a plump plum pillow with cream polka dots and two tufted buttons, so that it reads as something
    # soft to sit on and never as one of the yellow bakes; sat on, it squashes wider and dips in the middle.
    for name, sq in (("bench-cushion", 1.0), ("bench-cushion-sat", 0.7)):
        h = 44 * sq
        w = 90 + (1 - sq) * 24  # a sat-on cushion squashes wider
        dip = 0.94 if sq == 1.0 else 0.62
        d = smooth([(-w, -4), (-w + 6, -h * 0.8), (-w * 0.5, -h), (0, -h * dip), (w * 0.5, -h), (w - 6, -h * 0.8),
                    (w, -4), (w * 0.5, 0), (-w * 0.5, 0)], t=0.5)
        dots = ""
        for row, y in enumerate((-h * 0.28, -h * 0.7)):
            x = -w + 14 + row * 14
            while x < w - 8:
                dots += flat(ell(x, y, 5.5, 5 * (0.8 + 0.2 * sq)), CREAM, 0.9)
                x += 28
        p = form(d, PLUM, PLUM_SH, off=(-5, -5), extra=dots,
                 hl=blob(-w * 0.55, -h * 0.74, 14, 4, 6, 0, 1, -8), hlcol=PLUM_HL, hlop=0.8)
        for x in (-w * 0.42, w * 0.42):  # two tufted buttons, each pulling in little creases
            p += flat(ell(x, -h * 0.5, 5, 3.5), PLUM_SH)
            for k in (-1, 1):
                p += line(f"M{f(x + k * 7)} {f(-h * 0.5)}L{f(x + k * 13)} {f(-h * 0.5 - 3)}", PLUM_SH, 2.5)
        write(f"{name}.svg", (-118, -48, 236, 52), g(name, p))

    # The perch: a post with a little roof and a crossbar; the bird's feet at (0, -300).
    p = foot_shadow(50) + form(rrect(-12, -300, 24, 302, 8), WOOD, WOOD_SH, off=(-4, 0))
    p += form(rrect(-70, -306, 140, 16, 8), "#B57D50", "#9A6640", off=(0, -3))
    p += form(rrect(24, -250, 50, 44, 8), MARIGOLD, MARIGOLD_SH, off=(-3, -3))  # a little seed tray
    for x in (36, 48, 60):
        p += flat(ell(x, -252, 5, 4), "#8C7A6E")
    write_scaled("perch.svg", (-74, -310, 150, 330), g("perch", p), 0.93)

    # The pinwheel: a stick from the ground to the hub at (0, -260); the wheel about its hub, radius 90.
    s = foot_shadow(30) + form(rrect(-7, -262, 14, 264, 6), "#F1F3EE", "#D6DCD4", off=(-3, 0))
    write_scaled("pinwheel-stick.svg", (-10, -266, 20, 270), g("pinwheel-stick", s), 0.85)
    w = ""
    for k, (m, sh) in enumerate([(CORAL, CORAL_SH), (MARIGOLD, MARIGOLD_SH), (LAGOON, LAGOON_SH), (ROSE, ROSE_SH)]):
        rot = k * 90
        d = "M0 0L0 -90Q30 -88 44 -60Q40 -20 0 0Z"
        w += f'<g transform="rotate({rot})">\n' + form(d, m, sh, off=(-5, -4)) + flat("M0 0L0 -90L18 -72Z", mix(m, WHITE, 0.3)) + "</g>\n"
    w += form(ell(0, 0, 14, 14), CREAM, "#EADBC0", off=(-2, -2))
    write_scaled("pinwheel-wheel.svg", (-94, -94, 188, 188), g("pinwheel-wheel", w), 0.78)

    # The fan: a little garden windmill, its tower to the hub at (0, -300); the sails about the hub, radius 150.
    s = foot_shadow(90) + form("M-70 0L-40 -300L40 -300L70 0Z", "#F6E6C8", "#E3CCA4", off=(-8, 0))
    s += form(poly([(-56, -290), (0, -350), (56, -290)]), CORAL, CORAL_SH, off=(0, -4))
    s += form(rrect(-18, -60, 36, 60, 16), "#8FC7CF", "#74B2BC", off=(-3, 0))
    s += form(ell(0, -200, 16, 16), "#CFE8EE", "#B5D8E1", off=(-2, -2))
    # the sails' hub painted on the cap as well, the size of the wheel's own, so that the sails turn on it whichever
    # of the two is drawn in front
    before = _ids[0]  # the hub's clip id is this file's own, so the drawings after it keep theirs
    s += form(ell(0, -300, 18, 18), MARIGOLD, MARIGOLD_SH, off=(-3, -3))
    write_scaled("fan-stand.svg", (-74, -354, 148, 358), g("fan-stand", s), 0.9)
    _ids[0] = before
    # Each sail is a bright canvas of its own colour on a wooden spar, crossed by paler laths, so that the sails
    # read as the part to turn.
    w = ""
    for k, (m, sh) in enumerate([(CORAL, CORAL_SH), (MARIGOLD, MARIGOLD_SH), (LAGOON, LAGOON_SH), (LEAF, LEAF_SH)]):
        d = "M-8 -18L-10 -150L34 -150L30 -22Z"
        lat = "".join(flat(rrect(-8, -150 + i * 26, 38, 4, 1), mix(m, WHITE, 0.45)) for i in range(5))
        w += f'<g transform="rotate({k * 90 + 10})">\n' + form(rrect(-4, -150, 8, 150, 3), "#B57D50", "#9A6640", off=(-1, 0))
        w += form(d, m, sh, off=(-3, -3), extra=lat) + "</g>\n"
    w += form(ell(0, 0, 20, 20), MARIGOLD, MARIGOLD_SH, off=(-3, -3))
    write_scaled("fan-wheel.svg", (-156, -156, 312, 312), g("fan-wheel", w), 0.8)

    # The spring ride: a base plate on the ground; the ride (a ladybird seat on a coil) stands on it from (0, 0),
    # its seat at (0, -150).
    s = form(blob(0, 0, 80, 14, 10, 0), "#B9C2C6", "#9EA9AE", off=(0, -3))
    for i in range(6):
        y = -10 - i * 17
        s += line(f"M-26 {y}Q0 {y+10} 26 {y-8}", "#A9B4B9", 10)
        s += line(f"M-26 {y}Q0 {y+10} 26 {y-8}", "#D2D9DC", 4)
    write("spring-ride-spring.svg", (-84, -112, 168, 128), g("spring-ride-spring", s))
    r = ""
    body = smooth([(-110, -130), (-80, -200), (0, -232), (80, -200), (110, -130), (60, -108), (-60, -108)], t=0.9)
    spots = ""
    for x, y, rr in [(-58, -170, 16), (50, -160, 18), (-10, -196, 14), (74, -196, 10), (-86, -140, 10)]:
        spots += flat(ell(x, y, rr, rr * 0.9), INK)
    r += form(body, CORAL, CORAL_SH, off=(-8, -8), extra=spots + flat("M0 -232L0 -108", INK),
              hl=blob(-60, -200, 18, 7, 8, 0, 1, -30), hlcol=CORAL_HL, hlop=0.9)
    r += line("M0 -230L0 -112", "#3B2F45", 5)
    head = blob(136, -140, 40, 34, 10, 0.04, 1)
    r += form(head, INK, "#2C2234", off=(-3, -3))
    r += flat(ell(146, -150, 9, 10), WHITE) + flat(ell(148, -150, 5, 6), INK) + flat(ell(146, -152, 2, 2), WHITE)
    r += flat(ell(156, -128, 8, 5), "#F46F95", 0.7)
    for k in (-1, 1):
        r += line(f"M{128 + k*10} -170Q{132 + k*22} -200 {140 + k*30} -204", INK, 5)
        r += flat(ell(140 + k * 30, -204, 7, 7), INK)
    for x in (-50, 50):
        r += form(rrect(x - 24, -128, 48, 16, 7), "#6E6C74", "#56545C", off=(0, -2))  # handles
    write("spring-ride.svg", (-114, -136, 296, 142), g("spring-ride", r, transform="translate(0 106)"))

    # The slide: the ladder on the right, the platform at (150, -330), the chute curving down to its lip at (-300, -50).
    s = foot_shadow(150, -40)
    for x in (120, 210):
        s += form(rrect(x - 9, -360, 18, 362, 8), "#F1F3EE", "#D6DCD4", off=(-4, 0))
    for i in range(6):
        s += form(rrect(120, -300 + i * 50, 90, 12, 5), "#E3E8E0", "#CDD4C9", off=(0, -3))
    s += form(rrect(100, -346, 130, 24, 10), LAGOON, LAGOON_SH, off=(-3, -4))
    chute = "M-320 -62Q-300 -76 -260 -70Q-120 -60 -20 -180Q60 -290 130 -340L130 -312Q70 -270 -2 -162Q-100 -34 -260 -38Q-300 -42 -320 -30Z"
    s += form(chute, MARIGOLD, MARIGOLD_SH, off=(-6, -8))
    s += line("M-300 -66Q-140 -56 -30 -186Q40 -280 120 -334", "#FFE2A0", 6)
    s += form(rrect(-250, -46, 18, 48, 6), "#F1F3EE", "#D6DCD4", off=(-3, 0))
    s += form(rrect(-60, -150, 18, 152, 6), "#F1F3EE", "#D6DCD4", off=(-3, 0))
    write_scaled("slide.svg", (-326, -364, 560, 368), g("slide", s), 0.84, mirror=True)

    # The cart: a wooden wagon, its body about its bottom middle (0, 0) above the axle, seats at x -70 and 70 on its
    # bed at y -40; its handle reaches left; the wheels (radius 42) stand at (-90, 14) and (90, 14).
    body_d = smooth([(-160, -100), (-150, -40), (-132, -4), (0, 0), (132, -4), (150, -40), (160, -100), (0, -100)], t=0.25)
    boards = "".join(flat(rrect(-170, y, 340, 5, 2), "#E25F4B") for y in (-70, -40))
    cb = form(body_d, CORAL, CORAL_SH, off=(-8, -8), extra=boards, hl=rrect(-142, -92, 50, 8, 4), hlcol=CORAL_HL, hlop=0.9)
    cb += flower(0, -52, 22, CREAM, centre=MARIGOLD)
    for x in (-60, 60):
        cb += flat(ell(x, -52, 7, 7), "#FBC85E")
    cb += form(rrect(-172, -112, 344, 22, 10), "#F6E6C8", "#E3CCA4", off=(0, -4))
    cb += line("M-160 -64Q-214 -74 -242 -152", "#8C6A55", 12)
    cb += form(rrect(-266, -168, 48, 22, 11), "#8C6A55", "#735644", off=(0, -3))
    write_scaled("cart.svg", (-266, -170, 432, 172), g("cart", cb), 0.8)
    wh = form(ell(0, 0, 42, 42), "#6E6C74", "#56545C", off=(-4, -4))
    wh += form(ell(0, 0, 28, 28), "#F6E6C8", "#E3CCA4", off=(-3, -3))
    for k in range(5):
        a = 2 * math.pi * k / 5
        wh += line(f"M0 0L{f(24*math.cos(a))} {f(24*math.sin(a))}", "#D3B084", 6)
    wh += form(ell(0, 0, 9, 9), MARIGOLD, MARIGOLD_SH, off=(-1, -1))
    write_scaled("cart-wheel.svg", (-44, -44, 88, 88), g("cart-wheel", wh), 0.83)

    # The pond: sunk in the lawn, the water line at y 0 from x -330 to 330; the far bank behind, the near bank in
    # front (drawn over what floats and sinks), the water's surface band, and a lily pad float about its middle.
    pb = form(smooth([(-380, 10), (-350, -30), (-200, -46), (0, -50), (200, -46), (350, -30), (380, 10), (330, 30),
                      (0, 36), (-330, 30)], t=0.8), "#C9DDB8", "#B7CFA6", off=(0, -4))
    pb += flat(smooth([(-340, 2), (-300, -18), (0, -24), (300, -18), (340, 2), (300, 150), (0, 190), (-300, 150)],
                      t=0.8), "#7CC3CE")
    pb += flat(smooth([(-300, 40), (0, 30), (300, 40), (260, 130), (0, 164), (-260, 130)], t=0.8), "#5FB2C0")
    for x, h in [(-350, 110), (-322, 80), (330, 120), (356, 90)]:
        pb += form(smooth([(x - 8, 0), (x - 4, -h), (x + 4, -h - 6), (x + 8, 0)], t=0.6), "#7FBF7A", "#69A965", off=(-2, 0))
        pb += form(rrect(x - 7, -h - 40, 14, 44, 7), "#B57D50", "#9A6640", off=(-2, 0))
    write_scaled("pond.svg", (-384, -170, 768, 364), g("pond", pb), 0.55, dy=20)
    # the near bank: a grassy lip along the water's near edge, with flat stones on it (a crescent, not a patch of lawn)
    bank = (smooth([(-352, 20), (-330, 90), (-250, 156), (-120, 196), (0, 206), (120, 196), (250, 156), (330, 90), (352, 20)], closed=False)
            + "L" + smooth([(330, 30), (290, 110), (180, 158), (0, 176), (-180, 158), (-290, 110), (-330, 30)], closed=False)[1:] + "Z")
    pf = form(bank, "#BFDAAE", "#A9C998", off=(0, -4))
    for x, y, rx in [(-300, 128, 40), (-140, 190, 50), (130, 190, 44), (290, 126, 36)]:
        pf += form(blob(x, y, rx, rx * 0.42, 9, 0.1, int(x)), "#EFE3D0", "#DCCDB6", off=(-3, -5))
    write_scaled("pond-front.svg", (-400, 30, 800, 200), g("pond-front", pf), 0.55, dy=20)
    wv = flat(smooth([(-340, 0), (-300, -10), (0, -14), (300, -10), (340, 0), (300, 20), (0, 24), (-300, 20)], t=0.8), "#9AD4DC")
    for x in (-220, -60, 120, 240):
        wv += line(f"M{x-30} 4Q{x} -4 {x+30} 4", WHITE, 4, 0.7)
    write_scaled("water.svg", (-344, -18, 688, 46), g("water", wv), 0.55, dy=20)
    lp = form("M0 -10Q56 -14 64 6Q56 26 0 26Q-56 26 -64 6Q-60 -10 -14 -12L0 6Z", LEAF, LEAF_SH, off=(-4, -4))
    lp += line("M0 6L30 0M0 6L-34 4M0 6L8 22M0 6L-18 20", "#86CE8F", 3)
    lp += flower(-38, -4, 12, ROSE, centre=MARIGOLD)
    write_scaled("lily-pad.svg", (-68, -20, 136, 50), g("lily-pad", lp), 0.9)

    # The trash can: a compost bin, its mouth at (0, -230); the back inside, the front drawn over what sinks in.
    tb = foot_shadow(130) + form(rrect(-100, -240, 200, 40, 14), "#4E8F5C", "#3E7A4C", off=(0, 0))
    write_scaled("trash-can.svg", (-104, -244, 208, 48), g("trash-can", tb), 0.6)
    tf = form("M-110 -230Q0 -214 110 -230L96 -10Q94 0 84 0L-84 0Q-94 0 -96 -10Z", LEAF, LEAF_SH, off=(-9, -8),
              hl=rrect(-94, -206, 14, 60, 7), hlcol=LEAF_HL, hlop=0.8)
    for y in (-170, -90):
        tf += line(f"M-104 {y}Q0 {y+10} 104 {y}", "#4E9F5F", 8)
    # a cream leaf on its side: the bin where the garden's leftovers go
    tf += form("M0 -84Q-44 -110 -34 -156Q6 -164 24 -130Q36 -104 0 -84Z", CREAM, "#EADBC0", off=(-3, -3))
    tf += line("M0 -84Q-8 -112 -26 -146", "#C9DDB8", 5)
    tf += line("M-8 -102L-24 -108M-14 -122L-28 -128M-4 -100L6 -118M-12 -120L0 -136", "#C9DDB8", 3)
    tf += form("M-118 -236Q0 -218 118 -236Q122 -224 112 -218Q0 -200 -112 -218Q-122 -224 -118 -236Z", "#4E9F5F", "#3E7A4C", off=(0, -2))
    write_scaled("trash-can-front.svg", (-122, -240, 244, 242), g("trash-can-front", tf), 0.6)

    # The lamp: a lantern on a post, the lantern's window about (0, -360); the pictures (star, heart, moon, flower)
    # each about their own middle, one shown at a time in the window; the glow behind it.
    lp = foot_shadow(50) + form(rrect(-12, -300, 24, 302, 8), "#6E6C74", "#56545C", off=(-4, 0))
    lp += form(blob(0, 0, 30, 8, 10, 0), "#B9C2C6", "#9EA9AE", off=(0, -3))
    lp += form(rrect(-58, -420, 116, 124, 18), "#FFF6DE", "#F3E2B8", off=(-4, -4))
    lp += form(poly([(-74, -414), (0, -470), (74, -414)]), "#6E6C74", "#56545C", off=(0, -4))
    lp += form(rrect(-66, -306, 132, 18, 8), "#6E6C74", "#56545C", off=(0, -3))
    lp += form(ell(0, -478, 12, 12), "#6E6C74", "#56545C", off=(-2, -2))
    write_scaled("lamp.svg", (-78, -494, 156, 510), g("lamp", lp), 0.85)
    write("lamp-glow.svg", (-130, -130, 260, 260),
          # rings that fade outwards, so the light is soft at its edge and warm over the night sky too
          g("lamp-glow", "".join(flat(ell(0, 0, 128 - 8 * k, 128 - 8 * k), "#FFD978", 0.05) for k in range(12))))
    pics = {
        "star": form(smooth([(0, -40), (11, -14), (40, -12), (18, 6), (26, 36), (0, 20), (-26, 36), (-18, 6), (-40, -12), (-11, -14)], t=0.25), MARIGOLD, MARIGOLD_SH, off=(-3, -3)),
        "heart": form("M0 34C-30 14 -40 -4 -38 -18C-36 -34 -16 -40 0 -24C16 -40 36 -34 38 -18C40 -4 30 14 0 34Z", CORAL, CORAL_SH, off=(-3, -3)),
        "moon": form("M10 -38A38 38 0 1 0 36 14A30 30 0 1 1 10 -38Z", LAGOON, LAGOON_SH, off=(-3, -3)),
        "flower": flower(0, 0, 22, ROSE, centre=MARIGOLD) + flat(ell(-5, -5, 4, 4), WHITE, 0.6),
    }
    for k, v in pics.items():
        write(f"lamp-{k}.svg", (-44, -44, 88, 88), g(f"lamp-{k}", v))

    # The fountain: a bird bath on a pedestal, its bowl's rim at y -200; jets and drops animate above it.
    ft = foot_shadow(110) + form("M-40 0L-30 -150L30 -150L40 0Z", "#E6E2EA", "#CFC9D6", off=(-6, 0))
    ft += form(rrect(-70, -18, 140, 20, 8), "#DCD6E2", "#C6BECF", off=(0, -3))
    bowl = "M-170 -210Q0 -190 170 -210Q150 -130 0 -128Q-150 -130 -170 -210Z"
    ft += form(bowl, "#EEEAF2", "#D5CEDD", off=(-8, -6), hl=rrect(-140, -200, 50, 7, 3), hlop=0.9)
    # the water in lagoon tones, strong enough to read against the pale sky: the pool, the jets with a bright core
    # and the drops
    ft += flat(blob(0, -206, 150, 10, 10, 0), "#6FC3CF") + flat(blob(-60, -208, 34, 3, 6, 0), WHITE, 0.6)
    ft += form(rrect(-12, -280, 24, 80, 8), "#E6E2EA", "#CFC9D6", off=(-3, 0))
    jets = ""
    for i, (dx, h) in enumerate([(-50, 60), (0, 110), (50, 60)]):
        d = f"M-6 -280Q{dx*0.5} {-280-h} {dx} -214"
        jets += g(f"jet-{i+1}", line(d, "#5DBBC9", 13) + line(d, LAGOON_HL, 7) + line(d, WHITE, 2.5, 0.9))
    drops = ""
    for i, (x, y) in enumerate([(-70, -230), (70, -230), (-30, -330), (30, -330)]):
        drop = smooth([(x, y - 13), (x + 8, y), (x, y + 8), (x - 8, y)], t=0.7)
        drops += g(f"drop-{i+1}", flat(drop, "#4FB3C2") + flat(ell(x - 2, y - 1, 2.5, 3), WHITE, 0.7))
    ft += g("jets", jets) + g("drops", drops)
    write_scaled("fountain.svg", (-174, -410, 348, 414), g("fountain", ft), 0.8)
    write_text("fountain-flow.anim.yaml", """# The fountain playing: its jets breathe up and down and drops hop out and fall back; it loops.
name: fountain-flow
art: fountain.svg
frames: 40
fps: 30
pivots: {jets: [0, -280], drop-1: [-70, -230], drop-2: [70, -230], drop-3: [-30, -330], drop-4: [30, -330]}
keys:
  - {group: jets, frame: 0, scale: [1, 1]}
  - {group: jets, frame: 10, scale: [1.04, 1.12]}
  - {group: jets, frame: 20, scale: [1, 0.94]}
  - {group: jets, frame: 30, scale: [0.97, 1.08]}
  - {group: jets, frame: 39, scale: [1, 1]}
  - {group: drop-1, frame: 0, move: [0, 0]}
  - {group: drop-1, frame: 10, move: [-10, 30], ease: out}
  - {group: drop-1, frame: 20, move: [-18, -20], ease: in}
  - {group: drop-1, frame: 21, move: [0, 0], ease: step}
  - {group: drop-1, frame: 39, move: [0, 0]}
  - {group: drop-2, frame: 0, move: [0, 0]}
  - {group: drop-2, frame: 20, move: [0, 0]}
  - {group: drop-2, frame: 30, move: [10, 30], ease: out}
  - {group: drop-2, frame: 39, move: [16, -16], ease: in}
  - {group: drop-3, frame: 0, move: [0, 0]}
  - {group: drop-3, frame: 12, move: [-8, 16], ease: out}
  - {group: drop-3, frame: 26, move: [-20, -90], ease: in}
  - {group: drop-3, frame: 27, move: [0, 0], ease: step}
  - {group: drop-3, frame: 39, move: [0, 0]}
  - {group: drop-4, frame: 0, move: [14, -80]}
  - {group: drop-4, frame: 6, move: [0, 0], ease: step}
  - {group: drop-4, frame: 18, move: [8, 16], ease: out}
  - {group: drop-4, frame: 32, move: [14, -80], ease: in}
  - {group: drop-4, frame: 39, move: [14, -80]}
""")

    # The balloon, tied at the foot of its string (0, 0); the balloon itself about (0, -250).
    bl = line("M0 -20Q-14 -60 0 -106Q14 -150 0 -196", "#B7A698", 3)
    # tied to a little peg in the grass, with a bow, so that it bobs on its string and does not float off
    before = _ids[0]  # the peg's clip ids are this file's own, so the drawings after it keep theirs
    bl += form(rrect(-5, -24, 10, 28, 4), WOOD, WOOD_SH, off=(-2, 0))
    bl += form(ell(0, -24, 9, 6), MARIGOLD, MARIGOLD_SH, off=(-2, -2))
    bl += flat("M0 -26Q-12 -36 -14 -28Q-12 -22 0 -26Z", CORAL) + flat("M0 -26Q12 -36 14 -28Q12 -22 0 -26Z", CORAL)
    bd = "M0 -330C36 -330 50 -300 50 -274C50 -240 26 -212 5 -204Q0 -202 -5 -204C-26 -212 -50 -240 -50 -274C-50 -300 -36 -330 0 -330Z"
    bl += form(bd, LAGOON, LAGOON_SH, off=(-7, -8), hl="M-30 -296Q-24 -314 -10 -316Q-4 -314 -10 -308Q-20 -302 -24 -292Q-30 -290 -30 -296Z", hlcol=LAGOON_HL, hlop=1.0)
    bl += flat("M-7 -196L0 -206L7 -196Q0 -193 -7 -196Z", LAGOON_SH)
    write("balloon.svg", (-54, -334, 108, 338), g("balloon", bl))
    _ids[0] = before + 1  # the balloon's own one form

    # The sign: a wooden signpost with a painted flower and an arrow, board about (0, -230), post from (0, 0).
    sg = foot_shadow(50) + form(rrect(-12, -200, 24, 202, 8), WOOD, WOOD_SH, off=(-4, 0))
    board = "M-110 -290L90 -290L130 -230L90 -170L-110 -170Q-120 -170 -120 -180L-120 -280Q-120 -290 -110 -290Z"
    sg += form(board, PALEWOOD, PALEWOOD_SH, off=(-6, -6))
    sg += flower(-56, -230, 26, ROSE, centre=MARIGOLD)
    sg += line("M0 -230L70 -230M46 -252L72 -230L46 -208", LEAF, 12)
    write_scaled("sign.svg", (-124, -294, 258, 300), g("sign", sg), 0.8)

    # The bush: a round flowering bush, about its foot.
    R = random.Random(9)
    top = foot_shadow(130)
    lobes = [(-70, -70, 60, 56), (0, -110, 72, 64), (70, -74, 60, 54), (-30, -44, 70, 44), (40, -40, 70, 44)]
    for (x, y, rx, ry) in lobes:
        top += flat(blob(x + 8, y - 4, rx, ry, 9, 0.08, R.randint(0, 99)), LEAF_SH)
    for i, (x, y, rx, ry) in enumerate(sorted(lobes, key=lambda l: l[1])):
        hl = blob(x - rx * 0.35, y - ry * 0.45, rx * 0.22, ry * 0.12, 7, 0.05, i, -20) if i < 2 else None
        top += form(blob(x, y, rx, ry, 9, 0.1, R.randint(0, 99)), LEAF, LEAF_SH, off=(-rx * 0.12, -ry * 0.2), hl=hl,
                    hlcol=LEAF_HL, hlop=0.9)
    for i in range(9):
        top += flower(R.uniform(-100, 100), R.uniform(-150, -30), 10, R.choice([ROSE, CREAM, MARIGOLD]), centre=MARIGOLD)
    write_scaled("bush.svg", (-134, -178, 268, 182), g("bush", top), 0.9)

    # The sun and the moon, the switches of the time of day, each about its middle, radius about 90.
    sn = ""
    for k in range(10):
        a = 2 * math.pi * k / 10
        sn += f'<g transform="rotate({f(math.degrees(a))})">\n' + flat("M-14 -88Q0 -120 14 -88Z", "#FBD36B") + "</g>\n"
    sn += form(ell(0, 0, 78, 78), "#FCD867", "#F4BE45", off=(-8, -8), hl=blob(-36, -40, 16, 9, 8, 0, 0, -40), hlcol="#FFF3C4", hlop=0.9)
    sn += line("M-34 -6Q-24 -16 -14 -6", INK, 6) + line("M14 -6Q24 -16 34 -6", INK, 6)
    sn += line("M-18 22Q0 38 18 22", INK, 6)
    sn += flat(ell(-46, 14, 12, 7), "#F7946F", 0.6) + flat(ell(46, 14, 12, 7), "#F7946F", 0.6)
    write("sun.svg", (-124, -124, 248, 248), g("sun", sn))
    mn = form("M20 -80A82 82 0 1 0 74 36A64 64 0 1 1 20 -80Z", "#FBF1CF", "#E9D9A6", off=(-6, -6))
    mn += line("M-38 -4Q-28 6 -18 -4", INK, 6) + line("M-30 30Q-18 40 -6 30", INK, 5)
    mn += flat(ell(-50, 18, 10, 6), "#F7A6B8", 0.6)
    for x, y, r in [(-10, -40, 8), (-54, 46, 6), (10, 60, 7)]:
        mn += flat(ell(x, y, r, r), "#EEE0B4")
    for x, y in [(70, -70), (96, -20), (50, -100)]:
        mn += flat(smooth([(x, y - 14), (x + 4, y - 4), (x + 14, y), (x + 4, y + 4), (x, y + 14), (x - 4, y + 4), (x - 14, y), (x - 4, y - 4)], t=0.3), CREAM)
    write("moon.svg", (-90, -120, 210, 220), g("moon", mn))

    # Effects: a food drop (near white, to be tinted), a puff of dust and a sparkle.
    write("drop.svg", (-12, -14, 24, 26), g("drop", flat(smooth([(0, -12), (9, 0), (8, 8), (0, 11), (-8, 8), (-9, 0)], t=0.8), "#FFFFFF") + flat(ell(-3, -2, 2.5, 3), "#FFFFFF", 0.6)))
    pf = ""
    for x, y, r in [(-30, 6, 26), (0, -10, 34), (32, 6, 26), (0, 14, 28)]:
        pf += form(blob(x, y, r, r * 0.9, 9, 0.1, int(r)), WHITE, "#E6ECEF", off=(-3, -3))
    write("puff.svg", (-60, -48, 120, 92), g("puff", pf))
    sp = flat(smooth([(0, -30), (6, -6), (30, 0), (6, 6), (0, 30), (-6, 6), (-30, 0), (-6, -6)], t=0.3), "#FCE7A8")
    sp += flat(ell(0, 0, 5, 5), WHITE)
    write("sparkle.svg", (-32, -32, 64, 64), g("sparkle", sp))


# ---------------------------------------------------------------------------------------------------------------
# Small critters that live in the garden: a snail, a butterfly and a ladybird, each with a looping motion.
def critters():
    start("k")
    s = form(smooth([(-70, 0), (-60, -14), (20, -16), (60, -30), (76, -22), (70, -4), (40, 2)], t=0.8), "#F6D7B0", "#E6BE90", off=(-3, -3))
    s += line("M60 -28L58 -56M70 -24L78 -52", "#E6BE90", 5) + flat(ell(58, -58, 6, 6), "#E6BE90") + flat(ell(78, -54, 6, 6), "#E6BE90")
    s += flat(ell(64, -18, 4, 4), INK)
    shell = form(ell(-10, -44, 44, 40), PLUM, PLUM_SH, off=(-5, -5), hl=blob(-26, -66, 10, 5, 6, 0, 0, -30), hlcol=PLUM_HL, hlop=0.9)
    spiral = [(-10 + (4 + 30 * k / 24) * math.cos(k * 0.55), -44 + (4 + 27 * k / 24) * math.sin(k * 0.55)) for k in range(25)]
    shell += line(smooth(spiral, closed=False), PLUM_HL, 6)
    s += g("shell", shell)
    write_scaled("snail.svg", (-74, -90, 160, 96), g("crawler", g("snail", s)), 0.45)
    s = ""
    for k, rot in ((-1, 0), (1, 0)):
        wing = f"M0 0Q{k*30} -44 {k*52} -30Q{k*58} -4 {k*8} 4Q{k*44} 16 {k*34} 40Q{k*14} 44 0 8Z"
        s += g(f"wing-{'left' if k < 0 else 'right'}", form(wing, MARIGOLD if k < 0 else "#FBC04A", MARIGOLD_SH, off=(-3, -3),
                                                         extra=flat(ell(k * 30, -18, 9, 9), CORAL) + flat(ell(k * 20, 24, 6, 6), CREAM)))
    s += form(rrect(-5, -22, 10, 56, 5), INK, "#2C2234", off=(0, 0))
    s += line("M-2 -22Q-10 -38 -16 -40M2 -22Q10 -38 16 -40", INK, 3)
    write_scaled("butterfly.svg", (-62, -50, 124, 96), g("butterfly", s), 0.5)
    write_text("butterfly-flutter.anim.yaml", """# The butterfly fluttering: its wings fold and open quickly while it bobs; it loops.
name: butterfly-flutter
art: butterfly.svg
frames: 24
fps: 30
pivots: {butterfly: [0, 0], wing-left: [0, 0], wing-right: [0, 0]}
keys:
  - {group: wing-left, frame: 0, scale: [1, 1]}
  - {group: wing-left, frame: 3, scale: [0.25, 1], ease: in}
  - {group: wing-left, frame: 6, scale: [1, 1], ease: out}
  - {group: wing-left, frame: 12, scale: [1, 1]}
  - {group: wing-left, frame: 15, scale: [0.25, 1], ease: in}
  - {group: wing-left, frame: 18, scale: [1, 1], ease: out}
  - {group: wing-left, frame: 23, scale: [1, 1]}
  - {group: wing-right, frame: 0, scale: [1, 1]}
  - {group: wing-right, frame: 3, scale: [0.25, 1], ease: in}
  - {group: wing-right, frame: 6, scale: [1, 1], ease: out}
  - {group: wing-right, frame: 12, scale: [1, 1]}
  - {group: wing-right, frame: 15, scale: [0.25, 1], ease: in}
  - {group: wing-right, frame: 18, scale: [1, 1], ease: out}
  - {group: wing-right, frame: 23, scale: [1, 1]}
  - {group: butterfly, frame: 0, move: [0, 0]}
  - {group: butterfly, frame: 12, move: [0, -10]}
  - {group: butterfly, frame: 23, move: [0, 0]}
""")
    s = form("M-34 6Q-34 -30 0 -32Q34 -30 34 6Z", CORAL, CORAL_SH, off=(-4, -4),
             extra=flat(ell(-16, -12, 7, 7), INK) + flat(ell(16, -12, 7, 7), INK) + flat(ell(0, -4, 6, 6), INK) + flat("M-1 -32L1 -32L1 6L-1 6Z", INK))
    s += form(blob(40, 0, 14, 12, 8, 0), INK, "#2C2234", off=(-1, -1)) + flat(ell(44, -3, 3, 3), WHITE)
    write_scaled("ladybird.svg", (-38, -36, 96, 46), g("crawler", g("ladybird", s)), 0.6)


stations()
critters()


# ---------------------------------------------------------------------------------------------------------------
# The walker and the flyer as whole drawings, for motions baked over named groups. The walker stands with the middle
# of its feet at (0, 0), 2.2 units tall; the flyer sits with its feet at (0, 0).
WALKER_SCALE = 0.66
HIP = -88            # the hip above the soles, in the parts' units
NECK = HIP - 96
FACE = NECK - 70


def inner(name):
    """The drawing of a part file without its own outer group."""
    import re
    body = PARTS[name]
    body = body[body.index(">\n") + 2:body.rindex("</g>")]
    # each part numbers its clip paths from one: give them the part's name, so that they stay apart in the whole
    tag = name.replace(".svg", "")
    body = re.sub(r'id="c(\d+)"', lambda m: f'id="{tag}-c{m.group(1)}"', body)
    return re.sub(r'url\(#c(\d+)\)', lambda m: f'url(#{tag}-c{m.group(1)})', body)


def walker_whole():
    start("W")
    eyes_l, eyes_r = "", ""
    for k in ("open", "wide", "closed", "happy", "sleepy", "squint"):
        e = inner(f"walker-eye-{k}.svg")
        if k in ("open", "wide", "sleepy"):
            e += g(None, inner("walker-pupil.svg"), transform="translate(2 2)" if k != "sleepy" else "translate(0 8) scale(0.8)")
        eyes_l += g(f"eye-left-{k}", e, hidden=k != "open")
        mirrored = e if k != "squint" else g(None, e, transform="scale(-1 1)")
        eyes_r += g(f"eye-right-{k}", mirrored, hidden=k != "open")
    mouths = ""
    for k in ("smile", "open", "o", "wide", "chew", "frown", "yum", "sleep"):
        mouths += g(f"mouth-{k}", inner(f"walker-mouth-{k}.svg"), hidden=k != "smile")
    mouths += g("mouth-tongue", inner("walker-mouth-tongue.svg"), hidden=True)
    face = g("EyeLeft", eyes_l, transform="translate(34 -6)") + g("EyeRight", eyes_r, transform="translate(-34 -6)")
    face += g("Mouth", mouths, transform="translate(0 34)") + g("Cheeks", inner("walker-cheeks.svg"), transform="translate(0 16)")
    head = g("Sprouts", inner("walker-sprout.svg"), transform="translate(6 -140)")
    head += inner("walker-head.svg")
    head += g("Face", face, transform="translate(0 -70)")
    head += g("HeadTop", "", transform="translate(0 -150)")

    def leg(name, x, back):
        thigh = inner("walker-thigh.svg")
        shin = inner("walker-shin.svg")
        if back:
            thigh = thigh.replace(WALK_LEG, WALK_LEG_SH)
            shin = shin.replace(WALK_LEG, WALK_LEG_SH)
        return g(name, thigh + g(f"{name}Shin", shin, transform="translate(0 44)"), transform=f"translate({x} {HIP})")
    w = g("Tail", inner("walker-tail.svg"), transform=f"translate(-46 {HIP - 16})")
    w += leg("LegBack", -28, True)
    w += leg("LegFront", 28, False)
    w += g("Body", inner("walker-body.svg"), transform=f"translate(0 {HIP})")
    w += g("Head", head, transform=f"translate(0 {NECK})")
    shadow = flat(ell(0, 0, 80, 14), INK, 0.12)
    body = g("Shadow", shadow) + g("Walker", w)
    write_scaled("walker.svg", (-120, -350, 240, 370), body, WALKER_SCALE)


def flyer_whole():
    start("F")
    b = g("WingLeft", inner("bird-wing-far.svg"), transform="translate(2 -16)")
    b += g("Tail", inner("bird-tail.svg"), transform="translate(-46 10)")
    body = inner("_bird-body-bare.svg")
    b += g("Body", body)
    b += g("Eye", g("eye-open", flat(ell(24, -26, 8, 9), INK) + flat(ell(21, -29, 3, 3), WHITE)) +
           g("eye-closed", flat(ell(24, -26, 9, 9), LAGOON) + line("M16 -25Q24 -19 32 -25", INK, 4), hidden=True))
    b += g("Beak", g("beak-shut", form("M44 -26Q58 -24 64 -16Q58 -6 44 -6Q40 -16 44 -26Z", MARIGOLD, MARIGOLD_SH, off=(-2, -2))) +
           g("beak-open", form("M44 -28Q58 -30 64 -24Q56 -16 44 -16Z", MARIGOLD, MARIGOLD_SH, off=(-2, -2)) +
             form("M44 -12Q56 -10 60 -4Q54 0 44 -2Z", MARIGOLD_SH, "#C8841A", off=(-1, -1)), hidden=True))
    b += g("WingRight", inner("bird-wing.svg"), transform="translate(-6 -8)")
    shadow = flat(ell(6, 0, 40, 8), INK, 0.12)
    write("flyer.svg", (-70, -80, 150, 140), g("Shadow", shadow) + g("Flyer", b, transform="translate(0 -50)"))


walker_whole()
flyer_whole()


# ---------------------------------------------------------------------------------------------------------------
# The title's second start button: a leaf-green disc the size of the babies' button (radius 150 about its middle),
# with a round window onto the garden: the rosy walker peeking over a grassy hill beside a toy block and a flower.
def yard_button():
    start("y")
    b = g("base", flat(ell(0, 18, 150, 150), "#3E8A50"))
    face = form(ell(0, 0, 150, 150), LEAF, LEAF_SH, off=(-10, -12))
    b += g("face", face)
    win = ell(0, 2, 124, 124)
    scene = flat(rrect(-130, -130, 260, 260, 0), "#D6ECF0")
    scene += form(ell(70, -66, 20, 20), "#FCD867", "#F4BE45", off=(-3, -3))
    scene += cloud(-46, -78, 0.34, 3)
    fence_s = ""
    for x in range(-126, 130, 26):
        fence_s += form(f"M{x-9} 60V0Q{x-9} -10 {x} -16Q{x+9} -10 {x+9} 0V60Z", "#FBF3E4", "#E6D8C0", off=(-3, 0))
    fence_s += flat(rrect(-130, 14, 260, 9, 4), "#EFE2CC")
    scene += fence_s
    # the walker, waving over the grass
    wk = ""
    for k in (-1, 1):
        wk += form(ell(k * 54, -70, 16, 15), WALK, WALK_SH, off=(-2, -3)) + flat(ell(k * 54, -69, 8, 8), "#F7B3C6")
    wk += form(smooth([(x, y if y < -42 else -42 + (y + 42) * 0.92) for x, y in ellipse_pts(0, -44, 62, 50, 16)], t=1.0),
               WALK, WALK_SH, off=(-6, -7), hl=blob(-30, -70, 11, 6, 8, 0, 1, -35), hlcol=WALK_HL, hlop=0.9)
    wk += form("M-3 -92Q-8 -110 -3 -120Q-20 -128 -28 -142Q-12 -148 -1 -134Q4 -122 4 -106Q5 -98 3 -92Z", LEAF, LEAF_SH, off=(-2, -2))
    wk += form("M0 -112Q9 -130 26 -138Q31 -123 16 -114Q9 -110 2 -106Z", "#6CC27C", LEAF_SH, off=(-2, -2))
    wk += form(smooth([(0, -20), (26, -16), (34, 0), (22, 14), (0, 16), (-22, 14), (-34, 0), (-26, -16)], t=0.9), "#FBD5DE", "#F2BCCB", off=(-2, -2))
    for x in (-22, 22):
        wk += flat(ell(x, -46, 11, 13), WHITE) + flat(ell(x + 1, -45, 7, 8), INK) + flat(ell(x - 2, -48, 2.6, 2.6), WHITE)
    wk += flat(blob(0, -16, 6, 4, 6, 0), "#B8506F")
    wk += form("M-12 -4Q0 0 12 -4Q11 10 0 11Q-11 10 -12 -4Z", INK, "#2C2234", off=(0, 0), extra=flat(blob(0, 8, 6, 3.5, 6, 0), ROSE))
    wk += flat(ell(-42, -22, 9, 6), "#F46F95", 0.6) + flat(ell(42, -22, 9, 6), "#F46F95", 0.6)
    wk += form(smooth([(-40, 10), (-30, 60), (30, 60), (40, 10), (0, 4)], t=0.9), WALK, WALK_SH, off=(-4, -4))
    scene += g(None, wk, transform="translate(-18 58)")
    scene += form("M-130 86Q-60 64 10 80Q70 94 130 78L130 140L-130 140Z", "#8FD19A", "#7CC289", off=(0, -6))
    scene += form(rrect(-104, 46, 50, 50, 11), LAGOON, LAGOON_SH, off=(-4, -4), extra=flower(-79, 71, 10, CREAM, centre=MARIGOLD))
    scene += line("M62 64Q60 46 64 32", "#57944A", 4) + flower(64, 28, 12, ROSE, centre=MARIGOLD)
    scene += line("M84 50Q84 38 86 30", "#57944A", 4) + flower(86, 26, 9, MARIGOLD, centre=CREAM)
    for x, y in [(-30, 112), (20, 118), (110, 108)]:
        scene += tuft(x, y, 1.0, "#6CB877")
    icon = flat(ell(0, 2, 130, 130), "#3E8A50")
    icon += clipped(win, scene)
    icon += line("M-126 -44A134 134 0 0 1 -44 -126", "#A6DCA9", 8)
    # a small play badge on the rim, the same sign as the babies' button, so that it reads as a button to press
    icon += flat(ell(98, 104, 46, 46), "#3E8A50")
    icon += form(ell(96, 98, 42, 42), CORAL, CORAL_SH, off=(-4, -5))
    icon += g(None, flat("M-14 -22Q-16 -26 -11 -25L20 -4Q24 0 20 4L-11 25Q-16 26 -14 22Z", "#C9503E"), transform="translate(101 101)")
    icon += flat("M-14 -22Q-16 -26 -11 -25L20 -4Q24 0 20 4L-11 25Q-16 26 -14 22Z", CREAM).replace("/>", ' transform="translate(99 98)"/>')
    b += g("icon", icon)
    write("yard-button.svg", (-170, -170, 340, 360), g("yard-button", b), folder=TITLE)  # the badge stays inside


yard_button()


# ---------------------------------------------------------------------------------------------------------------
# The motions of the walker, the flyer, the critters and the stations. Moves are in the drawing's own units (the
# walker's parts before its scale), up positive; groups turn about the joints their transforms put them on.
def keys(rows):
    """One key a line, each channel of a group in rising frames; a later row for the same frame wins."""
    single = {}
    order = []
    for r in rows:
        for ch in ("move", "turn", "scale", "tint", "show"):
            if ch not in r:
                continue
            k = (r["group"], ch)
            if k not in single:
                single[k] = {}
                order.append(k)
            row = {"group": r["group"], "frame": r["frame"], ch: r[ch]}
            if "ease" in r:
                row["ease"] = r["ease"]
            single[k][r["frame"]] = row
    out = ""
    for k in order:
        for fr in sorted(single[k]):
            out += "  - {" + ", ".join(f"{a}: {v}" for a, v in single[k][fr].items()) + "}\n"
    return out


def anim(name, art, frames, comment, rows, sounds=(), fps=30, pivots=None):
    text = f"# {comment}\nname: {name}\nart: {art}\nframes: {frames}\nfps: {fps}\n"
    if pivots:
        text += "pivots: {" + ", ".join(f"{k}: [{f(v[0])}, {f(v[1])}]" for k, v in pivots.items()) + "}\n"
    text += "keys:\n" + keys(rows)
    if sounds:
        text += "sounds:\n" + "".join(f"  - {{frame: {fr}, sound: ../sounds/{snd}}}\n" for fr, snd in sounds)
    write_text(f"{name}.anim.yaml", text)


def swap(part, frm, to, frame, back=None):
    """Rows that swap a face part's shown variant from frm to to at frame (and back again at back)."""
    rows = [{"group": f"{part}-{frm}", "frame": 0, "show": "true"},
            {"group": f"{part}-{to}", "frame": 0, "show": "false"}]
    if frame:
        rows += [{"group": f"{part}-{frm}", "frame": frame, "show": "false", "ease": "step"},
                 {"group": f"{part}-{to}", "frame": frame, "show": "true", "ease": "step"}]
    else:
        rows = [{"group": f"{part}-{frm}", "frame": 0, "show": "false"},
                {"group": f"{part}-{to}", "frame": 0, "show": "true"}]
    if back is not None:
        rows += [{"group": f"{part}-{frm}", "frame": back, "show": "true", "ease": "step"},
                 {"group": f"{part}-{to}", "frame": back, "show": "false", "ease": "step"}]
    return rows


def eyes(frm, to, frame, back=None):
    return swap("eye-left", frm, to, frame, back) + swap("eye-right", frm, to, frame, back)


def mouth(frm, to, frame, back=None):
    return swap("mouth", frm, to, frame, back)


def walker_motions():
    A = "walker.svg"
    anim("walker-idle", A, 60, "The walker at rest: it breathes, its sprouts sway, its tail wags and it blinks; it loops.", [
        {"group": "Body", "frame": 0, "scale": "[1, 1]"}, {"group": "Body", "frame": 30, "scale": "[1.025, 0.975]"},
        {"group": "Body", "frame": 59, "scale": "[1, 1]"},
        {"group": "Head", "frame": 0, "move": "[0, 0]", "turn": 0}, {"group": "Head", "frame": 30, "move": "[0, -3]", "turn": 2},
        {"group": "Head", "frame": 59, "move": "[0, 0]", "turn": 0},
        {"group": "Sprouts", "frame": 0, "turn": 0}, {"group": "Sprouts", "frame": 20, "turn": 7},
        {"group": "Sprouts", "frame": 45, "turn": -5}, {"group": "Sprouts", "frame": 59, "turn": 0},
        {"group": "Tail", "frame": 0, "turn": 0}, {"group": "Tail", "frame": 8, "turn": 14}, {"group": "Tail", "frame": 16, "turn": -6},
        {"group": "Tail", "frame": 24, "turn": 0}, {"group": "Tail", "frame": 59, "turn": 0},
    ] + eyes("open", "closed", 44, 48))
    anim("walker-walk", A, 16, "The walker toddling: its feet lift in turn, it bobs and waddles; it loops.", [
        {"group": "LegFront", "frame": 0, "move": "[0, 0]"}, {"group": "LegFront", "frame": 4, "move": "[0, 16]", "ease": "out"},
        {"group": "LegFront", "frame": 8, "move": "[0, 0]", "ease": "in"}, {"group": "LegFront", "frame": 15, "move": "[0, 0]"},
        {"group": "LegBack", "frame": 0, "move": "[0, 0]"}, {"group": "LegBack", "frame": 8, "move": "[0, 0]"},
        {"group": "LegBack", "frame": 12, "move": "[0, 16]", "ease": "out"}, {"group": "LegBack", "frame": 15, "move": "[0, 4]", "ease": "in"},
        {"group": "Body", "frame": 0, "move": "[0, 0]", "turn": 0}, {"group": "Body", "frame": 4, "move": "[0, 8]", "turn": -4},
        {"group": "Body", "frame": 8, "move": "[0, 0]", "turn": 0}, {"group": "Body", "frame": 12, "move": "[0, 8]", "turn": 4},
        {"group": "Body", "frame": 15, "move": "[0, 2]", "turn": 1},
        {"group": "Head", "frame": 0, "move": "[0, 0]", "turn": 0}, {"group": "Head", "frame": 4, "move": "[0, 8]", "turn": 3},
        {"group": "Head", "frame": 8, "move": "[0, 0]", "turn": 0}, {"group": "Head", "frame": 12, "move": "[0, 8]", "turn": -3},
        {"group": "Head", "frame": 15, "move": "[0, 2]", "turn": -1},
        {"group": "Tail", "frame": 0, "turn": 0}, {"group": "Tail", "frame": 4, "move": "[0, 8]", "turn": 10},
        {"group": "Tail", "frame": 12, "move": "[0, 8]", "turn": -10}, {"group": "Tail", "frame": 15, "move": "[0, 2]", "turn": -3},
        {"group": "Sprouts", "frame": 0, "turn": 0}, {"group": "Sprouts", "frame": 6, "turn": -8}, {"group": "Sprouts", "frame": 14, "turn": 8},
        {"group": "Sprouts", "frame": 15, "turn": 6},
    ])
    anim("walker-look", A, 20, "The walker sees something tasty: eyes wide, a little 'ooh' mouth, its head lifts; it holds.", [
        {"group": "Head", "frame": 0, "move": "[0, 0]", "turn": 0}, {"group": "Head", "frame": 6, "move": "[0, 10]", "turn": -6, "ease": "out-back"},
        {"group": "Head", "frame": 19, "move": "[0, 8]", "turn": -5},
        {"group": "Sprouts", "frame": 0, "turn": 0}, {"group": "Sprouts", "frame": 6, "turn": 12, "ease": "out-back"},
        {"group": "Sprouts", "frame": 12, "turn": -4}, {"group": "Sprouts", "frame": 19, "turn": 2},
    ] + eyes("open", "wide", 2) + mouth("smile", "o", 2), sounds=[(2, "look.sound.yaml")])
    chew = [{"group": "Head", "frame": 0, "move": "[0, 0]", "scale": "[1, 1]"}]
    rows = mouth("smile", "wide", 1, None)
    for i, fr in enumerate((6, 16, 26)):
        rows += [{"group": "mouth-wide", "frame": fr, "show": "false", "ease": "step"},
                 {"group": "mouth-chew", "frame": fr, "show": "true", "ease": "step"},
                 {"group": "mouth-chew", "frame": fr + 5, "show": "false", "ease": "step"},
                 {"group": "mouth-yum" if i == 2 else "mouth-wide", "frame": fr + 5, "show": "true", "ease": "step"}]
        chew += [{"group": "Head", "frame": fr, "move": "[0, -6]", "scale": "[1.04, 0.95]", "ease": "out"},
                 {"group": "Head", "frame": fr + 5, "move": "[0, 0]", "scale": "[1, 1]", "ease": "out-back"}]
    rows = [r for r in rows if not (r["group"] == "mouth-wide" and r["frame"] == 31 and r.get("show") == "true")]
    rows += [{"group": "mouth-wide", "frame": 31, "show": "false", "ease": "step"}, {"group": "mouth-yum", "frame": 0, "show": "false"}]
    anim("walker-eat", A, 40, "The walker eats: a wide mouth, three happy chomps with its eyes shut tight, then a 'yum'.",
         chew + rows + eyes("open", "happy", 6) + [{"group": "mouth-chew", "frame": 0, "show": "false"}],
         sounds=[(6, "eat.sound.yaml"), (32, "yum.sound.yaml")])
    anim("walker-happy", A, 30, "The walker delighted: it squashes, hops up with a giggle, lands and settles.", [
        {"group": "Walker", "frame": 0, "move": "[0, 0]", "scale": "[1, 1]"},
        {"group": "Walker", "frame": 4, "move": "[0, 0]", "scale": "[1.12, 0.88]", "ease": "out"},
        {"group": "Walker", "frame": 11, "move": "[0, 60]", "scale": "[0.94, 1.08]", "ease": "out"},
        {"group": "Walker", "frame": 18, "move": "[0, 0]", "scale": "[1, 1]", "ease": "in"},
        {"group": "Walker", "frame": 21, "move": "[0, 0]", "scale": "[1.1, 0.9]", "ease": "out"},
        {"group": "Walker", "frame": 29, "move": "[0, 0]", "scale": "[1, 1]", "ease": "out-back"},
        {"group": "Sprouts", "frame": 0, "turn": 0}, {"group": "Sprouts", "frame": 11, "turn": -14},
        {"group": "Sprouts", "frame": 20, "turn": 12}, {"group": "Sprouts", "frame": 29, "turn": 0, "ease": "out-back"},
    ] + eyes("open", "happy", 3, 28) + mouth("smile", "open", 3, 28), sounds=[(3, "happy.sound.yaml")])
    anim("walker-poke", A, 24, "The walker poked: it flinches with wide eyes and an 'oh!', wobbles and settles.", [
        {"group": "Walker", "frame": 0, "scale": "[1, 1]", "turn": 0},
        {"group": "Walker", "frame": 3, "scale": "[0.9, 1.1]", "turn": 4, "ease": "out"},
        {"group": "Walker", "frame": 8, "scale": "[1.05, 0.96]", "turn": -3},
        {"group": "Walker", "frame": 14, "scale": "[0.98, 1.02]", "turn": 1.5},
        {"group": "Walker", "frame": 23, "scale": "[1, 1]", "turn": 0, "ease": "out"},
    ] + eyes("open", "wide", 1, 22) + mouth("smile", "o", 1, 22), sounds=[(1, "poke.sound.yaml")])
    anim("walker-sit", A, 16, "The walker sits down on a seat: its legs splay out forward and it settles; it holds the last frame.", [
        {"group": "LegFront", "frame": 0, "turn": 0}, {"group": "LegFront", "frame": 8, "turn": 78, "ease": "out-back"},
        {"group": "LegFront", "frame": 15, "turn": 72},
        {"group": "LegBack", "frame": 0, "turn": 0}, {"group": "LegBack", "frame": 8, "turn": -78, "ease": "out-back"},
        {"group": "LegBack", "frame": 15, "turn": -72},
        {"group": "Walker", "frame": 0, "move": "[0, 0]", "scale": "[1, 1]"},
        {"group": "Walker", "frame": 8, "move": "[0, -62]", "scale": "[1.06, 0.94]", "ease": "in"},
        {"group": "Walker", "frame": 15, "move": "[0, -56]", "scale": "[1, 1]", "ease": "out-back"},
    ] + eyes("open", "happy", 8, 14) + mouth("smile", "open", 8, 14), sounds=[(8, "sit.sound.yaml")])
    anim("walker-face", A, 36, "The walker pulls a funny face: eyes screwed up, tongue out, its head wobbling side to side.", [
        {"group": "Head", "frame": 0, "turn": 0}, {"group": "Head", "frame": 6, "turn": 8}, {"group": "Head", "frame": 12, "turn": -8},
        {"group": "Head", "frame": 18, "turn": 8}, {"group": "Head", "frame": 24, "turn": -6}, {"group": "Head", "frame": 35, "turn": 0, "ease": "out"},
        {"group": "Cheeks", "frame": 0, "scale": 1}, {"group": "Cheeks", "frame": 6, "scale": "[1.2, 1.2]"}, {"group": "Cheeks", "frame": 35, "scale": 1},
    ] + eyes("open", "squint", 2, 32) + mouth("smile", "tongue", 2, 32), sounds=[(2, "face.sound.yaml")])
    anim("walker-fall-asleep", A, 40, "The walker falls asleep: a big yawn, its eyes close and its head droops.", [
        {"group": "Head", "frame": 0, "move": "[0, 0]", "turn": 0}, {"group": "Head", "frame": 10, "move": "[0, 8]", "turn": -4},
        {"group": "Head", "frame": 39, "move": "[0, -10]", "turn": 8},
        {"group": "Sprouts", "frame": 0, "turn": 0}, {"group": "Sprouts", "frame": 39, "turn": 18},
    ] + eyes("open", "sleepy", 4) + swap("eye-left", "sleepy", "closed", 24) + swap("eye-right", "sleepy", "closed", 24)
      + mouth("smile", "wide", 4) + swap("mouth", "wide", "sleep", 24), sounds=[(4, "sleepy.sound.yaml")])
    anim("walker-sleep", A, 90, "The walker asleep: eyes shut, slow deep breaths, its head resting; it loops.", [
        {"group": "Body", "frame": 0, "scale": "[1, 1]"}, {"group": "Body", "frame": 45, "scale": "[1.04, 0.96]"}, {"group": "Body", "frame": 89, "scale": "[1, 1]"},
        {"group": "Head", "frame": 0, "move": "[0, -10]", "turn": 8}, {"group": "Head", "frame": 45, "move": "[0, -14]", "turn": 9},
        {"group": "Head", "frame": 89, "move": "[0, -10]", "turn": 8},
        {"group": "Sprouts", "frame": 0, "turn": 18}, {"group": "Sprouts", "frame": 45, "turn": 22}, {"group": "Sprouts", "frame": 89, "turn": 18},
    ] + eyes("open", "closed", 0) + mouth("smile", "sleep", 0))
    anim("walker-wake", A, 24, "The walker wakes: a stretch up on its toes, eyes open, a happy 'mm-ah!'.", [
        {"group": "Head", "frame": 0, "move": "[0, -10]", "turn": 8}, {"group": "Head", "frame": 12, "move": "[0, 10]", "turn": -3, "ease": "out"},
        {"group": "Head", "frame": 23, "move": "[0, 0]", "turn": 0, "ease": "out-back"},
        {"group": "Walker", "frame": 0, "scale": "[1, 1]"}, {"group": "Walker", "frame": 12, "scale": "[0.95, 1.07]"},
        {"group": "Walker", "frame": 23, "scale": "[1, 1]", "ease": "out-back"},
        {"group": "Sprouts", "frame": 0, "turn": 18}, {"group": "Sprouts", "frame": 14, "turn": -10}, {"group": "Sprouts", "frame": 23, "turn": 0, "ease": "out-back"},
    ] + eyes("closed", "open", 10) + mouth("sleep", "open", 4) + swap("mouth", "open", "smile", 20),
        sounds=[(4, "wake.sound.yaml")])


def flyer_motions():
    A = "flyer.svg"
    anim("flyer-perch", A, 60, "The bird on its perch: it breathes, bobs its head, flicks its tail and blinks; it loops.", [
        {"group": "Body", "frame": 0, "scale": "[1, 1]"}, {"group": "Body", "frame": 30, "scale": "[1.03, 0.97]"}, {"group": "Body", "frame": 59, "scale": "[1, 1]"},
        {"group": "Tail", "frame": 0, "turn": 0}, {"group": "Tail", "frame": 20, "turn": 0}, {"group": "Tail", "frame": 23, "turn": 14, "ease": "out"},
        {"group": "Tail", "frame": 28, "turn": 0, "ease": "out-back"}, {"group": "Tail", "frame": 59, "turn": 0},
        {"group": "Flyer", "frame": 0, "turn": 0}, {"group": "Flyer", "frame": 36, "turn": 0}, {"group": "Flyer", "frame": 40, "turn": -6, "ease": "out"},
        {"group": "Flyer", "frame": 48, "turn": -6}, {"group": "Flyer", "frame": 52, "turn": 0, "ease": "out"}, {"group": "Flyer", "frame": 59, "turn": 0},
    ] + swap("eye", "open", "closed", 14, 17))
    anim("flyer-flap", A, 12, "The bird flapping: both wings beat up and down and its body lifts on each beat; it loops.", [
        {"group": "WingRight", "frame": 0, "turn": 0}, {"group": "WingRight", "frame": 3, "turn": -70, "ease": "out"},
        {"group": "WingRight", "frame": 6, "turn": 0, "ease": "in"}, {"group": "WingRight", "frame": 9, "turn": 20, "ease": "out"},
        {"group": "WingRight", "frame": 11, "turn": 4, "ease": "in"},
        {"group": "WingLeft", "frame": 0, "turn": 0}, {"group": "WingLeft", "frame": 3, "turn": -60, "ease": "out"},
        {"group": "WingLeft", "frame": 6, "turn": 0, "ease": "in"}, {"group": "WingLeft", "frame": 9, "turn": 16, "ease": "out"},
        {"group": "WingLeft", "frame": 11, "turn": 3, "ease": "in"},
        {"group": "Body", "frame": 0, "move": "[0, 0]"}, {"group": "Body", "frame": 6, "move": "[0, 6]"}, {"group": "Body", "frame": 11, "move": "[0, 1]"},
    ], sounds=[(0, "flap.sound.yaml")])
    anim("flyer-chirp", A, 24, "The bird chirps: its beak opens twice and its head tilts.", [
        {"group": "Flyer", "frame": 0, "turn": 0}, {"group": "Flyer", "frame": 4, "turn": 8, "ease": "out"},
        {"group": "Flyer", "frame": 16, "turn": 6}, {"group": "Flyer", "frame": 23, "turn": 0, "ease": "out"},
    ] + swap("beak", "shut", "open", 2, 6) + [
        {"group": "beak-shut", "frame": 10, "show": "false", "ease": "step"}, {"group": "beak-open", "frame": 10, "show": "true", "ease": "step"},
        {"group": "beak-shut", "frame": 18, "show": "true", "ease": "step"}, {"group": "beak-open", "frame": 18, "show": "false", "ease": "step"},
    ], sounds=[(2, "chirp.sound.yaml")])


def station_motions():
    anim("awning-flutter", "awning.svg", 90, "The awning in the breeze: its canopy ripples gently; it loops.", [
        {"group": "awning", "frame": 0, "scale": "[1, 1]"}, {"group": "awning", "frame": 45, "scale": "[1, 1.012]"},
        {"group": "awning", "frame": 89, "scale": "[1, 1]"},
    ], pivots={"awning": (0, -410)})
    anim("puff", "puff.svg", 20, "A puff of dust: it swells out of nothing, drifts up and fades away.", [
        {"group": "puff", "frame": 0, "scale": 0.3, "tint": '"#FFFFFFFF"', "move": "[0, 0]", "show": "true"},
        {"group": "puff", "frame": 6, "scale": 1.1, "tint": '"#FFFFFFEE"', "move": "[0, 10]", "ease": "out"},
        {"group": "puff", "frame": 18, "scale": 1.4, "tint": '"#FFFFFF00"', "move": "[0, 30]", "ease": "in"},
        {"group": "puff", "frame": 19, "show": "false", "ease": "step"},
    ], sounds=[(0, "puff.sound.yaml")])
    anim("sparkle-twinkle", "sparkle.svg", 18, "A sparkle where a new piece grows: it pops open, turns and shrinks away.", [
        {"group": "sparkle", "frame": 0, "scale": 0.2, "turn": 0},
        {"group": "sparkle", "frame": 5, "scale": 1.2, "turn": 30, "ease": "out"},
        {"group": "sparkle", "frame": 17, "scale": 0.1, "turn": 90, "ease": "in"},
    ])
    crawl("snail-crawl", "snail.svg", "snail", 300, 90, 40, 4, [-70, 0],
          "The snail creeping about: it stretches forward and its shell rocks as it goes, then it turns round and "
          "creeps back; it loops.", stretch=True)
    crawl("ladybird-crawl", "ladybird.svg", "ladybird", 180, 150, 8, 10, [10, 0],
          "The ladybird trundling to and fro: it rocks on its little legs, turns round and trundles back; it loops.")


def crawl(name, art, body, frames, reach, beat, middle, pivot, comment, stretch=False):
    """A critter going about: out along the lawn by reach units for the first half of the loop and back for the
    second, turning round (a quick flip in x about its middle) at either end, its body moving on each beat."""
    half = frames // 2
    turn = max(6, frames // 30)
    rows = [{"group": "crawler", "frame": 0, "move": "[0, 0]", "scale": "[1, 1]"},
            {"group": "crawler", "frame": half - turn, "move": f"[{reach}, 0]", "scale": "[1, 1]", "ease": "linear"},
            {"group": "crawler", "frame": half, "move": f"[{reach}, 0]", "scale": "[-1, 1]", "ease": "in-out"},
            {"group": "crawler", "frame": frames - turn, "move": "[0, 0]", "scale": "[-1, 1]", "ease": "linear"},
            {"group": "crawler", "frame": frames - 1, "move": "[0, 0]", "scale": "[1, 1]", "ease": "in-out"}]
    for k, fr in enumerate(range(0, frames, beat)):
        if stretch:
            rows.append({"group": body, "frame": fr, "scale": "[1, 1]" if k % 2 == 0 else "[1.08, 0.96]"})
            rows.append({"group": "shell", "frame": fr, "turn": 0 if k % 2 == 0 else -4})
        else:
            rows.append({"group": body, "frame": fr, "turn": (0, 3, 0, -3)[k % 4], "move": "[0, 2]" if k % 2 else "[0, 0]"})
    last = {"group": body, "frame": frames - 1}
    rows.append(dict(last, scale="[1, 1]") if stretch else dict(last, turn=0, move="[0, 0]"))
    if stretch:
        rows.append({"group": "shell", "frame": frames - 1, "turn": 0})
    pivots = {"crawler": (middle, 0), body: tuple(pivot)}
    if stretch:
        pivots["shell"] = (-10, -10)
    anim(name, art, frames, comment, rows, pivots=pivots)


walker_motions()
flyer_motions()
station_motions()
