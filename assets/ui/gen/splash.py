"""Pictures of the splash screen: background, speed lines, brush stroke, logo, texts."""
from common import *

SHEET = 'SceneSplash'


def main():
    w, h = 1024, 768
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.7">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FFE9B0"/></radialGradient>')
    file('gfx/SceneSplash/splash.jpg', svg(w, h, '<rect width="1024" height="768" fill="url(#g)"/>', defs))
    # speed line, 600 x 16: a streak that fades towards its tail on the left
    defs = ('<linearGradient id="l" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (ORANGE, CANDY))
    sheet(SHEET, 'Line', svg(600, 16, '<rect x="0" y="2" width="596" height="12" rx="6" fill="url(#l)"/>', defs))
    # brush stroke behind the logo, 720 x 300
    # Its lower edge runs well below the studio name, which sits low on it, and above the tagline.
    d = ('M40,170 C90,70 260,60 380,80 C520,100 640,60 690,120 C725,170 690,246 560,252 '
         'C440,258 300,260 190,254 C90,248 18,228 40,170 Z')
    body = '<path d="%s" fill="%s"/>\n' % (d, SKY)
    body += '<path d="M90,150 C200,110 330,118 450,128" %s opacity="0.5"/>\n' % line_attr(WHITE, 14)
    for x, y, r in ((690, 60, 16), (36, 268, 12), (706, 262, 9)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="%s"/>\n' % (x, y, r, SKY)
    sheet(SHEET, 'Stroke', svg(720, 300, body))
    # logo, lower piece (a rainbow smile) 320 x 96 and upper piece (a star) 130 x 130
    body = ''
    cols = [CANDY, SUN, GRASS]
    for i, c in enumerate(cols):
        rr = 140 - i * 22
        body += '<path d="M%s,10 A%s,%s 0 0 0 %s,10" %s/>\n' % (f(160 - rr), f(rr), f(rr * 0.55), f(160 + rr), line_attr(INK, 26))
        body += '<path d="M%s,10 A%s,%s 0 0 0 %s,10" %s/>\n' % (f(160 - rr), f(rr), f(rr * 0.55), f(160 + rr), line_attr(c, 14))
    sheet(SHEET, 'LogoM', svg(320, 96, body))
    body = '<path d="%s" %s/>\n' % (rounded_star_path(65, 69, 58, 27), ol(SUN, 8))
    body += '<ellipse cx="52" cy="66" rx="5" ry="8" fill="%s"/><ellipse cx="78" cy="66" rx="5" ry="8" fill="%s"/>' % (INK, INK)
    body += '<path d="M52,84 Q65,94 78,84" %s/>' % line_attr(INK, 5)
    sheet(SHEET, 'LogoT', svg(130, 130, body))
    sheet(SHEET, 'TextTaviMedia', svg(520, 80, text(260, 56, 'Studio Lukira', 50, INK, sw=0)))
    # The tagline shows where the studio name is and slides down from there: its lettering sits in
    # the lower part of a taller picture, so it starts clear below the name.
    sheet(SHEET, 'TextLink', svg(520, 120, text(260, 111, 'bermain &#8226; mewarnai &#8226; belajar', 26, ORANGE, sw=0)))


if __name__ == '__main__':
    main()
