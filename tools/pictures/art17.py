#!/usr/bin/env python3
from kit import *
import math
# 17: footballer, a boy with a foot on the ball beside a small goal, laughing
P = Picture(17, 9)
hx, hy = 510, 330
# 1 shorts
P.add(1, path("M 434 516 L 590 516 L 606 592 L 526 596 L 512 572 L 498 596 L 418 592 Z"))
# 2 ball, and the goal's posts and crossbar standing on the grass behind it
P.add(2, circle(384, 680, 48),
      path("M 176 724 L 176 584 Q 176 576 184 576 L 318 576 Q 326 576 326 584 L 326 724 L 304 724 L 304 598 L 198 598 L 198 724 Z"))
# the net: lines across the open goal (the grass hides their feet)
P.detail(2, "M 233 598 L 233 724 M 267 598 L 267 724 M 198 640 L 304 640 M 198 682 L 304 682")
# 3 patch on the ball
r = 27
P.add(3, poly(*[(380 + r * math.cos(-math.pi / 2 + i * 2 * math.pi / 5), 678 + r * math.sin(-math.pi / 2 + i * 2 * math.pi / 5)) for i in range(5)]))
# 4 socks
P.add(4, rect(470, 636, 40, 20, 6), rect(542, 636, 40, 64, 8))
# 5 knees and hands
P.add(5, rect(472, 586, 36, 56, 6), rect(544, 586, 36, 56, 6), ellipse(380, 566, 27, 26), ellipse(646, 566, 27, 26))
# 6 boots: one on the ball, one on the grass
P.add(6, path("M 462 646 L 516 646 Q 532 664 522 684 L 424 684 Q 416 660 462 646 Z"), path("M 540 690 L 590 690 Q 622 698 620 718 L 534 718 Q 528 702 540 690 Z"))
# 7 shirt with sleeves
P.add(7, path("M 448 424 Q 512 410 576 424 Q 608 438 612 478 L 608 530 L 416 530 L 412 478 Q 416 438 448 424 Z"),
      limb(440, 450, 390, 546, 52, 46), limb(584, 450, 636, 546, 52, 46))
P.detail(7, "M 484 420 L 512 452 L 540 420")
# 8 face, the hair a line over the brow
P.add(8, ellipse(hx, hy, 90, 84))
P.detail(8, "M 424 318 Q 444 272 478 286 Q 500 258 530 280 Q 566 264 584 300 Q 598 308 598 330")
# 9 grass
P.add(9, path("M 174 740 L 174 722 Q 192 704 212 720 Q 234 704 256 720 Q 278 704 300 722 Q 320 700 340 718 Q 360 700 380 718 Q 400 702 420 720 L 620 720 Q 640 700 660 718 Q 680 702 700 720 Q 716 706 728 722 L 728 740 Z"))
# an open laugh: the upper lip curves with the smile, the mouth opens below it
# in a wide curve, all of it clear of the chin
fx, fy = hx, hy + 2
P.eye(fx - 32, fy), P.eye(fx + 32, fy)
P.line("M %s %s Q %s %s %s %s" % (f(fx - 6), f(fy + 16), f(fx), f(fy + 23), f(fx + 6), f(fy + 16)))
P.line("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
    f(fx - 34), f(fy + 30), f(fx), f(fy + 44), f(fx + 34), f(fy + 30),
    f(fx + 30), f(fy + 68), f(fx), f(fy + 68), f(fx - 30), f(fy + 68), f(fx - 34), f(fy + 30)))
# the number on the shirt
P.line("M 498 470 L 528 470 L 508 506")
P.write()
