// The work items of the trade summaries and the first input choices after the areas are committed.
#include "building/WorkItemDefaults.h"

#include "TradeGridLayoutFixture.h"
#include "datamodule/TDM1.h"

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class WorkItemDefaults : public TradeGridLayoutFixture {
protected:
    void Commit(int kind) {
        CommitSampleOutline(kind);
        SetDefaultWorkItems(fm1());
    }
    // Column 0 (row code), column 1 ("Y"/"N") and whether the row shows.
    struct Row {
        QString code, yn;
        bool shown;
        bool operator==(const Row&) const = default;
        friend void PrintTo(const Row& r, std::ostream* os) {
            *os << '[' << r.code.toStdString() << ' ' << r.yn.toStdString()
                << (r.shown ? " shown]" : " hidden]");
        }
    };
    static Row At(const StringGrid& g, int row) {
        return {g.Cells(0, row), g.Cells(1, row), !g.RowHidden(row) && g.RowSelectable(row)};
    }
};

TEST_F(WorkItemDefaults, SummaryRowsShowTheWorkItemsOfTheBuildingUse) {
    struct Case {
        int kind;
        const char* grid;
        int row;
        const char* code;
        const char* yn;
        bool shown;
    } cases[] = {
        {0, "MOGrid30", 1, "3000", "", true},
        {0, "MOGrid30", 2, "3001", "", true},
        {0, "MOGrid30", 3, "3217", "Y", true},
        {0, "MOGrid30", 9, "3357", "Y", true},
        {1, "MOGrid30", 9, "", "", false}, // no gas for offices
        {0, "MOGrid30", 18, "3547", "N", true},
        {0, "MOGrid40", 7, "", "", false}, // automatic control: offices only
        {1, "MOGrid40", 7, "4777", "Y", true},
        {1, "MOGrid40", 8, "", "", false},
        {2, "MOGrid40", 8, "4817", "Y", true},
        {0, "MOGrid50", 4, "5227", "", true}, // the substation is chosen later
        {0, "MOGrid50", 10, "5517", "Y", true},
        {0, "MOGrid50", 15, "5837", "Y", true},
        {1, "MOGrid50", 15, "5837", "N", true},
        {0, "MOGrid50", 16, "5857", "N", true}, // remote meter reading: apartments only
        {1, "MOGrid50", 16, "", "", false},
        {0, "MOGrid50", 17, "", "", false},
        {1, "MOGrid50", 17, "5587", "Y", true},
        {2, "MOGrid50", 18, "5627", "Y", true}, // staff call: elderly-care homes only
        {1, "MOGrid50", 18, "", "", false},
        {1, "MOGrid50", 25, "5917", "N", true}, // access control: offices only
        {0, "MOGrid50", 25, "", "", false},
        {2, "MOGrid50", 21, "5817", "N", true}, // no lightning protection for elderly-care homes
    };
    for (int kind : {0, 1, 2}) {
        Commit(kind);
        for (const Case& c : cases) {
            if (c.kind != kind) continue;
            const StringGrid& g = Grid(c.grid);
            EXPECT_EQ(At(g, c.row), (Row{c.code, c.yn, c.shown}))
                << kind << " " << c.grid << " row " << c.row;
            EXPECT_FALSE(g.Cells(2, c.row).isEmpty()) << "the name stays on a hidden row";
        }
        for (const char* name : {"MOGrid30", "MOGrid40", "MOGrid50"}) {
            const StringGrid& g = Grid(name);
            EXPECT_EQ(g.Cells(2, g.RowCount() - 1), "         -計- ");
            EXPECT_EQ(g.Cells(6, 0), U("m2単価  ▼"));
            EXPECT_FALSE(g.CellReadOnly(6, 0));
            EXPECT_TRUE(g.CellReadOnly(2, 0));
        }
        EXPECT_EQ(fm1().MOGrid50.Cells(2, 10),
                  kind == 0 ? U(" # 電話配線設備工事    ") : U(" # 電話設備工事        "));
        EXPECT_EQ(fm1().TabAC_yuSet.Caption(), kind == 2 ? U("／融雪･床暖設備") : U("／融雪設備"));
        // The dispersed, outdoor and duct fire-fighting rows never show, whatever the law says.
        for (int row : {15, 16, 17})
            EXPECT_EQ(At(fm1().MOGrid30, row), (Row{"", "", false})) << kind << " row " << row;
    }
}

TEST_F(WorkItemDefaults, StatutoryItemsFollowTheLawExceptWhereTheUseDecides) {
    CommitSampleOutline(0);
    // Eleven storeys above ground require sprinklers; an apartment house still starts without.
    fm1().gEt_Ukai = 11;
    SetDefaultWorkItems(fm1());
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 13), "N");
    EXPECT_TRUE(dm1().IsItemRequired(343, 0)); // (which marks the row "Y" as it answers)
    for (int row : {10, 11, 12, 14})
        EXPECT_EQ(fm1().MOGrid30.Cells(1, row),
                  RequiredYN(fm1(), fm1().MOGrid30.Cells(0, row).left(3).toInt()));
    CommitSampleOutline(1);
    fm1().gEt_Ukai = 11;
    SetDefaultWorkItems(fm1());
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 13), "Y");
}

TEST_F(WorkItemDefaults, RegenerationStartsFromZeroAmountsAndClearedRemarks) {
    CommitSampleOutline(0);
    fm1().MOGrid30.SetCells(7, 3, "1500000");
    fm1().MOGrid30.SetCells(8, 3, U("前回"));
    fm1().MOGrid30.SetCells(1, 3, "N");
    SetDefaultWorkItems(fm1());
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 3), "0");
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 3), "");
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 3), "Y");
    EXPECT_EQ(fm1().MOGrid30.Cells(4, 3), U("式"));
}

TEST(IntakeLength, RootOfTheSiteAreaByUse) {
    struct Case {
        int kind, site, metres;
    } cases[] = {{0, 900, 12}, {1, 900, 23},  {2, 900, 23}, {3, 900, 30},
                 {6, 900, 30}, {0, 1000, 13}, {1, 0, 0},    {1, -4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(IntakeLengthDefault(c.kind, c.site), c.metres) << c.kind << " " << c.site;
}

TEST_F(WorkItemDefaults, InputGridsStartFromTheirDefaultChoices) {
    CommitSampleOutline(0);
    fm1().gEt_ChoHen = 30;
    fm1().gEt_TanHen = 10;
    fm1().gEt_SikiMen = 1000;
    SetDefaultWorkItems(fm1());
    // Snow melting: perimeter 80 m, ⌈80 / 6 + 1⌉ = 15 heads, open site (1000 − 300) × 0.6 = 420 m².
    const StringGrid& snow = fm1().tmsC471;
    EXPECT_EQ(snow.Cells(1, 1), "15");
    EXPECT_EQ(snow.Cells(1, 2), "80");
    EXPECT_EQ(snow.Cells(1, 3), "420");
    // A footprint larger than the site leaves no snow-melting area.
    fm1().gEt_SikiMen = 200;
    SetDefaultWorkItems(fm1());
    EXPECT_EQ(snow.Cells(1, 3), "0");
    fm1().gEt_SikiMen = 1000;
    SetDefaultWorkItems(fm1());
    // Service entrance: √1000 × 0.4 = 12.6 → 13 m; a use-0 correction puts the place at index 1.
    EXPECT_EQ(fm1().tmsC511.Cells(1, 6), "13");
    EXPECT_EQ(fm1().tmsC511.Cells(2, 10), "1");
    EXPECT_EQ(fm1().tmsC511.Cells(2, 5), "2");
    struct Case {
        const StringGrid& grid;
        int row;
        int col;
        const char* value;
    } cases[] = {
        {fm1().tmsC345, 1, 2, "1"},  {fm1().tmsC345, 1, 4, "1"},
        {fm1().tmsC345, 12, 2, "1"}, {fm1().tmsC345, 14, 2, "3"},
        {fm1().tmsC346, 8, 2, "2"},  {fm1().tmsC346, 5, 1, "1"},
        {fm1().tmsC351, 5, 2, "1"},  {fm1().tmsC351, 6, 2, "0"},
        {fm1().tmsC362, 1, 2, "1"},  {fm1().tmsC371, 6, 2, "2"},
        {fm1().tmsC372, 5, 2, "0"},  {fm1().tmsC461, 1, 2, "1"},
        {fm1().tmsC512, 2, 1, "0"},  {fm1().MOGrid41b, 3, 2, "屋外地上設置"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.grid.Cells(c.col, c.row), U(c.value)) << c.grid.Name().toStdString() << " row " << c.row;
    // The shown text of a choice is its item's text.
    EXPECT_EQ(fm1().tmsC345.Cells(1, 14), dm1().SpecIndexToText(fm1().tmsC345, 14, 3));
    // Offices: the drainage and service-entrance corrections of the use.
    CommitSampleOutline(1);
    SetDefaultWorkItems(fm1());
    EXPECT_EQ(fm1().tmsC351.Cells(2, 1), "0");
    EXPECT_EQ(fm1().tmsC511.Cells(2, 10), "2");
    EXPECT_EQ(fm1().tmsC511.Cells(2, 5), "2");
}

} // namespace
