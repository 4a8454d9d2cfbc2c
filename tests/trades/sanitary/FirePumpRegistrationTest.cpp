// A fire pump's duty point registered: its model in the fire-protection grid, its rating and count
// in the power and generator load lists, both lists totalled again.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/FileBytes.h"
#include "trades/LoadLists.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

class FirePumpRegistration : public SanitarySampleFixture {
protected:
    QString Siyo(int code) {
        QString text;
        dm1().LookupZaiSiyo(code, true, text);
        return text;
    }
    // Specification text and code of a fire-protection grid row.
    QStringList SpecRow(const StringGrid& grid, int row) { return {grid.Cells(1, row), grid.Cells(2, row)}; }
    // kW, units and kW × units of a load-list row.
    static QStringList LoadRow(const StringGrid& grid, int row) {
        return {grid.Cells(1, row), grid.Cells(2, row), grid.Cells(3, row)};
    }
    static QString Total(const StringGrid& grid, int col) { return grid.Cells(col, grid.RowCount() - 1); }
    void SprinklerHeading(int index) { dm1().SetCellCode(fm1().tmsC372, 1, index, 2); }
    // The sample property committed, with the load lists as long as the electrical page lays them
    // out: the power list's pump rows up to 14 and the generator list's up to 6, each with its
    // totals row.
    void Commit(int kind) {
        CommitSample(kind);
        fm1().MOGrid54.SetRowCount(17);
        fm1().MOGridGE.SetRowCount(9);
    }
};

TEST_F(FirePumpRegistration, ApartmentSprinklerPumpShowsItsModelAndRatingInBothLists) {
    Commit(0);
    SprinklerHeading(1);
    // 390 L/min at 40 m on the lowest floor: 18013, "50φ×5.5kw" in the sample master.
    EXPECT_EQ(RegisterSpPump(fm1(), 390, 40, 0), 18013);
    EXPECT_EQ(Siyo(18013), QStringLiteral("50φ×5.5kw ｽﾃﾝﾚｽ製 防振架台共"));
    EXPECT_EQ(
        SpecRow(fm1().tmsC372, 7),
        (QStringList{QStringLiteral("50φ×5.5kw ｽﾃﾝﾚｽ製 防振架台共×390L/min×40m"), QStringLiteral("18013")}));
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 11), (QStringList{"5.5", "1", "5.5"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 3), (QStringList{"5.5", "1", "5.5"}));
    EXPECT_EQ(fm1().gSPomp, 18013);
    EXPECT_EQ(Total(fm1().MOGrid54, 0), QStringLiteral("　　　動力 計 [kw]"));
    EXPECT_EQ(Total(fm1().MOGridGE, 0), QStringLiteral("　　　負荷 計 [kw]"));

    // Under the heading "なし" the model and rating stay, the count is 0 in both lists; on the roof
    // the 390 class has no model.
    SprinklerHeading(0);
    EXPECT_EQ(RegisterSpPump(fm1(), 390, 40, 0), 18013);
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 11), (QStringList{"5.5", "0", "0"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 3), (QStringList{"5.5", "0", "0"}));
    SprinklerHeading(1);
    EXPECT_EQ(RegisterSpPump(fm1(), 390, 40, 1), 10980);
    EXPECT_EQ(fm1().tmsC372.Cells(2, 7), QStringLiteral("10980"));
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 11), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 3), (QStringList{"0", "0", "0"}));
}

TEST_F(FirePumpRegistration, FoamPumpKeepsItsOwnModelAndTheSprinklerPumpsStays) {
    Commit(1);
    SprinklerHeading(1);
    EXPECT_EQ(RegisterSpPump(fm1(), 100, 40, 0), 18511); // an office: the ordered table
    EXPECT_EQ(RegisterFoamPump(fm1(), 100, 30), 18511);
    EXPECT_EQ(fm1().gSPomp, 18511);
    EXPECT_EQ(RegisterSpPump(fm1(), 200, 40, 1), 18000); // roof 200 L/min
    EXPECT_EQ(fm1().gSPomp, 18000);
    EXPECT_EQ(fm1().gAwaPomp, 18511);
    EXPECT_EQ(fm1().tmsC372.Cells(1, 12), QStringLiteral("30"));
    EXPECT_EQ(fm1().tmsC372.Cells(1, 13), QStringLiteral("100"));
    EXPECT_EQ(fm1().tmsC372.Cells(4, 14), QStringLiteral("40")); // the bore before "φ"
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 14), (QStringList{"2.2", "1", "2.2"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 6), (QStringList{"2.2", "1", "2.2"}));
}

TEST_F(FirePumpRegistration, AModelWithoutDataIsPassedOverAndNamedInTheHint) {
    Commit(1);
    // The user's table gives 18512 by its code alone.
    const QString table = dataPath(QStringLiteral("PumpFire.csv"));
    QByteArray bytes = filebytes::Read(table);
    const qsizetype at = bytes.indexOf("0,18512,");
    ASSERT_GE(at, 0);
    bytes.replace(at, bytes.indexOf('\r', at) - at, "0,18512");
    filebytes::Write(table, bytes);
    dm1().OpenPumpTables();
    ASSERT_EQ(services().messages.Texts(), QStringList());
    // Above 18511's line at 100 L/min the search passes over 18512 and takes 18513.
    EXPECT_EQ(RegisterFoamPump(fm1(), 100, 44), 18513);
    EXPECT_EQ(fm1().tmsC372.Cells(2, 14), QStringLiteral("18513"));
    EXPECT_EQ(fm1().tmsC372.Cells(3, 14), QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: 18512"));
    EXPECT_NE(LoadRow(fm1().MOGrid54, 14)[0], QStringLiteral("0"));
    // Without the table nothing has data: no fit, no load, and the models in question are named.
    QFile::remove(table);
    dm1().OpenPumpTables();
    EXPECT_EQ(services().messages.Texts().size(), 1);
    EXPECT_EQ(RegisterFoamPump(fm1(), 100, 44), 10980);
    EXPECT_EQ(fm1().tmsC372.Cells(2, 14), QStringLiteral("10980"));
    EXPECT_TRUE(fm1().tmsC372.Cells(3, 14).startsWith(
        QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: 18511, ")));
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 14), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 6), (QStringList{"0", "0", "0"}));
    // A head below 20 m fits nothing at all: 10980.
    EXPECT_EQ(RegisterFoamPump(fm1(), 100, 19), 10980);
    EXPECT_EQ(fm1().tmsC372.Cells(2, 14), QStringLiteral("10980"));
}

TEST_F(FirePumpRegistration, HydrantAndStandpipeBoosterPumps) {
    Commit(1);
    // 150 L/min at 60 m: 17984, "40φ×3.7kw".
    EXPECT_EQ(RegisterHydrantPump(fm1(), 150, 60), 17984);
    EXPECT_EQ(fm1().tmsC371.Cells(1, 5), QStringLiteral("60"));
    EXPECT_EQ(fm1().tmsC371.Cells(2, 7), QStringLiteral("17984"));
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 10), (QStringList{"3.7", "1", "3.7"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 2), (QStringList{"3.7", "1", "3.7"}));
    EXPECT_EQ(fm1().gXPomp, 17984);
    // A flow that is no hydrant class: 10980 and "0" rows.
    EXPECT_EQ(RegisterHydrantPump(fm1(), 100, 60), 10980);
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 10), (QStringList{"0", "0", "0"}));

    // 2400 L/min at 50 m on an intermediate floor: 18440, "150φ×37kw".
    EXPECT_EQ(RegisterStandpipeBoosterPump(fm1(), 50, 2400, 1), 18440);
    EXPECT_EQ(fm1().tmsC371.Cells(2, 14), QStringLiteral("18440"));
    EXPECT_EQ(LoadRow(fm1().MOGrid54, 13), (QStringList{"37", "1", "37"}));
    EXPECT_EQ(LoadRow(fm1().MOGridGE, 5), (QStringList{"37", "1", "37"}));
    EXPECT_EQ(fm1().gFHpomp, 18440);
    // Any other flow: -1 and nothing touched.
    const QString before = fm1().tmsC371.Cells(1, 14);
    EXPECT_EQ(RegisterStandpipeBoosterPump(fm1(), 50, 2000, 1), -1);
    EXPECT_EQ(fm1().tmsC371.Cells(1, 14), before);
    EXPECT_EQ(fm1().gFHpomp, 18440);
}

} // namespace
