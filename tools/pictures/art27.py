#!/usr/bin/env python3
from kit import *
# 27: builder in a hard hat and a safety vest, a brick in one hand and a trowel in the other
P = Picture(27, 12)
hx, hy = 482, 372
# 1 shirt with sleeves
P.add(1, path("M 438 446 Q 484 434 530 446 Q 566 460 572 500 L 576 604 L 392 604 L 396 500 Q 400 460 438 446 Z"),
      limb(420, 470, 378, 490, 50, 44), limb(548, 470, 664, 420, 50, 44))
# 2 stack of bricks
P.add(2, rect(596, 690, 66, 40, 4), rect(662, 690, 66, 40, 4), rect(628, 650, 66, 40, 4))
# 3 bucket of cement
P.add(3, path("M 738 660 L 810 660 L 800 736 L 748 736 Z"))
P.detail(3, "M 742 676 Q 774 686 806 676")
# 4 trousers
P.add(4, path("M 396 596 L 572 596 L 578 692 L 496 692 L 484 640 L 472 692 L 390 692 Z"))
# 5 safety vest
P.add(5, path("M 414 458 Q 432 448 458 446 L 470 604 L 396 604 L 398 500 Z"), path("M 508 446 Q 536 448 556 460 L 570 500 L 574 604 L 498 604 Z"))
P.detail(5, "M 398 550 L 468 550 M 500 550 L 574 550")
# 6 face
P.add(6, ellipse(hx, hy, 84, 76))
# 7 brick in the hand
P.add(7, rect(320, 508, 92, 44, 6))
# 8 hand on the brick
P.add(8, ellipse(372, 500, 25, 23))
# 9 trowel: blade and handle
P.add(9, path("M 566 256 L 652 300 L 620 356 Z"), limb(636, 328, 670, 384, 18, 16))
# 10 hand on the trowel's handle
P.add(10, ellipse(676, 400, 25, 24))
# 11 hard hat: dome, brim and ridge
P.add(11, path("M 404 306 Q 400 222 482 216 Q 564 222 560 306 Z"), path("M 384 300 L 580 300 Q 592 314 578 324 L 386 324 Q 372 314 384 300 Z"))
P.detail(11, "M 464 220 L 464 300 M 500 220 L 500 300")
# 12 boots
P.add(12, path("M 426 684 L 486 684 Q 494 706 488 730 L 412 730 Q 402 706 426 684 Z"), path("M 500 684 L 556 684 Q 582 706 570 730 L 498 730 Q 494 706 500 684 Z"))
face(P, hx, hy + 6, mood="wink")
P.write()
