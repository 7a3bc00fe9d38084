#!/usr/bin/env python3
from kit import *
import math
import re
# 19: pilot, a woman in a peaked cap with wings on it and on her jacket, holding
# up a model aeroplane
P = Picture(19, 18)
hx, hy = 450, 352
DX = -30   # the figure stands this far left of where its shapes are written, clear of the plane

def placed(pts, cx, cy, rot, scale=1.08):
    """Points given around (0, 0), scaled, turned by rot degrees and moved to (cx, cy)."""
    a = math.radians(rot)
    c, s = scale * math.cos(a), scale * math.sin(a)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts]

def shape(pts):
    return poly(*pts)

def curve(cmds, cx, cy, rot):
    """A path of M/L/Q/Z commands given around (0, 0), turned and moved."""
    out, nums = [], []
    for tok in cmds.split():
        if tok.isalpha():
            out.append(tok)
        else:
            nums.append(float(tok))
            if len(nums) == 2:
                (x, y), = placed([tuple(nums)], cx, cy, rot)
                out.append("%s %s" % (f(x), f(y)))
                nums = []
    return " ".join(out)

def cuff(x1, y1, x2, y2, w1, w2, d):
    """A stripe across a limb, d back from its end."""
    L = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / L, (y2 - y1) / L
    w = w2 + (w1 - w2) * d / L
    cx, cy = x2 - ux * d, y2 - uy * d
    return "M %s %s L %s %s" % (f(cx - uy * w / 2), f(cy + ux * w / 2), f(cx + uy * w / 2), f(cy - ux * w / 2))

def moved(el, dx):
    """An element of the figure moved dx to the side (paths of M, L, Q, A, Z; ellipses, circles, rects)."""
    if el.startswith("<path"):
        d = re.search(r'd="([^"]*)"', el).group(1).split()
        out, i = [], 0
        while i < len(d):
            c = d[i]; out.append(c); i += 1
            n = {"M": 2, "L": 2, "Q": 4, "A": 7, "Z": 0}[c]
            vals = [float(v) for v in d[i:i + n]]; i += n
            for j, v in enumerate(vals):
                even = (j % 2 == 0) if c != "A" else (j == 5)
                out.append(f(v + dx) if even else f(v))
        return path(" ".join(out))
    def sh(m):
        return '%s="%s"' % (m.group(1), f(float(m.group(2)) + dx))
    el = re.sub(r'\b(cx|x)="([-0-9.]+)"', sh, el)
    return re.sub(r'rotate\(([-0-9.]+) ([-0-9.]+) ', lambda m: "rotate(%s %s " % (m.group(1), f(float(m.group(2)) + dx)), el)

def fig(k, *shapes):
    P.add(k, *[moved(el, DX) for el in shapes])

def figline(k, *ds):
    P.detail(k, *[re.search(r'd="([^"]*)"', moved(path(d), DX)).group(1) for d in ds])

# the model aeroplane from the side, held up in her hand, climbing to the right
px, py, pr = 654, 386, -10
body = curve("M 60 -28 L -82 -28 Q -94 -28 -98 -18 L -102 -8 Q -66 28 -24 28 L 60 28 "
             "Q 108 28 108 0 Q 108 -28 60 -28 Z", px, py, pr)
fin = curve("M -92 -24 L -100 -76 Q -102 -84 -92 -84 L -82 -84 Q -74 -84 -68 -76 L -40 -24 Z", px, py, pr)
tailplane = curve("M -56 -12 L -108 -8 Q -118 -6 -112 4 L -104 14 L -46 4 Z", px, py, pr)
wing = curve("M 72 8 L 8 8 L -34 78 Q -38 86 -28 86 L -16 86 Q -8 86 -4 78 Z", px, py, pr)
farwing = curve("M 58 -24 L 22 -24 L -10 -60 Q -14 -66 -6 -66 L 4 -66 Q 10 -66 14 -60 Z", px, py, pr)
(gx, gy), = placed([(-28, 40)], px, py, pr)   # her hand under its belly
# 1 jacket
fig(1, path("M 400 448 Q 450 436 500 448 Q 536 458 540 496 L 546 612 L 354 612 L 360 496 Q 364 458 400 448 Z"))
figline(1, "M 450 508 L 450 608",
         # the wings badge on her chest
         "M 498 532 Q 484 524 478 528 Q 490 548 502 546 Q 508 552 514 546 Q 526 548 538 528 Q 532 524 518 532 Q 508 526 498 532 Z")
P.ink(circle(414 + DX, 592, 5)), P.ink(circle(486 + DX, 592, 5))
# 2 trousers
fig(2, path("M 362 604 L 538 604 L 542 704 L 462 704 L 450 652 L 438 704 L 358 704 Z"))
# 3 sleeves: one arm holds the plane up, one hangs at her side; two stripes at each cuff
arms = [(524 + DX, 470, gx - 6, gy + 8, 54, 50), (376 + DX, 474, 352 + DX, 590, 54, 50)]
P.add(3, *[limb(*arm) for arm in arms])
P.detail(3, *[cuff(*arm, d) for arm in arms for d in (38, 60)])
# 4 face
fig(4, ellipse(hx, hy, 86, 80))
# 5 shirt at the neck
fig(5, poly((418, 430), (482, 430), (450, 520)))
# 6 tie
fig(6, path("M 438 480 L 462 480 L 474 560 L 450 584 L 426 560 Z"))
# 7 knot
fig(7, poly((424, 452), (476, 452), (466, 486), (434, 486)))
# 8 lapels
fig(8, poly((388, 452), (412, 436), (432, 500), (402, 510)), poly((512, 452), (488, 436), (468, 500), (498, 510)))
# 9 plane's body
P.add(9, path(body))
# 10 tail fin and tailplane
P.add(10, path(fin), path(tailplane))
# 11 hands
P.add(11, ellipse(gx, gy, 28, 27), ellipse(350 + DX, 604, 27, 28))
# 12 wings: the near one, and the far one showing above
P.add(12, path(wing), path(farwing))
# 13 hair: framing the face, a bun behind
fig(13, hair_frame(hx, hy, 86, 80, 262, 344, 556, 404), circle(346, 408, 30))
figline(13, "M 334 396 Q 346 388 356 400")
# 14 shoes
fig(14, ellipse(406, 724, 46, 21), ellipse(494, 724, 46, 21))
# 15 cap crown, wider than the band as a pilot's cap is
fig(15, path("M 374 262 L 346 218 Q 340 190 450 182 Q 560 190 554 218 L 526 262 Z"))
# 16 visor
fig(16, path("M 374 292 L 526 292 Q 514 324 450 326 Q 386 324 374 292 Z"))
# 17 wings badge
fig(17, path("M 450 212 Q 414 200 388 210 Q 408 234 450 232 Z"), path("M 450 212 Q 486 200 512 210 Q 492 234 450 232 Z"), circle(450, 222, 16))
# 18 cap band
fig(18, rect(366, 256, 168, 40, 6))
face(P, hx + DX, hy + 12, mood="smile")
# the plane's windows and the cockpit's
for x in (-32, -10, 12, 36):
    (wx, wy), = placed([(x, -6)], px, py, pr)
    P.ink(circle(wx, wy, 7))
P.ink(path(curve("M 74 -20 L 88 -20 Q 96 -16 100 -6 L 76 -6 Z", px, py, pr)))
P.write()
