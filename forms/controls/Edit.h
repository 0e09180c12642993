#pragma once
// An edit field whose change notification follows the program's rules. Text the program
// writes (writeText) notifies inside the write, only when it differs, and is never cut.
// Every other change is the user's (typing, pasting, dropping, undo, or a screen reader
// setting the text): it notifies, the Persian and Arabic-Indic digits in it are stored as
// ASCII digits, invisible formatting characters (ZWNJ, direction marks...) never enter, and
// what remains is held to the length limit. clearAndNotify() always notifies.
// A field shows its text at the edge where its reading order starts, whatever the text.
// Focus that enters the field by the keyboard, at the window's first activation or from
// the program selects its whole text, so what the user types replaces it; a click places
// the cursor, and a field that gets the focus back with its window keeps its selection.

#include "forms/application/Event.h"

#include <QLineEdit>
#include <QStyleOptionFrame>

namespace forms {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int userMaxLength READ userMaxLength WRITE setUserMaxLength)

public:
    explicit Edit(QWidget* parent = nullptr);

    NotifyEvent onChange;

    // The program's own write: runs onChange inside the write when the text changes.
    void writeText(const QString& text);
    // Empties the field and notifies, also when it was empty already.
    void clearAndNotify();

    // How the style draws the field's frame: where its text goes, for its accessible interface.
    QStyleOptionFrame styleOption() const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return option;
    }

    int userMaxLength() const { return userMaxLength_; }
    void setUserMaxLength(int length); // 0: no limit

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The toolkit's menu, in its language's reading order.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QObject* textControl() const;
    void alignToReadingOrder();
    void textChangedTo(const QString& text);
    bool applyUserRules(const QString& changed);
    void notify();

    int userMaxLength_ = 0;
    bool writing_ = false; // the change under way is writeText's
    QString accepted_;     // the text as of the last change that stood
    bool leftWithWindow_ = false; // the focus went with the window, not to another control
};

} // namespace forms
