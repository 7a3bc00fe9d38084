#!/usr/bin/env python3
from kit import *
# 28: carpenter holding up his claw hammer, the other hand raised beside the birdhouse he built, which stands on his sawhorse
P = Picture(28, 13)
hx, hy = 512, 374
# 1 trousers
P.add(1, path("M 428 600 L 596 600 L 602 700 L 522 700 L 512 650 L 502 700 L 422 700 Z"))
# 2 hands: one round the hammer's handle, one raised beside the birdhouse
P.add(2, ellipse(362, 534, 27, 26), ellipse(652, 424, 26, 25))
# 3 birdhouse with its roof
P.add(3, path("M 622 520 L 712 520 L 712 620 L 622 620 Z"), path("M 602 526 L 667 462 L 732 526 Z"))
# 4 the birdhouse's door, and the sawhorse under the birdhouse: a beam, splayed legs, a rail between them
P.add(4, circle(667, 568, 25), rect(608, 620, 160, 26, 6),
      limb(652, 640, 638, 716, 22, 20), limb(726, 640, 746, 716, 22, 20), rect(644, 678, 100, 20, 4))
# 5 carpenter's apron with a pocket
P.add(5, path("M 448 446 Q 512 432 576 446 Q 604 460 606 500 L 606 610 L 418 610 L 418 500 Q 420 460 448 446 Z"))
P.detail(5, "M 440 540 L 500 540 L 500 590 L 440 590 Z")
# 6 left sleeve, down to the hand on the hammer
P.add(6, limb(452, 470, 394, 526, 50, 46))
# 7 right sleeve, the arm raised
P.add(7, limb(584, 466, 632, 436, 50, 44))
# 8 cap
P.add(8, path("M 428 300 Q 420 218 512 210 Q 604 218 596 300 Z"))
# 9 hammer head: the striking face on the right, the claw curving down on the left
P.add(9, path("M 404 376 L 404 420 Q 404 424 400 424 L 384 424 Q 380 424 380 420 L 380 410 L 342 410 "
               "Q 320 412 304 430 Q 294 424 296 414 Q 310 386 340 380 L 380 380 L 380 376 Q 380 372 384 372 "
               "L 400 372 Q 404 372 404 376 Z"))
# 10 face
P.add(10, ellipse(hx, hy, 86, 78))
# 11 cap's peak
P.add(11, path("M 420 292 L 604 292 Q 620 306 600 318 L 424 318 Q 404 306 420 292 Z"))
# 12 shoes
P.add(12, ellipse(458, 714, 46, 22), ellipse(566, 714, 46, 22))
# 13 hammer handle, from the head down into the fist
P.add(13, rect(351, 408, 24, 102, 4))
face(P, hx, hy + 8, mood="smile")
P.write()
