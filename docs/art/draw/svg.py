"""Small helpers for writing flat, cut-paper SVG by hand-placed points."""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")

INK = "#3B2F45"
WHITE = "#FFFFFF"
CREAM = "#FFF4E0"
SAND = "#EBCFA4"
BLUSH = "#FBDDD3"
MIST = "#D6ECF0"
SAGE = "#D5E8C8"
CORAL = "#F2705B"
MARIGOLD = "#F9B535"
LEAF = "#5DB56E"
LAGOON = "#2FA9B8"
PLUM = "#8E63B0"
ROSE = "#F08FB1"


def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return f(p[0]) + " " + f(p[1])


def smooth_closed(points, tension=1.0):
    """Closed Catmull-Rom curve through points, as a path of cubics."""
    n = len(points)
    d = "M" + pt(points[0])
    for i in range(n):
        p0 = points[(i - 1) % n]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C" + pt(c1) + " " + pt(c2) + " " + pt(p2)
    return d + "Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = "M" + pt(points[0])
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C" + pt(c1) + " " + pt(c2) + " " + pt(p2)
    return d


def mirror_loop(half):
    """half: points from top centre, down the +x side, to bottom centre.
    Returns the whole loop, mirrored onto -x."""
    back = [(-x, y) for (x, y) in half[-2:0:-1]]
    return half + back


def mx(points):
    return [(-x, y) for (x, y) in points]


def flip_d(points):
    return points


def ellipse_pts(cx, cy, rx, ry, n=12, rot=0.0):
    out = []
    a0 = math.radians(rot)
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * math.cos(a0) - y * math.sin(a0), cy + x * math.sin(a0) + y * math.cos(a0)))
    return out


def capsule_pts(a, b, r, n=8):
    """A rounded limb from a to b of radius r, as points for smooth_closed."""
    ax, ay = a
    bx, by = b
    ang = math.atan2(by - ay, bx - ax)
    pts = []
    for i in range(n + 1):
        t = ang - math.pi / 2 + math.pi * i / n
        pts.append((bx + r * math.cos(t), by + r * math.sin(t)))
    for i in range(n + 1):
        t = ang + math.pi / 2 + math.pi * i / n
        pts.append((ax + r * math.cos(t), ay + r * math.sin(t)))
    return pts


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def path(d, fill, **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return "<ellipse %s/>" % attrs(cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), fill=fill, **kw)


def circle(cx, cy, r, fill, **kw):
    return "<circle %s/>" % attrs(cx=f(cx), cy=f(cy), r=f(r), fill=fill, **kw)


def stroke(d, colour, width, **kw):
    return "<path %s/>" % attrs(d=d, fill="none", stroke=colour, stroke_width=f(width),
                                stroke_linecap="round", stroke_linejoin="round", **kw)


def group(body, id_=None, tx=None, ty=None, rot=None, **kw):
    t = None
    if tx is not None:
        t = "translate(%s %s)" % (f(tx), f(ty))
        if rot:
            t += " rotate(%s)" % f(rot)
    elif rot:
        t = "rotate(%s)" % f(rot)
    a = attrs(id=id_, transform=t, **kw)
    return "<g%s>%s</g>" % ((" " + a) if a else "", body if isinstance(body, str) else "".join(body))


_clip_counter = [0]
_clip_prefix = ["c"]


def set_clip_prefix(p):
    _clip_prefix[0] = p
    _clip_counter[0] = 0


def clip_id():
    _clip_counter[0] += 1
    return "%s%d" % (_clip_prefix[0], _clip_counter[0])


def form(d, base, shade, off=(9, 11), extra="", hl=None):
    """A flat form with its shade: the shade tone shows where the shape,
    shifted up and left by off, no longer covers it. extra is drawn inside
    the same clip (markings that must not spill). hl is a highlight string."""
    cid = clip_id()
    out = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
    out += path(d, shade)
    inner = path(d, base, transform="translate(%s %s)" % (f(-off[0]), f(-off[1]))) + extra
    out += '<g clip-path="url(#%s)">%s</g>' % (cid, inner)
    if hl:
        out += hl
    return out


def clipped(d, body):
    cid = clip_id()
    return '<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>' % (cid, d, cid, body)


def ell_d(cx, cy, rx, ry):
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def pretty(body):
    """One element a line, indented by group depth."""
    import re
    toks = re.findall(r"<[^>]+>", body)
    out, depth = [], 1
    for t in toks:
        if t.startswith("</"):
            depth -= 1
            if out and out[-1].strip().startswith("<g") and not out[-1].rstrip().endswith("/>") and "</g>" not in out[-1] and False:
                pass
            out.append("  " * depth + t)
        else:
            out.append("  " * depth + t)
            if not t.endswith("/>"):
                depth += 1
    return "\n".join(out)


def round_strokes(body):
    """Every stroke is drawn with round caps and joins."""
    import re

    def fix(m):
        t = m.group(0)
        if ' stroke="' not in t:
            return t
        if "stroke-linecap" not in t:
            t = t.replace("/>", ' stroke-linecap="round"/>')
        if "stroke-linejoin" not in t:
            t = t.replace("/>", ' stroke-linejoin="round"/>')
        return t
    return re.sub(r"<[a-z]+ [^>]*/>", fix, body)


def svg_doc(body, vb, w=None, h=None):
    x, y, vw, vh = vb
    body = pretty(round_strokes(body))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">\n%s\n</svg>\n'
            % (f(x), f(y), f(vw), f(vh), f(w or vw), f(h or vh), body))


def write(rel, body, vb):
    """Writes a drawing to assets/<rel>."""
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    open(p, "w").write(svg_doc(body, vb))
