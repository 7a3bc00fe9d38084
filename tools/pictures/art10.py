#!/usr/bin/env python3
from kit import *
# 10: waiter, a boy in a tailcoat and apron carrying a covered dish on a tray, a napkin over his other arm
P = Picture(10, 11)
for k, c in enumerate(["#3C3C46", "#FFFFFF", "#D9534F", "#3C3C46", "#F6C89F", "#3C3C46",
                       "#B9C4CF", "#4A3B33", "#F6C89F", "#6B3E26", "#FFFFFF"], 1):
    P.colour[k] = c
tx = 664  # the tray's centre
# 1 jacket, the left arm hanging out under the napkin
P.add(1, path("M 424 402 L 512 402 Q 556 402 556 446 L 556 590 Q 556 604 542 604 L 394 604 Q 380 604 380 590 L 380 446 Q 380 402 424 402 Z"),
      limb(404, 430, 338, 570, 50, 44))
# 2 shirt front
P.add(2, poly((428, 404), (508, 404), (468, 520)))
# 3 bow tie
P.add(3, path("M 426 408 L 455 423 A 15 15 0 0 1 481 423 L 510 408 Q 518 408 518 416 L 518 444 Q 518 452 510 452 "
               "L 481 437 A 15 15 0 0 1 455 437 L 426 452 Q 418 452 418 444 L 418 416 Q 418 408 426 408 Z"))
# 4 right arm, bent up under the tray
P.add(4, limb(538, 430, 654, 506, 52, 52), limb(654, 506, 676, 462, 52, 50))
# 5 face and ears
P.add(5, ellipse(468, 312, 88, 88), ellipse(380, 322, 15, 21), ellipse(556, 322, 15, 21))
# 6 trousers
P.add(6, path("M 393 604 L 463 604 L 461 700 Q 460 735 426 735 Q 391 735 391 700 Z"),
      path("M 473 604 L 543 604 L 545 700 Q 545 735 510 735 Q 476 735 475 700 Z"))
# 7 cloche on its tray
P.add(7, path("M %s 414 Q %s 354 %s 352 Q %s 354 %s 414 Z" % (f(tx - 62), f(tx - 62), f(tx), f(tx + 62), f(tx + 62))),
      circle(tx, 346, 10), ellipse(tx, 418, 100, 14))
# 8 shoes
P.add(8, ellipse(420, 722, 52, 26), ellipse(518, 722, 52, 26))
# 9 hands: one under the tray, one below the napkin
P.add(9, circle(tx + 16, 446, 26), ellipse(336, 606, 25, 23, 10))
# 10 hair, parted at the side
P.add(10, path("M 370 300 Q 372 216 468 216 Q 564 216 566 300 Q 560 302 556 298 Q 550 266 536 256 "
               "Q 514 268 496 246 Q 452 270 394 268 Q 388 284 392 300 Q 380 305 370 300 Z"))
# 11 apron and the napkin over the arm
P.add(11, rect(386, 538, 164, 100, 12),
      path("M 322 486 Q 348 468 374 486 L 376 586 L 342 596 L 304 586 Z"))
# face: an open eye, a wink, a smile
P.eye(434, 320)
P.line("M 492 322 Q 502 310 512 322", "M 462 342 Q 468 349 474 342", "M 438 360 Q 468 386 498 360",
       "M 401 354 Q 410 360 419 354", "M 517 354 Q 526 360 535 354",
       "M %s 384 Q %s 374 %s 370" % (f(tx - 36), f(tx - 28), f(tx - 15)))
P.ink(circle(468, 480, 5))
P.ink(circle(468, 510, 5))
P.ink(circle(518, 406, 4))  # fills the corner between collar and bow tie
P.write()
