#pragma once
// Records the message boxes shown while it is alive, instead of showing them.

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace lumenta::testing {

class MessageCapture {
public:
    MessageCapture() {
        saved_ = SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
            shown.push_back(request);
            return MessageAnswer::Ok;
        });
    }
    ~MessageCapture() { SetMessageBoxPresenter(std::move(saved_)); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<MessageBoxRequest> shown;

private:
    MessageBoxPresenter saved_;
};

}  // namespace lumenta::testing
