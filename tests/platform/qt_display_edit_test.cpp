/*
 * Tests DisplayEdit, a single- or multi-line text box that draws its own text. Pixel checks on
 * grabbed images show where the ink falls, and QTest key and mouse events check the text, caret,
 * length limit and change callback. The first constructor argument selects multi-line and the
 * second the alignment. Each test builds its own widget, so only the application clipboard is
 * shared.
 */
#include "platform/qt/qt_display_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace lumenta {
namespace {

// On Qt's 0 to 255 lightness scale, dark text counts as ink and a light background does not.
bool Ink(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 200; }

// Columns that hold any ink.
std::vector<int> InkColumns(const QImage& image) {
    // The columns come out in ascending x, each at most once, because the inner scan stops at the
    // first inked row.
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (Ink(image, x, y)) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST(DisplayEdit, DrawsHebrewInStringOrderWithoutReordering) {
    DisplayEdit edit(false, Qt::AlignLeft, false, nullptr);
    edit.setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
    edit.resize(300, 40);
    edit.setText(QString::fromUtf16(u"\u05D0"));
    const QImage first = edit.grab().toImage();
    edit.setText(QString::fromUtf16(u"\u05D0\u05D1"));
    const QImage both = edit.grab().toImage();
    std::vector<int> alone = InkColumns(first);
    ASSERT_FALSE(alone.empty());
    // The first letter keeps its place at the left; the second one follows it to the right.
    for (int x : alone)
        for (int y = 0; y < first.height(); ++y) ASSERT_EQ(Ink(first, x, y), Ink(both, x, y)) << x << "," << y;
    std::vector<int> together = InkColumns(both);
    // Adding the second letter must push the last inked column further right.
    EXPECT_GT(together.back(), alone.back());
}

// A paste far longer than the box holds is cut before it is translated; what goes in is its
// beginning, in reading order, however the box fills.
TEST(DisplayEdit, AHugePasteIsCutBeforeItIsTranslated) {
    // The test runs once filling rightward and once leftward. When leftward, the translate hook
    // reverses its input, so the box ends up holding edcba rather than abcde.
    for (const bool leftward : {false, true}) {
        DisplayEdit edit(false, Qt::AlignLeft, false, nullptr);
        edit.setMaxLength(5);
        edit.fillsLeftward = leftward;
        qsizetype longest = 0;
        edit.translate = [&](const QString& text) {
            longest = std::max(longest, text.size());
            QString out = text;
            if (leftward) std::reverse(out.begin(), out.end());
            return out;
        };
        QString pasted = QStringLiteral("abcdefg");
        // 1 << 20 is 1048576 more characters. The hook must never be handed 1000 or more, which
        // shows the paste is cut before translation.
        pasted += QString(1 << 20, QLatin1Char('z'));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_LT(longest, 1000) << leftward;
        EXPECT_EQ(edit.text(), leftward ? QStringLiteral("edcba") : QStringLiteral("abcde"));
    }
}

TEST(DisplayEdit, RightAlignedTextEndsAtTheRightEdge) {
    DisplayEdit edit(false, Qt::AlignRight, false, nullptr);
    edit.resize(200, 30);
    edit.setText(QStringLiteral("abc"));
    std::vector<int> columns = InkColumns(edit.grab().toImage());
    ASSERT_FALSE(columns.empty());
    // In a 200-pixel box, right-aligned text must begin past the middle and end within the last 14
    // pixels.
    EXPECT_GT(columns.front(), 100);
    EXPECT_GT(columns.back(), 185);
}

struct KeyCase {
    const char* name;
    const char* start;
    int limit;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* expected;
    int caret;
};

class DisplayEditKeys : public ::testing::TestWithParam<KeyCase> {};

// Each case types its keys into a right-aligned box with the given limit and start text. The caret
// is read as selectionEnd. onChanged must fire at least once when the text ends up different and
// never when it ends up the same.
TEST_P(DisplayEditKeys, EditAsTyped) {
    DisplayEdit edit(false, Qt::AlignRight, true, nullptr);
    edit.resize(200, 30);
    edit.setMaxLength(GetParam().limit);
    edit.setText(QString::fromUtf8(GetParam().start));
    int changes = 0;
    edit.onChanged = [&] { ++changes; };
    for (auto [key, modifiers] : GetParam().keys) QTest::keyClick(&edit, key, modifiers);
    EXPECT_EQ(edit.text().toStdString(), GetParam().expected);
    EXPECT_EQ(edit.selectionEnd(), GetParam().caret);
    EXPECT_EQ(changes > 0, edit.text() != QString::fromUtf8(GetParam().start));
}

// Example: in LeftThenType, two Lefts move the caret from 3 to 1 and x goes in there, leaving axbc
// with the caret at 2. In LimitHolds, a limit of 3 accepts c and drops d.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayEditKeys,
    ::testing::Values(
        KeyCase{"Typing", "", 33, {{Qt::Key_A, {}}, {Qt::Key_B, {}}}, "ab", 2},
        KeyCase{"Backspace", "abc", 33, {{Qt::Key_Backspace, {}}}, "ab", 2},
        KeyCase{"DeleteAtTheEndDoesNothing", "abc", 33, {{Qt::Key_Delete, {}}}, "abc", 3},
        KeyCase{"LeftThenType", "abc", 33, {{Qt::Key_Left, {}}, {Qt::Key_Left, {}}, {Qt::Key_X, {}}}, "axbc", 2},
        KeyCase{"SelectToStartAndDelete", "abc", 33, {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_Delete, {}}}, "", 0},
        KeyCase{"LimitHolds", "ab", 3, {{Qt::Key_C, {}}, {Qt::Key_D, {}}}, "abc", 3},
        KeyCase{"EnterIsLeftToTheDialog", "ab", 33, {{Qt::Key_Return, {}}}, "ab", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayEdit, ClickPlacesTheCaretAtTheNearestBoundary) {
    DisplayEdit edit(false, Qt::AlignLeft, true, nullptr);
    edit.resize(200, 30);
    edit.setText(QStringLiteral("abcd"));
    // Far left maps to boundary 0 and far right to 4, after the last of the four letters.
    EXPECT_EQ(edit.PositionAt(QPoint(0, 10)), 0);
    EXPECT_EQ(edit.PositionAt(QPoint(199, 10)), 4);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(edit.selectionStart(), 0);
    EXPECT_EQ(edit.selectionEnd(), 0);
}

TEST(DisplayEdit, MultiLineBreaksWhereTheWidthEnds) {
    DisplayEdit edit(true, Qt::AlignRight, true, nullptr);
    edit.resize(60, 200);
    edit.setText(QString(40, QChar(u'm')));
    const QImage shown = edit.grab().toImage();
    int inkRows = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 2; x < shown.width() - 2; ++x)
            if (Ink(shown, x, y)) {
                ++inkRows;
                break;
            }
    // There must be more inked rows than three ascents hold, so 40 letters in 60 pixels must wrap
    // onto several lines.
    EXPECT_GT(inkRows, 3 * QFontMetrics(edit.font()).ascent()) << "several lines, not one";
}

}  // namespace
}  // namespace lumenta
