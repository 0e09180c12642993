/*
 * Drives the form controls, the error report and the message box with the calls a program makes
 * and the key and mouse events a user makes, then checks the text, notifications, pixels and
 * ownership that result. The edit and list tests hook a counter to onChange and tell the program's
 * changes from the user's by how far it moves. The label tests compare with the toolkit's own
 * measuring and drawing instead of stored values, so they don't depend on one machine's font
 * rendering. The report test reads recorded boxes, while the last test opens a box and inspects it
 * from a timer.
 */
#include "forms/application/Application.h"
#include "forms/application/MessageBoxes.h"
#include "forms/controls/Button.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/controls/Label.h"
#include "forms/window/Form.h"

#include "support/ActiveWindow.h"
#include "support/LargerStates.h"
#include "support/QtPrinters.h"
#include "support/RecordedMessageBoxes.h"

#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(Edit, NotifiesByTheRules) {
    forms::Edit edit;
    int notified = 0;
    edit.onChange = [&](QObject*) { ++notified; };
    struct Step { const char* what; std::function<void()> action; int notifications; QString text; };
    // The steps share one field, so their order matters: each starts from the text the one before
    // it left. Typing "ab" gives exactly "ab" only because the field is empty by then, and it
    // notifies twice, once per key.
    const Step steps[] = {
        {"writing a new text", [&] { edit.writeText("12"); }, 1, "12"},
        {"writing the same text", [&] { edit.writeText("12"); }, 0, "12"},
        {"the clear operation", [&] { edit.clearAndNotify(); }, 1, ""},
        {"the clear operation on an empty field", [&] { edit.clearAndNotify(); }, 1, ""},
        {"writing empty text into an empty field", [&] { edit.writeText(""); }, 0, ""},
        {"typing", [&] { QTest::keyClicks(&edit, "ab"); }, 2, "ab"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Zeroed per step, so each row states only its own notifications.
        notified = 0;
        s.action();
        EXPECT_EQ(notified, s.notifications);
        EXPECT_EQ(edit.text(), s.text);
    }
}

TEST(Edit, TheLimitBindsTheUserOnly) {
    forms::Edit edit;
    edit.setUserMaxLength(2);
    int notified = 0;
    edit.onChange = [&](QObject*) { ++notified; };
    // With a limit of 2, the third key is refused and must not notify either, hence two
    // notifications for three keys.
    QTest::keyClicks(&edit, "123");
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(notified, 2);

    QGuiApplication::clipboard()->setText("789");
    edit.clear();
    edit.paste();
    EXPECT_EQ(edit.text(), "78"); // a paste is cut to fit

    edit.writeText("10000");
    EXPECT_EQ(edit.text(), "10000"); // the program's writes are not cut
    // Drops whatever the paste and the write above added, so the next check counts refused keys
    // alone.
    notified = 0;
    // An over-long text must refuse a key at its end and at its start alike. The order also leaves
    // the cursor at the start, which the Delete keys below rely on.
    edit.end(false);
    QTest::keyClicks(&edit, "5");
    edit.home(false);
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.text(), "10000");
    EXPECT_EQ(notified, 0);
    // Deleting is allowed while the text is still too long: "10000" becomes "0000", then "000",
    // still over the limit of 2, with one notification each.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "000");
    EXPECT_EQ(notified, 2);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "00"); // within the limit again, and full
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "90");
}

// Anything that changes the text but the program's own write counts as the user's: a screen
// reader setting the text, for one.
TEST(Edit, TextSetFromOutsideTheProgramIsTheUsers) {
    forms::Edit edit;
    edit.setUserMaxLength(4);
    int notified = 0;
    edit.onChange = [&](QObject*) { ++notified; };
    // Five Persian digits go in: they become ASCII digits and are cut to the limit of four, yet
    // the whole change notifies once. The Arabic digits below take the same path.
    edit.setText(QStringLiteral("۱۴۰۳۵"));
    EXPECT_EQ(edit.text(), "1403");
    EXPECT_EQ(notified, 1);
    edit.setText(QStringLiteral("٢٠٢٤"));
    EXPECT_EQ(edit.text(), "2024");
    EXPECT_EQ(notified, 2);
}

namespace {
// A window laid out as the program's are: its reading order, Tahoma at 11 pixels.
void layOutAsTheProgramDoes(QWidget& window, Qt::LayoutDirection direction) {
    window.setLayoutDirection(direction);
    QFont font(QStringLiteral("Tahoma"));
    // A size in pixels, unlike one in points, doesn't vary with the screen's resolution.
    font.setPixelSize(11);
    window.setFont(font);
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill, comparing two images would
    // compare leftovers.
    image.fill(Qt::transparent);
    return image;
}
} // namespace

// A self-sizing label measures its caption with one layout of the text; the size must be
// the toolkit's own size hint, in either weight and reading order, with or without a margin.
TEST(Label, FitsItsCaptionAsTheToolkitsHintMeasuresIt) {
    const char* const captions[] = {"ميلادى", "+ / -", "2024/3/25", "تاريخ مبدا", "Solvara"};
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight})
        for (const int margin : {0, 3})
            for (const bool bold : {false, true})
                for (const char* caption : captions) {
                    QWidget window;
                    layOutAsTheProgramDoes(window, direction);
                    forms::Label label(&window);
                    label.setGeometry(200, 10, 20, 20);
                    label.setMargin(margin);
                    // Started before the weight and caption are set, so the size checked below has
                    // to follow from those later changes.
                    label.startFitting();
                    label.setBold(bold);
                    label.setCaption(QString::fromUtf8(caption));
                    const QString where = QStringLiteral("%1, margin %2, bold %3")
                                              .arg(QString::fromUtf8(caption)).arg(margin).arg(bold);
                    EXPECT_EQ(label.size(), label.sizeHint()) << where.toStdString();
                    // The right edge stays put while the width changes, in both reading orders:
                    // QRect counts it as 200 + 20 - 1 = 219.
                    EXPECT_EQ(label.geometry().right(), 219) << where.toStdString();
                }
}

// A bold row name is drawn by the label itself; it must look exactly as the toolkit's own
// text drawing would draw it, wherever the label's alignment puts it.
TEST(Label, DrawsABoldCaptionAsTheToolkitDoes) {
    const char* const captions[] = {"ميلادى", "شمسى", "قمرى"};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignTop,
                                       Qt::AlignHCenter | Qt::AlignBottom};
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight})
        for (const Qt::Alignment alignment : alignments)
            for (const char* caption : captions) {
                QWidget window;
                layOutAsTheProgramDoes(window, direction);
                forms::Label label(&window);
                // Keeps the label at 90 x 31; fitted to its caption, it would leave the alignments
                // no room to differ.
                label.setAutoSize(false);
                label.setGeometry(10, 10, 90, 31); // room to align in, odd for half pixels
                label.setAlignment(alignment);
                label.setBold(true);
                label.setCaption(QString::fromUtf8(caption));
                QImage drawn = transparentImage(label.size());
                // Empty flags leave out the window background that render() draws by default, so
                // the image holds the label's own painting alone.
                label.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
                QImage toolkits = transparentImage(label.size());
                {
                    QPainter painter(&toolkits);
                    painter.setFont(label.font());
                    QStyleOption option;
                    option.initFrom(&label);
                    // Left and right are relative to the reading order; this makes them absolute,
                    // so AlignLeft becomes the right side in a right-to-left label.
                    const int flags = int(QStyle::visualAlignment(direction, alignment)) |
                                      (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft
                                                                    : Qt::TextForceLeftToRight);
                    label.style()->drawItemText(&painter, label.contentsRect(), flags, option.palette,
                                                true, label.text(), label.foregroundRole());
                }
                const QString where = QStringLiteral("%1, direction %2, alignment %3")
                                          .arg(QString::fromUtf8(caption)).arg(direction)
                                          .arg(int(alignment));
                // Two blank images would compare equal, so the reference must contain some ink
                // first.
                ASSERT_NE(toolkits, transparentImage(label.size())) << "nothing drawn";
                EXPECT_TRUE(drawn == toolkits) << where.toStdString();
            }
}

TEST(ComboBox, OnlyTheUsersPickNotifies) {
    forms::ComboBox list;
    list.addItems({"a", "b", "c"});
    int notified = 0;
    list.onChange = [&](QObject*) { ++notified; };
    list.setCurrentIndex(1);
    list.setCurrentIndex(-1);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(notified, 0);
    // Puts the list on its first entry so that Down has a next one to move to. The final count of
    // 1 also shows that this call did not notify.
    list.setCurrentIndex(0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(notified, 1);
}

TEST(ErrorReport, AddsAFullStopUnlessTheMessageEndsInOne) {
    struct Case { const char* message; const char* shown; };
    // The cases pin a boundary in character order around '.', code 46: '-' at 45 counts as an
    // ending, '/' at 47 gets a full stop. An empty message stays empty.
    const Case cases[] = {
        {"Invalid argument to date encode", "Invalid argument to date encode."},
        {"", ""},
        {"Done.", "Done."},
        {"Really!", "Really!"}, // '!' sorts before '.'
        {"Count -", "Count -"},
        {"Path /", "Path /."},   // '/' sorts after '.'
        {"Odd 9", "Odd 9."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::application::errorReportText(c.message), c.shown) << c.message;
}

// An error in a handler called from code ends its caller too; the report comes once,
// where the event entered the program.
TEST(ErrorReport, OneReportForNestedHandlers) {
    RecordedMessageBoxes boxes;
    forms::application::setTitle("Title");
    forms::Button outer, inner;
    bool callerWentOn = false;
    inner.onClick = [](QObject*) { throw std::runtime_error("Inner failed"); };
    outer.onClick = [&](QObject*) {
        inner.press();
        callerWentOn = true;
    };
    QTest::mouseClick(&outer, Qt::LeftButton);
    EXPECT_FALSE(callerWentOn);
    // Stops the test here if the count is wrong, since the lines below index the first entry.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, forms::MessageBoxRequest::Kind::Error);
    EXPECT_EQ(boxes.shown[0].caption, "Title");
    EXPECT_EQ(boxes.shown[0].text, "Inner failed.");
}

// A box belongs to the active window (it stays above it and blocks it), yet is centred on
// the screen, reads left-to-right and is never maximised.
TEST(MessageBox, OwnedByTheActiveWindowAndCentredOnTheScreen) {
    forms::Form window;
    // The opposite of what the box must use, so a direction inherited from its owner would show.
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(300, 200);
    window.show();
    support::activate(window);
    QWidget* owner = nullptr;
    QWindow* transientParent = nullptr;
    QPoint centre;
    // Starts at the wrong answer, as the null pointers above do, so the checks fail if the timer
    // never fills them in.
    Qt::LayoutDirection direction = Qt::RightToLeft;
    // Queued before the box opens, because showMessageBox returns only once the box is closed: the
    // timer fires while it is up, copies out what the checks need and accepts it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        transientParent = box->windowHandle()->transientParent();
        centre = box->frameGeometry().center();
        direction = box->layoutDirection();
        expectNeverMaximisedOrFullScreen(*box); // its frame is fixed too
        box->accept();
    });
    forms::showMessageBox({forms::MessageBoxRequest::Kind::Information, "Information", "text"});
    EXPECT_EQ(owner, &window);
    EXPECT_EQ(transientParent, window.windowHandle());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The horizontal and vertical offsets are added together, so being one pixel off in both
    // directions still passes, which leaves room for rounding when halving odd and even sizes.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(direction, Qt::LeftToRight);
}
