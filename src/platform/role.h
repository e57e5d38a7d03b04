#pragma once
// Where each role's implementation is installed. A role is a small, fully abstract interface
// declared in its own header; the window system installs one implementation of each, a test may
// install its own in place of any of them. The free functions of a role ask the one installed
// and, while none is, answer as if nothing were there: none, 0, false or −1 as the role says.

#include <type_traits>
#include <utility>

namespace lumenta {

template <typename Role>
class InstalledRole {
public:
    static Role* Get() { return current_; }
    // Installs `role` (not owned; nullptr for none) and returns the one it replaces.
    static Role* Install(Role* role) { return std::exchange(current_, role); }

private:
    static inline Role* current_ = nullptr;
};

// Installs a role for the life of the object and puts the one it replaced back after.
template <typename Role>
class ScopedRole {
public:
    explicit ScopedRole(Role* role) : previous_(InstalledRole<Role>::Install(role)) {}
    ~ScopedRole() { InstalledRole<Role>::Install(previous_); }
    ScopedRole(const ScopedRole&) = delete;
    ScopedRole& operator=(const ScopedRole&) = delete;

private:
    Role* previous_;
};

// What the installed Role answers to `call`, or `neutral` while none is installed.
template <typename Role, typename Call>
auto AskRole(Call&& call, std::invoke_result_t<Call, Role&> neutral = {}) {
    if (Role* role = InstalledRole<Role>::Get()) return std::forward<Call>(call)(*role);
    return neutral;
}

// Hands `call` to the installed Role; nothing while none is installed.
template <typename Role, typename Call>
void TellRole(Call&& call) {
    if (Role* role = InstalledRole<Role>::Get()) std::forward<Call>(call)(*role);
}

}  // namespace lumenta
