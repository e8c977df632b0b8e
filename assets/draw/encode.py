"""File formats of the pictures: PNG and JPEG through PIL, icons written by hand."""
import io
import struct


def png(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def jpeg(image, quality=92):
    out = io.BytesIO()
    image.convert("RGB").save(out, "JPEG", quality=quality, dpi=(72, 72), optimize=True,
                              progressive=False, subsampling=0)
    return out.getvalue()


def ico(image):
    """A single-image icon file holding the 32-bit DIB of `ico_dib`."""
    return icon_file([(image.size, ico_dib(image))])


def icon_file(images):
    """An icon file of 32-bit images, each given as ((width, height), DIB or PNG bytes)."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for (w, h), image in images:
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image),
                               offset + len(data))
        data += image
    return directory + entries + data


def ico_dib(image):
    """The image of an icon file: a 32-bit DIB with its AND mask.

    The DIB is a BITMAPINFOHEADER whose height counts both the colour rows and the mask rows,
    then straight-alpha BGRA rows bottom-up, then the 1-bit mask rows (1 = transparent), each
    padded to 4 bytes. Systems that draw with the mask instead of the alpha see every pixel of
    alpha below one half as transparent.
    """
    image = image.convert("RGBA")
    w, h = image.size
    px = image.load()
    colour, mask = bytearray(), bytearray()
    mask_stride = (w + 31) // 32 * 4
    for y in reversed(range(h)):
        mask_row = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = px[x, y]
            if a == 0:
                r = g = b = 0
            colour += bytes((b, g, r, a))
            if a < 128:
                mask_row[x >> 3] |= 0x80 >> (x & 7)
        mask += mask_row
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(colour) + len(mask),
                         0, 0, 0, 0)
    return header + colour + mask
