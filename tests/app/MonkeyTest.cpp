// Both windows under a few thousand random key presses and clicks from a fixed seed, as the
// program starts them. After every event, what must always hold is checked: only the
// date-encode error or the about box was shown, no typing grew a field past its limit or
// brought an invisible character into it, and a conversion that ran to its end left the
// three rows naming one day.
// SOLVARA_MONKEY_SEED and SOLVARA_MONKEY_EVENTS replay or lengthen a run.

#include "app/Startup.h"

#include "converter/CalendarRows.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"

#include "support/ActiveWindow.h"
#include "support/FixedToday.h"
#include "support/QtPrinters.h"
#include "support/RecordedMessageBoxes.h"
#include "support/Triple.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>

namespace {

const QString kEncodeError = QStringLiteral("Invalid argument to date encode.");

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
};

// What a user might press: digits of three scripts, signs, letters, blanks, the invisible
// ZWNJ and right-to-left mark of a Persian layout, editing and moving keys, Enter, Escape,
// dropping a list down, F1 with modifiers and the shortcuts.
const Key kKeys[] = {
    {Qt::Key_0, {}, u"0"}, {Qt::Key_1, {}, u"1"}, {Qt::Key_2, {}, u"2"}, {Qt::Key_5, {}, u"5"},
    {Qt::Key_9, {}, u"9"}, {Qt::Key(0x06F1), {}, u"۱"}, {Qt::Key(0x06F4), {}, u"۴"},
    {Qt::Key(0x06F0), {}, u"۰"}, {Qt::Key(0x0663), {}, u"٣"}, {Qt::Key_Minus, {}, u"-"},
    {Qt::Key_Plus, {}, u"+"}, {Qt::Key_Minus, Qt::KeypadModifier, u"-"}, {Qt::Key_Dollar, {}, u"$"},
    {Qt::Key_X, {}, u"x"}, {Qt::Key_A, {}, u"a"}, {Qt::Key_Space, {}, u" "},
    {Qt::Key(0x200C), Qt::ShiftModifier, u"\u200C"}, {Qt::Key(0x200F), {}, u"\u200F"},
    {Qt::Key_Down, Qt::AltModifier, u""},
    {Qt::Key_Backspace, {}, u""}, {Qt::Key_Delete, {}, u""}, {Qt::Key_Home, {}, u""},
    {Qt::Key_End, {}, u""}, {Qt::Key_Tab, {}, u""}, {Qt::Key_Backtab, Qt::ShiftModifier, u""},
    {Qt::Key_Return, {}, u""}, {Qt::Key_Enter, Qt::KeypadModifier, u""}, {Qt::Key_Escape, {}, u""},
    {Qt::Key_Up, {}, u""}, {Qt::Key_Down, {}, u""}, {Qt::Key_F1, {}, u""},
    {Qt::Key_F1, Qt::ShiftModifier, u""}, {Qt::Key_F1, Qt::ControlModifier, u""},
    {Qt::Key_D, Qt::ControlModifier, u""}, {Qt::Key_A, Qt::ControlModifier, u""},
    {Qt::Key_Z, Qt::ControlModifier, u""}, {Qt::Key_V, Qt::ControlModifier, u""},
};
constexpr size_t kDigitKeys = 9; // the first entries: ASCII, Persian and Arabic-Indic digits


using converter::Calendar;
using converter::CalendarRowDescription;
using converter::kCalendarRows;

// A row's triple as it stands, zeros included.
Triple rowOf(const converter::RowControls& row) {
    return {uint16_t(row.year->text().toInt()), uint16_t(row.month->currentIndex() + 1),
            uint16_t(row.day->text().toInt())};
}

// The date a result line names: "calendar : y/m/d weekday\r\n...".
Triple resultDate(const QString& caption) {
    const QStringList parts = caption.section(u' ', 2, 2).split(u'/');
    if (parts.size() != 3)
        return {0, 0, 0};
    return {uint16_t(parts[0].toInt()), uint16_t(parts[1].toInt()), uint16_t(parts[2].toInt())};
}

// The Gregorian day of a triple of the given row's calendar, through the row table.
std::optional<Triple> asMiladi(const CalendarRowDescription& row, Triple t) {
    const std::optional<converter::MiladiDate> miladi = row.toMiladi({t.y, t.m, t.d});
    if (!miladi)
        return std::nullopt;
    return Triple{miladi->year, miladi->month, miladi->day};
}

class Monkey : public ::testing::Test {
protected:
    void SetUp() override {
        app::initialiseApplication(*qApp);
        windows = app::createAndShowWindows();
        form = static_cast<TForm1*>(app::mainWindow(*windows));
        support::activate(*form);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TDaysBetweenF*>(w))
                dialog = d;
        ASSERT_NE(dialog, nullptr);
        QString longText;
        for (int i = 0; i < 10000; ++i)
            longText += QChar(u"0123456789۱۲-x \u200F"[i % 16]);
        QApplication::clipboard()->setText(longText);
    }

    // Where the application sends a key: a dropped-down list while one is open, else the
    // focused control.
    QWidget* keyTarget() const {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeWindow() ? QApplication::activeWindow() : form;
    }

    void press(const Key& k) {
        QTest::sendKeyEvent(QTest::Click, keyTarget(), k.key, QString::fromUtf16(k.text), k.modifiers);
    }

    // Sends one random event; returns what it was, for the replay log.
    QString randomEvent(std::mt19937& random) {
        std::uniform_int_distribution<int> percent(0, 99);
        const int kind = percent(random);
        const QString to = keyTarget()->objectName();
        if (kind < 40) {
            const Key& k = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random)];
            press(k);
            return QStringLiteral("key %1 (modifiers %2) to %3")
                .arg(QKeySequence(k.key).toString()).arg(int(k.modifiers)).arg(to);
        }
        if (kind < 75) {
            // A number typed over the field's text, in any of the three digit scripts,
            // sometimes with Enter after it.
            press({Qt::Key_A, Qt::ControlModifier, u""});
            QString typed;
            const int digits = std::uniform_int_distribution<int>(1, 4)(random);
            for (int i = 0; i < digits; ++i) {
                const Key& k = kKeys[std::uniform_int_distribution<size_t>(0, kDigitKeys - 1)(random)];
                press(k);
                typed += QString::fromUtf16(k.text);
            }
            const bool enter = percent(random) < 40;
            if (enter)
                press({Qt::Key_Return, {}, u""});
            return QStringLiteral("number %1%2 to %3").arg(typed, enter ? " and Enter" : "", to);
        }
        // A click somewhere in a shown window, or on a month list.
        QWidget* window = dialog->isVisible() && percent(random) < 40 ? static_cast<QWidget*>(dialog)
                                                                     : static_cast<QWidget*>(form);
        QWidget* target = window;
        QPoint at;
        if (kind < 85) {
            const CalendarRowDescription& row =
                kCalendarRows[std::uniform_int_distribution<size_t>(0, std::size(kCalendarRows) - 1)(random)];
            target = form->*row.month;
            window = form;
            at = target->rect().center();
        } else {
            at = QPoint(std::uniform_int_distribution<int>(0, window->width() - 1)(random),
                        std::uniform_int_distribution<int>(0, window->height() - 1)(random));
        }
        support::activate(*window);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return QStringLiteral("click %1 at %2,%3").arg(target->objectName()).arg(at.x()).arg(at.y());
    }

    // A conversion that ran to its end leaves the rows and the result naming one day.
    void expectOneDay() {
        const QString caption = form->RLabel->caption();
        const Triple result = resultDate(caption);
        if (result.y == 0 || result.m == 0)
            return; // before an era: zeros, nothing to compare
        const CalendarRowDescription* converted = nullptr;
        for (const CalendarRowDescription& row : kCalendarRows)
            if (caption.startsWith((form->*row.label)->caption()))
                converted = &row;
        ASSERT_NE(converted, nullptr) << caption.toStdString();
        const std::optional<Triple> miladi = asMiladi(*converted, result);
        ASSERT_TRUE(miladi.has_value()) << caption.toStdString();
        for (const CalendarRowDescription& other : kCalendarRows) {
            const Triple shown = rowOf(form->row(other.calendar));
            // A row before its calendar's era shows zeros; the Gregorian one always a date.
            if (&other == converted || (other.calendar != Calendar::Miladi && shown.y == 0))
                continue;
            EXPECT_EQ(asMiladi(other, shown), miladi) << "row " << int(other.calendar);
        }
    }

    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    app::ProgramWindowsPtr windows;
    TForm1* form = nullptr;
    TDaysBetweenF* dialog = nullptr;
};

uint32_t fromEnvironment(const char* name, uint32_t fallback) {
    bool ok = false;
    const uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

TEST_F(Monkey, RandomKeysAndClicksKeepEveryRule) {
    const uint32_t seed = fromEnvironment("SOLVARA_MONKEY_SEED", 20261214);
    const uint32_t events = fromEnvironment("SOLVARA_MONKEY_EVENTS", 5000);
    std::mt19937 random(seed);
    std::deque<QString> recent;
    QList<forms::Edit*> fields = form->findChildren<forms::Edit*>();
    fields += dialog->findChildren<forms::Edit*>();

    size_t conversionsChecked = 0;
    for (uint32_t event = 1; event <= events; ++event) {
        QMap<forms::Edit*, qsizetype> lengths;
        for (forms::Edit* f : fields)
            lengths[f] = f->text().size();
        const QString captionBefore = form->RLabel->caption();
        const size_t boxesBefore = boxes.shown.size();

        recent.push_back(randomEvent(random));
        if (recent.size() > 8)
            recent.pop_front();
        SCOPED_TRACE(QStringLiteral("seed %1, event %2; last events:\n  %3")
                         .arg(seed).arg(event).arg(QStringList(recent.begin(), recent.end()).join("\n  "))
                         .toStdString());

        bool errorShown = false;
        for (size_t i = boxesBefore; i < boxes.shown.size(); ++i) {
            const forms::MessageBoxRequest& box = boxes.shown[i];
            const bool about = box.kind == forms::MessageBoxRequest::Kind::Information &&
                               box.caption == "Information";
            const bool encodeError = box.kind == forms::MessageBoxRequest::Kind::Error &&
                                     box.text == kEncodeError;
            ASSERT_TRUE(about || encodeError) << box.text.toStdString();
            errorShown |= encodeError;
        }
        for (forms::Edit* f : fields) {
            for (const QChar c : f->text())
                ASSERT_NE(c.category(), QChar::Other_Format)
                    << f->objectName().toStdString() << " holds an invisible character";
            const int limit = f->userMaxLength();
            if (limit > 0 && f->text().size() > limit) {
                ASSERT_LE(f->text().size(), lengths[f]) << f->objectName().toStdString() << " grew past its limit";
            }
        }
        if (form->RLabel->caption() != captionBefore && !errorShown) {
            expectOneDay();
            ++conversionsChecked;
            ASSERT_FALSE(HasFailure());
        }
    }
    EXPECT_TRUE(form->isVisible());
    // The run reached far enough to mean something.
    EXPECT_GT(conversionsChecked, 30u);
}
