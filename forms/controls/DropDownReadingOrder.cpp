// The dropped-down part of a list is a window of its own. A window takes the application's
// reading order, not its list's, and the style draws a menu-like item's text in the
// painter's order, which is the application's too: in the left-to-right application a
// right-to-left list's items would start at the left, ragged at the right.

#include "forms/controls/DropDownReadingOrder.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace forms {

namespace {
// The style's own drawing of the items, in the list's order.
class ItemsInListOrder final : public QAbstractItemDelegate {
public:
    ItemsInListOrder(QAbstractItemDelegate* styles, QComboBox& list)
        : QAbstractItemDelegate(&list), styles_(styles), list_(list) {
        list.installEventFilter(this);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!styles_)
            return;
        QStyleOptionViewItem inOrder(option);
        inOrder.direction = list_.layoutDirection();
        painter->save();
        painter->setLayoutDirection(list_.layoutDirection());
        styles_->paint(painter, inOrder, index);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return styles_ ? styles_->sizeHint(option, index) : QSize();
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        return styles_ && styles_->editorEvent(event, model, option, index);
    }

protected:
    // The toolkit picks the items' drawing anew when the style changes, but only where it
    // finds its own: the style's goes back before the list sees the change, and the next
    // drop-down takes the new one into the list's order.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &list_ && event->type() == QEvent::StyleChange) {
            list_.removeEventFilter(this);
            if (styles_ && list_.view()->itemDelegate() == this)
                list_.view()->setItemDelegate(styles_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QAbstractItemDelegate> styles_; // the list's, which owns it
    QComboBox& list_;
};
} // namespace

void dropDownInListOrder(QComboBox& list) {
    QAbstractItemView* view = list.view();
    view->window()->setLayoutDirection(list.layoutDirection());
    QAbstractItemDelegate* current = view->itemDelegate();
    if (current && !dynamic_cast<ItemsInListOrder*>(current))
        view->setItemDelegate(new ItemsInListOrder(current, list));
}

} // namespace forms
