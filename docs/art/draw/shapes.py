"""Shapes for the drawings that write their SVG as text (the yard's, the swing's and the food's): smooth outlines
through points, wobbly ellipses, rounded rectangles, cut-paper forms and clips, groups and the document around them.

Numbers are written with one decimal at most (svg.f), so that a redraw writes the same bytes."""
import math
import random

from svg import f, ell_d as ell

WHITE = "#FFFFFF"


class ClipIds:
    """The ids of clip paths: a prefix, a separator and a number, counted for each prefix on its own. A drawing
    that restarts the count numbers its clips from one whatever was drawn before it."""

    def __init__(self, prefix="c", sep=""):
        self.prefix, self.sep, self.counts = prefix, sep, {}

    def use(self, prefix):
        """Numbers the clips that follow under prefix, going on from that prefix's count."""
        self.prefix = prefix

    def restart(self, prefix=None):
        if prefix is not None:
            self.prefix = prefix
        self.counts[self.prefix] = 0

    def next(self):
        n = self.counts[self.prefix] = self.counts.get(self.prefix, 0) + 1
        return f"{self.prefix}{self.sep}{n}"


ids = ClipIds()


def smooth(pts, closed=True, t=0.5):
    """A Catmull-Rom spline through pts, as a cubic path. At t 0.5 a point's handles are a sixth of the chord
    between its neighbours (the true spline); smaller values pull the curve tighter at the points. An open curve
    starts and ends on its first and last points."""
    n = len(pts)
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    for i in range(n) if closed else range(n - 1):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + ("Z" if closed else "")


def ellipse_pts(cx, cy, rx, ry, n=12, wob=0.0, seed=0, rot=0):
    """n points round an ellipse turned by rot degrees, each radius off by up to wob (a fraction), drawn from seed."""
    r = random.Random(seed)
    out = []
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + (r.uniform(-wob, wob) if wob else 0)
        x, y = rx * k * math.cos(a), ry * k * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def blob(cx, cy, rx, ry, n=10, wob=0.08, seed=0, rot=0):
    return smooth(ellipse_pts(cx, cy, rx, ry, n, wob, seed, rot))


def rrect(x, y, w, h, r):
    """A rectangle with corners of radius r, at most half its width and height."""
    r = min(r, w / 2, h / 2)
    return (f"M{f(x+r)} {f(y)}H{f(x+w-r)}Q{f(x+w)} {f(y)} {f(x+w)} {f(y+r)}V{f(y+h-r)}"
            f"Q{f(x+w)} {f(y+h)} {f(x+w-r)} {f(y+h)}H{f(x+r)}Q{f(x)} {f(y+h)} {f(x)} {f(y+h-r)}"
            f"V{f(y+r)}Q{f(x)} {f(y)} {f(x+r)} {f(y)}Z")


def poly(pts):
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"


def form(d, main, shade, off=(-6, -8), hl=None, hlcol=WHITE, hlop=0.6, extra=""):
    """A cut-paper form: the shade tone showing at its lower right, the face in the main colour shifted by off and
    clipped to the outline (extra is drawn inside the same clip), one highlight."""
    cid = ids.next()
    s = f'<path d="{d}" fill="{shade}"/>\n'
    s += f'<clipPath id="{cid}"><path d="{d}"/></clipPath>\n'
    s += (f'<g clip-path="url(#{cid})"><path d="{d}" fill="{main}" '
          f'transform="translate({f(off[0])} {f(off[1])})"/>{extra}</g>\n')
    if hl:
        s += f'<path d="{hl}" fill="{hlcol}" opacity="{hlop}"/>\n'
    return s


def flat(d, col, op=None, extra=""):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<path d="{d}" fill="{col}"{o}{extra}/>\n'


def line(d, col, w, op=None):
    """A stroke with round ends and joins."""
    o = f' opacity="{op}"' if op is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round" '
            f'stroke-linejoin="round"{o}/>\n')


def clipped(d, body):
    cid = ids.next()
    return f'<clipPath id="{cid}"><path d="{d}"/></clipPath>\n<g clip-path="url(#{cid})">\n{body}</g>\n'


def g(id_, body, transform=None, hidden=False, extra=""):
    t = f' transform="{transform}"' if transform else ""
    h = ' display="none"' if hidden else ""
    i = f' id="{id_}"' if id_ else ""
    return f"<g{i}{t}{h}{extra}>\n{body}</g>\n"


def svg(vb, body, gid=None):
    """The document, its size that of its view box; gid puts the body in one named group."""
    x, y, w, h = vb
    inner = body if gid is None else f'<g id="{gid}">\n{body}</g>\n'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}" '
            f'width="{f(w)}" height="{f(h)}">\n{inner}</svg>\n')


def mix(a, b, t):
    """The colour a part t of the way from a to b."""
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))
