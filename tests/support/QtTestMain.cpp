// Runs window tests: one application object for the whole test program. On Windows that is
// the Windows platform, the one users run; elsewhere the headless one, unless told otherwise.

#include "forms/Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <QListView>
#include <QPixmap>
#include <QStringListModel>
#endif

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
#ifdef _WIN32
// The Vista style (and the Windows 11 style, which builds on it) makes a hidden window for
// the tree view's theme the first time it draws an item of a list, and Wine, unlike
// Windows, hands that window the keyboard focus: the active window loses it, and a list
// dropped down just then closes at once. The style draws one selected item here, before any
// test, so that the window exists before a test meets it.
void makeTheStylesHelperWindows() {
    QStringListModel model({QStringLiteral("item")});
    QListView view;
    view.setModel(&model);
    view.selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
    view.resize(80, 40);
    QPixmap picture(view.size());
    view.render(&picture);
}
#endif
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", SOLVARA_TEST_PLATFORM);
    QApplication application(argc, argv);
    forms::start(); // as the program's start-up does
#ifdef _WIN32
    makeTheStylesHelperWindows();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
