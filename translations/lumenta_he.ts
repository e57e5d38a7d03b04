<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Bookmark</name>
    <message>
        <source>Remove Bookmark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove, don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Daily lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today&apos;s page is in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found, and no place for a picture of today&apos;s page either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found (%1), so the reader&apos;s window cannot open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drawing today&apos;s page into %1 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a date, written YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a window size (WIDTHxHEIGHT): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show needs a screen: page, index, search, font, about, find, date or log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--find needs a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a lesson number (1-267): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a line number (0-65535): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a theme (Light, Sepia or Night): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--points takes on or off, not: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a language (en, yi or he): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--text and --find print text: they take no picture options and no other arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--text and --find cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--find searches every lesson: it takes no --lesson or --date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--text takes --lesson N or --date YYYY-MM-DD, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show, --lesson, --line, --theme and --points describe a picture: give --screenshot FILE too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lumenta [/today] [--date YYYY-MM-DD] [--language en|yi|he]
       lumenta --screenshot FILE [--size WxH] [--lesson N] [--line K] [--show NAME]
                [--theme NAME] [--points on|off]
       lumenta --text [--lesson N | --date YYYY-MM-DD]
       lumenta --find PATTERN
  /today              open on today&apos;s lesson, not the one chosen last time
  --date YYYY-MM-DD   take this date as today&apos;s
  --screenshot FILE   draw the window into FILE (PNG, or the format its suffix names) and exit
  --size WxH          the window&apos;s size in pixels, for example 480x640
  --lesson N          the picture shows lesson N (1-267)
  --line K            the picture&apos;s page starts at line K of the lesson
  --show NAME         the picture shows page, index, search, font, about, find, date or log
  --theme NAME        the picture is drawn in the Light, Sepia or Night theme
  --points on|off     the picture shows the vowel points, or hides them
  --language CODE     the interface in English (en), Yiddish (yi) or Hebrew (he)
  --text              print the lesson (today&apos;s, the date&apos;s or N) in reading order
  --find PATTERN      print every match of PATTERN: lesson, Hebrew dates, context
  --help              show this text
  --version           show the version
Without a display the reader draws today&apos;s page into a PNG file and says where.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no screen called %1 (page, index, search, font, about, find, date, log)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 screen did not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson %1 has no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to search for in the pattern: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Orvalis - 5765 (Yiddish)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.84a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our own sample texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory, aborting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindAll</name>
    <message>
        <source>Searching: %1 matches so far, lesson %2 of 267</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>This font has no Hebrew letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At 97 this font shows Latin letters; choose 5D0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At 224 this font shows Latin letters; choose 5D0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoMenu</name>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For &amp;Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ont	Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today	Ctrl+Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index	Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search	Alt+F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search A&amp;gain	F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToDate</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reached in %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1, which no day of this year reaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HebrewMonth</name>
    <message>
        <source>Nisan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iyyar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Av</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teveth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adar II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adar I</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>As the &amp;Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>The %1 menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>Another copy of the reader is running but does not answer. End it or wait for it, then start the reader again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Not Found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Find &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 held what could not be read; it is kept as it was in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 held what could not be read or kept; it is kept as it was in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of this run could not be saved (%1). The settings file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyLog</name>
    <message>
        <source>Days studied in a row: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of %1 whose lesson was not studied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The study log %1 held what could not be read; it is kept as it was in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the study log could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>Find &amp;All	Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Date...	Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark as Studied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Study</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Previous Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Article</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel &amp;Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfortable &amp;Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
