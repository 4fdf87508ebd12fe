"""The four babies as the title shows them: each sitting, smiling, in one drawing whose head carries its face and ears,
so that one idle motion can tilt the head, lift an arm, swing the tail and blink."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from cast import BABIES, VB, FACE, NECK, EYE, MOUTH, tail, torso, leg, arm, head, face_parts

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "Builtin", "Title")


def title_face(name, c):
    """Ears, hair, eyes (neutral, and closed for the blink), nose, whiskers and an open smile, about the face centre."""
    ears, eyes, mouths, nose_g, whiskers, hair_g = face_parts(name, c)
    out = hair_g
    for s in (1, -1):
        key = "eye-left" if s > 0 else "eye-right"
        kids = group(eyes[s]["neutral"], key + "-open") + group(eyes[s]["closed"], key + "-closed", display="none")
        out += group(kids, key, s * EYE[0], EYE[1])
    out += nose_g + whiskers
    out += group(group(mouths["high"], "mouth-high"), "mouth", MOUTH[0], MOUTH[1])
    return ears, out


def main():
    for name, c in BABIES.items():
        set_clip_prefix(name[:3] + "-t")
        ears, face = title_face(name, c)
        # the head group with its face: pivot at the neck, drawn in file units inside
        skull = head(name, c).replace(' id="head"', "", 1)
        inner = group(ears, None, FACE[0], FACE[1]) + skull + group(face, "face", FACE[0], FACE[1])
        head_g = group(group(inner, None, -NECK[0], -NECK[1]), "head", NECK[0], NECK[1])
        shadow = group(ellipse(0, 0, 150, 20, INK, opacity="0.12"), "shadow", 0, 90)
        body = (shadow + tail(name, c) + torso(name, c) + leg(name, c, 1) + leg(name, c, -1)
                + arm(name, c, 1) + arm(name, c, -1) + head_g)
        open(os.path.join(OUT, name + ".svg"), "w").write(svg_doc(group(body, "baby"), VB))


if __name__ == "__main__":
    main()
