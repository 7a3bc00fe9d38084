"""Pictures of the title screen: title, characters, crayon fan, brush, eraser, icons, buttons."""
import math
from common import *

SHEET = 'SceneMenu'
TITLE_COLS = [CANDY, ORANGE, SUN, GRASS, SKY, GRAPE]


def title():
    w, h = 560, 230
    body = ''
    # a little crayon stroke under the word
    body += '<path d="M70,196 Q280,236 490,190" %s/>\n' % line_attr(INK, 30)
    body += '<path d="M70,196 Q280,236 490,190" %s/>\n' % line_attr(SUN, 16)
    spans = ''
    for i, ch in enumerate('Lukira'):
        spans += '<tspan fill="%s" dy="%d">%s</tspan>' % (TITLE_COLS[i], (-12 if i % 2 else 12) * (1 if i else 0.5), ch)
    common = 'x="280" y="158" font-family="%s" font-weight="bold" font-size="150" text-anchor="middle" letter-spacing="4"' % FONT
    body += '<text %s fill="%s" stroke="%s" stroke-width="22" stroke-linejoin="round">%s</text>\n' % (
        common, INK, INK, spans.replace('<tspan fill="', '<tspan data-c="'))
    body += '<text %s>%s</text>\n' % (common, spans)
    body += '<path d="%s" %s/>\n' % (rounded_star_path(520, 40, 26, 11), ol(SUN, 6))
    body += '<path d="%s" %s/>\n' % (rounded_star_path(34, 46, 18, 8), ol(SKY, 5))
    return svg(w, h, body)


def kid(w, h, pal, line_only, hat):
    """A chibi child, bottom edge cut by the picture's lower edge. pal: colours by role."""
    c = (lambda k: WHITE) if line_only else (lambda k: pal[k])
    cx = w / 2.0
    hr = w * 0.29
    hy = h * 0.40
    body = ''
    # body / clothes
    body += ('<path d="M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" %s/>\n'
             % (f(cx - w * 0.24), f(hy + hr * 0.8), f(cx), f(hy + hr * 0.6), f(cx + w * 0.24), f(hy + hr * 0.8),
                f(cx + w * 0.36), f(h + 10), f(cx - w * 0.36), f(h + 10), f(cx - w * 0.3), f(hy + hr),
                f(cx - w * 0.24), f(hy + hr * 0.8), ol(c('shirt'), 7)))
    # collar / pocket detail
    body += ('<path d="M%s,%s L%s,%s L%s,%s" %s/>\n'
             % (f(cx - w * 0.1), f(hy + hr * 0.75), f(cx), f(hy + hr * 1.05), f(cx + w * 0.1), f(hy + hr * 0.75),
                line_attr(INK, 6)))
    body += ('<rect x="%s" y="%s" width="%s" height="%s" rx="10" %s/>\n'
             % (f(cx + w * 0.06), f(h - 90), f(w * 0.16), f(w * 0.13), ol(c('pocket'), 6)))
    # arms raised in a wave
    body += ('<path d="M%s,%s Q%s,%s %s,%s" %s/>\n'
             % (f(cx - w * 0.22), f(hy + hr * 1.05), f(cx - w * 0.44), f(hy + hr * 0.9), f(cx - w * 0.42),
                f(hy + hr * 0.35), line_attr(INK, 44)))
    body += ('<path d="M%s,%s Q%s,%s %s,%s" %s/>\n'
             % (f(cx - w * 0.22), f(hy + hr * 1.05), f(cx - w * 0.44), f(hy + hr * 0.9), f(cx - w * 0.42),
                f(hy + hr * 0.35), line_attr(c('shirt'), 30)))
    body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx - w * 0.42), f(hy + hr * 0.3), f(w * 0.07), ol(c('skin'), 6))
    # neck + head
    body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(hy), f(hr), ol(c('skin'), 7))
    # ears
    for sx in (-1, 1):
        body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx + sx * hr * 0.98), f(hy + 8), f(hr * 0.16), ol(c('skin'), 6))
    body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(hy), f(hr), ol(c('skin'), 7))
    # hair cap
    body += ('<path d="M%s,%s A%s,%s 0 0 1 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" %s/>\n'
             % (f(cx - hr * 1.0), f(hy), f(hr), f(hr), f(cx + hr * 1.0), f(hy),
                f(cx + hr * 0.7), f(hy - hr * 0.55), f(cx + hr * 0.1), f(hy - hr * 0.45),
                f(cx - hr * 0.6), f(hy - hr * 0.6), f(cx - hr * 1.0), f(hy), ol(c('hair'), 7)))
    if hat == 'beret':
        body += ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(-12 %s %s)" %s/>\n'
                 % (f(cx - hr * 0.1), f(hy - hr * 0.92), f(hr * 0.85), f(hr * 0.32), f(cx), f(hy - hr), ol(c('hat'), 7)))
        body += '<circle cx="%s" cy="%s" r="10" %s/>\n' % (f(cx - hr * 0.05), f(hy - hr * 1.25), ol(c('hat'), 6))
    else:  # cap with a peak
        body += ('<path d="M%s,%s A%s,%s 0 0 1 %s,%s Z" %s/>\n'
                 % (f(cx - hr * 0.92), f(hy - hr * 0.4), f(hr * 0.92), f(hr * 0.8), f(cx + hr * 0.92), f(hy - hr * 0.4),
                    ol(c('hat'), 7)))
        body += ('<path d="M%s,%s Q%s,%s %s,%s L%s,%s Z" %s/>\n'
                 % (f(cx + hr * 0.2), f(hy - hr * 0.42), f(cx + hr * 1.5), f(hy - hr * 0.55), f(cx + hr * 1.4),
                    f(hy - hr * 0.25), f(cx + hr * 0.3), f(hy - hr * 0.28), ol(c('hat'), 7)))
        body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx - hr * 0.1), f(hy - hr * 0.8), f(hr * 0.18), ol(c('badge'), 5))
    # face
    for sx in (-1, 1):
        body += '<ellipse cx="%s" cy="%s" rx="9" ry="13" fill="%s"/>\n' % (f(cx + sx * hr * 0.38), f(hy + hr * 0.08), INK)
        body += '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>\n' % (
            f(cx + sx * hr * 0.62), f(hy + hr * 0.38), f(hr * 0.14), ROSE, '0' if line_only else '0.8')
        body += ('<path d="M%s,%s q%s,%s %s,0" %s/>\n'
                 % (f(cx + sx * hr * 0.62 - hr * 0.1), f(hy + hr * 0.38), f(hr * 0.1), f(hr * 0.08), f(hr * 0.2),
                    line_attr(INK, 4)))
    body += ('<path d="M%s,%s Q%s,%s %s,%s" %s/>\n'
             % (f(cx - hr * 0.32), f(hy + hr * 0.4), f(cx), f(hy + hr * 0.78), f(cx + hr * 0.32), f(hy + hr * 0.4),
                line_attr(INK, 7)))
    body += '<path d="M%s,%s q5,6 10,0" %s/>\n' % (f(cx - 5), f(hy + hr * 0.24), line_attr(INK, 5))
    return svg(w, h, body)


PAL1 = {'shirt': ORANGE, 'pocket': SUN, 'skin': '#FFD6B8', 'hair': '#6B3B22', 'hat': CANDY, 'badge': SUN}
PAL2 = {'shirt': SKY, 'pocket': GRASS, 'skin': '#F2C29B', 'hair': '#2E2A33', 'hat': GRASS, 'badge': SUN}


def fan():
    # A fan of twelve crayons around the centre; it spins at the screen's lower-right corner.
    w = h = 560
    c = w / 2.0
    cols = ['#FF0000', '#FF9933', '#FFCF00', '#36CF00', '#1E960C', '#4FE5FF', '#0099BD', '#FF9999',
            '#FF1266', '#BA2196', '#FFB88F', '#9C4322']
    body = ''
    for i, col in enumerate(cols):
        a = i * 30
        body += '<g transform="rotate(%d %s %s)">' % (a, f(c), f(c))
        body += '<rect x="%s" y="%s" width="190" height="40" rx="8" %s/>' % (f(c + 56), f(c - 20), ol(col, 6))
        body += '<path d="M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" %s/>' % (
            f(c + 244), f(c - 18), f(c + 272), f(c - 5), f(c + 278), f(c), f(c + 272), f(c + 5), f(c + 244), f(c + 18),
            ol(col, 6))
        body += '<rect x="%s" y="%s" width="60" height="40" %s/>' % (f(c + 140), f(c - 20), ol(lighter(col, 0.55), 6))
        body += '</g>\n'
    body += '<circle cx="%s" cy="%s" r="70" %s/>\n' % (f(c), f(c), ol(SUN, 7))
    body += '<path d="%s" %s/>\n' % (rounded_star_path(c, c + 4, 44, 20), ol(WHITE, 6))
    return svg(w, h, body)


def brush():
    # A paint brush whose tip is at the lower left, 220 x 220.
    body = '<g transform="rotate(45 110 110)">'
    body += '<rect x="96" y="-30" width="28" height="150" rx="14" %s/>' % ol('#C77B3B', 7)
    body += '<rect x="90" y="116" width="40" height="34" rx="6" %s/>' % ol('#B9C2CC', 7)
    body += '<path d="M92,150 Q80,200 110,232 Q140,200 128,150 Z" %s/>' % ol(CANDY, 7)
    body += '</g>'
    # move the drawing so the tip sits near the lower-left corner
    body = '<g transform="translate(-6,-20)">%s</g>' % body
    return svg(220, 220, body)


def setip():
    body = '<g transform="rotate(-12 80 50)">'
    body += '<rect x="10" y="22" width="140" height="62" rx="18" %s/>' % ol('#FF8FB1', 7)
    body += '<rect x="60" y="22" width="90" height="62" rx="0" %s/>' % ol(SKY, 7)
    body += '<path d="%s" %s/>' % (rounded_star_path(105, 53, 17, 8), ol(SUN, 5))
    body += '<line x1="22" y1="36" x2="44" y2="36" %s opacity="0.6"/>' % line_attr(WHITE, 7)
    body += '</g>'
    return svg(160, 110, body)


def app_icon(kind):
    s = 120
    bgcol = [SUN, GRASS, GRAPE][kind]
    body = '<rect x="0" y="0" width="120" height="120" rx="26" fill="%s"/>' % bgcol
    if kind == 0:
        body += '<path d="%s" %s/>' % (rounded_star_path(60, 64, 40, 18), ol(CANDY, 6))
    elif kind == 1:
        body += '<circle cx="60" cy="60" r="34" %s/>' % ol(WHITE, 6)
        body += '<path d="M30,50 Q60,66 90,50 M60,26 Q46,60 60,94" %s/>' % line_attr(SKY, 6)
    else:
        body += '<path d="M48,82 L48,34 L84,26 L84,74" %s/>' % line_attr(WHITE, 8)
        body += '<ellipse cx="40" cy="84" rx="13" ry="10" %s/>' % ol(WHITE, 6)
        body += '<ellipse cx="76" cy="76" rx="13" ry="10" %s/>' % ol(WHITE, 6)
    return svg(s, s, body)


def more_apps():
    # Frame with a window; the app icon (shown at 0.65, about 78 units) sits behind the window.
    w = h = 130
    d = ('M6,30 Q6,6 30,6 L100,6 Q124,6 124,30 L124,100 Q124,124 100,124 L30,124 Q6,124 6,100 Z '
         'M30,38 Q30,30 38,30 L92,30 Q100,30 100,38 L100,92 Q100,100 92,100 L38,100 Q30,100 30,92 Z')
    body = '<path d="%s" fill-rule="evenodd" %s/>\n' % (d, ol(SKY, 7))
    body += '<path d="M30,38 Q30,30 38,30 L92,30 Q100,30 100,38 L100,92 Q100,100 92,100 L38,100 Q30,100 30,92 Z" %s/>' % line_attr(INK, 6)
    for x, y in ((18, 18), (112, 18), (18, 112), (112, 112)):
        body += '<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, SUN)
    return svg(w, h, body)


def play_icon(cx, cy, r):
    s = r / 40.0
    return ('<path d="M%s,%s L%s,%s L%s,%s Z" %s/>\n'
            % (f(cx - 12 * s), f(cy - 22 * s), f(cx + 24 * s), f(cy), f(cx - 12 * s), f(cy + 22 * s),
               ol(WHITE, 8)))


def parents_label(cx, cy):
    # The words fill the pill on their own: no mark beside them has room.
    return text(cx, cy + 8, 'Khusus Orang Tua', 21, WHITE, sw=6)


def main():
    sheet(SHEET, 'Title', title())
    sheet(SHEET, 'Chara1', kid(340, 470, PAL1, False, 'beret'))
    sheet(SHEET, 'Chara1B', kid(340, 470, PAL1, True, 'beret'))
    sheet(SHEET, 'Chara2', kid(300, 400, PAL2, False, 'cap'))
    sheet(SHEET, 'Chara2B', kid(300, 400, PAL2, True, 'cap'))
    sheet(SHEET, 'KipasCrayon', fan())
    sheet(SHEET, 'Kuas', brush())
    sheet(SHEET, 'Setip', setip())
    for k in range(3):
        sheet(SHEET, 'Icon%d' % k, app_icon(k))
    sheet(SHEET, 'ButtonMoreApps', more_apps())
    sheet(SHEET, 'ButtonPlay1', round_button(200, GRASS, play_icon, False, lip=12, sw=8))
    sheet(SHEET, 'ButtonPlay2', round_button(200, GRASS, play_icon, True, lip=12, sw=8))
    sheet(SHEET, 'ButtonKhususOrtu1', pill_button(250, 66, GRAPE, parents_label, False, lip=6, sw=6))
    sheet(SHEET, 'ButtonKhususOrtu2', pill_button(250, 66, GRAPE, parents_label, True, lip=6, sw=6))
    # The menu background.
    w, h = 1024, 768
    body, defs = sky_hills(w, h)
    for x, y, col in ((120, 610, SUN), (900, 560, ROSE), (620, 690, '#FFFFFF'), (350, 560, SKY)):
        for i in range(5):
            a = math.radians(i * 72)
            body += '<circle cx="%s" cy="%s" r="9" %s/>' % (f(x + 12 * math.cos(a)), f(y + 12 * math.sin(a)), ol(col, 4))
        body += '<circle cx="%d" cy="%d" r="7" %s/>\n' % (x, y, ol(ORANGE, 4))
    file('gfx/SceneMenu/BGMenu.jpg', svg(w, h, body, defs))


if __name__ == '__main__':
    main()
