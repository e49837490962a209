// GoogleTest's main for tests that need a QApplication (offscreen unless a display is given).
#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/font_substitutes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutes();
    return RUN_ALL_TESTS();
}
