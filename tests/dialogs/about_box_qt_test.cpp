// The About box on the real Qt backend: its texts and picture, the link drawn as a link, and
// the link asking the desktop to open the publisher's site while the box stays open.

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/about_box.h"
#include "dialogs/dialog_driver.h"
#include "dialogs/update_check.h"
#include "platform/dialog_template.h"
#include "support/fake_platform.h"
#include "support/message_capture.h"

namespace lumenta {
namespace {

using testing::WhenDialogOpens;

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = InstallPlatform(system.Roles());
        // As a desktop without a browser answers.
        desktop.opens = false;
        InstalledRole<Desktop>::Install(&desktop);
    }
    void TearDown() override { InstallPlatform(previous); }
    QtWindowSystem system;
    testing::FakeDesktop desktop;
    PlatformRoles previous;
};

TEST_F(AboutBoxTest, ShowsTheNameVersionNoticeAndPicture) {
    QStringList texts;
    QSize picture;
    QString caption;
    WhenDialogOpens(system, [&](WindowHandle dialog) {
        QWidget* frame = system.Live(dialog)->widget;
        caption = frame->windowTitle();
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                picture = label->pixmap().size();
            } else {
                texts << label->text();
            }
        }
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    RunAboutBox(nullptr);
    EXPECT_EQ(caption, "Lumenta - 5765 (yid)");
    EXPECT_TRUE(texts.contains("Orvalis - 5765 (Yiddish)"));
    EXPECT_TRUE(texts.contains("Version 1.84a"));
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(picture, QSize(65, 72));
}

TEST_F(AboutBoxTest, TheLinkIsBoldUnderlinedBlueAndOpensThePublishersSiteLeavingTheBoxOpen) {
    // No browser here: the address is shown to copy instead.
    testing::MessageCapture boxes;
    bool openAfterClick = false;
    QFont linkFont;
    bool blue = false, onlyBlueInk = true, underlined = false;
    QString linkText;
    WhenDialogOpens(system, [&](WindowHandle dialog) {
        QWidget* link = system.Live(DialogItem(dialog, kLinkButtonId))->widget;
        linkFont = link->font();
        linkText = static_cast<QAbstractButton*>(link)->text();
        const QImage image = link->grab().toImage();
        const QColor background = image.pixelColor(0, 0);
        EXPECT_EQ(background, QColor(Qt::white)) << "the dialog's own background shows around the text";
        for (int y = 0; y < image.height(); ++y) {
            int inkInRow = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 100) ++inkInRow;
                if (c == QColor(0, 0, 255)) blue = true;
                // Ink is blue blended into the background: red and green never rise above it.
                if (c.red() > background.red() || c.green() > background.green()) onlyBlueInk = false;
            }
            // The underline: one row of ink under nearly the whole text.
            if (inkInRow > image.width() * 8 / 10) underlined = true;
        }
        EXPECT_TRUE(link->width() >= QFontMetrics(linkFont).horizontalAdvance(linkText));
        QTest::mouseClick(link, Qt::LeftButton);
        QCoreApplication::processEvents();
        openAfterClick = system.Live(dialog) && !AsDialog(system.Live(dialog))->endCode;
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    RunAboutBox(nullptr);
    EXPECT_EQ(linkText, "www.verdanto.example");
    EXPECT_TRUE(linkFont.bold());
    EXPECT_TRUE(linkFont.underline());
    EXPECT_TRUE(blue);
    EXPECT_TRUE(onlyBlueInk);
    EXPECT_TRUE(underlined);
    EXPECT_TRUE(openAfterClick);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{std::string(kPublisherSite)});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(kPublisherSite), std::string::npos) << boxes.shown[0].text;
    EXPECT_TRUE(boxes.shown[0].selectableText);
}

TEST_F(AboutBoxTest, ALinkFontWithAFaceAndAHeightKeepsBoth) {
    const auto dialogTemplate = ParseDialogTemplate(
        "dialog 130 85 caption=\"Link\" font=14,\"DejaVu Serif\" ok\n"
        "ownerbutton 1025 7 58 100 8 text=\"www.verdanto.example\" tabstop\n");
    ASSERT_TRUE(dialogTemplate);
    FontRequest before, after;
    WhenDialogOpens(system, [&](WindowHandle dialog) {
        after = ControlFont(DialogItem(dialog, kLinkButtonId));
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    // What the button had before the box made its link font: the template's font.
    const QFont templateFont(QStringLiteral("DejaVu Serif"), 14);
    before.face = u"DejaVu Serif";
    before.height = QFontMetrics(templateFont).height();
    RunDialogFromTemplate(nullptr, *dialogTemplate, AboutBoxProc, {});
    EXPECT_EQ(after.face, before.face);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.weight, 700);
    EXPECT_TRUE(after.underline);
}

}  // namespace
}  // namespace lumenta
