"""Small RGBA canvas and PNG writer for the content scripts (standard library only), and the helpers
the art scripts share: where to write, saving a set of sheets, hit-flash silhouettes."""

import os
import struct
import sys
import zlib

TRANSPARENT = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)


def hash01(*values):
    """Deterministic pseudo-random number in [0, 1) from integers (stable across runs and Pythons)."""
    h = 2166136261
    for v in values:
        for b in struct.pack("<I", int(v) & 0xFFFFFFFF):
            h ^= b
            h = (h * 16777619) & 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 0x5BD1E995) & 0xFFFFFFFF
    h ^= h >> 15
    return h / 4294967296.0


def shade(color, factor):
    """Scales the RGB channels of a colour, keeping alpha."""
    r, g, b = (max(0, min(255, int(c * factor))) for c in color[:3])
    return (r, g, b, color[3] if len(color) > 3 else 255)


def mix(a, b, t):
    """Linear blend of two colours (t = 0 gives a, 1 gives b)."""
    a = tuple(a) + (255,) * (4 - len(a))
    b = tuple(b) + (255,) * (4 - len(b))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def rgba(color):
    return tuple(color) + (255,) * (4 - len(color))


def content_folder():
    """The content folder a script writes into: its first argument, else the repository's."""
    if len(sys.argv) > 1:
        return sys.argv[1]
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def out_path(content, *parts):
    """The path of a file under the content folder, its folder made."""
    path = os.path.join(content, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_sheets(sheets, folder):
    """Saves {name: canvas} as folder/<name>.png."""
    os.makedirs(folder, exist_ok=True)
    for name, canvas in sheets.items():
        canvas.save(os.path.join(folder, name + ".png"))


def silhouette(src, ox, oy, w, h, dst, dx, dy, color=WHITE):
    """Copies the w x h cell of src at (ox, oy) onto dst at (dx, dy) as a flat silhouette: the white
    hit-flash rows of the foes' and bosses' sheets."""
    for y in range(h):
        for x in range(w):
            if src.get(ox + x, oy + y)[3] > 0:
                dst.px(dx + x, dy + y, color)


def whole_silhouette(src, dst, dx, dy, color=WHITE):
    """The silhouette of all of src onto dst at (dx, dy)."""
    silhouette(src, 0, 0, src.width, src.height, dst, dx, dy, color)


class Canvas:
    def __init__(self, width, height, fill=TRANSPARENT):
        self.width = width
        self.height = height
        self.data = bytearray(bytes(rgba(fill)) * (width * height))

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            return tuple(self.data[i:i + 4])
        return TRANSPARENT

    def px(self, x, y, color):
        """Sets one pixel; colours with partial alpha are blended over what is there."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            return
        c = rgba(color)
        i = (y * self.width + x) * 4
        if c[3] == 255 or self.data[i + 3] == 0:
            self.data[i:i + 4] = bytes(c)
        elif c[3] > 0:
            a = c[3] / 255.0
            for k in range(3):
                self.data[i + k] = int(round(self.data[i + k] * (1 - a) + c[k] * a))
            self.data[i + 3] = max(self.data[i + 3], c[3])

    def rect(self, x, y, w, h, color):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.px(xx, yy, color)

    def frame(self, x, y, w, h, color):
        self.hline(x, x + w - 1, y, color)
        self.hline(x, x + w - 1, y + h - 1, color)
        self.vline(x, y, y + h - 1, color)
        self.vline(x + w - 1, y, y + h - 1, color)

    def hline(self, x0, x1, y, color):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.px(x, y, color)

    def vline(self, x, y0, y1, color):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.px(x, y, color)

    def line(self, x0, y0, x1, y1, color):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px(x0, y0, color)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, color):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px(x, y, color)

    def ellipse(self, cx, cy, rx, ry, color):
        if rx <= 0 or ry <= 0:
            return
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - rx - 1), int(cx + rx + 2)):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.px(x, y, color)

    def triangle(self, pts, color):
        (x0, y0), (x1, y1), (x2, y2) = pts
        minx, maxx = int(min(x0, x1, x2)), int(max(x0, x1, x2)) + 1
        miny, maxy = int(min(y0, y1, y2)), int(max(y0, y1, y2)) + 1

        def edge(ax, ay, bx, by, px_, py_):
            return (bx - ax) * (py_ - ay) - (by - ay) * (px_ - ax)

        area = edge(x0, y0, x1, y1, x2, y2)
        if area == 0:
            return
        for y in range(miny, maxy + 1):
            for x in range(minx, maxx + 1):
                cx, cy = x + 0.5, y + 0.5
                w0 = edge(x1, y1, x2, y2, cx, cy)
                w1 = edge(x2, y2, x0, y0, cx, cy)
                w2 = edge(x0, y0, x1, y1, cx, cy)
                if (w0 >= 0 and w1 >= 0 and w2 >= 0) or (w0 <= 0 and w1 <= 0 and w2 <= 0):
                    self.px(x, y, color)

    def blit(self, src, dx, dy, sx=0, sy=0, w=None, h=None, flip_x=False):
        w = src.width if w is None else w
        h = src.height if h is None else h
        for y in range(h):
            for x in range(w):
                c = src.get(sx + (w - 1 - x if flip_x else x), sy + y)
                if c[3]:
                    self.px(dx + x, dy + y, c)

    def outline(self, color):
        """Draws a one-pixel outline around every opaque shape (outside it)."""
        opaque = [[self.get(x, y)[3] > 0 for x in range(self.width)] for y in range(self.height)]
        for y in range(self.height):
            for x in range(self.width):
                if opaque[y][x]:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < self.width and 0 <= ny < self.height and opaque[ny][nx]:
                        self.px(x, y, color)
                        break

    def save(self, path):
        write_png(path, self.width, self.height, self.data)


def write_png(path, width, height, data):
    """Writes 8-bit RGBA pixels as a PNG, choosing a filter per row for a small file."""
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = bytes(data[y * stride:(y + 1) * stride])
        if row == prev or not any(row):
            # Identical or empty rows: the cheap filters already give all zeros.
            raw.append(2 if row == prev else 0)
            raw += bytes(stride)
            prev = row
            continue
        sub = bytearray(stride)
        up = bytearray(stride)
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            sub[i] = (row[i] - left) & 0xFF
            up[i] = (row[i] - prev[i]) & 0xFF
        choices = ((0, row), (1, bytes(sub)), (2, bytes(up)))
        best = min(choices, key=lambda c: sum(b if b < 128 else 256 - b for b in c[1]))
        raw.append(best[0])
        raw += best[1]
        prev = row

    def chunk(tag, payload):
        body = tag + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    return struct.unpack(">II", head[16:24])


def read_png(path):
    """Reads an 8-bit RGBA, non-interlaced PNG (the kind write_png makes) into a Canvas."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length = struct.unpack(">I", data[pos:pos + 4])[0]
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype != 6:
                raise ValueError(path + ": only 8-bit RGBA is read here")
        elif tag == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * 4
    out = bytearray()
    prev = bytearray(stride)
    i = 0
    for _ in range(height):
        kind = raw[i]
        row = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + a) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + b) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else (b if pb <= pc else c))) & 0xFF
        out += row
        prev = row
    canvas = Canvas(width, height)
    canvas.data = out
    return canvas
