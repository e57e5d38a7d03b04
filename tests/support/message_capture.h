#pragma once
// Records the message boxes shown while it is alive, instead of showing them.

#include "support/fake_platform.h"

namespace lumenta::testing {

class MessageCapture : public FakeMessageBoxes {
public:
    MessageCapture() = default;
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

private:
    ScopedRole<MessageBoxes> installed_{this};
};

}  // namespace lumenta::testing
