// The field menus' translation: the toolkit's own (qtbase_<language>.qm), answering for the
// field's context alone.

#include "forms/application/MenuLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <memory>

namespace forms::application {

namespace {
// The entries of a field's menu, and of the result line's, which reuses them, are in the
// field's context. Every other context answers untranslated: the toolkit's translation
// would also turn the boxes' "OK" and the application's reading order to the language's.
constexpr char kMenuContext[] = "QLineEdit";

class MenuTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, kMenuContext) != 0)
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// The toolkit draws a menu's entries in the application's reading order, whatever the menu's
// own: in the left-to-right application a right-to-left menu would start its Persian
// entries at the left, a band left empty at their right. This style draws each entry in its
// menu's order, as a right-to-left application does.
class EntriesInMenuOrder final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem)
            painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

std::unique_ptr<MenuTranslator>& installed() {
    static std::unique_ptr<MenuTranslator> translator;
    return translator;
}
} // namespace

Qt::LayoutDirection menuDirection() {
    // The translation's own word for its reading order, asked as the toolkit asks it.
    const bool rightToLeft =
        installed() &&
        installed()->QTranslator::translate(
            "QGuiApplication", "QT_LAYOUT_DIRECTION",
            "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
            "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.") ==
            QLatin1String("RTL");
    return rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

void setMenuReadingOrder(QMenu& menu) {
    const Qt::LayoutDirection direction = menuDirection();
    menu.setLayoutDirection(direction);
    if (direction == QGuiApplication::layoutDirection())
        return;
    // The application's style as it is now (high contrast may have changed it), one instance
    // for this menu and gone with it: a widget does not own its style.
    auto* style = new EntriesInMenuOrder(QApplication::style()->name());
    style->setParent(&menu);
    menu.setStyle(style);
}

bool translateMenus(const QLocale& language) {
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    // The Windows program carries its translations beside itself; on Linux they are the
    // toolkit's (Debian's qt6-translations-l10n).
    const QString folders[] = {QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/translations"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto translator = std::make_unique<MenuTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            installed() = std::move(translator);
            return true;
        }
    }
    return false;
}

} // namespace forms::application
