#!/usr/bin/env python3
"""Writes the sample edition's source (content/lessons, index.txt, footer.txt).

The sentences come from sentences.txt, written for this edition. Each lesson is laid out to
an exact size so that the edition spans the sizes the reader is built for; the subtitles and
index links give each lesson's number and its Hebrew date in 5765 from the lesson schedule.
Run: python3 tools/sample_edition/make_content.py content
"""
import pathlib
import random
import sys

HERE = pathlib.Path(__file__).resolve().parent
LESSONS = 267
SMALLEST, LARGEST = 3990, 12845          # decompressed sizes at both ends, present exactly
SMALLEST_LESSON, LARGEST_LESSON = 9, 181
NARROW_RULE_LESSON = 100                 # the one lesson with a rule of width 0xAC
INDEX_SIZE = 3800
SECTIONS = [(1, 18), (19, 38), (39, 59), (60, 80), (81, 102), (103, 123), (124, 143), (144, 164),
            (165, 185), (186, 205), (206, 225), (226, 246), (247, 267)]

# Lesson schedule: month 1 Nisan .. 12 Adar, 13 Adar II; 30 days each.
SCHEDULE = {
    1: "144 145 146 147 148 149 149 149 150 151 152 153 154 155 155 155 155 156 157 158 159 159 159 160 161 162 163 163 163 164",
    2: "165 166 167 168 168 168 169 170 171 172 173 173 173 174 175 176 177 178 178 178 179 180 181 182 183 183 183 184 185 186",
    3: "186 187 188 188 188 189 189 189 190 191 191 191 192 193 194 195 196 196 196 197 198 199 200 201 201 201 202 203 204 205",
    4: "206 206 206 207 208 209 210 211 211 211 212 213 214 215 216 216 216 217 218 219 220 221 221 221 222 223 224 225 226 226",
    5: "226 226 227 228 229 230 232 232 232 232 233 234 235 231 231 236 237 238 239 240 241 241 241 242 243 244 245 246 246 246",
    6: "247 248 249 250 251 251 251 252 253 254 255 256 256 256 257 258 259 260 261 261 261 262 263 264 265 266 266 266 267 1",
    7: "1 1 1 1 2 3 4 5 6 7 7 8 9 10 11 11 11 11 12 13 14 14 14 14 14 15 16 17 18 19",
    8: "19 19 20 21 22 23 24 24 24 25 26 27 28 29 29 29 30 31 32 33 34 34 34 35 36 37 38 39 39 39",
    9: "39 40 41 42 43 44 44 44 45 46 47 48 49 49 49 50 51 52 53 54 54 54 55 56 57 58 59 59 59 60",
    10: "60 61 62 63 64 64 64 65 66 67 68 69 69 69 70 71 72 73 74 74 74 75 76 77 78 79 79 79 80 81",
    11: "81 82 83 84 84 84 85 86 87 88 89 89 89 90 91 92 93 94 94 94 95 96 97 98 99 99 99 100 101 102",
    12: "103 104 104 104 105 106 107 108 109 109 109 110 111 112 113 114 114 114 115 116 117 118 119 119 119 120 121 122 123 124",
    13: "124 124 125 126 127 128 129 129 129 130 131 132 133 134 134 134 135 136 137 138 139 139 139 140 141 142 143 144 144 144",
}
# 5765 in year order, with the length each month has in that (deficient leap) year.
YEAR_5765 = [(7, 30), (8, 29), (9, 29), (10, 29), (11, 30), (12, 30), (13, 29),
             (1, 30), (2, 29), (3, 30), (4, 29), (5, 30), (6, 29)]
MONTHS = {7: "תִּשְׁרֵי", 8: "חֶשְׁוָן", 9: "כִּסְלֵו", 10: "טֵבֵת", 11: "שְׁבָט", 12: "אֲדָר א'",
          13: "אֲדָר ב'", 1: "נִיסָן", 2: "אִיָּר", 3: "סִיוָן", 4: "תַּמּוּז", 5: "אָב", 6: "אֱלוּל"}
YEAR = 'תשס"ה'


def strip_points(text):
    return "".join(c for c in text if not (0x05B0 <= ord(c) <= 0x05BC or ord(c) in (0x05C1, 0x05C2)))


def encoded_size(text):
    """Bytes the letter code needs for right-to-left text (combined forms take one byte)."""
    size, i = 0, 0
    while i < len(text):
        c = ord(text[i])
        if 0x05D0 <= c <= 0x05EA:
            j = i + 1
            marks = []
            while j < len(text) and (0x05B0 <= ord(text[j]) <= 0x05BC or ord(text[j]) in (0x05C1, 0x05C2)):
                marks.append(ord(text[j]))
                j += 1
            vowels = [m for m in marks if m <= 0x05BB]
            size += 1 + len(vowels)
            if (c == 0x05DA and (0x05B8 in vowels or 0x05B0 in vowels)) or \
               (c == 0x05D5 and 0x05BC not in marks and 0x05B9 in vowels) or \
               (c == 0x05DC and 0x05B9 in vowels):
                size -= 1
            i = j
        else:
            size += 1
            i += 1
    return size


def numeral(n, marks=True):
    ones, tens, hundreds = "אבגדהוזחט", "יכלמנסעפצ", "קרשת"
    s = ""
    while n >= 400:
        s += "ת"
        n -= 400
    if n >= 100:
        s += hundreds[n // 100 - 1]
        n %= 100
    if n in (15, 16):
        s += "ט" + ones[n - 10]
        n = 0
    if n >= 10:
        s += tens[n // 10 - 1]
        n %= 10
    if n:
        s += ones[n - 1]
    if marks:
        s = s + "'" if len(s) == 1 else s[:-1] + '"' + s[-1]
    return s


def lesson_dates():
    dates = {}
    for month, length in YEAR_5765:
        row = [int(x) for x in SCHEDULE[month].split()]
        for day in range(1, length + 1):
            dates.setdefault(row[day - 1], []).append((month, day))
    assert sorted(dates) == list(range(1, LESSONS + 1))
    return dates


def date_text(month, day, pointed=True):
    name = MONTHS[month] if pointed else strip_points(MONTHS[month])
    return f"{numeral(day)} {name}"


def date_range_text(days, pointed=True):
    (m1, d1), (m2, d2) = days[0], days[-1]
    if len(days) == 1:
        return date_text(m1, d1, pointed)
    if m1 == m2:
        return f"{numeral(d1)} - {date_text(m2, d2, pointed)}"
    return f"{date_text(m1, d1, pointed)} - {date_text(m2, d2, pointed)}"


PAD_WORDS = {2: "עד", 3: "כאן", 4: "תודה", 5: "ברכות", 6: "השיעור", 7: "ולהצלחה", 8: "בהצלחה!!"}


def exact_text(words, length):
    """Unpointed words cut and padded to exactly `length` bytes."""
    text = ""
    for word in words:
        candidate = (text + " " + word).strip()
        if encoded_size(candidate) + 3 > length:
            break
        text = candidate
    rest = length - encoded_size(text)
    while rest > 0:
        if rest == 1:
            text += "."
            rest = 0
        elif rest == 2:
            text += ".."
            rest = 0
        else:
            piece = min(rest - 1, 8)
            if rest - 1 - piece in (1,):  # leave no lone gap that only punctuation fills
                piece -= 1
            text += " " + PAD_WORDS[piece]
            rest -= piece + 1
    assert encoded_size(text) == length, (text, length)
    return text


def record_size(text, ltr=False):
    return 3 + (len(text) if ltr else encoded_size(text))


def make_lesson(n, dates, sentences, rng, target):
    hebrew = [s for s in sentences if not s.startswith("yi:")]
    yiddish = [s[3:].strip() for s in sentences if s.startswith("yi:")]
    lines = [f"[subtitle] שִׁעוּר {numeral(n)}", f"[subtitle] {date_range_text(dates[n])} {YEAR}"]
    size = 3 + sum(record_size(line.split("] ", 1)[1]) for line in lines)
    rule_at = rng.randint(3, 6)
    paragraph = 0
    while True:
        paragraph += 1
        if paragraph == rule_at:
            width = 172 if n == NARROW_RULE_LESSON else 210
            line, cost = f"[rule {width}]", 3
        elif paragraph % 7 == 0:
            text = f"Note {n}.{paragraph}: read the paragraph above once more, slowly (about {rng.randint(2, 9)} minutes)."
            line, cost = f"[ltr] {text}", record_size(text, ltr=True)
        elif paragraph % 5 == 0:
            text = " ".join(rng.sample(yiddish, 2))
            tag = "[small centred] " if paragraph % 10 == 0 else "[small] "
            line, cost = tag + text, record_size(text)
        else:
            text = " ".join(rng.sample(hebrew, rng.randint(2, 4)))
            if paragraph % 4 == 0:
                text += f" [עַמּוּד {rng.randint(3, 250)}]"
            line, cost = text, record_size(text)
        if size + cost + 40 > target:
            break
        lines.append(line)
        size += cost
    filler_words = strip_points(" ".join(rng.sample(hebrew, 6))).split()
    lines.append("[small] " + exact_text(["לסיום:"] + filler_words, target - size - 3))
    return lines


def make_index(dates):
    headings = [f"שיעורים {numeral(a, False)}-{numeral(b, False)}" for a, b in SECTIONS]
    links = {n: date_text(*dates[n][0], pointed=False) for n in dates}
    for n, text in links.items():
        if encoded_size(text) < 6:
            links[n] = f"{numeral(n, False)} {text}"
    text_total = INDEX_SIZE - 5 - 5 * (len(headings) + len(links))
    # Lessons that span several days may show the whole span, until the sizes add up.
    for n in sorted(dates, key=lambda k: -len(dates[k])):
        missing = text_total - sum(map(encoded_size, headings)) - sum(map(encoded_size, links.values()))
        longer = date_range_text(dates[n], pointed=False)
        grow = encoded_size(longer) - encoded_size(links[n])
        if 0 < grow <= missing and encoded_size(longer) <= 18:
            links[n] = longer
    missing = text_total - sum(map(encoded_size, headings)) - sum(map(encoded_size, links.values()))
    for n in sorted(links):  # the rest: the lesson's number before its date
        if missing <= 0:
            break
        for candidate in (f"{numeral(n, False)}: {links[n]}", f"{numeral(n, False)} {links[n]}"):
            grow = encoded_size(candidate) - encoded_size(links[n])
            if grow <= missing and encoded_size(candidate) <= 18:
                links[n] = candidate
                missing -= grow
                break
    for n in sorted(links):  # and a byte at a time: the number with its geresh or gershayim
        plain = numeral(n, False) + " "
        if missing > 0 and links[n].startswith(plain) and encoded_size(links[n]) < 18:
            links[n] = numeral(n) + " " + links[n][len(plain):]
            missing -= 1
    assert missing == 0, f"index text is {missing} bytes short"
    out = ["# The index: thirteen sections of lessons, each lesson linked with its date in 5765."]
    for (first, last), heading in zip(SECTIONS, headings):
        assert 11 <= encoded_size(heading) <= 15, heading
        out.append(f"[heading] {heading}")
        for n in range(first, last + 1):
            assert 6 <= encoded_size(links[n]) <= 18, links[n]
            out.append(f"[link {n}] {links[n]}")
    return out


NOTICE = [
    (200, "כל הזכויות שמורות להוצאת לומנטה. השיעורים נכתבו למען הלומדים, ומותר להעתיק מהם לשימוש אישי "
          "וללימוד בציבור, ובלבד שיצוין המקור. אין להדפיס את החוברת או למכור אותה בלי רשות בכתב מן ההוצאה."),
    (108, "שאלות, הערות ותיקונים יתקבלו בתודה בכתובת שלמטה, וכל תיקון ייכנס למהדורה הבאה של הלוח, בעזרת השם."),
    (83, "המהדורה הזאת יוצאת לשנה אחת, ובכל יום שיעור אחד לפי הלוח שבראש החוברת."),
    (105, "תודה לכל מי שעזר בהכנתה: למגיהים, לכותבים, למסדרים ולקוראים הנאמנים ששלחו הערות במשך כל השנה."),
    (80, "הלוח נערך לפי החשבון הקבוע, והשיעור של כל יום מופיע בראש הדף שלו."),
    (90, "לשנת לימוד מבורכת ומלאה אור, ולהתראות במהדורה הבאה של השיעורים, אם ירצה השם."),
]
CITIES = ["Central office", "North", "South", "East", "West", "Harbour", "Valley", "Hills", "Old Town",
          "New Town", "Lakeside", "Riverside", "Airport", "Station", "Market", "Garden", "Uptown"]
LAST_CITIES = ["Bay", "Fort", "Mills", "Meadow", "Orchard", "Seafront", "Hillcrest", "Greenfield",
               "Stonebridge", "Cedar Valley", "Cedar Heights", "Maple Crossing", "Lower Riverbank",
               "Silver Lake Park", "Elm Street Square", "Upper Harbour Gate", "East Meadow Gardens",
               "Old Mill Road Square"]


def city_line(length):
    """Fictional telephone numbers, exactly `length` characters."""
    line = ""
    for number, city in enumerate(CITIES):
        entry = f"{city} 555-01{10 + number:02d}, "
        if length - len(line) - len(entry) < 13:
            break
        line += entry
    if length - len(line) > 30:
        line += "Bay 555-0190, "
    rest = length - len(line)
    last = next(c for c in LAST_CITIES if len(c) + 10 == rest)
    return line + f"{last} 555-0199."


def make_footer():
    pieces = [exact_text(text.split(), length) for length, text in NOTICE]
    cities = city_line(310)
    contact = "www.example.org  info@example.org  Tel 555-0100"
    assert len(contact) == 47 and len(cities) == 310
    last = exact_text("להזמנות, למנויים ולכל שאלה: פנו אלינו בכל עת, ונשמח לעזור.".split(), 69)
    return ["# The footer block that closes every lesson.",
            "[rule 210 tight]",
            *(f"[small] {p}" for p in pieces),
            f"[small ltr] {cities}",
            f"[small] {last}",
            f"[small ltr] {contact}"]


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    sentences = [line.strip() for line in (HERE / "sentences.txt").read_text(encoding="utf-8").splitlines()
                 if line.strip() and not line.startswith("#")]
    dates = lesson_dates()
    rng = random.Random(5765)
    (out / "lessons").mkdir(parents=True, exist_ok=True)
    for n in range(1, LESSONS + 1):
        target = {SMALLEST_LESSON: SMALLEST, LARGEST_LESSON: LARGEST}.get(n, rng.randint(4200, 12600))
        lines = make_lesson(n, dates, sentences, rng, target)
        (out / "lessons" / f"{n:03d}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    (out / "index.txt").write_text("\n".join(make_index(dates)) + "\n", encoding="utf-8")
    (out / "footer.txt").write_text("\n".join(make_footer()) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
