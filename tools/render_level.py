#!/usr/bin/env python3
"""Renders a preview picture of a level map file (all nine tile layers without parallax, with the
object boxes outlined): python3 tools/render_level.py content/maps/start.tmx out.png [scale]"""

import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import Canvas, read_png  # noqa: E402
import tiledefs as T  # noqa: E402

COLORS = {"Scenery": (80, 220, 255, 255), "Objects": (255, 230, 60, 255), "Foes": (255, 60, 60, 255),
          "Decorations": (200, 120, 255, 255)}


def render(path, out, scale=1):
    root = ET.parse(path).getroot()
    base = os.path.dirname(path)
    sheets = [read_png(os.path.normpath(os.path.join(base, ts.find("image").get("source"))))
              for ts in root.findall("tileset")]
    w, h = int(root.get("width")), int(root.get("height"))
    pic = Canvas(w * 16, h * 16, (0, 0, 0, 255))
    layers = root.findall("layer")
    for layer in layers[:9]:
        data = layer.find("data")
        if data.get("encoding") == "csv":
            ids = [int(p) for p in data.text.split(",")]
        else:
            ids = [int(t.get("gid")) for t in data.findall("tile")]
        for i, g in enumerate(ids[:w * h]):
            g &= 0x1FFFFFFF
            if not g or 10821 <= g <= 10825:
                continue
            sheet, row, col = T.position(g)
            pic.blit(sheets[sheet - 1], (i % w) * 16, (i // w) * 16, col * 16, row * 16, 16, 16)
    for group in root.findall("objectgroup"):
        color = COLORS.get(group.get("name"), (255, 255, 255, 255))
        factor = 0.25 if group.get("name") == "Foes" else 1.0
        for o in group.findall("object"):
            x, y = int(float(o.get("x")) * factor), int(float(o.get("y")) * factor)
            ow, oh = int(float(o.get("width", 16))), int(float(o.get("height", 16)))
            if group.get("name") == "Foes":
                x, y = x - 8, y - 8
            pic.frame(x, y, max(ow, 2), max(oh, 2), color)
    if scale > 1:
        big = Canvas(pic.width * scale, pic.height * scale)
        for yy in range(pic.height):
            for xx in range(pic.width):
                c = pic.get(xx, yy)
                big.rect(xx * scale, yy * scale, scale, scale, c)
        pic = big
    pic.save(out)


if __name__ == "__main__":
    render(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1)
