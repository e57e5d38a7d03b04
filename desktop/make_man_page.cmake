# Writes the manual page from the program's own --help and --version, so the two never differ.
#   cmake -DPROGRAM=path/to/lumenta -DOUTPUT=lumenta.1 -P make_man_page.cmake

# In English whatever the builder's desktop speaks.
execute_process(COMMAND "${PROGRAM}" --help --language en OUTPUT_VARIABLE help RESULT_VARIABLE help_result)
execute_process(COMMAND "${PROGRAM}" --version OUTPUT_VARIABLE version RESULT_VARIABLE version_result
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT help_result EQUAL 0 OR NOT version_result EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} gave no --help or --version")
endif()
string(REGEX REPLACE ".*version " "" version "${version}")

# Roff takes a leading dot or quote as a request, and a plain minus may become a hyphen.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(synopsis "")
set(options "")
set(notes "")
# A list would take brackets for grouping: they travel as placeholders until each line is split.
string(REPLACE "[" "<open>" help "${help}")
string(REPLACE "]" "<close>" help "${help}")
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
  string(REPLACE "<open>" "[" line "${line}")
  string(REPLACE "<close>" "]" line "${line}")
  string(REPLACE "<semicolon>" "\\;" line "${line}")
  set(usage "")
  if(line MATCHES "^Usage: (.*)$")
    set(usage "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^       (lumenta .*)$")
    set(usage "${CMAKE_MATCH_1}")
  endif()
  if(NOT usage STREQUAL "")
    roff_escape("${usage}" usage)
    string(REGEX REPLACE "^lumenta" "\\\\fBlumenta\\\\fR" usage "${usage}")
    string(APPEND synopsis "${usage}\n.br\n")
  elseif(line MATCHES "^  ([^ ]+( [^ ]+)?)  +(.*)$")
    set(description "${CMAKE_MATCH_3}")
    set(option "${CMAKE_MATCH_1}")
    set(argument "")
    if(option MATCHES "^([^ ]+) (.+)$")
      set(argument "${CMAKE_MATCH_2}")
    endif()
    string(REGEX MATCH "^[^ ]+" flag "${option}")
    roff_escape("${flag}" flag)
    roff_escape("${description}" description)
    if(argument STREQUAL "")
      string(APPEND options ".TP\n\\fB${flag}\\fR\n${description}\n")
    else()
      string(APPEND options ".TP\n\\fB${flag}\\fR \\fI${argument}\\fR\n${description}\n")
    endif()
  elseif(NOT line STREQUAL "")
    roff_escape("${line}" line)
    string(APPEND notes "${line}\n")
  endif()
endforeach()

file(WRITE "${OUTPUT}" ".TH LUMENTA 1 \"\" \"Lumenta ${version}\" \"User Commands\"
.SH NAME
lumenta \\- read the day's lesson in pointed Hebrew and Yiddish
.SH SYNOPSIS
${synopsis}.SH DESCRIPTION
Lumenta is a reader for one year's edition of a daily lesson text. The 267 lessons and their
index travel inside the program. At start it works out today's Hebrew date and opens that
day's lesson, unless another lesson was chosen last time.
.PP
Page Up and Page Down page, Up and Down move a line, Home and End go to the top and the end,
Left and Right go to the previous and the next lesson. The keys that the Go menu shows beside
its items choose them; F1 shows the About box and Ctrl+C copies the lesson's text.
.PP
Only one copy runs per user: a second start brings the first forward, or shows today's lesson
in it.
.PP
${notes}.SH OPTIONS
${options}.SH FILES
.TP
\\fI$XDG_CONFIG_HOME/Verdanto/Lumenta \\- 5765 (yid).reg\\fR
The settings and bookmarks, written once at the end of a run (\\fI~/.config\\fR when
\\fBXDG_CONFIG_HOME\\fR is not set).
.TP
\\fI$XDG_CONFIG_HOME/Quorvane.reg\\fR
Shell switches set by hand; the reader only reads them.
")
