#!/usr/bin/env python3
from kit import *
import math
# 15: singer, a girl with a ponytail singing into a microphone
P = Picture(15, 10)
hx, hy = 468, 348
# 1 dress top with sleeves to the elbows
P.add(1, path("M 450 446 Q 508 434 566 446 Q 598 458 604 494 L 610 600 L 406 600 L 412 494 Q 418 458 450 446 Z"),
      )
# 2 legs
P.add(2, rect(460, 630, 50, 96, 18), rect(536, 630, 50, 96, 18))
# 3 face
P.add(3, ellipse(hx, hy, 86, 80))
# 4 microphone: head and handle
P.add(4, circle(560, 414, 31), limb(556, 440, 534, 516, 24, 20))
P.detail(4, "M 531 418 Q 560 430 589 418")
# 5 arms and hands: one holds the microphone, one waves with the hand open
P.add(5, limb(588, 470, 632, 548, 42, 40), limb(632, 548, 540, 520, 40, 36), ellipse(534, 520, 26, 24),
      limb(434, 474, 332, 494, 42, 40), limb(332, 494, 306, 436, 40, 36), ellipse(302, 416, 27, 31, -8), ellipse(332, 424, 10, 19, 40))
P.detail(5, "M 286 392 L 289 404", "M 299 387 L 300 399", "M 312 387 L 311 399")
# 6 music notes
P.add(6, ellipse(276, 604, 24, 17, -20), rect(289, 524, 12, 82), poly((289, 524), (338, 540), (338, 564), (301, 550)))
P.add(6, ellipse(356, 622, 18, 13, -20), rect(365, 558, 10, 66))
P.add(6, ellipse(664, 452, 21, 15, -20), rect(675, 378, 11, 76), poly((675, 378), (718, 392), (718, 414), (686, 402)))
# 7 hair with a ponytail on one side
P.add(7, path("M 380 346 Q 372 262 468 254 Q 564 262 556 346 Q 544 316 510 306 Q 468 326 420 308 Q 392 320 380 346 Z"),
      path("M 392 286 Q 340 276 330 326 Q 322 376 350 406 Q 372 366 390 346 Z"))
P.detail(7, "M 356 316 Q 350 346 356 372")
# 8 skirt
P.add(8, path("M 412 590 L 606 590 Q 640 622 648 650 Q 510 676 372 650 Q 380 622 412 590 Z"))
P.detail(8, "M 470 600 Q 462 630 456 662 M 552 600 Q 560 630 566 662")
# 9 shoes
P.add(9, ellipse(480, 728, 42, 19), ellipse(566, 728, 42, 19))
# 10 bow at the collar
P.add(10, *[circle(482 + 18 * math.cos(a * math.pi / 3), 522 + 18 * math.sin(a * math.pi / 3), 14) for a in range(6)], circle(482, 522, 12))
face(P, hx, hy + 4, mood="laugh", cheeks=False)
P.write()
