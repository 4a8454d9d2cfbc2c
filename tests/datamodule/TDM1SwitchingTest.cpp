// Switching work items on and off: the tabs that show their inputs, and the defaults and row
// looks they carry into the specification grids.
#include "building/FloorGridLayout.h"
#include "platform/StringGrid.h"
#include "platform/TabSheet.h"
#include "support/ProgramFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The font colour that marks a row as greyed; RowLook compares for exact equality, so a slightly
// different grey would read as open or as decided by the program.
const QColor kSilver(192, 192, 192);

// The look of column 1 of a row: 'W' open, 'g' greyed but open for typing, 'G' greyed, 'F' a
// value the program decides, '-' never set.
char RowLook(const StringGrid& grid, int row) {
    const StringGrid::Cell& c = grid.CellAt(1, row);
    // This comes first because a row that was never shaded has no valid brush, and its font colour
    // and read-only flag would otherwise be taken for one of the other looks.
    if (!c.brush.isValid()) return '-';
    if (c.fontColor != kSilver) return c.readOnly ? 'F' : 'W';
    return c.readOnly ? 'G' : 'g';
}

// Gives one letter per row starting at row 0, so a position in the string is a row number: in
// "--FWWWWF--" rows 2 and 7 are F and rows 3 to 6 are W.
std::string RowLooks(const StringGrid& grid) {
    std::string s;
    for (int r = 0; r < grid.RowCount(); ++r)
        s += RowLook(grid, r);
    return s;
}

// Helpers for driving work item switches. A test lays out a summary grid with Summary, creates
// with Spec the specification grids it wants to look at, and then calls Switch, which needs the
// summary rows to be there already. Use sets the building use and has to come before a switch
// whose tab depends on it.
class TDM1SwitchingTest : public ProgramFixture {
protected:
    // A summary grid as its trade lays it out: header, blank and heading rows, one row per work
    // item (column 0 its summary code, column 1 "N"), and the total row.
    void Summary(StringGrid& grid, const std::vector<int>& modules) {
        grid.SetColCount(10);
        // Three top rows, the items and one total row: for {321, 322} that makes 6 rows, with the
        // items in rows 3 and 4 and the total in row 5.
        grid.SetRowCount(3 + int(modules.size()) + 1);
        int row = 3;
        for (int module : modules) {
            // A summary code is the work item number followed by the digit 7, so 321 becomes 3217.
            // Switch builds the same code to find the row again.
            grid.SetCells(0, row, QString::number(module * 10 + 7));
            grid.SetCells(1, row++, QStringLiteral("N"));
        }
    }

    // What the check-box handler leaves: the row holds the new state, then the switch runs.
    void Switch(StringGrid& grid, int module, bool on) {
        const QString code = QString::number(module * 10 + 7);
        // The loop starts below the three top rows and stops before the total row, so only item
        // rows can change. A module without a row leaves the grid as it is, but the switch still
        // runs.
        for (int row = 3; row < grid.RowCount() - 1; ++row)
            if (grid.Cells(0, row) == code)
                grid.SetCells(1, row, on ? QStringLiteral("Y") : QStringLiteral("N"));
        // The tab is looked up anew on each switch, because the same work item can belong to
        // another tab once the building use has changed.
        dm1().ApplyWorkItemSwitch(module, on, dm1().TabOfModule(module), grid);
    }

    // The specification grid tmsC<number>, found by its name and by its Tag, with fresh rows.
    StringGrid& Spec(int number, int rows) {
        // A grid already registered under this name is reused, so calling Spec again for the same
        // number does not register a second one.
        const QString name = QStringLiteral("tmsC%1").arg(number);
        StringGrid* grid = fm1().Registry().FindAs<StringGrid>(name);
        if (!grid) {
            // The grid is created once, with its number as Tag, and made known both to the form's
            // registry and to the data module. Its address goes into both, so it must not move
            // afterwards.
            grid = m_grids.emplace_back(std::make_unique<StringGrid>(name, number)).get();
            fm1().Registry().Register(*grid);
            dm1().RegisterGrid(*grid);
        }
        if (grid->ColCount() < 3) grid->SetColCount(3);
        // Going through zero rows drops the text and looks of earlier use. The shading cases
        // depend on this: tmsC521 is used several times, and the last time all its rows must read
        // as never set.
        grid->SetRowCount(0);
        grid->SetRowCount(rows);
        return *grid;
    }

    void Use(const char* caption) { fm1().Panel_yoto.SetCaption(U(caption)); }

private:
    // Owns the grids made by Spec. Holding them by pointer keeps each grid at its address when the
    // vector grows, so references returned earlier stay valid.
    std::vector<std::unique_ptr<StringGrid>> m_grids;
};

} // namespace

// The steps of a sequence build on each other. With 321 and 322, one item on gives the mark, both
// on remove it, and both off hide the tab and leave the caption without the mark.
TEST_F(TDM1SwitchingTest, TheTabOfSiblingsShowsWhetherAllSomeOrNoneAreOn) {
    struct Step {
        int module;
        bool on;
        const char* caption;
        bool visible;
    };
    const struct {
        std::vector<int> rows;
        TabSheet& tab;
        std::vector<Step> steps;
    } sequences[] = {
        {{321, 322},
         fm1().TabPip_kyusui,
         {{321, true, "*／給水", true},
          {322, true, "／給水", true},
          {321, false, "*／給水", true},
          {321, true, "／給水", true},
          {321, false, "*／給水", true},
          {322, false, "／給水", false}}},
        // four siblings; 340 shares the page but not the tab
        {{341, 342, 343, 346, 340, 349},
         fm1().TabPip_oKu_Ren,
         {{343, true, "*／消火設備", true},
          {341, true, "*／消火設備", true},
          {342, true, "*／消火設備", true},
          {346, true, "*／消火設備", true},
          {349, true, "／消火設備", true},
          {340, true, "／消火設備", true}}},
        // a tab of one work item never carries the mark; it shows a tab that starts hidden
        {{475}, fm1().TabAC_Haien, {{475, true, "／排煙設備", true}, {475, false, "／排煙設備", false}}},
    };
    for (const auto& s : sequences) {
        // Tabs whose Tag lies in the 300s take their items from MOGrid30; the others in this table
        // take them from MOGrid40.
        StringGrid& grid = s.tab.Tag() / 100 == 3 ? fm1().MOGrid30 : fm1().MOGrid40;
        // Laying out the summary again puts every item back to "N", so no sequence inherits the
        // switches of the one before it.
        Summary(grid, s.rows);
        for (const Step& step : s.steps) {
            Switch(grid, step.module, step.on);
            EXPECT_EQ(s.tab.Caption(), U(step.caption)) << step.module << " " << step.on;
            EXPECT_EQ(s.tab.TabVisible(), step.visible) << step.module << " " << step.on;
        }
    }
}

// The caption starts with the mark already in place. Switching 321 on while 322 is off calls for
// the mark again and must leave just one; switching 321 off then has to remove it completely.
TEST_F(TDM1SwitchingTest, ACaptionHoldingTheMarkGetsNoSecondOne) {
    Summary(fm1().MOGrid30, {321, 322});
    fm1().TabPip_kyusui.SetCaption(U("*／給水"));
    Switch(fm1().MOGrid30, 321, true);
    EXPECT_EQ(fm1().TabPip_kyusui.Caption(), U("*／給水"));
    Switch(fm1().MOGrid30, 321, false);
    EXPECT_EQ(fm1().TabPip_kyusui.Caption(), U("／給水"));
    EXPECT_FALSE(fm1().TabPip_kyusui.TabVisible());
}

// Which items count as siblings depends on the use. In the office 462 alone shows no mark although
// 463 is off, while 481 and 483 share a tab there and either one alone gives the mark. In the
// apartment house 481 moves to the common tab, which leaves 483 alone on its own.
TEST_F(TDM1SwitchingTest, HvacSiblingsFollowTheBuildingUse) {
    const struct {
        const char* use;
        int module;
        const char* tab;
        const char* caption;
    } cases[] = {
        // the apartment house keeps heating, air conditioning and ventilation on one tab
        {"【集合住宅】", 462, "TabAC_Juuko", "*／空調･換気･床暖 "},
        {"【事務所】", 462, "TabAC_AC", "／空調(専有部)"},
        {"【集合住宅】", 471, "TabAC_Juuko", "*／空調･換気･床暖 "},
        {"【老人福祉施設】", 471, "TabAC_kanki", "／換気(専有部) "},
        {"【集合住宅】", 481, "TabAC_Juuko", "*／空調･換気･床暖 "},
        {"【事務所】", 481, "TabAC_yuSet", "*／融雪設備"},
        {"【集合住宅】", 483, "TabAC_yuSet", "／融雪設備"},
        {"【事務所】", 483, "TabAC_yuSet", "*／融雪設備"},
    };
    for (const auto& c : cases) {
        // The use is set before the lookup, since TabOfModule picks the tab by it.
        Use(c.use);
        Summary(fm1().MOGrid40, {462, 463, 471, 472, 481, 483});
        TabSheet* tab = dm1().TabOfModule(c.module);
        ASSERT_NE(tab, nullptr) << c.use << c.module;
        EXPECT_EQ(tab->Name(), QLatin1String(c.tab)) << c.use << c.module;
        // Several cases share a tab, so a mark left by an earlier case is taken off first. A mark
        // seen afterwards then comes from this switch.
        tab->SetCaption(QString(tab->Caption()).remove(QLatin1Char('*')));
        Switch(fm1().MOGrid40, c.module, true);
        EXPECT_EQ(tab->Caption(), U(c.caption)) << c.use << c.module;
        EXPECT_TRUE(tab->TabVisible());
    }
}

// Item 327 shows the dependence on use best: it has one tab in the apartment house, another in the
// office and the welfare home, and none in the business hotel. The last row passes a four-digit
// summary code, which is not a work item number and so finds no tab.
TEST_F(TDM1SwitchingTest, TheTabOfAWorkItem) {
    const struct {
        const char* use;
        int module;
        const char* tab; // nullptr: none
    } cases[] = {
        {"【集合住宅】", 322, "TabPip_kyusui"},
        {"【集合住宅】", 335, "TabPip_yu_gas"},
        {"【集合住宅】", 327, "TabPip_Juuko"},
        {"【事務所】", 327, "TabPip_Kigu"},
        {"【老人福祉施設】", 327, "TabPip_Kigu"},
        {"【ビジネスホテル】", 327, nullptr},
        {"【集合住宅】", 354, "TabPip_haisui"},
        {"【事務所】", 349, "TabPip_oKu_Ren"},
        {"【集合住宅】", 463, "TabAC_Juuko"},
        {"【事務所】", 463, "TabAC_AC"},
        {"【事務所】", 472, "TabAC_kanki"},
        {"【集合住宅】", 477, "TabAC_Keiso"},
        {"【事務所】", 522, "TabE_jHenden"},
        {"【事務所】", 595, "TabE_GE"},
        {"【事務所】", 531, "TabE_kansen"},
        {"【事務所】", 532, "TabE_Power"},
        {"【事務所】", 547, "TabE_Light"},
        {"【事務所】", 549, "TabE_LightPub"},
        {"【集合住宅】", 543, "TabE_Juuko"},
        {"【事務所】", 568, "TabE_Tel_TV"},
        {"【事務所】", 596, "TabE_speak"},
        {"【事務所】", 585, "TabE_iHone"},
        {"【事務所】", 575, "TabE_BouSai"},
        {"【事務所】", 594, "TabE_heRai"},
        {"【事務所】", 591, "TabE_NyuTai"},
        {"【集合住宅】", 340, nullptr},
        {"【集合住宅】", 0, nullptr},
        {"【集合住宅】", 3217, nullptr},
    };
    for (const auto& c : cases) {
        Use(c.use);
        const TabSheet* tab = dm1().TabOfModule(c.module);
        // A missing tab turns into an empty name on both sides, so the rows that expect none go
        // through the same comparison without touching a null pointer.
        EXPECT_EQ(tab ? tab->Name() : QString(), c.tab ? QString::fromLatin1(c.tab) : QString())
            << c.use << c.module;
    }
}

TEST_F(TDM1SwitchingTest, SprinklersCountTheirPumpInThePowerLoads) {
    // The specification grid has to be registered before the switch, which finds it by itself and
    // gets no reference to it from the test.
    StringGrid& sprinkler = Spec(372, 10);
    sprinkler.SetCells(1, 7, U("多段P 40φ×1.5kw   1  "));
    StringGrid& loads = fm1().MOGrid54;
    loads.SetColCount(4);
    loads.SetRowCount(14);
    Summary(fm1().MOGrid30, {341, 342, 343, 346, 349});

    Switch(fm1().MOGrid30, 343, true);
    // One switch writes to two places: the power loads in MOGrid54 and the choice in column 2 of
    // the sprinkler grid. Both go to 1 when 343 is on and back to 0 when it is off.
    EXPECT_EQ(loads.Cells(2, 11), QStringLiteral("1"));
    EXPECT_EQ(sprinkler.Cells(2, 1), QStringLiteral("1"));
    // rows 2 and 7 hold values the program decides and keep their look
    EXPECT_EQ(RowLooks(sprinkler), "--FWWWWF--");
    Switch(fm1().MOGrid30, 343, false);
    EXPECT_EQ(loads.Cells(2, 11), QStringLiteral("0"));
    EXPECT_EQ(sprinkler.Cells(2, 1), QStringLiteral("0"));
    // Only rows 3 to 6 change between open and greyed; rows 2 and 7 are F both times.
    EXPECT_EQ(RowLooks(sprinkler), "--FGGGGF--");
}

TEST_F(TDM1SwitchingTest, ElectricalItemsSetTheirSpecificationRows) {
    Use("【事務所】");
    StringGrid& solar = Spec(522, 8);
    StringGrid& camera = Spec(552, 16);
    StringGrid& meters = Spec(345, 12);
    Summary(fm1().MOGrid50, {523, 565, 583, 585, 595});

    Switch(fm1().MOGrid50, 595, true);
    // Switching 595 on fills rows 1 and 6 of the solar grid with 10 and opens rows 2 to 6;
    // switching it off writes 0 into both and greys the same rows. Row 1 changes its value but
    // never gets a look.
    EXPECT_EQ(std::pair(solar.Cells(1, 1), solar.Cells(1, 6)), std::pair(U("10"), U("10")));
    EXPECT_EQ(RowLooks(solar), "--WWWWW-");
    Switch(fm1().MOGrid50, 595, false);
    EXPECT_EQ(std::pair(solar.Cells(1, 1), solar.Cells(1, 6)), std::pair(U("0"), U("0")));
    EXPECT_EQ(RowLooks(solar), "--GGGGG-");

    // cameras take the third choice of their first row
    Switch(fm1().MOGrid50, 565, true);
    // Choices are stored as an index from 0, so the third one is written as "2".
    EXPECT_EQ(camera.Cells(2, 1), QStringLiteral("2"));
    Switch(fm1().MOGrid50, 583, true);
    Switch(fm1().MOGrid50, 585, true);
    EXPECT_EQ(RowLooks(camera), "--WWWWWWW--W----");
    // Besides the camera rows, these switches set choices in rows 10 and 14 of the same grid and
    // in row 10 of another one, tmsC345.
    EXPECT_EQ(std::tuple(camera.Cells(2, 10), camera.Cells(2, 14), meters.Cells(2, 10)),
              std::tuple(U("1"), U("1"), U("1")));
    Switch(fm1().MOGrid50, 565, false);
    Switch(fm1().MOGrid50, 583, false);
    EXPECT_EQ(camera.Cells(2, 1), QStringLiteral("0"));
    EXPECT_EQ(RowLooks(camera), "--GGGGGGG--G----");
    // 585 is still on while 565 and 583 are off, so the tab stays partly used and keeps its mark.
    EXPECT_EQ(fm1().TabE_iHone.Caption(), U("*／IP･ITV･駐車･ﾘﾓｰﾄ"));
}

// No Spec call is made here, so the switches have no grid from this test to write to. Each leaves
// other items of its tab off, which is why both captions carry the mark.
TEST_F(TDM1SwitchingTest, ASwitchWithoutItsSpecificationGridStillSetsTheTab) {
    Summary(fm1().MOGrid50, {521, 522, 558, 562, 596});
    Switch(fm1().MOGrid50, 522, true);
    Switch(fm1().MOGrid50, 596, true);
    EXPECT_EQ(fm1().TabE_jHenden.Caption(), U("*／引込･変電"));
    EXPECT_EQ(fm1().TabE_speak.Caption(), U("*／放送･AV"));
}

// Each case calls ShadeModuleInputs directly with a chosen first row. Where a choice is set, its
// row gets the code in column 2 but no look: 555 starts at row 10, writes "0" there and greys rows
// 11 to 15. The length of a block can depend on the use: 568 greys rows 2 to 4 in the apartment
// house but only 2 and 3 in the office.
TEST_F(TDM1SwitchingTest, ShadingTheInputsOfAWorkItem) {
    const struct {
        const char* use;
        int module, grid, rows;
        bool on;
        int firstRow;
        const char* looks;
        int codeRow; // the row whose choice the switch sets, 0 for none
        const char* code;
    } cases[] = {
        {"【事務所】", 523, 521, 5, false, 1, "-gGG-", 0, ""},
        {"【事務所】", 523, 521, 5, true, 1, "-WWW-", 0, ""},
        {"【事務所】", 551, 541, 9, false, 1, "-gGGGGGG-", 0, ""},
        {"【事務所】", 595, 522, 8, false, 1, "-gGGGGG-", 0, ""},
        {"【事務所】", 555, 541, 17, false, 10, "-----------GGGGG-", 10, "0"},
        {"【事務所】", 561, 551, 12, true, 2, "--WWWWWWWWW-", 1, "1"},
        {"【集合住宅】", 568, 542, 6, false, 1, "--GGG-", 1, "0"},
        {"【事務所】", 568, 542, 6, false, 1, "--GG--", 1, "0"},
        {"【集合住宅】", 335, 362, 12, false, 1, "--GGGGGFGGG-", 1, "0"},
        // nothing without a first row, and nothing for a work item the table does not name
        {"【事務所】", 523, 521, 5, false, 0, "-----", 0, ""},
        {"【事務所】", 325, 361, 5, false, 1, "-----", 0, ""},
    };
    for (const auto& c : cases) {
        Use(c.use);
        // Fresh rows for each case, so that every letter in the expected string comes from this
        // one call.
        StringGrid& grid = Spec(c.grid, c.rows);
        EXPECT_FALSE(dm1().ShadeModuleInputs(c.module, c.on, c.firstRow, 99));
        EXPECT_EQ(RowLooks(grid), c.looks) << c.module << " " << c.on;
        if (c.codeRow) {
            EXPECT_EQ(grid.Cells(2, c.codeRow), U(c.code)) << c.module;
        }
    }
    // no choice grid at all
    EXPECT_FALSE(dm1().ShadeModuleInputs(327, true, 1, 1));
}

TEST_F(TDM1SwitchingTest, SwitchingTelephonesShadesTheirInputs) {
    Use("【事務所】");
    StringGrid& tel = Spec(541, 16);
    Summary(fm1().MOGrid50, {551, 555, 568});
    Switch(fm1().MOGrid50, 551, false);
    Switch(fm1().MOGrid50, 555, false);
    // Here the switch supplies the first rows itself: 551 shades rows 1 to 7 and 555 the block
    // from row 10, with the same looks as in the direct calls. Rows 8 and 9 belong to neither and
    // stay unset.
    EXPECT_EQ(RowLooks(tel), "-gGGGGGG---GGGGG");
    EXPECT_EQ(tel.Cells(2, 10), QStringLiteral("0"));
    // None of the three telephone items is on, so their tab is hidden.
    EXPECT_FALSE(fm1().TabE_Tel_TV.TabVisible());
}

TEST_F(TDM1SwitchingTest, DisposersSetTheDrainageStacks) {
    TFm1& f = fm1();
    f.gEt_HoMen = 2000;
    f.gEt_Ukai = 3;
    f.gEt_Gkai = 0;
    f.gEt_kaiSo = 3;
    // The building figures go in before this call, because the form is the only input it gets.
    BuildFloorGrid(f);
    f.MOGrid1.SetRowCount(5);
    // First of three neighbouring columns that describe a dwelling group: the type goes here and
    // the number of dwellings into the next column.
    const int c = f.ggYt[1];
    f.MOGrid1.SetCells(c, 2, QStringLiteral("3LDK"));
    f.MOGrid1.SetCells(c + 1, 2, QStringLiteral("4"));
    f.MOGrid1.SetCells(c + 2, 2, QStringLiteral("300"));
    StringGrid& drainage = Spec(351, 12);
    Summary(f.MOGrid30, {331, 332, 354});

    // Reads the grid anew at each call, in the order disposer choice, combined, soil and waste
    // stacks.
    auto stacks = [&] {
        return std::tuple(drainage.Cells(2, 8), drainage.Cells(2, 2), drainage.Cells(2, 3),
                          drainage.Cells(2, 4));
    };
    // four 3LDK dwellings on the second floor: 12 combined, 4 soil, 8 waste stacks; 16, 4, 12 with
    // disposers; each written as its choice index
    Switch(f.MOGrid30, 354, true);
    // A choice index is the count less one, so 16, 4 and 12 stacks are stored as 15, 3 and 11.
    // Without disposers, 12, 4 and 8 become 11, 3 and 7.
    EXPECT_EQ(stacks(), std::tuple(U("1"), U("15"), U("3"), U("11")));
    Switch(f.MOGrid30, 354, false);
    EXPECT_EQ(stacks(), std::tuple(U("0"), U("11"), U("3"), U("7")));
    EXPECT_FALSE(f.TabPip_haisui.TabVisible());
}

// Takes the user's path instead of calling Switch: a click must turn the cell to "Y" and also run
// the work item switch, which shows in the caption of the tab.
TEST_F(TDM1SwitchingTest, TickingTheCheckBoxOfASummaryRow) {
    StringGrid& grid = fm1().MOGrid30;
    Summary(grid, {321, 322});
    // The boxes start unticked to agree with the "N" that Summary wrote into the same cells.
    grid.AddCheckBox(1, 3, false);
    grid.AddCheckBox(1, 4, false);

    grid.UserClickCheckBox(1, 3);
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("Y"));
    EXPECT_EQ(fm1().TabPip_kyusui.Caption(), U("*／給水"));
    grid.UserClickCheckBox(1, 4);
    EXPECT_EQ(fm1().TabPip_kyusui.Caption(), U("／給水"));
    // The second click on each box switches its item off again. After the first of these two the
    // tab is partly used; the last one must clear the mark and hide the tab.
    grid.UserClickCheckBox(1, 3);
    grid.UserClickCheckBox(1, 4);
    EXPECT_EQ(fm1().TabPip_kyusui.Caption(), U("／給水"));
    EXPECT_FALSE(fm1().TabPip_kyusui.TabVisible());
}
