#!/usr/bin/env python3
from kit import *
# 26: soldier, a woman with her hair in a bob under a beret, binoculars in both hands
P = Picture(26, 14)
hx, hy = 477, 322
# 1 face and hands
P.add(1, ellipse(hx, hy, 84, 78), ellipse(372, 606, 26, 25), ellipse(590, 610, 26, 25))
# 2 trousers
P.add(2, path("M 400 600 L 556 600 L 562 690 L 486 690 L 477 644 L 468 690 L 392 690 Z"))
# 3 hair: a bob round the face
P.add(3, hair_frame(hx, hy, 84, 78, 250, 380, 574, 370))
# 4 beret
P.add(4, path("M 384 266 Q 370 196 470 182 Q 580 172 592 236 Q 596 262 572 276 Q 478 254 384 266 Z"))
# 5 beret badge
P.add(5, circle(444, 226, 25))
# 6 jacket with sleeves, both arms bent to the binoculars
P.add(6, path("M 432 404 Q 477 392 522 404 Q 556 416 562 452 L 566 604 L 388 604 L 392 452 Q 398 416 432 404 Z"),
      limb(410, 432, 378, 584, 50, 46), limb(546, 432, 586, 588, 50, 46))
# 7 shirt at the neck
P.add(7, poly((440, 402), (514, 402), (477, 470)))
# 8 belt
P.add(8, rect(392, 584, 172, 30, 6))
# 9 tie
P.add(9, path("M 466 412 L 488 412 L 494 440 L 477 470 L 460 440 Z"))
# 10 buckle
P.add(10, rect(452, 578, 50, 44, 6))
# 11 binoculars
P.add(11, rect(470, 500, 56, 90, 14), rect(534, 500, 56, 90, 14), rect(514, 520, 28, 40, 6))
P.detail(6, "M 448 402 Q 462 460 484 502 M 506 402 Q 530 456 554 502")
# 12 lenses
P.add(12, circle(498, 528, 28), circle(562, 528, 28))
# 13 boots
P.add(13, path("M 404 676 L 470 676 L 470 706 Q 470 734 442 734 L 404 734 Q 386 734 390 712 Z"), path("M 484 676 L 550 676 L 564 712 Q 568 734 550 734 L 512 734 Q 484 734 484 706 Z"))
# 14 breast pockets
P.add(14, rect(402, 460, 58, 50, 6))
face(P, hx, hy + 8, mood="smile")
P.write()
