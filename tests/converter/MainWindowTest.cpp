#include "converter/Unit1.h"

#include "support/FixedToday.h"
#include "support/QStringPrinter.h"
#include "support/RecordedMessageBoxes.h"

#include "forms/Application.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {
const QString kError = QStringLiteral("Invalid argument to date encode.");

// What a user sees of the window, enough to tell whether anything changed.
struct Snapshot {
    QString miladi, shamsi, ghamari, offsets, result;
    bool mBold, sBold, gBold;
    QString defaultButton;
    bool operator==(const Snapshot&) const = default;
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    static QString row(const forms::Edit* year, const forms::ComboBox* month, const forms::Edit* day) {
        return year->text() + "|" + month->currentText() + "|" + day->text();
    }
    QString miladi() const { return row(form->MYE, form->MME, form->MDE); }
    QString shamsi() const { return row(form->SYE, form->SME, form->SDE); }
    QString ghamari() const { return row(form->GYE, form->GME, form->GDE); }
    QString offsets() const { return form->AYE->text() + "|" + form->AME->text() + "|" + form->ADE->text(); }
    QString activeRow() const {
        QString bold = QString(form->MLabel->isBold() ? "M" : "") + (form->SLabel->isBold() ? "S" : "") +
                       (form->GLabel->isBold() ? "G" : "");
        const forms::Button* d = form->defaultButton();
        return bold + "/" + (d ? d->objectName() : QString("none"));
    }
    Snapshot snapshot() const {
        const forms::Button* d = form->defaultButton();
        return {miladi(), shamsi(), ghamari(), offsets(), form->RLabel->caption(),
                form->MLabel->isBold(), form->SLabel->isBold(), form->GLabel->isBold(),
                d ? d->objectName() : QString()};
    }
    // Sets a row as the user leaves it: the month picked, the texts written.
    static void setRow(forms::Edit* year, forms::ComboBox* month, forms::Edit* day, const char* y,
                       int monthIndex, const char* d) {
        year->setText(QString::fromUtf8(y));
        month->setCurrentIndex(monthIndex);
        day->setText(QString::fromUtf8(d));
    }
    void setOffsets(const char* years, const char* months, const char* days) {
        form->AYE->setText(QString::fromUtf8(years));
        form->AME->setText(QString::fromUtf8(months));
        form->ADE->setText(QString::fromUtf8(days));
    }
    void pressEnter() { QTest::keyClick(form->focusWidget(), Qt::Key_Return); }

    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    std::unique_ptr<TForm1> form;
};

const char* const kDistanceLine = "\r\nاختلاف با امروز %d روز";

QString resultLine(const char* name, const char* date, const char* weekday, int distance) {
    return QString::fromUtf8(name) + " : " + date + " " + QString::fromUtf8(weekday) +
           QString::fromUtf8(kDistanceLine).replace("%d", QString::number(distance));
}
} // namespace

TEST_F(MainWindow, StartsWithTodayInEveryRow) {
    EXPECT_EQ(forms::application::title(), "Solvara");
    EXPECT_EQ(form->windowTitle(), "Solvara");
    EXPECT_EQ(miladi(), "2024|3 March|25");
    EXPECT_EQ(shamsi(), "1403|1 فروردين|6");
    EXPECT_EQ(ghamari(), "1445|9 رمضان|15");
    EXPECT_EQ(offsets(), "||");
    EXPECT_EQ(form->RLabel->caption(), resultLine("ميلادى", "2024/3/25", "دو شنبه", 0));
    EXPECT_EQ(activeRow(), "M/none");
    EXPECT_EQ(form->focusWidget(), form->MDE);
    EXPECT_TRUE(boxes.shown.empty());

    // Enter presses nothing: a changed year that no notification saw stays unconverted.
    {
        const QSignalBlocker quiet(form->MYE);
        form->MYE->setText("2023");
    }
    const Snapshot before = snapshot();
    pressEnter();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MainWindow, StoredLayout) {
    const QWidget* expectedTabOrder[] = {form->MDE, form->MME, form->MYE, form->MBtn, form->SDE,
                                         form->SME, form->SYE, form->SBtn, form->GDE, form->GME,
                                         form->GYE, form->GBtn, form->ADE, form->AME, form->AYE,
                                         form->CBtn, form->TBtn, form->MDE};
    const auto nextTabStop = [](const QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (size_t i = 0; i + 1 < std::size(expectedTabOrder); ++i)
        EXPECT_EQ(nextTabStop(expectedTabOrder[i]), expectedTabOrder[i + 1]) << i;
    EXPECT_EQ(form->MDE->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->MME->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->MYE->layoutDirection(), Qt::LeftToRight);
    for (const QWidget* w : {(QWidget*)form->SDE, (QWidget*)form->SME, (QWidget*)form->GYE,
                             (QWidget*)form->ADE, (QWidget*)form->AYE, (QWidget*)form->RLabel})
        EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft) << w->objectName().toStdString();
    EXPECT_EQ(form->SME->itemText(11), "12 اسفند");
    EXPECT_EQ(form->GME->itemText(3), "4 ربيع الثاني");
    EXPECT_EQ(form->MME->count(), 12);
    EXPECT_EQ(form->Label4->caption(), "توجه : نتيجه بطور تقريبى محاسبه مى شود لذا براى امورى که احتياج به محاسبه دقيق تاريخ دارد از اين برنامه استفاده نشود.");
    EXPECT_FALSE(form->SpeedButton1->down());
    EXPECT_EQ(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    // Every focusable control has a name a screen reader can say.
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(button ? button->text().isEmpty() : w->accessibleName().isEmpty())
                << w->objectName().toStdString();
        }
    }
}

TEST_F(MainWindow, OffsetHints) {
    forms::application::showHintsInReadingOrder(); // as start-up does
    EXPECT_EQ(forms::application::hintHidePause(), 15000);
    EXPECT_EQ(form->AYE->toolTip(), "تعداد سال هايى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود\r\n* فقط در تبديل ميلادى قابل استفاده است");
    EXPECT_EQ(form->AME->toolTip(), "تعداد ماه هايى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود\r\n* فقط در تبديل ميلادى قابل استفاده است");
    EXPECT_EQ(form->ADE->toolTip(), "تعداد روزهايى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود");
    // Shown right-to-left, line by line, when the pointer rests on the field.
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), form->AYE->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->AYE, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith("<p dir=\"rtl\""));
    EXPECT_EQ(QToolTip::text().count("<br>"), 2);
    QToolTip::hideText();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w != form->AYE && w != form->AME && w != form->ADE) {
            EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
        }
    }
}

namespace {
enum RowId { M, S, G };
// One run of a convert button after the rows and offsets were set as listed.
struct ConversionCase {
    const char* what;
    RowId from;
    const char* year; int monthIndex; const char* day;
    const char* years; const char* months; const char* days;
    // Expected afterwards; nullptr: as before the press; "*": not checked.
    const char* miladi; const char* shamsi; const char* ghamari; const char* offsets;
    const char* result;
    bool error;
    const char* activeRow;
};

} // namespace

TEST_F(MainWindow, ConvertCommands) {
    const ConversionCase cases[] = {
        {"Miladi, no offsets", M, "2024", 2, "20", "", "", "",
         nullptr, "1403|1 فروردين|1", "1445|9 رمضان|10", nullptr,
         "ميلادى : 2024/3/20 چهار شنبه|5", false, "M/MBtn"},
        {"Miladi, five days ahead", M, "2024", 2, "30", "", "", "",
         nullptr, "1403|1 فروردين|11", "1445|9 رمضان|20", nullptr,
         "ميلادى : 2024/3/30 شنبه|5", false, "M/MBtn"},
        {"Miladi, year then month offset", M, "2023", 0, "31", "1", "1", "",
         "2023|1 January|31", "1402|12 اسفند|10", "1445|8 شعبان|19", "1|1|",
         "ميلادى : 2024/2/29 پنج شنبه|25", false, "M/MBtn"},
        {"Miladi, negative day offset", M, "2024", 2, "1", "", "", "-1",
         nullptr, "1402|12 اسفند|10", "1445|8 شعبان|19", nullptr,
         "ميلادى : 2024/2/29 پنج شنبه|25", false, "M/MBtn"},
        {"Miladi, hexadecimal day offset", M, "2024", 2, "20", "", "", "0x1F",
         nullptr, "1403|2 ارديبهشت|1", "1445|10 شوال|11", nullptr,
         "ميلادى : 2024/4/20 شنبه|26", false, "M/MBtn"},
        {"offset text with a trailing blank reads as 0", M, "2024", 2, "20", "5 ", "abc", " 5",
         nullptr, nullptr, nullptr, nullptr,
         "ميلادى : 2024/3/25 دو شنبه|0", false, "M/MBtn"},
        {"Shamsi, with every offset", S, "1403", 0, "1", "5", "2", "10",
         "2024|3 March|30", "1403|1 فروردين|1", "1445|9 رمضان|20", "||10",
         "شمسى : 1403/1/11 شنبه|5", false, "S/SBtn"},
        {"Shamsi, Esfand 30 of a common year", S, "1402", 11, "30", "5", "2", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr},
        {"Shamsi, Mehr 31", S, "1403", 6, "31", "", "", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr},
        {"Shamsi, Esfand 30 of a leap year", S, "1403", 11, "30", "", "", "",
         "2025|3 March|20", nullptr, "*", nullptr, "*", false, "S/SBtn"},
        {"Ghamari", G, "1445", 8, "1", "", "", "",
         "2024|3 March|11", "1402|12 اسفند|21", nullptr, nullptr,
         "قمرى : 1445/9/1 دو شنبه|14", false, "G/GBtn"},
        {"Ghamari, 30 Dhu al-Hijja of a common year", G, "1446", 11, "30", "", "", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr},
        {"Miladi 29 February of a common year", M, "2023", 1, "29", "", "", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr},
        {"Miladi year -1 reads as 65535", M, "-1", 0, "1", "", "", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr},
        {"Miladi 0001-01-01 minus a month", M, "1", 0, "1", "", "-1", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr},
        {"a year offset of 65536 never wraps", M, "2024", 2, "20", "65536", "", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr},
        {"Miladi past 9999-12-31", M, "9999", 11, "31", "", "", "1",
         nullptr, nullptr, nullptr, nullptr,
         "ميلادى : 10000/1/1 شنبه|2913090", true, nullptr},
        {"Shamsi 9378/10/10 is 9999-12-31", S, "9378", 9, "10", "", "", "",
         "9999|12 December|31", nullptr, "9666|4 ربيع الثاني|2", nullptr,
         "شمسى : 9378/10/10 جمعه|2913089", false, "S/SBtn"},
        {"Shamsi after 9999-12-31", S, "9378", 9, "11", "1", "", "",
         nullptr, nullptr, nullptr, "||", nullptr, true, "M/MBtn"},
        {"Shamsi moved past 9999-12-31", S, "9378", 9, "10", "", "", "1",
         "10000|1 January|1", nullptr, nullptr, nullptr, nullptr, true, "M/MBtn"},
        {"Miladi before both Hijri eras", M, "100", 0, "1", "", "", "",
         nullptr, "0||0", "0||0", nullptr,
         "ميلادى : 100/1/1 جمعه|702810", false, "M/MBtn"},
        {"Shamsi era", S, "1", 0, "1", "", "", "",
         "622|3 March|21", nullptr, "0||0", nullptr,
         "شمسى : 1/1/1 پنج شنبه|512075", false, "S/SBtn"},
        {"Ghamari era", G, "1", 0, "1", "", "", "",
         "622|7 July|19", "1|4 تير|28", nullptr, nullptr,
         "قمرى : 1/1/1 جمعه|511955", false, "G/GBtn"},
        {"Shamsi moved before the Ghamari era", S, "1403", 0, "1", "", "", "-600000",
         "381|6 June|22", nullptr, "0||0", nullptr,
         "شمسى : 0/0/0 دو شنبه|600005", false, "S/SBtn"},
        {"Miladi with no month", M, "2024", -1, "20", "", "", "",
         nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr},
        {"Miladi moved two days before 0001-01-01: no weekday", M, "1", 0, "1", "", "", "-2",
         nullptr, nullptr, nullptr, nullptr,
         "ميلادى : 0/0/0 |738971", true, nullptr},
        {"a moved year beyond 16 bits", M, "2024", 2, "20", "", "", "2147483647",
         nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr},
        {"a distance beyond 32 bits", M, "2024", 2, "20", "", "", "-2147483648",
         nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        form->TBtn->press();
        boxes.shown.clear();
        forms::Button* button = c.from == M ? form->MBtn : c.from == S ? form->SBtn : form->GBtn;
        if (c.from == M)
            setRow(form->MYE, form->MME, form->MDE, c.year, c.monthIndex, c.day);
        else if (c.from == S)
            setRow(form->SYE, form->SME, form->SDE, c.year, c.monthIndex, c.day);
        else
            setRow(form->GYE, form->GME, form->GDE, c.year, c.monthIndex, c.day);
        setOffsets(c.years, c.months, c.days);
        const Snapshot before = snapshot();
        const QString enteredRow = c.from == M ? miladi() : c.from == S ? shamsi() : ghamari();

        QTest::mouseClick(button, Qt::LeftButton);

        const auto expect = [](const QString& actual, const char* expected, const QString& before) {
            if (!expected || std::string_view(expected) != "*") {
                EXPECT_EQ(actual, expected ? QString::fromUtf8(expected) : before);
            }
        };
        expect(miladi(), c.miladi, before.miladi);
        expect(shamsi(), c.shamsi, before.shamsi);
        expect(ghamari(), c.ghamari, before.ghamari);
        expect(offsets(), c.offsets, before.offsets);
        // A command never writes its own row.
        EXPECT_EQ(c.from == M ? miladi() : c.from == S ? shamsi() : ghamari(), enteredRow);
        if (c.result && std::string_view(c.result) == "*") {
        } else if (c.result) {
            const QStringList parts = QString::fromUtf8(c.result).split('|');
            EXPECT_EQ(form->RLabel->caption(),
                      parts[0] + QString::fromUtf8(kDistanceLine).replace("%d", parts[1]));
        } else {
            EXPECT_EQ(form->RLabel->caption(), before.result);
        }
        if (c.activeRow) {
            EXPECT_EQ(activeRow(), c.activeRow);
        } else if (!c.error) {
            EXPECT_EQ(snapshot(), before);
        }
        ASSERT_EQ(boxes.shown.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(boxes.shown[0].kind, forms::MessageBoxRequest::Kind::Error);
            EXPECT_EQ(boxes.shown[0].caption, "Solvara");
            EXPECT_EQ(boxes.shown[0].text, kError);
        }
    }
}

TEST_F(MainWindow, ErrorLeavesEarlierWritesStanding) {
    // 9999-12-31 plus a day: the result line is written, then the Shamsi conversion fails.
    setRow(form->MYE, form->MME, form->MDE, "9999", 11, "31");
    setOffsets("", "", "1");
    const QString shamsiBefore = shamsi();
    QTest::mouseClick(form->MBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(form->RLabel->caption().contains("10000/1/1"));
    EXPECT_EQ(shamsi(), shamsiBefore);
    // The program goes on: the next command works.
    form->ADE->setText("");
    QTest::mouseClick(form->MBtn, Qt::LeftButton);
    EXPECT_EQ(shamsi(), "9378|10 دى|10");
}

TEST_F(MainWindow, RepeatingACommandGivesTheSameResult) {
    setRow(form->SYE, form->SME, form->SDE, "1403", 0, "1");
    setOffsets("5", "2", "10");
    QTest::mouseClick(form->SBtn, Qt::LeftButton);
    const Snapshot first = snapshot();
    pressEnter();
    EXPECT_EQ(snapshot(), first);
}

TEST_F(MainWindow, ActiveRowFollowsEdits) {
    struct Step { const char* what; QWidget* field; QString keys; const char* activeRow; };
    const Step steps[] = {
        {"deleting a digit of the Miladi day", form->MDE, "\b", "M/MBtn"},
        {"deleting a digit of the Shamsi year", form->SYE, "\b", "S/SBtn"},
        {"typing into the day offset changes nothing", form->ADE, "3", "S/SBtn"},
        {"typing into the year offset", form->AYE, "1", "M/MBtn"},
        {"typing into the Ghamari day", form->GDE, "\b", "G/GBtn"},
        {"typing into the month offset", form->AME, "2", "M/MBtn"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.field->setFocus();
        if (s.keys == "\b")
            QTest::keyClick(s.field, Qt::Key_Backspace);
        else
            QTest::keyClicks(s.field, s.keys);
        EXPECT_EQ(activeRow(), s.activeRow);
    }
    // Picking a month in a list activates its row; selecting from code does not.
    form->GME->setFocus();
    QTest::keyClick(form->GME, Qt::Key_Down);
    EXPECT_EQ(activeRow(), "G/GBtn");
    form->SME->setCurrentIndex(3);
    EXPECT_EQ(activeRow(), "G/GBtn");
}

TEST_F(MainWindow, LengthLimitBindsTypingOnly) {
    form->SDEEnter(nullptr);
    form->MDE->setFocus();
    form->MDE->end(false);
    QTest::keyClicks(form->MDE, "7"); // "25" is full
    EXPECT_EQ(form->MDE->text(), "25");
    EXPECT_EQ(activeRow(), "S/SBtn"); // a refused key moves no marker
    // The Miladi command may write a five-digit year; the user cannot add to it.
    setRow(form->SYE, form->SME, form->SDE, "9378", 9, "10");
    setOffsets("", "", "1");
    QTest::mouseClick(form->SBtn, Qt::LeftButton);
    EXPECT_EQ(form->MYE->text(), "10000");
    form->MYE->setFocus();
    form->MYE->end(false);
    QTest::keyClicks(form->MYE, "1");
    EXPECT_EQ(form->MYE->text(), "10000");
    QTest::keyClick(form->MYE, Qt::Key_Backspace);
    EXPECT_EQ(form->MYE->text(), "1000");
    QTest::keyClicks(form->MYE, "2");
    EXPECT_EQ(form->MYE->text(), "1000");
}

TEST_F(MainWindow, EnterPressesTheFocusedButtonElseTheDefault) {
    setRow(form->SYE, form->SME, form->SDE, "1403", 0, "1"); // Shamsi row active
    form->SDE->setFocus();
    pressEnter();
    EXPECT_TRUE(form->RLabel->caption().startsWith("شمسى"));
    // With the focus on the today button, Enter presses it whatever the default is.
    form->TBtn->setFocus();
    pressEnter();
    EXPECT_EQ(miladi(), "2024|3 March|25");
    EXPECT_EQ(activeRow(), "M/none");
    // Escape presses nothing and closes nothing; modifiers with Enter press nothing.
    form->GDEEnter(nullptr);
    form->MYE->setFocus();
    const Snapshot before = snapshot();
    QTest::keyClick(form->MYE, Qt::Key_Escape);
    QTest::keyClick(form->MYE, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindow, ClearAndToday) {
    setOffsets("", "", "");
    form->GDEEnter(nullptr);
    const QString result = form->RLabel->caption();
    QTest::mouseClick(form->CBtn, Qt::LeftButton);
    EXPECT_EQ(activeRow(), "M/MBtn"); // also with every offset already empty
    EXPECT_EQ(form->RLabel->caption(), result);

    setRow(form->MYE, form->MME, form->MDE, "1999", 4, "5");
    setRow(form->SYE, form->SME, form->SDE, "1300", 2, "3");
    setRow(form->GYE, form->GME, form->GDE, "1300", 2, "3");
    setOffsets("1", "2", "3");
    form->RLabel->setCaption("x");
    QTest::mouseClick(form->TBtn, Qt::LeftButton);
    EXPECT_EQ(miladi(), "2024|3 March|25");
    EXPECT_EQ(shamsi(), "1403|1 فروردين|6");
    EXPECT_EQ(ghamari(), "1445|9 رمضان|15");
    EXPECT_EQ(offsets(), "||");
    EXPECT_EQ(form->RLabel->caption(), resultLine("ميلادى", "2024/3/25", "دو شنبه", 0));
    EXPECT_EQ(activeRow(), "M/none");
}

TEST_F(MainWindow, AboutBoxOnF1AndTheHelpButton) {
    const QString about = "Solvara\r\nBy the Solvara developers\r\nhttps://solvara.example\r\n";
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::NoModifier),
                                       Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::KeyboardModifiers(Qt::ControlModifier),
                                       Qt::KeyboardModifiers(Qt::AltModifier)}) {
        boxes.shown.clear();
        form->GYE->setFocus();
        QTest::keyClick(form->GYE, Qt::Key_F1, held);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, forms::MessageBoxRequest::Kind::Information);
        EXPECT_EQ(boxes.shown[0].caption, "Information");
        EXPECT_EQ(boxes.shown[0].text, about);
    }
    boxes.shown.clear();
    QTest::keyClick(form->GYE, Qt::Key_F2);
    EXPECT_TRUE(boxes.shown.empty());

    forms::SysCommandMessage help{forms::kContextHelpCommand};
    form->WMSysCommand(help);
    EXPECT_TRUE(help.handled);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, about);
    forms::SysCommandMessage move{0xF010};
    form->WMSysCommand(move);
    EXPECT_FALSE(move.handled);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(MainWindow, StayOnTopToggles) {
    const QRect geometry = form->geometry();
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(form->SpeedButton1->down());
    EXPECT_TRUE(form->staysOnTop());
    EXPECT_TRUE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButton1->down());
    EXPECT_FALSE(form->staysOnTop());
    EXPECT_EQ(form->geometry(), geometry);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindow, BoldLabelGrowsToTheLeft) {
    const int right = form->SLabel->geometry().right();
    const int width = form->SLabel->width();
    form->SDEEnter(nullptr);
    EXPECT_EQ(form->SLabel->geometry().right(), right);
    EXPECT_GE(form->SLabel->width(), width);
}
