<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yi">
<context>
    <name>Bookmark</name>
    <message>
        <source>Remove Bookmark?</source>
        <translation>אַװעקנעמען דעם צײכן?</translation>
    </message>
    <message>
        <source>Remove, don&apos;t ask again</source>
        <translation>אַװעקנעמען, ניט פֿרעגן מער</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>צײכן</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>אַרױסגעבן דעם קאַלענדאַר</translation>
    </message>
    <message>
        <source>Give a civil year from 1900 to 2239 or a Hebrew year from 5660 to 5999.</source>
        <translation>גיט אָן אַ ציװיל יאָר פֿון 1900 ביז 2239 אָדער אַ ייִדיש יאָר פֿון 5660 ביז 5999.</translation>
    </message>
    <message>
        <source>Give the name of the file to write.</source>
        <translation>גיט אָן דעם נאָמען פֿון דער טעקע.</translation>
    </message>
    <message>
        <source>Give the reminder&apos;s time as HH:MM, from 00:00 to 23:59.</source>
        <translation>גיט אָן די צײַט פֿון דער דערמאָנונג װי HH:MM, פֿון 00:00 ביז 23:59.</translation>
    </message>
    <message>
        <source>&amp;Year (civil 1900-2239 or Hebrew 5660-5999):</source>
        <translation>&amp;יאָר (ציװיל 1900-2239 אָדער ייִדיש 5660-5999):</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;טעקע:</translation>
    </message>
    <message>
        <source>&amp;No reminder</source>
        <translation>&amp;קײן דערמאָנונג</translation>
    </message>
    <message>
        <source>&amp;Daily reminder at:</source>
        <translation>&amp;טעגלעכע דערמאָנונג אום:</translation>
    </message>
    <message>
        <source>The calendar file could not be written:</source>
        <translation>מע האָט ניט געקענט שרײַבן די קאַלענדאַר־טעקע:</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Daily lessons</source>
        <translation>טעגלעכע שיעורים</translation>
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
        <translation>האָב ניט געקענט שרײַבן %1</translation>
    </message>
    <message>
        <source>today&apos;s page is in %1</source>
        <translation>דער הײַנטיקער בלאַט איז אין %1</translation>
    </message>
    <message>
        <source>no display found, and no place for a picture of today&apos;s page either.</source>
        <translation>קײן עקראַן ניט געפֿונען, און קײן אָרט פֿאַר אַ בילד פֿונעם הײַנטיקן בלאַט אױך ניט.</translation>
    </message>
    <message>
        <source>no display found (%1), so the reader&apos;s window cannot open.</source>
        <translation>קײן עקראַן ניט געפֿונען (%1), דערפֿאַר קען דער לײענער ניט עפֿענען זײַן פֿענצטער.</translation>
    </message>
    <message>
        <source>drawing today&apos;s page into %1 instead.</source>
        <translation>מע צײכנט דעם הײַנטיקן בלאַט אָנשטאָט דעם אין %1.</translation>
    </message>
    <message>
        <source>%1 needs a date, written YYYY-MM-DD</source>
        <translation>%1 דאַרף אַ דאַטע, געשריבן YYYY-MM-DD</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>ניט קײן דאַטע (YYYY-MM-DD): %1</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 דאַרף אַ נאָמען פֿון אַ טעקע</translation>
    </message>
    <message>
        <source>not a window size (WIDTHxHEIGHT): %1</source>
        <translation>ניט קײן גרײס פֿון אַ פֿענצטער (WIDTHxHEIGHT): %1</translation>
    </message>
    <message>
        <source>--show needs a screen: page, index, search, font, about, find, date or log</source>
        <translation>--show דאַרף אַן עקראַן: page, index, search, font, about, find, date אָדער log</translation>
    </message>
    <message>
        <source>--find needs a pattern</source>
        <translation>--find דאַרף אַ מוסטער</translation>
    </message>
    <message>
        <source>not a lesson number (1-267): %1</source>
        <translation>ניט קײן נומער פֿון אַ שיעור (1-267): %1</translation>
    </message>
    <message>
        <source>not a line number (0-65535): %1</source>
        <translation>ניט קײן נומער פֿון אַ שורה (0-65535): %1</translation>
    </message>
    <message>
        <source>not a theme (Light, Sepia or Night): %1</source>
        <translation>ניט קײן טעמע (Light, Sepia אָדער Night): %1</translation>
    </message>
    <message>
        <source>--points takes on or off, not: %1</source>
        <translation>--points נעמט on אָדער off, ניט: %1</translation>
    </message>
    <message>
        <source>not a language (en, yi or he): %1</source>
        <translation>ניט קײן שפּראַך (en, yi אָדער he): %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>אומבאַקאַנטע אָפּציע: %1</translation>
    </message>
    <message>
        <source>--text and --find print text: they take no picture options and no other arguments</source>
        <translation>--text און --find דרוקן טעקסט: זײ נעמען ניט קײן אָפּציעס פֿאַר אַ בילד און קײן אַנדערע אַרגומענטן</translation>
    </message>
    <message>
        <source>--text and --find cannot be given together</source>
        <translation>--text און --find קען מען ניט געבן צוזאַמען</translation>
    </message>
    <message>
        <source>--find searches every lesson: it takes no --lesson or --date</source>
        <translation>--find זוכט אין אַלע שיעורים: עס נעמט ניט קײן --lesson אָדער --date</translation>
    </message>
    <message>
        <source>--text takes --lesson N or --date YYYY-MM-DD, not both</source>
        <translation>--text נעמט --lesson N אָדער --date YYYY-MM-DD, ניט בײדע</translation>
    </message>
    <message>
        <source>--show, --lesson, --line, --theme and --points describe a picture: give --screenshot FILE too</source>
        <translation>--show, --lesson, --line, --theme און --points באַשרײַבן אַ בילד: גיט אױך --screenshot FILE</translation>
    </message>
    <message>
        <source>the %1 screen did not open</source>
        <translation>דער עקראַן %1 האָט זיך ניט געעפֿנט</translation>
    </message>
    <message>
        <source>lesson %1 has no text</source>
        <translation>שיעור %1 האָט ניט קײן טעקסט</translation>
    </message>
    <message>
        <source>nothing to search for in the pattern: %1</source>
        <translation>גאָרניט צו זוכן אינעם מוסטער: %1</translation>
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
        <translation>ניצונג: lumenta [/today] [--date YYYY-MM-DD [--time HH:MM]] [--language en|yi|he]
       lumenta --screenshot FILE [--size WxH] [--lesson N] [--line K] [--show NAME]
                [--theme NAME] [--points on|off]
       lumenta --text [--lesson N | --date YYYY-MM-DD]
       lumenta --find PATTERN
       lumenta --ics FILE --year Y [--reminder HH:MM]
       lumenta --pdf FILE [--lesson N | --from YYYY-MM-DD --to YYYY-MM-DD] [--paper a4|letter]
  /today              עפֿענען דעם הײַנטיקן שיעור, ניט דעם װאָס מע האָט לעצטנס אױסגעקליבן
  --date YYYY-MM-DD   נעמען די דאַטע װי הײַנט
  --time HH:MM        מיט --date, נעמען די צײַט פֿון יענעם טאָג װי איצט
  --screenshot FILE   צײכענען דאָס פֿענצטער אין FILE (PNG, אָדער דער פֿאָרמאַט װאָס זײַן סופֿיקס נעמט) און אַרױס
  --size WxH          די גרײס פֿונעם פֿענצטער אין פּיקסלען, למשל 480x640
  --lesson N          דאָס בילד װײַזט שיעור N (1-267)
  --line K            דער בלאַט פֿונעם בילד הײבט זיך אָן בײַ שורה K פֿונעם שיעור
  --show NAME         דאָס בילד װײַזט page, index, search, font, about, find, date, log, print, preview אָדער pdf
  --theme NAME        דאָס בילד איז געצײכנט אין דער טעמע Light, Sepia אָדער Night
  --points on|off     דאָס בילד װײַזט די נקודות, אָדער באַהאַלט זײ
  --language CODE     דער אינטערפֿײס אױף ענגליש (en), ייִדיש (yi) אָדער העברעיִש (he)
  --text              דרוקן דעם שיעור (דעם הײַנטיקן, פֿון דער דאַטע אָדער N) אין לײען־סדר
  --find PATTERN      דרוקן יעדן געפֿינס פֿון PATTERN: שיעור, העברעיִשע דאַטעס, קאָנטעקסט
  --ics FILE          שרײַבן די שיעורים פֿון יאָר Y װי אַ קאַלענדאַר־טעקע (iCalendar) און אַרױס
  --year Y            אַ ציװיל יאָר (1900-2239) אָדער אַ ייִדיש יאָר (5660-5999)
  --reminder HH:MM    געבן יעדן טאָג פֿון דער קאַלענדאַר־טעקע אַ דערמאָנונג אום דער צײַט
  --pdf FILE          שרײַבן דעם שיעור (דעם הײַנטיקן, פֿון דער דאַטע אָדער N) װי אַ PDF־טעקע און אַרױס
  --from YYYY-MM-DD   מיט --pdf און --to, די שיעורים פֿון דער דאַטע אָן, יעדער אײן מאָל
  --to YYYY-MM-DD     מיט --pdf און --from, די שיעורים ביז דער דאַטע
  --paper a4|letter   דאָס פּאַפּיר פֿון דער PDF־טעקע; A4 אַחוץ מע זאָגט אַנדערש
  --help              װײַזן דעם טעקסט
  --version           װײַזן די װערסיע
אָן אַן עקראַן צײכנט דער לײענער דעם הײַנטיקן בלאַט אין אַ PNG־טעקע און זאָגט װוּ.
</translation>
    </message>
    <message>
        <source>no screen called %1 (page, index, search, font, about, find, date, log, print, preview, pdf)</source>
        <translation>קײן עקראַן הײסט ניט %1 (page, index, search, font, about, find, date, log, print, preview, pdf)</translation>
    </message>
    <message>
        <source>not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): %1</source>
        <translation>ניט קײן יאָר פֿונעם קאַלענדאַר (ציװיל 1900-2239 אָדער ייִדיש 5660-5999): %1</translation>
    </message>
    <message>
        <source>--ics needs a file name</source>
        <translation>--ics דאַרף אַ נאָמען פֿון אַ טעקע</translation>
    </message>
    <message>
        <source>could not write the calendar file: %1</source>
        <translation>מע האָט ניט געקענט שרײַבן די קאַלענדאַר־טעקע: %1</translation>
    </message>
    <message>
        <source>not a time of day (HH:MM): %1</source>
        <translation>ניט קײן צײַט פֿונעם טאָג (HH:MM): %1</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not: %1</source>
        <translation>--paper נעמט a4 אָדער letter, ניט: %1</translation>
    </message>
    <message>
        <source>--from and --to go together: give both dates</source>
        <translation>--from און --to גײען צוזאַמען: גיט אָן בײדע דאַטעס</translation>
    </message>
    <message>
        <source>--pdf takes --lesson N, --date or --from and --to, only one of them</source>
        <translation>--pdf נעמט --lesson N, --date אָדער --from און --to, נאָר אײנס פֿון זײ</translation>
    </message>
    <message>
        <source>--to comes before --from: give the earlier date first</source>
        <translation>--to קומט פֿאַר --from: גיט אָן צו ערשט די פֿריִערדיקע דאַטע</translation>
    </message>
    <message>
        <source>--from and --to span more than %1 days</source>
        <translation>--from און --to נעמען אַרום מער װי %1 טעג</translation>
    </message>
    <message>
        <source>--ics writes a calendar file: it takes --year and --reminder only</source>
        <translation>--ics שרײַבט אַ קאַלענדאַר־טעקע: עס נעמט נאָר --year און --reminder</translation>
    </message>
    <message>
        <source>--time needs --date YYYY-MM-DD too</source>
        <translation>--time דאַרף אױך --date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--ics needs --year Y</source>
        <translation>--ics דאַרף --year Y</translation>
    </message>
    <message>
        <source>--year and --reminder describe a calendar file: give --ics FILE too</source>
        <translation>--year און --reminder באַשרײַבן אַ קאַלענדאַר־טעקע: גיט אױך --ics FILE</translation>
    </message>
    <message>
        <source>--pdf writes lessons as a PDF file: it takes --lesson, --date, --from, --to and --paper only</source>
        <translation>--pdf שרײַבט שיעורים װי אַ PDF־טעקע: עס נעמט נאָר --lesson, --date, --from, --to און --paper</translation>
    </message>
    <message>
        <source>--from, --to and --paper describe a PDF file: give --pdf FILE too</source>
        <translation>--from, --to און --paper באַשרײַבן אַ PDF־טעקע: גיט אױך --pdf FILE</translation>
    </message>
    <message>
        <source>no lesson to print</source>
        <translation>קײן שיעור צו דרוקן</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>מע האָט ניט געקענט צײכענען די זײַטן</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>מע האָט ניט געקענט שרײַבן %1: %2</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Orvalis - 5765 (Yiddish)</source>
        <translation>Orvalis - 5765 (ייִדיש)</translation>
    </message>
    <message>
        <source>Version 1.84a</source>
        <translation>װערסיע 1.84a</translation>
    </message>
    <message>
        <source>Our own sample texts</source>
        <translation>אונדזערע אײגענע מוסטערן</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>אױסקלײַבן אַ שריפֿט</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>זוכן</translation>
    </message>
    <message>
        <source>Choose Section</source>
        <translation>אױסקלײַבן אַן אָפּטײל</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Error</source>
        <translation>טעות</translation>
    </message>
    <message>
        <source>There is not enough memory, aborting</source>
        <translation>ס׳איז ניטאָ גענוג זכּרון, מע הערט אױף</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>דער רעסורס איז ניט געפֿונען</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;דרוקן...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;פֿאָרױסבליק פֿונעם דרוק...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>אַרױסגעבן &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;Calendar...</source>
        <translation>אַרױסגעבן &amp;קאַלענדאַר...</translation>
    </message>
    <message>
        <source>New &amp;Day Begins...</source>
        <translation>װען הײבט זיך אָן אַ נײַער &amp;טאָג...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;טעקע</translation>
    </message>
</context>
<context>
    <name>FindAll</name>
    <message>
        <source>Searching: %1 matches so far, lesson %2 of 267</source>
        <translation>מע זוכט: %1 געפֿינסן ביז איצט, שיעור %2 פֿון 267</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 געפֿינסן</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>געפֿינען אַלץ</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>This font has no Hebrew letters.</source>
        <translation>די שריפֿט האָט ניט קײן העברעיִשע אותיות.</translation>
    </message>
    <message>
        <source>At 97 this font shows Latin letters; choose 5D0.</source>
        <translation>בײַ 97 װײַזט די שריפֿט לאַטײַנישע אותיות; קלײַבט 5D0.</translation>
    </message>
    <message>
        <source>At 224 this font shows Latin letters; choose 5D0.</source>
        <translation>בײַ 224 װײַזט די שריפֿט לאַטײַנישע אותיות; קלײַבט 5D0.</translation>
    </message>
    <message>
        <source>First start: choose the font the lessons are shown in.</source>
        <translation>ערשטער אָנהײב: קלײַבט אױס דעם שריפֿט פֿאַר די שיעורים.</translation>
    </message>
</context>
<context>
    <name>GoMenu</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;װעגן</translation>
    </message>
    <message>
        <source>Check For &amp;Updates</source>
        <translation>זוכן &amp;דערהײַנטיקונגען</translation>
    </message>
    <message>
        <source>F&amp;ont	Ctrl+F</source>
        <translation>&amp;שריפֿט	Ctrl+F</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>&amp;איבערקערן</translation>
    </message>
    <message>
        <source>&amp;Today	Ctrl+Home</source>
        <translation>&amp;הײַנט	Ctrl+Home</translation>
    </message>
    <message>
        <source>&amp;Index	Ctrl+D</source>
        <translation>&amp;אינהאַלט	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation>&amp;צײכן</translation>
    </message>
    <message>
        <source>&amp;Previous Article</source>
        <translation>&amp;פֿריִערדיקער אַרטיקל</translation>
    </message>
    <message>
        <source>&amp;Next Article</source>
        <translation>&amp;קומענדיקער אַרטיקל</translation>
    </message>
    <message>
        <source>&amp;Search	Alt+F3</source>
        <translation>&amp;זוכן	Alt+F3</translation>
    </message>
    <message>
        <source>Search A&amp;gain	F3</source>
        <translation>זוכן &amp;װײַטער	F3</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;אַרױס	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;קאָפּירן	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;גײן</translation>
    </message>
    <message>
        <source>&amp;Today (another day is shown)</source>
        <translation>&amp;הײַנט (מע װײַזט אַן אַנדער טאָג)</translation>
    </message>
</context>
<context>
    <name>GoToDate</name>
    <message>
        <source>January</source>
        <translation>יאַנואַר</translation>
    </message>
    <message>
        <source>February</source>
        <translation>פֿעברואַר</translation>
    </message>
    <message>
        <source>March</source>
        <translation>מערץ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>אַפּריל</translation>
    </message>
    <message>
        <source>May</source>
        <translation>מײַ</translation>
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
        <translation>אױגוסט</translation>
    </message>
    <message>
        <source>September</source>
        <translation>סעפּטעמבער</translation>
    </message>
    <message>
        <source>October</source>
        <translation>אָקטאָבער</translation>
    </message>
    <message>
        <source>November</source>
        <translation>נאָװעמבער</translation>
    </message>
    <message>
        <source>December</source>
        <translation>דעצעמבער</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>זונ׳</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>מאָנ׳</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>דינ׳</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>מיט׳</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>דאָנ׳</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>פֿרײַ׳</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Not reached in %1:</source>
        <translation>ניט דערגרײכט אין %1:</translation>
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
        <translation>שיעור %1, װאָס קײן טאָג פֿון דעם יאָר דערגרײכט ניט</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>גײן צו אַ דאַטע</translation>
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
        <translation>אײר</translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation>סיון</translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation>תּמוז</translation>
    </message>
    <message>
        <source>Av</source>
        <translation>אָבֿ</translation>
    </message>
    <message>
        <source>Elul</source>
        <translation>אלול</translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation>תּשרי</translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation>חשװן</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>כּסלו</translation>
    </message>
    <message>
        <source>Teveth</source>
        <translation>טבֿת</translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation>שבֿט</translation>
    </message>
    <message>
        <source>Adar</source>
        <translation>אָדר</translation>
    </message>
    <message>
        <source>Adar II</source>
        <translation>אָדר ב׳</translation>
    </message>
    <message>
        <source>Adar I</source>
        <translation>אָדר א׳</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>&amp;װי דער דעסקטאָפּ</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;שפּראַך</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lesson %1 (%2), today&apos;s — %3</source>
        <translation>שיעור %1 (%2), הײַנטיקער — %3</translation>
    </message>
    <message>
        <source>Lesson %1 (%2), not today&apos;s — %3</source>
        <translation>שיעור %1 (%2), ניט הײַנטיקער — %3</translation>
    </message>
    <message>
        <source>Lesson %1, today&apos;s — %3</source>
        <translation>שיעור %1, הײַנטיקער — %3</translation>
    </message>
    <message>
        <source>Lesson %1, not today&apos;s — %3</source>
        <translation>שיעור %1, ניט הײַנטיקער — %3</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>The %1 menu</source>
        <translation>דער מעניו %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>פֿאַרמאַכן</translation>
    </message>
</context>
<context>
    <name>NewDay</name>
    <message>
        <source>Give the time as HH:MM, from 00:01 to 23:59.</source>
        <translation>גיט אָן די צײַט װי HH:MM, פֿון 00:01 ביז 23:59.</translation>
    </message>
    <message>
        <source>New Day</source>
        <translation>נײַער טאָג</translation>
    </message>
    <message>
        <source>A new day begins at &amp;midnight</source>
        <translation>אַ נײַער טאָג הײבט זיך אָן &amp;האַלבע נאַכט</translation>
    </message>
    <message>
        <source>A new day begins &amp;at</source>
        <translation>אַ נײַער טאָג הײבט זיך אָן &amp;אום</translation>
    </message>
    <message>
        <source>From then on, today&apos;s lesson is the next day&apos;s.</source>
        <translation>פֿון דעמאָלט אָן איז דער הײַנטיקער שיעור פֿונעם קומענדיקן טאָג.</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>No web browser could be opened for this address:

%1</source>
        <translation>מע האָט ניט געקענט עפֿענען קײן בלעטערער פֿאַר דער אַדרעס:

%1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>בלעטערער</translation>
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
        <translation>דרוקן</translation>
    </message>
    <message>
        <source>The PDF file could not be written:</source>
        <translation>מע האָט ניט געקענט שרײַבן די PDF־טעקע:</translation>
    </message>
    <message>
        <source>The lessons could not be printed.</source>
        <translation>מע האָט ניט געקענט דרוקן די שיעורים.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>פֿאָרױסבליק פֿונעם דרוק</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>אַרױסגעבן PDF</translation>
    </message>
    <message>
        <source>Give both dates as YYYY-MM-DD.</source>
        <translation>גיט אָן בײדע דאַטעס װי YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Give the earlier date first, at most 400 days apart.</source>
        <translation>גיט אָן צו ערשט די פֿריִערדיקע דאַטע, ניט מער װי 400 טעג פֿונאַנדער.</translation>
    </message>
    <message>
        <source>Those dates have no lessons.</source>
        <translation>די דאַטעס האָבן ניט קײן שיעורים.</translation>
    </message>
    <message>
        <source>Give the name of the file to write.</source>
        <translation>גיט אָן דעם נאָמען פֿון דער טעקע.</translation>
    </message>
    <message>
        <source>&amp;The lesson on the page</source>
        <translation>דער שיעור &amp;אױפֿן עקראַן</translation>
    </message>
    <message>
        <source>The lessons of the &amp;dates from:</source>
        <translation>די שיעורים פֿון די &amp;דאַטעס פֿון:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>ביז:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>פּאַפּיר:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>טעקע:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>גוט</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>אָפּזאָגן</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;יאָ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;נײן</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>פֿאַרמאַכן</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>Another copy of the reader is running but does not answer. End it or wait for it, then start the reader again.</source>
        <translation>אַן אַנדער עקזעמפּלאַר פֿונעם לײענער לױפֿט, נאָר ער ענטפֿערט ניט. פֿאַרענדיקט אים אָדער װאַרט אױף אים, און דערנאָך הײבט אָן דעם לײענער װידער.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Not Found!</source>
        <translation>ניט געפֿונען!</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Find &amp;All</source>
        <translation>געפֿינען &amp;אַלץ</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 held what could not be read; it is kept as it was in %2.</source>
        <translation>די טעקע מיט די באַשטימונגען %1 האָט געהאַט װאָס מע קען ניט לײענען; זי איז אָפּגעהיט װי זי איז געװען אין %2.</translation>
    </message>
    <message>
        <source>The settings file %1 held what could not be read or kept; it is kept as it was in %2.</source>
        <translation>די טעקע מיט די באַשטימונגען %1 האָט געהאַט װאָס מע קען ניט לײענען אָדער האַלטן; זי איז אָפּגעהיט װי זי איז געװען אין %2.</translation>
    </message>
    <message>
        <source>The settings of this run could not be saved (%1). The settings file was left as it was.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די באַשטימונגען פֿון דעם לױף (%1). די טעקע מיט די באַשטימונגען איז געבליבן װי זי איז געװען.</translation>
    </message>
</context>
<context>
    <name>StudyLog</name>
    <message>
        <source>Days studied in a row: %1</source>
        <translation>טעג געלערנט נאָך אַנאַנד: %1</translation>
    </message>
    <message>
        <source>Days of %1 whose lesson was not studied: %2</source>
        <translation>טעג פֿון %1 װאָס זײער שיעור איז ניט געלערנט געװאָרן: %2</translation>
    </message>
    <message>
        <source>lesson %1</source>
        <translation>שיעור %1</translation>
    </message>
    <message>
        <source>Study Log</source>
        <translation>לערן־טאָגבוך</translation>
    </message>
    <message>
        <source>The study log %1 held what could not be read; it is kept as it was in %2.</source>
        <translation>דאָס לערן־טאָגבוך %1 האָט געהאַט װאָס מע קען ניט לײענען; עס איז אָפּגעהיט װי עס איז געװען אין %2.</translation>
    </message>
    <message>
        <source>the study log could not be saved: %1</source>
        <translation>מע האָט ניט געקענט אָפּהיטן דאָס לערן־טאָגבוך: %1</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>Find &amp;All	Ctrl+Shift+F</source>
        <translation>געפֿינען &amp;אַלץ	Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Go to &amp;Date...	Ctrl+G</source>
        <translation>גײן צו אַ &amp;דאַטע...	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Mark as Studied</source>
        <translation>&amp;געלערנט</translation>
    </message>
    <message>
        <source>Study &amp;Log</source>
        <translation>&amp;לערן־טאָגבוך</translation>
    </message>
    <message>
        <source>&amp;Study</source>
        <translation>&amp;לערנען</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Previous Day</source>
        <translation>פֿריִערדיקער טאָג</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>הײַנט</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>קומענדיקער טאָג</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>אױסקלײַבן אַ שריפֿט</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>זוכן</translation>
    </message>
    <message>
        <source>Search Again</source>
        <translation>זוכן װײַטער</translation>
    </message>
    <message>
        <source>Choose Article</source>
        <translation>אױסקלײַבן אַן אַרטיקל</translation>
    </message>
    <message>
        <source>Today (another day is shown)</source>
        <translation>הײַנט (מע װײַזט אַן אַנדער טאָג)</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;גרעסער</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;קלענער</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;נאָרמאַלע גרײס</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;גאַנצער עקראַן</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;ליכטיק</translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation>&amp;סעפּיע</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>&amp;נאַכט</translation>
    </message>
    <message>
        <source>Vowel &amp;Points</source>
        <translation>&amp;נקודות</translation>
    </message>
    <message>
        <source>Comfortable &amp;Column</source>
        <translation>באַקװעמע &amp;שפּאַלט</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;צוריק</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;פֿאָרױס</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;אױסזען</translation>
    </message>
</context>
</TS>
