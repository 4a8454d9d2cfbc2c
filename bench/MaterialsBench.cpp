// The materials page and the catalogue viewer: a master CSV file of 10,000 rows imported and merged
// into a master of 10,000 records (and the master written back), and the catalogue viewer filled
// for the larger catalogue of the two sample building uses.
#include "app/CatalogueViewer.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/MasterCsv.h"
#include "datamodule/TDM1.h"
#include "platform/FileBytes.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The size of both the master and the CSV file, which use the same codes, 10001 to 20000.
constexpr int kRows = 10000;

// A mechanical master of kRows records in the program folder, the shipped electrical one and the
// pump tables beside.
void WriteLargeMaster(const TestFolder& folder) {
    // QFile::copy does not create folders, so this one must exist before the copies and the save
    // below.
    QDir().mkpath(folder.filePath(QStringLiteral("Vam_Data")));
    const QDir shipped(TestFolder::sourcePath(QStringLiteral("data/Vam_Data")));
    // The filter leaves out the shipped ZaiDatM.xml, because the master built below is saved under
    // that name.
    for (const QString& name :
         shipped.entryList({QStringLiteral("ZaiDatE.xml"), QStringLiteral("Pump*.csv")}, QDir::Files))
        QFile::copy(shipped.filePath(name), folder.filePath(QStringLiteral("Vam_Data/") + name));
    ClientDataSet master;
    master.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    master.AddFieldDef(QStringLiteral("cd"), FieldType::Integer);
    for (const char* name : {"pmei", "mei", "siyo"})
        master.AddFieldDef(QString::fromLatin1(name), FieldType::String, 30);
    master.AddFieldDef(QStringLiteral("tai"), FieldType::String, 6);
    master.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    master.AddFieldDef(QStringLiteral("bu"), FieldType::Float);
    master.AddFieldDef(QStringLiteral("biko"), FieldType::String, 30);
    master.AddFieldDef(QStringLiteral("gazo"), FieldType::Blob);
    master.CreateDataSet();
    for (int i = 0; i < kRows; ++i) {
        master.Append();
        // Consecutive codes, the same ones BM_ImportMasterCsv gives its rows. Fields not set here,
        // such as siyo and bu, stay unset, while the CSV rows bring values for those two.
        master.FieldByName(QStringLiteral("code")).SetAsInteger(10001 + i);
        master.FieldByName(QStringLiteral("mei")).SetAsString(QStringLiteral("鋼管 %1").arg(i));
        master.FieldByName(QStringLiteral("tan")).SetAsInteger(100 + i);
        master.Post();
    }
    master.SaveToFile(folder.filePath(QStringLiteral("Vam_Data/ZaiDatM.xml")));
}

void BM_ImportMasterCsv(benchmark::State& state) {
    TestFolder folder;
    WriteLargeMaster(folder);
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    // Must follow WriteLargeMaster, since the data module loads the masters from the program
    // folder when it starts.
    dm1.DataModuleCreate();
    fm1.GoToStep(8);
    fm1.ShineBtn5.Click();
    // Nine columns in the order of the master's fields, without gazo. Each row meets a record of
    // the same code with a price 100 higher: 10001 has 100 in the master and 200 here. The inch
    // mark in the name is a double quote, so the CSV text has to escape it and the import has to
    // undo that.
    std::vector<QStringList> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({QString::number(10001 + i), QStringLiteral("0"), QString(),
                        QStringLiteral("管 1/2\" %1").arg(i), QStringLiteral("SGP"), QStringLiteral("m"),
                        QString::number(200 + i), QStringLiteral("0.5"), QString()});
    const QString csv = folder.filePath(QStringLiteral("ZaiDatM.csv"));
    filebytes::Write(csv, mastercsv::Build(rows));
    for (auto _ : state) {
        // Each import uses up one file name and one Yes, so both are queued again in every pass,
        // before the click that asks for them.
        services.files.QueuePath(csv);
        services.messages.QueueAnswer(ModalResult::Yes);
        fm1.SpBtnZaiCsI.Click();
    }
    benchmark::DoNotOptimize(dm1.CDSetNewM.RecordCount());
    // The data module is shut down while fm1 still points to it, and the pointer is cleared
    // afterwards, before dm1 goes out of scope ahead of fm1.
    dm1.DataModuleDestroy();
    fm1.DM1 = nullptr;
}
BENCHMARK(BM_ImportMasterCsv)->Unit(benchmark::kMillisecond);

void BM_ShowDListPage(benchmark::State& state) {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    // The larger catalogue of the two sample uses.
    int largest = 0, kind = 0;
    // Setting a sample also rebuilds DList, so its count can be read straight away. On a tie the
    // first use is kept.
    for (int k : {0, 1}) {
        SetSampleBuken(fm1, k);
        if (fm1.DList.Count() > largest) {
            largest = fm1.DList.Count();
            kind = k;
        }
    }
    // The loop leaves the last use tried in place, so the larger one is set again before timing
    // starts.
    SetSampleBuken(fm1, kind);
    for (auto _ : state)
        ShowDListPage(fm1);
    state.counters["entries"] = fm1.DList.Count();
}
BENCHMARK(BM_ShowDListPage)->Unit(benchmark::kMillisecond);

} // namespace
