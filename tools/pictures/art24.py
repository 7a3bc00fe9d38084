#!/usr/bin/env python3
from kit import *
# 24: hospital nurse, a woman in a headscarf that drapes over her shoulders and chest,
# a nurse's cap on top, holding up a thermometer
P = Picture(24, 10)
hx, hy = 512, 334
# 1 dress with sleeves: one arm holds the thermometer up, one opens in welcome
P.add(1, path("M 452 440 Q 512 428 572 440 Q 604 452 610 488 L 632 700 Q 512 712 392 700 L 414 488 Q 420 452 452 440 Z"),
      limb(452, 476, 330, 524, 56, 46), limb(572, 476, 722, 540, 56, 46))
P.detail(1, "M 470 640 L 464 700", "M 554 640 L 560 700")
# 2 thermometer: a slim tube with a round bulb, marked along its length
P.add(2, limb(312, 590, 364, 404, 24, 22), circle(312, 590, 22))
P.detail(2, "M 374 432 L 362 429", "M 370 450 L 358 447", "M 365 468 L 353 465", "M 360 486 L 348 483")
# 3 apron
P.add(3, path("M 462 470 L 562 470 L 570 640 Q 512 652 454 640 Z"))
P.detail(3, "M 480 584 L 544 584 L 544 622 L 480 622 Z")
# 4 the scarf's longer back layer, falling over the shoulders
P.add(4, path("M 428 392 Q 378 430 368 506 Q 436 534 512 528 Q 588 534 656 506 Q 646 430 596 392 Z"))
# 5 headscarf: soft over the head, round the face, and draped under the chin to a point on the chest
P.add(5, path("M 512 232 Q 626 234 624 328 Q 622 384 598 414 Q 620 440 634 468 Q 598 510 512 542 Q 426 510 390 468 Q 404 440 426 414 Q 402 384 400 328 Q 398 234 512 232 Z"))
P.detail(5, "M 446 424 Q 462 470 496 514", "M 578 424 Q 562 470 528 514")
# 6 nurse's cap with a cross, set on the scarf
P.add(6, path("M 456 256 L 468 208 Q 512 194 556 208 L 568 256 Q 512 242 456 256 Z"))
P.detail(6, "M 512 214 L 512 238 M 500 226 L 524 226")
# 7 hands
P.add(7, ellipse(328, 526, 27, 26), ellipse(734, 546, 26, 28, -20))
# 8 face
P.add(8, ellipse(hx, hy, 78, 76))
# 9 shoes
P.add(9, ellipse(470, 722, 44, 20), ellipse(554, 722, 44, 20))
# 10 pin under the chin
P.add(10, circle(512, 444, 24))
P.detail(10, "M 512 432 L 512 456 M 500 444 L 524 444")
face(P, hx, hy - 4, mood="smile")
P.write()
