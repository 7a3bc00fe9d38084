"""Shared files under gfx/ and internal/: back and close buttons, curtain, eraser, panel, markers."""
from common import *


def arrow_icon(direction):
    def icon(cx, cy, r):
        s = r / 40.0
        flip = -1 if direction == 'left' else 1
        out = '<g transform="translate(%s,%s) scale(%s,%s)">' % (f(cx), f(cy), f(s * flip), f(s))
        out += '<path d="M-18,-6 L4,-6 L4,-22 L28,0 L4,22 L4,6 L-18,6 Z" %s/>' % ol(WHITE, 7)
        return out + '</g>\n'
    return icon


def cross_icon(cx, cy, r):
    s = r / 40.0
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy), f(s))
    out += '<path d="M-16,-16 L16,16 M16,-16 L-16,16" %s/>' % line_attr(INK, 22)
    out += '<path d="M-16,-16 L16,16 M16,-16 L-16,16" %s/>' % line_attr(WHITE, 10)
    return out + '</g>\n'


def make_buttons():
    file('gfx/ButtonBack1.png', round_button(100, ORANGE, arrow_icon('left')))
    file('gfx/ButtonClose1.png', round_button(100, CANDY, cross_icon))


def main():
    make_buttons()


if __name__ == '__main__':
    main()
