#include "MessageBoxes.h"

#include "DisplayText.h"

#include <QGuiApplication>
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
    // Centred on the screen: an explicit position, which window managers keep.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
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
