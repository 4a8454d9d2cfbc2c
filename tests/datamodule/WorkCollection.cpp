/*
 * Fills the work dataset from the summary grid and the breakdown grids. CollectTradeIntoWork
 * empties the dataset, writes the chosen summary rows with a grand total, then filters the
 * breakdown grid of each switched-on module and hands it to AppendGridToWork, which adds its lines
 * and a subtotal. Both parts end in PadPage, so the next one starts on a new page.
 */
#include "WorkCollection.h"

#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"

#include <QStringList>

namespace {

constexpr int kLinesPerPage = 48;

// Fields from "mei" to "biko"; texts with grouping commas go in as their numbers.
const QStringList kTextFields{"mei", "siyo", "tai", "su", "tan", "kin", "bu", "nin", "biko"};

// Grouping commas would spoil a number, so "1,234" goes in as "1234". Names and remarks keep
// theirs, as in "A:0.050,B:0.030".
void SetField(ClientDataSet& ds, const QString& field, const QString& text) {
    QString t = text;
    if (field != "mei" && field != "siyo" && field != "tai" && field != "biko") t.remove(',');
    ds.FieldByName(field).SetAsString(t);
}

// A count of 50 gets 46 blank records up to 96; a count already at a multiple of 48 gets none.
void PadPage(ClientDataSet& ds, int& lines) {
    while (lines % kLinesPerPage != 0) {
        ds.Append();
        ds.FieldByName("mei").SetAsString(" ");
        ds.FieldByName("siyo").SetAsString(" ");
        ds.Post();
        ++lines;
    }
}

} // namespace

void AppendGridToWork(TDM1& dm1, const StringGrid& grid, bool clearFirst) {
    ClientDataSet& ds = dm1.cdsWork;
    if (clearFirst) {
        ds.SetFiltered(false);
        ds.EmptyDataSet();
    }
    const QString code = grid.Cells(1, 1), kno = grid.Cells(12, 1);
    // The sum starts at row 3, below the heading and the legend line. The grid's last row is the
    // blank one and is left out here and in the loop.
    const long double sum = grid.ColumnSum(7, 3, grid.RowCount() - 2);
    int lines = 0;
    for (int r = 1; r <= grid.RowCount() - 2; ++r) {
        ds.Append();
        const QString c = grid.Cells(1, r);
        SetField(ds, "code", c.contains("計") ? QString() : c);
        SetField(ds, "kno", grid.Cells(12, r));
        for (int i = 0; i < kTextFields.size(); ++i)
            SetField(ds, kTextFields[i], grid.Cells(2 + i, r));
        ds.Post();
        // Counts within the page: after 48 comes 1 again.
        lines = lines % kLinesPerPage + 1;
    }
    if (lines == kLinesPerPage) {
        ds.Last();
        ds.Delete();
    }
    ds.Append();
    SetField(ds, "code", code);
    SetField(ds, "kno", kno);
    ds.FieldByName("mei").SetAsString("          計");
    for (const char* f : {"siyo", "tai", "su", "tan"})
        ds.FieldByName(f).SetAsString("0");
    ds.FieldByName("kin").SetAsString(QString::number(qint64(sum)));
    ds.Post();
    lines = lines == kLinesPerPage ? kLinesPerPage : lines + 1;
    PadPage(ds, lines);
}

void CollectTradeIntoWork(TDM1& dm1, StringGrid& summary) {
    ClientDataSet& ds = dm1.cdsWork;
    ds.SetFiltered(false);
    ds.EmptyDataSet();
    const int total = dm1.CalcSummaryUnitCosts(summary, 7);
    int lines = 0;
    auto amount = [&](int r) { return TDM1::TextToValue(summary.Cells(7, r)); };
    for (int r = 1; r <= summary.RowCount() - 2; ++r) {
        // Rows 1 and 2 go in whatever their amount; a later row needs an amount above 0 and must
        // not be switched to "N".
        if (!((summary.Cells(1, r) != "N" && amount(r) > 0) || r == 1 || r == 2)) continue;
        ds.Append();
        SetField(ds, "code", summary.Cells(0, r));
        SetField(ds, "kno", summary.Cells(0, r));
        for (int i = 0; i < 6; ++i)
            SetField(ds, kTextFields[i], summary.Cells(2 + i, r));
        if (!summary.Cells(8, r).isEmpty()) SetField(ds, "biko", summary.Cells(10, r));
        ds.Post();
        ++lines;
    }
    for (int i = 0; i < 2; ++i) {
        ds.Append();
        ds.FieldByName("code").SetAsInteger(0);
        ds.FieldByName("kno").SetAsInteger(5998);
        ds.FieldByName("sno").SetAsInteger(0);
        ds.Post();
        ++lines;
    }
    ds.Append();
    ds.FieldByName("mei").SetAsString("          合計");
    for (const char* f : {"siyo", "tai", "su", "tan"})
        ds.FieldByName(f).SetAsString("0");
    ds.FieldByName("kin").SetAsInteger(total);
    ds.Post();
    ++lines;
    PadPage(ds, lines);
    for (int r = 3; r <= summary.RowCount() - 2; ++r) {
        // Stricter than the summary above: only "Y" brings a breakdown.
        if (summary.Cells(1, r) != "Y" || amount(r) <= 0) continue;
        // The last digit is cut off: 3227 belongs to module 322.
        const int module = int(TDM1::TextToValue(summary.Cells(0, r))) / 10;
        StringGrid* grid = dm1.BreakdownGridOfModule(module);
        if (!grid) continue;
        grid->SetFilterActive(false);
        // AppendGridToWork isn't told the module, so this filter on column 12 is what limits it to
        // the lines of this work item. It stays on afterwards.
        grid->SetFilterCondition(12, TDM1::KnoFilterText(module, false));
        grid->SetFilterActive(true);
        AppendGridToWork(dm1, *grid, false);
    }
}
