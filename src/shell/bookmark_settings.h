#pragma once
// The bookmark list's own setting, "Bookmarks", read at the start of the run and written at
// its end.

namespace lumenta {

struct AppState;
class SettingsStore;

// Replaces the list with the stored one (none when there is no value). Without memory for the
// list the run ends as any failed AllocOrAbort ends it.
void BookmarksLoad(SettingsStore& store, AppState& app);
// Stores the list with its 0 entry; the result of the write.
bool BookmarksSave(SettingsStore& store, const AppState& app);

}  // namespace lumenta
