// X11: the toolkit places, restacks and titles the windows itself. One thing it does not
// keep: which window's title-bar help button was pressed. The window manager sends that
// window a context-help message, which the toolkit turns into a mode of the whole
// application; the window reads the message itself instead.

#include "forms/platform/PlatformUnits.h"
#include "forms/platform/ToolkitPlatform.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace forms::platforms {

namespace {
// The atom of an X11 name, looked up once the first message needs it; none where the
// server has never heard the name, so that no message can carry it.
xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool isContextHelpMessage(const xcb_client_message_event_t& message) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || message.format != 32)
        return false;
    static const xcb_atom_t protocols = existingAtom(x11->connection(), "WM_PROTOCOLS");
    static const xcb_atom_t contextHelp = existingAtom(x11->connection(), "_NET_WM_CONTEXT_HELP");
    return contextHelp != XCB_ATOM_NONE && message.type == protocols &&
           message.data.data32[0] == contextHelp;
}

class X11Platform final : public ToolkitPlatform {
public:
    std::optional<uint32_t> systemCommand(const QByteArray& eventType,
                                          const void* message) override {
        if (eventType != "xcb_generic_event_t")
            return std::nullopt;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
            isContextHelpMessage(*static_cast<const xcb_client_message_event_t*>(message)))
            return kContextHelpCommand;
        return std::nullopt;
    }
};
} // namespace

DisplayPlatform* nativeUnitFor(const QString& platformName) {
    static X11Platform unit;
    return platformName == QLatin1String("xcb") ? &unit : nullptr;
}

} // namespace forms::platforms
