#pragma once
// A display platform where the toolkit does all of it: the offscreen platform and any
// other. The other units build on it.

#include "forms/platform/DisplayPlatform.h"

namespace forms::platforms {

class ToolkitPlatform : public DisplayPlatform {
public:
    bool canStayOnTop() const override { return true; }
    void restack(QWidget&, bool) override {}
    void placeFrameAt(QWidget&, QPoint) override {}
    bool largerStatesAskTheDisplaySystem() const override { return false; }
    bool screenReadersUseAtSpi() const override { return true; }
    void announce(QWidget&, const QString&) override {}
    bool highContrast() const override { return false; }
    std::optional<uint32_t> systemCommand(const QByteArray&, const void*) override {
        return std::nullopt;
    }
};

} // namespace forms::platforms
