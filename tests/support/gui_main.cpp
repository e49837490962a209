// GoogleTest's main for tests that need a QApplication (offscreen unless a display is given).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/stack_limit.h"

#include "toolkit/font_substitutes.h"

int main(int argc, char** argv) {
    reserveDeepStack();
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    return RUN_ALL_TESTS();
}
