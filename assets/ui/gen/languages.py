"""The parents' sound and language switches, and the English pictures of every screen's lettering.

The switches are drawn in the game's own pictures (sheet SceneKhususOrtu). Then every script that
draws lettering runs again with English set (common.LANG): only the pictures whose text changed are
written, under lang/en/, which the build turns into the resource folder's en/ (see docs/uiart.md).
"""
import common
from common import *
import menu
import parents
import shared
import splash

ENGLISH = {
    'Khusus Orang Tua': 'For Parents',
    'Beri Nilai': 'Rate Us',
    'Mau keluar?': 'Leave now?',
    'Suka bermain Lukira?': 'Do you like Lukira?',
    'Ajak Ayah dan Bunda memberi nilai, ya!': 'Ask Mum or Dad to rate it!',
    'Khusus Ayah &amp; Bunda': 'For Mum &amp; Dad',
    'Ketuk warna sesuai urutan kata': 'Tap the colours in the order',
    'dari kiri ke kanan': 'of the words, left to right',
    'MERAH': 'RED',
    'KUNING': 'YELLOW',
    'HIJAU': 'GREEN',
    'UNGU': 'PURPLE',
    'BIRU': 'BLUE',
    'Musik': 'Music',
    'Efek': 'Sounds',
    'Di sini Ayah dan Bunda dapat mengatur musik': 'Here Mum and Dad can set the music',
    'dan mengenal pembuat Lukira.': 'and meet the makers of Lukira.',
    'Situs Web': 'Website',
    'Tentang Kami': 'About Us',
    'Dipersembahkan oleh': 'Presented by',
    'Kirim surel ke kami': 'Send us an e-mail',
    'Halo Ayah &amp; Bunda!': 'Hello Mum &amp; Dad!',
    'bermain &#8226; mewarnai &#8226; belajar': 'play &#8226; colour &#8226; learn',
}


def speaker_icon(on):
    def icon(cx, cy, r):
        s = r / 40.0
        out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy - 14), f(s * 0.8))
        out += '<path d="M-26,-10 L-14,-10 L2,-24 L2,24 L-14,10 L-26,10 Z" %s/>' % ol(WHITE, 6)
        if on:
            out += '<path d="M12,-10 Q20,0 12,10 M20,-20 Q34,0 20,20" %s/>' % line_attr(INK, 12)
            out += '<path d="M12,-10 Q20,0 12,10 M20,-20 Q34,0 20,20" %s/>' % line_attr(WHITE, 5)
        else:
            out += '<path d="M-30,-28 L28,28" %s/>' % line_attr(INK, 14)
            out += '<path d="M-30,-28 L28,28" %s/>' % line_attr(CANDY, 6)
        out += '</g>'
        out += text(cx, cy + r * 0.72, 'Efek', r * 0.28, WHITE, sw=r * 0.07)
        return out
    return icon


def language_icon(code, label):
    def icon(cx, cy, r):
        out = text(cx, cy + r * 0.12, code, r * 0.62, WHITE, sw=r * 0.14)
        out += text(cx, cy + r * 0.72, label, r * 0.24, WHITE, sw=r * 0.06)
        return out
    return icon


def switches():
    S = 'SceneKhususOrtu'
    sheet(S, 'ButtonEfekHidup', round_button(150, ORANGE, speaker_icon(True), False, lip=10))
    sheet(S, 'ButtonEfekMati', round_button(150, '#A7A0AE', speaker_icon(False), False, lip=10))
    # Each state names its language in that language, so neither needs translating.
    sheet(S, 'ButtonBahasaID', round_button(150, GRAPE, language_icon('ID', 'Bahasa'), False, lip=10))
    sheet(S, 'ButtonBahasaEN', round_button(150, SKY_DARK, language_icon('EN', 'Language'), False, lip=10))


def main():
    switches()
    common.LANG = 'en'
    common.TRANSLATIONS = ENGLISH
    try:
        menu.main()
        parents.main()
        shared.main()
        splash.main()
        switches()
    finally:
        common.LANG = None
        common.TRANSLATIONS = {}


if __name__ == '__main__':
    main()
