#!/usr/bin/env python3
# Draws the search dialog's letter keyboard (bitmap 119) as monochrome XPM text: three rows of
# nine 17 x 25 keys, position 1 at the top right, then a bottom band whose columns 2..6 hold
# the space bar. With --png FILE it also writes a preview, four times enlarged.
import struct
import sys
import zlib

W, H = 154, 95
KEY_W, KEY_H = 17, 25

# Letters in keyboard order (positions 1..27): regular forms each followed by their final form.
# Each glyph is drawn on rows -3..-1 (ascender), 0..8 (the letter's body) and 9..14 (descender).
BODY = {
    'alef': ["##.....##", ".##....##", "..##...#.", "...##.#..", "....##...",
             "...#.##..", "..#...##.", ".##....##", "###.....#"],
    'bet': ["#######..", "########.", ".....##..", ".....##..", ".....##..",
            ".....##..", ".....##..", "#########", "#########"],
    'gimel': ["####...", "####...", "..##...", "..##...", "..##...",
              "..###..", ".##.##.", "##..##.", "#...##."],
    'dalet': ["#########", "#########", "......##.", "......##.", "......##.",
              "......##.", "......##.", "......##.", "......##."],
    'he': ["########", "########", "......##", "##....##", "##....##",
           "##....##", "##....##", "##....##", "##....##"],
    'vav': ["###.", "####", "..##", "..##", "..##", "..##", "..##", "..##", "..##"],
    'zayin': ["######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##.."],
    'het': ["########", "########", "##....##", "##....##", "##....##",
            "##....##", "##....##", "##....##", "##....##"],
    'tet': ["##..###..", "##.##.##.", "##.#...##", "##.....##", "##.....##",
            "##.....##", "##.....##", ".#######.", "..#####.."],
    'yod': ["####", "####", "..##", "..##", ".##."],
    'kaf': ["######.", "#######", ".....##", ".....##", ".....##",
            ".....##", ".....##", "#######", "######."],
    'final kaf': ["#######", "#######", ".....##", ".....##", ".....##", ".....##", ".....##",
                  ".....##", ".....##", ".....##", ".....##", ".....##", ".....##", ".....##", ".....##"],
    'lamed': ["##......", "##......", "##......", "##......", "########", "########", "......##",
              "......##", ".....##.", "....##..", "..###...", ".##....."],
    'mem': ["##.####..", "####..##.", ".##....##", ".##....##", ".##....##",
            ".##....##", ".##....##", ".##.#####", "##..#####"],
    'final mem': ["########", "########", "##....##", "##....##", "##....##",
                  "##....##", "##....##", "########", "########"],
    'nun': ["###..", "####.", "..##.", "..##.", "..##.", "..##.", "..##.", "#####", "#####"],
    'final nun': ["###.", "####", "..##", "..##", "..##", "..##", "..##", "..##",
                  "..##", "..##", "..##", "..##", "..##", "..##", "..##"],
    'samekh': ["#######.", "########", "##....##", "##....##", "##....##",
               "##....##", "##...##.", ".#####..", "..###..."],
    'ayin': ["##....##", "##....##", ".##...##", "..##..##", "...####.",
             "....###.", "...###..", "#####...", "####...."],
    'pe': ["#######.", "########", "##....##", "###...##", "......##",
           "......##", "......##", "########", "#######."],
    'final pe': ["#######.", "########", "##....##", "###...##", "......##", "......##", "......##",
                 "......##", "......##", "......##", "......##", "......##", "......##", "......##",
                 "......##"],
    'tsadi': ["##....##.", "##....##.", ".##...##.", "..##.##..", "...###...",
              "....##...", ".....##..", "#########", "#########"],
    'final tsadi': ["##....##", "##....##", ".##..##.", "..####..", "..##....", "..##....", "..##....",
                    "..##....", "..##....", "..##....", "..##....", "..##....", "..##....", "..##....",
                    "..##...."],
    'qof': ["########", "########", "......##", "##....##", "##....##", "##...##.", "##..##..",
            "##.##...", "##......", "##......", "##......", "##......", "##......", "##......"],
    'resh': ["######..", "#######.", ".....##.", ".....##.", ".....##.",
             ".....##.", ".....##.", ".....##.", ".....##."],
    'shin': ["##...##..##", "##...##..##", "##...##..##", "##..##...##", "##.##....##",
             "####.....##", "##......##.", "#########..", "########..."],
    'tav': ["########", "########", ".##...##", ".##...##", ".##...##",
            ".##...##", ".##...##", ".##...##", "###...##"],
}
ASCENDS = {'lamed': 3}
ORDER = ['alef', 'bet', 'gimel', 'dalet', 'he', 'vav', 'zayin', 'het', 'tet', 'yod', 'kaf',
         'final kaf', 'lamed', 'mem', 'final mem', 'nun', 'final nun', 'samekh', 'ayin', 'pe',
         'final pe', 'tsadi', 'final tsadi', 'qof', 'resh', 'shin', 'tav']
assert len(ORDER) == 27 and all(len({len(r) for r in BODY[n]}) == 1 for n in ORDER)


def blank():
    return [[0] * W for _ in range(H)]


def key_frame(img, x0, y0, x1, y1):
    for x in range(x0 + 1, x1):
        img[y0][x] = img[y1][x] = 1
    for y in range(y0 + 1, y1):
        img[y][x0] = img[y][x1] = 1


def keyboard():
    img = blank()
    for position, name in enumerate(ORDER, start=1):
        row = (position - 1) // 9
        col = 9 * (row + 1) - position  # columns count from the left, positions from the right
        x, y = col * KEY_W, row * KEY_H
        key_frame(img, x + 1, y + 1, x + KEY_W - 1, y + KEY_H - 1)
        glyph = BODY[name]
        top = y + 7 - ASCENDS.get(name, 0)  # the body's first row sits 7 pixels into the key
        left = x + (KEY_W - len(glyph[0])) // 2
        for gy, line in enumerate(glyph):
            for gx, c in enumerate(line):
                if c == '#':
                    img[top + gy][left + gx] = 1
    # The space bar: columns 2..6 of the bottom band, with an open bracket as its sign.
    x0, x1, y0, y1 = 2 * KEY_W + 1, 7 * KEY_W - 1, 3 * KEY_H + 1, H - 2
    key_frame(img, x0, y0, x1, y1)
    mid = (x0 + x1) // 2
    for x in range(mid - 12, mid + 13):
        img[y1 - 6][x] = 1
    for y in range(y1 - 10, y1 - 5):
        img[y][mid - 12] = img[y][mid + 12] = 1
    return img


def xpm(name, img):
    rows = [''.join('k' if v else 'w' for v in row) for row in img]
    out = [f'static const char *{name}[] = {{', f'"{W} {H} 2 1",', '"k c #000000",', '"w c #FFFFFF",']
    out += [f'"{r}",' for r in rows]
    out[-1] = out[-1].rstrip(',')
    return '\n'.join(out + ['};'])


def png(path, img, scale=4):
    raw = b''.join(b'\x00' + bytes(0 if img[y // scale][x // scale] else 255 for x in range(W * scale))
                   for y in range(H * scale))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W * scale, H * scale, 8, 0, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    picture = keyboard()
    if len(sys.argv) == 3 and sys.argv[1] == '--png':
        png(sys.argv[2], picture)
    else:
        print(xpm('keyboard', picture))
