// Test programs run with a QApplication on the offscreen platform, with the program's
// fonts registered, as the window would have them.
#include "platform/font_registry.h"
#include "test_helpers.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

QString kelvane::test::testDataDir() {
    return QStringLiteral(KELVANE_TEST_DATA_DIR);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings, recent files and recovery copies go to a test folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    kelvane::registerProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
