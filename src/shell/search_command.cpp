/*
 * Connects the search dialog to the application record. RecordSearchReader reads the view and
 * lesson from App() and shows hits through the shared ShowLesson. RunSearchCommand builds the
 * dialog's context from App() and the font.
 */
#include "shell/search_command.h"

#include <utility>

#include "record/app_state.h"
#include "search/search_dialog.h"
#include "shell/find_all_window.h"
#include "shell/lesson_choice.h"
#include "view/text_view.h"

namespace lumenta {

TextView* RecordSearchReader::View() { return App().view.get(); }

std::uint16_t RecordSearchReader::Lesson() const { return App().lesson; }

bool RecordSearchReader::ShowLesson(std::uint16_t lesson, ParagraphStream text) {
    return lumenta::ShowLesson(App(), lesson, std::move(text));
}

void RunSearchCommand(SearchReader& reader, WindowHandle owner, const FontSpec& font) {
    AppState& app = App();
    SearchDialogContext context;
    context.pattern = app.searchString;
    context.letterBase = font.letterBase;
    context.fontFace = FaceNameOf(font);
    context.fontSize = font.size;
    // Reader and app are captured by reference, which holds because the dialog is modal. Each
    // search reads app.searchString afresh.
    context.search = [&reader, &app](WindowHandle dialog) {
        return SearchAgain(reader, app.searchString, dialog, app.decodedLessons);
    };
    context.findAll = [owner] { StartFindAll(owner); };
    RunSearchDialog(owner, context);
}

}  // namespace lumenta
