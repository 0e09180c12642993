#pragma once
// Answers the program's message boxes at once and keeps what they said.

#include "forms/application/MessageBoxes.h"

#include <vector>

struct RecordedMessageBoxes {
    std::vector<forms::MessageBoxRequest> shown;

    RecordedMessageBoxes() {
        forms::setMessageBoxHandler([this](const forms::MessageBoxRequest& r) { shown.push_back(r); });
    }
    ~RecordedMessageBoxes() { forms::setMessageBoxHandler(nullptr); }
    RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
    RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;
};
