#include "MessageBoxes.h"

#include "DisplayText.h"

#include <QMessageBox>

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
