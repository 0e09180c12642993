#include "Edit.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace forms {

namespace {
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

qsizetype commonPrefixLength(const QString& a, const QString& b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}
} // namespace

// The toolkit's own length limit would also cut text set from code, so the field keeps
// none and applies the user's limit to the user's edits alone. A user's edit is reported
// (textEdited) before the change is (textChanged).
Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &Edit::userEdited);
    connect(this, &QLineEdit::textChanged, this, &Edit::textChangedTo);
}

void Edit::clearAndNotify() {
    if (text().isEmpty())
        notify();
    else
        setText(QString());
}

void Edit::setUserMaxLength(int length) {
    userMaxLength_ = length;
}

// Like the toolkit's limit: an insertion is cut to what fits, and refused when nothing
// does. While code has left the text longer than the limit, any insertion is refused
// until the user has shortened it.
void Edit::userEdited(const QString& typed) {
    userEditing_ = true;
    QString text = withAsciiDigits(typed);
    int cursor = cursorPosition();
    if (userMaxLength_ > 0 && text.size() > userMaxLength_ && text.size() >= accepted_.size()) {
        // The insertion ends at the cursor and starts where the old text stops matching.
        const qsizetype start = std::min<qsizetype>(commonPrefixLength(accepted_, text), cursor);
        const qsizetype inserted = cursor - start;
        const qsizetype kept = text.size() - inserted;
        const qsizetype room = accepted_.size() <= userMaxLength_ ? userMaxLength_ - kept : 0;
        if (room <= 0) {
            text = accepted_;
            refusedEdit_ = true;
        } else {
            text.remove(start + room, inserted - room);
        }
        cursor = int(start + std::max<qsizetype>(room, 0));
    }
    if (text != typed) {
        const QSignalBlocker quiet(this);
        setText(text);
        setCursorPosition(cursor);
    }
}

// A user's edit enters the program here, so its handler runs guarded; a write from code
// notifies inside the write, and an error ends the writer too.
void Edit::textChangedTo(const QString&) {
    const bool fromUser = std::exchange(userEditing_, false);
    if (std::exchange(refusedEdit_, false))
        return;
    accepted_ = text();
    if (fromUser)
        dispatch([this] { notify(); });
    else
        notify();
}

void Edit::notify() {
    if (onChange)
        onChange(this);
}

} // namespace forms
