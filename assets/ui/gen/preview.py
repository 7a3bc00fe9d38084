"""Developer preview: render the pictures with rsvg-convert and compose rough screens.

Usage: python3 preview.py OUTDIR   (needs rsvg-convert; not part of the build)
"""
import os
import re
import subprocess
import sys

from common import ROOT

OUT = sys.argv[1] if len(sys.argv) > 1 else '/tmp/uiprev'


def png_of(rel):
    """Render assets/ui/<rel> to OUT and return the PNG's file name and its size."""
    src = os.path.join(ROOT, rel)
    name = rel.replace('/', '_').replace('.svg', '.png')
    dst = os.path.join(OUT, name)
    subprocess.run(['rsvg-convert', '-o', dst, src], check=True)
    head = open(src).read(400)
    w = int(re.search(r'width="(\d+)"', head).group(1))
    h = int(re.search(r'height="(\d+)"', head).group(1))
    return name, w, h


def frame(sheet, name):
    return 'sheets/%s/%s.svg' % (sheet, name)


def gfile(path):
    return 'files/%s.svg' % path


def compose(out_name, items, W=1024, H=768, bg='#888888'):
    """items: (rel, x, y[, scale[, opacity]]) in design units, centre anchor, y up."""
    body = '<rect width="%d" height="%d" fill="%s"/>\n' % (W, H, bg)
    for it in items:
        rel, x, y = it[0], it[1], it[2]
        s = it[3] if len(it) > 3 else 1.0
        op = it[4] if len(it) > 4 else 1.0
        name, w, h = png_of(rel)
        body += ('<image href="%s" x="%g" y="%g" width="%g" height="%g" opacity="%g"/>\n'
                 % (name, x - w * s / 2, (H - y) - h * s / 2, w * s, h * s, op))
    path = os.path.join(OUT, out_name + '.svg')
    with open(path, 'w') as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n%s</svg>\n' % (W, H, body))
    subprocess.run(['rsvg-convert', '-o', os.path.join(OUT, out_name + '.png'), path], check=True)


def grid(out_name, rels, cols=6, cell=200, bg='#BBBBBB'):
    """A contact sheet of pictures, each scaled to fit its cell."""
    rows = (len(rels) + cols - 1) // cols
    body = '<rect width="%d" height="%d" fill="%s"/>\n' % (cols * cell, rows * cell, bg)
    for i, rel in enumerate(rels):
        name, w, h = png_of(rel)
        s = min(1.0, (cell - 10) / max(w, h))
        x = (i % cols) * cell + (cell - w * s) / 2
        y = (i // cols) * cell + (cell - h * s) / 2
        body += '<image href="%s" x="%g" y="%g" width="%g" height="%g"/>\n' % (name, x, y, w * s, h * s)
    path = os.path.join(OUT, out_name + '.svg')
    with open(path, 'w') as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n%s</svg>\n'
                 % (cols * cell, rows * cell, body))
    subprocess.run(['rsvg-convert', '-o', os.path.join(OUT, out_name + '.png'), path], check=True)


def canvas_screen():
    L = 'SceneLukira'
    items = [(frame(L, 'white'), -99.5 + 137 * i, y) for y in (192, 576) for i in range(10)]
    items.append((frame(L, 'KardusCrayonBelakang'), 946, 326))
    names = ['01Merah', '02Jingga', '03Kuning', '04HijauMuda', '05HijauTua', '06BiruMuda', '07BiruTua',
             '08SoftPink', '09PinkCandy', '10Ungu', '11CoklatMuda', '12CoklatTua']
    for k, n in enumerate(names):
        x = 1010 - (50 if k == 11 else 0)
        items.append((frame(L, 'CrayonWarna' + n), x, 61 + 48 * k))
    items += [(frame(L, 'KardusCrayonDepan'), 981, 326), (frame(L, 'CrayonTutup'), 1030, 563),
              (frame(L, 'Penghapus'), 1016, 89), (frame(L, 'PenghapusTutup'), 1031, 89),
              (gfile('gfx/ButtonBack1.png'), 60, 708), (frame(L, 'ButtonCapture1'), 60, 60),
              (frame(L, 'ButtonCrayon2'), 992, 562)]
    compose('canvas', items)
    # pattern mode, wide screen
    items2 = [it for it in items if 'CrayonWarna' not in it[0]]
    for k in range(12):
        items2.insert(21 + k, (frame(L, 'CrayonPola%02d' % (k + 1)), 1010 + 171 - (50 if k == 3 else 0), 61 + 48 * k))
    items2 = [(it[0], it[1] + 171 if 'CrayonPola' not in it[0] else it[1], it[2]) for it in items2]
    compose('canvas_wide', items2, W=1366)
    tiles = []
    for p in range(1, 13):
        for i in range(3):
            for j in range(2):
                tiles.append((frame(L, 'Pola%d' % p), 50 + i * 100 + ((p - 1) % 4) * 330, 50 + j * 100 + ((p - 1) // 4) * 240))
    compose('patterns', tiles, W=1320, H=720)


def chooser_screen():
    P = 'ScenePilihGambar'
    items = [(gfile('gfx/ScenePilihGambar/BGPilihGambar.jpg'), 512, 384)]
    for i, x in enumerate((546, 574, 603, 633, 661)):
        items.append((frame(P, 'IconPageAktif' if i == 1 else 'IconPageNonaktif'), x, 50))
    items += [(frame(P, 'ButtonNext1'), 745, 57), (frame(P, 'ButtonPrevious2'), 461, 57),
              (gfile('gfx/ButtonBack1.png'), 60, 708)]
    compose('chooser', items)


def curtain_screen():
    compose('curtain', [(gfile('gfx/transisi.png'), 512, 384), (frame('SceneMenu', 'Title'), 512, 384),
                        (gfile('gfx/eraser.png'), 977, 384)], W=1366)


def shared_screen():
    grid('shared', [gfile('gfx/PanelNotifikasi.png'), gfile('gfx/TeksHaloAyah.png'), gfile('internal/AdColor.png'),
                    gfile('internal/Loader.png'), gfile('gfx/eraser.png'), gfile('gfx/BGNotifikasi.jpg')], cols=3, cell=400)


def menu_screen():
    M = 'SceneMenu'
    items = [(gfile('gfx/SceneMenu/BGMenu.jpg'), 512, 384), (frame(M, 'Icon1'), 70, 691, 0.65),
             (frame(M, 'ButtonMoreApps'), 70, 691), (gfile('internal/AdColor.png'), 70 - 65 + 18, 691 + 65 - 18, 0.65),
             (frame(M, 'Chara1B'), 460, 211), (frame(M, 'Chara1'), 460, 211, 1, 0.5), (frame(M, 'Chara2'), 238, 165),
             (frame(M, 'KipasCrayon'), 1091, -51), (frame(M, 'Kuas'), 1038, 428), (frame(M, 'Setip'), 273, 632),
             (frame(M, 'Title'), 692, 570), (frame(M, 'ButtonKhususOrtu1'), 198, 30), (frame(M, 'ButtonPlay1'), 763, 285)]
    compose('menu', items)


def splash_screen():
    S = 'SceneSplash'
    compose('splash', [(gfile('gfx/SceneSplash/splash.jpg'), 512, 384), (frame(S, 'Line'), 300, 500),
                       (frame(S, 'Stroke'), 512, 384), (frame(S, 'TextTaviMedia'), 517, 318, 0.9),
                       (frame(S, 'TextLink'), 512, 260), (frame(S, 'LogoM'), 512, 394), (frame(S, 'LogoT'), 512, 428)])


def parents_screen():
    D, G, K, S = 'DialogKeluar', 'ScenePersetujuan', 'SceneKhususOrtu', 'SceneSettings'
    compose('exit', [(gfile('gfx/BGNotifikasi.jpg'), 512, 384), (gfile('gfx/PanelNotifikasi.png'), 512, 384),
                     (frame(D, 'TitleKeluar'), 512, 580), (frame(D, 'Teksreview'), 512, 354),
                     (gfile('gfx/ButtonClose1.png'), 862, 614), (frame(D, 'ButtonKeluar1'), 110, 710),
                     (frame(D, 'ButtonReview1'), 512, 220), (gfile('internal/AdColor.png'), 512 + 170 - 23, 220 + 48 - 23, 0.65)])
    items = [(gfile('gfx/BGNotifikasi.jpg'), 512, 384), (gfile('gfx/PanelNotifikasi.png'), 512, 384),
             (frame(G, 'TeksHanyaUntukAyah'), 512, 807), (frame(G, 'TeksPersetujuan'), 512, 516),
             (frame(G, 'TeksWarnaMerah'), 297, 399, 0.85), (frame(G, 'TeksWarnaUngu'), 512, 399, 0.85),
             (frame(G, 'TeksWarnaBiru'), 727, 399, 0.85), (gfile('gfx/ButtonClose1.png'), 60, 708)]
    for n, x in (('Merah', 223), ('Kuning', 368), ('Hijau', 512), ('Ungu', 657), ('Biru', 801)):
        items.append((frame(G, 'ButtonWarna%s%d' % (n, 2 if n == 'Hijau' else 1)), x, 260))
    compose('gate', items)
    compose('ortu', [(gfile('gfx/BGNotifikasi.jpg'), 512, 384), (gfile('gfx/TeksHaloAyah.png'), 704, 702),
                     (frame(K, 'TeksSambutan'), 505, 563), (gfile('gfx/ButtonClose1.png'), 60, 708),
                     (frame(K, 'ButtonMusikHidup'), 306, 354), (frame(K, 'ButtonPengaturan1'), 718, 354),
                     (frame(K, 'ButtonMusikMati'), 306, 120, 0.5), (frame(K, 'ButtonPengaturan2'), 718, 120, 0.5)])
    compose('about', [(gfile('gfx/BGNotifikasi.jpg'), 512, 384), (gfile('gfx/TeksHaloAyah.png'), 704, 703),
                      (frame(S, 'TeksPersembahan'), 837, 246), (frame(S, 'TeksEmail'), 273, 249),
                      (frame(S, 'TeksSettings'), 512, 530), (gfile('gfx/ButtonClose1.png'), 60, 708),
                      (frame(S, 'ButtonGPlus1'), 286, 371), (frame(S, 'ButtonFb1'), 512, 371),
                      (frame(S, 'ButtonTwitter1'), 737, 371), (frame(S, 'ButtonEmail1'), 273, 171),
                      (frame(S, 'ButtonTavi1'), 843, 175)])


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    which = sys.argv[2:] or ['canvas']
    for w in which:
        globals()[w + '_screen']()
