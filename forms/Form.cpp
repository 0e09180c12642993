#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "Label.h"
#include "LargerStates.h"
#include "NativeWindow.h"
#include "Placement.h"
#include "Platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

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

// The toolkit reports the title bar's help button (X11's context help) to the application
// as a whole, not to a window, and then enters its "What's This" mode unless told it is
// handled.
class HelpButtonListener : public QObject {
public:
    HelpButtonListener(QObject* parent, std::function<bool()> pressed)
        : QObject(parent), pressed_(std::move(pressed)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == qApp && event->type() == QEvent::EnterWhatsThisMode && pressed_();
    }

private:
    std::function<bool()> pressed_;
};
} // namespace

Form::Form(QWidget* parent) : QWidget(parent) {
    // A dialog frame: title, system menu and close; no resizing, minimise or maximise.
    // Windows draws a resizable border for a dialog unless told that its size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    application::showHintsInReadingOrder();
    refuseLargerStates(*this);
    keys_.onKeyDown = [this](QObject* sender, uint16_t& key, Qt::KeyboardModifiers shift) {
        if (onKeyDown)
            onKeyDown(sender, key, shift);
    };
    keys_.onEnter = [this] { pressForEnter(); };
    // Labels never take the focus, so Ctrl+C copies a label's selection through the window.
    for (const QKeySequence& copy : QKeySequence::keyBindings(QKeySequence::Copy))
        keys_.addCommandUnlessDeclined(copy, [this] { return copyLabelSelection(); });
    // The active window's own command, instead of the toolkit's "What's This" mode.
    new HelpButtonListener(this, [this] {
        return isActiveWindow() && runSysCommand(kContextHelpCommand);
    });
}

void Form::layoutLoaded() {
    // Key preview: the window sees every key press meant for one of its controls first.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    if (contextHelpButton_)
        setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    scaleToScreen();
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(logicalPosition(storedPosition_, screen ? screen->devicePixelRatio() : 1.0));
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->parentWidget() == this && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            break;
        }
}

void Form::setDesignDpi(int dpi) {
    designDpi_ = dpi;
    applyFontHeight();
}

void Form::setFontPixelHeight(int height) {
    fontPixelHeight_ = height;
    applyFontHeight();
}

// The font height follows the ratio of the screen's resolution to the design resolution.
void Form::applyFontHeight() {
    if (fontPixelHeight_ <= 0)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : designDpi_;
    QFont scaledFont = font();
    scaledFont.setPixelSize(qMax(1, mulDiv(fontPixelHeight_, dpi, designDpi_)));
    setFont(scaledFont);
}

// The geometry follows the ratio of the text height of the scaled font to the design
// text height.
void Form::scaleToScreen() {
    const int textHeight = fontMetrics().height();
    const int designHeight = designTextHeight_ > 0 ? designTextHeight_ : textHeight;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(scaled(child->geometry(), textHeight, designHeight));
    setFixedSize(scaled(QRect(QPoint(), size()), textHeight, designHeight).size());
}

void Form::placeAt(QPoint position) {
    placedByCaller_ = true;
    move(position);
}

// The toolkit sets the native geometry as it shows the window, so the exact placement at
// the stored position follows the first showing, unless a caller has placed the window.
void Form::setVisible(bool visible) {
    // The labels measure their captions once the window is first shown, so a window created
    // hidden (the days-between window) lays out no text before it is needed.
    if (visible && !shownBefore_)
        for (Label* label : findChildren<Label*>(Qt::FindDirectChildrenOnly))
            label->startFitting();
    QWidget::setVisible(visible);
    if (visible && !shownBefore_ && !placedByCaller_)
        nativeWindow().placeFrameAt(*this, storedPosition_);
    shownBefore_ = shownBefore_ || visible;
}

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
    nativeWindow().restack(*this, on);
}

bool Form::canStayOnTop() {
    return !platform::isWayland();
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

void Form::addKeyCommand(const QKeySequence& keys, std::function<void()> command) {
    keys_.addCommand(keys, std::move(command));
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && onShow)
        dispatch([this] { onShow(this); });
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the first delivery, to the focused control; not the copies a parent receives
    // when a control passes a key on.
    if (watched != (focusWidget() ? focusWidget() : this))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return keys_.route(key->key(), key->modifiers(), this);
}

bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const std::optional<uint32_t> command = nativeWindow().systemCommand(eventType, message);
    if (!command || !runSysCommand(*command))
        return QWidget::nativeEvent(eventType, message, result);
    *result = 0;
    return true;
}

// True when the window's handler took the command; false leaves it to the platform.
bool Form::runSysCommand(uint32_t code) {
    if (!onSysCommand)
        return false;
    SysCommandMessage command{code};
    dispatch([&] { onSysCommand(command); });
    return command.handled;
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
void Form::pressForEnter() {
    Button* target = qobject_cast<Button*>(focusWidget());
    if (!target)
        target = defaultButton();
    if (target)
        target->press();
}

} // namespace forms
