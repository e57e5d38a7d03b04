#include "shell/shutdown.h"

#include "index/bookmarks.h"
#include "platform/bitmap.h"
#include "platform/running_copy.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "shell/bookmark_settings.h"
#include "shell/file_settings_store.h"
#include "shell/settings.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

void ReleaseView(AppState& app) { app.view.reset(); }

}  // namespace

void ShutDown() {
    AppState& app = App();
    if (!app.ended) {
        app.ended = true;
        for (BitmapHandle& bitmap : app.markerBitmaps) {
            if (bitmap) FreeBitmap(bitmap);
            bitmap = nullptr;
        }
        // Later copies are no longer answered, and the descriptors the channel held (many, when
        // peers crowd it) are free for the save.
        CloseRunningCopyChannel();
        if (app.settings) {
            // The settings and the bookmarks replace the file once, together.
            SettingsStore::WriteBatch batch(*app.settings);
            SaveSettings(*app.settings);
            ReleaseView(app);
            BookmarksSave(*app.settings, app);
            // Whatever the window or the channel to other copies is doing, the save happens;
            // a failed one is said, not lost without a word.
            if (!batch.Commit()) ReportSaveFailure(app.mainWindow, batch.failure());
            ShowSettingsNotices(app.mainWindow);
        } else {
            // Loading did not finish: what App() holds is not the user's, so nothing is saved.
            ReleaseView(app);
        }
        app.bookmarks = BookmarkList();
    }
    PostQuit(0);
}

bool ShutDownHasRun() { return App().ended; }

}  // namespace lumenta
