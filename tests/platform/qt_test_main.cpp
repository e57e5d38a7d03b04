// One QApplication and the Qt platform for every backend test in this binary.

#include <QApplication>

#include <gtest/gtest.h>

#include "platform/qt/qt_platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time happens without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    lumenta::QtPlatform platform;
    return RUN_ALL_TESTS();
}
