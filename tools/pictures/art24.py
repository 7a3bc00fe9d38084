#!/usr/bin/env python3
import math
from kit import *
# 24: hospital nurse, a woman in a soft headscarf that ends at her chest, a nurse's cap
# on top, holding up a large plaster
P = Picture(24, 10)
hx, hy = 512, 334
# 1 dress with sleeves: one arm holds the plaster up, one opens in welcome
P.add(1, path("M 452 440 Q 512 428 572 440 Q 604 452 610 488 L 632 700 Q 512 712 392 700 L 414 488 Q 420 452 452 440 Z"),
      limb(452, 476, 352, 438, 56, 46), limb(572, 476, 722, 540, 56, 46))
P.detail(1, "M 470 640 L 464 700", "M 554 640 L 560 700")
# 2 plaster held up: a rounded strip with a square pad in the middle, dots on its ends
px, py, tilt = 306, 383, -20
def along(u, v):
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    return px + u * c - v * s, py + u * s + v * c
P.add(2, rect(px - 78, py - 33, 156, 66, 30, tilt))
P.detail(2, "M %s %s L %s %s L %s %s L %s %s Z" % sum((tuple(f(q) for q in along(u, v))
         for u, v in ((-25, -25), (25, -25), (25, 25), (-25, 25))), ()))
for u in (-56, 56):
    for v in (-12, 12):
        P.ink(circle(*along(u, v), 4.5))
# 3 apron
P.add(3, path("M 462 470 L 562 470 L 570 640 Q 512 652 454 640 Z"))
P.detail(3, "M 480 584 L 544 584 L 544 622 L 480 622 Z")
# 4 dress collar, its rounded ends showing either side of the scarf
P.add(4, path("M 424 440 Q 468 428 512 436 Q 556 428 600 440 Q 618 474 594 500 Q 552 508 512 490 Q 472 508 430 500 Q 406 474 424 440 Z"))
# 5 headscarf: soft over the head and round the face, ending in a rounded point on the chest
P.add(5, path("M 512 232 Q 626 234 624 328 Q 624 398 592 438 Q 560 478 512 492 Q 464 478 432 438 Q 400 398 400 328 Q 398 234 512 232 Z"))
# 6 nurse's cap with a cross, set on the scarf
P.add(6, path("M 456 256 L 468 208 Q 512 194 556 208 L 568 256 Q 512 242 456 256 Z"))
P.detail(6, "M 512 214 L 512 238 M 500 226 L 524 226")
# 7 hands
P.add(7, ellipse(338, 434, 27, 26), ellipse(734, 546, 26, 28, -20))
# 8 face
P.add(8, ellipse(hx, hy, 78, 76))
# 9 shoes
P.add(9, ellipse(470, 722, 44, 20), ellipse(554, 722, 44, 20))
# 10 pin under the chin
P.add(10, circle(512, 444, 24))
P.detail(10, "M 512 432 L 512 456 M 500 444 L 524 444")
face(P, hx, hy - 4, mood="smile")
P.write()
