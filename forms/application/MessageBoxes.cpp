// The program's message boxes: owned by their window, centred on the screen.

#include "forms/application/MessageBoxes.h"

#include "forms/application/Application.h"
#include "forms/application/DisplayText.h"
#include "forms/platform/LargerStates.h"
#include "forms/platform/Placement.h"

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
    for (QWidget* window : application::programWindows())
        if (window->isVisible())
            return window;
    return nullptr;
}

// A box centred on the screen by an explicit position, which window managers keep. The
// box settles its size as it is shown, so it is placed then, before it appears.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
        : QMessageBox(icon, title, text, QMessageBox::Ok, owner) {
        refuseLargerStates(*this); // its frame is fixed, like the windows'
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QMargins ownerBorders = parentWidget() ? frameBorders(*parentWidget()) : QMargins();
        move(centredBoxPosition(screen->availableGeometry(), size(), ownerBorders,
                                frameBorders(*this)));
    }
};

void showQtMessageBox(const MessageBoxRequest& request) {
    const bool error = request.kind == MessageBoxRequest::Kind::Error;
    // Owned by its window: it stays above it, shares its taskbar entry and blocks it.
    CentredMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                          request.caption, displayText(request.text), ownerWindow());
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
