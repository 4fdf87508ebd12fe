"""The food activity's drawings: the kitchen backdrop, the table, six bowls with a picture of their food, the blobs
of each food, face splats, paper towels and their dispenser, and the sparkle of a clean face.

    python3 docs/art/draw/food.py

What the food's material tints (blobs, the neck to the bowl, drips, splats, towel stains) is drawn in greys: base
#F2F2F2, shade #BDB7C4, highlight white; the scene's materials multiply in each food's colour. Props are drawn at
their size in the scene (100 file units to a scene unit) about the origin their node uses.
"""
import math, os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg as S
import world as W
import shapes
from shapes import f, smooth, rrect, ell, clipped, flat, line, svg, mix

OUT = os.path.join(S.ROOT, "activities", "food")
INK = S.INK
CREAM = S.CREAM
shapes.ids = shapes.ClipIds("fd", "-")


def blobpts(cx, cy, rx, ry, n=10, amp=0.08, seed=1, rot=0.0):
    r = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rot
        k = 1 + r.uniform(-amp, amp)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def blob(cx, cy, rx, ry, n=10, amp=0.08, seed=1, rot=0.0):
    return smooth(blobpts(cx, cy, rx, ry, n, amp, seed, rot))


def paper(d, base, shade, off=(-6, -6), extra="", attrs=""):
    """A cut-paper form: its shade tone shows along the lower right, the base covers the rest."""
    cid = shapes.ids.next()
    out = f'<clipPath id="{cid}"><path d="{d}"/></clipPath>\n'
    out += f'<path d="{d}" fill="{shade}"{attrs}/>\n'
    out += f'<g clip-path="url(#{cid})">\n<path d="{d}" fill="{base}" transform="translate({f(off[0])} {f(off[1])})"/>\n{extra}</g>\n'
    return out


def write(name, s):
    with open(os.path.join(OUT, name), "w") as fh:
        fh.write(s)


def dk(c, t=0.28): return mix(c, INK, t)
def lt(c, t=0.35): return mix(c, "#FFFFFF", t)

# ---------------------------------------------------------------------------------------------------------------
# Blobs, splats and drips (greys, tinted by the food).

BASE, SHADE, HI, DARK = "#F2F2F2", "#BDB7C4", "#FFFFFF", "#948D9C"

def mound(seed, rx=17, ry=15, amp=0.07, extra=""):
    d = blob(0, 0, rx, ry, n=9, amp=amp, seed=seed)
    s = paper(d, BASE, SHADE, off=(-3.5, -4), extra=extra)
    s += flat(ell(-6, -7, 4.5, 2.6), HI, 0.85, extra=' transform="rotate(-30 -6 -7)"')
    return s

def flecks(seed, n, col, r0=1.1, r1=1.8, spread=11):
    r = random.Random(seed); s = ""
    for i in range(n):
        a = r.uniform(0, 6.28); k = r.uniform(0.2, 1)
        x, y = math.cos(a) * spread * k, math.sin(a) * spread * 0.9 * k + 2
        s += flat(ell(x, y, r.uniform(r0, r1), r.uniform(r0, r1) * 0.7), col)
    return s

def swirl():
    return line("M-8 2C-4 7 5 7 8 1C10 -3 5 -6 1 -4", "#F4F4F4", 2.6, 0.9)

def peas(seed):
    r = random.Random(seed); s = ""
    spots = [(-8, 4), (7, 5), (0, -5), (-9, -5), (9, -4), (0, 7)]
    for i, (x, y) in enumerate(spots):
        rr = 7.2 + r.uniform(-0.6, 0.6)
        d = blob(x, y, rr, rr * 0.95, n=7, amp=0.04, seed=seed * 10 + i)
        s += paper(d, BASE, SHADE, off=(-2, -2.5))
        s += flat(ell(x - 2.4, y - 2.6, 2, 1.3), HI, 0.85)
    return s

def broccoli(seed):
    s = ""
    stem = "M-5 2C-5 8 -6 13 -7 16C-3 18 3 18 7 16C6 13 5 8 5 2Z"
    s += paper(stem, "#F2F2F2", "#C9C4CE", off=(-2, -2))
    r = random.Random(seed)
    for i, (x, y, rr) in enumerate([(-9, -2, 7.5), (9, -2, 7.5), (-4, -8, 8), (5, -9, 8), (0, -1, 7)]):
        d = blob(x, y, rr, rr * 0.92, n=8, amp=0.08, seed=seed * 7 + i)
        s += paper(d, "#D6D6D6", "#A59EAD", off=(-2.4, -2.6))
        s += flat(ell(x - 2.5, y - 2.5, 1.8, 1.2), HI, 0.75)
        for j in range(3):
            a = r.uniform(0, 6.28)
            s += flat(ell(x + math.cos(a) * rr * 0.5, y + math.sin(a) * rr * 0.5, 1.2, 1.2), "#B9B3C0", 0.9)
    return s

def carrot(seed):
    r = random.Random(seed)
    s = mound(seed, 17, 14, 0.1)
    for i in range(4):
        x, y = r.uniform(-9, 8), r.uniform(-4, 8)
        s += flat(rrect(x, y, 5, 4, 1.4), "#C7C1CD", 0.95)
        s += flat(rrect(x, y, 3.6, 2.8, 1.2), "#EFEFEF", 0.9)
    return s

kinds = {
    "apple": [mound(3, extra=swirl()), mound(11, 16, 16, 0.09, extra=swirl())],
    "banana": [mound(5, extra=flecks(5, 5, DARK)), mound(8, 18, 14, 0.09, extra=flecks(9, 6, DARK))],
    "strawberry": [mound(21, extra=flecks(21, 9, "#A39AA8", 0.7, 1.1, 12)), mound(22, 16, 16, 0.1, extra=flecks(23, 9, "#A39AA8", 0.7, 1.1, 12))],
    "pea": [peas(1), peas(2)],
    "broccoli": [broccoli(1), broccoli(4)],
    "carrot": [carrot(31), carrot(37)],
}
for k, forms in kinds.items():
    for i, body in enumerate(forms):
        shapes.ids.use(f"bl-{k}{i}")
        write(f"blob-{k}-{i+1}.svg", svg((-21, -19, 42, 38), f'<g transform="scale(0.85)">\n{body}</g>\n', f"{k}-blob"))

# The food a blob sits in while in its bowl: a soft round lump behind the blob, a tone darker than it, that the
# scene shrinks away as the blob leaves. The blob's body turns as it rolls, so the lump is round and has no shade
# of its own: any way up it looks the same.
shapes.ids.use("bl-link")
lump = blob(0, 0, 17.5, 16.5, n=10, amp=0.05, seed=6)
write(f"blob-link.svg", svg((-20, -19, 40, 38), flat(lump, "#DCD8E0"), "blob-link"))

# Splats: a main splash with droplets flung round it, and small secondary ones.
def splash(seed, r0=22, drops=6):
    rnd = random.Random(seed)
    pts = []
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n
        k = r0 * (1 + rnd.uniform(-0.12, 0.12)) * (1.25 if i % 2 == 0 and rnd.random() < 0.6 else 0.92)
        pts.append((math.cos(a) * k, math.sin(a) * k * 0.9))
    d = smooth(pts)
    s = paper(d, BASE, SHADE, off=(-3.5, -3.5))
    for j in range(drops):
        a = rnd.uniform(0, 6.28); dist = r0 * rnd.uniform(1.45, 1.85); rr = rnd.uniform(2.5, 4.8)
        x, y = math.cos(a) * dist, math.sin(a) * dist * 0.9
        s += paper(blob(x, y, rr, rr, n=6, amp=0.1, seed=seed + j), BASE, SHADE, off=(-1.4, -1.4))
    s += flat(ell(-8, -8, 6, 3.2), HI, 0.8, extra=' transform="rotate(-30 -8 -8)"')
    return s

for i, seed in enumerate([3, 17, 29]):
    shapes.ids.use(f"sp-main{i}")
    write(f"splat-main-{i+1}.svg", svg((-33, -32, 66, 64), f'<g transform="scale(0.68)">\n{splash(seed)}</g>\n', "splat"))

def drop(seed, r0=9):
    d = blob(0, 0, r0, r0 * 0.9, n=8, amp=0.12, seed=seed)
    s = paper(d, BASE, SHADE, off=(-2, -2))
    rnd = random.Random(seed)
    a = rnd.uniform(0, 6.28)
    s += paper(blob(math.cos(a) * 14, math.sin(a) * 12, 3, 3, n=6, amp=0.1, seed=seed + 5), BASE, SHADE, off=(-1, -1))
    s += flat(ell(-3, -3.5, 2.8, 1.6), HI, 0.8)
    return s

for i, seed in enumerate([5, 12, 41]):
    shapes.ids.use(f"sp-drop{i}")
    # the first is also the crumb that flies when food is eaten: nine at once, so it is the smallest
    k = 0.42 if i == 0 else 0.6
    write(f"splat-small-{i+1}.svg", svg((-12, -12, 24, 24), f'<g transform="scale({k})">\n{drop(seed)}</g>\n', "splat"))
# a drop that hangs under a blob: origin at its top
shapes.ids.use("dr")
dd = "M0 0C2 2 4.5 4 4.5 6.5C4.5 9 2.5 10.5 0 10.5C-2.5 10.5 -4.5 9 -4.5 6.5C-4.5 4 -2 2 0 0Z"
write(f"drip.svg", svg((-6, -1, 12, 13), paper(dd, BASE, SHADE, off=(-1.2, -1.2)) + flat(ell(-1.5, 5.5, 1.2, 0.8), HI, 0.8), "drip"))

# ---------------------------------------------------------------------------------------------------------------
# Bowls.
RX, RY, RIMY = 50, 10, -46
def body_d():
    return (f"M{-RX} {RIMY}C{-RX} {RIMY+26} -36 -6 -26 -5H26C36 -6 {RX} {RIMY+26} {RX} {RIMY}"
            f"A{RX} {RY} 0 0 1 {-RX} {RIMY}Z")

def icon(kind):
    s = ""
    if kind == "apple":
        s += paper(smooth([(0,-7),(8,-10),(12,-2),(9,8),(3,11),(0,9),(-3,11),(-9,8),(-12,-2),(-8,-10)]), "#F2705B", dk("#F2705B"), off=(-2,-2))
        s += line("M0 -7C0 -10 1 -12 2 -13", "#8A5A3C", 2.2)
        s += paper("M2 -11C5 -16 10 -15 11 -13C8 -10 5 -10 2 -11Z", "#5DB56E", dk("#5DB56E"), off=(-1,-1))
        s += flat(ell(-5,-4,2.4,1.5), "#FFFFFF", 0.7)
    elif kind == "banana":
        d = "M-12 -6C-10 6 6 10 13 2C14 0 13 -2 11 -1C5 4 -4 2 -8 -8C-9 -10 -12 -9 -12 -6Z"
        s += paper(d, "#F9C935", dk("#F9B535"), off=(-1.5,-1.5))
        s += line("M-10 -8L-11 -11", "#8A5A3C", 2.2)
        s += flat(ell(-7,-1,2,1.2), "#FFFFFF", 0.7, extra=' transform="rotate(50 -7 -1)"')
    elif kind == "strawberry":
        d = smooth([(0,-7),(8,-8),(11,-2),(7,6),(0,12),(-7,6),(-11,-2),(-8,-8)])
        seeds = "".join(flat(ell(x,y,0.9,1.3), "#FFE7A0") for x,y in [(-4,-2),(3,-3),(0,2),(-3,6),(4,4),(7,-1),(-7,1)])
        s += paper(d, "#F0566E", dk("#F0566E"), off=(-2,-2), extra=seeds)
        s += paper("M-8 -8C-4 -6 -2 -10 0 -9C2 -10 4 -6 8 -8C6 -12 2 -12 0 -14C-2 -12 -6 -12 -8 -8Z", "#5DB56E", dk("#5DB56E"), off=(-1,-1))
    elif kind == "pea":
        d = "M-13 1C-10 -7 8 -9 13 -2C10 6 -8 8 -13 1Z"
        s += paper(d, "#6CC070", dk("#5DB56E"), off=(-1.5,-1.5))
        for x in (-6, 0, 6):
            s += paper(ell(x, -1, 3.4, 3.2), "#A5DB7E", "#6FAE55", off=(-0.8,-0.8))
        s += line("M13 -2C15 -5 15 -8 13 -10", "#4E9A5C", 1.8)
    elif kind == "broccoli":
        s += paper("M-3 0C-3 5 -4 8 -5 11C-2 12 2 12 5 11C4 8 3 5 3 0Z", "#9ED27F", "#73AE5A", off=(-1,-1))
        for x,y,r in [(-6,-3,5.2),(6,-3,5.2),(-2,-8,5.6),(3,-9,5.4),(0,-2,5)]:
            s += paper(ell(x,y,r,r*0.92), "#4FA860", dk("#4FA860"), off=(-1.2,-1.2))
    elif kind == "carrot":
        d = "M-5 -6C-2 -9 3 -9 6 -6C6 0 2 8 0 13C-2 8 -6 0 -5 -6Z"
        s += paper(d, "#F7913A", dk("#F7913A"), off=(-1.5,-1.5))
        s += line("M-2 -2L1 -2M-1 3L1 3", dk("#F7913A"), 1.4)
        for a in (-30, 0, 30):
            s += paper(f"M0 -7C-2 -11 -2 -14 0 -17C2 -14 2 -11 0 -7Z", "#5DB56E", dk("#5DB56E"), off=(-0.6,-0.6)).replace('<path d="M0 -7', f'<path transform="rotate({a} 0 -7)" d="M0 -7')
    return s

FOOD = {"apple": "#F5C35A", "banana": "#F8E05A", "strawberry": "#F26C8E", "pea": "#82C95E", "broccoli": "#45A85E", "carrot": "#F79A3A"}
bowls = {"apple": "#F2705B", "banana": "#8E63B0", "strawberry": "#5DB56E",
         "pea": "#F08FB1", "broccoli": "#F9B535", "carrot": "#2FA9B8"}
for kind, col in bowls.items():
    shapes.ids.use(f"bw-{kind}")
    # the back: the inside of the bowl seen over its far rim, behind the food, with a smear of the food left in it
    # that stays below the rim, so that a bowl whose blobs are all eaten looks empty
    back = flat(ell(2, -1, 36, 6), INK, 0.14)
    back += flat(ell(0, RIMY, RX, RY), dk(col, 0.12))
    back += clipped(ell(0, RIMY, RX, RY), flat(ell(0, RIMY + 7, RX - 6, RY + 2), dk(col, 0.42)))
    fc = FOOD[kind]
    heap = smooth([(-40, RIMY + 3), (-22, RIMY - 2), (-4, RIMY - 3.5), (14, RIMY - 3), (30, RIMY - 1), (42, RIMY + 3), (0, RIMY + 8)])
    back += paper(heap, fc, dk(fc, 0.22), off=(-3, -2)) + flat(ell(-14, RIMY - 1, 6, 1.8), "#FFFFFF", 0.6)
    write(f"bowl-{kind}-back.svg", svg((-56, -62, 112, 72), back, "bowl-back"))
    # the front: the body below the near rim, which hides the bottom of the food
    bd = body_d()
    band = clipped(bd, flat(f"M-60 {RIMY+8}C-20 {RIMY+20} 20 {RIMY+20} 60 {RIMY+8}V{RIMY+15}C20 {RIMY+27} -20 {RIMY+27} -60 {RIMY+15}Z", lt(col, 0.45)))
    front = paper(bd, col, dk(col), off=(-7, -3), extra=band.replace(f'<path d="M-60', f'<path d="M-60'))
    # the near rim: a lighter lip
    lip = f"M{-RX} {RIMY}A{RX} {RY} 0 0 0 {RX} {RIMY}A{RX} {RY + 4} 0 0 1 {-RX} {RIMY}Z"
    front += flat(lip, lt(col, 0.3))
    # the foot
    front += paper("M-27 -6H27C27 -1 24 0 20 0H-20C-24 0 -27 -1 -27 -6Z", dk(col, 0.1), dk(col, 0.4), off=(-2, -1))
    # a cream sticker with a picture of the food on it
    front += paper(ell(0, -22, 17, 13.5), CREAM, "#EBCFA4", off=(-1.5, -1.5))
    front += f'<g transform="translate(0 -22) scale(0.78)">\n{icon(kind)}</g>\n'
    front += line(f"M-40 {RIMY+16}C-37 {RIMY+28} -32 {RIMY+34} -27 {RIMY+37}", "#FFFFFF", 4, 0.55)
    write(f"bowl-{kind}-front.svg", svg((-56, -62, 112, 72), front, "bowl-front"))

# ---------------------------------------------------------------------------------------------------------------
# The table, towels, the dispenser and the sparkle.
# ---- the table: origin at the middle of its top's back edge; the top runs 0.5 down, the cloth to 1.45
shapes.ids.use("tb")
TW = 520
s = ""
top = f"M{-TW} 0H{TW}V52H{-TW}Z"
s += paper(top, "#EBCFA4", "#D8B47F", off=(0, -4))
for i, x in enumerate(range(-TW + 30, TW - 120, 140)):
    y = 12 + (i % 3) * 11
    s += line(f"M{x} {y}C{x+30} {y+2} {x+60} {y-2} {x+95} {y+1}", "#DDBB8A", 2.5, 0.9)
s += flat(f"M{-TW} 0H{TW}V4H{-TW}Z", "#D9B887")
# place mats under the three bowls
for cx, col in [(-175, "#FBDDD3"), (-30, "#D6ECF0"), (115, "#FBDDD3")]:
    mat = ell(cx, 30, 74, 15)
    s += flat(ell(cx + 2, 33, 74, 15), "#D8B47F", 0.6)
    s += flat(mat, col)
    s += line(ell(cx, 30, 64, 11.5), "#FFFFFF", 2.2, 0.7)
# the cloth over the front: sage with white dots and a scalloped lagoon-trimmed hem
n = 52
step = 2 * TW / n
cloth = f"M{-TW} 50H{TW}V134"
for i in range(n):
    x0 = TW - i * step
    cloth += f"Q{f(x0 - step/2)} 150 {f(x0 - step)} 134"
cloth += "Z"
dots = ""
for row, y in enumerate(range(88, 134, 24)):
    for x in range(-TW + (12 if row % 2 else 0), TW, 24):
        dots += flat(ell(x, y, 3.6, 3.1), "#FFFFFF", 0.7)
s += paper(cloth, "#D5E8C8", "#B7D3A6", off=(0, -5), extra=dots)
s += flat(f"M{-TW} 50H{TW}V58H{-TW}Z", "#BFD8AE")
val = f"M{-TW} 52H{TW}V66"
for i in range(n):
    x0 = TW - i * step
    val += f"Q{f(x0 - step/2)} 80 {f(x0 - step)} 66"
val += "Z"
s += paper(val, "#FBDDD3", "#F1C3B6", off=(0, -3))
s += line(f"M{-TW} 104H{TW}", "#FFFFFF", 9, 0.75) + line(f"M{-TW} 104H{TW}", "#8FCFD8", 4, 0.8)
hem = ""
for i in range(n):
    x0 = TW - i * step
    hem += f"M{f(x0)} 134Q{f(x0 - step/2)} 150 {f(x0 - step)} 134"
s += line(hem, "#2FA9B8", 5, 0.55)
write(f"table.svg", svg((-TW - 4, -4, 2 * TW + 8, 160), s, "table"))

# ---- the paper towel, torn off: origin in its middle
def torn(w, h, teeth=7):
    d = f"M{-w} {-h}"
    for i in range(teeth):
        x = -w + (i + 0.5) * 2 * w / teeth
        d += f"L{f(x)} {f(-h - 4)}L{f(-w + (i + 1) * 2 * w / teeth)} {-h}"
    d += f"C{w + 2} {-h/2} {w - 2} {h/2} {w} {h}"
    for i in range(teeth):
        x = w - (i + 0.5) * 2 * w / teeth
        d += f"L{f(x)} {f(h + 4)}L{f(w - (i + 1) * 2 * w / teeth)} {h}"
    d += f"C{-w - 2} {h/2} {-w + 2} {-h/2} {-w} {-h}Z"
    return d
def emboss(w, h):
    e = ""
    for y in range(-h + 12, h - 6, 14):
        for x in range(-w + 10 + (7 if (y // 14) % 2 else 0), w - 4, 14):
            e += flat(ell(x, y, 2.2, 2.2), "#DDEFF3")
    e += line(f"M{-w+8} {-h+8}C{-w/2} {-h+2} {w/2} {-h+14} {w-8} {-h+8}", "#2FA9B8", 2.5, 0.35)
    e += line(f"M{-w+8} {h-8}C{-w/2} {h-14} {w/2} {h-2} {w-8} {h-8}", "#2FA9B8", 2.5, 0.35)
    return e
shapes.ids.use("tw")
write(f"towel.svg", svg((-36, -42, 72, 84), paper(torn(30, 34), "#FFFFFF", "#C7E1E8", off=(-3, -3), extra=emboss(30, 34)), "towel"))
shapes.ids.use("tws")
# The stain is drawn in its material's colour and see-through: three blots laid over each other, so the wiped food
# gathers darker in the middle as it would in paper, and reads even while the material is still faint.
STAIN = "#E0E0E0"
stain = flat(blob(0, 0, 21, 19, n=11, amp=0.16, seed=8), STAIN) + flat(blob(15, 13, 5, 4, n=6, amp=0.1, seed=9), STAIN)
stain += flat(blob(-1, 1, 14, 12.5, n=9, amp=0.18, seed=10), STAIN) + flat(blob(1, 0, 7.5, 6.5, n=8, amp=0.2, seed=11), STAIN)
write(f"towel-stain.svg", svg((-26, -26, 52, 52), stain, "stain"))
shapes.ids.use("twc")
ball = blob(0, 0, 18, 16.5, n=11, amp=0.12, seed=4)
creases = line("M-11 -4L-3 -1L1 -8M-3 -1L-1 7L8 4M1 -8L9 -5M-1 7L-8 11", "#C7E1E8", 2.2)
creases += line("M-12 4L-6 6M6 -12L4 -6", "#DDEFF3", 2)
cr = paper(ball, "#FFFFFF", "#BBD8E0", off=(-3, -3), extra=creases)
cr += flat(ell(-7, -8, 3.6, 2.2), "#FFFFFF", 0.9, extra=' transform="rotate(-30 -7 -8)"')
write(f"towel-crumple.svg", svg((-22, -22, 44, 44), cr, "crumple"))
shapes.ids.use("twcs")
write(f"towel-crumple-stain.svg", svg((-16, -16, 32, 32), flat(blob(1, 1, 12, 11, n=9, amp=0.15, seed=12), STAIN) + flat(blob(0, 1, 7, 6, n=8, amp=0.18, seed=13), STAIN), "stain"))

# ---- the dispenser on the right wall. Origin: its right edge, at the height of the slot; the strip hangs at x -45
shapes.ids.use("ds")
col = "#2FA9B8"
box = rrect(-88, -64, 86, 68, 18)
disp = flat(rrect(-80, -72, 70, 12, 5), "#EBCFA4")                    # the wall bracket
disp += paper(box, col, dk(col), off=(-5, -4))
disp += flat(rrect(-76, -54, 62, 30, 13), dk(col, 0.35))                # a window onto the roll inside
roll = rrect(-72, -50, 54, 22, 10)
disp += paper(roll, "#FFFFFF", "#C7E1E8", off=(-2, -3), extra=line("M-60 -50V-28M-50 -50V-28M-40 -50V-28M-30 -50V-28", "#E3F1F4", 2.4))
disp += flat(ell(-62, -44, 5, 2), "#FFFFFF", 0.9)
disp += paper(rrect(-78, -9, 66, 11, 5.5), dk(col, 0.12), dk(col, 0.5), off=(0, -2.5))   # the slot's lip
disp += flat(rrect(-73, -6, 56, 4, 2), dk(col, 0.6))
disp += line("M-82 -50C-84 -40 -84 -28 -82 -20", "#FFFFFF", 4, 0.45)
disp += paper("M-16 -19C-20 -24 -13.5 -27 -13.5 -22.5C-13.5 -27 -7 -24 -11 -19L-13.5 -16Z", "#F08FB1", dk("#F08FB1"), off=(-0.8, -0.8))
write(f"dispenser.svg", svg((-92, -76, 96, 82), disp, "dispenser"))
# the hanging strip: origin at its top at the slot; its top runs 0.6 up behind the box
shapes.ids.use("st")
w = 27
strip = f"M{-w} -60H{w}V70"
teeth = 6
for i in range(teeth):
    x = w - (i + 0.5) * 2 * w / teeth
    strip += f"L{f(x)} 75L{f(w - (i + 1) * 2 * w / teeth)} 70"
strip += "Z"
em = ""
for y in range(-50, 66, 14):
    for x in range(-w + 8 + (7 if (y // 14) % 2 else 0), w - 3, 14):
        em += flat(ell(x, y, 2.2, 2.2), "#DDEFF3")
em += line(f"M{-w+7} 60C-6 54 6 66 {w-7} 60", "#2FA9B8", 2.5, 0.35)
write(f"towel-strip.svg", svg((-32, -64, 64, 144), paper(strip, "#FFFFFF", "#C7E1E8", off=(-3, 0), extra=em), "strip"))

# ---- a sparkle for the clean face, one unit across
shapes.ids.use("sk")
star = "M0 -50C4 -16 16 -4 50 0C16 4 4 16 0 50C-4 16 -16 4 -50 0C-16 -4 -4 -16 0 -50Z"
sp = paper(star, "#FFF1B8", "#F9B535", off=(-3, -3))
sp += flat("M0 -24C2 -8 8 -2 24 0C8 2 2 8 0 24C-2 8 -8 2 -24 0C-8 -2 -2 -8 0 -24Z", "#FFFFFF")
write(f"sparkle.svg", svg((-52, -52, 104, 104), sp, "sparkle"))


# ---------------------------------------------------------------------------------------------------------------
# The kitchen behind the table: 2400 x 1000 at 0.42 a unit, the table's top hides it from y 667 down. The baby's head
# is at about x 1130, y 440; the towel dispenser keeps to the screen's right edge at y 40 .. 230 (x 1620 .. 2320 from
# 4:3 to 21:9), so the wall there stays plain.
def utensil_rail(x0, x1, y):
    out = S.stroke("M%s %sL%s %s" % (S.f(x0), S.f(y), S.f(x1), S.f(y)), W.WOOD_SH, 10)
    out += S.circle(x0, y, 9, W.WOOD) + S.circle(x1, y, 9, W.WOOD)
    step = (x1 - x0) / 4
    for i, kind in enumerate(("spoon", "whisk", "ladle")):
        x = x0 + step * (i + 1)
        out += S.stroke("M%s %sL%s %s" % (S.f(x), S.f(y), S.f(x), S.f(y + 22)), "#C9B79C", 4)
        col = (W.M_LAGOON, W.M_GOLD, W.M_ROSE)[i]
        out += S.stroke("M%s %sL%s %s" % (S.f(x), S.f(y + 24), S.f(x), S.f(y + 110)), col, 12)
        if kind == "spoon":
            out += S.form(S.ell_d(x, y + 140, 24, 34), col, W.shade_of(col), off=(4, 4))
            out += S.ellipse(x - 7, y + 130, 6, 10, S.WHITE, opacity="0.55")
        elif kind == "whisk":
            for dx in (-20, -8, 8, 20):
                out += S.stroke("M%s %sC%s %s %s %s %s %s" % (S.f(x), S.f(y + 105), S.f(x + dx * 1.6), S.f(y + 130),
                                S.f(x + dx * 1.2), S.f(y + 180), S.f(x), S.f(y + 185)), "#CFC6D6", 4)
        else:
            out += S.form("M%s %sA34 34 0 0 0 %s %sZ" % (S.f(x - 34), S.f(y + 120), S.f(x + 34), S.f(y + 120)),
                          col, W.shade_of(col), off=(4, 4))
    return out


def clock(cx, cy, r):
    out = S.form(S.ell_d(cx, cy, r, r), W.M_GOLD, W.shade_of(W.M_GOLD), off=(6, 6))
    out += S.circle(cx, cy, r - 14, "#FFFBF3")
    for k in range(12):
        a = k * math.pi / 6
        rr = 5 if k % 3 == 0 else 3
        out += S.circle(cx + math.sin(a) * (r - 26), cy - math.cos(a) * (r - 26), rr, "#D9C8B4")
    out += S.stroke("M%s %sL%s %s" % (S.f(cx), S.f(cy), S.f(cx), S.f(cy - r * 0.5)), "#9A8AA6", 7)
    out += S.stroke("M%s %sL%s %s" % (S.f(cx), S.f(cy), S.f(cx + r * 0.38), S.f(cy + r * 0.12)), "#9A8AA6", 7)
    out += S.circle(cx, cy, 7, W.M_CORAL)
    out += S.ellipse(cx - r * 0.45, cy - r * 0.55, 12, 7, S.WHITE, opacity="0.6", transform="rotate(-40 %s %s)" % (S.f(cx - r * 0.45), S.f(cy - r * 0.55)))
    return out


def fruit_bowl_picture(x, y, w, h):
    cx, cy = x + w / 2, y + h / 2
    pic = S.rect(x, y, w, h, "#FBEFE4") if hasattr(S, "rect") else W.rect(x, y, w, h, "#FBEFE4")
    pic += S.circle(cx - 34, cy + 6, 24, "#F7A999") + S.circle(cx + 30, cy + 4, 22, "#FBD27C")
    pic += S.ellipse(cx, cy - 16, 40, 16, "#F4DB7C", transform="rotate(-12 %s %s)" % (S.f(cx), S.f(cy - 16)))
    pic += S.path("M%s %sQ%s %s %s %sZ" % (S.f(cx - 64), S.f(cy + 14), S.f(cx), S.f(cy + 70), S.f(cx + 64), S.f(cy + 14)), "#8FCFD8")
    return pic


def tea_towel(x, y):
    out = S.circle(x, y, 8, W.WOOD_SH)
    d = S.smooth_closed([(x - 46, y + 10), (x + 46, y + 10), (x + 52, y + 150), (x + 30, y + 164), (x - 30, y + 160), (x - 50, y + 146)], tension=0.4)
    stripes = "".join(W.rect(x - 60, yy, 120, 9, "#F6B8CF", opacity="0.8") for yy in (y + 34, y + 52, y + 124, y + 142))
    out += S.form(d, "#FFFBF3", "#EADBC4", off=(5, 4), extra=stripes)
    return out


def backdrop():
    shapes.ids.use("bd")
    S.set_clip_prefix("bd-")
    CW, CH = 2400, 1000
    wall = W.rect(0, 0, CW, CH, S.CREAM)
    for x in range(0, CW, 160):
        wall += W.rect(x + 40, 0, 70, 520, "#FBEBD2")
    # the tiles behind the table, a rail above them
    wall += W.rect(0, 520, CW, CH - 520, "#EDF6F7")
    for yy in range(540, CH, 56):
        for xx in range((yy // 56 % 2) * 28 - 28, CW, 56):
            wall += S.path(W.rrect_d(xx + 3, yy + 3, 50, 50, 9), "#DDEFF2")
    for (tx, ty, col) in ((228, 596, "#F6B8CF"), (620, 652, "#FBD27C"), (1516, 596, "#9FD3A8"), (1964, 652, "#F6B8CF"), (2300, 596, "#FBD27C")):
        wall += S.path(W.rrect_d(tx + 3, ty + 3, 50, 50, 9), "#FFFFFF", opacity="0.7") + S.circle(tx + 28, ty + 28, 12, col)
    wall += W.box(-20, 500, CW + 40, 26, W.WOOD, W.WOOD_SH, r=10, hl=False)
    # window to the left of the baby, with a pot of herbs on its sill
    wall += W.window(560, 120, 340, 300, W.M_LAGOON, W.shade_of(W.M_LAGOON))
    wall += W.plant(650, 440, 0.55, pot=W.M_CORAL, pot_sh=W.shade_of(W.M_CORAL))
    wall += W.jar(770, 440, 44, 56, W.M_GOLD, "#F3D9A6")
    # far left: utensils on a rail, and a shelf of jars
    wall += utensil_rail(140, 470, 150)
    wall += W.shelf(110, 440, 380, W.jar(150, 440, 60, 80, W.M_CORAL, "#F5E3C8") + W.jar(230, 440, 54, 110, W.M_LEAF, "#F9E9C0") +
                    W.jar(304, 440, 64, 70, W.M_PLUM, "#EFE4F7") + W.books(390, 440, [W.M_GOLD, W.M_ROSE]))
    # right of the baby: the clock, a shelf with cups, a picture of fruit
    wall += clock(1430, 190, 72)
    cups = ""
    for i, (x, col) in enumerate(((1360, W.M_ROSE), (1440, W.M_LAGOON), (1520, W.M_GOLD))):
        cups += W.box(x, 400, 58, 50, col, W.shade_of(col), r=12, hl=False)
        cups += S.stroke("M%s %sC%s %s %s %s %s %s" % (S.f(x + 56), S.f(410), S.f(x + 78), S.f(410), S.f(x + 78), S.f(440), S.f(x + 56), S.f(440)), W.shade_of(col), 8)
    wall += W.shelf(1320, 450, 300, cups)
    # the right wall holds only low things, clear of the towel strip that hangs at the screen's edge
    low = W.plant(1760, 470, 0.45, pot=W.M_LAGOON, pot_sh=W.shade_of(W.M_LAGOON))
    for i, col in enumerate((W.M_ROSE, W.M_GOLD, W.M_LEAF)):
        low += S.form("M%s %sH%sC%s %s %s %s %s %sH%sC%s %s %s %s %s %sZ" % (
            S.f(1860 - 4 * i), S.f(470 - 20 * i - 20), S.f(1960 + 4 * i), S.f(1960 + 4 * i), S.f(470 - 20 * i - 4),
            S.f(1944), S.f(470 - 20 * i), S.f(1930), S.f(470 - 20 * i), S.f(1890), S.f(1876), S.f(470 - 20 * i),
            S.f(1860 - 4 * i), S.f(470 - 20 * i - 4), S.f(1860 - 4 * i), S.f(470 - 20 * i - 20)), col, W.shade_of(col), off=(3, 3))
    low += W.jar(2030, 470, 56, 74, W.M_CORAL, "#F5E3C8") + W.jar(2110, 470, 50, 60, W.M_PLUM, "#EFE4F7")
    low += W.books(2170, 470, [W.M_LAGOON, W.M_ROSE])
    wall += W.shelf(1700, 470, 600, low)
    # paper bunting over the baby
    wall += W.bunting(620, 1560, 24, 30, [W.M_CORAL, W.M_GOLD, W.M_LEAF, W.M_LAGOON, W.M_ROSE])
    return svg((0, 0, CW, CH), S.group(wall, "wall") if False else wall, "wall")


write("backdrop.svg", backdrop())
