#!/usr/bin/env python3
from kit import *
import math
# 16: nurse, a man in a nurse's tunic with a round collar and short sleeves, a fob
# watch pinned on his chest and a nurse's cap; he holds out a cup of water and waves hello
P = Picture(16, 8)
hx, hy = 500, 330

def forearm(x1, y1, x2, y2, w):
    """A bare forearm from a sleeve's hem (flat) to the hand (under the hand)."""
    L = math.hypot(x2 - x1, y2 - y1)
    nx, ny = -(y2 - y1) / L * w / 2, (x2 - x1) / L * w / 2
    return poly((x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny))

# 1 tunic with short sleeves, and the trousers of the same colour
P.add(1, path("M 450 424 Q 504 412 558 424 Q 592 434 598 472 L 604 612 L 404 612 L 410 472 Q 416 434 450 424 Z"),
      path("M 420 604 L 590 604 L 594 704 L 514 704 L 504 648 L 494 704 L 414 704 Z"),
      limb(448, 456, 392, 482, 58, 54), limb(560, 456, 616, 432, 58, 54))
P.detail(1, "M 404 604 L 604 604", "M 504 648 L 504 624",
         # the name badge with the cross of the care jobs
         "M 534 474 L 582 474 Q 588 474 588 480 L 588 508 Q 588 514 582 514 L 534 514 Q 528 514 528 508 L 528 480 Q 528 474 534 474 Z",
         "M 558 482 L 558 506 M 546 494 L 570 494")
# 2 a cup of water he holds out to drink
P.add(2, poly((240, 350), (320, 350), (310, 434), (250, 434)))
P.detail(2, "M 242.6 372 Q 261 364 280 372 Q 299 380 317.4 372")
# 3 face
P.add(3, ellipse(hx, hy, 90, 84))
# 4 round collar
P.add(4, path("M 446 426 Q 504 484 562 426 L 544 420 Q 504 456 464 420 Z"))
# 5 fob watch hanging from its pin on the chest
P.add(5, rect(432, 464, 56, 26, 13), circle(460, 522, 30))
P.detail(5, "M 460 504 L 460 522 L 474 522", "M 460 494 L 460 499 M 488 522 L 483 522 M 460 550 L 460 545 M 432 522 L 437 522")
# 6 neck, forearms and hands: one holds the cup, one waves with the hand open
P.add(6, path("M 474 404 L 534 404 L 534 430 Q 504 452 474 430 Z"),
      forearm(392, 484, 288, 450, 40), ellipse(280, 440, 29, 27, 10),
      forearm(618, 430, 664, 356, 40), ellipse(672, 336, 28, 32, 10), ellipse(640, 350, 10, 19, -40))
P.detail(6, "M 658 306 L 660 318", "M 672 302 L 672 314", "M 686 306 L 684 318")
# 7 hair: short and tufty, a fringe swept to one side, sideburns
P.add(7, path("M 410 352 Q 398 282 424 256 Q 432 228 466 230 Q 488 206 520 222 Q 554 210 572 238 Q 604 254 594 300 Q 598 326 590 352 L 582 352 Q 584 310 566 294 Q 536 300 510 282 Q 486 302 446 300 Q 420 312 418 352 Z"))
# 8 the white of a nurse's uniform: his cap with its cross, and his shoes
P.add(8, ellipse(456, 718, 46, 21), ellipse(556, 718, 46, 21),
      path("M 436 258 Q 500 240 564 258 L 548 196 Q 500 186 452 196 Z"))
P.detail(8, "M 500 204 L 500 234 M 485 219 L 515 219")
face(P, hx, hy + 10)
P.write()
