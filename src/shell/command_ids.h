#pragma once
// Command identifiers of the menu and the tool bar.

#include <cstdint>

namespace lumenta {

inline constexpr std::uint16_t kCommandIndexButton = 107;
inline constexpr std::uint16_t kCommandToday = 108;
inline constexpr std::uint16_t kCommandNextArticle = 109;
inline constexpr std::uint16_t kCommandPreviousArticle = 110;
inline constexpr std::uint16_t kCommandSearch = 116;
inline constexpr std::uint16_t kCommandSearchAgain = 117;
inline constexpr std::uint16_t kCommandIndex = 119;
inline constexpr std::uint16_t kCommandReverse = 122;
inline constexpr std::uint16_t kCommandBookmark = 123;
inline constexpr std::uint16_t kCommandCheckForUpdates = 129;
inline constexpr std::uint16_t kCommandGo = 40001;
inline constexpr std::uint16_t kCommandAbout = 40004;
inline constexpr std::uint16_t kCommandExit = 40005;
inline constexpr std::uint16_t kCommandFont = 40006;
// Copies the lesson's text, or the paragraph of the highlighted match, to the clipboard.
inline constexpr std::uint16_t kCommandCopy = 40007;
// The File menu's, 41300..41399.
inline constexpr std::uint16_t kCommandExportCalendar = 41300;
inline constexpr std::uint16_t kCommandNewDay = 41301;
inline constexpr std::uint16_t kCommandPrint = 41302;
inline constexpr std::uint16_t kCommandPrintPreview = 41303;
inline constexpr std::uint16_t kCommandExportPdf = 41304;
// The lesson on the page in the print preview, without asking first: for pictures.
inline constexpr std::uint16_t kCommandPreviewPage = 41305;

}  // namespace lumenta
