// What a screen reader is told of the forms layer's controls, read through the same
// accessible interfaces that the platform's bridge reads.

#include "forms/accessible/Announcement.h"
#include "forms/accessible/TestHooks.h"
#include "forms/accessible/ToolkitVersion.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/controls/Label.h"
#include "forms/controls/ToggleButton.h"
#include "forms/platform/PlatformUnits.h"
#include "forms/platform/ToolkitPlatform.h"
#include "forms/window/Form.h"

#include "support/ActiveWindow.h"
#include "support/ContextMenu.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"
#include "support/RecordingPlatform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A closed list's new item as the toolkit version says it: announced, or inserted as the
// list's text.
void addItemSaid(QStringList& said, QAccessibleEvent& event) {
    if (event.type() == QAccessible::TextInserted)
        said << static_cast<QAccessibleTextInsertEvent&>(event).textInserted();
    else if (const std::optional<QString> announced = forms::toolkit::announcedText(event))
        said << *announced;
}

// A shown, active window holding one list labelled by a buddy label, as the layouts have it.
// A unit whose screen readers are Windows' own, on any platform the test runs on.
struct WindowsReaders : forms::platforms::ToolkitPlatform {
    bool screenReadersUseAtSpi() const override { return false; }
};

struct WindowWithList {
    WindowWithList() {
        window.setWindowTitle("Solvara");
        list->addItems({"1 January", "2 February", "3 March"});
        list->setAccessibleName("ماه ميلادى");
        rowLabel->setBuddy(list);
        window.show();
        support::activate(window);
        list->setFocus();
    }
    forms::Form window;
    forms::ComboBox* list = new forms::ComboBox(&window);
    QLabel* rowLabel = new QLabel("ميلادى", &window);
};
} // namespace

TEST(Accessibility, WindowsAreAFrameOrADialogNamedByTheirTitles) {
    forms::Form main;
    main.setWindowTitle("Solvara");
    forms::Form dialog;
    dialog.setWindowTitle("روزهاي بين دو تاريخ");
    dialog.setAccessibleRole(forms::Form::AccessibleRole::Dialog);
    EXPECT_EQ(accessible(&main)->role(), QAccessible::Window);
    EXPECT_EQ(accessible(&dialog)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(&main)->text(QAccessible::Name), "Solvara");
    EXPECT_EQ(accessible(&dialog)->text(QAccessible::Name), "روزهاي بين دو تاريخ");
}

TEST(Accessibility, AListSaysItsNameAndItsCurrentItem) {
    WindowWithList w;
    w.list->setCurrentIndex(2);
    QAccessibleInterface* list = accessible(w.list);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Name), "ماه ميلادى");
    EXPECT_EQ(list->text(QAccessible::Value), "3 March");
    ASSERT_TRUE(list->textInterface());
    QAccessibleTextInterface* text = list->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), "3 March");
    int start = -1, end = -1;
    text->attributes(2, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 7); // one run over the whole item, never an empty one
    // The row label would take the place of the name: the list keeps no label relation.
    for (const auto& relation : list->relations())
        EXPECT_FALSE(relation.second & QAccessible::Label);
    // The list that drops down stays its child, as the toolkit has it.
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->object(), w.list->view());
    EXPECT_EQ(list->indexOfChild(list->child(0)), 0);
    // Without a name of its own, the list is named by its item.
    w.list->setAccessibleName(QString());
    EXPECT_EQ(list->text(QAccessible::Name), "3 March");
}

// Orca hears the new item alone, with the focus left on the list (where-am-I then names it):
// as the toolkit's announcement where it raises them (Orca 48 ignores a text inserted into
// what is not editable), else as an inserted text that is all selected (Orca 43 speaks it as
// it stands). A Windows screen reader speaks the
// list's new value by itself, and would take a focus for the user's own: there the list
// reports neither.
TEST(Accessibility, AUserChangeOfAFocusedClosedListPresentsTheNewItem) {
    WindowsReaders windowsReaders;
    const struct {
        const char* readers;
        forms::DisplayPlatform& unit;
        QStringList presented;
    } cases[] = {
        {"AT-SPI", forms::platforms::toolkit(), {"2 February", "3 March"}},
        {"Windows", windowsReaders, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readers);
        RecordingPlatform platform(c.unit);
        WindowWithList w;
        QAccessibleInterface* list = accessible(w.list); // a screen reader has looked at the list
        ASSERT_TRUE(w.list->hasFocus());
        RecordedAccessibilityEvents recorded;
        QStringList presented;
        forms::accessibility::sendEventsTo([&presented, &recorded](QAccessibleEvent& event) {
            if (event.type() == QAccessible::TextInserted && !forms::toolkit::kRaisesAnnouncements)
                presented << static_cast<QAccessibleTextInsertEvent&>(event).textInserted();
            if (const auto announced = forms::toolkit::announcedText(event))
                presented << *announced;
            recorded.events.push_back({event.type(), QAccessible::NoRole, {}, event.object(), {}});
        });
        keyscript::type("{Down}{Down}");
        EXPECT_EQ(presented, c.presented);
        for (const auto& event : recorded.events) {
            EXPECT_EQ(event.object, w.list);
            EXPECT_NE(event.type, QAccessible::Focus);
        }
        QAccessibleTextInterface* text = list->textInterface();
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->selectionCount(), 1);
        EXPECT_EQ(text->text(start, end), "3 March");

        presented.clear();
        w.window.setFocus(); // the list no longer has the focus
        w.list->setCurrentIndex(0);
        EXPECT_TRUE(presented.isEmpty());
    }
}

// What a closed list says as its item changes does not hang on its interface: a list made
// and filled before any window exists, whose interface (if the toolkit made one then) is
// not the program's, presents its new item all the same.
TEST(Accessibility, AListFilledBeforeAnyWindowPresentsItsNewItem) {
    RecordingPlatform platform(forms::platforms::toolkit());
    auto* list = new forms::ComboBox;
    list->addItems({"1 January", "2 February", "3 March"});
    forms::Form window;
    list->setParent(&window);
    window.show();
    support::activate(window);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    QStringList presented;
    forms::accessibility::sendEventsTo(
        [&presented](QAccessibleEvent& event) { addItemSaid(presented, event); });
    keyscript::type("{Down}");
    forms::accessibility::sendEventsTo(nullptr);
    EXPECT_EQ(presented, QStringList{"2 February"});
}

// A list that drops down says so in its state, and its current item takes the focus.
// (The toolkit's bridge to AT-SPI sends no event for the expanded state, only the state.)
TEST(Accessibility, ADroppedDownListIsExpandedWithTheFocusOnItsItem) {
    WindowsReaders windowsReaders;
    const struct {
        const char* readers;
        forms::DisplayPlatform& unit;
        QStringList itemFocused, listFocused;
    } cases[] = {
        {"AT-SPI", forms::platforms::toolkit(), {"2 February"}, {"ماه ميلادى"}},
        {"Windows", windowsReaders, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readers);
        RecordingPlatform platform(c.unit);
        WindowWithList w;
        w.list->setCurrentIndex(1);
        QAccessibleInterface* list = accessible(w.list);
        EXPECT_TRUE(list->state().expandable);
        EXPECT_TRUE(list->state().collapsed);
        EXPECT_FALSE(list->state().expanded);
        RecordedAccessibilityEvents recorded;
        keyscript::type("{A-Down}");
        ASSERT_TRUE(w.list->view()->isVisible());
        EXPECT_TRUE(list->state().expanded);
        EXPECT_FALSE(list->state().collapsed);
        EXPECT_EQ(recorded.named(QAccessible::Focus, QAccessible::ListItem), c.itemFocused);
        keyscript::type("{Esc}");
        EXPECT_FALSE(w.list->view()->isVisible());
        EXPECT_TRUE(list->state().collapsed);
        // Closed, the list has the focus back, and says so.
        EXPECT_EQ(recorded.named(QAccessible::Focus, QAccessible::ComboBox), c.listFocused);
    }
}

// The toolkit's toggle action flips the state without a click; the handler must run.
TEST(Accessibility, TheTogglesActionsClickIt) {
    forms::ToggleButton toggle;
    toggle.setText("بالا");
    int clicks = 0;
    toggle.onClick = [&](QObject*) { ++clicks; };
    QAccessibleInterface* button = accessible(&toggle);
    ASSERT_TRUE(button && button->actionInterface());
    EXPECT_EQ(button->text(QAccessible::Name), "بالا");
    EXPECT_FALSE(button->state().focusable);
    struct Step {
        const char* what;
        QString action;
        bool down;
    };
    const Step steps[] = {
        {"press", QAccessibleActionInterface::pressAction(), true},
        {"toggle", QAccessibleActionInterface::toggleAction(), false},
        {"press again", QAccessibleActionInterface::pressAction(), true},
    };
    int expectedClicks = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(s.action));
        button->actionInterface()->doAction(s.action);
        EXPECT_EQ(clicks, ++expectedClicks);
        EXPECT_EQ(toggle.down(), s.down);
        EXPECT_TRUE(button->state().checkable);
        EXPECT_EQ(bool(button->state().checked), s.down);
    }
}

TEST(Accessibility, AnnouncementsComeAfterTheCommand) {
    RecordingPlatform platform;
    forms::Form window;
    forms::Label* result = new forms::Label(&window);
    forms::ToggleButton* toggle = new forms::ToggleButton(&window);
    toggle->setAnnouncedWhenDown("بالا: روشن");
    toggle->setAnnouncedWhenUp("بالا: خاموش");
    window.ensurePolished(); // its controls as the window's first showing leaves them
    RecordedAccessibilityEvents recorded;
    forms::accessibility::announce(*result, "ميلادى : 2024/3/20");
    result->setCaption("سه شنبه");                                 // a caption is not said
    forms::accessibility::announce(*result, "ميلادى : 2024/3/20"); // the same again: said again
    forms::accessibility::announce(*result, QString());            // nothing to say
    toggle->click();
    toggle->click();
    // Queued behind what the command changed.
    EXPECT_TRUE(recorded.announcements().isEmpty());
    QApplication::processEvents();
    const QStringList said{"ميلادى : 2024/3/20", "ميلادى : 2024/3/20", "بالا: روشن", "بالا: خاموش"};
    EXPECT_EQ(recorded.announcements(), said);
    if constexpr (forms::toolkit::kRaisesAnnouncements) {
        // The toolkit's own, for the window, on every platform: no notification object,
        // no announcement of the display platform's.
        for (const auto& e : recorded.events) {
            EXPECT_NE(e.role, QAccessible::Notification);
            if (e.announced) {
                EXPECT_EQ(e.object, &window);
            }
        }
        EXPECT_TRUE(platform.announcements.empty());
        return;
    }
    // The display platform raises each its own way too (UI Automation on Windows).
    EXPECT_EQ(platform.announcements, std::vector<QString>(said.begin(), said.end()));
    // One notification object per window, hung from the application, listed by no window.
    QAccessibleInterface* announcement = forms::accessibility::announcementOf(window);
    EXPECT_EQ(announcement->parent()->role(), QAccessible::Application);
    EXPECT_EQ(accessible(&window)->indexOfChild(announcement), -1);
    for (const auto& e : recorded.events) {
        if (e.role == QAccessible::Notification) {
            EXPECT_EQ(e.object, announcement->object());
        }
    }
}

// An open context menu is among the application's children, after the windows, with its
// entries and whether each is enabled; it leaves them when it closes.
TEST(Accessibility, AnOpenContextMenuIsAmongTheApplicationsChildren) {
    forms::Form window;
    auto* field = new forms::Edit(&window);
    field->setText("2024");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->deselect(); // nothing to copy; all of it to select
    QAccessibleInterface* application = forms::accessibility::applicationAccessible();
    const int windows = application->childCount();
    QMenu* menu = contextmenu::rightClick(field, field->rect().center());
    ASSERT_TRUE(menu);
    ASSERT_EQ(application->childCount(), windows + 1);
    QAccessibleInterface* opened = application->child(windows);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->object(), menu);
    EXPECT_EQ(opened->role(), QAccessible::PopupMenu);
    EXPECT_EQ(application->indexOfChild(opened), windows);
    QStringList enabled, disabled;
    ASSERT_GT(opened->childCount(), 0);
    for (int i = 0; i < opened->childCount(); ++i) {
        QAccessibleInterface* entry = opened->child(i);
        if (entry->role() == QAccessible::Separator)
            continue;
        const QString name = entry->text(QAccessible::Name).section('\t', 0, 0);
        (entry->state().disabled ? disabled : enabled) << name;
    }
    EXPECT_TRUE(enabled.contains("Select All")) << enabled.join(", ").toStdString();
    EXPECT_TRUE(disabled.contains("Copy")) << disabled.join(", ").toStdString();
    EXPECT_TRUE(disabled.contains("Redo")) << disabled.join(", ").toStdString();
    menu->close();
    EXPECT_EQ(application->childCount(), windows);
}

// Typing an item's beginning picks it in a closed list as the arrow keys do: the new item is
// said alone, from the list itself. The list that drops down, not shown, reports no change of
// its selection (the toolkit would pass it on, and Orca would take it for the focus in a list
// that never opened, say the list's items and then miss every later change). Later changes,
// either way, are each said. Shown, the list follows the item picked.
TEST(Accessibility, TypeAheadInAClosedListSaysTheNewItemAlone) {
    RecordingPlatform platform(forms::platforms::toolkit());
    WindowWithList w;
    accessible(w.list); // a screen reader has looked at the list
    QStringList said;
    forms::accessibility::sendEventsTo([&said](QAccessibleEvent& event) {
        addItemSaid(said, event);
        EXPECT_NE(event.type(), QAccessible::Focus);
    });
    int unseenChanges = 0;
    const auto counted = [&unseenChanges] { ++unseenChanges; };
    QItemSelectionModel* unseen = w.list->view()->selectionModel();
    QObject::connect(unseen, &QItemSelectionModel::currentChanged, counted);
    QObject::connect(unseen, &QItemSelectionModel::selectionChanged, counted);
    keyscript::type("۳{Up}{Up}{Down}"); // a Persian digit, as an ASCII one
    forms::accessibility::sendEventsTo(nullptr);
    EXPECT_EQ(w.list->currentIndex(), 1);
    EXPECT_EQ(said, QStringList({"3 March", "2 February", "1 January", "2 February"}));
    EXPECT_EQ(unseenChanges, 0);
    keyscript::type("{A-Down}");
    ASSERT_TRUE(w.list->view()->isVisible());
    EXPECT_EQ(w.list->view()->currentIndex().row(), 1);
    keyscript::type("{Esc}");
}

// Flat review reads what a closed list shows by where its text's characters lie: the current
// item, as one line, placed where the list draws it (from its right edge in a right-to-left
// list), inside the list on the screen. Without places it read the list's name instead.
TEST(Accessibility, FlatReviewFindsAListsItemWhereTheListShowsIt) {
    const struct {
        Qt::LayoutDirection order;
        QStringList items;
    } cases[] = {
        {Qt::LeftToRight, {"1 January", "2 February"}},
        {Qt::RightToLeft, {"1 فروردين", "2 ارديبهشت"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items[1].toStdString());
        WindowWithList w;
        w.list->clear();
        w.list->addItems(c.items);
        w.list->setLayoutDirection(c.order);
        w.list->resize(160, w.list->sizeHint().height());
        keyscript::type("{Down}");
        QAccessibleTextInterface* text = accessible(w.list)->textInterface();
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), c.items[1]);
        const QRect onScreen(w.list->mapToGlobal(QPoint(0, 0)), w.list->size());
        const QRect first = text->characterRect(0);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_TRUE(onScreen.contains(first));
        for (int i = 1; i < text->characterCount(); ++i)
            EXPECT_EQ(text->characterRect(i), first);
        EXPECT_TRUE(text->characterRect(text->characterCount()).isNull());
        // The item starts at the edge its reading order starts from.
        const int fromLeft = first.left() - onScreen.left();
        const int fromRight = onScreen.right() - first.right();
        if (c.order == Qt::RightToLeft)
            EXPECT_LT(fromRight, fromLeft);
        else
            EXPECT_LT(fromLeft, fromRight);
    }
}

// A screen reader may keep a key for itself once it has seen its press (Orca's where-am-I,
// the keypad Enter), yet the shortcut check before the press reaches the program first: a
// dropped-down list picks nothing there. The press of Enter or the keypad's Enter picks the
// highlighted item, as the user's pick, and closes the list.
TEST(Accessibility, ADroppedDownListPicksByTheKeyPressNotBeforeIt) {
    for (const Qt::Key enter : {Qt::Key_Enter, Qt::Key_Return}) {
        SCOPED_TRACE(enter);
        WindowWithList w;
        int picks = 0;
        w.list->onChange = [&picks](QObject*) { ++picks; };
        keyscript::type("{A-Down}{Down}");
        QWidget* items = w.list->view();
        ASSERT_TRUE(items->isVisible());
        QKeyEvent check(QEvent::ShortcutOverride, enter, Qt::KeypadModifier);
        QApplication::sendEvent(items, &check);
        EXPECT_TRUE(items->isVisible());
        EXPECT_EQ(w.list->currentIndex(), 0);
        EXPECT_EQ(picks, 0);
        QTest::keyClick(items, enter, Qt::KeypadModifier);
        EXPECT_FALSE(items->isVisible());
        EXPECT_EQ(w.list->currentIndex(), 1);
        EXPECT_EQ(picks, 1);
    }
}

// A screen reader clicks a character of a label where the label says it stands (Orca 48's
// flat review opens the result line's menu so; forms/accessible/ToolkitVersion.h says where):
// each character within the label, on its own line, right to left in a right-to-left window.
TEST(Accessibility, ALabelPlacesEachCharacterWhereItIsDrawn) {
    if constexpr (!forms::toolkit::kLabelsPlaceTheirCharacters)
        GTEST_SKIP() << "the toolkit's own label interface, for Orca 43";
    forms::Form window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* label = new forms::Label(&window);
    label->setAutoSize(false);
    label->setGeometry(10, 10, 300, 60);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString first = "شمسى : 1403/1/2";
    label->setCaption(first + "\nاختلاف با امروز 4 روز");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* iface = accessible(label);
    ASSERT_TRUE(iface && iface->textInterface());
    QAccessibleTextInterface* text = iface->textInterface();
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(0, text->characterCount()), label->text());
    const QRect onScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        if (label->text()[offset] == u'\n' || label->text()[offset] == u' ')
            continue;
        SCOPED_TRACE(offset);
        const QRect box = text->characterRect(offset);
        EXPECT_FALSE(box.isEmpty());
        EXPECT_TRUE(onScreen.contains(box.center()));
    }
    const int second = int(first.size()) + 1;
    EXPECT_LT(text->characterRect(0).bottom(), text->characterRect(second).center().y());
    // The first line starts at the label's right edge (its alignment is mirrored).
    EXPECT_GT(text->characterRect(0).x(), text->characterRect(3).x());
    EXPECT_GT(text->characterRect(0).right(), onScreen.center().x());
    EXPECT_TRUE(text->characterRect(-1).isEmpty());
    EXPECT_TRUE(text->characterRect(text->characterCount()).isEmpty());
}
