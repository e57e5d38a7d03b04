#include "resources/program_resources.h"

#include <string_view>

namespace lumenta {
namespace {

// Sizes in dialog units; the format is described in platform/dialog_template.h.
constexpr std::string_view kAboutDialog =
    "dialog 130 85 caption=\"Lumenta - 5765 (yid)\" font=8,\"System\" centred ok\n"
    "text -1 7 7 81 8 text=\"Orvalis - 5765 (Yiddish)\" noprefix\n"
    "bitmap -1 88 7 0 0 bitmap=113\n"
    "text -1 7 24 45 8 text=\"Version 1.84a\"\n"
    "text -1 7 41 80 8 text=\"Our own sample texts\"\n"
    "ownerbutton 1025 7 58 100 8 text=\"www.verdanto.example\" tabstop\n";

constexpr std::string_view kFontChooserDialog =
    "dialog 152 167 caption=\"Choose Font\" font=8,\"System\" centred ok cancel\n"
    "listbox 1001 7 7 107 94 sorted notify vscroll border\n"
    "listbox 1006 120 44 25 56 notify vscroll border\n"
    "multiedit 1002 7 106 138 50 right vscroll border\n"
    "radio 1004 116 19 29 10 text=\"224\"\n"
    "radio 1005 116 31 29 10 text=\"5D0\"\n";

constexpr std::string_view kSearchDialog =
    "dialog 126 131 caption=\"Lumenta - 5765 (yid)\" font=8,\"System\" centred ok\n"
    "text -1 7 7 112 8 text=\"Search\" centre\n"
    "edit 1013 7 21 112 43 right hscroll border tabstop\n"
    "bitmap -1 7 71 0 0 bitmap=119\n";

constexpr std::string_view kChooseSectionDialog =
    "dialog 160 160 caption=\"Choose Section\" font=8,\"System\" centred ok\n";

// The texts of the templates above that a person reads. A dialog shows each translated under
// the context "Dialog"; this list names them so that the translation tools find them here,
// below the layer that translates.
constexpr std::string_view Ui(std::string_view, std::string_view source) { return source; }
[[maybe_unused]] constexpr std::string_view kShownTexts[] = {
    Ui("Dialog", "Orvalis - 5765 (Yiddish)"),
    Ui("Dialog", "Version 1.84a"),
    Ui("Dialog", "Our own sample texts"),
    Ui("Dialog", "Choose Font"),
    Ui("Dialog", "Search"),
    Ui("Dialog", "Choose Section"),
};

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::span<const ResourceItem> ProgramOwnResources() {
    static const ResourceItem items[] = {
        {ResourceType::Dialog, kAboutDialogId, Bytes(kAboutDialog)},
        {ResourceType::Dialog, kFontChooserDialogId, Bytes(kFontChooserDialog)},
        {ResourceType::Dialog, kSearchDialogId, Bytes(kSearchDialog)},
        {ResourceType::Dialog, kChooseSectionDialogId, Bytes(kChooseSectionDialog)},
    };
    return items;
}

}  // namespace lumenta
