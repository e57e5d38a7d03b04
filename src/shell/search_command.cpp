#include "shell/search_command.h"

#include "search/search_again.h"
#include "search/search_dialog.h"
#include "record/app_state.h"
#include "view/text_view.h"

namespace lumenta {

void RunSearchCommand(SearchReader& reader, WindowHandle owner) {
    AppState& app = App();
    // The edit box is set in the reading view's font.
    const FontSpec& font = app.view ? app.view->fontSpec : app.fontSpec;
    SearchDialogContext context;
    context.pattern = app.searchString;
    context.letterBase = app.fontSpec.letterBase;
    std::size_t length = 0;
    while (length < font.faceName.size() && font.faceName[length] != 0) ++length;
    context.fontFace.assign(font.faceName.data(), length);
    context.fontSize = font.size;
    context.search = [&reader](WindowHandle dialog) { return SearchAgain(reader, dialog); };
    RunSearchDialog(owner, context);
}

}  // namespace lumenta
