"""The diaper activity's art: each baby's worn diaper and bare tummy, the stains, the loose and the clean diaper, the bin,
the tissue box and tissues, the robot's drawings, the puffs and sparkle, the pushing face's motions and expressions, and
the room's shelf and hamper laid over the close-up backdrop.

    python3 docs/art/draw/diaper.py
"""
import re, os, math, subprocess, sys
ROOT=os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
OUT=os.path.join(ROOT, 'assets', 'activities', 'diaper')
os.chdir(ROOT)
n=[0]
def uid(p):
    n[0]+=1; return f'{p}-{n[0]}'
def form(d, light, shade, dx=-6, dy=-6, pre='dp', extra=''):
    """One form: the shade tone under, the light tone shifted up-left and clipped to the shape."""
    c=uid(pre)
    return (f'<clipPath id="{c}"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="{shade}"/>'
            f'<g clip-path="url(#{c})"><path d="{d}" fill="{light}" transform="translate({dx} {dy})"/>{extra}</g>')
def svg(vb, body):
    x,y,w,h=vb
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}">\n{body}\n</svg>\n'
def scale_path(d, s, cx=0, cy=0):
    # absolute commands only (M C L Z): scale every coordinate pair about (cx, cy)
    toks=re.findall(r'[A-Za-z]|-?\d+\.?\d*',d); out=[]; pair=[]
    for t in toks:
        if t.isalpha(): out.append(t); continue
        pair.append(float(t))
        if len(pair)==2:
            out.append(f'{cx+(pair[0]-cx)*s:.1f} {cy+(pair[1]-cy)*s:.1f}'); pair=[]
    return ' '.join(out)
def write(name, text):
    open(os.path.join(OUT,name),'w').write(text)

BABIES=['wubbin','tazzle','pomrik','flinny']
DIAPER='M-140 -46C-80 -38 -40 -22 0 -22C40 -22 80 -38 140 -46L140 120L-140 120Z'
BAND='M-140 -46C-80 -38 -40 -22 0 -22C40 -22 80 -38 140 -46L140 -32C80 -24 40 -8 0 -8C-40 -8 -80 -24 -140 -32Z'
TABR='M84 -40C88.7 -44.7 106.3 -47.7 112 -46C117.7 -44.3 118.7 -35.3 118 -30C117.3 -24.7 113.7 -16 108 -14C102.3 -12 88 -13.7 84 -18C80 -22.3 79.3 -35.3 84 -40Z'
def mirror(d):
    toks=re.findall(r'[A-Za-z]|-?\d+\.?\d*',d); out=[]; pair=[]
    for t in toks:
        if t.isalpha(): out.append(t); continue
        pair.append(float(t))
        if len(pair)==2: out.append(f'{-pair[0]:g} {pair[1]:g}'); pair=[]
    return ' '.join(out)
TABL=mirror(TABR)
DOTS=[(-60,10),(-20,28),(24,8),(64,26),(-86,38),(4,50),(48,52)]

def baby_colours(b):
    s=open(f'assets/characters/{b}/body.svg').read()
    t=s[s.index('<g id="torso"'):s.index('<g id="leg-left"')]
    torso=re.search(r'<clipPath id="[^"]*">\s*<path d="(M0 -1[^"]*)"',t).group(1)
    i=t.index(torso); rest=t[i:]
    fills=re.findall(r'<path d="'+re.escape(torso)+r'" fill="(#[0-9A-Fa-f]+)"',t)
    band=re.search(r'<path d="M-140 -46[^"]*L140 -32[^"]*" fill="(#[0-9A-Fa-f]+)"',t).group(1)
    dot=re.search(r'<circle cx="-60" cy="10" r="5.5" fill="(#[0-9A-Fa-f]+)"',t).group(1)
    tabs=re.findall(r'<path d="M84 -40[^"]*" fill="(#[0-9A-Fa-f]+)"',t)
    return dict(torso=torso, skin_shade=fills[0], skin=fills[1], band=band, dot=dot, tab_shade=tabs[0], tab=tabs[1])

for b in BABIES:
    c=baby_colours(b); Bn=b.capitalize()
    clip=scale_path(c['torso'],1.035,0,-40)
    cid=f'{b[:3]}-dclip'
    # the worn diaper, a little fuller than the torso so that it hides the drawn one
    dots=''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c["dot"]}" opacity="0.6"/>' for x,y in DOTS)
    cuffs=(f'<path d="M-104 52Q-84 30 -58 58" fill="none" stroke="#E4DCEC" stroke-width="6" stroke-linecap="round"/>'
           f'<path d="M104 52Q84 30 58 58" fill="none" stroke="#E4DCEC" stroke-width="6" stroke-linecap="round"/>')
    soil=(f'<g id="soil" display="none"><path d="M-34 52C-30 38 -14 34 2 35C18 36 34 42 35 54C36 66 20 72 0 72C-20 72 -37 64 -34 52Z" fill="#F5E8CF"/>'
          f'</g>')
    diaper=(f'<g id="diaper-root"><g id="diaper">'
            f'<clipPath id="{cid}"><path d="{clip}"/></clipPath>'
            f'<g clip-path="url(#{cid})">'
            f'<path d="{DIAPER}" fill="#D6CCE2"/>'
            f'<path d="{DIAPER}" fill="#FFFFFF" transform="translate(-10 -6)"/>'
            f'{dots}{cuffs}{soil}'
            f'<path d="{BAND}" fill="{c["band"]}"/>'
            f'<path d="M-150 -46C-80 -38 -40 -22 0 -22C40 -22 80 -38 150 -46L150 -40C80 -32 40 -16 0 -16C-40 -16 -80 -32 -150 -40Z" fill="#FFFFFF" opacity="0.55"/>'
            f'</g>'
            f'<path d="{TABR}" fill="{c["tab_shade"]}"/><path d="{TABR}" fill="{c["tab"]}" transform="translate(-2 -3)"/>'
            f'<path d="{TABL}" fill="{c["tab_shade"]}"/><path d="{TABL}" fill="{c["tab"]}" transform="translate(2 -3)"/>'
            f'<ellipse cx="-70" cy="6" rx="16" ry="7" fill="#FFFFFF" opacity="0.9" transform="rotate(-20 -70 6)"/>'
            f'</g></g>')
    write(f'diaper-{b}.svg', f'<!-- {Bn}\'s worn diaper, drawn over the torso\'s own in the body drawing\'s units: the origin is the hip. -->\n'+svg((-160,-70,320,155), diaper))
    # the bare bottom that shows once the diaper is off, in the baby's own skin
    bclip=scale_path(c['torso'],1.035,0,-40)
    bare=(f'<g id="bare">'
          f'<clipPath id="{b[:3]}-bclip"><path d="{bclip}"/></clipPath>'
          f'<g clip-path="url(#{b[:3]}-bclip)">'
          f'<path d="M-150 -50C-80 -42 -40 -26 0 -26C40 -26 80 -42 150 -50L150 130L-150 130Z" fill="{c["skin_shade"]}"/>'
          f'<path d="M-150 -50C-80 -42 -40 -26 0 -26C40 -26 80 -42 150 -50L150 130L-150 130Z" fill="{c["skin"]}" transform="translate(-14 -10)"/>'
          f'</g>'
          f'<path d="M-4 -6Q0 -1 4 -6" fill="none" stroke="{c["skin_shade"]}" stroke-width="5" stroke-linecap="round"/>'
          f'<ellipse cx="-58" cy="10" rx="12" ry="6" fill="#FFFFFF" opacity="0.35" transform="rotate(-25 -58 10)"/>'
          f'</g>')
    write(f'bare-{b}.svg', f'<!-- {Bn}\'s bare tummy and bottom, over the torso\'s drawn diaper while the diaper is off, in the body drawing\'s units: origin the hip. -->\n'+svg((-160,-70,320,155), bare))


HL='#FFFFFF'
def blob(cx,cy,rx,ry,k=8,wob=0.12,ph=0.0):
    """A soft lumpy closed shape through k points, smoothed with cubic curves."""
    pts=[]
    for i in range(k):
        a=2*math.pi*i/k+ph
        r=1+wob*math.sin(3*a+ph*2)+wob*0.6*math.cos(5*a)
        pts.append((cx+rx*r*math.cos(a), cy+ry*r*math.sin(a)))
    d=f'M{pts[0][0]:.1f} {pts[0][1]:.1f}'
    for i in range(k):
        p0=pts[i-1]; p1=pts[i]; p2=pts[(i+1)%k]; p3=pts[(i+2)%k]
        c1=(p1[0]+(p2[0]-p0[0])/6, p1[1]+(p2[1]-p0[1])/6)
        c2=(p2[0]-(p3[0]-p1[0])/6, p2[1]-(p3[1]-p1[1])/6)
        d+=f'C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}'
    return d+'Z'

# stains: pale neutral, tinted by the scene
for i,(ph,k) in enumerate([(0.3,7),(1.1,8),(2.0,9)],1):
    d=blob(0,0,17,12,k,0.13,ph)
    e=blob(-3,-2,9,6,k,0.15,ph+0.5)
    write(f'stain-{i}.svg', f'<!-- A small soft smudge on the skin, drawn light so the scene tints it, in the body drawing\'s units; origin its middle. -->\n'+
          svg((-55,-43,110,86), f'<g id="stain" transform="scale(2.5)">{form(d,"#FFFFFF","#E6E1DA",-2,-2,"st")}<path d="{e}" fill="#F1EEEA"/></g>'))

# the loose dirty diaper: folded flat, sagging a little in the middle
LD='M-40 -22C-30 -26 -14 -22 0 -22C14 -22 30 -26 40 -22C42 -12 36 2 30 12C24 22 12 30 0 30C-12 30 -24 22 -30 12C-36 2 -42 -12 -40 -22Z'
ld=(f'<g id="loose-diaper">'
    + form(LD,'#FFFFFF','#D6CCE2',-4,-3,'ld',
        '<path d="M-44 -24C-30 -28 -14 -24 0 -24C14 -24 30 -28 44 -24L44 -16C30 -20 14 -15 0 -15C-14 -15 -30 -20 -44 -16Z" fill="#CDEBEF"/>'
        '<path d="M-13 20C-10 16 -3 15 1 15.3C7 15.6 13 17 13 20C13 23 6 25 0 25C-7 25 -14 23 -13 20Z" fill="#F4E4C6"/>'
        ''.join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#2FA9B8" opacity="0.5"/>' for x,y in [(-28,-8),(-14,-2),(0,-9),(14,-3),(28,-9),(-22,8),(20,8),(-6,6)]))
    + form('M-44 -24C-50 -22 -52 -14 -48 -10C-44 -6 -36 -8 -34 -12C-32 -17 -38 -26 -44 -24Z','#F9B535','#DE9A1F',-1,-1,'ld')
    + form('M44 -24C50 -22 52 -14 48 -10C44 -6 36 -8 34 -12C32 -17 38 -26 44 -24Z','#F9B535','#DE9A1F',-1,-1,'ld')
    + ''
    + '<ellipse cx="-26" cy="-8" rx="6" ry="3" fill="#FFFFFF" opacity="0.9" transform="rotate(-18 -26 -8)"/>'
    + '</g>')
write('loose-diaper.svg','<!-- The dirty diaper off the baby, folded and a little saggy; origin its middle. -->\n'+svg((-54,-30,108,64),ld))

# clean diaper, held by the robot: folded neat, with a shine
CD='M-30 -15C-20 -18 -10 -15 0 -15C10 -15 20 -18 30 -15C31 -7 27 2 22 8C16 14 8 17 0 17C-8 17 -16 14 -22 8C-27 2 -31 -7 -30 -15Z'
cd=(f'<g id="clean-diaper">'
    + form(CD,'#FFFFFF','#D6CCE2',-3,-3,'cd',
        '<path d="M-34 -16C-20 -19 -10 -16 0 -16C10 -16 20 -19 34 -16L34 -10C20 -13 10 -10 0 -10C-10 -10 -20 -13 -34 -10Z" fill="#CDEBEF"/>'
        '<circle cx="-14" cy="0" r="2.2" fill="#F08FB1" opacity="0.6"/><circle cx="10" cy="4" r="2.2" fill="#F08FB1" opacity="0.6"/><circle cx="0" cy="-5" r="2.2" fill="#F08FB1" opacity="0.6"/>')
    + form('M-33 -16C-37 -14 -38 -9 -35 -7C-32 -4 -27 -6 -26 -9C-25 -12 -29 -17 -33 -16Z','#F9B535','#DE9A1F',-1,-1,'cd')
    + form('M33 -16C37 -14 38 -9 35 -7C32 -4 27 -6 26 -9C25 -12 29 -17 33 -16Z','#F9B535','#DE9A1F',-1,-1,'cd')
    + '<path d="M18 -6C18.6 -2 19.4 -1.4 23 -1C19.4 -0.6 18.6 0 18 4C17.4 0 16.6 -0.6 13 -1C16.6 -1.4 17.4 -2 18 -6Z" fill="#FFFFFF"/>'
    + '<ellipse cx="-18" cy="-5" rx="4.5" ry="2.2" fill="#FFFFFF" opacity="0.9" transform="rotate(-18 -18 -5)"/>'
    + '</g>')
write('clean-diaper.svg','<!-- The fresh diaper the robot brings, folded; origin its middle. -->\n'+svg((-40,-22,80,42),cd))

# trash can: a round-shouldered pedal bin
CAN='M-28 -84C-29 -60 -27 -24 -24 -6C-23 -2 -20 0 -16 0L16 0C20 0 23 -2 24 -6C27 -24 29 -60 28 -84Z'
can=('<g id="trashcan">'
     + form(CAN,'#5DB56E','#3F9152',-5,-3,'tc',
        '<path d="M-40 -64L40 -64L40 -59L-40 -59Z" fill="#4CA35E"/><path d="M-40 -30L40 -30L40 -25L-40 -25Z" fill="#4CA35E"/>'
        '<path d="M-40 -10L40 -10L40 0L-40 0Z" fill="#3F9152"/>')
     + form('M-9 -4C-9 -7 -6 -8 0 -8C6 -8 9 -7 9 -4C9 -1 6 1 0 1C-6 1 -9 -1 -9 -4Z','#F9B535','#DE9A1F',-1,-1,'tc')
     + '<path d="M-19 -74C-20 -56 -19 -36 -17 -20" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.55"/>'
     + form('M-6 -50C-4 -54 4 -54 6 -50C8 -46 4 -42 0 -40C-4 -42 -8 -46 -6 -50Z','#8FD19C','#7CC28A',-1,-1,'tc')
     + '</g>')
write('trashcan.svg','<!-- The pedal bin: origin the middle of its foot on the floor. -->\n'+svg((-34,-90,68,94),can))
# lid: hinge at its right end, the lid reaching left; turning clockwise lifts the left end
LID='M-68 -3C-68 -10 -60 -15 -34 -15C-10 -15 -2 -11 0 -6L2 0L-66 0C-68 0 -68 -1 -68 -3Z'
lid=('<g id="lid">'
     + form(LID,'#5DB56E','#3F9152',-2,-2,'tl')
     + form('M-40 -15C-40 -21 -28 -21 -28 -15Z','#F9B535','#DE9A1F',-1,-1,'tl')
     + '<path d="M-56 -8C-48 -11 -36 -12 -26 -11" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
     + '<circle cx="-1" cy="-3" r="3" fill="#3F9152"/>'
     + '</g>')
write('trashcan-lid.svg','<!-- The bin\'s lid: origin its hinge, at its right end; the lid reaches left from it. -->\n'+svg((-72,-24,78,28),lid))
front=('<g id="front">'
       + form('M-31 -86C-31 -89 -29 -90 -26 -90L26 -90C29 -90 31 -89 31 -86L31 -81C31 -79 29 -78 26 -78L-26 -78C-29 -78 -31 -79 -31 -81Z','#6FC27F','#3F9152',-1,-2,'tf')
       + '<path d="M-24 -86L16 -86" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.55"/>'
       + '</g>')
write('trashcan-front.svg','<!-- The bin\'s front rim, drawn over what falls in: origin as the bin\'s. -->\n'+svg((-34,-92,68,96),front))
write('trashcan-mask.svg','<!-- The inside of the bin below its rim, a stencil that is never seen: origin as the bin\'s. -->\n'+
      svg((-34,-92,68,96),'<g id="mask"><path d="M-29 -84L29 -84L27 -40L24 -6C23 -2 20 0 16 0L-16 0C-20 0 -23 -2 -24 -6L-27 -40Z" fill="#FFFFFF"/></g>'))

# tissue box: a plum box with a leafy print and an oval slot on its top face
BOX='M-33 -34C-33 -37 -31 -38 -28 -38L28 -38C31 -38 33 -37 33 -34L34 -4C34 -1 32 0 29 0L-29 0C-32 0 -34 -1 -34 -4Z'
TOP='M-33 -38L-28 -45L28 -45L33 -38Z'
box=('<g id="tissue-box">'
     + form(BOX,'#8E63B0','#6E4A8E',-4,-3,'tb',
         '<path d="M-24 -16C-20 -26 -10 -26 -8 -18C-12 -12 -20 -10 -24 -16Z" fill="#A884C6"/>'
         '<path d="M8 -12C12 -24 24 -24 26 -14C22 -8 12 -6 8 -12Z" fill="#A884C6"/>'
         '<path d="M-34 -8L34 -8L34 -4C34 -1 32 0 29 0L-29 0C-32 0 -34 -1 -34 -4Z" fill="#6E4A8E"/>')
     + form(TOP,'#B08BD0','#9874B8',0,-1,'tb')
     + form('M-14 -41.5C-14 -43.5 -8 -44 0 -44C8 -44 14 -43.5 14 -41.5C14 -39.5 8 -39 0 -39C-8 -39 -14 -39.5 -14 -41.5Z','#5A3B75','#4A2F62',0,0.6,'tb')
     + '<path d="M-27 -32L-27 -14" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.5"/>'
     + '</g>')
write('tissue-box.svg','<!-- The tissue box: origin the middle of its bottom. -->\n'+svg((-38,-50,76,54),box))
TS='M-12 0C-14 -6 -15 -14 -12 -20C-9 -25 -4 -22 0 -24C4 -26 9 -25 12 -20C15 -14 14 -6 12 0Z'
stick=('<g id="tissue-sticking">'
       + form(TS,'#FFFFFF','#D6E6EA',-3,-2,'ts')
       + '<path d="M-4 -2C-5 -8 -4 -15 -2 -20" fill="none" stroke="#D6E6EA" stroke-width="1.8" stroke-linecap="round"/>'
       + '<path d="M5 -3C6 -9 6 -14 4 -19" fill="none" stroke="#D6E6EA" stroke-width="1.8" stroke-linecap="round"/>'
       + '</g>')
write('tissue-sticking.svg','<!-- The tissue peeking out of the box: origin the middle of its bottom, it stretches up from there. -->\n'+svg((-16,-28,32,30),stick))
TF=('M-20 -20C-12 -23 -6 -19 0 -21C6 -23 13 -22 20 -20C22 -12 19 -6 21 0C23 6 22 13 20 20'
    'C13 22 6 19 0 21C-6 23 -13 22 -20 20C-22 13 -19 6 -21 0C-23 -6 -22 -12 -20 -20Z')
flat=('<g id="tissue">'
      + form(TF,'#FFFFFF','#D6E6EA',-3,-3,'tt',
          '<path d="M-19 17C-8 8 6 -4 17 -19" fill="none" stroke="#DCE9ED" stroke-width="2.6" stroke-linecap="round"/>'
          + ''.join(f'<circle cx="{x}" cy="{y}" r="1.3" fill="#E3EEF1"/>' for x in (-12,-4,4,12) for y in (-12,-4,4,12) if x+y != 0 and (x, y) != (12, 12)))
      + '<path d="M12 12C12 9.5 14.5 9.5 14.5 12C17 12 17 14.5 14.5 14.5C14.5 17 12 17 12 14.5C9.5 14.5 9.5 12 12 12Z" fill="#F08FB1" opacity="0.7"/>'
      + ''
      + '</g>')
write('tissue.svg','<!-- A tissue, flat: origin its middle. -->\n'+svg((-26,-26,52,52),flat))
CR=blob(0,0,12,11,9,0.1,0.4)
crum=('<g id="tissue-crumpled">'
      + form(CR,'#FFFFFF','#CFE0E5',-2,-2,'tk',
         '<path d="M-8 -2Q-2 -5 2 1Q5 5 9 3" fill="none" stroke="#D6E6EA" stroke-width="1.6" stroke-linecap="round"/>'
         '<path d="M-4 6Q0 3 4 7" fill="none" stroke="#D6E6EA" stroke-width="1.6" stroke-linecap="round"/>'
         '<path d="M-2 -9Q2 -6 6 -8" fill="none" stroke="#D6E6EA" stroke-width="1.6" stroke-linecap="round"/>')
      + '<ellipse cx="-5" cy="-5" rx="3" ry="1.6" fill="#FFFFFF" transform="rotate(-35 -5 -5)"/>'
      + '</g>')
write('tissue-crumpled.svg','<!-- A used tissue, crumpled into a ball: origin its middle. -->\n'+svg((-15,-15,30,30),crum))
write('tissue-dirt.svg','<!-- The smudge on a used tissue, drawn light so the scene tints it: origin the tissue\'s middle. -->\n'+
      svg((-26,-26,52,52),'<g id="tissue-dirt">'+form(blob(2,4,11,8,7,0.15,0.9),'#FFFFFF','#E6E1DA',-1.5,-1.5,'td')+'</g>'))
write('tissue-dirt-crumpled.svg','<!-- The smudge on a crumpled tissue, drawn light so the scene tints it: origin the ball\'s middle. -->\n'+
      svg((-15,-15,30,30),'<g id="tissue-dirt-crumpled">'+form(blob(2,3,6,4.5,7,0.15,1.7),'#FFFFFF','#E6E1DA',-1,-1,'tq')+'</g>'))

# Plivet: the robot's own drawing, brought to about one unit tall about its middle, hands apart
src=open('assets/characters/plivet/body.svg').read()
inner=src[src.index('<g id="plivet">'):src.rindex('</svg>')]
inner=inner[:inner.index('<g id="hand-closed"')]+'</g>'
inner=inner.replace('<g id="eyes-happy">','<g id="eyes-happy" display="none">')
inner=inner.replace('id="plv-','id="plvs-').replace('url(#plv-','url(#plvs-')
write('plivet.svg','<!-- The robot, from its own drawing at 0.19: origin its middle; the hands are drawings of their own. -->\n'+
      svg((-58,-55,120,110),f'<g id="plivet-root" transform="translate(0 47.5) scale(0.19)">{inner}</g>'))
for kind,ang in [('closed',12),('open',38)]:
    hand=(f'<g id="hand-{kind}" transform="scale(0.38)">'
          f'<g transform="rotate({ang})"><path d="M0 0L0 -44Q0 -60 14 -64" fill="none" stroke="#8F9FA8" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="M0 0L0 -44Q0 -60 14 -64" fill="none" stroke="#A9B8C0" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/></g>'
          f'<g transform="rotate(-{ang})"><path d="M0 0L0 -44Q0 -60 -14 -64" fill="none" stroke="#8F9FA8" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="M0 0L0 -44Q0 -60 -14 -64" fill="none" stroke="#A9B8C0" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/></g>'
          + form('M-20 0A20 20 0 1 0 20 0A20 20 0 1 0 -20 0Z','#C7D4D8','#A9B8C0',-3,-3,'ph')
          + '<circle cx="-6" cy="-6" r="4" fill="#FFFFFF" opacity="0.7"/></g>')
    write(f'plivet-hand-{kind}.svg',f'<!-- The robot\'s hand, {kind}: origin the wrist, the fingers reaching up. -->\n'+svg((-20,-30,40,40),hand))
write('plivet-arm-joint.svg','<!-- A round joint of the robot\'s arm: origin its middle. -->\n'+svg((-6,-6,12,12),
      '<g id="arm-joint">'+form('M-4 0A4 4 0 1 0 4 0A4 4 0 1 0 -4 0Z','#C7D4D8','#A9B8C0',-0.8,-0.8,'aj')+'<circle cx="-1.4" cy="-1.4" r="0.9" fill="#FFFFFF" opacity="0.7"/></g>'))
write('plivet-arm-stripe.svg','<!-- A coral band round the robot\'s arm: origin its middle. -->\n'+svg((-7,-4,14,8),
      '<g id="arm-stripe">'+form('M-3 -2.5H3Q5 -2.5 5 0Q5 2.5 3 2.5H-3Q-5 2.5 -5 0Q-5 -2.5 -3 -2.5Z','#F2705B','#D3563F',-0.6,-0.6,'as')+'</g>'))

# sparkle: five four-pointed stars
def star(x,y,r,col):
    q=r*0.22
    return (f'M{x} {y-r}C{x+q} {y-q} {x+q} {y-q} {x+r} {y}C{x+q} {y+q} {x+q} {y+q} {x} {y+r}'
            f'C{x-q} {y+q} {x-q} {y+q} {x-r} {y}C{x-q} {y-q} {x-q} {y-q} {x} {y-r}Z')
SP=[(-30,-6,11,'#F9B535'),(22,-22,9,'#FFFFFF'),(30,14,12,'#F9B535'),(-10,22,8,'#FFFFFF'),(2,-30,7,'#F08FB1')]
sp='<g id="sparkle">'
for i,(x,y,r,c) in enumerate(SP,1):
    sh='#DE9A1F' if c=='#F9B535' else ('#D9708F' if c=='#F08FB1' else '#E7E2F0')
    sp+=f'<g id="star-{i}" transform="translate({x} {y})" display="none">'+form(star(0,0,r,c) ,c,sh,-1,-1,'sp')+f'<circle cx="-1" cy="-1" r="{r*0.16:.1f}" fill="#FFFFFF"/></g>'
sp+='</g>'
write('sparkle.svg','<!-- Twinkling stars over a clean tummy: origin their middle. -->\n'+svg((-50,-50,100,100),sp))


# the comic puff of the filling: three little pale-green clouds with a curl each
def cloud(s):
    d=blob(0,0,14*s,10*s,7,0.18,0.7)
    return d
P=[(-76,-8,1.4),(78,-4,1.3),(40,-36,1.05)]
fe='<g id="fill-effect" transform="scale(2.5)">'
for i,(x,y,s) in enumerate(P,1):
    fe+=(f'<g id="puff-{i}" transform="translate({x} {y})" display="none">'
         + form(cloud(s),'#DDEDD0','#B3D39C',-2,-2,'fe')
         + form(blob(-9*s,4*s,7*s,6*s,6,0.1,1.3),'#DDEDD0','#B3D39C',-1.5,-1.5,'fe')
         + f'<path d="M{-6*s:.1f} {-14*s:.1f}C{-10*s:.1f} {-20*s:.1f} {-2*s:.1f} {-24*s:.1f} {-4*s:.1f} {-30*s:.1f}C{-6*s:.1f} {-36*s:.1f} {2*s:.1f} {-38*s:.1f} {0:.1f} {-44*s:.1f}" fill="none" stroke="#96C07F" stroke-width="{3.2*s:.1f}" stroke-linecap="round"/>'
         + f'<path d="M{8*s:.1f} {-12*s:.1f}C{5*s:.1f} {-18*s:.1f} {12*s:.1f} {-22*s:.1f} {10*s:.1f} {-28*s:.1f}" fill="none" stroke="#96C07F" stroke-width="{2.6*s:.1f}" stroke-linecap="round"/>'
         + f'<ellipse cx="{-5*s:.1f}" cy="{-4*s:.1f}" rx="{4*s:.1f}" ry="{2*s:.1f}" fill="#FFFFFF" opacity="0.8"/>'
         + '</g>')
fe+='</g>'
write('fill-effect.svg','<!-- The comic puffs that rise as the diaper fills, in the body drawing\'s units: origin the hip. -->\n'+svg((-275,-275,550,350),fe))

# the close-up backdrop, drawn afresh, with this room's own things laid over it
subprocess.run([sys.executable, os.path.join(ROOT, 'docs', 'art', 'draw', 'closeups.py'), 'diaper'], check=True)
p=os.path.join(OUT, 'backdrop.svg')
s=open(p).read()
# the changing mat calmer, so the things to touch stand out on it
s=s.replace('fill="#D9708F"/>\n    <path d="M20 760H2380','fill="#E7A3BA"/>\n    <path d="M20 760H2380').replace('Q-40 760 20 760Z" fill="#F08FB1"/>','Q-40 760 20 760Z" fill="#F6BCCF"/>')
s=s.replace('fill="#F9C3D6"/>','fill="#FBD7E3"/>')
def folded(x,y,w,h,band):
    d=f'M{x-w/2+8} {y-h}L{x+w/2-8} {y-h}Q{x+w/2} {y-h} {x+w/2} {y-h+8}L{x+w/2} {y-8}Q{x+w/2} {y} {x+w/2-8} {y}L{x-w/2+8} {y}Q{x-w/2} {y} {x-w/2} {y-8}L{x-w/2} {y-h+8}Q{x-w/2} {y-h} {x-w/2+8} {y-h}Z'
    return (form(d,'#FFFFFF','#E3DAEA',-4,-3,'bds')
            + f'<path d="M{x-w/2+4} {y-h*0.55}L{x+w/2-4} {y-h*0.55}" fill="none" stroke="{band}" stroke-width="7" stroke-linecap="round"/>')
shelf='<g id="shelf">'
# plank and two brackets
shelf+=form('M150 398Q150 390 158 390L552 390Q560 390 560 398L560 412Q560 420 552 420L158 420Q150 420 150 412Z','#E9C497','#CFA577',-3,-4,'bds')
for bx in (200,510):
    shelf+=form(f'M{bx-8} 420L{bx+8} 420L{bx+8} 440Q{bx+8} 470 {bx-8} 476Z','#DDB487','#C39A6D',-2,-2,'bds')
for i,(band) in enumerate(['#BFE3EA','#F7D9A8','#F6C6D6']):
    shelf+=folded(255+(i%2)*6,390-i*34,150,34,band)
# a rubber duck
shelf+=form('M392 390C382 390 376 380 380 370C384 360 396 356 404 360C404 346 414 336 428 338C442 340 448 354 442 364L456 366C452 374 446 376 440 376C446 382 444 390 434 390Z','#F9CE6E','#E8B44E',-3,-3,'bds')
shelf+='<circle cx="431" cy="352" r="3.5" fill="#3B2F45"/><ellipse cx="404" cy="370" rx="8" ry="4" fill="#FFFFFF" opacity="0.6"/>'
# a small potted plant
shelf+=form('M486 390L478 356L534 356L526 390Z','#F2A08F','#DD8878',-3,-2,'bds')
for (a,b,c) in [(-30,498,330),(0,506,318),(28,516,332)]:
    shelf+=form(f'M506 356C{b-12} {c+10} {b-8} {c-10} {b} {c-14}C{b+8} {c-6} {b+10} {c+14} 506 356Z','#A9D6A6','#8FC38C',-2,-2,'bds')
shelf+='</g>'
# a wicker hamper at the wall's foot, a towel hanging over its edge
hamper='<g id="hamper">'
H='M1980 770L1964 600Q1962 588 1974 588L2226 588Q2238 588 2236 600L2220 770Z'
weave=''.join(f'<path d="M1950 {y}L2250 {y}" fill="none" stroke="#D8B17F" stroke-width="6" stroke-linecap="round"/>' for y in (628,668,708,748))
hamper+=form(H,'#EDCFA2','#D8B17F',-8,-4,'bds',weave)
hamper+=form('M1956 596Q1956 578 1974 578L2226 578Q2244 578 2244 596L2244 604L1956 604Z','#E2BE8E','#CDA474',-2,-3,'bds')
hamper+=form('M2040 590C2050 570 2090 566 2110 578C2112 620 2104 660 2096 676C2088 684 2074 684 2070 672C2064 650 2060 620 2040 590Z','#CFE8EE','#AFD3DC',-4,-3,'bds')
hamper+='<path d="M2080 600C2084 626 2084 648 2082 664" fill="none" stroke="#AFD3DC" stroke-width="5" stroke-linecap="round"/>'
hamper+='</g>'
s=s.replace('  <g id="mat">', '  '+shelf+'\n  '+hamper+'\n  <g id="mat">')
open(p,'w').write(s)


import glob
os.chdir(os.path.join(ROOT, 'assets'))
SRC='characters/motions/face/straining'; DST='characters/motions/face/pushing'
os.makedirs(DST, exist_ok=True)
def keys_of(text):
    return [l for l in text.splitlines() if l.strip().startswith('- {group:')]
def shift(line, off):
    return re.sub(r'frame: (\d+)', lambda m: f'frame: {int(m.group(1))+off}', line)
def last_values(keys):
    # the last key of each (group, channel) in the strain loop
    out={}
    for l in keys:
        g=re.search(r'group: ([^,}]+)',l).group(1)
        for ch in ('move','turn','scale'):
            m=re.search(ch+r': (\[[^\]]*\]|-?[\d.]+)',l)
            if m: out.setdefault(g,{})[ch]=m.group(1)
    return out
FR=60
for inn in sorted(glob.glob(f'{SRC}/Straining*In.anim.yaml')):
    part=os.path.basename(inn)[len('Straining'):-len('In.anim.yaml')]
    it=open(inn).read(); lt=open(f'{SRC}/Straining{part}Loop.anim.yaml').read()
    head=it.split('keys:')[0]
    head=head.replace(f'name: "Straining{part}In"', f'name: "Pushing{part}In"').replace('frames: 12','frames: 60')
    ik=keys_of(it); lk=keys_of(lt)
    inlen=int(re.search(r'frames: (\d+)',it).group(1)); lolen=int(re.search(r'frames: (\d+)',lt).group(1))
    lines=list(ik)
    off=inlen
    while off+lolen<=56:
        # only the moving channels of the loop; its show toggles at frame 0 repeat the in's
        lines+= [shift(l,off) for l in lk if 'show:' not in l]
        off+=lolen
    # a little "phew": the sockets ease most of the way home by the last frame
    for g,ch in last_values([l for l in lk if 'show:' not in l]).items():
        lines.append(f'  - {{group: {g}, frame: {FR-1}, move: [0, 0], turn: 0, scale: [1, 1], ease: out-back}}')
    body=(f'# {part} of the Pushing face: the strain of filling a diaper, held for two seconds, with a little "phew" at the end.\n'
          + head.replace('frames: '+str(inlen),'frames: 60') + 'keys:\n' + '\n'.join(lines) + '\n')
    open(f'{DST}/Pushing{part}In.anim.yaml','w').write(body)
# the expressions, one per baby, from each baby's straining face
os.makedirs('activities/diaper/expressions', exist_ok=True)
for b in ['Wubbin','Tazzle','Pomrik','Flinny']:
    s=open(f'puppet/{b.lower()}/expressions/{b}Straining.asset.yaml').read()
    s=s.replace("Straining face: the cast's in, loop and out motions of each part, and its voice.",
                "Pushing face: the strain of filling a diaper, played in once for two seconds; the face then moves on.")
    s=s.replace('IsLoop: true','IsLoop: false').replace('SkipOut: false','SkipOut: true')
    s=s.replace('../../../characters/','../../../characters/')
    s=re.sub(r', \{asset: [^}]*Straining\w*Loop[^}]*\}, \{asset: [^}]*Straining\w*Out[^}]*\}\]', ', ~, ~]', s)
    s=s.replace(f'{b}StrainingVoice', f'{b}PushingVoice')
    s=s.replace('motions/face/straining/','motions/face/pushing/').replace('/Straining','/Pushing')
    s=s.replace(f'{b.lower()}/voice/face/{b}PushingVoice.audio', f'{b.lower()}/voice/face/{b}PushingVoice.audio')
    open(f'activities/diaper/expressions/{b}Pushing.asset.yaml','w').write(s)
    # its voice: the cue of a line of its own
    v=open(f'characters/{b.lower()}/voice/face/{b}StrainingVoice.anim.yaml').read()
    v=v.replace(f'{b}StrainingVoice',f'{b}PushingVoice').replace('Straining face','Pushing face').replace('frames: 12','frames: 60').replace('straining.sound.yaml','pushing.sound.yaml')
    open(f'characters/{b.lower()}/voice/face/{b}PushingVoice.anim.yaml','w').write(v)

