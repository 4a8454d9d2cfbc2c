// A material master of 10,000 records: loading and saving its datapacket, and finding a code.
#include "platform/ClientDataSet.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// FillMaster writes this many records and BM_LocateCodeInMaster works out the last code from it,
// so a change of size reaches both.
constexpr int MasterRows = 10000;

// The master layout, filled with texts of the lengths the shipped masters have.
void FillMaster(ClientDataSet& ds) {
    ds.AddFieldDef("code", FieldType::Integer);
    ds.AddFieldDef("cd", FieldType::Integer);
    for (const char* name : {"pmei", "mei", "siyo"})
        ds.AddFieldDef(name, FieldType::String, 30);
    ds.AddFieldDef("tai", FieldType::String, 6);
    ds.AddFieldDef("tan", FieldType::Currency);
    ds.AddFieldDef("bu", FieldType::Float);
    ds.AddFieldDef("biko", FieldType::String, 30);
    ds.AddFieldDef("gazo", FieldType::Blob);
    ds.SetIndexFieldNames("code");
    ds.CreateDataSet();
    for (int i = 0; i < MasterRows; ++i) {
        ds.Append();
        // Codes rise in steps of three, 10001, 10004 and so on up to 39998, so the records are
        // appended already in the order of the code index. BM_LocateCodeInMaster repeats this
        // formula; change both together.
        ds.FieldByName("code").SetAsInteger(10001 + i * 3);
        ds.FieldByName("cd").SetAsInteger(i % 7);
        ds.FieldByName("pmei").SetAsString(QStringLiteral("ＬＥＤ照明器具 %1").arg(i));
        ds.FieldByName("mei").SetAsString(QStringLiteral("硬質塩化ビニルライニング鋼管"));
        ds.FieldByName("siyo").SetAsString(QStringLiteral("SGP-VA 20A ｶﾞｽ管 %1").arg(i % 50));
        ds.FieldByName("tai").SetAsString(QStringLiteral("ｍ"));
        ds.FieldByName("tan").SetAsInteger(1200 + i);
        ds.FieldByName("bu").SetAsFloat(0.05 * (i % 9));
        // One record in four gets a remark; the rest leave the field unset, as gazo is in every
        // record, so the packet holds filled and unset fields side by side.
        if (i % 4 == 0) ds.FieldByName("biko").SetAsString(QStringLiteral("%1台").arg(i % 5));
        ds.Post();
    }
}

struct MasterFile {
    // The members are initialised before this body runs, in the order they are declared: dir has
    // to stay above path, which is built from it, and path is ready when the save needs it.
    MasterFile() {
        ClientDataSet ds;
        FillMaster(ds);
        ds.SaveToFile(path);
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("ZaiDatM.xml"));
};

MasterFile& SharedMasterFile() {
    // Built on the first call and kept until the program ends, so the benchmarks share one file,
    // and its temporary folder outlives them all.
    static MasterFile file;
    return file;
}

void BM_LoadMasterDataPacket(benchmark::State& state) {
    // Fetched ahead of the loop, so that filling and saving the master, if this is the first call,
    // stays out of the measured time.
    const QString path = SharedMasterFile().path;
    ClientDataSet ds(QStringLiteral("CDSetNewM"), 83);
    ds.SetIndexFieldNames(QStringLiteral("code"));
    for (auto _ : state) {
        ds.LoadFromFile(path);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
}
BENCHMARK(BM_LoadMasterDataPacket)->Unit(benchmark::kMillisecond);

void BM_SaveMasterDataPacket(benchmark::State& state) {
    ClientDataSet ds(QStringLiteral("CDSetNewM"), 83);
    ds.LoadFromFile(SharedMasterFile().path);
    // A name of its own beside the shared master: the save must not overwrite ZaiDatM.xml, which
    // the other benchmarks read.
    const QString path = SharedMasterFile().dir.filePath(QStringLiteral("saved.xml"));
    for (auto _ : state)
        ds.SaveToFile(path);
}
BENCHMARK(BM_SaveMasterDataPacket)->Unit(benchmark::kMillisecond);

void BM_LocateCodeInMaster(benchmark::State& state) {
    ClientDataSet ds(QStringLiteral("CDSetNewM"), 83);
    ds.LoadFromFile(SharedMasterFile().path);
    // The code of the record appended last: 10001 + 9999 * 3 = 39998. A search from the front
    // would have to pass the other 9,999 records first.
    const int lastCode = 10001 + (MasterRows - 1) * 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("code"), lastCode));
}
BENCHMARK(BM_LocateCodeInMaster)->Unit(benchmark::kMicrosecond);

} // namespace
