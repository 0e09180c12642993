#pragma once
// One calendar row of the main window: its year field, month list and day field, and the
// label and convert button that mark it as the active row.

#include "datetime/DateTime.h"
#include "forms/controls/Button.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/controls/Label.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace converter {

struct RowControls {
    forms::Edit* year;
    forms::ComboBox* month;
    forms::Edit* day;
    forms::Label* label;
    forms::Button* button;
};

// A row's year, month and day, in whichever calendar the row holds.
struct RowDate {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
};

// The value of a field's text; unusable text reads as 0.
inline int32_t fieldValue(const forms::Edit* field) {
    return datetime::StrToIntDef(field->text().toStdString(), 0);
}

// The row's date, or nullopt when its year, month or day is 0. The year and the day keep
// the low 16 bits of what was typed, so -1 reads as 65535, which no calendar accepts.
inline std::optional<RowDate> readRow(const RowControls& row) {
    const RowDate date{uint16_t(fieldValue(row.year)), uint16_t(row.month->currentIndex() + 1),
                       uint16_t(fieldValue(row.day))};
    if (date.year == 0 || date.month == 0 || date.day == 0)
        return std::nullopt;
    return date;
}

// Year, then month (none for 0), then day, each write notifying as the field's rules say.
inline void writeRow(const RowControls& row, RowDate date) {
    row.year->writeText(QString::number(date.year));
    row.month->setCurrentIndex(date.month - 1);
    row.day->writeText(QString::number(date.day));
}

} // namespace converter
