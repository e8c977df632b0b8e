"""The program's icons: the menu item mark, the launcher's own emblem and the two stand-in
icons for paths whose own icon cannot be found."""
from canvas import Canvas, intersect, minus, union
import emblem
import encode


def menu_icon():
    """16 × 16: a blue rounded square with a white "run" triangle."""
    c = Canvas(16, 16)
    body = c.rect((1, 1, 15, 15), radius=3.5)
    c.shadow(body, dy=0.6, blur=0.5, opacity=0.3)
    c.paint(body, c.linear((0, 1), (0, 15), [(0, (86, 178, 255)), (1, (22, 104, 214))]))
    c.paint(minus(body, c.rect((2, 2, 14, 14), radius=2.5)), (14, 70, 160), 0.55)
    c.paint(intersect(body, c.ellipse((-2, -8, 18, 8))), (255, 255, 255), 0.18)
    triangle = c.polygon([(6.0, 4.5), (6.0, 11.5), (11.8, 8.0)])
    c.paint(c.stroke([(6.0, 4.5), (6.0, 11.5), (11.8, 8.0)], 0.9, closed=True), (255, 255, 255))
    c.paint(triangle, (255, 255, 255))
    return c.result()


def program_icon():
    """48 × 48: the launcher's emblem (drawn in emblem.py at every size of its icon group)."""
    return emblem.emblem(48)


def default_document_icon():
    """48 × 48: a blank white sheet with its top-right corner folded over."""
    c = Canvas(48, 48)
    outline = [(9.5, 3.5), (30.5, 3.5), (39.5, 12.5), (39.5, 45.5), (9.5, 45.5)]
    sheet = union(c.polygon(outline), c.stroke(outline, 1, closed=True))
    c.shadow(sheet, dx=0.8, dy=1.2, blur=1.2, opacity=0.3)
    c.paint(sheet, c.linear((0, 3), (0, 46), [(0, (255, 255, 255)), (1, (240, 242, 245))]))
    c.paint(c.stroke(outline, 1, closed=True), (140, 146, 155))
    fold = [(30.5, 3.5), (30.5, 12.5), (39.5, 12.5)]
    c.paint(c.blurred(c.shifted(c.polygon(fold), -1.2, 1.2), 1.0), (0, 0, 0), 0.22)
    c.paint(c.polygon(fold), c.linear((30, 12), (36, 6), [(0, (250, 250, 252)), (1, (208, 212, 220))]))
    c.paint(c.stroke(fold, 1, closed=True), (140, 146, 155))
    return c.result()


def default_program_icon():
    """48 × 48: a generic program window, a title bar over a blue-green picture pane on the left
    and lines of text on the right."""
    c = Canvas(48, 48)
    frame = c.rect((3, 6, 45, 42), radius=3)
    c.shadow(frame, dy=1.2, blur=1.2, opacity=0.35)
    c.paint(frame, c.linear((0, 6), (0, 42), [(0, (252, 253, 255)), (1, (236, 240, 245))]))
    title = intersect(frame, c.rect((3, 6, 45, 14)))
    c.paint(title, c.linear((0, 6), (0, 14), [(0, (88, 150, 235)), (1, (36, 92, 190))]))
    c.paint(c.rect((3, 13.5, 45, 14.5)), (28, 70, 150), 0.6)
    for x in (33, 37, 41):
        c.paint(c.circle(x, 10, 1.4), (255, 255, 255), 0.9)
    c.paint(c.rect((6, 8.8, 20, 11.2), radius=1.2), (255, 255, 255), 0.55)
    pane = c.rect((7, 18, 23, 38), radius=1.5)
    c.paint(pane, c.linear((7, 18), (23, 38), [(0, (70, 190, 235)), (1, (30, 150, 120))]))
    hills = intersect(pane, union(c.circle(11, 41, 9), c.circle(22, 43, 10)))
    c.paint(hills, (20, 120, 80), 0.55)
    c.paint(c.circle(18.5, 23, 2.4), (255, 250, 210), 0.95)
    c.paint(minus(pane, c.rect((8, 19, 22, 37), radius=1)), (20, 90, 110), 0.5)
    for y, right in [(19, 41), (23.5, 38), (28, 41), (32.5, 36), (37, 40)]:
        c.paint(c.rect((26, y, right, y + 2), radius=1), (150, 158, 170))
    c.paint(minus(frame, c.rect((4, 7, 44, 41), radius=2)), (60, 72, 92), 0.85)
    return c.result()


OUTPUTS = {
    "menu_icon.ico": lambda: encode.ico(menu_icon()),
    "program_icon.ico": lambda: encode.ico(program_icon()),
    "default_document_icon.ico": lambda: encode.ico(default_document_icon()),
    "default_program_icon.ico": lambda: encode.ico(default_program_icon()),
}
