#!/usr/bin/env python3
from kit import *
# 22: programmer, a girl at a friendly computer with a picture on its screen
P = Picture(22, 8)
hx, hy = 582, 360
# 1 shirt
P.add(1, path("M 540 452 Q 590 440 640 452 Q 672 466 676 506 L 680 572 L 520 572 L 526 506 Q 530 466 540 452 Z"))
# 2 trousers and feet: sitting, knees forward
P.add(2, path("M 524 566 L 678 566 L 688 610 L 680 700 L 620 700 L 620 620 L 604 620 L 604 700 L 544 700 L 534 620 Z"))
P.detail(2, "M 548 672 L 600 672 M 624 672 L 676 672")
# 3 face
P.add(3, ellipse(hx, hy, 86, 80))
# 4 chair: back and seat, behind her
P.add(4, path("M 682 420 Q 682 404 698 404 L 710 404 Q 726 404 726 420 L 726 700 L 702 700 L 702 610 L 690 610 Z"))
# 5 arms reaching to the keyboard
P.add(5, limb(556, 476, 486, 556, 46, 40), limb(646, 476, 610, 560, 46, 40), ellipse(478, 560, 26, 21), ellipse(600, 564, 26, 21))
# 6 computer: screen with a sunny picture, stand
P.add(6, rect(296, 386, 200, 146, 18), rect(370, 520, 52, 58))
P.detail(6, "M 296 500 Q 350 446 400 480 Q 446 450 496 492")
P.detail(6, "M 430 432 m -27 0 a 27 27 0 1 0 54 0 a 27 27 0 1 0 -54 0")
# 7 desk with a keyboard
P.add(7, path("M 300 574 L 560 574 L 560 596 L 540 596 L 540 700 L 516 700 L 516 596 L 344 596 L 344 700 L 320 700 L 320 596 L 300 596 Z"))
# 8 hair: curly, in a puff at the back
P.add(8, path("M 500 360 Q 480 300 520 270 Q 530 232 572 240 Q 600 214 632 240 Q 672 240 676 280 Q 706 300 690 340 Q 700 380 672 400 Q 668 352 650 330 Q 620 318 590 322 Q 560 300 530 330 Q 512 340 500 360 Z"))
face(P, hx - 6, hy + 4, mood="smile")
P.write()
