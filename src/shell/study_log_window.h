#pragma once
// The study log in the reader: a lesson counts as studied today once its last line has been on
// the page, or by the Mark as Studied command; the Study Log window shows the current streak
// and the days of this Hebrew year whose lesson was not studied, each opening its lesson.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "shell/study_log.h"

namespace lumenta {

inline constexpr std::string_view kStudyLogClassName = "Lumenta Study Log";

// The log of the user's data folder, read on first use (and again when the folder changes).
StudyLog& TheStudyLog();

// Marks `lesson` studied today and saves the log at once; false when it was marked already or
// the run keeps nothing (a picture). A save that fails is said once on standard error.
bool MarkStudied(std::uint16_t lesson);
// After the page was drawn: marks the current lesson when the page shows its end.
void NoteShownPage();

void OpenStudyLogWindow(WindowHandle owner);
WindowHandle StudyLogWindow();
// The rows the window lists after its streak line: the unstudied days, most recent first.
std::vector<CalendarDay> StudyLogRows();
int StudyLogSelection();
bool OpenStudyLogRow(int index);
void CloseStudyLogWindow();

LResult StudyLogWindowProc(WindowHandle window, const Message& message);

}  // namespace lumenta
