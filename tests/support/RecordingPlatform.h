#pragma once
// A stand-in display platform for the tests: it records what the windows asked of it and
// passes every question and request on to the real unit it is given (the toolkit's by
// default, or Wayland's), so the windows meet that unit's own answers. A message of the
// type "help" carries the title bar's help button, which offscreen windows cannot get.

#include "forms/platform/DisplayPlatform.h"
#include "forms/platform/PlatformUnits.h"

#include <QPoint>
#include <QString>

#include <vector>

struct RecordingPlatform : forms::DisplayPlatform {
    std::vector<QPoint> placements;
    std::vector<bool> restacks;
    std::vector<QString> announcements;

    explicit RecordingPlatform(forms::DisplayPlatform& unit = forms::platforms::toolkit())
        : unit(unit) {
        forms::setDisplayPlatform(this);
    }
    ~RecordingPlatform() override { forms::setDisplayPlatform(nullptr); }
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    bool canStayOnTop() const override { return unit.canStayOnTop(); }
    void restack(QWidget& window, bool topmost) override {
        restacks.push_back(topmost);
        unit.restack(window, topmost);
    }
    void placeFrameAt(QWidget& window, QPoint position) override {
        placements.push_back(position);
        unit.placeFrameAt(window, position);
    }
    bool largerStatesAskTheDisplaySystem() const override {
        return unit.largerStatesAskTheDisplaySystem();
    }
    bool screenReadersUseAtSpi() const override { return unit.screenReadersUseAtSpi(); }
    void announce(QWidget& window, const QString& text) override {
        announcements.push_back(text);
        unit.announce(window, text);
    }
    bool highContrast() const override { return unit.highContrast(); }
    std::optional<uint32_t> systemCommand(const QByteArray& type, const void* message) override {
        if (type == "help")
            return forms::kContextHelpCommand;
        return unit.systemCommand(type, message);
    }

private:
    forms::DisplayPlatform& unit;
};
