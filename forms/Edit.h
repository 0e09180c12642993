#pragma once
// An edit field whose change notification follows the program's rules: a user's edit
// notifies; text set from code (QLineEdit::setText) notifies only when it differs;
// clearAndNotify() always notifies. The length limit binds what the user types or
// pastes, never text set from code. Persian and Arabic-Indic digits that the user types
// or pastes are stored as ASCII digits.

#include "Event.h"

#include <QLineEdit>

namespace forms {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int userMaxLength READ userMaxLength WRITE setUserMaxLength)

public:
    explicit Edit(QWidget* parent = nullptr);

    NotifyEvent onChange;

    // Empties the field and notifies, also when it was empty already.
    void clearAndNotify();

    int userMaxLength() const { return userMaxLength_; }
    void setUserMaxLength(int length); // 0: no limit

private:
    void userEdited(const QString& text);
    void textChangedTo(const QString& text);
    void notify();

    int userMaxLength_ = 0;
    QString accepted_;          // the text as of the last change that stood
    bool userEditing_ = false;  // the change being reported comes from the user
    bool refusedEdit_ = false;  // ... and was undone by userEdited
};

} // namespace forms
