// A drop-down list's interface: named by its layout, its current item as value and text.

#include "forms/accessible/ListAccessible.h"

#include "forms/accessible/ReadOnlyText.h"
#include "forms/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace forms::accessibility {

namespace {
// A drop-down list named by its layout (the row label names a whole row), whose value and
// text are its current item. Its one child is the list that drops down, as the toolkit has it.
class ListAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ListAccessible(ComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Expanded while its list is dropped down, collapsed otherwise.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return list()->currentText();
        if (type == QAccessible::Name)
            return list()->accessibleName().isEmpty() ? list()->currentText()
                                                      : list()->accessibleName();
        return QAccessibleWidget::text(type);
    }

    // The name says what the row label says and more; a label relation would take its place.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if (list()->accessibleName().isEmpty())
            return all;
        all.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return all;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The text: the current item, read-only, without a caret, selected whole while the list
    // has the focus (as a focused closed list shows its item) and not otherwise: Orca reads
    // a field's selected text together with whatever the objects beside it have selected,
    // so a list beside a field would have its item read as the field's.
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 && selectionCount() > 0 ? characterCount() : 0;
    }
    int selectionCount() const override {
        return list()->hasFocus() && characterCount() > 0 ? 1 : 0;
    }
    QString text(int start, int end) const override {
        return list()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    // Every character lies in the item's place in the closed list, on the screen: flat review
    // reads what shows there (the item) by it, and without it reads the list's name.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        return itemRect().translated(list()->mapToGlobal(QPoint(0, 0)));
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    // Where the closed list draws its item: its text's width in the list's text area, from
    // the edge its reading order starts at.
    QRect itemRect() const {
        QStyleOptionComboBox option;
        option.initFrom(list());
        option.editable = false;
        option.currentText = list()->currentText();
        const QRect area = list()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, list());
        const int width =
            std::min(area.width(), list()->fontMetrics().horizontalAdvance(list()->currentText()));
        return QStyle::alignedRect(list()->layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter,
                                   QSize(width, area.height()), area);
    }
};
} // namespace

QAccessibleInterface* makeListAccessible(ComboBox& list) {
    return new ListAccessible(&list);
}

} // namespace forms::accessibility
