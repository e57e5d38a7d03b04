#pragma once
// Another running copy of the program, found through a per-user channel that other users
// cannot reach. It answers for its top-level window of the class and title it was found by.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/role.h"

namespace lumenta {

enum class CopyFront {
    Elsewhere,     // another program is in front, or nothing is
    TheWindow,     // the copy's window itself is the foreground window
    OwnedWindow,   // a window owned by it (a dialog) is in front
    NotAnswering,  // it is there but does not answer (stopped, or hanging); that has been said
};

class RunningCopy {
public:
    virtual ~RunningCopy() = default;
    virtual CopyFront Front() = 0;
    // Sends the copy's window a command and waits until it has been handled.
    virtual bool SendCommandAndWait(std::uint16_t id) = 0;
    virtual void BringForward() = 0;
};

class RunningCopies {
public:
    virtual ~RunningCopies() = default;

    // The running copy whose window has this class and title, or none. When there is none, this
    // process takes the channel, so that copies started later find it; both happen under a
    // lock, so two copies started together never both run.
    virtual std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view className, std::string_view title) = 0;
    // Stops answering later copies and lets go of every descriptor the channel holds.
    virtual void CloseRunningCopyChannel() = 0;
};

// The calls, each answered by the installed RunningCopies.
inline std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view className, std::string_view title) {
    return AskRole<RunningCopies>([&](RunningCopies& role) { return role.FindRunningCopy(className, title); });
}
inline void CloseRunningCopyChannel() {
    TellRole<RunningCopies>([&](RunningCopies& role) { return role.CloseRunningCopyChannel(); });
}

}  // namespace lumenta
