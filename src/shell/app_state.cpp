#include "shell/app_state.h"

namespace lumenta {

AppState& App() {
    static AppState state;
    return state;
}

}  // namespace lumenta
