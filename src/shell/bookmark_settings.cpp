#include "shell/bookmark_settings.h"

#include "index/bookmarks.h"
#include "record/app_state.h"
#include "shell/alloc_or_abort.h"
#include "shell/file_settings_store.h"
#include "shell/settings.h"

namespace lumenta {

void BookmarksLoad(SettingsStore& store, AppState& app) {
    app.bookmarks.clear();
    ByteBuffer stored = store.ReadSettingBlock(kSettingBookmarks, {}, nullptr);
    if (!stored) return;
    if (!BookmarksFromStored(app.bookmarks, stored.bytes())) EndRunOutOfMemory();
}

bool BookmarksSave(SettingsStore& store, const AppState& app) {
    return store.WriteSettingBlock(kSettingBookmarks, BookmarksToStored(app.bookmarks));
}

}  // namespace lumenta
