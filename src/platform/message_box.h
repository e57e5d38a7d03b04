#pragma once
// The message-box role: a modal box with a text, a caption and a choice of buttons.

#include <functional>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumenta {

// YesNoAlways: Yes, No and a third button that says what it does (`alwaysText`); Escape and
// the window's close button answer No.
enum class MessageButtons { Ok, YesNoCancel, YesNoAlways };
enum class MessageIcon { None, Exclamation, Stop };
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7, Always = 8 };

struct MessageBoxRequest {
    WindowHandle owner = nullptr;  // none: a box of its own
    std::string text;              // UTF-8
    std::string caption;           // UTF-8; empty: no caption of its own
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string alwaysText;  // UTF-8; the third button of YesNoAlways
};

// Shows the box and waits for the answer. Without a presenter (no window system) the
// text goes to standard error and the answer is Ok, Cancel for a question, or No for a
// question with an Always button.
MessageAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

MessageAnswer ShowMessageBox(const MessageBoxRequest& request);

using MessageBoxPresenter = std::function<MessageAnswer(const MessageBoxRequest&)>;

// The window system (or a test) installs the presenter; returns the one it replaces.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace lumenta
