"""Pictures of the colouring canvas: crayons, box, eraser, buttons, tiles, patterns, brush, stars."""
import math
from common import *

SHEET = 'SceneLukira'

# Paint colours of the canvas's tools, index by tool; the crayons must show exactly these.
CRAYONS = [
    ('01Merah', rgb(255, 0, 0)),
    ('02Jingga', rgb(255, 153, 51)),
    ('03Kuning', rgb(255, 207, 0)),
    ('04HijauMuda', rgb(54, 207, 0)),
    ('05HijauTua', rgb(30, 150, 12)),
    ('06BiruMuda', rgb(79, 229, 255)),
    ('07BiruTua', rgb(0, 153, 189)),
    ('08SoftPink', rgb(255, 153, 153)),
    ('09PinkCandy', rgb(255, 18, 102)),
    ('10Ungu', rgb(186, 33, 150)),
    ('11CoklatMuda', rgb(255, 184, 143)),
    ('12CoklatTua', rgb(156, 67, 34)),
]

# Accent colours that pair with each crayon colour in its pattern.
ACCENTS = [SUN, '#FFFFFF', '#FF5A36', SUN, SUN, '#FFFFFF', SUN, '#FFFFFF', SUN, '#FFFFFF', '#9C4322', SUN]

T = 100  # pattern tile size


def wrapped(draw):
    """Draw a motif at every offset that can reach the tile, so the tile repeats without seams."""
    return ''.join(draw(dx, dy) for dx in (-T, 0, T) for dy in (-T, 0, T))


def pattern_body(p, main, pale=None):
    """Motif of pattern tile p (1..12) in the crayon colour `main`, 100 x 100, seamless."""
    acc = ACCENTS[p - 1]
    if pale is None:
        pale = lighter(main, 0.78)
    bg = '<rect width="100" height="100" fill="%s"/>\n' % pale
    ink_sw = 4
    if p == 1:  # dots
        def d(dx, dy):
            return ('<circle cx="%s" cy="%s" r="14" %s/>' % (25 + dx, 25 + dy, ol(main, ink_sw)) +
                    '<circle cx="%s" cy="%s" r="14" %s/>' % (75 + dx, 75 + dy, ol(main, ink_sw)) +
                    '<circle cx="%s" cy="%s" r="7" %s/>' % (75 + dx, 25 + dy, ol(acc, 3)) +
                    '<circle cx="%s" cy="%s" r="7" %s/>\n' % (25 + dx, 75 + dy, ol(acc, 3)))
        return bg + wrapped(d)
    if p == 2:  # diagonal stripes, period 50 along x
        out = bg
        for k in range(-8, 9):
            c = main if k % 2 == 0 else acc
            out += ('<line x1="%d" y1="-100" x2="%d" y2="200" stroke="%s" stroke-width="13"/>\n'
                    % (k * 25 - 100, k * 25 + 200, c))
        return out
    if p == 3:  # stars
        def d(dx, dy):
            return ('<path d="%s" %s/>' % (rounded_star_path(27 + dx, 28 + dy, 20, 9), ol(main, ink_sw)) +
                    '<path d="%s" %s/>' % (rounded_star_path(77 + dx, 76 + dy, 20, 9), ol(main, ink_sw)) +
                    '<path d="%s" %s/>' % (rounded_star_path(76 + dx, 24 + dy, 10, 5), ol(acc, 3)) +
                    '<path d="%s" %s/>\n' % (rounded_star_path(25 + dx, 77 + dy, 10, 5), ol(acc, 3)))
        return bg + wrapped(d)
    if p == 4:  # hearts
        def d(dx, dy):
            return ('<path d="%s" %s/>' % (heart_path(25 + dx, 26 + dy, 30), ol(main, ink_sw)) +
                    '<path d="%s" %s/>' % (heart_path(75 + dx, 76 + dy, 30), ol(main, ink_sw)) +
                    '<path d="%s" %s/>' % (heart_path(75 + dx, 25 + dy, 15), ol(acc, 3)) +
                    '<path d="%s" %s/>\n' % (heart_path(25 + dx, 76 + dy, 15), ol(acc, 3)))
        return bg + wrapped(d)
    if p == 5:  # checks, 25-unit squares
        out = bg
        for i in range(4):
            for j in range(4):
                if (i + j) % 2 == 0:
                    out += '<rect x="%d" y="%d" width="25" height="25" fill="%s"/>\n' % (i * 25, j * 25, main)
        for i in range(4):
            for j in range(4):
                if (i + j) % 2 == 1:
                    out += '<circle cx="%s" cy="%s" r="4" fill="%s"/>\n' % (i * 25 + 12.5, j * 25 + 12.5, acc)
        return out
    if p == 6:  # waves, period 50 in x, rows every 25
        out = bg
        for j in range(-1, 5):
            y = j * 25 + 12.5
            c = main if j % 2 == 0 else acc
            d = 'M-50,%s' % f(y)
            for k in range(4):
                x = -50 + k * 50
                d += ' q12.5,-11 25,0 t25,0'
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n' % (d, c)
        return out
    if p == 7:  # zigzag, period 25 in x, rows every 25
        out = bg
        for j in range(-1, 5):
            y = j * 25 + 12.5
            c = main if j % 2 == 0 else acc
            pts = ' '.join('%s,%s' % (f(-25 + i * 12.5), f(y + (-7 if i % 2 == 0 else 7))) for i in range(13))
            out += ('<polyline points="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>\n'
                    % (pts, c))
        return out
    if p == 8:  # flowers
        def flower(cx, cy, r, petal, centre):
            s = ''
            for i in range(5):
                a = math.radians(-90 + i * 72)
                s += '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a)),
                                                               f(r * 0.75), ol(petal, 3))
            s += '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r * 0.6), ol(centre, 3))
            return s

        def d(dx, dy):
            return flower(25 + dx, 25 + dy, 11, main, acc) + flower(75 + dx, 75 + dy, 11, main, acc) + \
                '<circle cx="%s" cy="%s" r="5" %s/>' % (75 + dx, 25 + dy, ol(acc, 3)) + \
                '<circle cx="%s" cy="%s" r="5" %s/>\n' % (25 + dx, 75 + dy, ol(acc, 3))
        return bg + wrapped(d)
    if p == 9:  # bricks: rows of 25, bricks of 50, every other row shifted by 25
        out = '<rect width="100" height="100" fill="%s"/>\n' % pale
        for j in range(4):
            off = 0 if j % 2 == 0 else 25
            for i in range(-1, 3):
                x = off + i * 50
                c = main if (i + j) % 2 == 0 else mix(main, acc, 0.35)
                out += ('<rect x="%s" y="%s" width="44" height="19" rx="5" fill="%s"/>\n'
                        % (f(x + 3), f(j * 25 + 3), c))
        return out
    if p == 10:  # fish scales: arcs of radius 12.5, period 25, rows shifted
        out = '<rect width="100" height="100" fill="%s"/>\n' % main
        for j in range(-1, 9):
            y = j * 12.5
            off = 0 if j % 2 == 0 else 12.5
            for i in range(-1, 6):
                cx = off + i * 25
                c = lighter(main, 0.35) if (j % 4 in (0, 1)) else lighter(main, 0.6)
                out += ('<path d="M%s,%s a12.5,12.5 0 0 0 25,0" fill="%s" stroke="%s" stroke-width="3"/>\n'
                        % (f(cx - 12.5), f(y), c, darker(main, 0.25)))
        return out
    if p == 11:  # grid, two colours
        out = bg
        for i in range(4):
            v = i * 25 + 12.5
            c = main if i % 2 == 0 else acc
            out += '<line x1="%s" y1="0" x2="%s" y2="100" stroke="%s" stroke-width="7" opacity="0.85"/>\n' % (f(v), f(v), c)
            out += '<line x1="0" y1="%s" x2="100" y2="%s" stroke="%s" stroke-width="7" opacity="0.85"/>\n' % (f(v), f(v), c)
        return out
    if p == 12:  # rings
        def d(dx, dy):
            s = ''
            for cx, cy in ((50, 50), (0, 0)):
                s += '<circle cx="%s" cy="%s" r="30" fill="none" stroke="%s" stroke-width="9"/>' % (cx + dx, cy + dy, main)
                s += '<circle cx="%s" cy="%s" r="16" fill="none" stroke="%s" stroke-width="7"/>' % (cx + dx, cy + dy, acc)
                s += '<circle cx="%s" cy="%s" r="5" fill="%s"/>' % (cx + dx, cy + dy, main)
            return s + '\n'
        return bg + wrapped(d)
    raise ValueError(p)


def crayon_svg(colour, fill_ref=None, defs=''):
    """A crayon lying down, tip to the left, 300 x 44, centred on its home (x 1010).

    At home the tip starts 12 units in (design x 872) and the body runs on behind the box
    front (from design x 966), so 70 units of bare crayon show in the crayon's own colour;
    the chosen crayon, 50 units out, also shows the start of its paper wrap."""
    paint = fill_ref or colour
    dark = darker(colour, 0.25)
    label = lighter(colour, 0.55) if fill_ref is None else WHITE
    body = ''
    # the sharpened cone and its worn point
    body += '<path d="M42,4 L16,17 Q10,22 16,27 L42,40 Z" %s/>\n' % ol(colour, 4)
    body += '<path d="M16,17 Q10,22 16,27 L22,24 L22,20 Z" fill="%s"/>\n' % dark
    # the body, bare up to the wrap, running on under the box front
    body += '<rect x="38" y="3" width="272" height="38" rx="7" %s/>\n' % ol(paint, 4)
    body += '<rect x="150" y="3" width="160" height="38" %s/>\n' % ol(label, 4)
    body += '<line x1="160" y1="6" x2="160" y2="38" stroke="%s" stroke-width="4"/>\n' % dark
    body += '<line x1="48" y1="12" x2="96" y2="12" %s opacity="0.55"/>\n' % line_attr(WHITE, 4)
    return svg(300, 44, body, defs)


def make_crayons():
    for k, (name, colour) in enumerate(CRAYONS):
        sheet(SHEET, 'CrayonWarna' + name, crayon_svg(colour))
        p = k + 1
        defs = ('<pattern id="pola" patternUnits="userSpaceOnUse" width="40" height="40">'
                '<g transform="scale(0.4)">%s</g></pattern>' % pattern_body(p, colour, lighter(colour, 0.55)))
        sheet(SHEET, 'CrayonPola%02d' % p, crayon_svg(colour, 'url(#pola)', defs))
        sheet(SHEET, 'Pola%d' % p, svg(100, 100, pattern_body(p, colour)))


BOX = '#4A7BE0'
BOX_BACK = '#3159AD'


def make_box():
    # Back wall: 240 x 650, centred at (946, 326): from design x 852 on, behind the crayon tips,
    # running on past the screen's right edge.
    body = '<rect x="26" y="4" width="240" height="642" rx="30" %s/>\n' % ol(BOX_BACK, 7)
    body += '<rect x="38" y="20" width="26" height="610" rx="13" fill="%s"/>\n' % darker(BOX_BACK, 0.18)
    for y in (90, 250, 410, 570):
        body += '<path d="%s" fill="%s" opacity="0.5"/>\n' % (rounded_star_path(51, y, 10, 4.5), lighter(BOX_BACK, 0.4))
    sheet(SHEET, 'KardusCrayonBelakang', svg(240, 650, body))
    # Front wall: 200 x 640, centred at (981, 326); its body starts at design x 966 (85 units in)
    # and covers the crayons' ends, so each shows its tip and bare colour to its left.
    x0 = 85
    body = '<path d="M%d,6 L210,6 L210,634 L%d,634 Q%d,634 %d,616 L%d,24 Q%d,6 %d,6 Z" %s/>\n' % (
        x0 + 18, x0 + 18, x0, x0, x0, x0, x0 + 18, ol(BOX, 7))
    body += '<rect x="%d" y="26" width="12" height="588" rx="6" fill="%s" stroke="%s" stroke-width="4"/>\n' % (
        x0 + 12, SUN, INK)
    for i, y in enumerate(range(200, 440, 80)):
        body += '<path d="%s" %s/>\n' % (rounded_star_path(x0 + 42, y, 13, 6),
                                         ol([SUN, '#FF9999', '#FFFFFF'][i % 3], 4))
    sheet(SHEET, 'KardusCrayonDepan', svg(200, 640, body))
    # Cap over the top of the box front, 140 x 110 centred at (1030, 563): the flap that
    # carries the crayon-kind button (at 992, 562), from design x 962 past the right edge.
    body = '<rect x="2" y="6" width="160" height="98" rx="26" %s/>\n' % ol(SUN, 6)
    body += '<rect x="12" y="16" width="150" height="78" rx="18" fill="%s"/>\n' % lighter(SUN, 0.45)
    sheet(SHEET, 'CrayonTutup', svg(140, 110, body))


ERASER = '#FF8FB1'
SLEEVE = '#7E57C2'  # apart from every crayon's and button's colour


def make_eraser():
    # Eraser lying down on the box front, 140 x 52 centred at (1016, 89); the rubber is drawn
    # 58 x 44 from 18 units in (design x 964 to 1022), wholly on screen at home. Its box
    # (y 63 to 115) keeps clear of the centres of crayons 0 and 1 beside it.
    body = '<rect x="18" y="4" width="58" height="44" rx="12" %s/>\n' % ol(ERASER, 5)
    body += '<rect x="25" y="10" width="22" height="7" rx="3.5" fill="%s" opacity="0.6"/>\n' % WHITE
    body += '<path d="M24,42 Q22,32 26,24" %s opacity="0.35"/>\n' % line_attr(darker(ERASER, 0.3), 4)
    sheet(SHEET, 'Penghapus', svg(140, 52, body))
    # Its sleeve, 100 x 60 centred at (1031, 89): a band over the rubber's right part (design x
    # 999 to 1021); it stays on the box when the eraser is taken out.
    body = '<rect x="18" y="3" width="22" height="54" rx="6" %s/>\n' % ol(SLEEVE, 5)
    body += '<circle cx="29" cy="30" r="5" %s/>\n' % ol(SUN, 3)
    sheet(SHEET, 'PenghapusTutup', svg(100, 60, body))


def camera_icon(cx, cy, r):
    s = r / 40.0
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy), f(s))
    out += '<rect x="-26" y="-12" width="52" height="36" rx="9" %s/>' % ol(INK, 0)
    out += '<rect x="-30" y="-16" width="60" height="40" rx="10" %s/>' % ol(WHITE, 6)
    out += '<rect x="-12" y="-25" width="24" height="12" rx="4" %s/>' % ol(WHITE, 6)
    out += '<circle cx="0" cy="4" r="13" %s/>' % ol(SKY, 6)
    out += '<circle cx="-4" cy="0" r="4" fill="%s"/>' % WHITE
    out += '<circle cx="21" cy="-7" r="3.5" fill="%s"/>' % CANDY
    return out + '</g>\n'


def undo_icon(colour):
    # A thick arrow that turns back on itself, its head pointing left.
    def icon(cx, cy, r):
        s = r / 40.0
        out = '<g transform="translate(%s,%s) scale(%s) translate(-2,2)">' % (f(cx), f(cy), f(s))
        path = 'M-10,-14 L12,-14 Q28,-14 28,2 Q28,18 12,18 L-6,18'
        out += '<path d="%s" %s/>' % (path, line_attr(INK, 20))
        out += '<path d="%s" %s/>' % (path, line_attr(colour, 8))
        out += '<path d="M-28,-14 L-8,-31 L-8,3 Z" %s/>' % ol(colour, 6)
        return out + '</g>\n'
    return icon


def crayon_icon(patterned):
    def icon(cx, cy, r):
        s = r / 38.0
        out = '<g transform="translate(%s,%s) scale(%s) rotate(-45)">' % (f(cx), f(cy), f(s))
        fill = 'url(#pola)' if patterned else CANDY
        out += '<path d="M-34,-10 L-14,-10 L-14,10 L-34,10 Q-40,0 -34,-10 Z" %s/>' % ol(fill, 5)
        out += '<path d="M-14,-12 L30,-12 Q36,-12 36,-6 L36,6 Q36,12 30,12 L-14,12 Z" %s/>' % ol(fill, 5)
        out += '<rect x="0" y="-12" width="22" height="24" %s/>' % ol(WHITE, 5)
        return out + '</g>\n'
    return icon


def make_buttons():
    for pressed, name in ((False, 'ButtonCapture1'), (True, 'ButtonCapture2')):
        sheet(SHEET, name, round_button(112, SUN, camera_icon, pressed))
    # Undo: normal and pressed like the camera; dimmed (nothing to undo) greyed and pale.
    for pressed, name in ((False, 'ButtonUndo1'), (True, 'ButtonUndo2')):
        sheet(SHEET, name, round_button(112, SKY, undo_icon(WHITE), pressed))
    sheet(SHEET, 'ButtonUndo3', round_button(112, '#D3D0D8', undo_icon('#EEECF1'), False))
    # The crayon-kind toggle shows the kind a tap switches to: patterns while colours are on
    # (ButtonCrayon2, state 0) and plain colour while patterns are on (ButtonCrayon1, state 1).
    defs = ('<pattern id="pola" patternUnits="userSpaceOnUse" width="30" height="30">'
            '<g transform="scale(0.3)">%s</g></pattern>' % pattern_body(3, rgb(255, 18, 102)))
    # 60 across, centred at (992, 562): wholly on screen, on the box's cap.
    plain = round_button(60, GRASS, crayon_icon(False), False, lip=5, sw=5)
    sheet(SHEET, 'ButtonCrayon1', plain)
    pat = round_button(60, SKY, crayon_icon(True), False, lip=5, sw=5)
    pat = pat.replace('>\n', '>\n<defs>%s</defs>\n' % defs, 1)
    sheet(SHEET, 'ButtonCrayon2', pat)


def make_tiles():
    # Background catch tiles: 2 rows of 10 at 137-unit steps, each row 384 high.
    sheet(SHEET, 'white', svg(137, 384, '<rect width="137" height="384" fill="#FFFFFF"/>'))
    # Brush: its height (30) sets the stroke width; a soft round dab.
    file('gfx/Brush.png', svg(30, 30, '<circle cx="15" cy="15" r="15" fill="#FFFFFF"/>'))
    # Star particle: white so the emitter's colours tint it.
    body = '<path d="%s" fill="#FFFFFF"/>\n' % rounded_star_path(32, 34, 30, 13)
    body += '<path d="%s" fill="#FFFFFF" opacity="0.35" transform="translate(32,34) scale(1.1) translate(-32,-34)"/>\n' % rounded_star_path(32, 34, 30, 13)
    file('gfx/Stars.png', svg(64, 64, body))


def main():
    make_crayons()
    make_box()
    make_eraser()
    make_buttons()
    make_tiles()


if __name__ == '__main__':
    main()
