#!/usr/bin/env python3
# Draws the tool-bar strip (seven 16x16 pictures), the program icon and the About picture as XPM text.
W = 16
pal = {'.': 'None', 'k': '#000000', 'n': '#000080', 'b': '#1E5AC8', 'l': '#8CB4F0', 'r': '#B42828',
       'y': '#F0C828', 'g': '#6E6E6E', 'w': '#FFFFFF', 'o': '#C87828', 's': '#C8C8C8'}

def blank(w=W, h=W): return [['.'] * w for _ in range(h)]
def px(img, x, y, c):
    if 0 <= y < len(img) and 0 <= x < len(img[0]): img[y][x] = c
def rect(img, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1): px(img, x, y, c)
def frame(img, x0, y0, x1, y1, c):
    for x in range(x0, x1 + 1): px(img, x, y0, c); px(img, x, y1, c)
    for y in range(y0, y1 + 1): px(img, x0, y, c); px(img, x1, y, c)
def line(img, x0, y0, x1, y1, c):
    n = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(n + 1):
        px(img, round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)
def disc(img, cx, cy, r, c, ring=None):
    for y in range(len(img)):
        for x in range(len(img[0])):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d <= r * r: px(img, x, y, c)
            if ring and r * r - 2 * r <= d <= r * r: px(img, x, y, ring)

def arrow(left):
    img = blank()
    for i in range(7):  # head
        x = 2 + i if left else 13 - i
        line(img, x, 8 - i, x, 7 + i, 'b')
    rect(img, 8 if left else 2, 5, 13 if left else 7, 10, 'b')
    for i in range(7):
        x = 2 + i if left else 13 - i
        px(img, x, 8 - i, 'n'); px(img, x, 7 + i, 'n')
    frame(img, 8 if left else 2, 5, 13 if left else 7, 10, 'n')
    rect(img, 8 if left else 3, 6, 12 if left else 7, 9, 'b')
    return img

def house():
    img = blank()
    for i in range(7):
        line(img, 7 - i, 1 + i, 8 + i, 1 + i, 'r')
    rect(img, 3, 8, 12, 14, 'y'); frame(img, 3, 8, 12, 14, 'o')
    rect(img, 7, 10, 9, 14, 'n')
    rect(img, 4, 9, 5, 10, 'l'); rect(img, 10, 9, 11, 10, 'l')
    return img

def letter():
    img = blank()  # a page with an alef-like stroke and a capital A
    rect(img, 2, 1, 13, 14, 'w'); frame(img, 2, 1, 13, 14, 'g')
    line(img, 4, 4, 11, 12, 'k'); line(img, 5, 4, 12, 12, 'k')
    line(img, 10, 4, 9, 7, 'k'); line(img, 6, 9, 5, 12, 'k')
    return img

def binoculars(back=False):
    img = blank()
    disc(img, 4, 10, 3, 'l', 'n'); disc(img, 11, 10, 3, 'l', 'n')
    rect(img, 3, 3, 5, 7, 'n'); rect(img, 10, 3, 12, 7, 'n'); rect(img, 6, 6, 9, 8, 'g')
    if back:
        line(img, 6, 1, 13, 1, 'r'); line(img, 13, 1, 13, 3, 'r')
        line(img, 6, 1, 8, 0, 'r'); line(img, 6, 1, 8, 2, 'r')
    return img

def listing():
    img = blank()
    for row in (2, 6, 10, 14):
        rect(img, 11, row - 1, 13, row + 1, 'b')
        rect(img, 2, row, 9, row, 'k')
    return img

def icon():
    img = blank(32, 32)  # an open book with a lamp's glow
    disc(img, 16, 9, 7, 'y')
    disc(img, 16, 9, 4, 'w')
    for i in range(14):
        line(img, 2 + i, 16 + i // 3, 2 + i, 28 + i // 3, 'w')
        line(img, 29 - i, 16 + i // 3, 29 - i, 28 + i // 3, 'w')
    for i in range(14):
        px(img, 2 + i, 16 + i // 3, 'n'); px(img, 2 + i, 28 + i // 3, 'n')
        px(img, 29 - i, 16 + i // 3, 'n'); px(img, 29 - i, 28 + i // 3, 'n')
    line(img, 2, 16, 2, 28, 'n'); line(img, 29, 16, 29, 28, 'n')
    line(img, 15, 20, 15, 32, 'n'); line(img, 16, 20, 16, 32, 'n')
    for row in (20, 23, 26):
        line(img, 5, row, 12, row + 2, 'b'); line(img, 19, row + 2, 26, row, 'b')
    return img

def about():
    img = [['w'] * 65 for _ in range(72)]  # monochrome: a lamp's flame over an open book
    # The flame: a drop shape, black with a white heart.
    for y in range(4, 31):
        t = (y - 4) / 26
        half = round(11 * (t ** 0.8) * (1 - t) ** 0.35 * 1.45)
        for x in range(32 - half, 33 + half): px(img, x, y, 'k')
    for y in range(15, 29):
        t = (y - 15) / 13
        half = round(4.5 * (t ** 0.7) * (1 - t) ** 0.4 * 1.5)
        for x in range(32 - half, 33 + half): px(img, x, y, 'w')
    # Rays around the flame.
    for (x0, y0, x1, y1) in ((12, 8, 17, 12), (52, 8, 47, 12), (8, 21, 14, 21), (56, 21, 50, 21),
                             (12, 33, 17, 30), (52, 33, 47, 30)):
        line(img, x0, y0, x1, y1, 'k')
    # The wick and the lamp's rim.
    rect(img, 31, 31, 33, 34, 'k')
    rect(img, 22, 35, 42, 37, 'k')
    # The open book: two pages rising from the spine, with lines of text.
    for i in range(29):
        top = 46 - i // 4
        line(img, 32 - i, top, 32 - i, 67 - i // 4, 'w')
        px(img, 32 - i, top, 'k'); px(img, 32 + i, top, 'k')
        px(img, 32 - i, 67 - i // 4, 'k'); px(img, 32 + i, 67 - i // 4, 'k')
        px(img, 32 - i, 68 - i // 4, 'k'); px(img, 32 + i, 68 - i // 4, 'k')
    line(img, 3, 39, 3, 61, 'k'); line(img, 61, 39, 61, 61, 'k')
    line(img, 32, 46, 32, 68, 'k')
    for row in range(0, 5):
        y = 51 + row * 3
        for i in range(5, 26):
            if (i + row) % 9 != 0:
                px(img, 32 - i, y - i // 4, 'k'); px(img, 32 + i, y - i // 4, 'k')
    return img

def xpm(name, img):
    used = sorted({c for row in img for c in row})
    out = [f'static const char *{name}[] = {{', f'"{len(img[0])} {len(img)} {len(used)} 1",']
    out += [f'"{c} c {pal[c]}",' for c in used]
    out += [f'"{"".join(row)}",' for row in img]
    out[-1] = out[-1].rstrip(',')
    return '\n'.join(out + ['};'])

strip = [arrow(True), house(), arrow(False), letter(), binoculars(), binoculars(True), listing()]
joined = [sum((img[y] for img in strip), []) for y in range(W)]
print(xpm('toolbar', joined))
print(xpm('icon', icon()))
print(xpm('about', about()))
