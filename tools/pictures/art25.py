#!/usr/bin/env python3
from kit import *
# 25: technician, a woman with a braid under her hard hat, a screwdriver in one hand
# and her toolbox in the other, beside an electricity meter and a cable reel
P = Picture(25, 20)
hx, hy = 584, 390
# 1 overalls: bib and trousers
P.add(1, path("M 590 506 L 672 506 L 676 560 L 700 560 L 704 660 L 560 660 L 564 560 L 588 560 Z"))
P.detail(1, "M 632 610 L 632 660")
# 2 trouser legs
P.add(2, path("M 560 650 L 704 650 L 708 700 L 642 700 L 632 676 L 622 700 L 556 700 Z"))
# 3 shoes
P.add(3, path("M 556 692 L 624 692 Q 630 706 626 722 L 546 722 Q 540 704 556 692 Z"), path("M 640 692 L 708 692 Q 724 704 718 722 L 638 722 Q 634 706 640 692 Z"))
# 4 tool belt
P.add(4, rect(556, 574, 152, 28, 6))
# 5 pouch on the belt
P.add(5, path("M 524 590 L 584 590 L 584 642 Q 584 654 572 654 L 536 654 Q 524 654 524 642 Z"))
P.detail(5, "M 524 610 L 584 610")
# 6 soles
P.add(6, rect(540, 716, 92, 20, 8), rect(632, 716, 92, 20, 8))
# 7 shirt
P.add(7, path("M 540 470 Q 584 458 628 470 Q 670 478 690 510 L 700 580 L 560 580 L 530 510 Q 528 484 540 470 Z"))
# 8 face, with the hair's fringe and a braid
P.add(8, ellipse(hx, hy, 84, 76))
P.detail(8, "M 516 348 Q 512 380 524 408", "M 652 348 Q 656 380 644 408")
# 9 hand on the screwdriver
P.add(9, ellipse(712, 612, 26, 25))
# 10 right sleeve
P.add(10, limb(664, 484, 708, 590, 50, 44))
# 11 cable on the ground
P.add(11, path("M 380 716 Q 420 700 460 716 Q 500 732 540 722 L 542 740 Q 500 752 456 736 Q 420 722 384 738 Z"))
# 12 cable reel
P.add(12, circle(334, 686, 52))
# 13 reel hub
P.add(13, circle(334, 686, 25))
# 14 hand on the toolbox
P.add(14, ellipse(469, 604, 27, 25))
# 15 toolbox
P.add(15, rect(398, 628, 140, 86, 10), rect(424, 596, 16, 40, 6), rect(498, 596, 16, 40, 6))
P.detail(15, "M 398 660 L 538 660")
# 16 meter box on its pole
P.add(16, rect(300, 420, 132, 150, 14), rect(350, 560, 30, 174))
# 17 meter dial with a lightning bolt
P.add(17, rect(326, 448, 78, 74, 10))
P.detail(17, "M 372 456 L 350 490 L 370 490 L 356 516")
# 18 left sleeve
P.add(18, limb(548, 486, 484, 582, 50, 44))
# 19 screwdriver held up: handle and shaft
P.add(19, limb(712, 600, 728, 520, 30, 28), limb(728, 520, 742, 400, 12, 10))
# 20 hard hat: dome, brim and ridge
P.add(20, path("M 504 330 Q 498 244 584 236 Q 670 244 664 330 Z"), path("M 486 324 L 682 324 Q 694 338 680 348 L 488 348 Q 474 338 486 324 Z"))
P.detail(20, "M 566 240 L 566 324 M 602 240 L 602 324")
face(P, hx, hy + 10, mood="smile")
# eyelashes
for ex, side in ((hx - 32, -1), (hx + 32, 1)):
    P.line("M %s %s L %s %s" % (ex + side * 4, hy + 2, ex + side * 12, hy - 4), "M %s %s L %s %s" % (ex + side * 7, hy + 6, ex + side * 15, hy + 3))
P.write()
