#pragma once
// A stand-in display platform for the tests: it answers as the platform it is told to be
// (Wayland's answers, or X11's help message) and records what the windows asked of it.
// A message of the type "help" carries the title bar's help button.

#include "forms/platform/DisplayPlatform.h"

#include <QPoint>

#include <utility>
#include <vector>

struct RecordingPlatform : forms::DisplayPlatform {
    bool onTop = true;
    bool asksTheDisplaySystem = false;
    bool contrast = false;
    std::vector<QPoint> placements;
    std::vector<bool> restacks;

    RecordingPlatform() { forms::setDisplayPlatform(this); }
    ~RecordingPlatform() override { forms::setDisplayPlatform(nullptr); }
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    // As a native Wayland client finds it.
    static RecordingPlatform& wayland(RecordingPlatform& platform) {
        platform.onTop = false;
        platform.asksTheDisplaySystem = true;
        return platform;
    }

    bool canStayOnTop() const override { return onTop; }
    void restack(QWidget&, bool topmost) override { restacks.push_back(topmost); }
    void placeFrameAt(QWidget&, QPoint position) override { placements.push_back(position); }
    bool largerStatesAskTheDisplaySystem() const override { return asksTheDisplaySystem; }
    bool screenReadersUseAtSpi() const override { return true; }
    bool highContrast() const override { return contrast; }
    std::optional<uint32_t> systemCommand(const QByteArray& type, const void*) override {
        if (type == "help")
            return forms::kContextHelpCommand;
        return std::nullopt;
    }
};
