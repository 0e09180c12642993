#pragma once
// Makes a shown window the application's active window, for the window tests.

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QtGlobal>

namespace support {

// Makes `window` (shown) the application's active window, as the window system's activation
// does. Qt 6.4 sets it at once; later versions only ask the window system
// for it (QWidget::activateWindow), and it is then waited for, for a generous deadline.
inline bool activate(QWidget& window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    window.activateWindow();
    // An open popup (a dropped-down list, a menu) keeps the activation until it closes.
    const QDeadlineTimer deadline(10000);
    do
        QApplication::processEvents();
    while (QApplication::activeWindow() != &window && !QApplication::activePopupWidget() &&
           !deadline.hasExpired());
#else
    QApplication::setActiveWindow(&window);
#endif
    return QApplication::activeWindow() == &window;
}

} // namespace support
