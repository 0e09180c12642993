// The refusal of the maximised and full-screen states, on every display platform.

#include "forms/platform/LargerStates.h"

#include "forms/platform/DisplayPlatform.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

namespace forms {

namespace {
constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Says, when asked (QT_LOGGING_RULES="solvara.largerstates.info=true"), each time a window
// leaves a larger state it was put in: the display checks see a click reach the title
// bar's maximise button by it.
Q_LOGGING_CATEGORY(largerStatesLog, "solvara.largerstates", QtWarningMsg)

class LargerStateRefusal : public QObject {
public:
    explicit LargerStateRefusal(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::WindowStateChange &&
                (window_.windowState() & kLargerStates))
                leaveLargerStateSoon();
            else if (event->type() == QEvent::Show)
                followNativeWindow();
        } else if (event->type() == QEvent::WindowStateChange && released_ &&
                   !(window_.windowHandle()->windowStates() & kLargerStates)) {
            // The display system reports the window back in its normal state, where the size
            // is the window's own choice again (whatever size the compositor suggests).
            released_ = false;
            window_.windowHandle()->setMaximumSize(window_.maximumSize());
        }
        return false;
    }

private:
    // Once the report of the state has been handled: a display system may report it from
    // inside its own change of state (Wayland), where a request to leave would not be heard.
    void leaveLargerStateSoon() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The display platform may report the state after the window was told of it
                // (Qt 6.8's offscreen platform does): the window may then read normal while
                // its native window is still in the larger state, which it leaves as well.
                QWindow* handle = window_.windowHandle();
                const bool nativeInLargerState = handle && (handle->windowStates() & kLargerStates);
                if (!(window_.windowState() & kLargerStates) && !nativeInLargerState)
                    return;
                qCInfo(largerStatesLog)
                    << window_.windowTitle() << "leaves the larger state" << window_.windowState();
                window_.setWindowState(window_.windowState() & ~kLargerStates);
                if (nativeInLargerState)
                    handle->setWindowStates(handle->windowStates() & ~kLargerStates);
            },
            Qt::QueuedConnection);
    }

    // Where the state is asked of the display system (Wayland's title bar, drawn by the
    // toolkit), the native window is asked first.
    void followNativeWindow() {
        QWindow* handle = window_.windowHandle();
        if (following_ || !handle || !displayPlatform().largerStatesAskTheDisplaySystem())
            return;
        following_ = true;
        connect(handle, &QWindow::windowStateChanged, this, [this] { releaseForLargerState(); });
        handle->installEventFilter(this);
    }

    // The compositor's answer to the request must fit the window.
    void releaseForLargerState() {
        if (released_ || !(window_.windowHandle()->windowStates() & kLargerStates))
            return;
        released_ = true;
        window_.windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    QWidget& window_;
    bool following_ = false;
    bool released_ = false;
};
} // namespace

void refuseLargerStates(QWidget& window) {
    new LargerStateRefusal(window);
}

} // namespace forms
