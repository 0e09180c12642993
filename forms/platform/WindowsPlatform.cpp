// Windows' own windows: the exact placement in screen pixels, the topmost band, the
// system commands of the title bar and UI Automation's announcements, through the window's
// own handle; high contrast.

#include "forms/platform/PlatformUnits.h"
#include "forms/platform/ToolkitPlatform.h"
#include "forms/platform/UiaNotification.h"

#include <QString>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <oleauto.h>

namespace forms::platforms {

namespace uia {
namespace {
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IUnknown** provider);

RaiseNotificationEvent standIn = nullptr;

// Looked up once; the host provider is there since Windows 7, the notification since 1709.
struct SystemFunctions {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
};

const SystemFunctions& systemFunctions() {
    static const SystemFunctions functions = [] {
        SystemFunctions found;
        if (HMODULE core = LoadLibraryW(L"UIAutomationCore.dll")) {
            found.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
            found.raiseNotification = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
        }
        return found;
    }();
    return functions;
}

// Raises the notification on the element UI Automation gives the window's handle, the one
// the toolkit's own provider for the window builds on.
void raiseNotification(HWND window, const QString& text) {
    const SystemFunctions& system = systemFunctions();
    const RaiseNotificationEvent raise = standIn ? standIn : system.raiseNotification;
    IUnknown* element = nullptr;
    if (!raise || !system.hostProvider || FAILED(system.hostProvider(window, &element)) ||
        !element)
        return;
    BSTR display = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()),
                                     UINT(text.size()));
    BSTR activity = SysAllocString(L"Solvara");
    // The newest announcement replaces one still being spoken: it answers the user's last step.
    raise(element, kActionCompleted, kImportantMostRecent, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    element->Release();
}
} // namespace

void setRaiseNotificationEvent(RaiseNotificationEvent replacement) {
    standIn = replacement;
}
} // namespace uia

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

    void announce(QWidget& window, const QString& text) override {
        if (window.windowHandle() && window.windowHandle()->handle())
            uia::raiseNotification(handleOf(window), text);
    }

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
