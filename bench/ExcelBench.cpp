// "xls出力" of a trade: the breakdown workbook of 3,000 collected lines, with its material master
// of 2,000 records, the formulas of every line and the file written through the save dialog.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ClientDataSet.h"
#include "support/FixtureMaster.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

// A zero in code or in one of the amounts stands for a field left unset, not for a stored 0;
// Append makes that distinction.
struct Line {
    int code;
    const char* mei;
    const char* tai;
    double su, tan, kin, bu, nin;
    const char* biko;
};

// One work item's block as the collection leaves it, its subtotal last.
const Line kBlock[] = {
    {10020, " # 給水設備工事", "", 0, 0, 0, 0, 0, "【26.12.16 10:00】"},
    {0, "", "", 0, 0, 0, 0, 0, " (cd)､掛率､他"},
    {11001, "硬質塩ビ管", "ｍ", 10, 500, 5000, 0.05, 0.5, " (11) 0.85 b"},
    {11002, "同上継手・接合材", "式", 1, 1000, 1000, 0, 0, " (21)  0.20 b"},
    {11003, "同上支持材", "式", 1, 500, 500, 0, 0, " (22)  0.10 b"},
    {14001, "洗面器", "組", 2, 20000, 40000, 1.2, 2.4, " (41) 0.90 A"},
    {14002, "大便器", "組", 2, 30000, 60000, 1.5, 3.0, " (41) 0.90 A"},
    {10761, "雑材料消耗品", "式", 1, 3000, 3000, 40000, 6500, " A:0.050,B:0.100"},
    {10761, "", "", 0, 0, 0, 0, 0, ""},
    {10790, "配管工", "人", 1, 75000, 75000, 2.9, 2.9, " @ 25,000"},
    {10845, "現場経費", "式", 1, 10000, 10000, 0, 0, " (  ) 0.080"},
    {10850, "一般管理費", "式", 1, 9000, 9000, 0, 0, " (  ) 0.070"},
    {10850, "", "", 0, 0, 0, 0, 0, ""},
    {10020, "          計", "0", 0, 0, 203500, 0, 0, ""},
};

// Adds one line to work, which must already be created. Numbers are written only when above zero,
// so headings and blank lines keep those fields unset, while the three texts are set even when
// empty.
void Append(ClientDataSet& work, const Line& l, int kno) {
    work.Append();
    if (l.code > 0) work.FieldByName("code").SetAsInteger(l.code);
    work.FieldByName("kno").SetAsInteger(kno);
    work.FieldByName("mei").SetAsString(QString::fromUtf8(l.mei));
    work.FieldByName("tai").SetAsString(QString::fromUtf8(l.tai));
    if (l.su > 0) work.FieldByName("su").SetAsFloat(l.su);
    if (l.tan > 0) work.FieldByName("tan").SetAsFloat(l.tan);
    if (l.kin > 0) work.FieldByName("kin").SetAsFloat(l.kin);
    if (l.bu > 0) work.FieldByName("bu").SetAsFloat(l.bu);
    if (l.nin > 0) work.FieldByName("nin").SetAsFloat(l.nin);
    work.FieldByName("biko").SetAsString(QString::fromUtf8(l.biko));
    work.Post();
}

void ExportTheBreakdownWorkbookOfATrade(benchmark::State& state) {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    ClientDataSet& master = dm1.CDSetNewM;
    // The handler comes off before the first record is added, so that it does not run on the 2,000
    // insertions below.
    master.BeforeInsert = nullptr;
    fixturemaster::Define(master);
    // Gives codes 11001 to 13000. Of the codes in kBlock, only 11001 to 11003 fall in that range;
    // the fixtures 14001 and 14002 and the 10xxx lines get no record here.
    for (int i = 0; i < 2000; ++i)
        fixturemaster::Add(master, 11001 + i, 21, QString::fromUtf8("材料"), QString::fromUtf8("個"),
                           1500 + i, 0.1);
    ClientDataSet& work = dm1.cdsWork;
    work.CreateDataSet();
    // The work file opens with 48 blank lines of kno 0, and they count towards the 3,000 tested
    // below.
    for (int i = 0; i < 48; ++i)
        Append(work, {0, " ", "", 0, 0, 0, 0, 0, ""}, 0);
    // The count is tested only between whole blocks, so no block is cut short: 48 blank lines and
    // 211 blocks of 14 make 3,002 lines, which is what the "lines" counter shows. Each block gets
    // its own kno, from 3210 up in tens to 5310.
    for (int block = 0; work.RecordCount() < 3000; ++block)
        for (const Line& l : kBlock)
            Append(work, l, 3210 + block * 10);
    const QString path = folder.filePath("Pip3_.xlsx");
    for (auto _ : state) {
        // Each export asks for a file name, so one path is queued per pass, ahead of the call. The
        // path is the same each time.
        services.files.QueuePath(path);
        dm1.ExportTradeWorkbook(300);
    }
    state.counters["lines"] = work.RecordCount();
    // dm1 is declared after fm1 and so is destroyed first; clearing the pointer keeps fm1 from
    // holding a dead module while it is torn down itself.
    fm1.DM1 = nullptr;
}

} // namespace

BENCHMARK(ExportTheBreakdownWorkbookOfATrade)->Unit(benchmark::kMillisecond);
