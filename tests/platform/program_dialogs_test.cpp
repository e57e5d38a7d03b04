/*
 * Checks that each dialog template among the program's own resources parses into the expected
 * size, caption, font and list of controls. Each DialogCase names a resource id. The test finds
 * the Dialog item with that id in ProgramOwnResources and passes its bytes to ParseDialogTemplate.
 * It then compares the result field by field, and the controls one by one in template order.
 */
#include <gtest/gtest.h>

#include "platform/dialog_template.h"
#include "resources/program_resources.h"

namespace lumenta {
namespace {

// One control as the parser should report it. An id of -1 marks a control with no id of its own,
// and the bitmap rows expect a width and height of 0.
struct Expected {
    int id;
    ControlKind kind;
    int x, y, width, height;
};

// One dialog resource. name becomes the test's suffix, id selects the resource, and controls lists
// the expected controls in template order. An empty list means the template holds no controls.
struct DialogCase {
    const char* name;
    std::uint16_t id;
    int width, height;
    const char* caption;
    std::vector<Expected> controls;
};

class ProgramDialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ProgramDialogs, TemplatesHoldTheirControls) {
    const DialogCase& want = GetParam();
    std::optional<std::span<const std::uint8_t>> bytes;
    // Each match overwrites bytes, so if two Dialog items share the id, the last one wins.
    for (const ResourceItem& item : ProgramOwnResources())
        if (item.type == ResourceType::Dialog && item.id == want.id) bytes = item.bytes;
    // A missing resource stops the test here, before bytes is dereferenced.
    ASSERT_TRUE(bytes.has_value());
    std::optional<DialogTemplate> dialog =
        ParseDialogTemplate({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->width, want.width);
    EXPECT_EQ(dialog->height, want.height);
    EXPECT_EQ(dialog->caption, want.caption);
    // Every case expects an OK button and the same eight-point System font, so these values are
    // not fields of DialogCase.
    EXPECT_TRUE(dialog->okButton);
    EXPECT_EQ(dialog->fontFace, "System");
    EXPECT_EQ(dialog->fontPoints, 8);
    // The counts must agree before the loop indexes both lists. The << i on each check names the
    // control that differs.
    ASSERT_EQ(dialog->controls.size(), want.controls.size());
    for (std::size_t i = 0; i < want.controls.size(); ++i) {
        const ControlTemplate& got = dialog->controls[i];
        const Expected& e = want.controls[i];
        EXPECT_EQ(got.id, e.id) << i;
        EXPECT_EQ(got.kind, e.kind) << i;
        EXPECT_EQ((std::array{got.x, got.y, got.width, got.height}), (std::array{e.x, e.y, e.width, e.height})) << i;
    }
}

// The lambda makes each case's name the test suffix, so a failure reads as
// Cases/ProgramDialogs.TemplatesHoldTheirControls/About.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramDialogs,
                         ::testing::Values(DialogCase{"About",
                                                      103,
                                                      130,
                                                      85,
                                                      "Lumenta - 5765 (yid)",
                                                      {{-1, ControlKind::Text, 7, 7, 81, 8},
                                                       {-1, ControlKind::Bitmap, 88, 7, 0, 0},
                                                       {-1, ControlKind::Text, 7, 24, 45, 8},
                                                       {-1, ControlKind::Text, 7, 41, 80, 8},
                                                       {1025, ControlKind::OwnerDrawButton, 7, 58, 100, 8}}},
                                           DialogCase{"FontChooser",
                                                      105,
                                                      152,
                                                      167,
                                                      "Choose Font",
                                                      {{1001, ControlKind::ListBox, 7, 7, 107, 94},
                                                       {1006, ControlKind::ListBox, 120, 44, 25, 56},
                                                       {1002, ControlKind::MultiLineEdit, 7, 106, 138, 50},
                                                       {1004, ControlKind::RadioButton, 116, 19, 29, 10},
                                                       {1005, ControlKind::RadioButton, 116, 31, 29, 10}}},
                                           DialogCase{"Search",
                                                      115,
                                                      126,
                                                      131,
                                                      "Lumenta - 5765 (yid)",
                                                      {{-1, ControlKind::Text, 7, 7, 112, 8},
                                                       {1013, ControlKind::Edit, 7, 21, 112, 43},
                                                       {1014, ControlKind::Bitmap, 7, 71, 0, 0}}},
                                           DialogCase{"ChooseSection", 118, 160, 160, "Choose Section", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
