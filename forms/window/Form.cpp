// The window base: stored layout, frame, showing, keys, topmost band.

#include "forms/window/Form.h"

#include "forms/application/Application.h"
#include "forms/controls/Button.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Label.h"
#include "forms/controls/ToggleButton.h"
#include "forms/platform/DisplayPlatform.h"
#include "forms/platform/LargerStates.h"
#include "forms/platform/Placement.h"
#include "forms/window/Scaling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace forms {

Form::Form(QWidget* parent, Opening opening)
    : QWidget(parent), opening_(opening), systemCommands_(new SystemCommands(*this, onSysCommand)) {
    // A dialog frame: title, system menu and close; no resizing, minimise or maximise.
    // Windows draws a resizable border for a dialog unless told that its size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    application::addProgramWindow(*this);
    refuseLargerStates(*this);
    keys_.onKeyDown = [this](QObject* sender, uint16_t& key, Qt::KeyboardModifiers shift) {
        if (onKeyDown)
            onKeyDown(sender, key, shift);
    };
    keys_.onEnter = [this] { pressForEnter(); };
}

void Form::layoutLoaded() {
    // Key preview: the window sees every key press meant for one of its controls first.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    // A dropped-down list has the keyboard, and the window still hears its keys first.
    for (ComboBox* list : findChildren<ComboBox*>())
        list->onDropDown = [this](QWidget* items) { items->installEventFilter(this); };
    if (contextHelpButton_)
        setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    if (opening_ == Opening::AtStart)
        fitToScreen();
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(logicalPosition(storedPosition_, screen ? screen->devicePixelRatio() : 1.0));
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->parentWidget() == this && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            break;
        }
}

// A window opened at start takes each part of its font as it arrives, in whatever order.
void Form::setLayoutFont(const QFont& font) {
    layoutFont_ = font;
    if (opening_ == Opening::AtStart)
        applyLayoutFont();
}

void Form::setDesignDpi(int dpi) {
    designDpi_ = dpi;
    if (opening_ == Opening::AtStart)
        applyLayoutFont();
}

void Form::setFontPixelHeight(int height) {
    fontPixelHeight_ = height;
    if (opening_ == Opening::AtStart)
        applyLayoutFont();
}

// The font's height follows the ratio of the screen's resolution to the design resolution.
void Form::applyLayoutFont() {
    QFont scaledFont = layoutFont_;
    if (fontPixelHeight_ > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : designDpi_;
        scaledFont.setPixelSize(scaling::fontPixelHeight(fontPixelHeight_, dpi, designDpi_));
    }
    setFont(scaledFont);
}

// The geometry follows the ratio of the scaled font's text height to the design one.
void Form::fitToScreen() {
    if (fittedToScreen_)
        return;
    fittedToScreen_ = true;
    if (opening_ == Opening::OnDemand)
        applyLayoutFont();
    const int textHeight = fontMetrics().height();
    const int designHeight = designTextHeight_ > 0 ? designTextHeight_ : textHeight;
    scaling::scaleLayout(*this, textHeight, designHeight);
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
    if (visible)
        fitToScreen(); // a window opened on demand
    if (visible && !shownBefore_)
        for (Label* label : findChildren<Label*>(Qt::FindDirectChildrenOnly))
            label->startFitting();
    QWidget::setVisible(visible);
    if (visible && !shownBefore_ && !placedByCaller_)
        displayPlatform().placeFrameAt(*this, storedPosition_);
    shownBefore_ = shownBefore_ || visible;
}

Button* Form::defaultButton() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (auto* button = qobject_cast<Button*>(w);
            button && button->window() == this && button->isDefault())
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
    displayPlatform().restack(*this, on);
}

bool Form::canStayOnTop() {
    return displayPlatform().canStayOnTop();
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

void Form::addKeyCommandUnlessDeclined(const QKeySequence& keys, std::function<bool()> command) {
    keys_.addCommandUnlessDeclined(keys, std::move(command));
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && onShow)
        dispatch([this] { onShow(this); });
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isInOwnDroppedDownList(watched))
        return keys_.routeDroppedDown(key->key(), key->modifiers(), this);
    // Only the first delivery, to the focused control; not the copies a parent receives
    // when a control passes a key on.
    if (watched != (focusWidget() ? focusWidget() : this))
        return false;
    return keys_.route(key->key(), key->modifiers(), this);
}

// The dropped-down part of a list is a window of its own, owned by the list.
bool Form::isInOwnDroppedDownList(QObject* watched) const {
    const QWidget* popup = QApplication::activePopupWidget();
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return popup && widget && popup->isAncestorOf(widget) &&
           widget == (popup->focusWidget() ? popup->focusWidget() : popup) &&
           qobject_cast<const ComboBox*>(popup->parentWidget()) &&
           popup->parentWidget()->window() == this;
}

bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (!systemCommands_->nativeMessage(eventType, message))
        return QWidget::nativeEvent(eventType, message, result);
    *result = 0;
    return true;
}

namespace {
constexpr QKeyCombination kCopyWholeKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
constexpr QKeyCombination kToggleKeys = Qt::CTRL | Qt::Key_T;
} // namespace

void Form::addCopyWholeKey(Label& label) {
    label.setAccessibleDescription(QKeySequence(kCopyWholeKeys).toString(QKeySequence::NativeText));
    addKeyCommand(kCopyWholeKeys, [&label] { label.copyCaption(); });
}

void Form::addToggleKey(ToggleButton& toggle) {
    toggle.setAccessibleDescription(QKeySequence(kToggleKeys).toString(QKeySequence::NativeText));
    addKeyCommand(kToggleKeys, [&toggle] { toggle.click(); }); // a disabled toggle ignores it
}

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
