// The yardstick: a plain Qt dialog with as many widgets as the main window and Persian
// captions of the same script, set up directly in code, exiting at its first paint.

#include "PaintProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitutions("Tahoma", {"Noto Sans Arabic UI", "DejaVu Sans"});
    QDialog dialog;
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setFont(QFont("Tahoma"));
    dialog.setFixedSize(408, 272);
    for (int row = 0; row < 4; ++row) {
        new QLineEdit(&dialog);
        auto* list = new QComboBox(&dialog);
        for (int month = 1; month <= 12; ++month)
            list->addItem(QString::number(month) + QString::fromUtf8(" مهر"));
        new QLineEdit(&dialog);
        new QPushButton(QString::fromUtf8("تبديل"), &dialog);
        new QLabel(QString::fromUtf8("شمسى"), &dialog);
    }
    new QPushButton(QString::fromUtf8("امروز"), &dialog);
    for (int i = 0; i < 5; ++i)
        new QLabel(QString::fromUtf8("تاريخ مبدا"), &dialog);
    auto* notice = new QLabel(QString::fromUtf8("توجه : نتيجه بطور تقريبى محاسبه مى شود لذا براى امورى که احتياج به محاسبه دقيق تاريخ دارد از اين برنامه استفاده نشود."), &dialog);
    notice->setWordWrap(true);
    new QToolButton(&dialog);
    int y = 0;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(10, y += 9, 120, 20);
    dialog.show();
    return bench::exitAtFirstPaint(&dialog);
}
