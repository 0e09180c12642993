"""Sends an X11 window the message a window manager sends when the user clicks the title
bar's question-mark button (_NET_WM_CONTEXT_HELP, as KWin does).
    send-context-help.py WINDOW-ID"""
import sys

from Xlib import X, display, protocol

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
message = protocol.event.ClientMessage(
    window=window,
    client_type=screen.intern_atom("WM_PROTOCOLS"),
    data=(32, [screen.intern_atom("_NET_WM_CONTEXT_HELP"), X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
screen.flush()
