#pragma once
// Modal message boxes, behind one seam so tests can answer them without blocking.

#include <QString>

#include <functional>

namespace forms {

struct MessageBoxRequest {
    enum class Kind { Information, Error };
    Kind kind;
    QString caption;
    QString text; // lines joined by CR LF, as the program wrote them
};

// Returns when the box is closed.
void showMessageBox(const MessageBoxRequest& request);

// Tests install a handler that records requests; nullptr restores the real boxes.
using MessageBoxHandler = std::function<void(const MessageBoxRequest&)>;
void setMessageBoxHandler(MessageBoxHandler handler);

} // namespace forms
