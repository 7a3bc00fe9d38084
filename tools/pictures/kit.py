"""Composes a colouring picture's SVG: parts as filled shapes stacked by
number (a later part hides an earlier one), the outline as every part's
shape stroked where no later part covers it, so each part is closed by
construction, plus detail lines and solid eyes. The art<id>.py beside this
file describe pictures with it; running one rewrites assets/pictures/Art<id>.svg
(or the folder named by PICROOT)."""
import math

INK = "#2E2A33"
FILLS = ["#9ED9E8", "#F5C4A1", "#FFD54F", "#E8614F", "#7FB77E", "#C49BF2", "#F49AC1", "#8FD3F4",
         "#B8C2CC", "#FFB27A", "#6C7FD8", "#D7B98E", "#A0D468", "#FF9999", "#5C6B8A", "#FFE3C7"]

def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s

def ellipse(cx, cy, rx, ry, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), t)

def circle(cx, cy, r):
    return '<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r))

def rect(x, y, w, h, r=0, rot=0, about=None):
    t = ""
    if rot:
        ax, ay = about if about else (x + w / 2, y + h / 2)
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(ax), f(ay))
    rr = ' rx="%s"' % f(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), rr, t)

def path(d):
    return '<path d="%s"/>' % d

def poly(*pts):
    return path("M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z")

def limb(x1, y1, x2, y2, w1, w2=None):
    """A rounded limb from (x1,y1) to (x2,y2), width w1 at the start and w2 at the end."""
    w2 = w1 if w2 is None else w2
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    a, b = w1 / 2, w2 / 2
    p1 = (x1 + nx * a, y1 + ny * a); p2 = (x2 + nx * b, y2 + ny * b)
    p3 = (x2 - nx * b, y2 - ny * b); p4 = (x1 - nx * a, y1 - ny * a)
    return path("M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s A %s %s 0 0 0 %s %s Z" % (
        f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1]), f(b), f(b), f(p3[0]), f(p3[1]),
        f(p4[0]), f(p4[1]), f(a), f(a), f(p1[0]), f(p1[1])))

class Picture:
    def __init__(self, pid, count):
        self.pid, self.count = pid, count
        self.parts = {k: [] for k in range(1, count + 1)}
        self.details = {k: [] for k in range(1, count + 1)}
        self.top = []      # strokes over everything
        self.fills = []    # solid ink over everything (eyes)
        self.colour = {}
        self.union = set(range(1, count + 1))
        self.masked = set()

    def add(self, k, *shapes):
        self.parts[k].extend(shapes)

    def detail(self, k, *ds):
        """Lines drawn with part k: later parts hide them."""
        self.details[k].extend(ds)

    def line(self, *ds):
        self.top.extend(ds)

    def eye(self, x, y, rx=6.5, ry=8.5):
        self.fills.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(x), f(y), f(rx), f(ry)))

    def ink(self, el):
        self.fills.append(el)

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               'width="1024" height="768" viewBox="0 0 1024 768">', "<defs>"]
        ids = {}
        for k in range(1, self.count + 1):
            assert self.parts[k], "part %d is empty" % k
            ids[k] = []
            for i, s in enumerate(self.parts[k]):
                sid = "s%d%s" % (k, chr(97 + i) if len(self.parts[k]) > 1 else "")
                ids[k].append(sid)
                out.append(s[:-2] + ' id="%s"/>' % sid)
        # What hides a shape's outline: every later part, and the other
        # shapes of its own part (a part's outline is the outline of its union).
        for k in range(1, self.count + 1):
            for i, sid in enumerate(ids[k]):
                hide = [s for j in range(k + 1, self.count + 1) for s in ids[j]]
                own = [s for s in ids[k] if s != sid] if k in self.union else []
                if hide or own:
                    out.append('<mask id="m%s" maskUnits="userSpaceOnUse" x="0" y="0" width="1024" height="768">'
                               '<rect width="1024" height="768" fill="#fff"/><g fill="#000">' % sid +
                               "".join('<use xlink:href="#%s"/>' % h for h in hide + own) + "</g></mask>")
                    self.masked.add(sid)
            if k < self.count:
                later = [s for j in range(k + 1, self.count + 1) for s in ids[j]]
                out.append('<mask id="d%d" maskUnits="userSpaceOnUse" x="0" y="0" width="1024" height="768">'
                           '<rect width="1024" height="768" fill="#fff"/><g fill="#000">' % k +
                           "".join('<use xlink:href="#%s"/>' % h for h in later) + "</g></mask>")
        out.append("</defs>")
        for k in range(1, self.count + 1):
            c = self.colour.get(k, FILLS[(k - 1) % len(FILLS)])
            out.append('<g id="part%d" fill="%s">' % (k, c) + "".join('<use xlink:href="#%s"/>' % s for s in ids[k]) + "</g>")
        out.append('<g id="lineart" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round">' % INK)
        for k in range(1, self.count + 1):
            for sid in ids[k]:
                out.append('<use xlink:href="#%s" mask="url(#m%s)"/>' % (sid, sid) if sid in self.masked
                           else '<use xlink:href="#%s"/>' % sid)
            if self.details[k]:
                body = "".join('<path d="%s"/>' % d for d in self.details[k])
                out.append(('<g mask="url(#d%d)">' % k + body + "</g>") if k < self.count else body)
        out.extend('<path d="%s"/>' % d for d in self.top)
        if self.fills:
            out.append('<g fill="%s" stroke="none">' % INK + "".join(self.fills) + "</g>")
        out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def write(self, root=None):
        import os
        here = os.path.dirname(os.path.abspath(__file__))
        root = root or os.environ.get("PICROOT", os.path.join(here, "..", "..", "assets", "pictures"))
        open("%s/Art%d.svg" % (root, self.pid), "w").write(self.svg())

def face(P, cx, cy, mood="smile", cheeks=True):
    """Eyes, nose, mouth of a face centred on (cx, cy)."""
    if mood == "wink":
        P.eye(cx - 32, cy)
        P.line("M %s %s Q %s %s %s %s" % (f(cx + 22), f(cy + 2), f(cx + 32), f(cy - 9), f(cx + 42), f(cy + 2)))
    else:
        P.eye(cx - 32, cy)
        P.eye(cx + 32, cy)
    P.line("M %s %s Q %s %s %s %s" % (f(cx - 6), f(cy + 16), f(cx), f(cy + 23), f(cx + 6), f(cy + 16)))
    if mood == "moustache":
        P.line("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(cx - 44), f(cy + 38), f(cx - 22), f(cy + 16), f(cx), f(cy + 30), f(cx + 22), f(cy + 16), f(cx + 44), f(cy + 38),
            f(cx + 22), f(cy + 58), f(cx), f(cy + 44), f(cx - 22), f(cy + 58), f(cx - 44), f(cy + 38)))
    elif mood == "laugh":
        P.line("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx - 28), f(cy + 34), f(cx + 28), f(cy + 34),
               f(cx + 26), f(cy + 76), f(cx), f(cy + 76), f(cx - 26), f(cy + 76), f(cx - 28), f(cy + 34)))
    else:
        P.line("M %s %s Q %s %s %s %s" % (f(cx - 26), f(cy + 36), f(cx), f(cy + 60), f(cx + 26), f(cy + 36)))
    if cheeks:
        P.line("M %s %s Q %s %s %s %s" % (f(cx - 62), f(cy + 28), f(cx - 54), f(cy + 34), f(cx - 46), f(cy + 28)),
               "M %s %s Q %s %s %s %s" % (f(cx + 46), f(cy + 28), f(cx + 54), f(cy + 34), f(cx + 62), f(cy + 28)))


def hair_frame(cx, cy, rx, ry, top, left, right, bottom):
    """Hair round a face: from the outer line (top y, left and right x, down to
    bottom y) back along the face's edge, so the face stays clear."""
    dy = bottom - cy
    dx = rx * math.sqrt(max(0.0, 1 - (dy / ry) ** 2))
    return path("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s L %s %s L %s %s A %s %s 0 1 0 %s %s Z" % (
        f(left), f(bottom), f(left), f(cy), f(left), f(top), f(cx), f(top), f(right), f(top), f(right), f(cy),
        f(right), f(bottom), f(cx + dx), f(bottom), f(rx), f(ry), f(cx - dx), f(bottom)))
