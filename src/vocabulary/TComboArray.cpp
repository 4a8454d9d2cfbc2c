/*
 * Reads one item's text or loads the whole drop-down, depending on the sign of the index.
 */
#include "vocabulary/TComboArray.h"

#include "platform/StringGrid.h"

void PickComboItem(StringGrid& grid, const TComboArray& items, int index, QString& text) {
    text.clear();
    if (index < 0) {
        for (const QString& item : items)
            grid.AddEditorItem(item);
        return;
    }
    if (index < items.size()) text = items.at(index);
}
