#!/usr/bin/env python3
"""Writes seed inputs for the fuzz targets: fuzz/seeds/melody and fuzz/seeds/unzip under the given folder."""
import io, os, sys, zipfile

out = sys.argv[1] if len(sys.argv) > 1 else "fuzz-seeds"
os.makedirs(f"{out}/melody", exist_ok=True)
os.makedirs(f"{out}/unzip", exist_ok=True)
for i, text in enumerate(['{"song": [1, 3, 5, 3, 1]}', '{"song": []}', '{"other": 1}', '[1]',
                          '{"song": [1, "a", 2.5]}', '{"song": [1], "x": [[[[{}]]]]}']):
    open(f"{out}/melody/{i}.json", "w").write(text)

def archive(entries, method=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as z:
        for name, data in entries:
            z.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()

seeds = [
    [("Resources/", ""), ("Resources/gfx/a.txt", "alpha"), ("Resources/b.bin", "b" * 9000)],
    [("../evil.txt", "x")],
    [("ok/../../evil.txt", "x")],
    [("/abs.txt", "x")],
    [("C:evil.txt", "x")],
    [("a\\..\\..\\evil.txt", "x")],
    [("folder/", ""), ("folder/sub/file", "y")],
]
for i, entries in enumerate(seeds):
    open(f"{out}/unzip/{i}.zip", "wb").write(archive(entries))
open(f"{out}/unzip/stored.zip", "wb").write(archive(seeds[0], zipfile.ZIP_STORED))
open(f"{out}/unzip/empty.zip", "wb").write(archive([]))
