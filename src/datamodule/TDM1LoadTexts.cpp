// Readers of the numbers that equipment and specification texts carry.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

namespace {

int WholeValue(const QString& text) {
    return RoundInt(TDM1::TextToValue(text));
}

} // namespace

double TDM1::ParseLoadText(const QString& text, int& size, int mode, int& units) const {
    // The markers are found by byte position, as the texts are cut in code page 932.
    const QString phi = QStringLiteral("φ"), times = QStringLiteral("×");
    const int phiPos = bytetext::Pos(phi, text);
    size = phiPos > 0 ? WholeValue(bytetext::Left(text, phiPos - 1)) : 0;

    double rating = 0;
    const int kwPos = bytetext::Pos(QStringLiteral("kw"), text);
    if (kwPos > 0) {
        // A rating written without "×" ("5.5kw") is read from the start of the text.
        const int timesPos = bytetext::Pos(times, text);
        const int from = timesPos > 0 ? timesPos + bytetext::Length(times) : 1;
        if (kwPos > from) rating = TextToValue(bytetext::Mid(text, from, kwPos - from));
    }

    int count = 1;
    if (const int dashPos = bytetext::Pos(QStringLiteral("-"), text); dashPos > 0)
        count = WholeValue(bytetext::Mid(text, dashPos + 1, 1));

    units = 1;
    if (mode == 1) {
        // The pump units of the water-supply pump; none known without the pump-and-tank grid.
        const StringGrid* pumps = m_fm1.Registry().FindAs<StringGrid>(QStringLiteral("tmsC346"));
        units = pumps ? GetCellNum(*pumps, 5, 1) : 0;
    }
    return static_cast<double>(static_cast<long double>(rating) * count);
}
