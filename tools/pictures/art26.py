#!/usr/bin/env python3
import math
from kit import *
# 26: soldier, a woman in a camouflage uniform with a braid falling from under her
# beret, saluting with a flat hand at the brim, a small flag in her other hand
P = Picture(26, 14)
hx, hy = 477, 322
# 1 face and hands: a flat hand at the beret's brim, fingers together; one holds the flagpole
P.add(1, ellipse(hx, hy, 84, 78), rect(318, 256, 74, 30, 14, -38), circle(682, 486, 25))
# 2 trousers
P.add(2, path("M 400 600 L 556 600 L 560 672 L 486 672 L 477 640 L 468 672 L 394 672 Z"))
P.detail(2, "M 398 620 Q 420 612 436 626 Q 446 640 432 652",
         "M 559 618 Q 530 608 512 622 Q 500 640 512 652")
# 3 hair: round the face under the beret, and a braid falling over one side with a tuft at its end
P.add(3, hair_frame(hx, hy, 84, 78, 250, 370, 584, 372),
      ellipse(576, 342, 21, 25, -30), ellipse(592, 372, 20, 24, -30), ellipse(606, 400, 19, 23, -30),
      poly((600, 414), (628, 414), (634, 446), (618, 436), (606, 448)))
# 4 beret
P.add(4, path("M 384 266 Q 370 196 470 182 Q 580 172 592 236 Q 596 262 572 276 Q 478 254 384 266 Z"))
# 5 beret badge
P.add(5, circle(444, 226, 25))
# 6 jacket with sleeves: the saluting arm's elbow out to the side, the other reaching out to the flag
P.add(6, path("M 432 404 Q 477 392 522 404 Q 556 416 562 452 L 566 604 L 388 604 L 392 452 Q 398 416 432 404 Z"),
      limb(412, 440, 282, 394, 50, 46), limb(282, 394, 322, 298, 46, 40), limb(546, 440, 662, 482, 50, 46))
# camouflage: large rounded patches on the jacket and the upright sleeve
P.detail(6, "M 390 516 Q 412 502 432 518 Q 456 512 460 534 Q 466 556 444 562 Q 430 582 408 570 Q 398 566 390 574",
         "M 565 512 Q 540 502 522 518 Q 498 526 506 550 Q 512 572 538 566 Q 552 578 566 570",
         "M 584 428 Q 582 448 598 452 Q 612 466 626 454 Q 640 452 636 446",
         "M 322 433 Q 316 412 338 408 Q 356 398 370 414 Q 386 430 374 452")
# 7 shirt at the neck
P.add(7, poly((440, 402), (514, 402), (477, 470)))
# 8 belt
P.add(8, rect(392, 584, 172, 30, 6))
# 9 tie
P.add(9, path("M 466 412 L 488 412 L 494 440 L 477 470 L 460 440 Z"))
# 10 buckle
P.add(10, rect(452, 578, 50, 44, 6))
# 11 flag with a little star, on top of its pole
P.add(11, path("M 692 308 Q 724 290 748 308 Q 762 320 768 314 L 768 396 Q 762 402 748 390 Q 724 372 692 390 Z"))
star = []
for i in range(10):
    r, t = (11 if i % 2 == 0 else 5), math.radians(-90 + 36 * i)
    star.append("%s %s" % (f(732 + r * math.cos(t)), f(348 + r * math.sin(t))))
P.ink(path("M " + " L ".join(star) + " Z"))
# 12 flagpole, above and below the hand that holds it (the hand stays in front)
hr, hw = 25, 11
cut = math.sqrt(hr * hr - hw * hw)
P.add(12, path("M %s 306 Q %s 296 682 296 Q %s 296 %s 306 L %s %s A 25 25 0 0 0 %s %s Z" % (
          f(682 - hw), f(682 - hw), f(682 + hw), f(682 + hw), f(682 + hw), f(486 - cut), f(682 - hw), f(486 - cut))),
      path("M %s %s A 25 25 0 0 0 %s %s L %s 600 Q %s 610 682 610 Q %s 610 %s 600 Z" % (
          f(682 - hw), f(486 + cut), f(682 + hw), f(486 + cut), f(682 + hw), f(682 + hw), f(682 - hw), f(682 - hw))))
# 13 boots, laced up to the shin
P.add(13, path("M 404 652 L 470 652 L 470 706 Q 470 734 442 734 L 404 734 Q 386 734 390 712 L 404 696 Z"),
      path("M 486 652 L 552 652 L 552 696 L 566 712 Q 570 734 552 734 L 514 734 Q 486 734 486 706 Z"))
P.detail(13, "M 424 664 L 450 676", "M 450 664 L 424 676", "M 424 684 L 450 696", "M 450 684 L 424 696",
         "M 506 664 L 532 676", "M 532 664 L 506 676", "M 506 684 L 532 696", "M 532 684 L 506 696")
# 14 breast pockets and shoulder straps
P.add(14, rect(402, 460, 58, 50, 6), rect(496, 460, 58, 50, 6),
      rect(518, 404, 52, 24, 10, 28), rect(384, 404, 52, 24, 10, -28))
face(P, hx, hy + 8, mood="smile")
P.write()
