// High contrast: the toolkit's plain Windows style draws every control from the palette,
// which is the system's colours. A visual style draws fields and buttons from images of its
// own instead, which a high-contrast scheme does not reach: white text on a white field.

#include "forms/application/SystemColours.h"

#include "forms/platform/DisplayPlatform.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace forms::application {

namespace {
// The style that draws from the palette alone.
const QString kPaletteStyle = QStringLiteral("windows");

// The style the platform chose, taken before any change.
QString& platformStyle() {
    static QString name = QApplication::style()->name();
    return name;
}

void chooseStyle() {
    const QString wanted = displayPlatform().highContrast() ? kPaletteStyle : platformStyle();
    if (QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(wanted);
}

// The system's colours change as high contrast is turned on or off; the style follows.
class ColourWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            chooseStyle();
        return false;
    }
};
} // namespace

void drawInSystemColoursWhenAsked() {
    platformStyle();
    static ColourWatch* watch = nullptr;
    if (!watch) {
        watch = new ColourWatch(qApp);
        qApp->installEventFilter(watch);
    }
    chooseStyle();
}

} // namespace forms::application
