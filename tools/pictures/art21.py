#!/usr/bin/env python3
from kit import *
# 21: photographer, a girl with two braids under her beret, her camera on its tripod
P = Picture(21, 10)
hx, hy = 512, 404
# 1 shirt with sleeves, one arm up to the camera
P.add(1, path("M 470 490 Q 516 478 562 490 Q 596 504 600 540 L 604 620 L 430 620 L 432 540 Q 436 504 470 490 Z"),
      limb(454, 512, 348, 484, 46, 42), limb(580, 512, 620, 600, 46, 42))
# 2 trousers, one leg stepping out
P.add(2, path("M 432 612 L 604 612 L 604 640 L 660 690 L 626 716 L 556 660 L 532 716 L 462 716 Z"))
# 3 camera: body, lens ring and flash, on a tripod whose legs spread to the floor
P.add(3, rect(278, 376, 128, 84, 12), rect(300, 356, 44, 24, 6),
      rect(296, 456, 32, 44, 6), limb(304, 490, 210, 736, 22, 18), limb(312, 494, 312, 742, 22, 18), limb(320, 490, 404, 734, 22, 18))
P.detail(3, "M 372 418 m -28 0 a 28 28 0 1 0 56 0 a 28 28 0 1 0 -56 0")
# 4 hair with two braids
P.add(4, hair_frame(hx, hy, 84, 78, 316, 414, 610, 430), limb(424, 416, 392, 462, 28, 24), ellipse(380, 478, 24, 26, 30), limb(600, 416, 632, 462, 28, 24), ellipse(644, 478, 24, 26, -30))
# 5 hand under the camera
P.add(5, ellipse(312, 470, 27, 24))
# 6 face
P.add(6, ellipse(hx, hy, 84, 78))
# 7 beret
P.add(7, path("M 420 332 Q 400 270 480 256 Q 560 246 606 286 Q 624 316 604 344 Q 512 326 420 344 Z"), circle(512, 252, 12))
# 8 vest with pockets
P.add(8, path("M 470 492 L 500 490 L 504 616 L 434 616 L 436 540 Q 440 504 470 492 Z"), path("M 532 490 L 562 492 Q 594 504 598 540 L 600 616 L 528 616 Z"))
P.detail(8, "M 446 560 L 492 560 M 540 560 L 588 560")
# 9 soles
P.add(9, rect(444, 712, 96, 30, 10), path("M 602 722 L 666 684 L 682 708 L 618 746 Z"))
# 10 shoes
P.add(10, path("M 460 692 L 532 692 Q 544 706 538 720 L 446 720 Q 440 702 460 692 Z"), path("M 616 686 L 652 664 Q 672 670 674 694 L 614 730 Q 600 714 616 686 Z"))
face(P, hx, hy + 8, mood="wink")
P.write()
