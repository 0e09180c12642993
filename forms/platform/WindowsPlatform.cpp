// Windows' own windows: the exact placement in screen pixels, the topmost band and the
// system commands of the title bar, through the window's own handle; high contrast.
// Announcements reach UI Automation through the toolkit itself (Qt 6.8 and later, which the
// Windows build needs: forms/accessible/ToolkitVersion.h).

#include "forms/platform/PlatformUnits.h"
#include "forms/platform/ToolkitPlatform.h"

#include <QString>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace forms::platforms {

namespace {
HWND handleOf(QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

class WindowsPlatform final : public ToolkitPlatform {
public:
    void placeFrameAt(QWidget& window, QPoint position) override {
        SetWindowPos(handleOf(window), nullptr, position.x(), position.y(), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The toolkit restyles the window; the band itself moves only through SetWindowPos.
    void restack(QWidget& window, bool topmost) override {
        if (!window.windowHandle() || !window.windowHandle()->handle())
            return; // not created yet: the toolkit's flag takes effect at creation
        SetWindowPos(handleOf(window), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    bool screenReadersUseAtSpi() const override { return false; }

    // The toolkit raises them (above).
    void announce(QWidget&, const QString&) override {}

    bool highContrast() const override {
        HIGHCONTRASTW contrast{};
        contrast.cbSize = sizeof contrast;
        return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
               (contrast.dwFlags & HCF_HIGHCONTRASTON);
    }

    std::optional<uint32_t> systemCommand(const QByteArray& eventType,
                                          const void* message) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (eventType != "windows_generic_MSG" || msg->message != WM_SYSCOMMAND)
            return std::nullopt;
        return uint32_t(msg->wParam);
    }
};
} // namespace

// Another platform chosen on Windows (QT_QPA_PLATFORM) has windows without handles.
DisplayPlatform* nativeUnitFor(const QString& platformName) {
    static WindowsPlatform unit;
    return platformName == QLatin1String("windows") ? &unit : nullptr;
}

} // namespace forms::platforms
