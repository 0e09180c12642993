#pragma once
// Event slots of the controls: a handler takes the sender, which it need not read.

#include <QObject>

#include <functional>

namespace forms {

using NotifyEvent = std::function<void(QObject* sender)>;

// Runs a handler for an event that enters the program from the toolkit. The date-encode
// error (or any other exception) ends the handler here and is shown by the error report;
// handlers called from code run unguarded, so an error also ends their caller.
void dispatch(const std::function<void()>& handler);

// Runs `event` (if one is set) with `sender` through dispatch whenever `signal` comes.
template <typename Sender, typename Signal>
void notifyOn(Sender* sender, Signal signal, const NotifyEvent& event) {
    QObject::connect(sender, signal, sender, [sender, &event] {
        dispatch([sender, &event] {
            if (event)
                event(sender);
        });
    });
}

} // namespace forms
