#!/usr/bin/env python3
from kit import *
# 16: nurse, a boy in scrubs waving hello, his first-aid bag in the other hand
P = Picture(16, 8)
hx, hy = 505, 330
# 1 scrubs: top with sleeves, trousers; one arm hangs to the bag, one waves
P.add(1, path("M 452 424 Q 512 410 572 424 Q 606 436 612 476 L 604 608 L 598 700 L 520 700 L 512 640 L 504 700 L 426 700 L 420 608 L 412 476 Q 418 436 452 424 Z"),
      limb(452, 462, 376, 474, 56, 46), limb(562, 458, 676, 404, 56, 48), limb(676, 404, 726, 318, 48, 44))
P.detail(1, "M 512 640 L 512 612", "M 580 448 L 580 472 M 568 460 L 592 460")
# 2 first-aid bag, held up by the hand gripping its top
P.add(2, rect(282, 490, 180, 112, 18))
# 3 face
P.add(3, ellipse(hx, hy, 92, 84))
# 4 collar: a V neck
P.add(4, path("M 458 420 Q 505 410 552 420 L 505 474 Z"))
# 5 cross on the bag
P.add(5, path("M 384 512 L 416 512 L 416 530 L 434 530 L 434 560 L 416 560 L 416 578 L 384 578 L 384 560 L 366 560 L 366 530 L 384 530 Z"))
# 6 hands: one holds the bag's handle, one waves
P.add(6, ellipse(372, 474, 28, 26), ellipse(734, 300, 27, 30, 20))
# 7 hair: short, with a side fringe
P.add(7, path("M 414 318 Q 404 240 470 224 Q 545 208 590 250 Q 606 272 598 320 Q 586 300 566 290 Q 540 300 500 282 Q 480 300 440 300 Q 426 306 414 318 Z"))
# 8 shoes
P.add(8, ellipse(466, 716, 46, 21), ellipse(558, 716, 46, 21))
face(P, hx, hy + 10)
P.write()
