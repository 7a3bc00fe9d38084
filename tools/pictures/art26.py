#!/usr/bin/env python3
from kit import *
# 26: soldier, a woman with a braid falling from under her beret, saluting, binoculars in her other hand
P = Picture(26, 14)
hx, hy = 477, 322
# 1 face and hands: one hand at the brow in a salute, one holds the binoculars' strap
P.add(1, ellipse(hx, hy, 84, 78), ellipse(350, 270, 29, 23, -30), ellipse(678, 486, 26, 25))
# 2 trousers
P.add(2, path("M 400 600 L 556 600 L 562 690 L 486 690 L 477 644 L 468 690 L 392 690 Z"))
# 3 hair: round the face under the beret, and a braid falling over one side with a tuft at its end
P.add(3, hair_frame(hx, hy, 84, 78, 250, 370, 584, 372),
      ellipse(576, 342, 21, 25, -30), ellipse(592, 372, 20, 24, -30), ellipse(606, 400, 19, 23, -30),
      poly((600, 414), (628, 414), (634, 446), (618, 436), (606, 448)))
# 4 beret
P.add(4, path("M 384 266 Q 370 196 470 182 Q 580 172 592 236 Q 596 262 572 276 Q 478 254 384 266 Z"))
# 5 beret badge
P.add(5, circle(444, 226, 25))
# 6 jacket with sleeves: one arm bent up to the salute, one reaching out to the side
P.add(6, path("M 432 404 Q 477 392 522 404 Q 556 416 562 452 L 566 604 L 388 604 L 392 452 Q 398 416 432 404 Z"),
      limb(412, 440, 300, 396, 50, 46), limb(300, 396, 334, 308, 46, 40), limb(546, 440, 658, 482, 50, 46))
# 7 shirt at the neck
P.add(7, poly((440, 402), (514, 402), (477, 470)))
# 8 belt
P.add(8, rect(392, 584, 172, 30, 6))
# 9 tie
P.add(9, path("M 466 412 L 488 412 L 494 440 L 477 470 L 460 440 Z"))
# 10 buckle
P.add(10, rect(452, 578, 50, 44, 6))
# 11 binoculars, hanging from the hand by their strap
P.add(11, rect(606, 532, 56, 90, 14), rect(670, 532, 56, 90, 14), rect(650, 552, 28, 40, 6))
P.line("M 662 506 L 640 534", "M 698 506 L 702 534")
# 12 lenses
P.add(12, circle(634, 560, 27), circle(698, 560, 27))
# 13 boots
P.add(13, path("M 404 676 L 470 676 L 470 706 Q 470 734 442 734 L 404 734 Q 386 734 390 712 Z"), path("M 484 676 L 550 676 L 564 712 Q 568 734 550 734 L 512 734 Q 484 734 484 706 Z"))
# 14 breast pockets
P.add(14, rect(402, 460, 58, 50, 6), rect(496, 460, 58, 50, 6))
face(P, hx, hy + 8, mood="smile")
P.write()
