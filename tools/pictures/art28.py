#!/usr/bin/env python3
from kit import *
# 28: carpenter with a hammer raised, a birdhouse he built on his sawhorse, a handsaw at his feet
P = Picture(28, 13)
hx, hy = 512, 374
# 1 trousers and shoes
P.add(1, path("M 428 600 L 596 600 L 602 696 L 522 696 L 512 650 L 502 696 L 422 696 Z"),
      ellipse(458, 712, 46, 22), ellipse(566, 712, 46, 22))
P.detail(1, "M 422 696 L 502 696 M 522 696 L 602 696")
# 2 hand holding the hammer
P.add(2, ellipse(386, 490, 27, 26))
# 3 birdhouse with its roof
P.add(3, path("M 622 520 L 712 520 L 712 620 L 622 620 Z"), path("M 602 526 L 667 462 L 732 526 Z"))
# 4 the birdhouse's door, and the sawhorse under the birdhouse: a beam, splayed legs, a rail between them
P.add(4, circle(667, 568, 25), rect(608, 620, 160, 26, 6),
      limb(652, 640, 638, 716, 22, 20), limb(726, 640, 746, 716, 22, 20), rect(644, 678, 100, 20, 4))
# 5 carpenter's apron
P.add(5, path("M 448 446 Q 512 432 576 446 Q 604 460 606 500 L 606 610 L 418 610 L 418 500 Q 420 460 448 446 Z"))
P.detail(5, "M 440 540 L 500 540 L 500 590 L 440 590 Z")
# 6 left sleeve, the arm raised
P.add(6, limb(452, 468, 416, 494, 50, 46))
# 7 right sleeve, the arm round the birdhouse
P.add(7, limb(584, 466, 626, 560, 50, 44))
# 8 cap
P.add(8, path("M 428 300 Q 420 218 512 210 Q 604 218 596 300 Z"))
# 9 hammer head
P.add(9, path("M 336 384 L 414 384 Q 424 384 424 394 L 424 410 Q 424 420 414 420 L 336 420 Q 322 412 336 384 Z"))
# 10 face
P.add(10, ellipse(hx, hy, 86, 78))
# 11 cap's peak
P.add(11, path("M 420 292 L 604 292 Q 620 306 600 318 L 424 318 Q 404 306 420 292 Z"))
# 12 handsaw: toothed blade and handle
teeth = " ".join("L %d %d L %d %d" % (300 + 18 * i + 9, 690, 300 + 18 * (i + 1), 680) for i in range(10))
P.add(12, path("M 300 632 L 480 608 L 480 700 " + " ".join("L %d %d L %d %d" % (480 - 18 * i - 9, 710, 480 - 18 * (i + 1), 700) for i in range(10)) + " Z"),
      path("M 470 600 L 520 594 Q 540 594 540 614 L 540 700 Q 540 716 522 716 L 470 716 Z"))
P.detail(12, "M 494 620 L 518 618 L 518 688 L 494 690 Z")
# 13 hammer handle
P.add(13, limb(384, 420, 384, 458, 22, 20))
face(P, hx, hy + 8, mood="smile")
P.write()
