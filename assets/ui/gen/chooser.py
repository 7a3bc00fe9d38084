"""Pictures of the picture chooser: background, page dots, page buttons."""
import math
from common import *
from shared import arrow_icon

SHEET = 'ScenePilihGambar'


def main():
    w, h = 1024, 768
    body, defs = sky_hills(w, h, top='#FFE7A8', bottom='#FFF6DD', hill1='#FFD08A', hill2='#FFB86B', clouds=False)
    # bunting along the top
    tops = []
    body += '<!--string-->'
    cols = [CANDY, SUN, SKY, GRASS, GRAPE, ORANGE]
    for i in range(16):
        x = 20 + i * 64
        t = x / 1024.0
        y = 28 + 26 * math.sin(t * math.pi * 2) ** 2
        tops.append('%s,%s' % (f(x), f(y)))
        body += ('<path d="M%s,%s L%s,%s L%s,%s Z" %s/>\n'
                 % (f(x - 20), f(y), f(x + 20), f(y), f(x), f(y + 42), ol(cols[i % 6], 5)))
    body = body.replace('<!--string-->', '<polyline points="-10,28 %s 1034,28" %s/>\n' % (' '.join(tops), line_attr(INK, 5)))
    # scattered doodles: stars and dots
    import random
    rnd = random.Random(7)
    for i in range(22):
        x, y = rnd.uniform(20, 1004), rnd.uniform(110, 560)
        c = cols[i % 6]
        if i % 2:
            body += '<path d="%s" fill="%s" opacity="0.35"/>\n' % (rounded_star_path(x, y, 16, 7), c)
        else:
            body += '<circle cx="%s" cy="%s" r="9" fill="%s" opacity="0.3"/>\n' % (f(x), f(y), c)
    file('gfx/ScenePilihGambar/BGPilihGambar.jpg', svg(w, h, body, defs))
    # page dots, 26 x 26
    sheet(SHEET, 'IconPageAktif', svg(26, 26, '<circle cx="13" cy="13" r="10" %s/>' % ol(CANDY, 5)))
    sheet(SHEET, 'IconPageNonaktif', svg(26, 26, '<circle cx="13" cy="13" r="7.5" %s/>' % ol('#FFFFFF', 4)))
    for pressed, n in ((False, 1), (True, 2)):
        sheet(SHEET, 'ButtonNext%d' % n, round_button(84, GRASS, arrow_icon('right'), pressed, lip=6))
        sheet(SHEET, 'ButtonPrevious%d' % n, round_button(84, GRASS, arrow_icon('left'), pressed, lip=6))


if __name__ == '__main__':
    main()
