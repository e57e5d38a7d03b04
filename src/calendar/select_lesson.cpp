#include "calendar/select_lesson.h"

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

// A stand-in date can be anything; only dates the day count can hold are converted.
std::uint16_t LessonForDate(CalendarDate date) {
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31) {
        return 0;
    }
    return LessonForDay(AbsoluteFromGregorian(date));
}

}  // namespace

void SelectLesson(AppState& app, std::uint16_t lesson, bool forceToday) {
    if (lesson != 0) {
        app.flags |= kFlagLessonChosen;
        if (app.lesson != lesson) {
            app.lesson = lesson;
            app.lastPosition = 0;
        }
        return;
    }
    // A stored choice of a lesson that does not exist (a damaged or hand-edited settings file)
    // is no choice: the date's lesson opens instead of an empty page.
    const bool chosenExists = app.lesson >= 1 && app.lesson <= kLessonCount;
    if ((app.flags & kFlagLessonChosen) && chosenExists && !forceToday) return;

    const std::uint16_t today = LessonForDate(LocalToday());
    if (today != app.lesson) {
        app.lastPosition = 0;
        app.lesson = today;
    }
    if (today == 0 || today > kLessonCount) app.lesson = 1;
    app.flags &= ~kFlagLessonChosen;
}

void SelectLesson(std::uint16_t lesson, bool forceToday) {
    SelectLesson(App(), lesson, forceToday);
}

}  // namespace lumenta
