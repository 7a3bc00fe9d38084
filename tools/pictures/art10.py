#!/usr/bin/env python3
from kit import *
# 10: waiter, a boy in a tailcoat and apron carrying a round tray on his upturned hand, a cake on a plate and a steaming cup on it, a napkin over his other arm
P = Picture(10, 11)
for k, c in enumerate(["#3C3C46", "#FFFFFF", "#D9534F", "#3C3C46", "#F6C89F", "#3C3C46",
                       "#B9C4CF", "#4A3B33", "#F6C89F", "#6B3E26", "#FFFFFF"], 1):
    P.colour[k] = c
tx, ty = 656, 424  # the tray's centre
# 1 jacket, the left arm hanging out under the napkin
P.add(1, path("M 424 402 L 512 402 Q 556 402 556 446 L 556 590 Q 556 604 542 604 L 394 604 Q 380 604 380 590 L 380 446 Q 380 402 424 402 Z"),
      limb(404, 430, 338, 570, 50, 44))
# 2 shirt front
P.add(2, poly((428, 404), (508, 404), (468, 520)))
# 3 bow tie
P.add(3, path("M 426 408 L 455 423 A 15 15 0 0 1 481 423 L 510 408 Q 518 408 518 416 L 518 444 Q 518 452 510 452 "
               "L 481 437 A 15 15 0 0 1 455 437 L 426 452 Q 418 452 418 444 L 418 416 Q 418 408 426 408 Z"))
# 4 right arm, the forearm raised to the hand under the tray
P.add(4, limb(538, 430, 640, 500, 52, 52), limb(636, 500, 652, 458, 52, 48))
# 5 face and ears
P.add(5, ellipse(468, 312, 88, 88), ellipse(380, 322, 15, 21), ellipse(556, 322, 15, 21))
# 6 trousers
P.add(6, path("M 393 604 L 463 604 L 461 700 Q 460 735 426 735 Q 391 735 391 700 Z"),
      path("M 473 604 L 543 604 L 545 700 Q 545 735 510 735 Q 476 735 475 700 Z"))
# 7 the round tray, and on it a cake with a cherry on its plate and a cup on its saucer, steam rising from it
def pts(dx, *xy):
    """Points of the things on the tray, drawn a quarter larger round the tray's top and moved dx to the side."""
    return " ".join("%s %s" % (f(tx + (x + dx) * 1.25), f(404 + y * 1.25)) for x, y in zip(xy[0::2], xy[1::2]))
cx = tx - 45  # the cake's plate
cake = [path("M %s 344 L %s 344 L %s 396 Q %s 404 %s 396 Z" % (f(cx - 36), f(cx + 36), f(cx + 36), f(cx), f(cx - 36))),
        ellipse(cx, 344, 36, 11), circle(cx - 4, 326, 12)]
cup = path("M %s L %s Q %s %s Q %s %s Z" % (pts(-6, 22, -42), pts(-6, 74, -42), pts(-6, 74, -6), pts(-6, 48, -4),
                                            pts(-6, 22, -6), pts(-6, 22, -42)))
wisp = [30, -54, 18, -70, 30, -86, 40, -98, 32, -114, 48, -110, 48, -94, 48, -78, 40, -68, 36, -60, 44, -52]
def steam(dx):
    q = [pts(dx, wisp[i], wisp[i + 1]) for i in range(0, len(wisp), 2)]
    return path("M %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Z" % tuple(q))
P.add(7, ellipse(tx, ty, 108, 18),
      *cake, ellipse(cx, 404, 50, 16),
      cup, ellipse(tx + 52.5, 404, 44, 12), steam(-6), steam(22))
# what stands on what: the cake's top, its icing and its foot on the plate, the plate and the saucer on the tray, the cup in its saucer
P.detail(7, "M %s 344 A 36 11 0 0 0 %s 344" % (f(cx - 36), f(cx + 36)),
         "M %s 372 " % f(cx - 36) + " ".join("Q %s 392 %s 372" % (f(cx - 36 + 12 * i + 6), f(cx - 36 + 12 * i + 12)) for i in range(6)),
         "M %s 396 Q %s 404 %s 396" % (f(cx - 36), f(cx), f(cx + 36)),
         "M %s 404 A 50 16 0 0 0 %s 404" % (f(tx - 95), f(tx + 5)),
         "M %s 404 A 44 12 0 0 0 %s 404" % (f(tx + 8.5), f(tx + 96.5)),
         "M %s Q %s %s Q %s %s" % (pts(-6, 23, -20), pts(-6, 28, -5), pts(-6, 48, -4), pts(-6, 68, -5), pts(-6, 73, -20)))
# 8 shoes
P.add(8, ellipse(420, 722, 52, 26), ellipse(518, 722, 52, 26))
# 9 hands: one flat under the tray, palm up, one below the napkin
P.add(9, path("M %s 441 A 108 18 0 0 0 %s 441 Q %s 466 %s 468 Q %s 466 %s 441 Z" % (f(tx - 34), f(tx + 34), f(tx + 30), f(tx), f(tx - 30), f(tx - 34))),
      ellipse(336, 606, 25, 23, 10))
# 10 hair, parted at the side
P.add(10, path("M 370 300 Q 372 216 468 216 Q 564 216 566 300 Q 560 302 556 298 Q 550 266 536 256 "
               "Q 514 268 496 246 Q 452 270 394 268 Q 388 284 392 300 Q 380 305 370 300 Z"))
# 11 apron and the napkin over the arm
P.add(11, rect(386, 538, 164, 100, 12),
      path("M 322 486 Q 348 468 374 486 L 376 586 L 342 596 L 304 586 Z"))
# face: an open eye, a wink, a smile
P.eye(434, 320)
P.line("M 492 322 Q 502 310 512 322", "M 462 342 Q 468 349 474 342", "M 438 360 Q 468 386 498 360",
       "M 401 354 Q 410 360 419 354", "M 517 354 Q 526 360 535 354")
P.line("M %s 316 Q %s 300 %s 294" % (f(cx - 2), f(cx + 2), f(cx + 14)))  # the cherry's stalk
P.line("M %s Q %s %s Q %s %s" % (pts(-6, 74, -32), pts(-6, 96, -34), pts(-6, 94, -20), pts(-6, 92, -8), pts(-6, 70, -12)))  # the cup's handle
P.ink(circle(468, 480, 5))
P.ink(circle(468, 510, 5))
P.ink(circle(518, 406, 4))  # fills the corner between collar and bow tie
P.write()
