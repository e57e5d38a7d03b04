#pragma once
// The end of the run.

namespace lumenta {

// Frees the marker bitmaps, saves the settings, releases the view, saves and frees the
// bookmarks and posts the quit request. Only the first call in a run does the work; a later
// one (the window's destroy after an allocation failure) only posts the quit request again.
void ShutDown();

// Whether ShutDown has run in this run; cleared with the application record.
bool ShutDownHasRun();

}  // namespace lumenta
