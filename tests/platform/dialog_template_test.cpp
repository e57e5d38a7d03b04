/*
 * Tests the dialog template parser with one full template, using each control kind and many
 * options, read back field by field. A parameterised set of malformed texts must each give no
 * template at all.
 */
#include "platform/dialog_template.h"

#include <gtest/gtest.h>

namespace lumenta {
namespace {

TEST(DialogTemplate, ReadsTheDialogAndEveryKindOfControl) {
    // The text is a dialog line with width, height and options, then one line per control giving
    // kind, id, x, y, width, height and options; the '#' line is skipped.
    std::optional<DialogTemplate> dialog = ParseDialogTemplate(
        "# a comment\n"
        "dialog 126 131 caption=\"Lumenta - 5765 (yid)\" font=8,\"System\" centred ok\n"
        "text -1 7 7 112 8 text=\"Search \\\"this\\\"\" centre noprefix\n"
        "edit 1013 7 21 112 43 right hscroll border tabstop\n"
        "bitmap -1 7 71 0 0 bitmap=119\n"
        "multiedit 1002 7 106 138 50 right vscroll border\n"
        "listbox 1001 7 7 107 94 sorted notify vscroll border\n"
        "radio 1004 116 19 29 10 text=224\n"
        "button 3 0 0 20 10 text=Go\n"
        "ownerbutton 1025 7 58 100 8 text=\"https://publisher.example\" tabstop\n");
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->width, 126);
    EXPECT_EQ(dialog->height, 131);
    EXPECT_EQ(dialog->caption, "Lumenta - 5765 (yid)");
    EXPECT_EQ(dialog->fontPoints, 8);
    EXPECT_EQ(dialog->fontFace, "System");
    EXPECT_TRUE(dialog->centred);
    EXPECT_TRUE(dialog->okButton);
    ASSERT_EQ(dialog->controls.size(), 8u);
    const ControlTemplate& label = dialog->controls[0];
    EXPECT_EQ(label.kind, ControlKind::Text);
    EXPECT_EQ(label.id, -1);
    // Escaped quotes inside a quoted value come out as plain quotes.
    EXPECT_EQ(label.text, "Search \"this\"");
    // Word options combine into one value as bit flags.
    EXPECT_EQ(label.options, kControlCentre | kControlNoPrefix);
    const ControlTemplate& edit = dialog->controls[1];
    EXPECT_EQ(edit.kind, ControlKind::Edit);
    EXPECT_EQ(edit.id, 1013);
    EXPECT_EQ((std::array{edit.x, edit.y, edit.width, edit.height}), (std::array{7, 21, 112, 43}));
    EXPECT_EQ(edit.options, kControlRight | kControlHScroll | kControlBorder | kControlTabStop);
    // A bitmap control may have zero size when it names its picture; without bitmap= it is refused
    // below.
    EXPECT_EQ(dialog->controls[2].bitmapId, 119);
    EXPECT_EQ(dialog->controls[3].kind, ControlKind::MultiLineEdit);
    EXPECT_EQ(dialog->controls[4].options, kControlSorted | kControlNotify | kControlVScroll | kControlBorder);
    EXPECT_EQ(dialog->controls[5].kind, ControlKind::RadioButton);
    // An unquoted value is kept as its text, so text=224 gives the string "224".
    EXPECT_EQ(dialog->controls[5].text, "224");
    EXPECT_EQ(dialog->controls[6].kind, ControlKind::PushButton);
    EXPECT_EQ(dialog->controls[7].kind, ControlKind::OwnerDrawButton);
}

struct BadCase {
    const char* name;
    const char* text;
};

class DialogTemplateRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(DialogTemplateRefused, GivesNothing) { EXPECT_FALSE(ParseDialogTemplate(GetParam().text).has_value()); }

// Each case's name becomes its test name, so names must stay unique identifiers. An id of -1 is
// accepted above, but 70000 is refused here, as are a size of -1 and font= with no face.
INSTANTIATE_TEST_SUITE_P(Cases, DialogTemplateRefused,
                         ::testing::Values(BadCase{"Empty", ""}, BadCase{"NoDialogLine", "text -1 0 0 1 1"},
                                           BadCase{"DialogWithoutSize", "dialog 10"},
                                           BadCase{"UnknownDialogOption", "dialog 10 10 wobbly"},
                                           BadCase{"FontWithoutFace", "dialog 10 10 font=8"},
                                           BadCase{"UnknownControl", "dialog 10 10\nslider 1 0 0 1 1"},
                                           BadCase{"MissingField", "dialog 10 10\nedit 1 0 0 1"},
                                           BadCase{"NegativeSize", "dialog 10 10\nedit 1 0 0 -1 1"},
                                           BadCase{"HugeId", "dialog 10 10\nedit 70000 0 0 1 1"},
                                           BadCase{"UnknownOption", "dialog 10 10\nedit 1 0 0 1 1 sparkle"},
                                           BadCase{"BitmapWithoutPicture", "dialog 10 10\nbitmap -1 0 0 0 0"},
                                           BadCase{"UnclosedQuote", "dialog 10 10 caption=\"open"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
