#include "shell/shutdown.h"

#include "platform/bitmap.h"
#include "platform/window.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "shell/settings_store.h"
#include "shell/shell_hooks.h"

namespace lumenta {
namespace {

void ReleaseView(AppState& app) {
    if (!app.view) return;
    if (Hooks().destroyTextView) Hooks().destroyTextView(app.view);
    app.view = nullptr;
}

}  // namespace

ShellHooks& Hooks() {
    static ShellHooks hooks;
    return hooks;
}

void ShutDown() {
    AppState& app = App();
    if (!app.ended) {
        app.ended = true;
        for (BitmapHandle& bitmap : app.markerBitmaps) {
            if (bitmap) FreeBitmap(bitmap);
            bitmap = nullptr;
        }
        if (app.settingsLoaded) {
            // The settings and the bookmarks replace the file once, together.
            SettingsWriteBatch batch;
            SaveSettings();
            ReleaseView(app);
            if (Hooks().bookmarksSave) Hooks().bookmarksSave();
            batch.Commit();
        } else {
            // Loading did not finish: what App() holds is not the user's, so nothing is saved.
            ReleaseView(app);
        }
        if (Hooks().bookmarksFree) Hooks().bookmarksFree();
    }
    PostQuit(0);
}

bool ShutDownHasRun() { return App().ended; }

}  // namespace lumenta
