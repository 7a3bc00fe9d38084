#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets under the given folder (default
fuzz/seeds, which is committed): one folder per target. The JPEG seeds of
fuzz/seeds/image are 8 x 6, 9 x 7 (progressive) and 5 x 4 (grey) pictures
written once with libjpeg and kept as they are."""
import io, os, struct, sys, zipfile, zlib

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "seeds")


def write(target, name, data):
    os.makedirs(f"{out}/{target}", exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(f"{out}/{target}/{name}", mode) as f:
        f.write(data)


for i, text in enumerate(['{"song": [1, 3, 5, 3, 1]}', '{"song": []}', '{"other": 1}', '[1]',
                          '{"song": [1, "a", 2.5]}', '{"song": [1], "x": [[[[{}]]]]}']):
    write("melody", f"{i}.json", text)


def archive(entries, method=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as z:
        for name, data in entries:
            z.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()


zips = [
    [("Resources/", ""), ("Resources/gfx/a.txt", "alpha"), ("Resources/b.bin", "b" * 9000)],
    [("../evil.txt", "x")],
    [("Resources/../../evil.txt", "x")],
    [("/abs.txt", "x")],
    [("C:evil.txt", "x")],
    [("a\\..\\..\\evil.txt", "x")],
    [("dat.zip", "x"), ("Resources/sub/file", "y")],
]
for i, entries in enumerate(zips):
    write("unzip", f"{i}.zip", archive(entries))
    write("zip", f"{i}.zip", archive(entries))
write("unzip", "stored.zip", archive(zips[0], zipfile.ZIP_STORED))
write("unzip", "empty.zip", archive([]))
write("zip", "key.zip", archive([("a.txt", "k" * 100), ("b.txt", "abc")]))


def png(width, height, colour_type, depth, rows, interlace=0, extra=b""):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


write("image", "rgba.png", png(3, 2, 6, 8, b"".join(b"\0" + bytes(range(r, r + 12)) for r in range(2))))
write("image", "palette.png", png(4, 2, 3, 8, b"\0\0\1\0\1" * 2,
                                  extra=b"\0\0\0\x06PLTE\xff\0\0\0\xff\0" + struct.pack(">I", zlib.crc32(b"PLTE\xff\0\0\0\xff\0"))))
write("image", "gray1.png", png(8, 2, 0, 1, b"\0\xaa" * 2))
write("image", "rgb16.png", png(2, 2, 2, 16, (b"\0" + b"\x12\x34" * 6) * 2))
write("image", "interlaced.png", png(3, 3, 6, 8, b"\0" * 40, interlace=1))
write("image", "huge-header.png", png(16384, 16384, 6, 8, b"\0"))

page = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>{}</dict>" \
       "<key>metadata</key><dict><key>textureFileName</key><string>p.png</string></dict></dict></plist>"
frame = "<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>" \
        "<key>rotated</key><false/><key>sourceSize</key><string>{{{},{}}}</string></dict>"
write("sheet", "two.plist", page.format(frame.format("a.png", 0, 0, 8, 8, 8, 8) + frame.format("b.png", 8, 0, 4, 4, 6, 6)))
write("sheet", "outside.plist", page.format(frame.format("a.png", 60, 60, 8, 8, 8, 8)))
write("sheet", "nan.plist", page.format(frame.format("a.png", "nan", 0, 8, 8, 8, 8)))
write("sheet", "empty.plist", page.format(""))

atlas = "page.png\nsize 64 64\nhand 0 0 16 16\nhead 16 0 16 16\n"
skeleton = """{"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 30, "length": 20}],
 "skin": {"hand": {"hand": {"width": 16, "height": 16}}, "head": {"face": {"region": "head", "width": 16, "height": 16}}},
 "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}, {"name": "head", "bone": "root", "attachment": "face"}],
 "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 40, "curve": "stepped"},
   {"time": 1, "value": 0}], "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 5, "y": -5}],
   "scale": [{"time": 0.2, "x": 1, "y": 1}, {"time": 0.8, "x": 2, "y": 0.5}]}}}, "rest": {}}}"""
write("skeleton", "arm.txt", atlas + "\n---\n" + skeleton)
write("skeleton", "bad-atlas.txt", "page.png\nsize 64 64\nevil 2147483647 0 1 1\n---\n" + skeleton)
write("skeleton", "json-only.txt", skeleton)

settings = ('{"contentBase":"https://c.example","apiKey":"0123456789abcdef0123456789abcdef","packageName":"p",'
            '"moreAppsUrl":"https://m.example/brand/ombira","fallbackKey":"' + "q" * 122 + '"}')
write("settings", "good.json", settings)
write("settings", "short-key.json", settings.replace("q" * 122, "qq"))
write("settings", "number.json", '{"contentBase": 5}')

write("script", "visit.txt", "# a visit\nwait 1.5\nshot a.png\ntap 763 285\ndown 1 2\nmove 3 4\nup 5 6\nkey back\n"
                             "window 1024x768\nminimize\nrestore\nkey f11\n")
write("script", "bad.txt", "wait 1e9\nshot ../x.png\n")

write("store", "plain.txt", "49O50a51b")
write("store", "digits.txt", "9" * 40 + "a107b")
write("store", "bool.txt", "31a25b30c14d" * 3)
