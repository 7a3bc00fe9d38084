#!/usr/bin/env python3
from kit import *
import math
# 19: pilot, a woman in a peaked cap with wings on it and on her jacket, holding
# up a model aeroplane
P = Picture(19, 18)
hx, hy = 420, 352

def placed(pts, cx, cy, rot, scale=1.08):
    """Points given around (0, 0), scaled, turned by rot degrees and moved to (cx, cy)."""
    a = math.radians(rot)
    c, s = scale * math.cos(a), scale * math.sin(a)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts]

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
P.add(1, path("M 370 448 Q 420 436 470 448 Q 506 458 510 496 L 516 612 L 324 612 L 330 496 Q 334 458 370 448 Z"))
P.detail(1, "M 420 508 L 420 608",
         # the wings badge on her chest
         "M 468 532 Q 454 524 448 528 Q 460 548 472 546 Q 478 552 484 546 Q 496 548 508 528 Q 502 524 488 532 Q 478 526 468 532 Z")
P.ink(circle(384, 592, 5)), P.ink(circle(456, 592, 5))
# 2 trousers
P.add(2, path("M 332 604 L 508 604 L 512 704 L 432 704 L 420 652 L 408 704 L 328 704 Z"))
# 3 sleeves: one arm holds the plane up, one hangs at her side; two stripes at each cuff
arms = [(494, 470, gx - 6, gy + 8, 54, 50), (346, 474, 322, 590, 54, 50)]
P.add(3, *[limb(*arm) for arm in arms])
P.detail(3, *[cuff(*arm, d) for arm in arms for d in (38, 60)])
# 4 face
P.add(4, ellipse(hx, hy, 86, 80))
# 5 shirt at the neck
P.add(5, poly((388, 430), (452, 430), (420, 520)))
# 6 tie
P.add(6, path("M 408 480 L 432 480 L 444 560 L 420 584 L 396 560 Z"))
# 7 knot
P.add(7, poly((394, 452), (446, 452), (436, 486), (404, 486)))
# 8 lapels
P.add(8, poly((358, 452), (382, 436), (402, 500), (372, 510)), poly((482, 452), (458, 436), (438, 500), (468, 510)))
# 9 plane's body
P.add(9, path(body))
# 10 tail fin and tailplane
P.add(10, path(fin), path(tailplane))
# 11 hands
P.add(11, ellipse(gx, gy, 28, 27), ellipse(320, 604, 27, 28))
# 12 wings: the near one, and the far one showing above
P.add(12, path(wing), path(farwing))
# 13 hair: framing the face, a bun behind
P.add(13, hair_frame(hx, hy, 86, 80, 262, 314, 526, 404), circle(316, 408, 30))
P.detail(13, "M 304 396 Q 316 388 326 400")
# 14 shoes
P.add(14, ellipse(376, 724, 46, 21), ellipse(464, 724, 46, 21))
# 15 cap crown, wider than the band as a pilot's cap is
P.add(15, path("M 344 262 L 316 218 Q 310 190 420 182 Q 530 190 524 218 L 496 262 Z"))
# 16 visor
P.add(16, path("M 344 292 L 496 292 Q 484 324 420 326 Q 356 324 344 292 Z"))
# 17 wings badge
P.add(17, path("M 420 212 Q 384 200 358 210 Q 378 234 420 232 Z"), path("M 420 212 Q 456 200 482 210 Q 462 234 420 232 Z"), circle(420, 222, 16))
# 18 cap band
P.add(18, rect(336, 256, 168, 40, 6))
face(P, hx, hy + 12, mood="smile")
# the plane's windows and the cockpit's
for x in (-32, -10, 12, 36):
    (wx, wy), = placed([(x, -6)], px, py, pr)
    P.ink(circle(wx, wy, 7))
P.ink(path(curve("M 74 -20 L 88 -20 Q 96 -16 100 -6 L 76 -6 Z", px, py, pr)))
P.write()
