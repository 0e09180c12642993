// X11, Wayland and the rest: the toolkit places, restacks and titles the windows itself.
// One thing it does not keep: which window's title-bar help button was pressed. An X11
// window manager sends that window a context-help message, which the toolkit turns into a
// mode of the whole application; the window reads the message itself instead.

#include "NativeWindow.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace forms {

namespace {

#if QT_CONFIG(xcb)
// The atom of an X11 name, looked up once the first message needs it; none where the
// server has never heard the name, so that no message can carry it.
xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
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
#endif

class ToolkitNativeWindow final : public NativeWindow {
public:
    void placeFrameAt(QWidget&, QPoint) override {}
    void restack(QWidget&, bool) override {}
    std::optional<uint32_t> systemCommand(const QByteArray& eventType,
                                          const void* message) override {
#if QT_CONFIG(xcb)
        if (eventType != "xcb_generic_event_t")
            return std::nullopt;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
            isContextHelpMessage(*static_cast<const xcb_client_message_event_t*>(message)))
            return kContextHelpCommand;
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return std::nullopt;
    }
};

} // namespace

NativeWindow& platformNativeWindow() {
    static ToolkitNativeWindow toolkit;
    return toolkit;
}

} // namespace forms
