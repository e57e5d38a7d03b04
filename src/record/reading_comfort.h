#pragma once
// The reader's own comfort choices of this run: theme, points, column and the places kept.

#include "platform/theme.h"
#include "record/lesson_places.h"

namespace lumenta {

struct ReadingComfort {
    ThemeId theme = ThemeId::Light;
    bool themeStored = false;  // a theme was chosen once: the desktop's preference no longer counts
    bool pointsShown = true;
    bool columnLimited = true;  // a wide window shows a readable measure, not a full-width line
    bool fullScreen = false;
    LessonPlaces places;
    VisitHistory history;
    bool travelling = false;  // a move back or forward is under way: no new way back
};

}  // namespace lumenta
