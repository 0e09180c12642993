// What a screen reader is told of the forms layer's controls, read through the same
// accessible interfaces that the platform's bridge reads.

#include "forms/application/Accessibility.h"
#include "forms/application/PopupMenus.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/controls/Label.h"
#include "forms/controls/ToggleButton.h"
#include "forms/platform/PlatformUnits.h"
#include "forms/platform/ToolkitPlatform.h"
#include "forms/platform/ToolkitVersion.h"
#include "forms/window/Form.h"

#include "support/ContextMenu.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"
#include "support/RecordingPlatform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QAccessibleInterface* accessible(QObject* object) {
    forms::accessibility::install();
    return QAccessible::queryAccessibleInterface(object);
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
        forms::toolkit::activate(window);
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
    dialog.setProperty("accessibleRole", "dialog");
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

// Orca speaks an inserted text that is all selected as it stands: the new item alone, with
// the focus left on the list (where-am-I then names it). A Windows screen reader speaks the
// list's new value by itself, and would take a focus for the user's own: there the list
// reports neither.
TEST(Accessibility, AUserChangeOfAFocusedClosedListPresentsTheNewItem) {
    WindowsReaders windowsReaders;
    const struct {
        const char* readers;
        forms::DisplayPlatform& unit;
        QStringList inserted;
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
        QStringList inserted;
        forms::accessibility::sendEventsTo([&inserted, &recorded](QAccessibleEvent& event) {
            if (event.type() == QAccessible::TextInserted)
                inserted << static_cast<QAccessibleTextInsertEvent&>(event).textInserted();
            recorded.events.push_back({event.type(), QAccessible::NoRole, {}, event.object(), {}});
        });
        keyscript::type("{Down}{Down}");
        EXPECT_EQ(inserted, c.inserted);
        for (const auto& event : recorded.events) {
            EXPECT_EQ(event.object, w.list);
            EXPECT_NE(event.type, QAccessible::Focus);
        }
        QAccessibleTextInterface* text = list->textInterface();
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->selectionCount(), 1);
        EXPECT_EQ(text->text(start, end), "3 March");

        inserted.clear();
        w.window.setFocus(); // the list no longer has the focus
        w.list->setCurrentIndex(0);
        EXPECT_TRUE(inserted.isEmpty());
    }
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
    // Before the toggle exists, as a window does: its first event asks for its interface.
    forms::accessibility::install();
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
    toggle->setProperty("announcedWhenDown", "بالا: روشن");
    toggle->setProperty("announcedWhenUp", "بالا: خاموش");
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
