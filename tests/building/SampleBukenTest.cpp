// A new project starts from the sample property of its building use.
#include "building/BuildingFixture.h"

// Loads the built-in sample property of each building use with SetSampleBuken and checks what it
// leaves in the outline grid tmsCGrid0, the header strip and the project globals. The calls share
// one form, so a sample must also undo what the previous use hid, resized or set. The last test
// covers ResetProjectGlobals, which returns the calculation globals to their starting values.
class SampleBukenTest : public BuildingFixture {};

TEST_F(SampleBukenTest, EachSampleFillsTheOutlineAndTheHeaderStrip) {
    struct Case {
        int kind;
        const char* use;
        const char* code;
        const char* area;
        const char* panel;
        int rows, kw, floors;
        bool keito, countShown;
        const char* areaLabel;
    };
    const Case cases[] = {
        {0, "集合住宅", "BK-001", "3500", "【集合住宅】", 20, 44, 9, true, true, "3,500.00"},
        {1, "事務所･営業所", "BK-002", "3100", "【事務所】", 20, 34, 7, false, false, "3,100.00"},
        {2, "老人福祉施設", "BK-003", "5200", "【老人福祉施設】", 17, 55, 3, false, true, "5,200.00"},
    };
    for (const Case& c : cases) {
        // The three uses are loaded one after another into the same form, so a value that a sample
        // fails to write would still show the previous use.
        SetSampleBuken(fm1(), c.kind);
        const StringGrid& g = fm1().tmsCGrid0;
        EXPECT_EQ(g.Cells(1, 1), QString::fromUtf8(c.use));
        EXPECT_EQ(g.Cells(1, 2), QString::fromUtf8(c.code));
        EXPECT_EQ(g.Cells(1, 6), QString::fromUtf8(c.area));
        EXPECT_EQ(g.Cells(0, 6), QStringLiteral("延床 面積  :"));
        EXPECT_EQ(g.Cells(1, 4), QStringLiteral("温暖地(東京..)"));
        // Choice rows keep the shown text in column 1 and the index of the chosen item in column
        // 2, so the two have to be written together.
        EXPECT_EQ(g.Cells(2, 4), QStringLiteral("2"));
        EXPECT_EQ(g.Cells(1, 13), QStringLiteral("ロープ式"));
        EXPECT_EQ(g.Cells(2, 13), QStringLiteral("1"));
        EXPECT_EQ(g.Cells(2, 15), QStringLiteral("0"));
        EXPECT_EQ(g.RowCount(), c.rows);
        EXPECT_EQ(fm1().Panel_yoto.Caption(), QString::fromUtf8(c.panel));
        EXPECT_EQ(fm1().Panel_yoto.Tag(), c.kind);
        EXPECT_EQ(dm1().GetYotoKind(), c.kind);
        EXPECT_EQ(fm1().gMaxkw, c.kw);
        EXPECT_EQ(fm1().SpinEdit_kw.Value(), c.kw);
        EXPECT_EQ(fm1().gEt_kaiSo, c.floors);
        EXPECT_EQ(fm1().gEt_kaiSo, fm1().gEt_Ukai + fm1().gEt_Gkai);
        EXPECT_EQ(fm1().RadioKeito.Enabled(), c.keito);
        EXPECT_EQ(fm1().Label_ko.Visible(), c.countShown);
        EXPECT_EQ(fm1().Label227.Caption(), QString::fromUtf8(c.areaLabel));
        EXPECT_GT(fm1().DList.Count(), 0) << "the catalogue is rebuilt for the use";
    }
}

TEST_F(SampleBukenTest, OutlineRowsOfTheApartmentHouseOnly) {
    SetSampleBuken(fm1(), 0);
    const StringGrid& g = fm1().tmsCGrid0;
    EXPECT_EQ(g.Cells(1, 17), QStringLiteral("建物の端位置"));
    EXPECT_EQ(g.Cells(1, 18), QStringLiteral("建物内 端位置"));
    EXPECT_EQ(g.Cells(1, 19), QStringLiteral("非対応"));
    EXPECT_EQ(g.Cells(2, 17), QStringLiteral("2"));
    EXPECT_EQ(g.Cells(2, 19), QStringLiteral("0"));
    EXPECT_GT(g.RowHeight(17), 0);
    EXPECT_TRUE(fm1().Shape6.Visible());

    // The 7 is a marker: the office sample must leave gMaxkw2 alone, while the elderly-care sample
    // below sets it to 24.
    fm1().gMaxkw2 = 7;
    SetSampleBuken(fm1(), 1);
    // The office keeps all 20 rows and collapses the apartment ones to height 0, whereas elderly
    // care cuts the grid to 17 rows.
    EXPECT_EQ(g.RowHeight(17), 0);
    EXPECT_FALSE(g.RowSelectable(19));
    EXPECT_FALSE(fm1().Label96.Visible());
    EXPECT_EQ(fm1().gMaxkw2, 7);

    SetSampleBuken(fm1(), 2);
    EXPECT_EQ(g.RowCount(), 17);
    EXPECT_EQ(fm1().gMaxkw2, 24);
    EXPECT_FALSE(fm1().Shape7.Visible());
    EXPECT_EQ(fm1().Label96.Caption(), QStringLiteral("[床]"));
}

TEST_F(SampleBukenTest, NoticeOfTheSampleOnlyBeforeTheOutlineWasLeft) {
    fm1().Panel_P1.SetVisible(false);
    // The case that must stay silent runs first, because the panel is hidden only once, before
    // both loads.
    fm1().stFlgPg = -1;
    SetSampleBuken(fm1(), 0);
    EXPECT_FALSE(fm1().Panel_P1.Visible());
    fm1().stFlgPg = 0;
    SetSampleBuken(fm1(), 0);
    EXPECT_TRUE(fm1().Panel_P1.Visible());
}

TEST_F(SampleBukenTest, ResetProjectGlobals) {
    TFm1& f = fm1();
    // The fields get values that differ from their defaults, so the checks fail for one that the
    // reset misses.
    f.gJuR = 9;
    f.gMoch = 0;
    f.gCalTag = 52;
    f.RKaiMen[21] = 5;
    f.kFlgDe = f.kFlgSt = false;
    f.gSpd6G = 3;
    f.WizTb1.SetActivePageIndex(2);
    ResetProjectGlobals(f);
    EXPECT_EQ(f.gJuR, 0.5);
    EXPECT_EQ(f.gKoR, 0.1);
    EXPECT_EQ(f.gMoch, 1);
    EXPECT_EQ(f.gCalTag, 0);
    EXPECT_EQ(f.RKaiMen[21], 0);
    EXPECT_EQ(f.gSpd6G, 0);
    EXPECT_TRUE(f.kFlgDe && f.kFlgSt && f.gExitFlg);
    EXPECT_EQ(f.WizTb1.ActivePageIndex(), 0);
}
