#pragma once
// An edit field whose change notification follows the program's rules:
// a user's edit notifies; text set from code notifies only when it differs;
// Clear() always notifies. The length limit binds what the user types or pastes,
// never text set from code.

#include "Event.h"

#include <QLineEdit>

namespace forms {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int userMaxLength READ userMaxLength WRITE setUserMaxLength)

public:
    explicit Edit(QWidget* parent = nullptr);

    NotifyEvent onChange;

    // Runs onChange inside the write, before returning, when the text changes.
    void setText(const QString& text);
    // Empties the field and notifies, also when it was empty already.
    void Clear();

    int userMaxLength() const { return userMaxLength_; }
    void setUserMaxLength(int length); // 0: no limit

private:
    void userChangedText(const QString& text);
    void replaceSilently(const QString& text);
    void updateToolkitLimit();
    void notify();

    int userMaxLength_ = 0;
    bool settingFromCode_ = false;
    QString accepted_; // the text as of the last accepted change
};

} // namespace forms
