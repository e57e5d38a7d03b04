#include "calendar/select_lesson.h"

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

// A stand-in date can be anything; only dates the day count can hold are converted.
std::uint16_t LessonForDate(CalendarDate date) {
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        return 0;
    }
    return LessonForDay(AbsoluteFromGregorian(date));
}

}  // namespace

std::uint16_t DateLesson() {
    const std::uint16_t today = LessonForDate(LocalToday());
    // A date of no lesson opens the first.
    return today == 0 || today > kLessonCount ? 1 : today;
}

LessonChoice SelectLesson(LessonChoice current, std::uint16_t lesson, bool forceToday) {
    if (lesson != 0) {
        if (current.lesson != lesson) current = {lesson, 0, true};
        current.chosen = true;
        return current;
    }
    // A stored choice of a lesson that does not exist (a damaged or hand-edited settings file)
    // is no choice: the date's lesson opens instead of an empty page.
    const bool chosenExists = current.lesson >= 1 && current.lesson <= kLessonCount;
    if (current.chosen && chosenExists && !forceToday) return current;

    const std::uint16_t today = LessonForDate(LocalToday());
    if (today != current.lesson) {
        current.lastPosition = 0;
        current.lesson = today;
    }
    if (today == 0 || today > kLessonCount) current.lesson = 1;
    current.chosen = false;
    return current;
}

}  // namespace lumenta
