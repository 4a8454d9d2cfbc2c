// The value stream and the record lists made of it: any bytes read as a list of named items
// followed by a record list (as project files hold them) or are refused with StreamError, and a
// list that was read writes a stream that reads back to the same bytes.
#include "FuzzProgram.h"

#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "catalogue/ValueStream.h"
#include "platform/Errors.h"

#include <QBuffer>

#include <cstdio>

namespace {

template <class List> QByteArray Saved(const List& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    list.SaveToStream(buffer);
    return buffer.data();
}

template <class List> List Loaded(QByteArray bytes, const char* what) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    List list;
    try {
        list.LoadFromStream(buffer);
    } catch (const VamError&) {
        FuzzRequire(false, what);
    }
    FuzzRequire(buffer.atEnd(), what);
    return list;
}

// A list written and read back keeps its texts and numbers (a text may come back in another of the
// stream's text encodings), and from then on writes the same bytes every time.
template <class List> void RequireRoundTrip(const List& list, const char* what) {
    const QByteArray second = Saved(Loaded<List>(Saved(list), what));
    const QByteArray third = Saved(Loaded<List>(second, what));
    if (third != second)
        std::fprintf(stderr, "written again:\n%s\n%s\n", second.toHex().constData(),
                     third.toHex().constData());
    FuzzRequire(third == second, what);
}

void RequireSameItems(const TDataList& a, const TDataList& b) {
    FuzzRequire(a.Count() == b.Count(), "a list of items keeps its count");
    for (int i = 0; i < a.Count(); ++i) {
        TDataItem x, y;
        a.GetItem(i, x);
        b.GetItem(i, y);
        FuzzRequire(x.Name == y.Name && x.Int1 == y.Int1 && x.Int2 == y.Int2 && x.Int3 == y.Int3,
                    "an item keeps its name and numbers");
        if (x.Value.IsText())
            FuzzRequire(y.Value.IsText() && x.Value.TextValue() == y.Value.TextValue(),
                        "an item keeps its text");
    }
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
            RequireSameItems(items, Loaded<TDataList>(Saved(items), "a list of items written reads back"));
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
