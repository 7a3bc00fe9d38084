#!/usr/bin/env python3
from kit import *
# 24: hospital nurse, a woman in a headscarf and a nurse's cap, with a thermometer
P = Picture(24, 10)
hx, hy = 512, 328
# 1 dress with sleeves: one arm holds the thermometer up, one opens in welcome
P.add(1, path("M 452 440 Q 512 428 572 440 Q 604 452 610 488 L 632 700 Q 512 712 392 700 L 414 488 Q 420 452 452 440 Z"),
      limb(452, 470, 330, 524, 56, 46), limb(572, 470, 722, 540, 56, 46))
P.detail(1, "M 470 640 L 464 700", "M 554 640 L 560 700")
# 2 thermometer, held up to read
P.add(2, rect(340, 396, 26, 132, 13, rot=20))
P.detail(2, "M 364 426 L 352 460")
# 3 apron
P.add(3, path("M 462 470 L 562 470 L 570 640 Q 512 652 454 640 Z"))
P.detail(3, "M 478 560 L 546 560 L 546 600 L 478 600 Z")
# 4 scarf drape over the shoulders
P.add(4, path("M 420 420 Q 512 396 604 420 Q 630 460 612 500 Q 512 540 412 500 Q 394 460 420 420 Z"))
# 5 headscarf round the face
P.add(5, path("M 512 232 Q 622 236 626 340 Q 630 420 600 456 Q 560 496 512 500 Q 464 496 424 456 Q 394 420 398 340 Q 402 236 512 232 Z"))
# 6 nurse's cap
P.add(6, path("M 446 238 Q 512 190 578 238 L 572 252 Q 512 232 452 252 Z"))
P.detail(6, "M 512 214 L 512 234 M 502 224 L 522 224")
# 7 hands
P.add(7, ellipse(328, 526, 27, 26), ellipse(734, 546, 26, 28, -20))
# 8 face
P.add(8, ellipse(hx, hy + 6, 80, 74))
# 9 shoes
P.add(9, ellipse(470, 722, 44, 20), ellipse(554, 722, 44, 20))
# 10 brooch under the chin
P.add(10, circle(512, 448, 25))
P.detail(10, "M 512 436 L 512 460 M 500 448 L 524 448")
face(P, hx, hy + 6, mood="smile", cheeks=False)
P.write()
