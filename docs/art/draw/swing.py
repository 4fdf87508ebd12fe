"""The swing activity's art: the garden backdrop, the fence, the branch, the seat and its shadow, the bushes and the
peeking eye, the balloons, the pinecone and the squirrel, with the key lists of their motions.

    python3 docs/art/draw/swing.py    # writes assets/activities/swing/*.svg and the motions' *.yaml

Drawn at 100 file units a scene unit, shown at scale 1, each file's origin where its node stands (the backdrop and
the fence about their middles, the bushes at their feet). Light comes from the upper left: each form is its shade
tone with the base tone shifted up and left over it, clipped to the outline, and one small highlight."""
import functools
import math
import os
import random

import shapes
from shapes import f, smooth, ellipse_pts, blob, flat, rrect, ell, svg, g, mix

HERE = os.path.dirname(os.path.abspath(__file__))
out = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "activities", "swing"))

shapes.ids = shapes.ClipIds("c", "-")
# The swing's highlights are a little fainter than the yard's.
form = functools.partial(shapes.form, hlop=0.55)


# ---------------------------------------------------------------------------------------------------------------
# The garden: pale sky, far hills, the yards beyond the fence with a shed and a washing line, the big tree whose
# limb holds the swing, and the lawn.
shapes.ids.restart()
R = random.Random(7)
W0, H0, W, H = -1100, -550, 2200, 1100
b = ""
# sky: three calm bands of mist, paler towards the hills
sky = ""
sky += flat(rrect(W0, H0, W, H, 0), "#CFE8EE")
for i, y in enumerate([-330, -190, -60, 50]):  # paler steps towards the hills, each edge a gentle wave
    col = mix("#CFE8EE", "#E3F2F1", (i + 1) / 4)
    sky += flat(f"M{W0} {y}Q-550 {y - 14} 0 {y}Q550 {y + 14} 1100 {y}V200H{W0}Z", col)
# sun with a soft halo
sky += flat(blob(520, -250, 150, 150, 14, 0.0), "#E4F2EC", 0.9)
sky += form(blob(520, -250, 86, 86, 14, 0.0), "#FCE7A8", "#F7D98C", off=(-5, -6), hl=blob(492, -276, 22, 14, 8, 0), hlcol="#FFF8E2", hlop=0.9)
# clouds: puffs with a pale underside
def cloud(cx, cy, s, seed):
    r = random.Random(seed)
    pts = []
    n = 7
    for i in range(n):  # bumpy top
        x = cx - 120 * s + 240 * s * i / (n - 1)
        pts.append((x, cy - (30 + 40 * math.sin(math.pi * i / (n - 1)) + r.uniform(-8, 8)) * s))
    pts += [(cx + 130 * s, cy + 5 * s), (cx + 90 * s, cy + 22 * s), (cx, cy + 26 * s), (cx - 90 * s, cy + 22 * s), (cx - 130 * s, cy + 5 * s)]
    d = smooth(pts, t=0.9)
    return form(d, "#FFFFFF", "#E6F0F3", off=(0, -9 * s), hl=None)
for cx, cy, s, sd in [(-760, -380, 1.0, 1), (-120, -440, 0.7, 2), (260, -250, 0.85, 3), (980, -420, 0.8, 4), (-420, -200, 0.5, 5)]:
    sky += cloud(cx, cy, s, sd)
# two small birds far away, soft plum-grey ticks
for bx, by, sc in [(-560, -300, 1.0), (-510, -320, 0.8)]:
    d = f"M{bx-14*sc} {by}Q{bx-7*sc} {by-9*sc} {bx} {by}Q{bx+7*sc} {by-9*sc} {bx+14*sc} {by}Q{bx+7*sc} {by-4*sc} {bx} {by+3*sc}Q{bx-7*sc} {by-4*sc} {bx-14*sc} {by}Z"
    sky += flat(d, "#9FB3BF")
b += g("Sky", sky)

# far hills: two layers of soft rounded hills
def hills(base, amp, col, shade, seed, step=260):
    r = random.Random(seed)
    pts = [(W0 - 40, 600)]
    x = W0 - 40
    while x < 1150:
        pts.append((x, base - r.uniform(0.4, 1.0) * amp))
        x += step * r.uniform(0.8, 1.2)
    pts.append((1150, base - amp * 0.6))
    pts.append((1150, 600))
    top = smooth(pts[1:-1], closed=False, t=0.8)
    d = f"M{W0-40} 600L{f(pts[1][0])} {f(pts[1][1])}" + top[top.index("C"):] + f"L1150 600Z"
    return form(d, col, shade, off=(0, 10))
far = hills(60, 110, "#C9E1DA", "#BBD6D0", 11, 330)
far += hills(110, 80, "#C3DEC0", "#B4D3B2", 12, 240)
b += g("Hills", far)

# mid: a row of rounded trees and a garden shed beyond the fence
mid = ""
def tree(x, base, h, rad, seed, col="#A7CF9A", sh="#93C089"):
    s = ""
    s += form(rrect(x - 9, base - h, 18, h + 10, 8), "#C9A98A", "#B39176", off=(-3, 0))
    cx, cy = x, base - h - rad * 0.5
    d = blob(cx, cy, rad, rad * 1.05, 9, 0.12, seed)
    s += form(d, col, sh, off=(-rad * 0.18, -rad * 0.2), hl=blob(cx - rad * 0.38, cy - rad * 0.45, rad * 0.22, rad * 0.13, 8, 0.05, seed, -25), hlcol="#D4EBC6", hlop=0.8)
    return s
for x, h, rad, sd in [(-950, 60, 70, 1), (-700, 70, 90, 2), (-90, 40, 60, 3), (60, 70, 85, 4), (250, 40, 55, 5), (860, 60, 80, 6), (1040, 40, 60, 7)]:
    mid += tree(x, 185, h, rad, sd)
# pointed far poplars in a bluer green
for x, h in [(-830, 210), (170, 180), (960, 190)]:
    d = smooth([(x, 185 - h), (x + 34, 185 - h * 0.55), (x + 30, 180), (x - 30, 180), (x - 34, 185 - h * 0.55)], t=0.7)
    mid += form(d, "#9CC7A4", "#8AB995", off=(-8, 0), hl=blob(x - 12, 185 - h * 0.7, 6, 22, 8, 0), hlcol="#C6E3C4", hlop=0.8)
# the shed: sand walls, blush roof, a round window and a door
sx, sy = 520, 185
shed = ""
shed += form(rrect(sx - 110, sy - 150, 220, 160, 10), "#EBCFA4", "#D8B98C", off=(-10, 0))
for i in range(5):  # boards
    shed += flat(rrect(sx - 100 + i * 44, sy - 148, 4, 150, 2), "#DDBF93", 0.8)
roof = f"M{sx-140} {sy-140}Q{sx-135} {sy-152} {sx-120} {sy-158}L{sx-8} {sy-232}Q{sx} {sy-238} {sx+8} {sy-232}L{sx+120} {sy-158}Q{sx+135} {sy-152} {sx+140} {sy-140}Q{sx+140} {sy-128} {sx+124} {sy-130}L{sx} {sy-200}L{sx-124} {sy-130}Q{sx-140} {sy-128} {sx-140} {sy-140}Z"
shed += form(f"M{sx-118} {sy-140}L{sx} {sy-214}L{sx+118} {sy-140}Z", "#F4E3C4", "#E6D1AE", off=(0, 0))
shed += form(roof, "#E9A596", "#D98E80", off=(0, -6), hl=f"M{sx-90} {sy-168}L{sx-30} {sy-206}L{sx-24} {sy-200}L{sx-84} {sy-162}Z", hlcol="#F8D2C6", hlop=0.9)
shed += form(rrect(sx + 10, sy - 110, 66, 122, 12), "#8FC7CF", "#74B2BC", off=(-6, 0), hl=rrect(sx + 18, sy - 100, 8, 40, 4), hlcol="#D5EEF1", hlop=0.9)
shed += flat(ell(sx + 64, sy - 50, 5, 5), "#F4E3C4")
shed += form(ell(sx - 50, sy - 80, 30, 30), "#F4E3C4", "#E1CCA8", off=(-4, -4))
shed += form(ell(sx - 50, sy - 80, 22, 22), "#CDE7EE", "#B7D9E2", off=(-4, -4), hl=ell(sx - 58, sy - 88, 6, 6), hlcol="#FFFFFF", hlop=0.8)
shed += flat(rrect(sx - 72, sy - 82, 44, 4, 2), "#F4E3C4")
shed += flat(rrect(sx - 52, sy - 102, 4, 44, 2), "#F4E3C4")
# a flower box under the window
shed += form(rrect(sx - 88, sy - 46, 76, 20, 6), "#E9A596", "#D98E80", off=(0, -4))
for i, c in enumerate(["#F08FB1", "#F9B535", "#F08FB1", "#F9B535"]):
    fx = sx - 78 + i * 19
    shed += flat(ell(fx, sy - 52, 9, 8), "#9CC7A4")
    shed += flat(blob(fx + 2, sy - 58, 7, 7, 6, 0.15, i), c)
mid += g("Shed", shed)
# a washing line from the shed to a pole, with small clothes
lx0, lx1, ly = 640, 960, 40
line = ""
line += form(rrect(lx1 - 6, ly - 20, 12, 170, 6), "#C9A98A", "#B39176", off=(-3, 0))
line += form(rrect(lx0 - 6, ly - 20, 12, 170, 6), "#C9A98A", "#B39176", off=(-3, 0))
line += f'<path d="M{lx0} {ly-14}Q{(lx0+lx1)/2} {ly+18} {lx1} {ly-14}" fill="none" stroke="#B7A698" stroke-width="3"/>\n'
def sag(x):
    t = (x - lx0) / (lx1 - lx0)
    return ly - 14 + 4 * t * (1 - t) * 16
cx = 700; yy = sag(cx)  # a little shirt
shirt = f"M{cx-26} {yy}L{cx-8} {yy}Q{cx} {yy+6} {cx+8} {yy}L{cx+26} {yy}L{cx+40} {yy+16}L{cx+28} {yy+26}L{cx+22} {yy+20}L{cx+22} {yy+56}Q{cx+22} {yy+60} {cx+18} {yy+60}L{cx-18} {yy+60}Q{cx-22} {yy+60} {cx-22} {yy+56}L{cx-22} {yy+20}L{cx-28} {yy+26}L{cx-40} {yy+16}Z"
line += form(shirt, "#F5C3CF", "#E8A9B8", off=(-5, 0))
cx = 790; yy = sag(cx)  # a sock
sock = f"M{cx-9} {yy}L{cx+9} {yy}L{cx+9} {yy+30}Q{cx+9} {yy+44} {cx-4} {yy+46}L{cx-18} {yy+46}Q{cx-26} {yy+40} {cx-18} {yy+34}L{cx-9} {yy+30}Z"
line += form(sock, "#BFE0E6", "#A3CFD8", off=(-3, 0))
cx = 865; yy = sag(cx)  # a small blanket with stripes
blk = rrect(cx - 30, yy, 60, 48, 6)
line += form(blk, "#F6E2A6", "#EDCF86", off=(-4, 0), extra=flat(rrect(cx - 30, yy + 14, 60, 6, 0), "#EFBFA8") + flat(rrect(cx - 30, yy + 30, 60, 6, 0), "#EFBFA8"))
for x in [700, 790, 865]:
    line += flat(rrect(x - 3, sag(x) - 8, 6, 14, 3), "#C9A98A")
mid += g("WashingLine", line)
b += g("Yards", mid)

# the big tree beyond the fence, whose limb holds the swing
tx = -310
tree_s = ""
trunk = f"M{tx-70} 240Q{tx-48} 180 {tx-44} 60Q{tx-40} -120 {tx-52} -330L{tx-60} -560L{tx+60} -560L{tx+46} -330Q{tx+38} -150 {tx+44} 60Q{tx+50} 180 {tx+74} 240Z"
tree_s += form(trunk, "#B88E6E", "#9E765A", off=(-16, 0), hl=f"M{tx-30} 30Q{tx-34} -60 {tx-32} -150Q{tx-28} -156 {tx-25} -150Q{tx-27} -60 {tx-23} 30Q{tx-26} 36 {tx-30} 30Z", hlcol="#D7B597", hlop=0.8)
for yy, ww in [(-40, 20), (40, 26), (-200, 18)]:  # bark marks
    tree_s += flat(f"M{tx-ww+6} {yy}Q{tx+4} {yy-8} {tx+ww} {yy+2}Q{tx+4} {yy-2} {tx-ww+6} {yy}Z", "#A27B5E")
# a knot hole with a soft dark inside
tree_s += form(ell(tx + 8, -130, 14, 18), "#8A6650", "#7A5844", off=(0, 0))
tree_s += flat(ell(tx + 8, -128, 8, 11), "#5A4556")
# canopy clusters over the top left
can = ""
for cx, cy, rx, ry, sd in [(-620, -400, 260, 170, 1), (-300, -450, 280, 170, 2), (-20, -400, 200, 110, 3), (-840, -260, 180, 130, 4), (-520, -270, 190, 110, 5), (-220, -290, 170, 90, 6), (-1040, -360, 160, 170, 7), (130, -340, 120, 70, 8)]:
    d = blob(cx, cy, rx, ry, 11, 0.1, sd)
    can += form(d, "#8FC58A", "#79B378", off=(-rx * 0.08, -ry * 0.16), hl=blob(cx - rx * 0.35, cy - ry * 0.2, rx * 0.16, ry * 0.1, 8, 0.05, sd, -20), hlcol="#BFE0B0", hlop=0.7)
# small leaf sprigs and a few rosy blossoms for life
for i in range(16):
    cx = R.uniform(-1060, 40); cy = R.uniform(-420, -220)
    can += flat(blob(cx, cy, 9, 6, 6, 0.1, i, R.uniform(0, 180)), "#A8D59E", 0.9)
tree_s += g("Canopy", can)
b += g("Tree", tree_s)

# lawn: sage with mown stripes, flowers along the fence foot, a path of stepping stones
lawn = ""
lawn_d = f"M{W0} 175Q-600 160 0 172Q600 184 1100 168V550H{W0}Z"
lawn += flat(lawn_d, "#D5E8C8")
cid = shapes.ids.next()
lawn += f'<clipPath id="{cid}"><path d="{lawn_d}"/></clipPath>\n<g clip-path="url(#{cid})">\n'
for i in range(-6, 7):
    x = i * 180
    lawn += flat(f"M{x} 160L{x+70} 160L{x+70 + 260} 560L{x+260 - 30} 560Z", "#CFE4C2")
lawn += flat(f"M{W0} 430Q0 400 1100 440V560H{W0}Z", "#C9E0BA")
lawn += "</g>\n"
# stepping stones towards the shed
for i, (x, y, rx, ry) in enumerate([(380, 520, 70, 22), (470, 450, 58, 18), (540, 395, 48, 14), (590, 350, 40, 12), (625, 318, 32, 10)]):
    lawn += form(blob(x, y, rx, ry, 9, 0.1, i), "#EFE3D0", "#DCCDB6", off=(-3, -5), hl=blob(x - rx * 0.35, y - ry * 0.35, rx * 0.2, ry * 0.2, 6, 0), hlcol="#FFFFFF", hlop=0.5)
# flower bed at the fence foot: leaves and soft blooms
bed = ""
for i in range(44):
    x = W0 + 20 + i * 50 + R.uniform(-10, 10)
    bed += flat(blob(x, 300, 28, 16, 8, 0.15, i), "#BFDDB0")
for i in range(30):
    x = W0 + 40 + i * 73 + R.uniform(-15, 15)
    y = 292 + R.uniform(-6, 6)
    c = R.choice(["#F6C2C9", "#FBE3A3", "#F8F1E6", "#D9C8EA"])
    pet = ""
    for k in range(5):
        a = 2 * math.pi * k / 5 + i
        pet += flat(ell(x + 7 * math.cos(a), y + 7 * math.sin(a), 5.5, 5.5), c)
    bed += pet + flat(ell(x, y, 3.6, 3.6), "#F2B65A")
lawn += g("FlowerBed", bed)
# daisies and tufts scattered on the lawn
for i in range(26):
    x = R.uniform(W0 + 30, 1070); y = R.uniform(340, 540)
    if R.random() < 0.5:
        d = f"M{x-10} {y}Q{x-8} {y-14} {x-4} {y-18}Q{x-2} {y-8} {x} {y-22}Q{x+3} {y-8} {x+5} {y-16}Q{x+8} {y-12} {x+10} {y}Z"
        lawn += flat(d, "#BCD9AC")
    else:
        for k in range(6):
            a = 2 * math.pi * k / 6
            lawn += flat(ell(x + 5 * math.cos(a), y + 3.2 * math.sin(a), 4, 2.6), "#FFFFFF", 0.9)
        lawn += flat(ell(x, y, 2.6, 2), "#F5C04E")
b += g("Lawn", lawn)
b = f'<clipPath id="Frame"><path d="{rrect(W0, H0, W, H, 0)}"/></clipPath>\n' + g("Garden", b, extra=' clip-path="url(#Frame)"')
open(f"{out}/backdrop.svg", "w").write(svg((W0, H0, W, H), b))


# ---------------------------------------------------------------------------------------------------------------
# The fence, the branch with its rope lashings, the seat and the shadow.
shapes.ids.restart()
def write(name, vb, body):
    open(f"{out}/{name}", "w").write(svg(vb, body))

# fence: 22 units wide, top at +0.6 (svg -60), bottom at +0.7 (svg 70); pale painted pickets on two rails
fb = ""
rail = "#EAD9C0"; rail_sh = "#D9C4A6"
fb += form(rrect(-1100, -22, 2200, 20, 6), rail, rail_sh, off=(0, -5))
fb += form(rrect(-1100, 34, 2200, 20, 6), rail, rail_sh, off=(0, -5))
x = -1100 + 4
i = 0
while x < 1100:
    w = 20
    top = -60 + (i % 2) * 3
    d = f"M{x} {top+14}Q{x} {top+2} {x+w/2} {top-2}Q{x+w} {top+2} {x+w} {top+14}L{x+w} 64Q{x+w} 70 {x+w-6} 70L{x+6} 70Q{x} 70 {x} 64Z"
    fb += form(d, "#FBF1E2", "#E9D8C0", off=(-5, 0), hl=rrect(x + 4, top + 8, 4, 14, 2), hlcol="#FFFFFF", hlop=0.9)
    x += 36; i += 1
write("fence.svg", (-1100, -62, 2200, 134), g("Fence", fb))

# branch: a long limb from the big tree (which stands at world x -3.1) out over the swing; origin where the ropes hang
br = ""
limb = "M-340 -80Q-250 -52 -150 -26Q-40 -10 80 -16Q170 -20 250 -42Q264 -46 268 -36Q272 -24 258 -20Q170 10 80 14Q-40 20 -150 18Q-250 16 -340 44Z"
br += form(limb, "#B88E6E", "#9E765A", off=(0, -7), hl="M-210 -34Q-160 -22 -110 -17Q-108 -14 -112 -13Q-160 -17 -210 -29Q-214 -32 -210 -34Z", hlcol="#D7B597", hlop=0.9)
# a little side twig with leaves at the tip
twig = "M180 -26Q214 -60 236 -80L242 -76Q222 -54 190 -22Z"
br += form(twig, "#B88E6E", "#9E765A", off=(-2, 0))
for cx, cy, rx, ry, rot, sd in [(248, -92, 30, 16, -35, 1), (280, -52, 28, 15, 10, 2), (222, -104, 24, 13, -70, 3), (300, -74, 22, 12, -15, 4), (196, -86, 22, 12, -110, 5), (296, -30, 24, 12, 30, 6), (262, -112, 20, 11, -50, 7)]:
    br += form(blob(cx, cy, rx, ry, 8, 0.05, sd, rot), "#8FC58A", "#79B378", off=(-2, -4), hl=blob(cx - 6, cy - 4, 6, 3, 6, 0, sd, rot), hlcol="#BFE0B0", hlop=0.8)
# rope lashings round the limb where the ropes hang
for rx in (-65, 65):
    for k in range(3):
        yy = -16 + k * 9
        br += form(rrect(rx - 12, yy - 4, 24, 9, 4.5), "#E8C88F", "#D0AC72", off=(0, -2))
write("branch.svg", (-340, -120, 670, 160), g("Branch", br))

# seat: a marigold board, rope holes near the ends
sb = ""
board = "M-75 -8Q-75 -13 -68 -13L68 -13Q75 -13 75 -8L75 6Q75 12 68 12L-68 12Q-75 12 -75 6Z"
grain = flat("M-40 2Q-20 -1 0 2Q18 5 36 1Q18 7 0 4Q-20 1 -40 2Z", "#EDA62C") + flat("M10 -5Q26 -8 44 -5Q26 -6 10 -5Z", "#EDA62C")
sb += form(board, "#F9B535", "#DE9624", off=(0, -7), hl=rrect(-58, -9, 40, 4, 2), hlcol="#FFE4A6", hlop=0.95, extra=grain)
for rx in (-65, 65):
    sb += form(rrect(rx - 5, -16, 10, 8, 4), "#E8C88F", "#D0AC72", off=(0, -2))
    sb += flat(ell(rx, -1, 3.5, 3.5), "#C9861E")
write("seat.svg", (-78, -18, 156, 32), g("Seat", sb))

# shadow: soft edges from a few stacked ellipses
sh = ""
for k, op in [(1.0, 0.35), (0.85, 0.5), (0.7, 0.7), (0.55, 1.0)]:
    sh += flat(ell(0, 0, 150 * k, 40 * k), "#3B2F45", op)
write("shadow.svg", (-152, -42, 304, 84), g("Shadow", sh))


# ---------------------------------------------------------------------------------------------------------------
# The four bushes with their sway, rustle and shake, and the peeking eye.
shapes.ids.restart()
# four bushes, ~1.6 x 1.1 units, origin at the bottom centre; groups: Bush (whole, sways about its foot), Top (the crown
# lobes, which shiver), Blooms (the flowers or berries)
kinds = {
  "a": dict(main="#5DB56E", shade="#479A58", hl="#9DDBA3", bloom="#F08FB1", bsh="#D8709A", lobes=[(-48, -46, 40, 36), (0, -70, 46, 40), (46, -48, 40, 36), (-22, -30, 44, 30), (26, -28, 44, 30)], seed=1),
  "b": dict(main="#4FAE78", shade="#3C9463", hl="#93D7AE", bloom="#F9B535", bsh="#DE9624", lobes=[(-50, -38, 34, 32), (-16, -62, 38, 38), (24, -66, 36, 36), (54, -40, 30, 30), (0, -28, 56, 28)], seed=2),
  "c": dict(main="#62B45E", shade="#4C9A4A", hl="#A6DA9C", bloom="#8E63B0", bsh="#73489A", lobes=[(-42, -52, 44, 42), (22, -70, 42, 40), (54, -38, 30, 30), (-6, -30, 62, 30)], seed=3),
  "d": dict(main="#58B089", shade="#43967A", hl="#9BD8BD", bloom="#F2705B", bsh="#D25846", lobes=[(-54, -34, 28, 28), (-24, -58, 36, 38), (16, -78, 34, 32), (44, -52, 34, 36), (6, -26, 58, 28)], seed=4),
}
for k, c in kinds.items():
    R = random.Random(c["seed"])
    top = ""
    # back lobes in the shade tone give depth, then front lobes as forms
    back = ""
    for (x, y, rx, ry) in c["lobes"]:
        back += flat(blob(x * 1.0 + 6, y - 4, rx * 1.02, ry * 1.02, 9, 0.08, R.randint(0, 99)), c["shade"])
    top += back
    for i, (x, y, rx, ry) in enumerate(sorted(c["lobes"], key=lambda l: l[1])):
        d = blob(x, y, rx, ry, 9, 0.1, R.randint(0, 99))
        hl = blob(x - rx * 0.35, y - ry * 0.45, rx * 0.22, ry * 0.12, 7, 0.05, i, -20) if i < 2 else None
        top += form(d, c["main"], c["shade"], off=(-rx * 0.12, -ry * 0.2), hl=hl, hlcol=c["hl"], hlop=0.9)
    # leaf points poking out round the crown
    for i in range(7):
        a = math.pi * (1.1 + 0.8 * i / 6)
        x, y = 70 * math.cos(a), -44 + 50 * math.sin(a)
        rot = math.degrees(a) + 90
        top += flat(blob(x, y, 7, 13, 7, 0.05, i, rot + 90), c["main"])
    blooms = ""
    for i in range(6):
        x = R.uniform(-55, 55); y = R.uniform(-85, -20)
        if k in "ac":  # small five-petal flowers
            for j in range(5):
                a = 2 * math.pi * j / 5 + i
                blooms += flat(ell(x + 5 * math.cos(a), y + 5 * math.sin(a), 4.6, 4.6), c["bloom"])
            blooms += flat(ell(x, y, 3, 3), "#FFF4E0")
        else:  # berries with a shade and a glint
            blooms += form(ell(x, y, 6.5, 6.5), c["bloom"], c["bsh"], off=(-1.5, -2), hl=ell(x - 2.2, y - 2.4, 1.8, 1.4), hlcol="#FFFFFF", hlop=0.85)
    body = g("Top", top + g("Blooms", blooms))
    # a soft foot of grass so the bush stands on the lawn
    foot = flat(f"M-74 0Q-70 -12 -50 -12L50 -12Q70 -12 74 0Z", c["shade"])
    art = g("Bush", foot + body)
    open(f"{out}/bush-{k}.svg", "w").write(svg((-82, -112, 164, 116), art))
    # the motions: a gentle looping sway, a rustle (crown shivers), a shake (the whole bush squashes and wobbles)
    n = k.upper()
    open(f"{out}/bush-{k}-idle.anim.yaml", "w").write(f"""# Bush {n} at rest: a slow sway about its foot, back to where it began so it loops without a seam.
name: bush-{k}-idle
art: bush-{k}.svg
frames: 60
fps: 30
pivots: {{Bush: [0, 0], Top: [0, 0]}}
keys:
  - {{group: Bush, frame: 0, turn: 0, scale: [1, 1]}}
  - {{group: Bush, frame: 15, turn: {1.2 if k in 'ac' else -1.2}, scale: [1.01, 0.99]}}
  - {{group: Bush, frame: 30, turn: 0, scale: [1, 1.015]}}
  - {{group: Bush, frame: 45, turn: {-1.2 if k in 'ac' else 1.2}, scale: [1.01, 0.99]}}
  - {{group: Bush, frame: 59, turn: -0.1, scale: [1, 1]}}
""")
    open(f"{out}/bush-{k}-rustle.anim.yaml", "w").write(f"""# Bush {n} brushed: its crown shivers and settles.
name: bush-{k}-rustle
art: bush-{k}.svg
frames: 16
fps: 30
pivots: {{Bush: [0, 0], Top: [0, -20]}}
keys:
  - {{group: Top, frame: 0, turn: 0, scale: [1, 1]}}
  - {{group: Top, frame: 2, turn: 4, scale: [1.03, 0.98], ease: out}}
  - {{group: Top, frame: 5, turn: -3.5}}
  - {{group: Top, frame: 8, turn: 2.5, scale: [1.01, 1]}}
  - {{group: Top, frame: 11, turn: -1.2}}
  - {{group: Top, frame: 15, turn: 0, scale: [1, 1], ease: out}}
sounds:
  - {{frame: 0, sound: rustle.sound.yaml}}
""")
    open(f"{out}/bush-{k}-shake.anim.yaml", "w").write(f"""# Bush {n} hit: the whole bush squashes, springs up and wobbles to rest.
name: bush-{k}-shake
art: bush-{k}.svg
frames: 22
fps: 30
pivots: {{Bush: [0, 0], Top: [0, -20], Blooms: [0, -50]}}
keys:
  - {{group: Bush, frame: 0, scale: [1, 1], turn: 0}}
  - {{group: Bush, frame: 3, scale: [1.12, 0.86], turn: 0, ease: out}}
  - {{group: Bush, frame: 7, scale: [0.93, 1.1], turn: 6}}
  - {{group: Bush, frame: 11, scale: [1.04, 0.97], turn: -5}}
  - {{group: Bush, frame: 15, scale: [0.99, 1.02], turn: 3}}
  - {{group: Bush, frame: 21, scale: [1, 1], turn: 0, ease: out}}
  - {{group: Blooms, frame: 0, move: [0, 0]}}
  - {{group: Blooms, frame: 7, move: [0, 8], ease: out}}
  - {{group: Blooms, frame: 14, move: [0, 0], ease: out-back}}
sounds:
  - {{frame: 0, sound: shake.sound.yaml}}
""")

# the peeking eye, in two drawings for its two nodes: the white Shape (~0.22 across) with a shade and the ink Pupil with its glint; origin at the centre
eye = form(blob(0, 0, 11, 12, 10, 0.0), "#FFFFFF", "#DCE6EA", off=(-1.5, -2.2))
pup = flat(ell(0, 1, 4.6, 5), "#3B2F45") + flat(ell(-1.6, -1, 1.5, 1.4), "#FFFFFF")
open(f"{out}/eye-white.svg", "w").write(svg((-12, -13, 24, 26), g("Shape", eye)))
open(f"{out}/eye-pupil.svg", "w").write(svg((-6, -5, 12, 12), g("Pupil", pup)))


# ---------------------------------------------------------------------------------------------------------------
# The balloons in four colours, the pinecone and the squirrel, with their motions.
shapes.ids.restart()
def W(name, text): open(f"{out}/{name}", "w").write(text)
cols = {"coral": ("#F2705B", "#D65644", "#FBB7A8"), "lagoon": ("#2FA9B8", "#1E8A99", "#9ADBE2"),
        "marigold": ("#F9B535", "#DE9624", "#FFE2A0"), "plum": ("#8E63B0", "#744A96", "#C8ACDD")}
for name, (m, s, h) in cols.items():
    # body: a rounded drop, wider at the top, ~0.6 x 0.8; the knot below, then a wavy string
    body = "M0 -40C22 -40 30 -22 30 -6C30 14 16 32 3 37Q0 38 -3 37C-16 32 -30 14 -30 -6C-30 -22 -22 -40 0 -40Z"
    shape = form(body, m, s, off=(-5, -6), hl="M-18 -22Q-14 -32 -6 -33Q-2 -32 -6 -28Q-12 -24 -14 -18Q-18 -16 -18 -22Z", hlcol=h, hlop=1.0)
    shape += flat("M-5 42L0 36L5 42Q0 44 -5 42Z", s)
    string = f'<path d="M0 42Q-7 54 0 64Q7 74 0 86Q-5 94 -2 100" fill="none" stroke="#B7A698" stroke-width="1.6"/>\n'
    burst = ""
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.3
        x, y = 30 * math.cos(a), -4 + 30 * math.sin(a)
        burst += flat(blob(x, y, 7, 3.2, 6, 0.0, i, math.degrees(a)), m if i % 2 else h)
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.9
        burst += flat(blob(18 * math.cos(a), -4 + 18 * math.sin(a), 3.5, 3.5, 6, 0), "#FFF4E0")
    art = g("Balloon", g("String", string) + g("Shape", shape) + g("Burst", burst, extra=' display="none"'))
    W(f"balloon-{name}.svg", svg((-42, -48, 84, 152), art))
    W(f"balloon-{name}-idle.anim.yaml", f"""# The {name} balloon afloat: a slow bob and lean, its string trailing; it loops.
name: balloon-{name}-idle
art: balloon-{name}.svg
frames: 60
fps: 30
pivots: {{Balloon: [0, 0], String: [0, -42]}}
keys:
  - {{group: Balloon, frame: 0, move: [0, 0], turn: 0}}
  - {{group: Balloon, frame: 15, move: [0, 4], turn: 3}}
  - {{group: Balloon, frame: 30, move: [0, 0], turn: 0}}
  - {{group: Balloon, frame: 45, move: [0, -4], turn: -3}}
  - {{group: Balloon, frame: 59, move: [0, -0.4], turn: -0.3}}
  - {{group: String, frame: 0, turn: 0}}
  - {{group: String, frame: 20, turn: -5}}
  - {{group: String, frame: 50, turn: 5}}
  - {{group: String, frame: 59, turn: 0}}
""")
    W(f"balloon-{name}-hit.anim.yaml", f"""# The {name} balloon popped: it swells, bursts into a ring of scraps that fly out and fade, and is gone.
name: balloon-{name}-hit
art: balloon-{name}.svg
frames: 12
fps: 30
pivots: {{Shape: [0, 0], Burst: [0, 4]}}
keys:
  - {{group: Shape, frame: 0, scale: 1, show: true}}
  - {{group: String, frame: 0, show: true}}
  - {{group: Shape, frame: 1, scale: [1.12, 1.08], ease: out}}
  - {{group: Shape, frame: 2, show: false, ease: step}}
  - {{group: String, frame: 2, show: false, ease: step}}
  - {{group: Burst, frame: 0, show: false}}
  - {{group: Burst, frame: 2, show: true, scale: 0.7, tint: "#FFFFFFFF", ease: step}}
  - {{group: Burst, frame: 9, scale: 1.5, turn: 20, tint: "#FFFFFF66", ease: out}}
  - {{group: Burst, frame: 10, show: false, ease: step}}
sounds:
  - {{frame: 0, sound: balloon_pop.sound.yaml}}
""")

# pinecone: on a short twig stem at the top; origin at its centre
cone = ""
cm, cs, ch = "#C98A52", "#A96E3C", "#E7B27E"
cone += flat("M0 -22C14 -22 17 -8 16 4C15 14 8 22 0 23C-8 22 -15 14 -16 4C-17 -8 -14 -22 0 -22Z", "#8E5C33")
for row, (yy, n, w) in enumerate([(-14, 3, 9), (-6, 4, 8.5), (3, 4, 8), (12, 3, 7.5), (19, 2, 6)]):
    for i in range(n):
        x = (i - (n - 1) / 2) * w * 1.05 + (row % 2) * 1.5
        d = f"M{x-w/2-1} {yy-4}Q{x} {yy-7} {x+w/2+1} {yy-4}Q{x+w/2} {yy+4} {x} {yy+6}Q{x-w/2} {yy+4} {x-w/2-1} {yy-4}Z"
        cone += form(d, cm, cs, off=(-0.8, -1.6))
cone += flat("M-9 -13Q-7 -18 -3 -18Q-4 -14 -7 -10Z", ch, 0.9)
stem = flat("M-2 -22L-1.5 -30Q0 -32 1.5 -30L2 -22Z", "#7A5538")
stem += form(blob(5, -30, 6, 3, 6, 0, 1, -20), "#5DB56E", "#479A58", off=(-0.5, -1))
pine = g("Pinecone", g("Stem", stem) + g("Cone", cone))
W("pinecone.svg", svg((-18, -34, 36, 58), pine))
W("pinecone-idle.anim.yaml", """# The pinecone hanging at its spot: a gentle dangle about its stem; it loops.
name: pinecone-idle
art: pinecone.svg
frames: 60
fps: 30
pivots: {Pinecone: [0, 30]}
keys:
  - {group: Pinecone, frame: 0, turn: 0}
  - {group: Pinecone, frame: 15, turn: 5}
  - {group: Pinecone, frame: 45, turn: -5}
  - {group: Pinecone, frame: 59, turn: 0}
""")
W("pinecone-hit.anim.yaml", """# The pinecone knocked flying: it spins round and round; it loops while it flies.
name: pinecone-hit
art: pinecone.svg
frames: 16
fps: 30
pivots: {Pinecone: [0, 0]}
keys:
  - {group: Pinecone, frame: 0, turn: 0, ease: linear}
  - {group: Pinecone, frame: 4, turn: -90, ease: linear}
  - {group: Pinecone, frame: 8, turn: -180, ease: linear}
  - {group: Pinecone, frame: 12, turn: -270, ease: linear}
  - {group: Pinecone, frame: 15, turn: -337.5, ease: linear}
""")

# squirrel: sitting up, its big tail curled behind; ~0.7 x 0.8, origin at its centre
fm, fs, fh = "#EE8A45", "#CF6E2E", "#FBC08C"
belly = "#FCE6C8"
tail = "M8 30C30 34 44 16 42 -6C40 -26 30 -36 18 -40C8 -43 0 -36 4 -28C8 -20 20 -22 24 -10C28 2 20 12 8 14Z"
tail_g = form(tail, fm, fs, off=(-4, -4), hl="M22 -34Q30 -30 32 -22Q30 -24 24 -28Z", hlcol=fh, hlop=1.0)
tail_g += flat("M18 -40C8 -43 0 -36 4 -28C6 -32 12 -36 18 -40Z", belly)
body = "M-16 34C-24 34 -26 20 -24 8C-22 -4 -16 -12 -6 -12C6 -12 12 -2 13 10C14 22 10 34 0 34Z"
body_g = form(body, fm, fs, off=(-3, -3))
body_g += form("M-10 30C-16 28 -16 14 -14 6C-12 0 -4 -2 0 4C4 12 4 26 -2 30Z", belly, "#EBCFA4", off=(-1.5, -1.5))
body_g += form(blob(-12, 32, 8, 4.5, 8, 0), fm, fs, off=(-1, -1.5))   # feet
body_g += form(blob(4, 32, 8, 4.5, 8, 0), fm, fs, off=(-1, -1.5))
paws = form(blob(-10, 6, 5, 4, 7, 0, 2, 30), fs, "#B85F26", off=(0, 0)) + form(blob(-2, 8, 5, 4, 7, 0, 3, -20), fs, "#B85F26", off=(0, 0))
# a nut held in the paws
paws = form(blob(-6, 3, 5, 5.5, 8, 0.05, 4), "#C98A52", "#A96E3C", off=(-1, -1)) + flat("M-10 -1Q-6 -5 -2 -1Z", "#8E5C33") + paws
head = ""
head += form(blob(-14, -36, 5, 7, 7, 0, 1, -15), fm, fs, off=(-1, -1)) + flat(blob(-14, -35, 2.5, 4, 6, 0, 1, -15), "#F5B8A6")
head += form(blob(0, -38, 5, 7, 7, 0, 2, 15), fm, fs, off=(-1, -1)) + flat(blob(0, -37, 2.5, 4, 6, 0, 2, 15), "#F5B8A6")
hd = "M-8 -33C4 -33 8 -26 8 -20C8 -12 2 -8 -6 -8C-14 -8 -22 -12 -22 -20C-22 -28 -16 -33 -8 -33Z"
head += form(hd, fm, fs, off=(-2.5, -2.5), hl=blob(-14, -28, 3, 1.8, 6, 0, 0, -20), hlcol=fh, hlop=1)
head += flat(blob(-13, -14, 6, 4, 7, 0), belly)  # muzzle
head += flat(ell(-22, -17, 2.4, 2), "#3B2F45")  # nose
head += g("Eye", flat(ell(-12, -21, 2.8, 3.2), "#3B2F45") + flat(ell(-13, -22.2, 0.9, 0.9), "#FFFFFF"))
head += flat(ell(-4, -15, 3, 2), "#F5A58F", 0.8)  # cheek
curl = ""
curl += form(blob(0, 0, 26, 26, 10, 0.04, 9), fm, fs, off=(-4, -4))
curl += form("M-20 -6C-22 -22 -8 -30 4 -26C16 -22 22 -8 14 2C8 10 -6 10 -8 2C-10 -6 0 -10 4 -6C0 -4 -2 0 2 0C8 -2 8 -12 0 -14C-10 -16 -16 -6 -14 4Z", fh, fm, off=(0, 0))
curl += g("CurlEye", flat("M-16 10Q-12 6 -8 10Q-12 8 -16 10Z", "#3B2F45"))
sq = g("Squirrel", g("Tail", tail_g) + g("Body", body_g + paws) + g("Head", '<g transform="translate(-6 -10) scale(1.2) translate(6 10)">\n' + head + "</g>\n")) + g("Curl", curl, extra=' display="none"')
W("squirrel.svg", svg((-36, -46, 80, 84), sq))
W("squirrel-idle.anim.yaml", """# The squirrel sitting with its nut: it breathes, nibbles and flicks its tail; it loops.
name: squirrel-idle
art: squirrel.svg
frames: 60
fps: 30
pivots: {Tail: [8, 28], Head: [-6, -10], Body: [0, 34]}
keys:
  - {group: Tail, frame: 0, turn: 0, scale: 1}
  - {group: Tail, frame: 6, turn: -12, scale: [1, 1.06], ease: out}
  - {group: Tail, frame: 10, turn: 4, ease: out-back}
  - {group: Tail, frame: 16, turn: 0, scale: 1}
  - {group: Tail, frame: 38, turn: 2}
  - {group: Tail, frame: 59, turn: 0}
  - {group: Body, frame: 0, scale: 1}
  - {group: Body, frame: 30, scale: [1.02, 0.98]}
  - {group: Body, frame: 59, scale: 1}
  - {group: Head, frame: 0, turn: 0, move: [0, 0]}
  - {group: Head, frame: 24, turn: 0}
  - {group: Head, frame: 28, turn: 8, move: [0, -1.5], ease: out}
  - {group: Head, frame: 32, turn: 2, move: [0, 0]}
  - {group: Head, frame: 36, turn: 8, move: [0, -1.5]}
  - {group: Head, frame: 42, turn: 0, move: [0, 0], ease: out}
  - {group: Eye, frame: 0, scale: 1}
  - {group: Eye, frame: 50, scale: 1}
  - {group: Eye, frame: 52, scale: [1, 0.1]}
  - {group: Eye, frame: 55, scale: 1}
pivots_note: null
""".replace("pivots_note: null\n", ""))
W("squirrel-hit.anim.yaml", """# The squirrel knocked off its spot: curled into a ball it tumbles over and over; it loops while it flies.
name: squirrel-hit
art: squirrel.svg
frames: 16
fps: 30
keys:
  - {group: Squirrel, frame: 0, show: false}
  - {group: Curl, frame: 0, show: true, turn: 0, ease: linear}
  - {group: Curl, frame: 4, turn: -90, ease: linear}
  - {group: Curl, frame: 8, turn: -180, ease: linear}
  - {group: Curl, frame: 12, turn: -270, ease: linear}
  - {group: Curl, frame: 15, turn: -337.5, ease: linear}
""")
