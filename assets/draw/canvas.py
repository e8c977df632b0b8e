"""A supersampled RGBA canvas.

Shapes are grey-scale masks drawn at `scale` times the picture's size; each is painted with a
colour or a gradient and composited over what is already there, and the final reduction to the
picture's size anti-aliases every edge. Coordinates are given in pixels of the final picture, so
a 1-pixel line through pixel centres (x + 0.5) stays crisp.
"""
import functools
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter


class Canvas:
    def __init__(self, width, height, scale=8):
        self.width, self.height, self.scale = width, height, scale
        self.size = (width * scale, height * scale)
        self.image = Image.new("RGBA", self.size, (0, 0, 0, 0))

    # Masks -------------------------------------------------------------------------------------

    def _blank(self):
        mask = Image.new("L", self.size, 0)
        return mask, ImageDraw.Draw(mask)

    def _point(self, p):
        return (p[0] * self.scale, p[1] * self.scale)

    def _box(self, box):
        s = self.scale
        return (box[0] * s, box[1] * s, box[2] * s - 1, box[3] * s - 1)

    def ellipse(self, box):
        mask, draw = self._blank()
        draw.ellipse(self._box(box), fill=255)
        return mask

    def circle(self, cx, cy, r):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r))

    def rect(self, box, radius=0):
        mask, draw = self._blank()
        draw.rounded_rectangle(self._box(box), radius=radius * self.scale, fill=255)
        return mask

    def polygon(self, points):
        mask, draw = self._blank()
        draw.polygon([self._point(p) for p in points], fill=255)
        return mask

    def stroke(self, points, width, closed=False):
        """A polyline of the given width with round joins and round caps."""
        pts = [self._point(p) for p in points] + ([self._point(points[0])] if closed else [])
        w = width * self.scale
        mask, draw = self._blank()
        draw.line(pts, fill=255, width=max(1, round(w)), joint="curve")
        for x, y in pts:
            draw.ellipse((x - w / 2, y - w / 2, x + w / 2, y + w / 2), fill=255)
        return mask

    def arc(self, centre, radius, start, end, width, steps=48):
        """A round-capped arc; angles in degrees, clockwise from three o'clock (y points down)."""
        points = []
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            points.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
        return self.stroke(points, width)

    def shifted(self, mask, dx, dy):
        out = Image.new("L", self.size, 0)
        out.paste(mask, (round(dx * self.scale), round(dy * self.scale)))
        return out

    def blurred(self, mask, radius):
        return mask.filter(ImageFilter.GaussianBlur(radius * self.scale))

    # Paint -------------------------------------------------------------------------------------

    def paint(self, mask, paint, opacity=1.0):
        """Composites `paint` (an RGB/RGBA tuple or a gradient image) through `mask`."""
        if isinstance(paint, Image.Image):
            layer = paint.copy()
        else:
            colour = tuple(paint) + (255,) * (4 - len(paint))
            layer = Image.new("RGBA", self.size, colour)
        alpha = ImageChops.multiply(layer.getchannel("A"), mask)
        if opacity < 1.0:
            alpha = alpha.point(lambda v: round(v * opacity))
        layer.putalpha(alpha)
        self.image.alpha_composite(layer)

    def shadow(self, mask, dx=0.0, dy=1.0, blur=1.0, opacity=0.35, colour=(0, 0, 0)):
        self.paint(self.blurred(self.shifted(mask, dx, dy), blur), colour, opacity)

    def linear(self, p0, p1, stops):
        """A gradient image along the line p0 → p1; `stops` are (t, colour) pairs from 0 to 1."""
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        length2 = dx * dx + dy * dy
        s = self.scale
        return self._field(
            lambda x, y: ((x / s - p0[0]) * dx + (y / s - p0[1]) * dy) / length2, stops)

    def radial(self, centre, radius, stops):
        s = self.scale
        return self._field(
            lambda x, y: math.hypot(x / s - centre[0], y / s - centre[1]) / radius, stops)

    def _field(self, t_at, stops):
        levels = 1024
        table = ramp(stops, levels)
        w, h = self.size
        data = []
        for y in range(h):
            yc = y + 0.5
            for x in range(w):
                t = t_at(x + 0.5, yc)
                data.append(table[min(levels - 1, max(0, int(t * (levels - 1) + 0.5)))])
        image = Image.new("RGBA", self.size)
        image.putdata(data)
        return image

    def result(self):
        return self.image.resize((self.width, self.height), Image.BOX)


def union(*masks):
    return functools.reduce(ImageChops.lighter, masks)


def minus(mask, cut):
    return ImageChops.subtract(mask, cut)


def intersect(a, b):
    return ImageChops.darker(a, b)


def mix(c0, c1, t):
    c0 = tuple(c0) + (255,) * (4 - len(c0))
    c1 = tuple(c1) + (255,) * (4 - len(c1))
    return tuple(round(a + (b - a) * t) for a, b in zip(c0, c1))


def ramp(stops, levels):
    """`levels` RGBA colours interpolated linearly between the (t, colour) stops."""
    table = []
    for i in range(levels):
        t = i / (levels - 1)
        if t <= stops[0][0]:
            table.append(mix(stops[0][1], stops[0][1], 0))
            continue
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                table.append(mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1))
                break
        else:
            table.append(mix(stops[-1][1], stops[-1][1], 0))
    return table


def strip(cells):
    """Cells of equal size laid left to right."""
    w, h = cells[0].size
    out = Image.new("RGBA", (w * len(cells), h), (0, 0, 0, 0))
    for i, cell in enumerate(cells):
        out.paste(cell, (i * w, 0))
    return out
