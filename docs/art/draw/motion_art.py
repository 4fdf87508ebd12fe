"""Writes the two drawings that the cast's motions are baked from, for each baby:

  face-parts.svg  every face part of face.svg drawn about its own pivot at (0, 0), as a part's mesh must be (only
                  the neutral eyes and mouth show until a motion says otherwise), and one
                  empty `socket-<part>` group per part at its socket, whose place, turn and scale the motions record
                  as markers (in face.svg's frame: the face centre at (0, -280)).
  world.svg       the hub figure, at the hub's size (`world` scales it by 0.4, so that 250 file units of the cast
                  make one metre): `sit` is body.svg with the face on its head (the ears behind it), `crawl` is
                  crawl.svg with the face turned towards +x, every id prefixed `crawl-`. Only the neutral eyes and
                  mouth and the `sit` set show until a motion says otherwise.

Both are made from the checked-in body.svg, face.svg and crawl.svg: run this after redrawing any of them.
"""
import copy
import os
import re
import xml.etree.ElementTree as ET

NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", NS)
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "characters")
BABIES = ["wubbin", "tazzle", "pomrik", "flinny"]
PARTS = ["ear-left", "ear-right", "hair", "eye-left", "eye-right", "nose", "whisker-left", "whisker-right", "mouth"]
EARS = ("ear-left", "ear-right")
VARIANT = re.compile(r"^(crawl-)?(eye-left|eye-right|mouth)-(.+)$")
# The head's own units: the face centre sits 130 above the neck; on all fours the face looks 40 towards +x.
SIT_FACE = (0, -130)
CRAWL_FACE = (40, -130)
CRAWL_EARS = (10, -130)
# The hub shows a baby 2.4 scene units tall from its feet to its ears: 250 of the cast's file units to a unit.
HUB_SCALE = 0.4
CRAWL_MIDDLE = 60  # the middle of the crawling body, ahead of its hip


def tag(name):
    return "{%s}%s" % (NS, name)


def load(path):
    return ET.parse(path).getroot()


def by_id(root, ident):
    for e in root.iter():
        if e.get("id") == ident:
            return e
    return None


def translate_of(e):
    m = re.match(r"translate\(([-\d.]+)[ ,]+([-\d.]+)\)", e.get("transform", "translate(0 0)"))
    return float(m.group(1)), float(m.group(2))


def num(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def g(ident=None, tx=None, ty=None, **attrs):
    e = ET.Element(tag("g"))
    if ident:
        e.set("id", ident)
    if tx is not None:
        e.set("transform", "translate(%s %s)" % (num(tx), num(ty)))
    for k, v in attrs.items():
        e.set(k, v)
    return e


def prefixed(e, prefix):
    """A copy with every id and url(#...) renamed, so that two copies can live in one file."""
    e = copy.deepcopy(e)
    for x in e.iter():
        if x.get("id"):
            x.set("id", prefix + x.get("id"))
        if x.get("clip-path"):
            x.set("clip-path", re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)),
                                      x.get("clip-path")))
    return e


def write(root, path):
    ET.indent(root, "  ")
    data = ET.tostring(root, encoding="unicode")
    open(path, "w").write(data + "\n")


def face_parts_svg(name):
    face = by_id(load(os.path.join(ROOT, name, "face.svg")), "face")
    fx, fy = translate_of(face)
    svg = ET.Element(tag("svg"), {"viewBox": "-160 -160 320 320", "width": "320", "height": "320"})
    sockets = g("sockets", fx, fy)
    for part in PARTS:
        e = by_id(face, part)
        if e is None:
            continue
        sx, sy = translate_of(e)
        local = copy.deepcopy(e)
        del local.attrib["transform"]
        # Clip paths of the parts are defined inside them, so each part carries its own.
        svg.append(local)
        sockets.append(g("socket-" + part, sx, sy))
    svg.append(sockets)
    hide_variants(svg)
    write(svg, os.path.join(ROOT, name, "face-parts.svg"))


def face_on_head(face, ears_at, rest_at, prefix):
    ears = g(prefix + "face-back", *ears_at)
    rest = g(prefix + "face-front", *rest_at)
    for child in list(face):
        target = ears if child.get("id") in EARS else rest
        target.append(prefixed(child, prefix))
    return ears, rest


def hide_variants(root):
    for e in root.iter():
        m = VARIANT.match(e.get("id") or "")
        if m and m.group(3) != "neutral" and e.tag == tag("g"):
            e.set("display", "none")


def world_svg(name):
    body = by_id(load(os.path.join(ROOT, name, "body.svg")), "body")
    face = by_id(load(os.path.join(ROOT, name, "face.svg")), "face")
    crawl = by_id(load(os.path.join(ROOT, name, "crawl.svg")), "body")
    svg = ET.Element(tag("svg"), {"viewBox": "%s %s %s %s" % tuple(num(v * HUB_SCALE) for v in (-330, -520, 790, 650)),
                                  "width": num(790 * HUB_SCALE), "height": num(650 * HUB_SCALE)})
    # Drawn at the size the hub shows it, so that its curves are cut for that size and its frames stay small.
    world = g("world", transform="scale(%s)" % num(HUB_SCALE))
    sit = g("sit")
    for child in list(body):
        sit.append(copy.deepcopy(child))
    if by_id(sit, "tail") is None:
        # Motions turn every baby's tail; a baby without one gets an empty group in its place.
        sit.insert(1, g("tail", 46, 30))
    head = by_id(sit, "head")
    back, front = face_on_head(face, SIT_FACE, SIT_FACE, "")
    head.insert(0, back)
    head.append(front)
    # On all fours the body reaches forward from the hip: shifted back, so that its middle stays over the sitting
    # baby's, and sitting down or getting up does not jump sideways.
    low = g("crawl", -CRAWL_MIDDLE, 0, display="none")
    for child in list(crawl):
        low.append(prefixed(child, "crawl-"))
    chead = by_id(low, "crawl-head")
    back, front = face_on_head(face, CRAWL_EARS, CRAWL_FACE, "crawl-")
    chead.insert(0, back)
    chead.append(front)
    world.append(sit)
    world.append(low)
    svg.append(world)
    hide_variants(svg)
    write(svg, os.path.join(ROOT, name, "world.svg"))


def main():
    for name in BABIES:
        face_parts_svg(name)
        world_svg(name)


if __name__ == "__main__":
    main()
