#include "datamodule/ZaiPriceGrids.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"

namespace {

// The priced range of each master (rate, labour and cost rows), plus two heading rows that are
// copied even without a price.
const QString kFilterM = QStringLiteral(
    "((code>='10503')and(code<'10900')and((tan>0)or(bu>0)))OR((code='10503')or(code='10600'))");
const QString kFilterE = QStringLiteral(
    "((code>='30510')and(code<'30900')and((tan>0)or(bu>0)))OR((code='30510')or(code='30551'))");

const char* const kFields[] = {"code", "cd", "mei", "siyo", "tai", "tan", "bu", "biko"};

void FillOne(TFm1& fm1, TDM1& dm1, ClientDataSet& master, const QString& filter, StringGrid& grid,
             int number) {
    try {
        master.SetFilter(filter);
        master.SetFiltered(true);
        master.First();
        // A master without a priced record leaves an empty grid, not the rows of the last fill.
        grid.SetRowCount(2);
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, 1, QString());
        for (int i = 1; !master.Eof(); ++i) {
            grid.SetRowCount(i + 1);
            FillZaiPriceRow(fm1, dm1, number, i);
            master.Next();
        }
        master.SetFiltered(false);
        master.First();
    } catch (const VamError& e) {
        // The master must not stay filtered to the priced rows after a failure.
        try {
            master.SetFiltered(false);
        } catch (const VamError&) {
        }
        throw DatabaseError(TDM1::NamedAfter(master, e.Message()));
    }
}

} // namespace

void LayoutZaiPriceGrid(StringGrid& grid) {
    static const char* const headers[] = {"code", "cd",       "名 称 ・ 項 目", "仕 様 ・ 他",
                                          "単位", "単価[円]", " 歩掛  [掛率]",  "備  考"};
    static const int widths[] = {45, 32, 160, 160, 36, 72, 64, 120};
    grid.BeginUpdate();
    grid.SetColCount(8);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(5);
    for (int c = 0; c < 8; ++c) {
        grid.SetHeader(c, QString::fromUtf8(headers[c]));
        grid.SetColWidth(c, widths[c]);
    }
    grid.SetColumnAlignment(5, Qt::AlignRight);
    grid.SetColumnAlignment(6, Qt::AlignRight);
    grid.SetColumnEditor(5, edPositiveNumeric);
    grid.SetColumnEditor(6, edFloat);
    grid.SetHint(QStringLiteral(
        "■■　この表内の 『単価』・『歩掛』欄の数値は、現在の物件にのみ 適用となります。　■■   ( "
        "この表は､ マスターデータ表からの部分コピーにて作成されています ) "));
    grid.EndUpdate();
}

void FillZaiPriceGrids(TFm1& fm1, TDM1& dm1, int which) {
    if (which == 0 || which == 1) FillOne(fm1, dm1, dm1.CDSetNewM, kFilterM, fm1.MOGrid81, 81);
    if (which == 0 || which == 2) FillOne(fm1, dm1, dm1.CDSetNewE, kFilterE, fm1.MOGrid82, 82);
}

void FillZaiPriceRow(TFm1& fm1, TDM1& dm1, int gridNumber, int row) {
    if (gridNumber != 81 && gridNumber != 82) return;
    ClientDataSet& master = gridNumber == 81 ? dm1.CDSetNewM : dm1.CDSetNewE;
    StringGrid& grid = gridNumber == 81 ? fm1.MOGrid81 : fm1.MOGrid82;
    try {
        for (int c = 0; c < 8; ++c)
            grid.SetCells(c, row, master.FieldByName(QString::fromLatin1(kFields[c])).AsString());
    } catch (const VamError&) {
        // The record is named by its code, as the message says; by its place in the filtered
        // master only when even the code cannot be read.
        QString id;
        try {
            id = master.FieldByName(QStringLiteral("code")).AsString();
        } catch (const VamError&) {
        }
        if (id.isEmpty()) id = QString::number(master.RecNo());
        fm1.ShowMessage(QStringLiteral("材料ﾌｧｲﾙ Code= ") + id + QStringLiteral(" で書込みｴﾗｰ"),
                        MsgIcon::Confirmation, {MsgButton::OK});
    }
}
