#!/usr/bin/env python3
from kit import *
# 23: driver at the wheel of a minibus, seen in the front side window
P = Picture(23, 16)
hx, hy = 560, 392
# 1 minibus body
P.add(1, path("M 236 240 L 700 240 Q 740 240 760 270 L 830 430 Q 844 460 844 500 L 844 600 L 204 600 L 204 272 Q 204 240 236 240 Z"))
P.detail(1, "M 360 470 L 360 590 M 380 500 L 410 500")
# 2 front side window
P.add(2, path("M 392 272 L 680 272 Q 696 272 702 288 L 720 470 L 392 470 Z"))
# 3 driver's cap
P.add(3, path("M 492 336 Q 488 286 560 280 Q 632 286 628 336 Z"), path("M 560 330 L 660 330 Q 668 344 652 350 L 560 350 Z"))
# 4 back window
P.add(4, rect(230, 272, 132, 160, 16))
# 5 face
P.add(5, ellipse(hx, hy, 70, 62))
# 6 step along the bottom
P.add(6, rect(212, 586, 588, 36, 10))
# 7 front wheel
P.add(7, circle(742, 612, 62))
# 8 back wheel
P.add(8, circle(370, 612, 62))
# 9 steering wheel
P.add(9, ellipse(676, 404, 30, 50))
P.detail(9, "M 690 380 Q 700 404 690 428")
# 10 driver's shirt
P.add(10, path("M 500 448 Q 560 432 620 448 Q 640 456 644 470 L 476 470 Q 480 456 500 448 Z"))
# 11 headlight
P.add(11, circle(790, 520, 44))
# 12 windscreen
P.add(12, path("M 716 272 L 744 272 L 812 436 L 740 436 Z"))
# 13 headlight glass
P.add(13, circle(790, 520, 25))
# 14 front hub
P.add(14, circle(742, 612, 27))
# 15 back hub
P.add(15, circle(370, 612, 27))
# 16 hand on the wheel
P.add(16, ellipse(650, 404, 24, 22))
face(P, hx, hy + 4, mood="smile", cheeks=False)
P.write()
