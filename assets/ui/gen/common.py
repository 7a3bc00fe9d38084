"""Shared drawing helpers for the screen pictures.

Every picture is written as a plain SVG whose width and height are its pixel size
(one pixel per design unit) and whose viewBox equals that size. SVG y grows down.
"""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..'))
INK = '#2E2A33'
FONT = 'Comfortaa'

# Friendly palette used across the screens.
SKY = '#4FC3F7'
SKY_DARK = '#2A9FD6'
SUN = '#FFCF00'
GRASS = '#36CF00'
LEAF = '#1E960C'
ROSE = '#FF9999'
CANDY = '#FF1266'
GRAPE = '#BA2196'
ORANGE = '#FF9933'
CREAM = '#FFF6E0'
WHITE = '#FFFFFF'


def f(v):
    """Compact number formatting (one decimal at most)."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def mix(c1, c2, t):
    """Blend two #rrggbb colours: t = 0 gives c1, t = 1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join('%02X' % round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def rgb(r, g, b):
    return '#%02X%02X%02X' % (r, g, b)


def darker(c, t=0.22):
    return mix(c, '#000000', t)


def lighter(c, t=0.45):
    return mix(c, '#FFFFFF', t)


def svg(w, h, body, defs=''):
    d = '<defs>%s</defs>\n' % defs if defs else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s%s\n</svg>\n' % (w, h, w, h, d, body))


# The language the pictures are drawn in: None for the game's own
# (Indonesian) pictures under sheets/ and files/, or a language folder name
# ('en') for the translated ones under lang/<folder>/. While a language is
# set, text() translates through TRANSLATIONS and write() keeps only the
# pictures whose lettering changed: the resolver falls back to the
# untranslated picture for every other name.
LANG = None
TRANSLATIONS = {}
_translated = False


def write(rel, content):
    global _translated
    if LANG:
        keep = _translated
        _translated = False
        if not keep:
            return None
        rel = os.path.join('lang', LANG, rel)
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write(content)
    return path


def sheet(name, frame, content):
    return write('sheets/%s/%s.svg' % (name, frame), content)


def file(path, content):
    return write('files/%s.svg' % path, content)


def ol(fill, sw=7, extra=''):
    """Fill with the house outline."""
    return ('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s'
            % (fill, INK, f(sw), (' ' + extra) if extra else ''))


def line_attr(colour=INK, sw=7):
    return ('fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
            % (colour, f(sw)))


def text(x, y, s, size, fill, sw=None, anchor='middle', spacing=0, stroke=INK):
    """Bold rounded text with a thick outline drawn under the fill."""
    global _translated
    if LANG and s in TRANSLATIONS:
        translated = TRANSLATIONS[s]
        # Much longer lettering is set smaller so that it keeps within the
        # picture (a quarter more fits the room every picture leaves).
        if len(translated) > 1.25 * len(s):
            scale = 1.25 * len(s) / float(len(translated))
            size *= scale
            if sw is not None:
                sw *= scale
        s = translated
        _translated = True
    if sw is None:
        sw = max(4, size * 0.16)
    common = ('x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="%s"'
              % (f(x), f(y), FONT, f(size), anchor))
    if spacing:
        common += ' letter-spacing="%s"' % f(spacing)
    out = ''
    if sw > 0:
        out += ('<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>\n'
                % (common, stroke, stroke, f(sw), s))
    out += '<text %s fill="%s">%s</text>\n' % (common, fill, s)
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append('%s,%s' % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return ' '.join(pts)


def star(cx, cy, r_out, fill, sw=6, r_in=None, rot=-90):
    if r_in is None:
        r_in = r_out * 0.5
    return '<polygon points="%s" %s/>\n' % (star_points(cx, cy, r_out, r_in, 5, rot), ol(fill, sw))


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star with soft tips (quadratic corners)."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = ''
    m = len(pts)
    for i in range(m):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * 0.18, p1[1] + (p0[1] - p1[1]) * 0.18)
        b = (p1[0] + (p2[0] - p1[0]) * 0.18, p1[1] + (p2[1] - p1[1]) * 0.18)
        d += ('M' if i == 0 else 'L') + '%s,%s Q%s,%s %s,%s ' % (f(a[0]), f(a[1]), f(p1[0]), f(p1[1]),
                                                                 f(b[0]), f(b[1]))
    return d + 'Z'


def heart_path(cx, cy, s):
    """A heart of about s units across centred near (cx, cy)."""
    k = s / 2.0
    return ('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z'
            % (f(cx), f(cy + k * 0.95),
               f(cx - k * 0.35), f(cy + k * 0.65), f(cx - k), f(cy + k * 0.25), f(cx - k), f(cy - k * 0.2),
               f(cx - k), f(cy - k * 0.75), f(cx - k * 0.2), f(cy - k * 0.85), f(cx), f(cy - k * 0.35),
               f(cx + k * 0.2), f(cy - k * 0.85), f(cx + k), f(cy - k * 0.75), f(cx + k), f(cy - k * 0.2),
               f(cx + k), f(cy + k * 0.25), f(cx + k * 0.35), f(cy + k * 0.65), f(cx), f(cy + k * 0.95)))


def round_button(size, face, icon, pressed=False, lip=8, sw=7):
    """A round push button: a darker lip under a flat face; the pressed look sinks the face onto
    the lip and darkens it. `icon(cx, cy, r)` returns the icon's SVG for the face."""
    r = size / 2.0 - sw / 2.0 - 1
    cx = size / 2.0
    cy_face = size / 2.0 - lip / 2.0
    body = ''
    if pressed:
        cy_face += lip
        face = darker(face, 0.15)
        body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(cy_face), f(r - lip / 2.0), ol(face, sw))
    else:
        body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(cy_face + lip), f(r - lip / 2.0),
                                                             ol(darker(face, 0.3), sw))
        body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(cy_face), f(r - lip / 2.0), ol(face, sw))
    rr = r - lip / 2.0
    body += ('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" %s opacity="0.45"/>\n'
             % (f(cx - rr * 0.62), f(cy_face - rr * 0.35), f(rr * 0.72), f(rr * 0.72),
                f(cx - rr * 0.05), f(cy_face - rr * 0.72), line_attr(WHITE, max(5, rr * 0.12))))
    body += icon(cx, cy_face, rr)
    return svg(size, size, body)


def pill_button(w, h, face, content, pressed=False, lip=8, sw=7):
    """A rounded-rectangle push button with a lip; `content(cx, cy)` draws its label."""
    rx = (h - lip) / 2.0 - sw
    x0, y0 = sw / 2.0 + 1, sw / 2.0 + 1
    fw, fh = w - sw - 2, h - lip - sw - 2
    body = ''
    dy = 0
    if pressed:
        dy = lip
        face = darker(face, 0.15)
    else:
        body += ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>\n'
                 % (f(x0), f(y0 + lip), f(fw), f(fh), f(min(rx, 40)), ol(darker(face, 0.3), sw)))
    body += ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>\n'
             % (f(x0), f(y0 + dy), f(fw), f(fh), f(min(rx, 40)), ol(face, sw)))
    body += ('<path d="M%s,%s L%s,%s" %s opacity="0.45"/>\n'
             % (f(x0 + 22), f(y0 + dy + 12), f(x0 + fw * 0.45), f(y0 + dy + 12), line_attr(WHITE, 6)))
    body += content(w / 2.0, y0 + dy + fh / 2.0)
    return svg(w, h, body)


def cloud(cx, cy, s, fill='#FFFFFF', sw=6):
    """A puffy cloud about 160*s wide."""
    d = ('M%s,%s ' % (f(cx - 70 * s), f(cy + 20 * s)) +
         'a30,30 0 0 1 %s,%s ' % (f(20 * s), f(-48 * s)) +
         'a40,40 0 0 1 %s,%s ' % (f(62 * s), f(-18 * s)) +
         'a32,32 0 0 1 %s,%s ' % (f(52 * s), f(28 * s)) +
         'a26,26 0 0 1 %s,%s Z' % (f(6 * s), f(38 * s)))
    return '<path d="%s" %s/>\n' % (d.replace('a30,30', 'a%s,%s' % (f(30 * s), f(30 * s)))
                                    .replace('a40,40', 'a%s,%s' % (f(40 * s), f(40 * s)))
                                    .replace('a32,32', 'a%s,%s' % (f(32 * s), f(32 * s)))
                                    .replace('a26,26', 'a%s,%s' % (f(26 * s), f(26 * s))), ol(fill, sw))


def sky_hills(w, h, top='#8FDBFF', bottom='#DDF5FF', hill1='#8EE06B', hill2='#5FC93F', clouds=True):
    """A friendly landscape background: sky, clouds, two rolling hills."""
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (top, bottom))
    body = '<rect width="%d" height="%d" fill="url(#sky)"/>\n' % (w, h)
    if clouds:
        body += cloud(w * 0.12, h * 0.16, 0.9, sw=5) + cloud(w * 0.55, h * 0.1, 0.7, sw=5) + cloud(w * 0.86, h * 0.24, 1.0, sw=5)
    body += ('<path d="M-20,%s Q%s,%s %s,%s T%s,%s L%s,%s L-20,%s Z" %s/>\n'
             % (f(h * 0.72), f(w * 0.25), f(h * 0.58), f(w * 0.5), f(h * 0.7), f(w + 20), f(h * 0.66),
                f(w + 20), f(h + 20), f(h + 20), ol(hill1, 6)))
    body += ('<path d="M-20,%s Q%s,%s %s,%s T%s,%s L%s,%s L-20,%s Z" %s/>\n'
             % (f(h * 0.86), f(w * 0.3), f(h * 0.76), f(w * 0.62), f(h * 0.86), f(w + 20), f(h * 0.82),
                f(w + 20), f(h + 20), f(h + 20), ol(hill2, 6)))
    return body, defs
