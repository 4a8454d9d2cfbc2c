// The device lists of the per-dwelling electrical grid registered with the data module; the
// conversions reach them by the dwelling device rows of the dispatch.
#include "datamodule/SpecLists.h"

#include "vocabulary/DeviceLists.h"

void RegisterDeviceSpecLists(ChoiceListRegistry& registry) {
    for (const DeviceList& list : DeviceLists()) {
        const std::span<const DeviceItem> devices = list.items;
        registry.Register(list.key, [devices](TDM1&, TComboArray& items) {
            for (const DeviceItem& device : devices)
                items.append(QString::fromUtf16(device.text));
            return true;
        });
    }
}
