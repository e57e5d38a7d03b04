#include "shell/bookmark_settings.h"

#include "index/bookmarks.h"
#include "record/app_state.h"
#include "shell/alloc_or_abort.h"
#include "shell/settings.h"
#include "shell/settings_store.h"

namespace lumenta {

void BookmarksLoad(AppState& app) {
    BookmarksFree(app);
    ByteBuffer stored = ReadSettingBlock(kSettingBookmarks, {}, nullptr);
    if (!stored) return;
    if (!BookmarksFromStored(app, stored.bytes())) EndRunOutOfMemory();
}

bool BookmarksSave(const AppState& app) { return WriteSettingBlock(kSettingBookmarks, BookmarksToStored(app)); }

}  // namespace lumenta
