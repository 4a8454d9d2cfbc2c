// The breakdown-line writer of the data module and the material lookups it shares with the
// breakdown frame.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/MeiLineWriter.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/StringGrid.h"

#include <exception>

void TDM1::WriteMeiLine(StringGrid& grid, int qty, int module, int code, int kno, int reserved, int serial,
                        TDataWriteRec& rec, const QString& text) {
    Q_UNUSED(reserved);
    // A failing line leaves the run as it was before it: no row, no sums, no line number.
    const TDataWriteRec before = rec;
    const int rowsBefore = grid.RowCount();
    try {
        MeiLineWriter(*this, grid, qty, module, code, kno, serial, rec, text).Run();
        return;
    } catch (const std::exception&) {
    }
    // Restoring comes before the message, so the count shown there is the one from before the
    // failing line.
    rec = before;
    // Removal starts at the row that was last before the call and takes as many rows as were
    // added: 5 rows before and 7 after give RemoveRows(4, 2).
    if (grid.RowCount() > rowsBefore) grid.RemoveRows(rowsBefore - 1, grid.RowCount() - rowsBefore);
    int row = 0;
    QString heading;
    GetModuleHeading(module, row, heading);
    m_fm1.ShowMessage(QStringLiteral("申し訳ございません。\r\n  書き込みエラーです。\r\n\r\n ( %1 /%2 )")
                          .arg(rec.Count)
                          .arg(heading),
                      MsgIcon::Confirmation, {MsgButton::OK});
}

void TDM1::LookupZaiFields(int code, int module, int& cd, QString& mei, QString& siyo, QString& tai,
                           double& tan, double& bu, QString& biko) {
    cd = 0;
    tan = bu = 0;
    mei.clear();
    siyo.clear();
    tai.clear();
    biko.clear();
    const auto notFound = [this] {
        m_fm1.StatusBar1.SetSimpleText(QStringLiteral(" 該当するデータが有りません"));
    };
    // Module 499 still reads CDSetNewM, 500 is the first to read CDSetNewE.
    ClientDataSet& master = module > 499 ? CDSetNewE : CDSetNewM;
    try {
        // FillZaiPriceGrids filters these same masters to priced rows, so the filter goes off
        // before the search. A code of 0 or less then returns cleared outputs without a status
        // text.
        master.SetFiltered(false);
        master.First();
        if (code <= 0) return;
        const std::vector<FieldValue> v =
            master.Lookup(QStringLiteral("code"), code, QStringLiteral("code;cd;mei;siyo;tai;tan;bu;biko"));
        // The values come in the order of the field list, so v[0] is the code itself and goes
        // unused. Any other number of values counts as not found and leaves the outputs cleared.
        if (v.size() != 8) return notFound();
        cd = v[1].AsInteger();
        mei = v[2].AsString();
        siyo = v[3].AsString();
        tai = v[4].AsString();
        tan = v[5].AsFloat();
        bu = v[6].AsFloat();
        biko = v[7].AsString();
    } catch (const VamError&) {
        notFound();
    }
}

double TDM1::ParseSlotCounts(const QString& text, double& b, int reserved, double& e, double& d, double& c) {
    Q_UNUSED(reserved);
    b = e = d = c = 0;
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    // Each count stands before its letter: a F, b M, c E, d R, e T.
    double counts[5] = {0, 0, 0, 0, 0};
    int from = 0;
    const QLatin1Char letters[5] = {QLatin1Char('F'), QLatin1Char('M'), QLatin1Char('E'), QLatin1Char('R'),
                                    QLatin1Char('T')};
    for (int i = 0; i < 5; ++i) {
        // Each search starts behind the previous letter, and a missing letter ends the parsing.
        // "2F1M3E" returns 2 with b = 1, c = 3, d = e = 0; "2F3E" stops at the missing M, so only
        // the 2 is read.
        const int at = t.indexOf(letters[i], from);
        if (at < 0) break;
        counts[i] = TextToValue(t.mid(from, at - from));
        from = at + 1;
    }
    b = counts[1];
    c = counts[2];
    d = counts[3];
    e = counts[4];
    return counts[0];
}
