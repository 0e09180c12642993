// The one factory of the room's interfaces, and the one install.

#include "forms/accessible/Install.h"

#include "forms/accessible/ControlReactions.h"
#include "forms/accessible/EditAccessible.h"
#include "forms/accessible/LabelAccessible.h"
#include "forms/accessible/ListAccessible.h"
#include "forms/accessible/OpenMenus.h"
#include "forms/accessible/OrcaMeasures.h"
#include "forms/accessible/ToggleAccessible.h"
#include "forms/accessible/ToolkitVersion.h"
#include "forms/accessible/WindowAccessible.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/controls/Label.h"
#include "forms/controls/ToggleButton.h"
#include "forms/window/Form.h"

#include <QAccessible>
#include <QApplication>

namespace forms::accessibility {

namespace {

// The toolkit asks with each class name of the object's, most derived first; the object's
// own class answers at once.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object && object == qApp)
        return makeApplicationAccessible();
    if (auto* window = qobject_cast<Form*>(object))
        return makeWindowAccessible(*window);
    if (auto* list = qobject_cast<ComboBox*>(object))
        return makeListAccessible(*list);
    if (auto* toggle = qobject_cast<ToggleButton*>(object))
        return makeToggleAccessible(*toggle);
    if (auto* field = qobject_cast<Edit*>(object))
        return makeEditAccessible(*field);
    // Where the labels place their characters; elsewhere the toolkit's interface stays.
    if constexpr (toolkit::kLabelsPlaceTheirCharacters)
        if (auto* label = qobject_cast<Label*>(object))
            return makeLabelAccessible(*label);
    return nullptr;
}

} // namespace

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        reactToControls();
        startOrcaMeasures();
        return true;
    }();
    (void)installed;
}

} // namespace forms::accessibility
