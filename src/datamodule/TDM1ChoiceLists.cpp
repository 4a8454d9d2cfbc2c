// The conversions between a choice's text and its item index, through the list that serves a row.
#include "datamodule/TDM1.h"

#include "platform/ByteText.h"
#include "platform/StringGrid.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/TComboArray.h"

#include <algorithm>

namespace {

// The conversion from text always tries the first 81 indexes, past the end of a short list too,
// where the text is empty: an empty text thus finds the first empty item, or the item count.
constexpr int kLeastTries = 81;

QString ItemAt(const TComboArray& items, int index) {
    return index < items.size() ? items.at(index) : QString();
}

} // namespace

QString TDM1::SpecIndexToText(StringGrid& grid, int row, int index, int extra) {
    QString text;
    const auto key = ChoiceListOfRow(grid.Tag(), row, extra, GetYotoKind());
    if (!key) return text;
    TComboArray items;
    if (m_choiceLists.Build(*key, *this, items)) PickComboItem(grid, items, index, text);
    return text;
}

int TDM1::SpecTextToIndex(const StringGrid& grid, int row, const QString& text, int extra) {
    const auto key = ChoiceListOfRow(grid.Tag(), row, extra, GetYotoKind());
    if (!key) return -1;
    // A list that does not exist in the current state reads as empty texts at every index.
    TComboArray items, threePhase;
    m_choiceLists.Build(*key, *this, items);
    const bool both = SearchesBothHeaterLists(grid.Tag(), row, extra);
    if (both) m_choiceLists.Build(DevListPower3Phase, *this, threePhase);

    // Every item of a long list is tried, not just the first 81: the risers of the drainage
    // grid run to 110 and 130 and each of them must convert back.
    const int tries = std::max<int>({kLeastTries, int(items.size()), int(threePhase.size())});
    const QString wanted = TrimText(text);
    for (int i = 0; i < tries; ++i) {
        if (TrimText(ItemAt(items, i)) == wanted) return i;
        if (both && TrimText(ItemAt(threePhase, i)) == wanted) return i;
    }
    return -1;
}
