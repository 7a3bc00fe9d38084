#!/usr/bin/env python3
from kit import *
import math
# 21: photographer, a girl with curly hair under her beret, one hand on her
# camera, which stands on its tripod beside her
P = Picture(21, 10)
hx, hy = 548, 404

def curls(cx, cy, rx, ry, grow, bottom, n):
    """Curly hair round a face: n bumps along an oval grow px outside the face,
    from the left cheek over the top to the right one, ending at y bottom."""
    a, b = rx + grow, ry + grow
    t0 = math.pi + math.asin(min(1.0, (bottom - cy) / b))
    t1 = -math.asin(min(1.0, (bottom - cy) / b))
    pts = [(cx + a * math.cos(t0 + (t1 - t0) * i / n), cy - b * math.sin(t0 + (t1 - t0) * i / n)) for i in range(n + 1)]
    d = ["M %s %s" % (f(pts[0][0]), f(pts[0][1]))]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        ox, oy = mx - cx, my - cy
        k = 1 + 0.55 * math.hypot(x2 - x1, y2 - y1) / math.hypot(ox, oy)
        d.append("Q %s %s %s %s" % (f(cx + ox * k), f(cy + oy * k), f(x2), f(y2)))
    dy = bottom - cy
    dx = rx * math.sqrt(max(0.0, 1 - (dy / ry) ** 2))
    d.append("L %s %s A %s %s 0 1 0 %s %s Z" % (f(cx + dx), f(bottom), f(rx), f(ry), f(cx - dx), f(bottom)))
    return path(" ".join(d))

# 1 shirt with sleeves, one arm out to the camera
P.add(1, path("M 506 490 Q 552 478 598 490 Q 632 504 636 540 L 640 620 L 466 620 L 468 540 Q 472 504 506 490 Z"),
      limb(490, 512, 396, 480, 46, 42), limb(616, 512, 656, 600, 46, 42))
# 2 trousers, one leg stepping out
P.add(2, path("M 468 612 L 640 612 L 640 640 L 696 690 L 662 716 L 592 660 L 568 716 L 498 716 Z"))
# 3 camera on its tripod: body, viewfinder and flash on top, the lens looking out
P.add(3, rect(218, 424, 170, 106, 16), rect(246, 398, 58, 32, 6), rect(326, 406, 38, 24, 4),
      rect(286, 526, 36, 28, 6), limb(296, 546, 204, 736, 22, 18), limb(304, 550, 304, 742, 22, 18),
      limb(312, 546, 400, 734, 22, 18))
P.detail(3, "M 292 477 m -38 0 a 38 38 0 1 0 76 0 a 38 38 0 1 0 -76 0", "M 270 466 Q 276 452 292 450")
# 4 curly hair
P.add(4, curls(hx, hy, 84, 78, 26, 452, 9))
# 5 hand on the camera
P.add(5, ellipse(388, 470, 26, 28))
# 6 face
P.add(6, ellipse(hx, hy, 84, 78))
# 7 beret, tilted, with its stalk
P.add(7, path("M 456 336 Q 432 276 508 256 Q 590 240 640 280 Q 662 306 642 338 Q 548 320 456 344 Z"), circle(548, 250, 12))
# 8 vest with pockets
P.add(8, path("M 506 492 L 536 490 L 540 616 L 470 616 L 472 540 Q 476 504 506 492 Z"), path("M 568 490 L 598 492 Q 630 504 634 540 L 636 616 L 564 616 Z"))
P.detail(8, "M 482 560 L 528 560 M 576 560 L 624 560")
# 9 soles
P.add(9, rect(480, 712, 96, 30, 10), path("M 638 722 L 702 684 L 718 708 L 654 746 Z"))
# 10 shoes
P.add(10, path("M 496 692 L 568 692 Q 580 706 574 720 L 482 720 Q 476 702 496 692 Z"), path("M 652 686 L 688 664 Q 708 670 710 694 L 650 730 Q 636 714 652 686 Z"))
face(P, hx, hy + 8, mood="wink")
P.write()
