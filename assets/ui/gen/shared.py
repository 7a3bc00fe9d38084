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


def make_curtain():
    # 1366 x 768 so it covers the widest visible area when centred at (512, 384).
    w, h = 1366, 768
    cols = [CANDY, ORANGE, SUN, GRASS, SKY, GRAPE]
    body = '<rect width="%d" height="%d" fill="%s"/>\n' % (w, h, '#7FD3FF')
    # wide diagonal crayon-colour bands
    for i in range(-6, 18):
        x = i * 110
        body += ('<path d="M%d,-10 L%d,-10 L%d,778 L%d,778 Z" fill="%s" opacity="0.22"/>\n'
                 % (x, x + 55, x - 300, x - 355, cols[i % 6]))
    import random
    rnd = random.Random(3)
    for i in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(10, 22)
        body += '<path d="%s" fill="#FFFFFF" opacity="0.55"/>\n' % rounded_star_path(x, y, r, r * 0.45)
    # soft glow behind the title
    body += '<ellipse cx="683" cy="384" rx="420" ry="200" fill="#FFFFFF" opacity="0.5"/>\n'
    # scalloped border top and bottom
    for i in range(0, w + 60, 60):
        body += '<circle cx="%d" cy="0" r="34" %s/>\n' % (i, ol(cols[(i // 60) % 6], 6))
        body += '<circle cx="%d" cy="768" r="34" %s/>\n' % (i + 30, ol(cols[(i // 60 + 3) % 6], 6))
    file('gfx/transisi.png', svg(w, h, body))


def big_eraser():
    # The curtain's eraser: its centre runs about 210 units behind the curtain's edge, so it is
    # 480 wide; drawn tilted, rubber end leading to the right.
    w, h = 480, 320
    body = '<g transform="rotate(-14 240 160)">'
    body += '<rect x="40" y="90" width="400" height="150" rx="40" %s/>' % ol(darker('#FF8FB1', 0.25), 8)
    body += '<rect x="40" y="70" width="400" height="150" rx="40" %s/>' % ol('#FF8FB1', 8)
    body += '<path d="M40,110 Q40,70 80,70 L220,70 L220,220 L80,220 Q40,220 40,180 Z" %s/>' % ol(SKY, 8)
    body += '<path d="%s" %s/>' % (rounded_star_path(130, 145, 42, 19), ol(SUN, 6))
    body += '<line x1="250" y1="96" x2="380" y2="96" %s opacity="0.6"/>' % line_attr(WHITE, 12)
    body += '</g>'
    for x, y, r in ((420, 280, 10), (448, 250, 7), (395, 300, 6)):
        body += '<circle cx="%d" cy="%d" r="%d" %s/>' % (x, y, r, ol('#FFC2D4', 4))
    file('gfx/eraser.png', svg(w, h, body))


def make_notice():
    w, h = 1024, 768
    body = '<rect width="%d" height="%d" fill="#BDE9FF"/>\n' % (w, h)
    for i in range(-2, 14):
        for j in range(-2, 11):
            x, y = i * 90 + (45 if j % 2 else 0), j * 80
            body += '<circle cx="%d" cy="%d" r="12" fill="#FFFFFF" opacity="0.45"/>\n' % (x, y)
    file('gfx/BGNotifikasi.jpg', svg(w, h, body))
    # The dialog panel: 800 x 560, centred on the screen.
    pw, ph = 800, 560
    body = '<rect x="6" y="18" width="788" height="536" rx="60" fill="%s" opacity="0.35"/>\n' % INK
    body += '<rect x="6" y="6" width="788" height="530" rx="60" %s/>\n' % ol('#FFF6E0', 8)
    body += '<rect x="30" y="30" width="740" height="482" rx="44" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="2 16" stroke-linecap="round"/>\n' % ORANGE
    file('gfx/PanelNotifikasi.png', svg(pw, ph, body))
    # Greeting heading of the parents' area.
    hw, hh = 600, 100
    file('gfx/TeksHaloAyah.png', svg(hw, hh, text(300, 68, 'Halo Ayah &amp; Bunda!', 52, SUN, sw=12)))


def make_internal():
    # Link marker: a small badge with an arrow leaving a box.
    body = '<circle cx="28" cy="28" r="24" %s/>' % ol(ORANGE, 5)
    body += '<path d="M20,20 L36,20 L36,36" %s/>' % line_attr(WHITE, 6)
    body += '<path d="M35,21 L19,37" %s/>' % line_attr(WHITE, 6)
    file('internal/AdColor.png', svg(56, 56, body))
    # Loader: twelve spokes, one per 30-degree step, white so the tint colours it.
    body = ''
    for i in range(12):
        op = 0.25 + 0.75 * i / 11.0
        body += ('<line x1="64" y1="14" x2="64" y2="38" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round" '
                 'opacity="%s" transform="rotate(%d 64 64)"/>' % (f(op), i * 30))
    file('internal/Loader.png', svg(128, 128, body))


def main():
    make_buttons()
    make_curtain()
    big_eraser()
    make_notice()
    make_internal()


if __name__ == '__main__':
    main()
