#include "Edit.h"

#include <QSignalBlocker>

namespace forms {

namespace {
constexpr int kToolkitMaxLength = 32767;

// A Persian keyboard types the Extended Arabic-Indic digits, some Arabic layouts the
// Arabic-Indic ones; both are stored as the ASCII digits they stand for, so the
// number reading sees what the user meant. Each stays one character long.
QString withAsciiDigits(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= u'\u06F0' && u <= u'\u06F9')
            c = QChar(u'0' + (u - u'\u06F0'));
        else if (u >= u'\u0660' && u <= u'\u0669')
            c = QChar(u'0' + (u - u'\u0660'));
    }
    return text;
}
} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &Edit::userChangedText);
}

void Edit::setText(const QString& text) {
    if (text == QLineEdit::text())
        return;
    replaceSilently(text);
    notify();
}

void Edit::Clear() {
    replaceSilently(QString());
    notify();
}

void Edit::setUserMaxLength(int length) {
    userMaxLength_ = length;
    updateToolkitLimit();
}

void Edit::replaceSilently(const QString& text) {
    settingFromCode_ = true;
    // The toolkit's own limit would cut text set from code; lift it first.
    QLineEdit::setMaxLength(kToolkitMaxLength);
    QLineEdit::setText(text);
    settingFromCode_ = false;
    accepted_ = text;
    updateToolkitLimit();
}

// While the text fits the limit, the toolkit refuses longer input by itself (and cuts
// a paste to fit). Over-long text from code lifts that limit, and userChangedText
// refuses any insertion until the user has shortened the text.
void Edit::updateToolkitLimit() {
    const bool fits = userMaxLength_ > 0 && QLineEdit::text().size() <= userMaxLength_;
    const int limit = fits ? userMaxLength_ : kToolkitMaxLength;
    if (QLineEdit::maxLength() != limit) {
        // Changing the toolkit's limit re-sets the text and would move the cursor.
        const int cursor = cursorPosition();
        const QSignalBlocker quiet(this);
        QLineEdit::setMaxLength(limit);
        setCursorPosition(cursor);
    }
}

void Edit::userChangedText(const QString& typed) {
    if (settingFromCode_)
        return;
    const QString text = withAsciiDigits(typed);
    if (text != typed) {
        const int cursor = cursorPosition();
        const QSignalBlocker quiet(this);
        QLineEdit::setText(text);
        setCursorPosition(cursor);
    }
    if (userMaxLength_ > 0 && text.size() > userMaxLength_ && text.size() >= accepted_.size()) {
        const int cursor = cursorPosition() - int(text.size() - accepted_.size());
        const QSignalBlocker quiet(this);
        QLineEdit::setText(accepted_);
        setCursorPosition(qMax(0, cursor));
        return;
    }
    accepted_ = text;
    updateToolkitLimit();
    dispatch([this] { notify(); });
}

void Edit::notify() {
    if (onChange)
        onChange(this);
}

} // namespace forms
