// The main of GUI test programs: fonts and widgets need an application object, which
// gtest_main does not create, and the canvas draws its text with Qt.

#include "platform/gui/QtTextEngine.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    TQtTextEngine Text;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
