/*
 * Each record is a function-local static, built on first use and kept until exit.
 */
#include "record/app_state.h"

namespace lumenta {

AppState& App() {
    static AppState state;
    return state;
}

ShellSwitches& Switches() {
    static ShellSwitches switches;
    return switches;
}

}  // namespace lumenta
