// A field's focus-in after the focus report, while a screen reader listens.

#include "forms/accessible/FieldFocusOrder.h"

#include "forms/accessible/OrcaMeasures.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace forms::accessibility {

namespace {

// Holds at most one focus-in at a time, in field_ and reason_: the filter swallows the original,
// and deliverFocusIn() sends a copy from the queued call or ahead of the next input, whichever
// comes first.
class FieldFocusOrder : public QObject, public QAccessible::ActivationObserver {
public:
    explicit FieldFocusOrder(QObject* application) : QObject(application) {
        QAccessible::installActivationObserver(this);
        // The observer hears only of changes, so a screen reader already listening is caught up
        // with here.
        if (screenReaderActive())
            accessibilityActiveChanged(true);
    }
    ~FieldFocusOrder() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        deliverFocusIn();
        if (active)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The copy passes through this same filter; without the flag it would be held again and
        // never arrive.
        if (delivering_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (!qobject_cast<QLineEdit*>(watched))
                return false;
            // If another field still waits, it gets its focus-in before field_ is overwritten.
            deliverFocusIn();
            field_ = static_cast<QWidget*>(watched);
            reason_ = static_cast<QFocusEvent*>(event)->reason();
            // Runs once control is back in the event loop; if input came first, field_ is already
            // null and the call does nothing.
            QMetaObject::invokeMethod(this, [this] { deliverFocusIn(); }, Qt::QueuedConnection);
            return true;
        case QEvent::FocusOut:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            deliverFocusIn();
            return false;
        default:
            return false;
        }
    }

private:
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

    // Becomes null if the field is destroyed while waiting, and nothing is sent.
    QPointer<QWidget> field_; // the field whose focus-in waits
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
    bool delivering_ = false;
};

} // namespace

void orderFieldFocusAfterItsReport() {
    new FieldFocusOrder(qApp); // lives as long as the application
}

} // namespace forms::accessibility
