// GoogleTest main for tests that need a QGuiApplication (a QApplication where built with
// VEVO_TEST_WIDGETS, for tests that open widget dialogs).
//
// The platform is "offscreen" unless the environment names one (tests that need OpenGL ask for
// "xcb" and run under a display). The C locale follows the environment, as the application's
// start-up does, so that wide-character file names decode as UTF-8 under LANG=C.UTF-8.
// Listing the cases creates no application, so test discovery needs no display.
//
// Under the leak checker, leaks are checked once every test has run, while the application and
// the OpenGL driver are still loaded: at process exit the X connection is closed and the driver
// unloaded, so its own bookkeeping would read as leaked from addresses that name no library.
#if defined(VEVO_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
    {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TestApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}
