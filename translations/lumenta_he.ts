<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Bookmark</name>
    <message>
        <source>Remove Bookmark?</source>
        <translation>להסיר את הסימנייה?</translation>
    </message>
    <message>
        <source>Remove, don&apos;t ask again</source>
        <translation>להסיר, בלי לשאול שוב</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>סימנייה</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>ייצוא לוח שנה</translation>
    </message>
    <message>
        <source>Give a civil year from 1900 to 2239 or a Hebrew year from 5660 to 5999.</source>
        <translation>יש לתת שנה לועזית מ־1900 עד 2239 או שנה עברית מ־5660 עד 5999.</translation>
    </message>
    <message>
        <source>Give the name of the file to write.</source>
        <translation>יש לתת את שם הקובץ.</translation>
    </message>
    <message>
        <source>Give the reminder&apos;s time as HH:MM, from 00:00 to 23:59.</source>
        <translation>יש לתת את שעת התזכורת כ־HH:MM, מ־00:00 עד 23:59.</translation>
    </message>
    <message>
        <source>&amp;Year (civil 1900-2239 or Hebrew 5660-5999):</source>
        <translation>&amp;שנה (לועזית 1900-2239 או עברית 5660-5999):</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;קובץ:</translation>
    </message>
    <message>
        <source>&amp;No reminder</source>
        <translation>&amp;ללא תזכורת</translation>
    </message>
    <message>
        <source>&amp;Daily reminder at:</source>
        <translation>&amp;תזכורת יומית בשעה:</translation>
    </message>
    <message>
        <source>The calendar file could not be written:</source>
        <translation>לא ניתן לכתוב את קובץ הלוח:</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Daily lessons</source>
        <translation>שיעורים יומיים</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>שיעור</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not write %1</source>
        <translation>לא ניתן לכתוב את %1</translation>
    </message>
    <message>
        <source>today&apos;s page is in %1</source>
        <translation>הדף של היום נמצא ב־%1</translation>
    </message>
    <message>
        <source>no display found, and no place for a picture of today&apos;s page either.</source>
        <translation>לא נמצא מסך, וגם אין מקום לתמונה של הדף של היום.</translation>
    </message>
    <message>
        <source>no display found (%1), so the reader&apos;s window cannot open.</source>
        <translation>לא נמצא מסך (%1), ולכן חלון הקורא לא ייפתח.</translation>
    </message>
    <message>
        <source>drawing today&apos;s page into %1 instead.</source>
        <translation>הדף של היום יצויר במקום זאת אל %1.</translation>
    </message>
    <message>
        <source>%1 needs a date, written YYYY-MM-DD</source>
        <translation>%1 דורש תאריך בכתיב YYYY-MM-DD</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>אינו תאריך (YYYY-MM-DD): %1</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 דורש שם קובץ</translation>
    </message>
    <message>
        <source>not a window size (WIDTHxHEIGHT): %1</source>
        <translation>אינו גודל חלון (WIDTHxHEIGHT): %1</translation>
    </message>
    <message>
        <source>--show needs a screen: page, index, search, font, about, find, date or log</source>
        <translation>--show דורש מסך: page, index, search, font, about, find, date או log</translation>
    </message>
    <message>
        <source>--find needs a pattern</source>
        <translation>--find דורש תבנית</translation>
    </message>
    <message>
        <source>not a lesson number (1-267): %1</source>
        <translation>אינו מספר שיעור (1-267): %1</translation>
    </message>
    <message>
        <source>not a line number (0-65535): %1</source>
        <translation>אינו מספר שורה (0-65535): %1</translation>
    </message>
    <message>
        <source>not a theme (Light, Sepia or Night): %1</source>
        <translation>אינו ערכת נושא (Light, Sepia או Night): %1</translation>
    </message>
    <message>
        <source>--points takes on or off, not: %1</source>
        <translation>--points מקבל on או off, לא: %1</translation>
    </message>
    <message>
        <source>not a language (en, yi or he): %1</source>
        <translation>אינו שפה (en, yi או he): %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>אפשרות לא מוכרת: %1</translation>
    </message>
    <message>
        <source>--text and --find print text: they take no picture options and no other arguments</source>
        <translation>--text ו־--find מדפיסים טקסט: אינם מקבלים אפשרויות תמונה ולא ארגומנטים אחרים</translation>
    </message>
    <message>
        <source>--text and --find cannot be given together</source>
        <translation>אי אפשר לתת את --text ואת --find יחד</translation>
    </message>
    <message>
        <source>--find searches every lesson: it takes no --lesson or --date</source>
        <translation>--find מחפש בכל השיעורים: אינו מקבל --lesson או --date</translation>
    </message>
    <message>
        <source>--text takes --lesson N or --date YYYY-MM-DD, not both</source>
        <translation>--text מקבל --lesson N או --date YYYY-MM-DD, לא את שניהם</translation>
    </message>
    <message>
        <source>--show, --lesson, --line, --theme and --points describe a picture: give --screenshot FILE too</source>
        <translation>--show, --lesson, --line, --theme ו־--points מתארים תמונה: יש לתת גם --screenshot FILE</translation>
    </message>
    <message>
        <source>the %1 screen did not open</source>
        <translation>המסך %1 לא נפתח</translation>
    </message>
    <message>
        <source>lesson %1 has no text</source>
        <translation>לשיעור %1 אין טקסט</translation>
    </message>
    <message>
        <source>nothing to search for in the pattern: %1</source>
        <translation>אין מה לחפש בתבנית: %1</translation>
    </message>
    <message>
        <source>Usage: lumenta [/today] [--date YYYY-MM-DD [--time HH:MM]] [--language en|yi|he]
       lumenta --screenshot FILE [--size WxH] [--lesson N] [--line K] [--show NAME]
                [--theme NAME] [--points on|off]
       lumenta --text [--lesson N | --date YYYY-MM-DD]
       lumenta --find PATTERN
       lumenta --ics FILE --year Y [--reminder HH:MM]
       lumenta --pdf FILE [--lesson N | --from YYYY-MM-DD --to YYYY-MM-DD] [--paper a4|letter]
  /today              open on today&apos;s lesson, not the one chosen last time
  --date YYYY-MM-DD   take this date as today&apos;s
  --time HH:MM        with --date, take this time of that day as now
  --screenshot FILE   draw the window into FILE (PNG, or the format its suffix names) and exit
  --size WxH          the window&apos;s size in pixels, for example 480x640
  --lesson N          the picture shows lesson N (1-267)
  --line K            the picture&apos;s page starts at line K of the lesson
  --show NAME         the picture shows page, index, search, font, about, find, date, log, print, preview or pdf
  --theme NAME        the picture is drawn in the Light, Sepia or Night theme
  --points on|off     the picture shows the vowel points, or hides them
  --language CODE     the interface in English (en), Yiddish (yi) or Hebrew (he)
  --text              print the lesson (today&apos;s, the date&apos;s or N) in reading order
  --find PATTERN      print every match of PATTERN: lesson, Hebrew dates, context
  --ics FILE          write year Y&apos;s lessons as a calendar file (iCalendar) and exit
  --year Y            a civil year (1900-2239) or a Hebrew year (5660-5999)
  --reminder HH:MM    give each day of the calendar file a reminder at that time
  --pdf FILE          write the lesson (today&apos;s, the date&apos;s or N) as a PDF file and exit
  --from YYYY-MM-DD   with --pdf and --to, the lessons from this date on, each once
  --to YYYY-MM-DD     with --pdf and --from, the lessons up to this date
  --paper a4|letter   the PDF file&apos;s paper; A4 unless told
  --help              show this text
  --version           show the version
Without a display the reader draws today&apos;s page into a PNG file and says where.
</source>
        <translation>שימוש: lumenta [/today] [--date YYYY-MM-DD [--time HH:MM]] [--language en|yi|he]
       lumenta --screenshot FILE [--size WxH] [--lesson N] [--line K] [--show NAME]
                [--theme NAME] [--points on|off]
       lumenta --text [--lesson N | --date YYYY-MM-DD]
       lumenta --find PATTERN
       lumenta --ics FILE --year Y [--reminder HH:MM]
       lumenta --pdf FILE [--lesson N | --from YYYY-MM-DD --to YYYY-MM-DD] [--paper a4|letter]
  /today              פתיחה בשיעור של היום, לא בזה שנבחר בפעם האחרונה
  --date YYYY-MM-DD   התאריך הזה ייחשב להיום
  --time HH:MM        עם --date, השעה הזו באותו יום תיחשב לעכשיו
  --screenshot FILE   ציור החלון אל FILE (PNG, או התבנית שהסיומת שלו מציינת) ויציאה
  --size WxH          גודל החלון בפיקסלים, למשל 480x640
  --lesson N          התמונה מציגה את שיעור N (1-267)
  --line K            דף התמונה מתחיל בשורה K של השיעור
  --show NAME         התמונה מציגה page, index, search, font, about, find, date, log, print, preview או pdf
  --theme NAME        התמונה מצוירת בערכת הנושא Light, Sepia או Night
  --points on|off     התמונה מציגה את הניקוד, או מסתירה אותו
  --language CODE     הממשק באנגלית (en), ביידיש (yi) או בעברית (he)
  --text              הדפסת השיעור (של היום, של התאריך או N) בסדר הקריאה
  --find PATTERN      הדפסת כל התאמה של PATTERN: שיעור, תאריכים עבריים, הקשר
  --ics FILE          כתיבת השיעורים של שנה Y כקובץ לוח שנה (iCalendar) ויציאה
  --year Y            שנה לועזית (1900-2239) או שנה עברית (5660-5999)
  --reminder HH:MM    תזכורת בשעה זו לכל יום בקובץ הלוח
  --pdf FILE          כתיבת השיעור (של היום, של התאריך או N) כקובץ PDF ויציאה
  --from YYYY-MM-DD   עם --pdf ו־--to, השיעורים מתאריך זה והלאה, כל אחד פעם אחת
  --to YYYY-MM-DD     עם --pdf ו־--from, השיעורים עד תאריך זה
  --paper a4|letter   הנייר של קובץ ה־PDF; A4 אם לא נאמר אחרת
  --help              הצגת הטקסט הזה
  --version           הצגת הגרסה
ללא מסך הקורא מצייר את הדף של היום לקובץ PNG ואומר היכן.
</translation>
    </message>
    <message>
        <source>no screen called %1 (page, index, search, font, about, find, date, log, print, preview, pdf)</source>
        <translation>אין מסך בשם %1 (page, index, search, font, about, find, date, log, print, preview, pdf)</translation>
    </message>
    <message>
        <source>not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): %1</source>
        <translation>אינה שנה של הלוח (לועזית 1900-2239 או עברית 5660-5999): %1</translation>
    </message>
    <message>
        <source>--ics needs a file name</source>
        <translation>--ics צריך שם של קובץ</translation>
    </message>
    <message>
        <source>could not write the calendar file: %1</source>
        <translation>לא ניתן לכתוב את קובץ הלוח: %1</translation>
    </message>
    <message>
        <source>not a time of day (HH:MM): %1</source>
        <translation>אינה שעה ביום (HH:MM): %1</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not: %1</source>
        <translation>--paper מקבל a4 או letter, לא: %1</translation>
    </message>
    <message>
        <source>--from and --to go together: give both dates</source>
        <translation>--from ו־--to באים יחד: יש לתת את שני התאריכים</translation>
    </message>
    <message>
        <source>--pdf takes --lesson N, --date or --from and --to, only one of them</source>
        <translation>--pdf מקבל --lesson N, --date או --from ו־--to, רק אחד מהם</translation>
    </message>
    <message>
        <source>--to comes before --from: give the earlier date first</source>
        <translation>--to בא לפני --from: יש לתת קודם את התאריך המוקדם</translation>
    </message>
    <message>
        <source>--from and --to span more than %1 days</source>
        <translation>--from ו־--to משתרעים על יותר מ־%1 ימים</translation>
    </message>
    <message>
        <source>--ics writes a calendar file: it takes --year and --reminder only</source>
        <translation>--ics כותב קובץ לוח שנה: הוא מקבל רק --year ו־--reminder</translation>
    </message>
    <message>
        <source>--time needs --date YYYY-MM-DD too</source>
        <translation>--time צריך גם --date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--ics needs --year Y</source>
        <translation>--ics צריך --year Y</translation>
    </message>
    <message>
        <source>--year and --reminder describe a calendar file: give --ics FILE too</source>
        <translation>--year ו־--reminder מתארים קובץ לוח שנה: יש לתת גם --ics FILE</translation>
    </message>
    <message>
        <source>--pdf writes lessons as a PDF file: it takes --lesson, --date, --from, --to and --paper only</source>
        <translation>--pdf כותב שיעורים כקובץ PDF: הוא מקבל רק --lesson, --date, --from, --to ו־--paper</translation>
    </message>
    <message>
        <source>--from, --to and --paper describe a PDF file: give --pdf FILE too</source>
        <translation>--from, --to ו־--paper מתארים קובץ PDF: יש לתת גם --pdf FILE</translation>
    </message>
    <message>
        <source>no lesson to print</source>
        <translation>אין שיעור להדפסה</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>לא ניתן היה לצייר את הדפים</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Orvalis - 5765 (Yiddish)</source>
        <translation>Orvalis - 5765 (יידיש)</translation>
    </message>
    <message>
        <source>Version 1.84a</source>
        <translation>גרסה 1.84a</translation>
    </message>
    <message>
        <source>Our own sample texts</source>
        <translation>טקסטים לדוגמה משלנו</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>בחירת גופן</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Choose Section</source>
        <translation>בחירת פרק</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>There is not enough memory, aborting</source>
        <translation>אין די זיכרון, התוכנית נעצרת</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>המשאב לא נמצא</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;הדפסה...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;תצוגה לפני הדפסה...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>ייצוא &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;Calendar...</source>
        <translation>ייצוא &amp;לוח שנה...</translation>
    </message>
    <message>
        <source>New &amp;Day Begins...</source>
        <translation>מתי מתחיל &amp;יום חדש...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
</context>
<context>
    <name>FindAll</name>
    <message>
        <source>Searching: %1 matches so far, lesson %2 of 267</source>
        <translation>מחפש: %1 התאמות עד כה, שיעור %2 מתוך 267</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 התאמות</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>חיפוש בכול</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>This font has no Hebrew letters.</source>
        <translation>אין בגופן זה אותיות עבריות.</translation>
    </message>
    <message>
        <source>At 97 this font shows Latin letters; choose 5D0.</source>
        <translation>ב־97 הגופן מציג אותיות לטיניות; יש לבחור 5D0.</translation>
    </message>
    <message>
        <source>At 224 this font shows Latin letters; choose 5D0.</source>
        <translation>ב־224 הגופן מציג אותיות לטיניות; יש לבחור 5D0.</translation>
    </message>
    <message>
        <source>First start: choose the font the lessons are shown in.</source>
        <translation>הפעלה ראשונה: יש לבחור את הגופן שבו יוצגו השיעורים.</translation>
    </message>
</context>
<context>
    <name>GoMenu</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Check For &amp;Updates</source>
        <translation>&amp;בדיקת עדכונים</translation>
    </message>
    <message>
        <source>F&amp;ont	Ctrl+F</source>
        <translation>&amp;גופן	Ctrl+F</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>&amp;היפוך</translation>
    </message>
    <message>
        <source>&amp;Today	Ctrl+Home</source>
        <translation>&amp;היום	Ctrl+Home</translation>
    </message>
    <message>
        <source>&amp;Index	Ctrl+D</source>
        <translation>&amp;מפתח	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation>&amp;סימנייה</translation>
    </message>
    <message>
        <source>&amp;Previous Article</source>
        <translation>מאמר &amp;קודם</translation>
    </message>
    <message>
        <source>&amp;Next Article</source>
        <translation>מאמר &amp;הבא</translation>
    </message>
    <message>
        <source>&amp;Search	Alt+F3</source>
        <translation>&amp;חיפוש	Alt+F3</translation>
    </message>
    <message>
        <source>Search A&amp;gain	F3</source>
        <translation>חיפוש &amp;חוזר	F3</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;יציאה	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>הע&amp;תקה	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;מעבר</translation>
    </message>
    <message>
        <source>&amp;Today (another day is shown)</source>
        <translation>&amp;היום (מוצג יום אחר)</translation>
    </message>
</context>
<context>
    <name>GoToDate</name>
    <message>
        <source>January</source>
        <translation>ינואר</translation>
    </message>
    <message>
        <source>February</source>
        <translation>פברואר</translation>
    </message>
    <message>
        <source>March</source>
        <translation>מרץ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>אפריל</translation>
    </message>
    <message>
        <source>May</source>
        <translation>מאי</translation>
    </message>
    <message>
        <source>June</source>
        <translation>יוני</translation>
    </message>
    <message>
        <source>July</source>
        <translation>יולי</translation>
    </message>
    <message>
        <source>August</source>
        <translation>אוגוסט</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ספטמבר</translation>
    </message>
    <message>
        <source>October</source>
        <translation>אוקטובר</translation>
    </message>
    <message>
        <source>November</source>
        <translation>נובמבר</translation>
    </message>
    <message>
        <source>December</source>
        <translation>דצמבר</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>א׳</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ב׳</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ג׳</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ד׳</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>ה׳</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ו׳</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ש׳</translation>
    </message>
    <message>
        <source>Not reached in %1:</source>
        <translation>לא הגיעו אליהם ב־%1:</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>שיעור %1</translation>
    </message>
    <message>
        <source>lesson %1</source>
        <translation>שיעור %1</translation>
    </message>
    <message>
        <source>Lesson %1, which no day of this year reaches</source>
        <translation>שיעור %1, שאף יום בשנה זו אינו מגיע אליו</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>מעבר לתאריך</translation>
    </message>
</context>
<context>
    <name>HebrewMonth</name>
    <message>
        <source>Nisan</source>
        <translation>ניסן</translation>
    </message>
    <message>
        <source>Iyyar</source>
        <translation>אייר</translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation>סיוון</translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation>תמוז</translation>
    </message>
    <message>
        <source>Av</source>
        <translation>אב</translation>
    </message>
    <message>
        <source>Elul</source>
        <translation>אלול</translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation>תשרי</translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation>חשוון</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>כסלו</translation>
    </message>
    <message>
        <source>Teveth</source>
        <translation>טבת</translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation>שבט</translation>
    </message>
    <message>
        <source>Adar</source>
        <translation>אדר</translation>
    </message>
    <message>
        <source>Adar II</source>
        <translation>אדר ב׳</translation>
    </message>
    <message>
        <source>Adar I</source>
        <translation>אדר א׳</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>&amp;כמו שולחן העבודה</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;שפה</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lesson %1 (%2), today&apos;s — %3</source>
        <translation>שיעור %1 (%2), של היום — %3</translation>
    </message>
    <message>
        <source>Lesson %1 (%2), not today&apos;s — %3</source>
        <translation>שיעור %1 (%2), לא של היום — %3</translation>
    </message>
    <message>
        <source>Lesson %1, today&apos;s — %3</source>
        <translation>שיעור %1, של היום — %3</translation>
    </message>
    <message>
        <source>Lesson %1, not today&apos;s — %3</source>
        <translation>שיעור %1, לא של היום — %3</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>The %1 menu</source>
        <translation>התפריט %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>NewDay</name>
    <message>
        <source>Give the time as HH:MM, from 00:01 to 23:59.</source>
        <translation>יש לתת את השעה כ־HH:MM, מ־00:01 עד 23:59.</translation>
    </message>
    <message>
        <source>New Day</source>
        <translation>יום חדש</translation>
    </message>
    <message>
        <source>A new day begins at &amp;midnight</source>
        <translation>יום חדש מתחיל ב&amp;חצות</translation>
    </message>
    <message>
        <source>A new day begins &amp;at</source>
        <translation>יום חדש מתחיל &amp;בשעה</translation>
    </message>
    <message>
        <source>From then on, today&apos;s lesson is the next day&apos;s.</source>
        <translation>משעה זו, שיעור היום הוא של היום הבא.</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>No web browser could be opened for this address:

%1</source>
        <translation>לא ניתן היה לפתוח דפדפן לכתובת זו:

%1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>דפדפן</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Lesson %1</source>
        <translation>שיעור %1</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>The PDF file could not be written:</source>
        <translation>לא ניתן לכתוב את קובץ ה־PDF:</translation>
    </message>
    <message>
        <source>The lessons could not be printed.</source>
        <translation>לא ניתן להדפיס את השיעורים.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>תצוגה לפני הדפסה</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>ייצוא PDF</translation>
    </message>
    <message>
        <source>Give both dates as YYYY-MM-DD.</source>
        <translation>יש לתת את שני התאריכים כ־YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Give the earlier date first, at most 400 days apart.</source>
        <translation>יש לתת קודם את התאריך המוקדם, עד 400 ימים ביניהם.</translation>
    </message>
    <message>
        <source>Those dates have no lessons.</source>
        <translation>לתאריכים אלה אין שיעורים.</translation>
    </message>
    <message>
        <source>Give the name of the file to write.</source>
        <translation>יש לתת את שם הקובץ.</translation>
    </message>
    <message>
        <source>&amp;The lesson on the page</source>
        <translation>ה&amp;שיעור המוצג</translation>
    </message>
    <message>
        <source>The lessons of the &amp;dates from:</source>
        <translation>השיעורים של ה&amp;תאריכים מ:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>עד:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>נייר:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>קובץ:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>Another copy of the reader is running but does not answer. End it or wait for it, then start the reader again.</source>
        <translation>עותק אחר של הקורא פועל אך אינו עונה. יש לסגור אותו או להמתין לו, ואז להפעיל את הקורא שוב.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Not Found!</source>
        <translation>לא נמצא!</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Find &amp;All</source>
        <translation>חיפוש &amp;בכול</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 held what could not be read; it is kept as it was in %2.</source>
        <translation>קובץ ההגדרות %1 הכיל מה שלא ניתן לקרוא; הוא נשמר כפי שהיה ב־%2.</translation>
    </message>
    <message>
        <source>The settings file %1 held what could not be read or kept; it is kept as it was in %2.</source>
        <translation>קובץ ההגדרות %1 הכיל מה שלא ניתן לקרוא או לשמור; הוא נשמר כפי שהיה ב־%2.</translation>
    </message>
    <message>
        <source>The settings of this run could not be saved (%1). The settings file was left as it was.</source>
        <translation>לא ניתן היה לשמור את ההגדרות של הפעלה זו (%1). קובץ ההגדרות נשאר כפי שהיה.</translation>
    </message>
</context>
<context>
    <name>StudyLog</name>
    <message>
        <source>Days studied in a row: %1</source>
        <translation>ימי לימוד ברצף: %1</translation>
    </message>
    <message>
        <source>Days of %1 whose lesson was not studied: %2</source>
        <translation>ימים ב־%1 שהשיעור שלהם לא נלמד: %2</translation>
    </message>
    <message>
        <source>lesson %1</source>
        <translation>שיעור %1</translation>
    </message>
    <message>
        <source>Study Log</source>
        <translation>יומן לימוד</translation>
    </message>
    <message>
        <source>The study log %1 held what could not be read; it is kept as it was in %2.</source>
        <translation>יומן הלימוד %1 הכיל מה שלא ניתן לקרוא; הוא נשמר כפי שהיה ב־%2.</translation>
    </message>
    <message>
        <source>the study log could not be saved: %1</source>
        <translation>לא ניתן היה לשמור את יומן הלימוד: %1</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>Find &amp;All	Ctrl+Shift+F</source>
        <translation>חיפוש &amp;בכול	Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Go to &amp;Date...	Ctrl+G</source>
        <translation>מעבר ל&amp;תאריך...	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Mark as Studied</source>
        <translation>&amp;סימון כנלמד</translation>
    </message>
    <message>
        <source>Study &amp;Log</source>
        <translation>&amp;יומן לימוד</translation>
    </message>
    <message>
        <source>&amp;Study</source>
        <translation>&amp;לימוד</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Previous Day</source>
        <translation>היום הקודם</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>היום הבא</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>בחירת גופן</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Search Again</source>
        <translation>חיפוש חוזר</translation>
    </message>
    <message>
        <source>Choose Article</source>
        <translation>בחירת מאמר</translation>
    </message>
    <message>
        <source>Today (another day is shown)</source>
        <translation>היום (מוצג יום אחר)</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ה&amp;גדלה</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ה&amp;קטנה</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>גודל &amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>מסך &amp;מלא</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;בהיר</translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation>&amp;ספיה</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>&amp;לילה</translation>
    </message>
    <message>
        <source>Vowel &amp;Points</source>
        <translation>&amp;ניקוד</translation>
    </message>
    <message>
        <source>Comfortable &amp;Column</source>
        <translation>&amp;טור נוח</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
</context>
</TS>
