"""What Orca must say of Solvara, case by case. Each case starts from a known state (Start):
today's date pressed in the main window, or the days-between window with its two dates typed
again; then controls reached by their accessible names and roles, keys typed there, and last
the focus on a named control, which Orca's words for it confirm. Each Step then sends keys
(xdotool's words) or acts, and waits for Orca's words; what Orca must not say is checked once
the words expected after it have come. Today is 25 March 2024, a Monday."""
from dataclasses import dataclass, field
from typing import Callable, Optional

MAIN, DAYS_BETWEEN = "Solvara", "روزهاي بين دو تاريخ"
TEXT, LIST, BUTTON = "text", "combo box", "push button"


@dataclass
class Start:
    window: str = MAIN
    # (name, role, keys, (name, role, text)): keys typed in a control, then the control
    # that shows they were taken, with its text
    prepare: list = field(default_factory=list)
    focus: tuple = ("روز ميلادى", TEXT)
    # what Orca says of the prepared state, a while after the keys (the days-between
    # window's count): heard before the focus moves on, unless no keys were needed
    heard: list = field(default_factory=list)


@dataclass
class Step:
    keys: str = ""               # xdotool's commands, e.g. "key Tab", "type ۴"
    act: Optional[Callable] = None  # instead of keys: act(run), e.g. flat review to an item
    says: list = field(default_factory=list)       # said within an utterance
    alone: list = field(default_factory=list)      # said as an utterance of its own
    announced: list = field(default_factory=list)  # an announcement (see OrcaLog.announced)
    never: list = field(default_factory=list)      # not said within any utterance
    check: Optional[Callable] = None  # check(run, since): more than words; raises Failed
    settle: float = 0  # seconds before the keys, for an Orca that holds on to a description


@dataclass
class Case:
    name: str
    steps: list
    start: Start = field(default_factory=Start)


READ_TITLE = "keydown Insert key KP_Enter keyup Insert"  # Orca's command: the window's title
WHERE_AM_I = "key KP_Enter"
# The keypad's keys go by their keysyms with Num Lock off, as Orca's desktop layout binds them
# (KP_Up, KP_Begin for keypad 8 and 5): xdotool on Debian 13 sends a digit's keysym with Num
# Lock pressed around it, which Orca 48 passes on as a digit.
CURRENT_LINE, CURRENT_WORD = "key KP_Up", "key KP_Begin"
REVIEWED_OBJECT = "keydown Insert key KP_Begin keyup Insert"
# The rows converted from 20 March 2024 and the Shamsi row from 1403/1/2.
# A field takes the focus with its text selected: what is typed replaces it, Backspace
# empties it (a key that only moved the caret would unselect it, and Orca says so).
EMPTY = "key BackSpace"
CONVERTED_20_MARCH = [("روز ميلادى", TEXT, "key 2 0 Return", ("روز شمسى", TEXT, "1"))]
CONVERTED_SHAMSI_2 = [("روز شمسى", TEXT, "key 2 Return", ("روز ميلادى", TEXT, "21"))]


def typed(name, keys, text):
    """In the field NAME, KEYS leave TEXT."""
    return (name, TEXT, keys, (name, TEXT, text))


def miladi(name):
    """The calendar list NAME on Miladi, its last item and the one it starts on."""
    return (name, LIST, "key End", (name, LIST, "ميلادي"))



# Both dates in the Miladi calendar: 1/1/2024 and 1/3/2024.
DATE_FIELDS = [("روز تاريخ اول", "1"), ("ماه تاريخ اول", "1"), ("سال تاريخ اول", "2024"),
               ("روز تاريخ دوم", "1"), ("ماه تاريخ دوم", "3"), ("سال تاريخ دوم", "2024")]
CALENDARS = [miladi("تقويم تاريخ اول"), miladi("تقويم تاريخ دوم")]
TWO_DATES = CALENDARS + [typed(name, "key " + " ".join(digits), digits)
                         for name, digits in DATE_FIELDS]
EMPTY_DATES = CALENDARS + [typed(name, EMPTY, "") for name, _ in DATE_FIELDS]
TWO_DATES_SAID = "دو شنبه، جمعه، 60 روز"


def dates_typed(focus=("سال تاريخ دوم", TEXT)):
    """The days-between window with the two dates, the focus on FOCUS."""
    return Start(DAYS_BETWEEN, TWO_DATES, focus, heard=[TWO_DATES_SAID])


def menu(first, *entries):
    """A context menu opened: Orca said its first enabled entry FIRST as it opened, and the
    application's tree holds the menu with every entry (NAME:enabled or NAME:disabled)."""
    return dict(says=[first], check=lambda run, since: run.check_menu(entries))


# The tab order from the today button, the last, round to it, by the names Orca says as each
# control takes the focus (a row's button by its name and then the row it converts).
TAB_ORDER = [("روز ميلادى",), ("ماه ميلادى",), ("سال ميلادى",), ("تبديل", "ميلادى"), ("روز شمسى",),
             ("ماه شمسى",), ("سال شمسى",), ("تبديل", "شمسى"), ("روز قمرى",), ("ماه قمرى",),
             ("سال قمرى",), ("تبديل", "قمرى"), ("روزها + / -",), ("ماه ها + / -",),
             ("سال ها + / -",), ("پاک",), ("امروز",)]


def no_row_named(run, since):
    """A conversion's own writes to the other rows name no row."""
    run.never_matching(since, r"(notification )?(ميلادى|قمرى)\.?",
                       "the conversion's own writes named a row")


def line_before_box(run, since):
    """The program announces the line before it shows the box. Orca 48 takes a window's
    activation before the announcements it has queued (whatever their politeness), so there
    the line comes after the box; Orca 43 keeps the program's order."""
    line = run.first_utterance(since, "ميلادى : 10000/1/1")
    box = run.first_utterance(since, "Invalid argument to date encode")
    if line > box and run.orca_major < 48:
        run.fail("said after the box")


def one_count(run, since):
    """Once: the counts of the dates on the way (738461, 731886, 665413) are not said. Bounded
    by the title read after the count: every count the digits brought came before it."""
    run.send(READ_TITLE)
    run.wait_said(since, DAYS_BETWEEN, after=TWO_DATES_SAID)
    counts = run.count_matching(since, r".*[0-9]+ روز\.?")
    if counts != 1:
        run.fail("%d counts were said, not one" % counts)


def no_count(run, since):
    run.never_matching(since, r".*[0-9]+ روز.*", "a count was said")


def dropped_down(name):
    return lambda run, since: run.wait_for("%s expanded" % name, lambda: run.app.expanded(name))


def closed_unchanged(name, item):
    def check(run, since):
        run.wait_for("%s collapsed" % name, lambda: run.app.collapsed(name))
        if run.app.text(name, LIST) != item:
            run.fail("the list holds %s, not %s" % (run.app.text(name, LIST), item))
    return check


def stays_dropped_down(name):
    """Where-am-I changes nothing: the list is still down a moment after Orca answered."""
    def check(run, since):
        run.pause(1)
        if not run.app.expanded(name):
            run.fail("the list closed")
    return check


def box_closed(run, since):
    run.wait_for("the error box to close", lambda: not run.app.children_with_role("alert"))


CASES = [
    Case("tab order", start=Start(focus=("امروز", BUTTON)),
         steps=[Step(act=lambda run: run.check_tab_order(TAB_ORDER))]),
    Case("the title", [Step(READ_TITLE, says=["Solvara"])]),
    # Where-am-I (keypad Enter) on a field says its own text alone, and not the item of the
    # month list beside it: Orca reads a field's selected text with that of its neighbours.
    Case("where-am-I on the first field", start=Start(focus=("ماه ميلادى", LIST)), steps=[
        Step("key shift+Tab", says=["روز ميلادى text", "25 selected"]),
        Step(WHERE_AM_I, alone=["25 selected."], never=["March"])]),
    # The day's text is selected as it takes the focus: 20 replaces today's day. The rows
    # read as rows do, the month by its name, not as year/month/day.
    Case("a conversion", start=Start(focus=("ماه ميلادى", LIST)), steps=[
        Step("key shift+Tab", says=["25 selected"]),
        Step("key --delay 150 2 0 Return",
             says=["2024/3/20", "اختلاف با امروز 5 روز", "شمسى 1 فروردين 1403",
                   "قمرى 10 رمضان 1445"],
             never=["1403/1/1"])]),
    Case("Tab to the month list", [Step("key Tab", says=["ماه ميلادى", "March"])]),
    # A change of a list says the month alone; where-am-I names the list and its month;
    # Alt+Down drops it down (its current item said, its state expanded).
    Case("a month list's changes", start=Start(focus=("ماه ميلادى", LIST)), steps=[
        Step("key Down", says=["April"], never=["List with"]),
        Step(WHERE_AM_I, says=["ماه ميلادى combo box", "4 April"]),
        Step("key alt+Down", says=["4 April"], check=dropped_down("ماه ميلادى")),
        Step("key Escape", check=closed_unchanged("ماه ميلادى", "4 April"))]),
    # Type-ahead on the closed list: the new item alone, as the arrow keys say theirs, and
    # every later change heard; where-am-I names the list.
    Case("type-ahead on the closed list", start=Start(focus=("ماه ميلادى", LIST)), steps=[
        Step("key 9", alone=["9 September"], never=["List with"]),
        Step("key Down", says=["10 October"]),
        Step("key Down", says=["11 November"]),
        Step(WHERE_AM_I, says=["ماه ميلادى combo box", "11 November"], never=["list item"])]),
    Case("type-ahead by a Persian digit", start=Start(focus=("ماه ميلادى", LIST)), steps=[
        Step("type --delay 200 ۴", says=["4 April"], never=["List with"])]),
    # Where-am-I on a dropped-down list's highlighted item says it and changes nothing: the
    # list stays down, and Escape leaves the item it had.
    Case("where-am-I dropped down", start=Start(focus=("ماه ميلادى", LIST)), steps=[
        Step("key Down", says=["4 April"]),
        Step("key alt+Down", says=["4 April"], check=dropped_down("ماه ميلادى")),
        Step("key Down", says=["5 May"]),
        Step(WHERE_AM_I, says=["list item", "5 May"], check=stays_dropped_down("ماه ميلادى")),
        Step("key Escape", check=closed_unchanged("ماه ميلادى", "4 April"))]),
    # The year heard whole, and whole by flat review's current line (which reads the lists'
    # items, not their names) and word, which place each character by its extents.
    Case("the year", start=Start(prepare=CONVERTED_20_MARCH + [
        ("ماه ميلادى", LIST, "key Down", ("ماه ميلادى", LIST, "4 April"))],
                                 focus=("ماه ميلادى", LIST)), steps=[
        Step("key Tab", says=["سال ميلادى text", "2024 selected"]),
        Step(CURRENT_LINE, says=["2024 4 April 20 ميلادى"], never=["ماه ميلادى"]),
        Step(CURRENT_WORD, alone=["2024"]),
        Step(WHERE_AM_I, alone=["2024 selected."], never=["April"])]),
    # The conversion wrote the Shamsi row: its one-digit day, heard whole and as a word.
    Case("a one-digit day", start=Start(prepare=CONVERTED_20_MARCH, focus=("ماه شمسى", LIST)),
         steps=[Step("key shift+Tab", says=["روز شمسى text", "1 selected"]),
                Step(CURRENT_WORD, alone=["1"])]),
    # A negative offset, typed and reached again; the field's context menu by the menu key:
    # heard as it opens, in the accessible tree with its entries and their state; Down, the
    # next entry; Escape, back to the field.
    Case("a negative offset and its field's menu",
         start=Start(prepare=[typed("روزها + / -", "key minus 5", "-5")],
                     focus=("ماه ها + / -", TEXT)),
         steps=[Step("key shift+Tab", says=["-5 selected"]),
                Step("key Menu", **menu("Undo", "Undo:enabled", "Redo:disabled", "Copy:enabled",
                                        "Select All:disabled")),
                Step("key Down", says=["Cut"]),
                Step("key Escape", says=["روزها + / - text"])]),
    # A digit in the Shamsi day makes its row the one Enter converts, which is said once;
    # where-am-I says the digit, not the month list's item beside it, and names the row.
    # Enter converts it; the rows the command writes are no edit of the user's.
    Case("an edit in another row",
         start=Start(prepare=CONVERTED_20_MARCH, focus=("ماه شمسى", LIST)), steps=[
             Step("key shift+Tab", says=["روز شمسى", "1 selected"]),
             Step("key 2", announced=["شمسى"]),
             # Orca 48 keeps the descriptions it said for up to 2 s, and would read the old
             # one in that time (it says the new description as it changes).
             Step(WHERE_AM_I, settle=3, says=["تبديل شمسى"], alone=["2."], never=[" 1 فروردين"]),
             Step("key Return", says=["1403/1/2", "ميلادى 21 March 2024", "قمرى 11 رمضان 1445"],
                  check=no_row_named)]),
    # The result line's context menu, by flat review and its right click (keypad *).
    Case("the result line's menu", [
        Step(act=lambda run: run.review_to("اختلاف")),
        Step("key KP_Multiply", **menu("Select All", "Copy:disabled", "Select All:enabled")),
        Step("key Escape", says=["روز ميلادى"])]),
    # The stay-on-top toggle is out of the tab order. Orca's flat review reaches it with its
    # state, and its simulated left click (keypad /) clicks it; a screen reader can also
    # press it through its accessible action.
    Case("the stay-on-top toggle", [
        Step(act=lambda run: run.review_to("بالا")),
        Step(REVIEWED_OBJECT, says=["not checked"]),
        Step("key KP_Divide", says=["بالا: روشن"]),
        Step(act=lambda run: run.press("بالا", "check box"), says=["بالا: خاموش"])]),
    # Keys for what the mouse alone reaches: Ctrl+Shift+C copies the result line and says
    # it; Ctrl+T clicks the stay-on-top toggle.
    Case("keys for the mouse", start=Start(prepare=CONVERTED_SHAMSI_2, focus=("روز شمسى", TEXT)),
         steps=[Step("key ctrl+shift+c", says=["شمسى : 1403/1/2", "اختلاف با امروز 4 روز"]),
                Step("key ctrl+t", says=["بالا: روشن"]),
                Step("key ctrl+t", says=["بالا: خاموش"])]),
    Case("Ctrl+Shift+C in a dropped-down list",
         start=Start(prepare=CONVERTED_SHAMSI_2, focus=("ماه شمسى", LIST)),
         steps=[Step("key alt+Down", check=dropped_down("ماه شمسى")),
                Step("key ctrl+shift+c", says=["شمسى : 1403/1/2"]),
                Step("key Escape", check=lambda run, since: run.wait_for(
                    "the list to close", lambda: run.app.collapsed("ماه شمسى")))]),
    # What a command changes beyond the rows is heard: the clear button names the offsets it
    # emptied; a Shamsi conversion the year's offset it emptied; a result line written
    # before the date-encode error (9999-12-31 and a day more) comes before the box.
    Case("the clear button", start=Start(prepare=[typed("ماه ها + / -", "key 2", "2")],
                                         focus=("پاک", BUTTON)),
         steps=[Step("key space", says=["پاک: ماه ها + / -"])]),
    Case("a Shamsi conversion emptying an offset",
         start=Start(prepare=[typed("سال ها + / -", "key 1", "1")], focus=("ماه شمسى", LIST)),
         steps=[Step("key shift+Tab", says=["روز شمسى"]),
                Step("key 3 Return", says=["ميلادى 22 March 2024", "پاک: سال ها + / -"])]),
    Case("a result line before the error",
         start=Start(prepare=[typed("روز ميلادى", "key 3 1", "31"),
                              ("ماه ميلادى", LIST, "key End", ("ماه ميلادى", LIST, "12 December")),
                              typed("سال ميلادى", "key 9 9 9 9", "9999"),
                              typed("روزها + / -", "key 1", "1")], focus=("روز ميلادى", TEXT)),
         steps=[Step("key Return", says=["ميلادى : 10000/1/1", "Invalid argument to date encode"],
                     check=line_before_box),
                Step("key Return", check=box_closed)]),
    # Ctrl+D opens the days-between window: its title and first field, its read-title
    # command.
    Case("the days-between window", steps=[
        Step(act=lambda run: run.open_days_between(),
             says=["روزهاي بين دو تاريخ dialog", "روز تاريخ اول"]),
        Step(READ_TITLE, says=[DAYS_BETWEEN])]),
    # Two dates typed: both weekdays and the count, once, with its unit.
    Case("two dates", start=Start(DAYS_BETWEEN, EMPTY_DATES, ("روز تاريخ اول", TEXT)), steps=[
        Step("key --delay 150 1 Tab 1 Tab 2 0 2 4 Tab 1 Tab 3 Tab 2 0 2 4",
             announced=[TWO_DATES_SAID], check=one_count)]),
    # The second date loses its weekday (its year emptied): said so, and no count; typed
    # again, both weekdays and the count.
    Case("a date that lost its weekday",
         start=dates_typed(), steps=[
             Step(EMPTY, says=["دو شنبه، تاريخ دوم"], check=no_count),
             Step("key --delay 150 2 0 2 4", says=[TWO_DATES_SAID])]),
    Case("Ctrl+Shift+C in the days-between window",
         start=dates_typed(),
         steps=[Step("key ctrl+shift+c", says=["60"])]),
    # Back to the second date's one-digit month: heard whole; its context menu.
    Case("the second month and its menu",
         start=dates_typed(), steps=[
             Step("key shift+Tab", says=["ماه تاريخ دوم text", "3 selected"]),
             Step("key Menu", **menu("Undo", "Cut:enabled", "Copy:enabled", "Redo:disabled")),
             Step("key Escape", says=["ماه تاريخ دوم text"])]),
    Case("the count's menu", start=dates_typed(), steps=[
        Step(act=lambda run: run.review_to("60")),
        Step("key KP_Multiply", **menu("Select All", "Copy:disabled", "Select All:enabled")),
        Step("key Escape", says=["سال تاريخ دوم"])]),
    # Type-ahead on the first date's closed calendar list: ق picks Ghamari, said alone;
    # Down, Miladi again; flat review's current line reads the list's item, not its name.
    Case("type-ahead on the calendar list",
         start=dates_typed(("تقويم تاريخ اول", LIST)), steps=[
             Step("type --delay 200 ق", says=["قمري"], never=["List with"]),
             Step("key Down", says=["ميلادي"]),
             Step(CURRENT_LINE, says=["ميلادي"], never=["تقويم تاريخ اول"])]),
]
