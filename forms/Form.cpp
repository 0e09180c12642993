#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "Label.h"
#include "VirtualKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace forms {

namespace {
// Rounds like the platform's MulDiv: value * numerator / denominator, to nearest.
int mulDiv(int value, int numerator, int denominator) {
    const int64_t product = int64_t(value) * numerator;
    const int64_t half = denominator / 2;
    return int((product >= 0 ? product + half : product - half) / denominator);
}

QRect scaled(const QRect& r, int numerator, int denominator) {
    return QRect(mulDiv(r.x(), numerator, denominator), mulDiv(r.y(), numerator, denominator),
                 mulDiv(r.width(), numerator, denominator),
                 mulDiv(r.height(), numerator, denominator));
}
} // namespace

Form::Form(QWidget* parent) : QWidget(parent) {
    // A dialog frame: title, system menu and close; no resizing, minimise or maximise.
    // Windows draws a resizable border for a dialog unless told that its size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    application::showHintsInReadingOrder();
    // Labels never take the focus, so Ctrl+C copies a label's selection through the window.
    for (const QKeySequence& copy : QKeySequence::keyBindings(QKeySequence::Copy))
        addKeyCommandUnlessDeclined(copy, [this] { return copyLabelSelection(); });
}

void Form::layoutLoaded() {
    // Key preview: the window sees every key press meant for one of its controls first.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    if (contextHelpButton_)
        setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    scaleToScreen();
    moveToStoredPosition();
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->parentWidget() == this && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            break;
        }
}

// The font height follows the screen's resolution (the design resolution is set first).
void Form::setFontPixelHeight(int height) {
    fontPixelHeight_ = height;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : designDpi_;
    QFont scaledFont = font();
    scaledFont.setPixelSize(qMax(1, mulDiv(height, dpi, designDpi_)));
    setFont(scaledFont);
}

// The geometry follows the ratio of the text height of the scaled font to the design
// text height.
void Form::scaleToScreen() {
    const int textHeight = fontMetrics().height();
    const int designHeight = designTextHeight_ > 0 ? designTextHeight_ : textHeight;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(scaled(child->geometry(), textHeight, designHeight));
    for (Label* label : findChildren<Label*>(Qt::FindDirectChildrenOnly))
        label->startFitting();
    setFixedSize(scaled(QRect(QPoint(), size()), textHeight, designHeight).size());
}

// The stored position is in screen pixels at every scale. The toolkit's coordinates are
// scaled by the screen's pixel ratio, so the position is taken back by that ratio; where
// the ratio leaves no whole coordinate, the window lands within a pixel of it.
void Form::moveToStoredPosition() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    storedLogicalPosition_ = QPoint(qRound(storedPosition_.x() / ratio),
                                    qRound(storedPosition_.y() / ratio));
    move(storedLogicalPosition_);
}

#ifdef Q_OS_WIN
// Windows places the native window exactly, in its own pixels, unless the window has been
// moved elsewhere before it is shown (the toolkit's own frame adjustment is a few pixels).
void Form::placeNativeWindowAtStoredPosition() {
    constexpr int kFrameAdjustment = 8;
    if (QGuiApplication::platformName() != QLatin1String("windows") ||
        (pos() - storedLogicalPosition_).manhattanLength() > kFrameAdjustment)
        return;
    SetWindowPos(reinterpret_cast<HWND>(winId()), nullptr, storedPosition_.x(),
                 storedPosition_.y(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
#endif

Button* Form::defaultButton() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (auto* button = qobject_cast<Button*>(w); button && button->window() == this &&
                                                     button->isDefault())
            return button;
    return nullptr;
}

// The toolkit's flag is the one record of the band: it is what the toolkit restores when
// it re-creates the native window, and what staysOnTop() reads back.
void Form::setStaysOnTop(bool on) {
    // Changing the flag on the QWindow restacks in place; QWidget::setWindowFlag
    // would hide and re-create the window.
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
#ifdef Q_OS_WIN
    // The toolkit restyles the window; the band itself moves only through SetWindowPos.
    if (QGuiApplication::platformName() == QLatin1String("windows") && windowHandle() &&
        windowHandle()->handle())
        SetWindowPos(reinterpret_cast<HWND>(winId()), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0,
                     0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
#endif
}

bool Form::canStayOnTop() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

bool Form::staysOnTop() const {
    if (const QWindow* handle = windowHandle())
        return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::sendKeyDown(int qtKey) {
    QKeyEvent keyDown(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &keyDown);
}

#ifdef Q_OS_WIN
// The toolkit sets the native geometry as it shows the window, so the exact placement
// follows the first showing.
void Form::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible && !shownBefore_)
        placeNativeWindowAtStoredPosition();
    shownBefore_ = shownBefore_ || visible;
}
#endif

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && onShow)
        dispatch([this] { onShow(this); });
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & kLarger))
        setWindowState(windowState() & ~kLarger);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the first delivery, to the focused control; not the copies a parent receives
    // when a control passes a key on.
    if (watched != (focusWidget() ? focusWidget() : this))
        return false;
    return keyPressed(static_cast<QKeyEvent*>(event));
}

// The journey of a key press, in order. Returns true when the window has used the key;
// otherwise the focused control gets it unchanged.
bool Form::keyPressed(QKeyEvent* event) {
    // The keypad is where a key sits, not a modifier the user holds.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    // 1. The window's own commands (Ctrl+C of a label's selection, the shortcuts).
    if (runKeyCommand(event, held))
        return true;
    // 2. Key preview: the key-down handler sees the key's virtual-key code and takes it by
    //    zeroing the code. A key that has no code (minus, plus, Home, a Persian digit...)
    //    cannot be taken and always goes on.
    const uint16_t pressedKey = virtualKeyCode(event->key());
    uint16_t key = pressedKey;
    if (onKeyDown) {
        QObject* sender = this;
        dispatch([&] { onKeyDown(sender, key, held); });
        if (pressedKey != 0 && key == 0)
            return true;
    }
    // 3. Enter with no modifier held: the focused push button, else the default one.
    if (key == kKeyReturn && held == Qt::NoModifier)
        return pressForEnter();
    // 4. Escape: the window has no cancel button, so it presses and closes nothing.
    // 5. Every other key: the focused control.
    return key == kKeyEscape;
}

void Form::addKeyCommand(const QKeySequence& keys, std::function<void()> command) {
    addKeyCommandUnlessDeclined(keys, [command = std::move(command)] {
        command();
        return true;
    });
}

void Form::addKeyCommandUnlessDeclined(const QKeySequence& keys, std::function<bool()> command) {
    keyCommands_.emplace_back(keys[0], std::move(command));
}

bool Form::runKeyCommand(const QKeyEvent* event, Qt::KeyboardModifiers held) {
    const QKeyCombination pressed(held, Qt::Key(event->key()));
    for (const auto& [keys, command] : keyCommands_) {
        if (keys != pressed)
            continue;
        bool used = false;
        dispatch([&] { used = command(); });
        if (used)
            return true;
    }
    return false;
}

// A label's selection, unless the focused field has a selection of its own (then the
// field copies it).
bool Form::copyLabelSelection() const {
    if (const auto* field = qobject_cast<const QLineEdit*>(focusWidget());
        field && field->hasSelectedText())
        return false;
    for (const Label* label : findChildren<Label*>(Qt::FindDirectChildrenOnly))
        if (label->copySelection())
            return true;
    return false;
}

// Enter presses the focused push button, else the default one, else nothing.
bool Form::pressForEnter() {
    Button* target = qobject_cast<Button*>(focusWidget());
    if (!target)
        target = defaultButton();
    if (target)
        dispatch([target] { target->press(); });
    return true;
}

#ifdef Q_OS_WIN
bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    if (eventType != "windows_generic_MSG" || msg->message != WM_SYSCOMMAND || !onSysCommand)
        return QWidget::nativeEvent(eventType, message, result);
    SysCommandMessage command{uint32_t(msg->wParam)};
    dispatch([&] { onSysCommand(command); });
    if (!command.handled)
        return QWidget::nativeEvent(eventType, message, result);
    *result = 0;
    return true;
}
#endif

} // namespace forms
