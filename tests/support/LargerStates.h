#pragma once
// Asks a shown window with a fixed frame for the larger states, as a title bar or a window
// manager would, and expects it to stay as it was.

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

inline void expectNeverMaximisedOrFullScreen(QWidget& window) {
    const QSize size = window.size();
    window.showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    window.showFullScreen();
    QApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.size(), size);
    EXPECT_TRUE(window.isVisible());
}
