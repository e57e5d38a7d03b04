#pragma once
// The message-box role: a modal box with a text, a caption and a choice of buttons.

#include <functional>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumenta {

enum class MessageButtons { Ok, YesNoCancel };
enum class MessageIcon { None, Exclamation, Stop };
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBoxRequest {
    WindowHandle owner = nullptr;  // none: a box of its own
    std::string text;              // UTF-8
    std::string caption;           // UTF-8; empty: no caption of its own
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// Shows the box and waits for the answer. Without a presenter (no window system) the
// text goes to standard error and the answer is Ok, or Cancel for a question.
MessageAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

using MessageBoxPresenter = std::function<MessageAnswer(const MessageBoxRequest&)>;

// The window system (or a test) installs the presenter; returns the one it replaces.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace lumenta
