#include "MessageBoxes.h"

#include "DisplayText.h"
#include "Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace forms {

namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler instance;
    return instance;
}

// The window a box belongs to: the active one, else the first of the program's windows
// that is shown (an error can arise while the main window is being shown, before it is
// active).
QWidget* ownerWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<Form*>(window))
            return window;
    return nullptr;
}

// A box centred on the screen by an explicit position, which window managers keep. The
// box settles its size as it is shown, so it is placed then, before it appears. Its frame
// is taken to have the owner's borders.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QPoint ownerBorder; // from the frame's corner to the client area's
        QSize frame = size();
        if (const QWidget* owner = parentWidget()) {
            ownerBorder = owner->geometry().topLeft() - owner->frameGeometry().topLeft();
            frame += owner->frameGeometry().size() - owner->geometry().size();
        }
        const QPoint frameCorner =
            screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
        // A window that is being shown takes a move as its frame's corner only where the
        // platform already knows its borders (Windows); elsewhere (X11) as its client
        // area's, its frame still unknown.
        const QPoint knownBorder = geometry().topLeft() - pos();
        move(frameCorner + ownerBorder - knownBorder);
    }
};

void showQtMessageBox(const MessageBoxRequest& request) {
    const bool error = request.kind == MessageBoxRequest::Kind::Error;
    // Owned by its window: it stays above it, shares its taskbar entry and blocks it.
    CentredMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                          request.caption, displayText(request.text), QMessageBox::Ok,
                          ownerWindow());
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::LeftToRight); // the boxes read left-to-right
    box.setFont(QApplication::font());       // the system's, not the owner's layout font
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
