// Work item 462 of an apartment house: the room air conditioners of the dwelling types and the
// units of the common rooms, counted into the fixed entries of the block.
#include "trades/hvac/KuchoKiki462.h"

#include "app/TFm1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

namespace {

constexpr int kPrivatePart = 10926;
constexpr int kCommonPart = 10927;

// The code in a model cell: the material code stands in its first characters.
int ModelCode(const QString& modelText) {
    return Uchi462Val(QStringLiteral("0") + bytetext::Left(modelText, 6));
}

} // namespace

void AddJuukoAcQty(TFm1& fm1, const QString& modelText, int count, int afterSerial, int multiplier) {
    const int code = ModelCode(modelText);
    fm1.AddDListQty(462, code, CheckedInt32(qint64(count) * multiplier), afterSerial, 0);
    // The panel, remote control and accessories of a two-way cassette: a line without a quantity.
    if (code >= 24331 && code <= 24367) fm1.AddDListQty(462, code + 1, -1, afterSerial, 0);
}

bool CalcJuukoAcQty(TFm1& fm1) {
    // The common rooms: entrance hall, lift halls, corridors and the other rooms.
    const StringGrid& common = fm1.MOGrid41b;
    int s = fm1.GetDListSerial(462, kCommonPart, 0);
    for (int i = 1; i <= 2; ++i) {
        for (const int c : {2, 4, 6, 12}) {
            if (c >= common.ColCount()) continue;
            const QString name = TrimText(common.Cells(c, i));
            const int n = Uchi462Val(common.Cells(c + 1, i));
            if (n <= 0 || name.isEmpty()) continue;
            AddJuukoAcQty(fm1, name, n, s, 1);
            fm1.SetDListQty(462, kCommonPart, 1, 0, 0, QString());
        }
    }
    // The dwelling types: units per dwelling times the dwellings of the type (header row).
    const StringGrid& dwelling = fm1.MOGrid41;
    s = fm1.GetDListSerial(462, kPrivatePart, 0);
    for (int i = 1; i <= 2; ++i) {
        for (int c = 2; c <= 22; c += 2) {
            const int d = Uchi462Val(dwelling.Cells(c + 1, 0));
            const int n = Uchi462Val(dwelling.Cells(c + 1, i));
            const QString name = TrimText(dwelling.Cells(c, i));
            if (n <= 0 || name.isEmpty()) continue;
            AddJuukoAcQty(fm1, name, n, s, d);
            fm1.SetDListQty(462, kPrivatePart, 1, 0, 0, QString());
        }
    }
    return true;
}
