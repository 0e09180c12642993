#include "MessageBoxes.h"

#include "DisplayText.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace forms {

namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler instance;
    return instance;
}

void showQtMessageBox(const MessageBoxRequest& request) {
    const bool error = request.kind == MessageBoxRequest::Kind::Error;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information, request.caption,
                    displayText(request.text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::LeftToRight); // the boxes read left-to-right
    // Centred on the screen: an explicit position, which window managers keep. A
    // position places the frame, whose size is not known before the box is shown; the
    // active window's frame has the same borders.
    box.adjustSize();
    QSize frame = box.size();
    if (const QWidget* active = QApplication::activeWindow())
        frame += active->frameGeometry().size() - active->geometry().size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() -
                 QPoint(frame.width() / 2, frame.height() / 2));
    box.exec();
}
} // namespace

void showMessageBox(const MessageBoxRequest& request) {
    if (handler())
        handler()(request);
    else
        showQtMessageBox(request);
}

void setMessageBoxHandler(MessageBoxHandler newHandler) {
    handler() = std::move(newHandler);
}

} // namespace forms
