#!/usr/bin/env python3
from kit import *
# 29: postman, an older man with a moustache, holding up a letter, his bag at his side, a peaked cap with an envelope badge
P = Picture(29, 11)
hx, hy = 526, 352
# 1 shirt with sleeves
P.add(1, path("M 470 440 Q 526 428 582 440 Q 616 454 620 494 L 624 620 L 428 620 L 432 494 Q 436 454 470 440 Z"),
      limb(452, 466, 412, 508, 52, 46), limb(600, 466, 612, 566, 52, 46))
P.detail(1, "M 526 470 L 526 612")
# 2 trousers
P.add(2, path("M 432 614 L 620 614 L 626 704 L 540 704 L 526 656 L 512 704 L 426 704 Z"))
# 3 collar
P.add(3, poly((466, 420), (536, 434), (494, 492)), poly((586, 420), (516, 434), (558, 492)))
# 4 face
P.add(4, ellipse(hx, hy, 88, 80))
# 5 shoes
P.add(5, ellipse(478, 722, 48, 21), ellipse(574, 722, 48, 21))
# 6 letter held up
P.add(6, rect(304, 436, 114, 78, 8, rot=-10))
P.detail(6, "M 306 452 L 362 482 L 414 432")
# 7 bag strap across the chest
P.add(7, limb(442, 486, 652, 560, 26))
# 8 belt
P.add(8, rect(428, 598, 196, 30, 5))
P.detail(8, "M 500 598 L 500 628 M 552 598 L 552 628")
# 9 bag
P.add(9, rect(618, 530, 124, 96, 16))
P.detail(9, "M 618 566 Q 680 584 742 566")
# 10 hands: one on the bag, one holding the letter
P.add(10, ellipse(612, 572, 26, 25), ellipse(408, 516, 26, 25))
# 11 peaked cap: a flat top wider than the band, the band with an envelope badge, a short visor in front
P.add(11, path("M 446 266 L 420 234 Q 412 218 434 214 Q 526 202 618 214 Q 640 218 632 234 L 606 266 Z"),
      rect(440, 258, 172, 44, 4),
      path("M 434 296 Q 526 284 618 296 Q 628 314 604 320 Q 526 328 448 320 Q 424 314 434 296 Z"))
P.detail(11, "M 442 260 L 492 260 M 560 260 L 610 260", "M 438 298 Q 526 286 614 298",
         "M 492 244 L 560 244 L 560 294 M 492 244 L 492 294 M 494 246 L 526 272 L 558 246")
face(P, hx, hy + 16, mood="moustache", cheeks=False)
P.fills[:2] = ['<ellipse cx="%s" cy="%s" rx="6.5" ry="8.5"/>' % (hx - 34, hy + 8), '<ellipse cx="%s" cy="%s" rx="6.5" ry="8.5"/>' % (hx + 34, hy + 8)]
# an older face: a moustache and laugh lines at the eyes
P.line("M %s %s m -25 0 a 25 25 0 1 0 50 0 a 25 25 0 1 0 -50 0" % (hx - 34, hy + 8), "M %s %s m -25 0 a 25 25 0 1 0 50 0 a 25 25 0 1 0 -50 0" % (hx + 34, hy + 8), "M %s %s L %s %s" % (hx - 9, hy + 2, hx + 9, hy + 2))
P.write()
