// A field's focus-in after the focus report, while a screen reader listens.

#include "forms/application/FieldFocusOrder.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace forms::accessibility {

namespace {

class FieldFocusOrder : public QObject, public QAccessible::ActivationObserver {
public:
    explicit FieldFocusOrder(QObject* application) : QObject(application) {
        QAccessible::installActivationObserver(this);
        // The observer is told of changes only, so a screen reader already active needs this first
        // call.
        if (QAccessible::isActive())
            accessibilityActiveChanged(true);
    }
    ~FieldFocusOrder() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        deliverFocusOut();
        deliverFocusIn();
        if (active)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (delivering_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (!qobject_cast<QLineEdit*>(watched))
                return false;
            deliverFocusIn();
            field_ = static_cast<QWidget*>(watched);
            reason_ = static_cast<QFocusEvent*>(event)->reason();
            QMetaObject::invokeMethod(this, [this] { deliverFocusIn(); }, Qt::QueuedConnection);
            return true;
        case QEvent::FocusOut:
            deliverFocusIn();
            return holdFocusOut(watched, static_cast<QFocusEvent*>(event)->reason());
        case QEvent::KeyRelease: // the release of the key that moved the focus, as a rule
            deliverFocusIn();
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            deliverFocusOut();
            deliverFocusIn();
            return false;
        default:
            return false;
        }
    }

private:
    // A field that leaves with its text selected drops the selection as its focus-out comes,
    // which the toolkit reports before the focus of the control that follows: Orca, still
    // in the field, would say "Text unselected." first. Its focus-out waits for that report.
    // Leaving for a menu or another window keeps the selection, and needs no wait.
    bool holdFocusOut(QObject* watched, Qt::FocusReason reason) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field || !field->hasSelectedText() || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason)
            return false; // the focus-out of any other object (a style's too) leaves it waiting
        deliverFocusOut();
        leaving_ = field;
        leavingReason_ = reason;
        QMetaObject::invokeMethod(this, [this] { deliverFocusOut(); }, Qt::QueuedConnection);
        return true;
    }

    void deliverFocusOut() {
        if (!leaving_)
            return;
        const QPointer<QWidget> field = leaving_;
        leaving_ = nullptr;
        if (field->hasFocus())
            return; // back before its focus-out came: it never left
        QFocusEvent focusOut(QEvent::FocusOut, leavingReason_);
        delivering_ = true;
        QCoreApplication::sendEvent(field, &focusOut);
        delivering_ = false;
    }

    void deliverFocusIn() {
        if (!field_)
            return;
        QFocusEvent focusIn(QEvent::FocusIn, reason_);
        const QPointer<QWidget> field = field_;
        // Cleared before sending, so a nested call cannot deliver the same focus-in twice.
        field_ = nullptr;
        delivering_ = true;
        QCoreApplication::sendEvent(field, &focusIn);
        delivering_ = false;
    }

    QPointer<QWidget> field_; // the field whose focus-in waits
    QPointer<QWidget> leaving_; // the field whose focus-out waits
    Qt::FocusReason leavingReason_ = Qt::OtherFocusReason;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
    bool delivering_ = false;
};

} // namespace

void orderFieldFocusAfterItsReport() {
    new FieldFocusOrder(qApp); // lives as long as the application
}

} // namespace forms::accessibility
