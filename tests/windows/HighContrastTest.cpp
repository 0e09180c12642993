// High contrast on Windows: with the system's high-contrast colours (white text on black)
// every text is drawn in them, whatever the visual style; with high contrast off the
// visual style draws as before. Both read at the centre of a field and of a button: the
// text's colour against its background. The colours are set as Windows' high-contrast
// scheme sets them (SetSysColors, which Wine keeps as HKCU\Control Panel\Colors holds them);
// Wine never reports high contrast on (SPI_GETHIGHCONTRAST), so a stand-in platform
// says whether it is.

#include "converter/Unit1.h"
#include "forms/application/SystemColours.h"
#include "forms/platform/ToolkitPlatform.h"

#include "daysbetween/Unit2.h"
#include "forms/application/MessageBoxes.h"

#include "support/ContextMenu.h"
#include "support/FixedToday.h"
#include "support/QtPrinters.h"
#include "support/RecordedMessageBoxes.h"
#include "support/RecordingPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

// The elements of Windows' "High Contrast Black" scheme that the controls draw with.
const std::vector<std::pair<int, COLORREF>> kHighContrastBlack = {
    {COLOR_WINDOW, RGB(0, 0, 0)},          {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, RGB(0, 0, 0)},         {COLOR_BTNTEXT, RGB(255, 255, 255)},
    {COLOR_HIGHLIGHT, RGB(26, 235, 255)},  {COLOR_HIGHLIGHTTEXT, RGB(0, 0, 0)},
    {COLOR_GRAYTEXT, RGB(63, 242, 63)},    {COLOR_MENU, RGB(0, 0, 0)},
    {COLOR_MENUTEXT, RGB(255, 255, 255)},  {COLOR_INFOBK, RGB(0, 0, 0)},
    {COLOR_INFOTEXT, RGB(255, 255, 255)},  {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_BTNSHADOW, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(255, 255, 255)},
    {COLOR_3DLIGHT, RGB(255, 255, 255)},
};

// The system's colours for the length of a test, then the ones before it.
class SystemColours {
public:
    explicit SystemColours(const std::vector<std::pair<int, COLORREF>>& colours) {
        std::vector<int> elements;
        std::vector<COLORREF> values;
        for (const auto& [element, value] : colours) {
            before_.emplace_back(element, GetSysColor(element));
            elements.push_back(element);
            values.push_back(value);
        }
        SetSysColors(int(elements.size()), elements.data(), values.data());
    }
    ~SystemColours() {
        std::vector<int> elements;
        std::vector<COLORREF> values;
        for (const auto& [element, value] : before_) {
            elements.push_back(element);
            values.push_back(value);
        }
        SetSysColors(int(elements.size()), elements.data(), values.data());
    }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    std::vector<std::pair<int, COLORREF>> before_;
};

// Relative luminance, as contrast ratios are reckoned.
double luminance(QColor colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's text at its centre (or at the centre of `area` within it), on
// the screen: the band through its middle, its commonest colour the background, the colour
// farthest from it the text's.
double textContrastAtCentre(QWidget* control, QRect area = {}) {
    if (area.isNull())
        area = control->rect();
    QWidget* window = control->window();
    const QPoint corner = control->mapTo(window, area.topLeft());
    const int band = std::max(4, area.height() / 3);
    const QImage shot =
        window->screen()
            ->grabWindow(window->winId(), corner.x() + 4, corner.y() + (area.height() - band) / 2,
                         area.width() - 8, band)
            .toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    if (counts.empty())
        return 0;
    const QColor background(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first);
    double best = 1;
    for (const auto& [pixel, count] : counts)
        best = std::max(best, contrast(QColor(pixel), background));
    return best;
}

} // namespace

// Wine never reports high contrast on: the test says when the system's setting is.
struct ContrastSetting : forms::platforms::ToolkitPlatform {
    bool on = false;
    bool highContrast() const override { return on; }
};

TEST(HighContrast, FieldsAndButtonsReadInTheSystemsColours) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    const struct {
        const char* what;
        bool on;
    } cases[] = {{"high contrast off, the visual style's colours", false},
                 {"high contrast on, white on black", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixedToday today{march25th2024};
        RecordedMessageBoxes boxes;
        ContrastSetting setting;
        setting.on = c.on;
        RecordingPlatform platform(setting);
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
        std::optional<SystemColours> colours;
        if (c.on)
            colours.emplace(kHighContrastBlack);
        // Turning high contrast on changes the theme: the toolkit then reads the colours anew.
        SendMessageW(reinterpret_cast<HWND>(form.winId()), WM_THEMECHANGED, 0, 0);
        QTest::qWait(500);
        forms::application::drawInSystemColoursWhenAsked();
        form.MYE->setText(QStringLiteral("2024"));
        TDaysBetweenF dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
        dialog.y1e->setText(QStringLiteral("1403"));
        QTest::qWait(1000);
        EXPECT_EQ(QApplication::palette().color(QPalette::Base) == Qt::black, c.on);
        // The typed year, a list, the captions "تبديل" and "امروز"; the dialog's year and list.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.MYE, form.MME, form.MBtn, form.TBtn, dialog.y1e, dialog.dt1cb}) {
            SCOPED_TRACE(control->objectName().toStdString());
            // WCAG's least contrast for text; high contrast's own colours give 21.
            EXPECT_GE(textContrastAtCentre(control), 4.5);
        }
        // A field's menu.
        form.activateWindow();
        QMenu* menu = contextmenu::rightClick(form.MYE, form.MYE->rect().center());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 30000));
        QTest::qWait(500);
        ASSERT_FALSE(menu->actions().isEmpty());
        QAction* selectAll = menu->actions().constLast(); // enabled: the field holds text
        EXPECT_GE(textContrastAtCentre(menu, menu->actionGeometry(selectAll)), 4.5)
            << "the field's menu, its entry Select All";
        menu->close();
        // The about box's button.
        forms::setMessageBoxHandler(nullptr);
        double okContrast = 0;
        QTimer::singleShot(1000, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            okContrast = textContrastAtCentre(box->buttons().value(0));
            box->accept();
        });
        form.sendKeyDown(Qt::Key_F1);
        EXPECT_GE(okContrast, 4.5) << "the about box's OK";
        if (const char* folder = std::getenv("SOLVARA_SCREENSHOT_DIR")) {
            const QString name =
                QStringLiteral("%1/%2-contrast-%3.png")
                    .arg(QString::fromLocal8Bit(folder), "%1", c.on ? "on" : "off");
            form.screen()->grabWindow(form.winId()).save(name.arg("main-window"));
            dialog.screen()->grabWindow(dialog.winId()).save(name.arg("days-between"));
        }
        setting.on = false;
        colours.reset();
        SendMessageW(reinterpret_cast<HWND>(form.winId()), WM_THEMECHANGED, 0, 0);
        QTest::qWait(500);
        forms::application::drawInSystemColoursWhenAsked();
    }
}
