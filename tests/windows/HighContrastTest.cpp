// Every text legible on Windows, in the system's app mode, light or dark, and in high
// contrast: the text's colour against its background at the centre of fields, lists,
// buttons, labels, a hint, a field's menu and the about box's button, in both windows. On
// Windows 11 the toolkit's Windows 11 style draws them, light or dark as the app mode says,
// and follows the mode as the user switches it; on Windows 10 the Vista style draws them
// light. With the system's high-contrast colours (white text on black) every text is drawn
// in them, whatever the style. The app mode is set where Windows keeps it and announced as
// Windows announces it; the high-contrast colours as Windows' scheme sets them (SetSysColors,
// which Wine keeps as HKCU\Control Panel\Colors holds them). Wine never reports high contrast
// on (SPI_GETHIGHCONTRAST), so a stand-in platform says whether it is. The test runs as
// Windows 10 and, in a second program that Wine's registry makes Windows 11, as Windows 11.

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
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QStyleHints>
#include <QToolTip>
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

// The system's app mode for the length of a test, then the one before it: written where
// Windows keeps it, then announced to the program as Windows announces a change of it, which
// the toolkit answers with its colour-scheme change.
class AppMode {
public:
    AppMode(HWND window, bool light) : window_(window) {
        DWORD value = 1, size = sizeof value;
        hadValue_ = RegGetValueW(HKEY_CURRENT_USER, kKey, kName, RRF_RT_REG_DWORD, nullptr,
                                 &value, &size) == ERROR_SUCCESS;
        before_ = value;
        set(light ? 1 : 0);
    }
    ~AppMode() {
        if (hadValue_)
            set(before_);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kName);
        announce();
    }
    AppMode(const AppMode&) = delete;
    AppMode& operator=(const AppMode&) = delete;

private:
    static constexpr const wchar_t* kKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    static constexpr const wchar_t* kName = L"AppsUseLightTheme";
    void set(DWORD light) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kName, REG_DWORD, &light, sizeof light);
        announce();
    }
    void announce() {
        SendMessageW(window_, WM_SETTINGCHANGE, 0,
                     reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
    }
    HWND window_;
    DWORD before_ = 1;
    bool hadValue_ = false;
};

bool onWindows11() {
    return QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11;
}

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
// A control is read through its window's handle; a menu, which the Windows 11 style draws
// as a translucent window with rounded corners, from the desktop, where it shows over the
// rest; a hint, which closes as soon as the toolkit sees the pointer elsewhere, as the
// toolkit draws it.
enum class HowRead { OnTheScreen, FromTheDesktop, AsDrawn };
double textContrastAtCentre(QWidget* control, QRect area = {},
                            HowRead how = HowRead::OnTheScreen) {
    if (area.isNull())
        area = control->rect();
    QWidget* window = control->window();
    const QPoint corner = control->mapTo(window, area.topLeft());
    const int band = std::max(4, area.height() / 3);
    const QRect read(corner.x() + 4, corner.y() + (area.height() - band) / 2, area.width() - 8,
                     band);
    const QPoint onDesktop = window->mapToGlobal(read.topLeft());
    const QImage shot =
        how == HowRead::AsDrawn ? window->grab(read).toImage()
        : how == HowRead::FromTheDesktop
            ? window->screen()
                  ->grabWindow(0, onDesktop.x(), onDesktop.y(), read.width(), read.height())
                  .toImage()
            : window->screen()
                  ->grabWindow(window->winId(), read.x(), read.y(), read.width(), read.height())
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

// The mean lightness of a window's client area on the screen, 0 black to 1 white.
double shownLightness(QWidget& window) {
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    double sum = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            sum += QColor(shot.pixel(x, y)).lightnessF();
    return shot.isNull() ? -1 : sum / (double(shot.width()) * shot.height());
}

} // namespace

// Wine never reports high contrast on: the test says when the system's setting is.
struct ContrastSetting : forms::platforms::ToolkitPlatform {
    bool on = false;
    bool highContrast() const override { return on; }
};

// The hint on screen, once it shows.
QWidget* shownHint() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

// A window as the screen shows it, its title bar included, for the pictures in docs/.
void savePicture(QWidget& window, const QString& name) {
    const QRect frame = window.frameGeometry();
    window.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(name);
}

TEST(SystemColours, EveryTextIsLegibleInEitherAppModeAndInHighContrast) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    const bool windows11 = onWindows11();
    const struct {
        const char* what;
        const char* name;
        bool light;
        bool highContrast;
    } cases[] = {{"the light app mode", "light", true, false},
                 {"the dark app mode", "dark", false, false},
                 {"high contrast on, white on black", "high-contrast", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixedToday today{march25th2024};
        RecordedMessageBoxes boxes;
        ContrastSetting setting;
        setting.on = c.highContrast;
        RecordingPlatform platform(setting);
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
        const HWND window = reinterpret_cast<HWND>(form.winId());
        std::optional<SystemColours> colours;
        if (c.highContrast)
            colours.emplace(kHighContrastBlack);
        // The user switches the mode while the program runs.
        std::optional<AppMode> mode(std::in_place, window, c.light);
        const Qt::ColorScheme scheme = c.light ? Qt::ColorScheme::Light : Qt::ColorScheme::Dark;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::styleHints()->colorScheme() == scheme; }, 30000));
        // Turning high contrast on changes the theme: the toolkit then reads the colours anew.
        SendMessageW(window, WM_THEMECHANGED, 0, 0);
        QTest::qWait(500);
        forms::application::drawInSystemColoursWhenAsked();
        // Windows 11's own style on Windows 11, in the app mode; Vista's, light, on Windows 10;
        // the plain style, drawn from the system's colours alone, in high contrast.
        const char* style = c.highContrast ? "windows" : windows11 ? "windows11" : "windowsvista";
        EXPECT_EQ(QApplication::style()->name().toLower(), style);
        const bool darkWindow = c.highContrast || (windows11 && !c.light);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window).lightnessF() < 0.5, darkWindow);
        EXPECT_EQ(QApplication::palette().color(QPalette::Base) == Qt::black, c.highContrast);
        form.MYE->setText(QStringLiteral("2024"));
        // The pictures in docs/ (SOLVARA_SCREENSHOT_DIR names their folder): FOLDER/WINDOW-
        // SYSTEM-MODE.png, the main window taken before the days-between window opens.
        const char* folder = std::getenv("SOLVARA_SCREENSHOT_DIR");
        const QString picture =
            folder ? QStringLiteral("%1/%2-%3-%4.png")
                         .arg(QString::fromLocal8Bit(folder), "%1",
                              windows11 ? "windows11" : "windows10", c.name)
                   : QString();
        if (folder) {
            QTest::qWait(500);
            savePicture(form, picture.arg("main-window"));
        }
        TDaysBetweenF dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
        dialog.y1e->setText(QStringLiteral("1403"));
        QTest::qWait(1000);
        // Both windows in the mode, the one shown before the switch too.
        EXPECT_EQ(shownLightness(form) < 0.5, darkWindow) << shownLightness(form);
        EXPECT_EQ(shownLightness(dialog) < 0.5, darkWindow) << shownLightness(dialog);
        // The typed year, a list, the captions "تبديل" and "امروز", the result line and the
        // notice; the dialog's year, list, weekday and count.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.MYE, form.MME, form.MBtn, form.TBtn, form.RLabel, form.Label4, dialog.y1e,
                 dialog.dt1cb, dialog.T1L, dialog.RL}) {
            SCOPED_TRACE(control->objectName().toStdString());
            // WCAG's least contrast for text; high contrast's own colours give 21.
            EXPECT_GE(textContrastAtCentre(control), 4.5);
        }
        // An offset field's hint, shown where the pointer rests on it.
        form.activateWindow();
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), form.AYE->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form.AYE, &rest);
        // The hint closes as soon as the toolkit sees the pointer elsewhere: read it at once.
        const QPointer<QWidget> hint = shownHint();
        ASSERT_FALSE(hint.isNull()) << "no hint shown";
        // Drawn by the toolkit as it shows on the screen.
        EXPECT_GE(textContrastAtCentre(hint, {}, HowRead::AsDrawn), 4.5)
            << "the hint of the year offset";
        QToolTip::hideText();
        // A field's menu.
        QMenu* menu = contextmenu::rightClick(form.MYE, form.MYE->rect().center());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 30000));
        QTest::qWait(500);
        ASSERT_FALSE(menu->actions().isEmpty());
        QAction* selectAll = menu->actions().constLast(); // enabled: the field holds text
        EXPECT_GE(textContrastAtCentre(menu, menu->actionGeometry(selectAll), HowRead::FromTheDesktop),
                  4.5)
            << "the field's menu, its entry Select All";
        if (folder)
            savePicture(*menu, picture.arg("menu"));
        menu->close();
        // The about box: its text and its button.
        forms::setMessageBoxHandler(nullptr);
        double textContrast = 0, okContrast = 0;
        QTimer::singleShot(1000, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (auto* text = box->findChild<QWidget*>(QStringLiteral("qt_msgbox_label")))
                textContrast = textContrastAtCentre(text);
            okContrast = textContrastAtCentre(box->buttons().value(0));
            if (folder)
                savePicture(*box, picture.arg("about-box"));
            box->accept();
        });
        form.sendKeyDown(Qt::Key_F1);
        EXPECT_GE(textContrast, 4.5) << "the about box's text";
        EXPECT_GE(okContrast, 4.5) << "the about box's OK";
        if (folder)
            savePicture(dialog, picture.arg("days-between"));
        setting.on = false;
        colours.reset();
        mode.reset();
        SendMessageW(window, WM_THEMECHANGED, 0, 0);
        QTest::qWait(500);
        forms::application::drawInSystemColoursWhenAsked();
    }
}
