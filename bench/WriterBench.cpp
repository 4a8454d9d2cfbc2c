// A work item of 1,000 breakdown lines written through the line writer: heading, second line,
// priced items from the master, and the cost lines of the section's end.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ClientDataSet.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

void DefineMaster(ClientDataSet& ds) {
    ds.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("cd"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("mei"), FieldType::String, 40);
    ds.AddFieldDef(QStringLiteral("siyo"), FieldType::String, 40);
    ds.AddFieldDef(QStringLiteral("tai"), FieldType::String, 6);
    ds.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    ds.AddFieldDef(QStringLiteral("bu"), FieldType::Float);
    ds.AddFieldDef(QStringLiteral("biko"), FieldType::String, 30);
    ds.CreateDataSet();
}

void AddZai(ClientDataSet& ds, int code, int cd, const QString& mei, const QString& tai, double tan,
            double bu) {
    ds.Append();
    ds.FieldByName(QStringLiteral("code")).SetAsInteger(code);
    ds.FieldByName(QStringLiteral("cd")).SetAsInteger(cd);
    ds.FieldByName(QStringLiteral("mei")).SetAsString(mei);
    ds.FieldByName(QStringLiteral("siyo")).SetAsString(QStringLiteral("20A"));
    ds.FieldByName(QStringLiteral("tai")).SetAsString(tai);
    ds.FieldByName(QStringLiteral("tan")).SetAsFloat(tan);
    ds.FieldByName(QStringLiteral("bu")).SetAsFloat(bu);
    ds.Post();
}

void BM_WriteThousandBreakdownLines(benchmark::State& state) {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    // The master as the data module keeps it: in the order of its codes.
    ClientDataSet& master = dm1.CDSetNewM;
    master.BeforeInsert = nullptr;
    DefineMaster(master);
    master.SetIndexFieldNames(QStringLiteral("code"));
    const QString pipe = QString::fromUtf8("硬質塩化ビニルライニング鋼管");
    for (int i = 0; i < 990; ++i)
        AddZai(master, 11001 + i, 21, pipe, QString::fromUtf8("ｍ"), 1000 + i, 0.05);
    AddZai(master, 10321, 0, QString::fromUtf8("屋外給水設備工事"), {}, 0, 0);
    AddZai(master, 10600, 841, QString::fromUtf8("雑材消耗品"), QString::fromUtf8("式"), 0, 0);
    AddZai(master, 10770, 851, QString::fromUtf8("配管工"), QString::fromUtf8("人"), 0, 0);
    for (int code : {10835, 10843, 10850})
        AddZai(master, code, 0, QString::fromUtf8("経費"), {}, 0, 0);
    // The project rates: labour 20,000 yen a man-day, 5 % for the cost lines.
    StringGrid& rates = fm1.MOGrid81;
    rates.SetColCount(8);
    rates.SetRowCount(5);
    const struct {
        const char* code;
        int col;
        const char* value;
    } rows[] = {{"10770", 5, "20000"}, {"10835", 6, "0.05"}, {"10843", 6, "0.05"}, {"10850", 6, "0.05"}};
    for (int r = 0; r < 4; ++r) {
        rates.SetCells(0, r + 1, QString::fromLatin1(rows[r].code));
        rates.SetCells(rows[r].col, r + 1, QString::fromLatin1(rows[r].value));
    }
    StringGrid& grid = fm1.FrameMu304.tmsCGridMu;
    for (auto _ : state) {
        grid.SetFilterActive(false);
        grid.SetRowCount(2);
        grid.SetFilterCondition(12, TDM1::KnoFilterText(321, true));
        grid.SetFilterActive(true);
        TDataWriteRec rec;
        TFm1::ClearWriteRec(rec);
        rec.Started = 1;
        rec.Count = 321000;
        dm1.WriteMeiLine(grid, 0, 321, 10321, 3210, 0, 0, rec, {});
        dm1.WriteMeiLine(grid, 0, 321, 0, 3211, 0, 0, rec, {});
        for (int i = 0; i < 990; ++i)
            dm1.WriteMeiLine(grid, 10, 321, 11001 + i, 3212, 0, 321002 + i, rec, {});
        for (int code : {10600, 10770, 10835, 10843, 10850})
            dm1.WriteMeiLine(grid, 0, 321, code, 3212, 0, 0, rec, {});
        benchmark::DoNotOptimize(rec.Total);
    }
    state.counters["lines"] = grid.RowCount() - 2;
}
BENCHMARK(BM_WriteThousandBreakdownLines)->Unit(benchmark::kMillisecond);

} // namespace
