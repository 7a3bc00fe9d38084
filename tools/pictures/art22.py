#!/usr/bin/env python3
from kit import *
# 22: programmer, a girl on a chair at her desk, typing, a picture on the screen
P = Picture(22, 8)
hx, hy = 650, 352
# 1 shirt: seen from the side, leaning a little towards the desk
P.add(1, path("M 616 436 Q 652 426 690 438 Q 712 452 712 490 L 712 592 L 600 592 L 602 490 Q 602 452 616 436 Z"))
# 2 trousers and shoes: sitting, thigh forward to the knee, shin down to the floor
P.add(2, path("M 600 578 L 712 578 L 712 604 Q 712 630 686 630 L 586 630 L 586 686 L 542 686 L 542 600 Q 542 578 566 578 Z"),
      path("M 586 680 L 586 700 Q 586 712 574 712 L 518 712 Q 504 712 506 698 Q 510 680 536 680 Z"))
P.detail(2, "M 542 680 L 586 680")
# 3 face
P.add(3, ellipse(hx, hy, 84, 78))
# 4 chair: back, seat and two legs, one whole shape
P.add(4, path("M 712 430 Q 712 418 724 418 L 732 418 Q 744 418 744 430 L 744 712 L 720 712 L 720 650 L 670 650 L 670 712 "
              "L 646 712 L 646 650 L 620 650 L 620 630 L 712 630 Z"))
# 5 arm bent at the elbow, hand on the mouse
P.add(5, limb(652, 468, 642, 522, 42, 38), limb(642, 522, 552, 488, 38, 34), ellipse(542, 486, 25, 19))
# 6 computer: screen with a sunny picture, stand
P.add(6, rect(262, 316, 204, 150, 18), rect(338, 466, 52, 46))
P.detail(6, "M 262 434 Q 318 378 368 412 Q 414 382 466 424")
P.detail(6, "M 398 362 m -26 0 a 26 26 0 1 0 52 0 a 26 26 0 1 0 -52 0")
# 7 desk with a keyboard and a mouse on top, a drawer block and a leg
P.add(7, rect(240, 516, 336, 26, 8), rect(256, 542, 120, 170), rect(466, 542, 24, 170),
      rect(372, 488, 130, 28, 6), ellipse(542, 508, 24, 14))
P.detail(7, "M 256 626 L 376 626", "M 302 584 L 330 584", "M 302 670 L 330 670",
         "M 388 498 L 396 498 M 410 498 L 418 498 M 432 498 L 440 498 M 454 498 L 462 498 M 476 498 L 484 498",
         "M 398 508 L 476 508")
# 8 hair: a ponytail at the back
P.add(8, path("M 566 352 Q 560 290 604 262 Q 650 240 700 266 Q 736 290 736 350 Q 718 324 690 312 Q 650 300 612 314 Q 580 326 566 352 Z"),
      path("M 726 300 Q 778 306 784 362 Q 786 408 756 430 Q 770 390 750 356 Q 740 340 730 336 Z"))
face(P, hx - 14, hy + 4, mood="smile")
P.write()
