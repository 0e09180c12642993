#include "Startup.h"

#include "DisplayConnection.h"

#include "calendar/GhamariCalendar.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"
#include "forms/Startup.h"
#include "forms/application/MenuLanguage.h"
#include "forms/platform/Placement.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QResource>

#include <initializer_list>

namespace app {

struct ProgramWindows {
    TForm1 Form1;
    TDaysBetweenF DaysBetweenF; // created hidden, right after the main window
};

namespace {
// The icon's 64-pixel size as raw RGBA bytes (scripts/render-icons): reading a PNG would have
// the toolkit load and ask every image format plugin first, at each start.
QIcon windowIcon() {
    constexpr int kSize = 64;
    const QByteArray pixels = QResource(QStringLiteral(":/solvara-64.rgba")).uncompressedData();
    if (pixels.size() != kSize * kSize * 4)
        return {};
    // Converted into an image of its own: the resource's bytes are only borrowed.
    const QImage image = QImage(reinterpret_cast<const uchar*>(pixels.constData()), kSize, kSize,
                                QImage::Format_RGBA8888)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

// What of the main window the days-between window must leave in sight where it cannot
// open beside it: the headings and the four rows, down to the offset row's bottom.
QRect rowsOf(const TForm1& form) {
    QRect offsetRow;
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             form.Label7, form.ADE, form.AME, form.AYE, form.CBtn})
        offsetRow |= control->geometry();
    return {0, 0, form.width(), offsetRow.bottom() + 1};
}

// Shows the days-between window, modeless. Where it opens is decided here: beside the main
// window, in place of the position stored in its layout.
void showDaysBetween(ProgramWindows& windows) {
    TDaysBetweenF& dialog = windows.DaysBetweenF;
    dialog.fitToScreen(); // its size as it will be shown
    if (!dialog.isVisible())
        if (const std::optional<QPoint> beside =
                forms::besidePlacement(dialog, windows.Form1, rowsOf(windows.Form1)))
            dialog.placeAt(*beside);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
} // namespace

void ProgramWindowsDeleter::operator()(ProgramWindows* windows) const {
    delete windows;
}

void initialiseApplication(QApplication& application) {
    // The Ghamari settings are fixed at their defaults before any window exists.
    calendar::GhamariAdjustment = 0;
    calendar::GhamariLeapScheme = 0;
    // The layouts ask for Tahoma; draw Persian with one installed font whatever else is there.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
    application.setWindowIcon(windowIcon());
    // The fields' menus speak the system's language; every other text is the layout's.
    forms::application::translateMenus(QLocale::system());
    forms::start();
    QGuiApplication::setDesktopFileName(QStringLiteral(SOLVARA_APP_ID));
}

ProgramWindowsPtr createAndShowWindows() {
    ProgramWindowsPtr windows(new ProgramWindows);
    // Closing the main window ends the program, also while the dialog is open.
    windows->DaysBetweenF.setAttribute(Qt::WA_QuitOnClose, false);
    windows->Form1.onDaysBetween = [w = windows.get()] { showDaysBetween(*w); };
    windows->Form1.show();
    return windows;
}

QWidget* mainWindow(ProgramWindows& windows) {
    return &windows.Form1;
}

int run(int& argc, char** argv, const RunLoop& loop) {
    const std::unique_ptr<QApplication> application = connectToDisplay(argc, argv);
    if (!application)
        return kNoDisplayExitStatus;
    initialiseApplication(*application);
    const ProgramWindowsPtr windows = createAndShowWindows();
    return loop(*application, windows->Form1);
}

} // namespace app
