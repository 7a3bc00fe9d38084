#!/usr/bin/env python3
from kit import *
import math
# 18: farmer in a conical hat on his field, waving with one hand and holding his
# hoe in the other, beside a maize plant with a ripe cob in its husk
P = Picture(18, 13)
hx, hy = 588, 366

# The cob leans out from the stalk: shapes drawn upright about (0, 0) and
# turned into place.
COB, COB_TURN = (330, 306), -28
def cob(x, y):
    a = math.radians(COB_TURN)
    return (COB[0] + x * math.cos(a) - y * math.sin(a), COB[1] + x * math.sin(a) + y * math.cos(a))
def cob_path(*cmds):
    """A path in the cob's upright frame: each command is a letter followed by points."""
    out = []
    for c in cmds:
        out.append(c[0])
        for x, y in c[1:]:
            X, Y = cob(x, y)
            out.append("%s %s" % (f(X), f(Y)))
    return " ".join(out)

# 1 trousers, legs down to the boots
P.add(1, path("M 518 556 L 660 556 L 664 666 L 598 666 L 589 610 L 580 666 L 514 666 Z"))
# 2 hoe handle, the hand round it
P.add(2, limb(684, 392, 728, 660, 20, 18))
# 3 hoe blade: a broad plate with a socket for the handle, its edge on the soil
P.add(3, path("M 688 650 Q 729 660 770 650 L 766 704 L 692 704 Z"),
      rect(713, 634, 32, 40, 8))
# 4 conical hat
P.add(4, path("M 460 298 L 588 196 L 716 298 Q 588 320 460 298 Z"))
P.detail(4, "M 534 254 Q 588 266 642 254")
# 5 boots standing on the field
P.add(5, path("M 524 654 L 580 654 L 582 702 L 502 702 Q 500 680 524 674 Z"),
      path("M 598 654 L 654 654 L 654 674 Q 678 680 676 702 L 596 702 Z"))
# 6 shirt with sleeves: one arm waves, one holds the hoe
P.add(6, path("M 544 444 Q 588 432 632 444 Q 662 456 666 494 L 664 566 L 512 566 L 510 494 Q 514 456 544 444 Z"),
      limb(530, 470, 472, 402, 46, 40), limb(648, 470, 700, 540, 46, 40))
# 7 hands
P.add(7, ellipse(460, 384, 26, 29, -30), ellipse(708, 552, 26, 25))
# 8 face
P.add(8, ellipse(hx, hy, 84, 76))
# 9 maize stalk, with a tassel at its top and a short stem to the cob
P.add(9, path("M 400 702 Q 404 480 404 250 L 424 250 Q 426 480 428 702 Z"),
      limb(410, 420, cob(0, 84)[0], cob(0, 84)[1], 20, 20))
P.line("M 414 252 L 398 206 M 414 252 L 420 198 M 414 252 L 444 214 M 414 252 L 380 222")
# 10 field: a low bank of earth the boots stand on, with a furrow
P.add(10, path("M 254 740 Q 256 702 300 700 L 740 700 Q 780 702 778 740 Z"))
P.detail(10, "M 300 722 Q 516 714 740 722")
# 11 leaves on the stalk, one each side
P.add(11, path("M 404 600 Q 330 530 278 556 Q 318 614 404 620 Z"),
      path("M 426 546 Q 466 488 510 492 Q 494 552 426 566 Z"))
# 12 maize cob, kernels in rows
P.add(12, path(cob_path(("M", (-46, 80)), ("L", (-46, -54)), ("Q", (-46, -112), (0, -112)),
                        ("Q", (46, -112), (46, -54)), ("L", (46, 80)), ("Z",))))
rows = [-78, -48, -18, 12]
P.detail(12, *[cob_path(("M", (-46, y)), ("Q", (0, y + 9), (46, y))) for y in rows])
ticks = []
for i, (a, b) in enumerate(zip([-106] + rows, rows + [42])):
    for x in ((-16, 16) if i % 2 else (0,)):
        # each tick leaves a gap to the row below, so the cob stays one region
        ticks.append(cob_path(("M", (x, a + 4)), ("L", (x, b - 13))))
P.detail(12, *ticks)
# 13 husk leaves wrapped round the cob's foot, their tips peeling back
P.add(13, path(cob_path(("M", (6, 96)), ("Q", (-52, 86), (-82, -6)), ("Q", (-42, 0), (-20, 44)), ("Q", (-6, 70), (6, 96)), ("Z",))),
      path(cob_path(("M", (-6, 96)), ("Q", (52, 86), (82, -6)), ("Q", (42, 0), (20, 44)), ("Q", (6, 70), (-6, 96)), ("Z",))))
face(P, hx, hy + 4, mood="smile")
P.write()
