#!/usr/bin/env python3
from kit import *
# 18: farmer with a conical hat and a hoe, a ripe maize plant in the field
P = Picture(18, 13)
hx, hy = 650, 378
# 1 overalls: bib and trousers
P.add(1, path("M 584 550 L 728 550 L 732 620 L 664 620 L 656 600 L 648 620 L 580 620 Z"))
# 2 hoe handle
P.add(2, limb(756, 452, 766, 644, 22, 20))
# 3 hoe blade, resting on the soil
P.add(3, path("M 746 638 L 796 638 Q 806 638 806 646 L 812 664 L 740 664 L 740 646 Q 740 638 746 638 Z"))
# 4 conical hat
P.add(4, path("M 532 306 L 650 216 L 768 306 Q 650 326 532 306 Z"))
P.detail(4, "M 600 268 Q 650 280 700 268")
# 5 rubber boots
P.add(5, path("M 590 612 L 648 612 L 648 652 Q 648 664 636 664 L 586 664 Q 572 664 574 652 Z"),
      path("M 664 612 L 722 612 L 724 652 Q 726 664 712 664 L 664 664 Z"))
# 6 shirt with sleeves
P.add(6, path("M 610 450 Q 656 438 702 450 Q 730 462 734 500 L 730 560 L 582 560 L 578 500 Q 582 462 610 450 Z"),
      limb(596, 474, 566, 420, 46, 40), limb(716, 474, 752, 552, 46, 40))
# 7 hands: one waving, one on the hoe
P.add(7, ellipse(562, 404, 26, 25), ellipse(760, 560, 26, 25))
# 8 face
P.add(8, ellipse(hx, hy, 84, 76))
# 9 maize stalk
P.add(9, path("M 398 670 Q 404 480 400 300 L 424 300 Q 428 480 426 670 Z"))
P.line("M 412 300 L 400 250 M 412 300 L 424 246 M 412 300 L 446 262 M 412 300 L 378 266")
# 10 field: level soil the boots stand on, with a furrow
P.add(10, path("M 262 730 Q 270 668 360 664 L 780 664 Q 826 668 832 730 Z"))
P.detail(10, "M 300 704 Q 540 692 790 704")
# 11 lower leaf
P.add(11, path("M 404 560 Q 340 500 300 520 Q 330 580 404 580 Z"))
# 12 maize cob in its husk
P.add(12, ellipse(354, 340, 30, 64, -25), path("M 404 392 Q 344 380 318 330 Q 378 344 410 376 Z"))
P.detail(12, "M 330 290 Q 350 330 376 390")
# 13 upper leaf
P.add(13, path("M 420 440 Q 470 380 520 384 Q 496 446 420 460 Z"))
face(P, hx, hy + 4, mood="smile")
P.write()
