"""Pictures of the exit dialog, the parental gate, the parents' menu and the about page."""
from common import *

WORDS = [('Merah', 'MERAH', rgb(235, 40, 40)), ('Kuning', 'KUNING', rgb(255, 207, 0)),
         ('Hijau', 'HIJAU', rgb(54, 190, 0)), ('Ungu', 'UNGU', rgb(150, 60, 200)), ('Biru', 'BIRU', rgb(30, 120, 230))]


def door_icon(cx, cy, r):
    s = r / 40.0
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy), f(s))
    out += '<rect x="-22" y="-28" width="30" height="56" rx="5" %s/>' % ol(WHITE, 6)
    out += '<circle cx="2" cy="2" r="3.5" fill="%s"/>' % INK
    out += '<path d="M4,0 L28,0 M18,-10 L28,0 L18,10" %s/>' % line_attr(INK, 14)
    out += '<path d="M4,0 L28,0 M18,-10 L28,0 L18,10" %s/>' % line_attr(SUN, 6)
    return out + '</g>\n'


def stars_label(cx, cy):
    out = ''
    for i in range(3):
        out += '<path d="%s" %s/>' % (rounded_star_path(cx - 128 + i * 30, cy - 2, 13, 6), ol(SUN, 3))
    out += text(cx + 36, cy + 11, 'Beri Nilai', 30, WHITE, sw=7)
    return out


def set_in(picture, w, h, dx, dy):
    """The picture (an svg() text) placed at (dx, dy) in a larger transparent w x h one."""
    inner = picture[picture.index('>', picture.index('<svg')) + 1:picture.rindex('</svg>')]
    return svg(w, h, '<g transform="translate(%s,%s)">%s</g>' % (f(dx), f(dy), inner))


def dialog():
    S = 'DialogKeluar'
    sheet(S, 'TitleKeluar', svg(620, 110, text(310, 76, 'Mau keluar?', 66, CANDY, sw=14)))
    # Five stars fill the card between the heading and the question; the picture is taller than the
    # two lines of text so that they keep their place below its centre.
    body = ''
    for i, (dx, dy, r) in enumerate(((-150, 54, 24), (-76, 32, 30), (0, 24, 38), (76, 32, 30), (150, 54, 24))):
        body += '<path d="%s" %s/>\n' % (rounded_star_path(320 + dx, dy, r, r * 0.47), ol(SUN, 6))
    body += text(320, 139, 'Suka bermain Lukira?', 34, INK, sw=0)
    body += text(320, 185, 'Ajak Ayah dan Bunda memberi nilai, ya!', 30, '#6A5F73', sw=0)
    sheet(S, 'Teksreview', svg(640, 300, body))
    sheet(S, 'ButtonReview1', pill_button(340, 96, ORANGE, stars_label, False))
    # The leave button comes to rest with its centre 58 units from the top edge: it is drawn in the
    # lower part of a taller picture, so the whole button shows below the edge.
    for k, pressed in ((1, False), (2, True)):
        sheet(S, 'ButtonKeluar%d' % k, set_in(round_button(130, CANDY, door_icon, pressed, lip=10), 130, 170, 0, 36))


def gate():
    S = 'ScenePersetujuan'
    # Hanging sign: it stands high (centre above the top edge), only its board hangs into view.
    w, h = 560, 260
    body = '<path d="M130,0 L150,170 M430,0 L410,170" %s/>\n' % line_attr(INK, 6)
    body += '<rect x="10" y="158" width="540" height="94" rx="40" %s/>\n' % ol(GRAPE, 7)
    body += text(280, 218, 'Khusus Ayah &amp; Bunda', 38, WHITE, sw=9)
    sheet(S, 'TeksHanyaUntukAyah', svg(w, h, body))
    body = text(380, 36, 'Ketuk warna sesuai urutan kata', 34, INK, sw=0)
    body += text(380, 78, 'dari kiri ke kanan', 28, '#6A5F73', sw=0)
    sheet(S, 'TeksPersetujuan', svg(760, 96, body))
    # The words are plain dark lettering on a card, so only a reader can tell them apart. One
    # size for all five, small enough that the longest (KUNING) keeps clear of the card's edge.
    for name, word, col in WORDS:
        body = '<rect x="6" y="6" width="228" height="88" rx="26" %s/>\n' % ol(WHITE, 7)
        body += text(120, 64, word, 38, INK, sw=0, spacing=2)
        sheet(S, 'TeksWarna' + name, svg(240, 100, body))

        def blob(cx, cy, r):
            return ''
        sheet(S, 'ButtonWarna%s1' % name, round_button(124, col, blob, False, lip=10))
        sheet(S, 'ButtonWarna%s2' % name, round_button(124, col, blob, True, lip=10))


def note_icon(on):
    def icon(cx, cy, r):
        s = r / 40.0
        out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy - 16), f(s * 0.85))
        out += '<path d="M-8,14 L-8,-22 L20,-28 L20,8" %s/>' % line_attr(INK, 14)
        out += '<path d="M-8,14 L-8,-22 L20,-28 L20,8" %s/>' % line_attr(WHITE, 6)
        out += '<ellipse cx="-15" cy="16" rx="10" ry="8" %s/>' % ol(WHITE, 5)
        out += '<ellipse cx="13" cy="10" rx="10" ry="8" %s/>' % ol(WHITE, 5)
        if not on:
            out += '<path d="M-28,-30 L30,28" %s/>' % line_attr(INK, 14)
            out += '<path d="M-28,-30 L30,28" %s/>' % line_attr(CANDY, 6)
        out += '</g>'
        out += text(cx, cy + r * 0.72, 'Musik', r * 0.28, WHITE, sw=r * 0.07)
        return out
    return icon


def gear_icon(cx, cy, r):
    import math
    s = r / 40.0
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy - 14), f(s * 0.9))
    pts = []
    for i in range(16):
        rr = 26 if i % 2 == 0 else 19
        a = math.radians(i * 22.5)
        pts.append('%s,%s' % (f(rr * math.cos(a)), f(rr * math.sin(a))))
    out += '<polygon points="%s" %s/>' % (' '.join(pts), ol(WHITE, 6))
    out += '<circle cx="0" cy="0" r="8" %s/>' % ol(SKY, 5)
    out += '</g>'
    out += text(cx, cy + r * 0.72, 'Info', r * 0.28, WHITE, sw=r * 0.07)
    return out


def parents_menu():
    S = 'SceneKhususOrtu'
    body = text(400, 44, 'Di sini Ayah dan Bunda dapat mengatur musik', 30, INK, sw=0)
    body += text(400, 90, 'dan mengenal pembuat Lukira.', 30, INK, sw=0)
    sheet(S, 'TeksSambutan', svg(800, 110, body))
    sheet(S, 'ButtonMusikHidup', round_button(220, GRASS, note_icon(True), False, lip=12))
    sheet(S, 'ButtonMusikMati', round_button(220, '#A7A0AE', note_icon(False), False, lip=12))
    sheet(S, 'ButtonPengaturan1', round_button(220, SKY, gear_icon, False, lip=12))
    sheet(S, 'ButtonPengaturan2', round_button(220, SKY, gear_icon, True, lip=12))


def letter_icon(letter, size_k=1.0):
    def icon(cx, cy, r):
        return text(cx, cy + r * 0.36 * size_k, letter, r * 1.05 * size_k, WHITE, sw=r * 0.16)
    return icon


def envelope_icon(cx, cy, r):
    s = r / 40.0
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy), f(s))
    out += '<rect x="-30" y="-20" width="60" height="40" rx="6" %s/>' % ol(WHITE, 6)
    out += '<path d="M-26,-16 L0,4 L26,-16" %s/>' % line_attr(INK, 6)
    return out + '</g>\n'


def globe_label(cx, cy):
    out = '<circle cx="%s" cy="%s" r="24" %s/>' % (f(cx - 86), f(cy), ol(SKY, 5))
    out += '<path d="M%s,%s L%s,%s M%s,%s Q%s,%s %s,%s" %s/>' % (
        f(cx - 110), f(cy), f(cx - 62), f(cy), f(cx - 86), f(cy - 24), f(cx - 102), f(cy), f(cx - 86), f(cy + 24),
        line_attr(INK, 4))
    out += '<ellipse cx="%s" cy="%s" rx="11" ry="24" %s/>' % (f(cx - 86), f(cy), line_attr(INK, 4))
    out += text(cx + 38, cy + 10, 'Studio Lukira', 26, WHITE, sw=7)
    return out


def about():
    S = 'SceneSettings'
    sheet(S, 'TeksSettings', svg(500, 96, text(250, 66, 'Tentang Kami', 58, SKY, sw=13)))
    # The two captions sit just above their buttons: lettering in the upper part of the picture.
    sheet(S, 'TeksPersembahan', svg(320, 44, text(160, 26, 'Dipersembahkan oleh', 25, INK, sw=0)))
    sheet(S, 'TeksEmail', svg(320, 44, text(160, 26, 'Kirim surel ke kami', 25, INK, sw=0)))
    sheet(S, 'ButtonGPlus1', round_button(150, '#E5533D', letter_icon('g+', 0.8)))
    sheet(S, 'ButtonFb1', round_button(150, '#3B66C4', letter_icon('f')))
    sheet(S, 'ButtonTwitter1', round_button(150, '#3DB1F0', letter_icon('t')))
    sheet(S, 'ButtonEmail1', round_button(112, ORANGE, envelope_icon))
    sheet(S, 'ButtonTavi1', pill_button(300, 96, GRASS, globe_label))


def main():
    dialog()
    gate()
    parents_menu()
    about()


if __name__ == '__main__':
    main()
