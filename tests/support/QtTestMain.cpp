// Runs window tests: one application object for the whole test program. On Windows that is
// the Windows platform, the one users run; elsewhere the headless one, unless told otherwise.

#include <QApplication>
#include <gtest/gtest.h>

#ifndef SOLVARA_TEST_PLATFORM
#ifdef _WIN32
#define SOLVARA_TEST_PLATFORM "windows"
#else
#define SOLVARA_TEST_PLATFORM "offscreen"
#endif
#endif

namespace {
// The headless platform says, each time a list drops down, that it cannot grab the
// keyboard or raise a window. The tests need neither, and hundreds of such lines would
// bury the report of a failure.
const QtMessageHandler platformMessages = qInstallMessageHandler(
    [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support grabbing the keyboard") ||
            message == QLatin1String("This plugin does not support raise()"))
            return;
        platformMessages(type, context, message);
    });
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", SOLVARA_TEST_PLATFORM);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
