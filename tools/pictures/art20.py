#!/usr/bin/env python3
from kit import *
import math
# 20: police officer, a woman with a bob under her cap directing the traffic: one hand up for "stop", one arm pointing the way
P = Picture(20, 17)
hx, hy = 514, 360
def star(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*pts)
# 1 shirt with sleeves
P.add(1, path("M 452 446 Q 512 434 572 446 Q 604 458 608 492 L 604 580 L 420 580 L 416 492 Q 420 458 452 446 Z"),
      limb(446, 468, 340, 400, 54, 48), limb(578, 468, 694, 530, 54, 48))
P.detail(1, "M 470 500 L 470 540 M 556 498 L 556 500")
# 2 collar
P.add(2, poly((452, 440), (498, 470), (470, 508)), poly((572, 440), (526, 470), (550, 502)))
# 3 trousers
P.add(3, path("M 428 578 L 596 578 L 600 702 L 524 702 L 512 640 L 500 702 L 424 702 Z"))
# 4 neck
P.add(4, path("M 474 424 L 550 424 L 550 452 L 512 474 L 474 452 Z"))
# 5 face
P.add(5, ellipse(hx, hy, 86, 80))
# 6 badge
P.add(6, star(574, 524, 30, 15))
# 7 tie knot
P.add(7, poly((484, 464), (540, 464), (530, 514), (494, 514)))
# 8 hair: a bob round the face
P.add(8, hair_frame(hx, hy, 86, 80, 254, 412, 616, 416))
# 9 hands
P.add(9, ellipse(310, 376, 28, 32, -32), ellipse(728, 550, 31, 27, 28))
# 10 tie
P.add(10, path("M 494 512 L 530 512 L 542 560 L 512 582 L 482 560 Z"))
# 11 cuffs
P.add(11, limb(354, 409, 336, 397, 50, 48), limb(682, 523, 698, 532, 50, 48))
# 12 belt
P.add(12, rect(424, 556, 176, 30, 6))
P.detail(12, "M 486 556 L 486 586 M 538 556 L 538 586")
# 13 shoes
P.add(13, ellipse(466, 722, 46, 21), ellipse(558, 722, 46, 21))
# 14 cap crown
P.add(14, path("M 414 258 Q 400 190 514 180 Q 628 190 614 258 Z"))
# 15 visor
P.add(15, path("M 424 284 L 604 284 Q 590 318 514 320 Q 438 318 424 284 Z"))
# 16 band
P.add(16, rect(420, 248, 188, 40, 6))
# 17 cap badge
P.add(17, path("M 514 224 L 544 236 Q 544 272 514 290 Q 484 272 484 236 Z"))
face(P, hx, hy + 14, mood="wink")
P.write()
