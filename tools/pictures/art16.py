#!/usr/bin/env python3
from kit import *
# 16: nurse, a boy in scrubs holding a first-aid bag
P = Picture(16, 8)
hx, hy = 505, 330
# 1 scrubs: top with sleeves, trousers
P.add(1, path("M 452 424 Q 512 410 572 424 Q 606 436 612 476 L 604 608 L 598 700 L 520 700 L 512 640 L 504 700 L 426 700 L 420 608 L 412 476 Q 418 436 452 424 Z"),
      limb(462, 462, 392, 522, 56, 46), limb(562, 462, 632, 522, 56, 46))
P.detail(1, "M 512 640 L 512 612", "M 580 448 L 580 472 M 568 460 L 592 460")
# 2 first-aid bag
P.add(2, rect(392, 500, 240, 120, 18), path("M 470 500 L 470 478 Q 470 468 480 468 L 544 468 Q 554 468 554 478 L 554 500"))
# 3 face
P.add(3, ellipse(hx, hy, 92, 84))
# 4 collar: a V neck
P.add(4, path("M 458 420 Q 505 410 552 420 L 505 474 Z"))
# 5 cross on the bag
P.add(5, path("M 496 526 L 528 526 L 528 544 L 546 544 L 546 574 L 528 574 L 528 592 L 496 592 L 496 574 L 478 574 L 478 544 L 496 544 Z"))
# 6 hands at the bag's sides
P.add(6, ellipse(396, 532, 28, 26), ellipse(628, 532, 28, 26))
# 7 hair: short, with a side fringe
P.add(7, path("M 414 318 Q 404 240 470 224 Q 545 208 590 250 Q 606 272 598 320 Q 586 300 566 290 Q 540 300 500 282 Q 480 300 440 300 Q 426 306 414 318 Z"))
# 8 shoes
P.add(8, ellipse(466, 716, 46, 21), ellipse(558, 716, 46, 21))
face(P, hx, hy + 10)
P.write()
