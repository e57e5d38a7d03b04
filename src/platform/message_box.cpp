/*
 * Sends every message box to one function-local presenter. With none installed it prints the
 * caption and text to standard error, then answers Ok for an Ok box and otherwise the declining
 * choice, so a run without a window system carries on.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace lumenta {
namespace {

MessageBoxPresenter& Presenter() {
    static MessageBoxPresenter presenter;
    return presenter;
}

}  // namespace

MessageAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons, MessageIcon icon) {
    return ShowMessageBox(MessageBoxRequest{owner, std::string(text), std::string(caption), buttons, icon, {}});
}

MessageAnswer ShowMessageBox(const MessageBoxRequest& request) {
    if (Presenter()) return Presenter()(request);
    // A caption "Save" and text "Quit?" print "Save: Quit?"; an empty caption prints only the
    // text.
    std::fprintf(stderr, "%s%s%s\n", request.caption.c_str(), request.caption.empty() ? "" : ": ",
                 request.text.c_str());
    switch (request.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNoAlways:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    return std::exchange(Presenter(), std::move(presenter));
}

}  // namespace lumenta
