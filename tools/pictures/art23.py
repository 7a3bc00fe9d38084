#!/usr/bin/env python3
from kit import *
# 23: driver at the wheel of a minibus, seen in the front side window
P = Picture(23, 16)
hx, hy = 530, 392
# 1 minibus body
P.add(1, path("M 236 240 L 700 240 Q 740 240 760 270 L 830 430 Q 844 460 844 500 L 844 600 L 204 600 L 204 272 Q 204 240 236 240 Z"))
P.detail(1, "M 360 470 L 360 590 M 380 500 L 410 500")
# 2 front side window
P.add(2, path("M 392 272 L 680 272 Q 696 272 702 288 L 720 470 L 392 470 Z"))
# 3 driver's cap
P.add(3, path("M 462 336 Q 458 286 530 280 Q 602 286 598 336 Z"), path("M 530 330 L 630 330 Q 638 344 622 350 L 530 350 Z"))
# 4 back window
P.add(4, rect(230, 272, 132, 160, 16))
# 5 face, with small ears at eye level
P.add(5, ellipse(hx, hy, 70, 62), ellipse(hx - 70, hy + 6, 11, 16), ellipse(hx + 70, hy + 6, 11, 16))
P.detail(5, "M %s %s Q %s %s %s %s" % (hx - 66, hy - 2, hx - 76, hy + 6, hx - 66, hy + 14),
         "M %s %s Q %s %s %s %s" % (hx + 66, hy - 2, hx + 76, hy + 6, hx + 66, hy + 14))
# 6 step along the bottom
P.add(6, rect(212, 586, 588, 36, 10))
# 7 front wheel
P.add(7, circle(742, 612, 62))
# 8 back wheel
P.add(8, circle(370, 612, 62))
# 9 steering wheel, low in front of the driver
P.add(9, ellipse(668, 404, 26, 44))
P.detail(9, "M 680 382 Q 689 404 680 426")
# 10 driver's shirt, an arm out to the wheel
P.add(10, path("M 470 448 Q 530 432 590 448 Q 610 456 614 470 L 446 470 Q 450 456 470 448 Z"), limb(590, 456, 648, 432, 28, 24))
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
P.add(16, ellipse(660, 424, 25, 23))
face(P, hx, hy + 4, mood="smile", cheeks=False)
P.write()
