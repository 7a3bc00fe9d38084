#!/usr/bin/env python3
from kit import *
# 27: builder in a hard hat and a safety vest, a brick in one hand and in the other, held up by its wooden handle, a round-tipped trowel with a dab of mortar, on a cranked neck
P = Picture(27, 12)
hx, hy = 482, 372
# 1 shirt with sleeves
P.add(1, path("M 438 446 Q 484 434 530 446 Q 566 460 572 500 L 576 604 L 392 604 L 396 500 Q 400 460 438 446 Z"),
      limb(420, 470, 378, 490, 50, 44), limb(548, 470, 664, 420, 50, 44))
# 2 stack of bricks
P.add(2, rect(590, 690, 58, 40, 4), rect(648, 690, 58, 40, 4), rect(619, 650, 58, 40, 4))
# 3 bucket with its handle
P.add(3, path("M 714 674 L 772 674 L 764 736 L 722 736 Z"))
# 4 trousers
P.add(4, path("M 396 596 L 572 596 L 578 692 L 496 692 L 484 640 L 472 692 L 390 692 Z"))
# 5 safety vest
P.add(5, path("M 414 458 Q 432 448 458 446 L 470 604 L 396 604 L 398 500 Z"), path("M 508 446 Q 536 448 556 460 L 570 500 L 574 604 L 498 604 Z"))
P.detail(5, "M 398 550 L 468 550 M 500 550 L 574 550")
# 6 face
P.add(6, ellipse(hx, hy, 84, 76))
# 7 brick in the hand
P.add(7, rect(320, 508, 92, 44, 6))
# 8 hand on the brick
P.add(8, ellipse(372, 500, 25, 23))
# 9 trowel, held up by its wooden handle: the thin neck bends aside from the handle's end to the heel of
# the leaf-shaped blade, so the blade runs beside the handle's line, not on it
import math
def trowel(u, v, a=math.radians(-68), ox=676, oy=404):
    """A point of the trowel: u along the handle from the fist towards the tip, v across it."""
    return (ox + u * math.cos(a) - v * math.sin(a), oy + u * math.sin(a) + v * math.cos(a))
def tpath(*cmds):
    out = []
    for c in cmds:
        out.append(c if isinstance(c, str) else "%s %s" % tuple(f(t) for t in trowel(*c)))
    return path(" ".join(out))
# one outline round the handle, the cranked neck and the blade, the fist over the handle's lower end
P.add(9, tpath("M", (-4, 15), "L", (66, 15), "Q", (78, 15), (78, 3), "Q", (98, 3), (98, -20), "Q", (98, -31), (108, -31),
               "L", (108, -6), "Q", (172, -2), (198, -18), "Q", (214, -34), (198, -50), "Q", (172, -66), (108, -62), "L", (108, -37),
               "Q", (92, -37), (92, -20), "Q", (92, -3), (78, -3), "Q", (78, -15), (66, -15), "L", (-4, -15),
               "Q", (-20, -15), (-20, 0), "Q", (-20, 15), (-4, 15), "Z"))
# a dab of mortar on the blade
P.detail(9, tpath("M", (124, -16), "Q", (142, -8), (150, -20), "Q", (168, -20), (166, -34), "Q", (180, -46), (162, -52),
                  "Q", (150, -64), (126, -52), "Q", (116, -34), (124, -16), "Z").split('"')[1])
# 10 hand on the trowel's handle
P.add(10, ellipse(676, 400, 25, 24))
# 11 hard hat: dome, brim and ridge
P.add(11, path("M 404 306 Q 400 222 482 216 Q 564 222 560 306 Z"), path("M 384 300 L 580 300 Q 592 314 578 324 L 386 324 Q 372 314 384 300 Z"))
P.detail(11, "M 464 220 L 464 300 M 500 220 L 500 300")
# 12 boots
P.add(12, path("M 426 684 L 486 684 Q 494 706 488 730 L 412 730 Q 402 706 426 684 Z"), path("M 500 684 L 556 684 Q 582 706 570 730 L 498 730 Q 494 706 500 684 Z"))
face(P, hx, hy + 6, mood="wink")
P.line("M 718 676 Q 743 622 768 676")  # the bucket's handle
P.write()
