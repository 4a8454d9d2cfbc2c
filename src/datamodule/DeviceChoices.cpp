/*
 * Resolves a chosen item index of the Tag 51 grid to the device's text or to its material and box
 * codes. Both functions check the grid and the building use, get a list key for the row kind, and
 * read the item at that index from the device list found.
 */
#include "datamodule/DeviceChoices.h"

#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/DeviceLists.h"

namespace {

// The mechanical master's code for no material.
constexpr int kMechanicalBlankCode = 10989;

} // namespace

QString DeviceIndexToText(TDM1& dm1, StringGrid& grid, int rowKind, int index, int commonRoom) {
    if (grid.Tag() != 51) return QString();
    const int kind = dm1.GetYotoKind();
    // Kind 0 leaves before the index check below, so a negative index reaches SpecIndexToText as
    // it is.
    if (kind == 0) return dm1.SpecIndexToText(grid, rowKind, index, commonRoom);
    if (kind != 2 || index < 0) return QString();
    const auto key = CareDeviceListOfKind(rowKind);
    const DeviceList* list = key ? FindDeviceList(*key) : nullptr;
    if (!list || index >= int(list->items.size())) return QString();
    return QString::fromUtf16(list->items[size_t(index)].text);
}

int DeviceMaterialCode(TDM1& dm1, const StringGrid& grid, int rowKind, int index, int commonRoom, int& box) {
    const int blank = grid.Tag() < 50 ? kMechanicalBlankCode : BlankCode;
    // Set before the first return, so box holds a code on every path.
    box = blank;
    if (grid.Tag() != 51 || dm1.GetYotoKind() != 0 || rowKind < 18 || rowKind > 45) return blank;
    const auto key = ChoiceListOfRow(51, rowKind, commonRoom, 0);
    const DeviceList* list = key ? FindDeviceList(*key) : nullptr;
    if (!list) return blank;
    if (index < 0 || index >= int(list->items.size())) {
        box = BlankCode;
        return BlankCode;
    }
    const DeviceItem& device = list->items[size_t(index)];
    // A list of another shape leaves box at the blank code.
    if (list->shape == DeviceListShape::Boxed) box = device.box;
    return device.code;
}
