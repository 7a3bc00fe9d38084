#!/usr/bin/env python3
from kit import *
# 19: pilot, a woman with a bun under her cap, holding up a toy plane, her suitcase beside her
P = Picture(19, 18)
hx, hy = 456, 352
# 1 jacket
P.add(1, path("M 404 448 Q 456 432 508 440 Q 556 452 566 496 L 574 610 L 398 610 L 392 500 Q 392 460 404 448 Z"))
P.detail(1, "M 482 500 L 482 606")
P.ink(circle(496, 530, 5)), P.ink(circle(496, 570, 5))
# 2 trousers, and her suitcase (the same uniform blue) with its carry handle
P.add(2, path("M 402 604 L 570 604 L 576 704 L 498 704 L 486 650 L 474 704 L 396 704 Z"),
      rect(236, 598, 112, 110, 14),
      path("M 262 602 L 262 574 Q 262 560 276 560 L 308 560 Q 322 560 322 574 L 322 602 L 302 602 L 302 580 L 282 580 L 282 602 Z"))
P.detail(2, "M 270 606 L 270 700 M 314 606 L 314 700")
P.ink(circle(258, 716, 9)), P.ink(circle(326, 716, 9))
# 3 arms in sleeves, both reaching to the plane
P.add(3, limb(540, 462, 592, 480, 46, 40), limb(410, 474, 402, 584, 48, 44))
P.detail(1, "M 384 584 L 424 584")
# 4 face
P.add(4, ellipse(hx, hy, 86, 80))
# 5 shirt at the neck
P.add(5, poly((426, 430), (490, 430), (458, 520)))
# 6 bow tie
P.add(6, path("M 446 480 L 470 480 L 482 560 L 458 584 L 434 560 Z"))
# 7 knot
P.add(7, poly((432, 452), (484, 452), (474, 486), (442, 486)))
# 8 collar
P.add(8, poly((398, 450), (420, 436), (440, 500), (412, 508)), poly((518, 450), (496, 436), (476, 500), (504, 508)))
# 9 plane body
P.add(9, path("M 584 452 Q 640 436 708 442 Q 748 448 752 462 Q 748 476 708 482 Q 640 488 584 472 Z"))
P.detail(9, "M 716 452 Q 730 454 736 462")
# 10 tail fin
P.add(10, path("M 588 462 L 576 406 Q 584 398 596 404 L 630 452 Z"))
# 11 hands round the plane
P.add(11, ellipse(598, 484, 27, 25))
# 12 wing
P.add(12, path("M 640 468 L 700 468 L 672 514 Q 658 522 646 512 Z"))
# 13 hair: framing the face, a bun behind
P.add(13, hair_frame(hx, hy, 86, 80, 262, 348, 564, 404), circle(348, 410, 32))
# 14 shoes
P.add(14, ellipse(444, 724, 46, 21), ellipse(530, 724, 46, 21))
# 15 cap crown
P.add(15, path("M 372 262 Q 360 196 456 186 Q 552 196 540 262 Z"))
# 16 visor
P.add(16, path("M 380 292 L 532 292 Q 520 322 456 324 Q 392 322 380 292 Z"))
# 17 wings badge
P.add(17, path("M 456 214 Q 420 204 396 214 Q 414 236 456 234 Z"), path("M 456 214 Q 492 204 516 214 Q 498 236 456 234 Z"), circle(456, 224, 16))
# 18 cap band
P.add(18, rect(368, 256, 176, 40, 6))
face(P, hx, hy + 12, mood="smile")
P.write()
