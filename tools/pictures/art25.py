#!/usr/bin/env python3
from kit import *
# 25: technician, a woman with a ponytail under her hard hat, a screwdriver held up in
# one hand and the other on the electricity meter; her toolbox and a cable reel on the ground
P = Picture(25, 20)
hx, hy = 610, 372
# 1 trousers from the belt to the knees
P.add(1, path("M 512 590 L 710 590 L 714 652 L 508 652 Z"))
# 2 trouser legs
P.add(2, rect(514, 640, 88, 64, 4), rect(620, 640, 88, 64, 4))
# 3 shoes
P.add(3, path("M 514 698 L 602 698 Q 608 710 606 722 L 502 722 Q 498 706 514 698 Z"),
      path("M 620 698 L 708 698 Q 724 706 720 722 L 616 722 Q 614 710 620 698 Z"))
# 4 tool belt
P.add(4, rect(502, 576, 218, 32, 6))
# 5 hair: a fringe and sides under the hat, a ponytail swinging out behind
P.add(5, hair_frame(hx, hy, 80, 76, 318, 512, 708, 408),
      path("M 516 344 Q 454 344 444 404 Q 438 448 458 482 Q 468 460 474 450 Q 484 476 498 478 Q 490 430 520 398 Z"))
P.detail(5, "M 496 346 Q 506 366 520 376")
# 6 soles
P.add(6, rect(494, 716, 114, 20, 8), rect(614, 716, 114, 20, 8))
# 7 shirt
P.add(7, path("M 558 450 Q 610 440 662 450 Q 700 462 706 500 L 712 584 L 508 584 L 514 500 Q 520 462 558 450 Z"))
P.ink(circle(610, 500, 5)), P.ink(circle(610, 540, 5))
# 8 face
P.add(8, ellipse(hx, hy, 80, 76))
# 9 hand on the screwdriver
P.add(9, ellipse(730, 588, 26, 25))
# 10 right sleeve
P.add(10, limb(686, 480, 726, 568, 48, 42))
# 11 cable on the ground, from the reel to the toolbox
P.add(11, path("M 282 708 Q 330 696 372 710 Q 400 720 424 712 L 428 738 Q 400 746 368 736 Q 330 722 286 736 Z"))
# 12 cable reel
P.add(12, circle(240, 690, 46))
# 13 reel hub
P.add(13, circle(240, 690, 26))
# 14 hand on the meter
P.add(14, ellipse(462, 532, 26, 25))
# 15 toolbox with its carry handle
P.add(15, rect(394, 664, 104, 66, 10),
      path("M 426 668 L 426 646 Q 426 636 436 636 L 456 636 Q 466 636 466 646 L 466 668 L 454 668 L 454 650 L 438 650 L 438 668 Z"))
P.detail(15, "M 394 690 L 498 690")
# 16 meter box on its pole
P.add(16, rect(300, 420, 132, 150, 14), rect(350, 560, 30, 176))
# 17 meter dial with a lightning bolt
P.add(17, rect(326, 448, 78, 74, 10))
P.detail(17, "M 372 456 L 350 490 L 370 490 L 356 516")
# 18 left sleeve, reaching to the meter
P.add(18, limb(540, 482, 480, 528, 48, 42))
# 19 screwdriver held up: handle and shaft
P.add(19, limb(732, 576, 742, 500, 30, 28), limb(742, 500, 752, 396, 12, 10))
# 20 hard hat: dome, brim and ridge
P.add(20, path("M 530 318 Q 524 234 610 226 Q 696 234 690 318 Z"), path("M 512 312 L 708 312 Q 720 326 706 336 L 514 336 Q 500 326 512 312 Z"))
P.detail(20, "M 592 232 L 592 312 M 628 232 L 628 312")
face(P, hx, hy + 6, mood="smile")
P.write()
