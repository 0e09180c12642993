// The application-wide services: the program's windows, title, hints and error report.

#include "forms/application/Application.h"

#include "forms/application/MessageBoxes.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>

namespace forms::application {

namespace {
// The platform's own hint hide pause, which holds until the program sets its own.
constexpr int kPlatformHintHidePause = 2500;

struct State {
    QList<QPointer<QWidget>> windows;
    QString title;
    bool titleSet = false;
    int hintHidePause = kPlatformHintHidePause;
};

State& state() {
    static State instance;
    return instance;
}

// A hint reads in its control's reading order, line by line as written.
QString hintHtml(const QWidget* widget) {
    const bool rtl = widget->layoutDirection() == Qt::RightToLeft;
    const QStringList lines = widget->toolTip().split(QStringLiteral("\r\n"));
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    return QStringLiteral("<p dir=\"%1\" style=\"white-space:nowrap\">%2</p>")
        .arg(rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"), escaped.join(QStringLiteral("<br>")));
}

// Qt gives every hint its own display time; this filter shows all of them for the
// program's one pause instead.
class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTip().isEmpty())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), hintHtml(widget), widget, QRect(),
                           state().hintHidePause);
        return true;
    }
};

} // namespace

void addProgramWindow(QWidget& window) {
    state().windows.append(&window);
}

void showHintsForTheHintPause() {
    static HintFilter* filter = nullptr;
    if (!filter) {
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

QList<QWidget*> programWindows() {
    QList<QWidget*> existing;
    for (const QPointer<QWidget>& window : std::as_const(state().windows))
        if (window)
            existing.append(window);
    return existing;
}

QString title() {
    return state().titleSet ? state().title : QCoreApplication::applicationName();
}

void setTitle(const QString& title) {
    state().title = title;
    state().titleSet = true;
}

int hintHidePause() {
    return state().hintHidePause;
}

void setHintHidePause(int milliseconds) {
    state().hintHidePause = milliseconds;
}

QString errorReportText(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void reportException(const std::exception& error) {
    showMessageBox({MessageBoxRequest::Kind::Error, title(),
                    errorReportText(QString::fromUtf8(error.what()))});
}

} // namespace forms::application
