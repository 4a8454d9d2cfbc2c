// The value stream and the record lists made of it: any bytes read as a list of named items
// followed by a record list (as project files hold them) or are refused with StreamError, and a
// list that was read writes a stream that reads back to the same bytes.
#include "FuzzProgram.h"

#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "catalogue/ValueStream.h"
#include "platform/Errors.h"

#include <QBuffer>

namespace {

template <class List> QByteArray Saved(const List& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    list.SaveToStream(buffer);
    return buffer.data();
}

template <class List> void RequireRoundTrip(const List& list, const char* what) {
    const QByteArray saved = Saved(list);
    QByteArray copy = saved;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    List again;
    try {
        again.LoadFromStream(buffer);
    } catch (const VamError&) {
        FuzzRequire(false, what);
    }
    FuzzRequire(Saved(again) == saved && buffer.atEnd(), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = InputBytes(data, size);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TDataList items;
        TDataRecList records;
        try {
            items.LoadFromStream(buffer);
            RequireRoundTrip(items, "a list of items written reads back the same");
            records.LoadFromStream(buffer);
            RequireRoundTrip(records, "a record list written reads back the same");
        } catch (const VamError&) {
        }
    }
    // The same bytes as bare values, one after another, up to the first that does not read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ValueReader reader(buffer);
    try {
        while (!buffer.atEnd())
            reader.ReadVariant();
    } catch (const VamError&) {
    }
    return 0;
}
