// The electrical page's choices and cell edits as the user makes them in the grids: the index lands
// in column 2 before anything follows, and the work items, rows and cells that depend on the choice
// or the edit follow it; the fire-alarm and lightning work items follow the building's size.
#include "ElectricalFixture.h"

#include "app/TFm1DenkiHandlers.h"
#include "platform/Colors.h"
#include "trades/electrical/common/DenkiSpecChange.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class DenkiSpecChange : public ElectricalFixture {
protected:
    // A choice made in the grid's drop-down, as the user makes it.
    void Pick(StringGrid& g, int row, int index) {
        ASSERT_TRUE(g.UserSelectCombo(1, row, index)) << g.Name().toStdString() << " row " << row;
    }
    // Each row's column 1 greyed (read-only) or not.
    std::vector<bool> Greyed(const StringGrid& g) {
        std::vector<bool> states;
        for (int r = 1; r < g.RowCount(); ++r)
            states.push_back(g.IsReadOnly(1, r));
        return states;
    }
    bool On(int code) { return dm1().IsSummaryItemOn(code); }
};

// The choice's index is in column 2 when the worker runs: the work item follows it both ways.
TEST_F(DenkiSpecChange, AChoiceWritesItsIndexAndSwitchesItsWorkItem) {
    Commit(1);
    StringGrid& g = fm1().tmsC571;
    Pick(g, 1, 1);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("1"));
    EXPECT_TRUE(On(5917));
    EXPECT_FALSE(g.IsReadOnly(1, 2));
    Pick(g, 1, 0);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("0"));
    EXPECT_FALSE(On(5917));
    EXPECT_TRUE(g.IsReadOnly(1, 2));
}

// Meter reading (row 14 of tmsC552) switches only its work item; the car park and CCTV rows stay.
TEST_F(DenkiSpecChange, MeterReadingOffGreysNoRow) {
    Commit(0);
    StringGrid& g = fm1().tmsC552;
    Pick(g, 14, 1);
    EXPECT_TRUE(On(5857));
    const std::vector<bool> before = Greyed(g);
    Pick(g, 14, 0);
    EXPECT_EQ(g.Cells(2, 14), QStringLiteral("0"));
    EXPECT_FALSE(On(5857));
    EXPECT_EQ(Greyed(g), before);
}

// The pole of an apartment house's service entrance takes the partner type: ⑤ (4) becomes ⑥ (5);
// the pad-mounted ③ (2) has no pole partner and stays.
TEST_F(DenkiSpecChange, ThePoleTurnsTheEntranceTypeIntoItsPartner) {
    Commit(0);
    StringGrid& g = fm1().tmsC511;
    const struct { int type, pole, expected; } cases[] = {{4, 1, 5}, {5, 0, 4}, {6, 1, 7}, {2, 1, 2}};
    for (const auto& c : cases) {
        Choice(g, 5, c.type);
        tmsC511ComboObjectChange(fm1(), g, 1, 7, c.pole, dm1().SpecIndexToText(g, 7, c.pole));
        EXPECT_EQ(g.Cells(2, 7), QString::number(c.pole)) << c.type;
        EXPECT_EQ(dm1().GetCellInt(g, 5, 2), c.expected) << c.type;
        EXPECT_EQ(g.Cells(1, 5), dm1().SpecIndexToText(g, 5, c.expected)) << c.type;
    }
    // The intake panel pairs ③/④ and ⑨/⑩.
    Choice(g, 5, 8);
    tmsC511ComboObjectChange(fm1(), g, 1, 8, 1, QString());
    EXPECT_EQ(dm1().GetCellInt(g, 5, 2), 9);
}

// An office's substation choice frames the picture it names, whatever the loads say: the
// high-voltage picture with a substation, the low-voltage one without, and the entrance type goes
// back to its first choice either way.
TEST_F(DenkiSpecChange, AnOfficesSubstationChoiceFramesItsPicture) {
    Commit(1);
    StringGrid& g = fm1().tmsC511;
    Panel& low = fm1().Panel52_1;
    Panel& high = fm1().Panel52_2;
    const QColor framedColor = ColorFromBgr(14876158);
    for (int v : {1, 0, 1}) {
        dm1().SetCellCode(g, 5, 1, 2);
        Pick(g, 9, v);
        EXPECT_EQ(high.Framed(), v != 0) << v;
        EXPECT_EQ(low.Framed(), v == 0) << v;
        EXPECT_EQ((v != 0 ? high : low).Color(), framedColor) << v;
        EXPECT_NE((v != 0 ? low : high).Color(), framedColor) << v;
        EXPECT_EQ(g.Cells(2, 5), QStringLiteral("0")) << v;
        EXPECT_EQ(On(5227), v != 0) << v;
    }
}

// The AV equipment's class writes its default quantities; a class beyond the table writes zeros.
TEST_F(DenkiSpecChange, AvClassWritesItsDefaultQuantities) {
    Commit(1);
    StringGrid& g = fm1().tmsC556;
    const struct {
        int v;
        QStringList numbers; // rows 2, 3, 4, 5, 8
        int row6, row7;
    } cases[] = {
        {2, {"2", "4", "8", "2", "4"}, 2, 0},
        {4, {"1", "2", "4", "1", "2"}, 7, 0},
        {6, {"0", "0", "0", "0", "0"}, 0, 0},
    };
    for (const auto& c : cases) {
        tmsC511ComboObjectChange(fm1(), g, 1, 1, c.v, QString());
        EXPECT_TRUE(On(5967)) << c.v;
        const int rows[] = {2, 3, 4, 5, 8};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(g.Cells(1, rows[i]), c.numbers[i]) << c.v << " row " << rows[i];
        EXPECT_EQ(dm1().GetCellInt(g, 6, 2), c.row6) << c.v;
        EXPECT_EQ(dm1().GetCellInt(g, 7, 2), c.row7) << c.v;
    }
    Pick(g, 1, 0);
    EXPECT_FALSE(On(5967));
}

// The receivers follow the alarm system: an office's R type chooses among the addressable ones,
// its P type among the P-type ones; the apartment house's "10Fﾏﾃﾞ" is a P-type system and keeps
// the receiver its quantities chose.
TEST_F(DenkiSpecChange, TheAlarmSystemChoosesTheReceiverList) {
    Commit(1);
    StringGrid& g = fm1().tmsC561;
    Pick(g, 1, 2);
    EXPECT_TRUE(g.Cells(1, 2).startsWith(QStringLiteral("受信機 GR"))) << g.Cells(1, 2).toStdString();
    EXPECT_TRUE(g.IsReadOnly(1, 5));
    Pick(g, 1, 1);
    EXPECT_TRUE(g.Cells(1, 2).contains(QStringLiteral("P-1"))) << g.Cells(1, 2).toStdString();
    Pick(g, 1, 0);
    EXPECT_TRUE(g.IsReadOnly(1, 2));
}

TEST_F(DenkiSpecChange, TheApartmentsTenFloorSystemKeepsAPTypeReceiver) {
    Commit(0);
    StringGrid& g = fm1().tmsC561;
    Pick(g, 1, 2);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("2"));
    EXPECT_GT(dm1().GetCellInt(g, 2, 2), 0);
    EXPECT_TRUE(g.Cells(1, 2).contains(QStringLiteral("P-1"))) << g.Cells(1, 2).toStdString();
    EXPECT_EQ(g.Cells(1, 2), dm1().SpecIndexToText(g, 2, dm1().GetCellInt(g, 2, 2)));
}

// Fire alarm by the building's size, lightning protection by the eave height; through the data
// module's hook that the floor table runs.
// An office's R-type alarm keeps the main detector chosen, even where its rows count no device
// (a count below the addressable system's would be taken for the page's first calculation, which
// puts the detector back to its first choice).
TEST_F(DenkiSpecChange, TheMainDetectorStaysChosenUnderTheRTypeAlarm) {
    Commit(1);
    StringGrid& g = fm1().tmsC561;
    Pick(g, 1, 2);
    for (int row = 5; row <= 12; ++row)
        g.SetCells(1, row, QStringLiteral("0"));
    Pick(g, 3, 2);
    EXPECT_EQ(dm1().GetCellInt(g, 3, 2), 2);
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("差動式 2種 露出"));
}

// The supports of the air terminals cover the roof: the top floor's area, or the floor below it
// for a building whose eave is above 20 m; a 6 m mast protects a circle of 6 × 1.732 m.
TEST_F(DenkiSpecChange, TheMastsCoverTheRoof) {
    Commit(1);
    StringGrid& g = fm1().tmsC565;
    const StringGrid& floors = fm1().MOGrid1;
    const int top = floors.RowCount() - 2;
    for (const auto& [eave, row] : {std::pair{20, top}, std::pair{24, top - 1}}) {
        fm1().gEt_Noki = eave;
        const double roof = TDM1::TextToValue(floors.Cells(fm1().ggMen, row));
        ASSERT_GT(roof, 0);
        for (const int supportRow : {3, 6}) {
            tmsC511ComboObjectChange(fm1(), g, 1, supportRow, 1, QString());
            EXPECT_EQ(g.Cells(1, supportRow - 1), QString::number(TDM1::CountByCircle(roof, 6 * 1.732)))
                << eave << " row " << supportRow;
        }
    }
}

// The telephone and TV inputs of an office start from the floors' outlets: floor outlets, wall
// outlets (also as the wall outlets' base) and the floor outlets on OA taps.
TEST_F(DenkiSpecChange, TheTelephoneInputsTakeTheFloorsOutlets) {
    Commit(1);
    int a = 0, b = 0, c = 0;
    dm1().SumKaiLightLoad(a, b, 0, c);
    ASSERT_GT(a + b, 0);
    StringGrid& g = fm1().tmsC541;
    Pick(g, 1, 1);
    EXPECT_TRUE(On(5517));
    EXPECT_EQ(g.Cells(1, 3), QString::number(a));
    EXPECT_EQ(g.Cells(1, 4), QString::number(b));
    EXPECT_EQ(g.Cells(3, 4), QString::number(b));
    EXPECT_EQ(g.Cells(4, 3), QString::number(a - c));
}

class KahoHiraFlags : public DenkiSpecChange, public ::testing::WithParamInterface<int> {
protected:
    int Kind() const { return GetParam(); }
};

TEST_P(KahoHiraFlags, FireAlarmAndLightningFollowTheBuildingsSize) {
    const struct {
        int kind, area, above, below, eave;
        bool alarm, lightning;
    } cases[] = {
        {1, 999, 2, 0, 18, false, false}, {1, 1000, 2, 0, 19, true, true}, {1, 999, 3, 0, 10, true, false},
        {1, 999, 2, 1, 10, true, false},  {0, 500, 2, 0, 10, true, false}, {0, 499, 2, 0, 10, false, false},
    };
    for (const auto& c : cases) {
        if (c.kind != Kind()) continue;
        Commit(c.kind);
        fm1().gEt_HoMen = c.area;
        fm1().gEt_Ukai = c.above;
        fm1().gEt_Gkai = c.below;
        fm1().gEt_Noki = c.eave;
        ASSERT_TRUE(dm1().OnKahoHiraFlags);
        dm1().OnKahoHiraFlags();
        EXPECT_EQ(On(5717), c.alarm) << c.kind << " " << c.area << " " << c.above << " " << c.below;
        EXPECT_EQ(dm1().GetCellInt(fm1().tmsC561, 1, 2), c.alarm ? 1 : 0) << c.kind << " " << c.area;
        EXPECT_EQ(fm1().tmsC561.IsReadOnly(1, 2), !c.alarm) << c.kind << " " << c.area;
        EXPECT_EQ(On(5817), c.lightning) << c.eave;
    }
}

// The samples' areas commit: the apartment house (3500 m², eave 26 m) and the office (3100 m²,
// eave 29 m) both need a fire alarm (P type, index 1) and lightning protection.
TEST_P(KahoHiraFlags, TheSampleCommitsItsFireAlarmAndLightning) {
    Commit(Kind());
    EXPECT_EQ(fm1().tmsC561.Cells(2, 1), QStringLiteral("1"));
    EXPECT_EQ(fm1().tmsC561.Cells(1, 1), Kind() == 0 ? QStringLiteral("共同住宅用自火報(P型)全階")
                                                     : QStringLiteral("自動火災報知設備( P型)"));
    EXPECT_TRUE(On(5717));
    EXPECT_TRUE(On(5817));
}

INSTANTIATE_TEST_SUITE_P(ApartmentAndOffice, KahoHiraFlags, ::testing::Values(0, 1));

// The remote-start count of tmsC522 row 1 switches its work item and chooses row 5 by the count.
TEST_F(DenkiSpecChange, TheCountOfTheRemoteStartChoosesRowFive) {
    Commit(1);
    StringGrid& g = fm1().tmsC522;
    const struct {
        const char* count;
        bool on;
        int row5;
    } cases[] = {{"19", true, 0}, {"20", true, 1}, {"0", false, -1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(g.UserEditCell(1, 1, QString::fromLatin1(c.count))) << c.count;
        EXPECT_EQ(On(5957), c.on) << c.count;
        EXPECT_EQ(g.IsReadOnly(1, 2), !c.on) << c.count;
        if (c.row5 >= 0) {
            EXPECT_EQ(dm1().GetCellInt(g, 5, 2), c.row5) << c.count;
        }
    }
}

// The speakers' wattage relabels the two speaker rows of the broadcast grid.
TEST_F(DenkiSpecChange, TheWattageRelabelsTheSpeakerRows) {
    Commit(1);
    fm1().RdGrop_watt.UserClick(1);
    EXPECT_EQ(fm1().tmsC555.Cells(0, 3), QStringLiteral("  天井埋込SP 3w  [台]"));
    EXPECT_EQ(fm1().tmsC555.Cells(0, 4), QStringLiteral("    〃 ATT付 3w  [台]"));
    fm1().RdGrop_watt.UserClick(0);
    EXPECT_EQ(fm1().tmsC555.Cells(0, 3), QStringLiteral("  天井埋込SP 1w  [台]"));
}

class DenkiCellChecks : public ElectricalFixture {
protected:
    // Both load lists laid out as their page lays them out (15 loads and the totals row; 9 loads,
    // the emergency outlets and the totals row), their body rows empty.
    void EmptyLoadLists() {
        fm1().MOGrid54.SetRowCount(17);
        fm1().MOGridGE.SetRowCount(12);
        for (StringGrid* g : {&fm1().MOGrid54, &fm1().MOGridGE}) {
            g->SetColCount(4);
            g->SetColumnTag(3, 1);
            for (int r = 1; r <= g->RowCount() - 2; ++r)
                for (int c = 1; c <= 3; ++c)
                    g->SetCells(c, r, QString());
        }
    }
    QString Total(const StringGrid& g) { return g.Cells(3, g.RowCount() - 1); }
};

// The emergency loads stand in both lists: an edit on either side reaches the other, and the
// totals follow.
TEST_F(DenkiCellChecks, EmergencyLoadsAreCopiedBetweenTheLists) {
    Commit(1);
    EmptyLoadLists();
    StringGrid &power = fm1().MOGrid54, &generator = fm1().MOGridGE;
    power.SetCells(1, 10, QStringLiteral("7.5"));
    ASSERT_TRUE(power.UserEditCell(2, 10, QStringLiteral("2")));
    EXPECT_EQ(generator.Cells(2, 2), QStringLiteral("2"));
    EXPECT_EQ(TDM1::TextToValue(Total(power)), 15);

    generator.SetCells(1, 3, QStringLiteral("3.7"));
    ASSERT_TRUE(generator.UserEditCell(2, 3, QStringLiteral("1")));
    EXPECT_EQ(power.Cells(2, 11), QStringLiteral("1"));
    EXPECT_EQ(generator.Cells(3, 3), QStringLiteral("3.7"));
    EXPECT_EQ(Total(generator), QStringLiteral("4")); // the totals row shows whole kW
    EXPECT_EQ(TDM1::TextToValue(Total(power)), 15);
    EXPECT_TRUE(services().messages.Shown().empty());
}

// A very large row is totalled too: the list's total never leaves out a row it shows.
TEST_F(DenkiCellChecks, ALargeRowIsTotalledToo) {
    Commit(1);
    EmptyLoadLists();
    StringGrid& power = fm1().MOGrid54;
    power.SetCells(1, 2, QStringLiteral("300"));
    ASSERT_TRUE(power.UserEditCell(2, 2, QStringLiteral("10")));
    EXPECT_EQ(TDM1::TextToValue(Total(power)), 3000);
}

// A generator total beyond the sizes the program offers is told with the total; 500 kW is not.
TEST_F(DenkiCellChecks, AGeneratorTotalOutOfRangeIsTold) {
    for (const char* kw : {"500", "500.5"}) {
        Commit(1);
        EmptyLoadLists();
        services().messages.Clear();
        StringGrid& generator = fm1().MOGridGE;
        generator.SetCells(1, 8, QString::fromLatin1(kw));
        ASSERT_TRUE(generator.UserEditCell(2, 8, QStringLiteral("1")));
        const QStringList texts = services().messages.Texts();
        if (QString::fromLatin1(kw) == QStringLiteral("500")) {
            EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(texts.size(), 1);
            EXPECT_EQ(texts[0], QStringLiteral("  合計数値は､発電機の選択範囲外です!!  500.5 [kw]"));
        }
    }
}

// A density of the substation grid gives the receiving load of the floor area.
TEST_F(DenkiCellChecks, ADensityGivesTheReceivingLoad) {
    Commit(1);
    ASSERT_TRUE(fm1().tmsC512.UserEditCell(1, 3, QStringLiteral("40")));
    EXPECT_EQ(fm1().tmsC511.Cells(1, 3), QString::number(qRound(fm1().gEt_HoMen * 40 * 0.001)));
}

// The per-floor speakers and emergency outlets of an apartment house add up into the fire-alarm
// and emergency-outlet grids.
TEST_F(DenkiCellChecks, TheFireAlarmListAddsUpIntoTheGrids) {
    Commit(0);
    StringGrid& kaho = fm1().MOGridKaho;
    const int floors = kaho.RowCount() - 2;
    const int speakers = dm1().SumGridColumn(kaho, 2, 1, floors);
    const int before = TDM1::TextToValue(kaho.Cells(2, 1));
    ASSERT_TRUE(kaho.UserEditCell(2, 1, QString::number(before + 3)));
    EXPECT_EQ(fm1().tmsC561.Cells(1, 10), QString::number(speakers + 3));
    ASSERT_TRUE(kaho.UserEditCell(3, 1, QStringLiteral("2")));
    EXPECT_EQ(fm1().tmsC562.Cells(1, 1), QString::number(dm1().SumGridColumn(kaho, 3, 1, floors)));
    EXPECT_EQ(TDM1::TextToValue(kaho.Cells(2, kaho.RowCount() - 1)), speakers + 3);
}

// An office's panels typed per floor cover the panels its hydrant boxes need; its room detectors
// per floor add up into the detector rows.
TEST_F(DenkiCellChecks, AnOfficesFloorListFeedsTheExtraPanelsAndDetectors) {
    Commit(1);
    StringGrid& kaho = fm1().MOGridKaho;
    const int floors = kaho.RowCount() - 2;
    ASSERT_GT(floors, 0);
    for (int row = 1; row <= floors; ++row)
        ASSERT_TRUE(kaho.UserEditCell(1, row, QStringLiteral("9")));
    EXPECT_EQ(fm1().tmsC561.Cells(1, 15), QStringLiteral("0"));
    ASSERT_TRUE(kaho.UserEditCell(4, 1, QString::number(TDM1::TextToValue(kaho.Cells(4, 1)) + 5)));
    EXPECT_EQ(fm1().tmsC561.Cells(1, 5), QString::number(dm1().SumGridColumn(kaho, 4, 1, floors)));
}

// A transformer row set to none loses its count.
TEST_F(DenkiSpecChange, ATransformerSetToNoneLosesItsCount) {
    Commit(1);
    StringGrid& g = fm1().tmsC512;
    g.SetCells(5, 9, QStringLiteral("2"));
    tmsC511ComboObjectChange(fm1(), g, 1, 9, 3, QString());
    EXPECT_EQ(g.Cells(5, 9), QStringLiteral("2"));
    tmsC511ComboObjectChange(fm1(), g, 1, 9, 0, QString());
    EXPECT_EQ(g.Cells(2, 9), QStringLiteral("0"));
    EXPECT_TRUE(g.Cells(5, 9).isEmpty());
}

} // namespace
