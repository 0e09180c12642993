// What a screen reader learns of the days-between window: a dialog named by its title,
// calendar lists that say their names and calendars, and the day count announced.

#include "daysbetween/Unit2.h"

#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

TEST(DaysBetweenScreenReader, IsADialogWhoseListsSayTheirNamesAndCalendars) {
    TDaysBetweenF dialog;
    EXPECT_EQ(accessible(&dialog)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(&dialog)->text(QAccessible::Name), "روزهاي بين دو تاريخ");
    EXPECT_EQ(accessible(dialog.dt1cb)->text(QAccessible::Name), "تقويم تاريخ اول");
    EXPECT_EQ(accessible(dialog.dt2cb)->text(QAccessible::Name), "تقويم تاريخ دوم");
    EXPECT_EQ(accessible(dialog.dt1cb)->text(QAccessible::Value), "ميلادي");
}

TEST(DaysBetweenScreenReader, AnnouncesTheDayCount) {
    TDaysBetweenF dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTest::mouseClick(dialog.d1e, Qt::LeftButton);
    RecordedAccessibilityEvents recorded;
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    QApplication::processEvents();
    const QStringList said = recorded.named(QAccessible::ObjectShow, QAccessible::Notification);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.back(), "60");
    EXPECT_EQ(dialog.focusWidget(), dialog.y2e);
}
