// The project rate grids filled from the priced rows of the masters.
#include "datamodule/ZaiPriceGrids.h"
#include "platform/Errors.h"
#include "support/MasterPackets.h"
#include "support/ProgramFixture.h"

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

std::vector<MasterRow> MechanicalRows() {
    return {{10502, 0, U("10502 前"), U("前"), QString(), QString(), 100, 0},
            {10503, 0, U("10503 ≪ 材料掛率 ≫"), U("≪ 材料掛率 ≫")},
            {10511, 11, U("10511 樹脂管 掛率"), U("樹脂管 掛率"), U("定価に対する率"), {}, 1, 0.75},
            {10520, 0, U("10520 値なし"), U("値なし")},
            {10600, 0, U("10600 ≪ 労務 ≫"), U("≪ 労務 ≫")},
            {10770, 851, U("10770 労務費1"), U("労務費1"), U("配管工 日額"), U("人"), 21000, 0, U("備考")},
            {10899, 0, U("10899 最後"), U("最後"), QString(), QString(), 0, 0.5},
            {10900, 0, U("10900 計"), U("計"), QString(), QString(), 10, 0},
            {10950, 0, U("10950 外"), U("外"), QString(), QString(), 500, 1}};
}

class RateGrids : public ProgramFixture {
protected:
    void start(const std::vector<MasterRow>& m, const std::vector<MasterRow>& e,
               const QStringList& without = {}) {
        folder().writeFile(QStringLiteral("Vam_Data/ZaiDatM.xml"), MasterPacket(m, without));
        folder().writeFile(QStringLiteral("Vam_Data/ZaiDatE.xml"), MasterPacket(e));
        copyShippedPumpTables();
        dm1().DataModuleCreate();
    }
    static QStringList column(const StringGrid& grid, int col) {
        QStringList texts;
        for (int r = 1; r < grid.RowCount(); ++r)
            texts << grid.Cells(col, r);
        return texts;
    }
};

TEST_F(RateGrids, CopyThePricedRowsAndTheTwoHeadingsInCodeOrder) {
    start(MechanicalRows(), {{30510, 0, U("30510 ≪ 材料掛率 ≫"), U("≪ 材料掛率 ≫")},
                             {30780, 951, U("30780 労務費1"), U("労務費1"), QString(), U("人"), 22000, 0}});
    const StringGrid& grid = fm1().MOGrid81;
    EXPECT_EQ(column(grid, 0), QStringList({"10503", "10511", "10600", "10770", "10899"}));
    const QStringList row4{"10770", "851", U("労務費1"), U("配管工 日額"), U("人"), "21000", "0", U("備考")};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grid.Cells(c, 4), row4[c]) << c;
    EXPECT_EQ(grid.Cells(6, 2), QStringLiteral("0.75"));
    EXPECT_EQ(column(fm1().MOGrid82, 0), QStringList({"30510", "30780"}));
    EXPECT_EQ(grid.Cells(5, 0), U("単価[円]"));
    EXPECT_EQ(grid.FixedCols(), 5);
    EXPECT_EQ(dm1().GetProjectPrice(10511, 11), 0.75);
    EXPECT_EQ(dm1().GetProjectPrice(30780, 0), 22000);
    // Each master is left unfiltered on its first record.
    EXPECT_FALSE(dm1().CDSetNewM.Filtered());
    EXPECT_EQ(dm1().CDSetNewM.RecNo(), 1);
    EXPECT_EQ(dm1().CDSetNewM.RecordCount(), 9);
}

TEST_F(RateGrids, RefillDropsOlderRowsAndAMasterWithoutPricedRowsLeavesItEmpty) {
    start(MechanicalRows(), {{30001, 11, U("30001 電線管"), U("電線管"), QString(), U("ｍ"), 300, 0.04}});
    // Nothing of the electrical master passes: the grid keeps its design rows.
    EXPECT_EQ(fm1().MOGrid82.RowCount(), 2);
    EXPECT_EQ(fm1().MOGrid82.Cells(0, 1), QString());

    fm1().MOGrid81.SetRowCount(20);
    fm1().MOGrid81.SetCells(0, 19, QStringLiteral("old"));
    fm1().MOGrid81.SetCells(5, 1, QStringLiteral("999"));
    fm1().MOGrid82.SetRowCount(9);
    fm1().MOGrid82.SetCells(0, 1, QStringLiteral("old"));
    FillZaiPriceGrids(fm1(), dm1(), 2); // the electrical grid only
    EXPECT_EQ(fm1().MOGrid81.RowCount(), 20);
    // A refill that finds no priced record leaves the grid empty, not with the old rows.
    EXPECT_EQ(fm1().MOGrid82.RowCount(), 2);
    EXPECT_EQ(fm1().MOGrid82.Cells(0, 1), QString());
    FillZaiPriceGrids(fm1(), dm1(), 3); // any other choice does nothing
    EXPECT_EQ(fm1().MOGrid81.RowCount(), 20);
    FillZaiPriceGrids(fm1(), dm1(), 1);
    EXPECT_EQ(fm1().MOGrid81.RowCount(), 6);
    EXPECT_EQ(fm1().MOGrid81.Cells(5, 1), QStringLiteral("0"));
}

TEST_F(RateGrids, ARecordThatCannotBeCopiedIsReportedAndTheCopyGoesOn) {
    start(MechanicalRows(), {}, {QStringLiteral("biko")});
    const StringGrid& grid = fm1().MOGrid81;
    EXPECT_EQ(column(grid, 0), QStringList({"10503", "10511", "10600", "10770", "10899"}));
    EXPECT_EQ(grid.Cells(6, 4), QStringLiteral("0")); // written before the failure
    const QStringList texts = services().messages.Texts();
    ASSERT_EQ(texts.size(), 5);
    // Each named by its material code.
    EXPECT_EQ(texts[0], U("材料ﾌｧｲﾙ Code= 10503 で書込みｴﾗｰ"));
    EXPECT_EQ(texts[4], U("材料ﾌｧｲﾙ Code= 10899 で書込みｴﾗｰ"));
}

// A master without the priced fields cannot be filtered: the start fails with the master's name
// (which ends the program as for an unreadable master) and the master is not left filtered.
TEST_F(RateGrids, AMasterWithoutThePriceFieldsFailsNamedAfterIt) {
    folder().writeFile(QStringLiteral("Vam_Data/ZaiDatM.xml"),
                       MasterPacket(MechanicalRows(), {QStringLiteral("tan")}));
    folder().writeFile(QStringLiteral("Vam_Data/ZaiDatE.xml"), MasterPacket({}));
    try {
        dm1().DataModuleCreate();
        FAIL() << "no failure";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("CDSetNewM: "))) << e.Message().toStdString();
    }
    EXPECT_FALSE(dm1().CDSetNewM.Filtered());
}

} // namespace
