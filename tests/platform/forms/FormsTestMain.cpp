// Widget tests need the application object before any test runs; the forms rely on it for
// key preview and the exception handler.

#include "platform/forms/Application.h"

#include <QStyle>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TApplication App(argc, argv);
    // Pixel tests expect the classic system colours, whatever the desktop's theme.
    App.FollowDesktopPalette(App.style()->standardPalette());
    return RUN_ALL_TESTS();
}
