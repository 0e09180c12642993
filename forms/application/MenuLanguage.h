#pragma once
// The context menus of the fields and of the result lines in the system's language, through
// the toolkit's own translation of them; every other text (the boxes' captions and buttons,
// the layout's texts) stays as the program gives it.

#include <Qt>

class QLocale;
class QMenu;

namespace forms::application {

// Installs the toolkit's translation of the field menu's entries for the first UI language
// of `language` that a translation is shipped for (Persian where the system is Persian),
// in place of the one installed before. English, or a language without one, leaves the
// entries English. True when a translation was installed.
bool translateMenus(const QLocale& language);
// The reading order of the menus' language: right to left for Persian, else left to right,
// whatever the window's.
Qt::LayoutDirection menuDirection();
// Gives a context menu the menus' reading order, its entries drawn in it too.
void setMenuReadingOrder(QMenu& menu);

} // namespace forms::application
