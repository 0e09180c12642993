"""The program's controls as a screen reader reaches them: through AT-SPI, by accessible name
and role. Run with Debian's /usr/bin/python3 (python3-gi)."""
import time
import warnings

warnings.filterwarnings("ignore", category=DeprecationWarning)
import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def wait_until(seconds, predicate):
    """predicate's value once true, polled ten times a second; None at the deadline. A call
    into a program that is busy answers with an error, which counts as not yet."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = predicate()
            if value:
                return value
        except GLib.Error:
            pass
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.1)


class Unreachable(Exception):
    """A control that is not in the tree, or does not take the focus."""


# Role names as AT-SPI gives them: newer versions name a push button "button".
SAME_ROLES = {"push button": {"push button", "button"}}


class Application:
    def __init__(self, name):
        self.name = name

    def root(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_name() == self.name:
                # Answers are asked afresh each time, never read from a cache.
                app.clear_cache()
                return app
        return None

    def find(self, name, role):
        """The first control named NAME with the role ROLE ("text", "combo box", ...)."""
        roles = SAME_ROLES.get(role, {role})

        def walk(node):
            if node.get_name() == name and node.get_role_name() in roles:
                return node
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                found = child and walk(child)
                if found:
                    return found
            return None
        app = self.root()
        return app and walk(app)

    def control(self, name, role):
        node = wait_until(60, lambda: self.find(name, role))
        if not node:
            raise Unreachable('no %s "%s" in the accessible tree' % (role, name))
        return node

    def has_state(self, name, role, state):
        return self.control(name, role).get_state_set().contains(state)

    def focused(self, name, role):
        return self.has_state(name, role, Atspi.StateType.FOCUSED)

    def focus(self, name, role):
        """Gives the control the focus, as a screen reader's focus command does."""
        node = self.control(name, role)
        Atspi.Component.grab_focus(node)
        if not wait_until(60, lambda: node.get_state_set().contains(Atspi.StateType.FOCUSED)):
            raise Unreachable('%s "%s" took no focus' % (role, name))

    def press(self, name, role):
        """Its accessible action "Press"; false when it has none."""
        node = self.control(name, role)
        names = [node.get_action_name(i) for i in range(node.get_n_actions())]
        return "Press" in names and node.do_action(names.index("Press"))

    def text(self, name, role):
        return Atspi.Text.get_text(self.control(name, role), 0, -1)

    def expanded(self, name):
        return self.has_state(name, "combo box", Atspi.StateType.EXPANDED)

    def collapsed(self, name):
        return self.has_state(name, "combo box", Atspi.StateType.COLLAPSED)

    def checked(self, name):
        return self.has_state(name, "check box", Atspi.StateType.CHECKED)

    def children_with_role(self, role):
        app = self.root()
        children = [app.get_child_at_index(i) for i in range(app.get_child_count())] if app else []
        return [c for c in children if c and c.get_role_name() == role]

    def popup_menu(self):
        """The open popup menu's entries as NAME:enabled or NAME:disabled, or None."""
        menus = self.children_with_role("popup menu")
        if not menus:
            return None
        entries = []
        for i in range(menus[0].get_child_count()):
            entry = menus[0].get_child_at_index(i)
            if entry.get_role_name() != "separator":
                enabled = entry.get_state_set().contains(Atspi.StateType.ENABLED)
                entries.append("%s:%s" % (entry.get_name().split("\t")[0],
                                          "enabled" if enabled else "disabled"))
        return entries
