// The water-supply pump units: the first-fit search over the ordered models, the models without
// performance data it passes over, and the choice written into the pump grid for each supply method.
#include "trades/sanitary/WaterPumpSelection.h"

#include "support/DutySweep.h"
#include "support/ProgramFixture.h"
#include "support/ShippedPumpTables.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// A small table of a few models whose reach is easy to follow: 18194 takes 560..900 L/min at
// 38..76 m, 18391 up to 950 L/min at 40..80 m; 18052, 18271, 18331, 17901 and 17942 are as shipped.
const std::vector<WaterPumpModel> kFixtureBooster = {
    {18052, true, 3, 25, 3, 45, 3, 25, 45, 78, -0.005084, 0.407172, 16.973},
    {18194, true, 38, 76, 560, 900, 38, 76, 900, 930, -0.0001209, 0.113736, 56.774},
};
// The last three figures are the coefficients a, b and c of a quadratic in the flow. With a = 0 it
// is a straight line: at 120 L/min it gives 32 - 9.65 = 22.35 m, just over the window's top of 22
// m, so the second region joins the first without a gap.
const std::vector<WaterPumpModel> kFixtureParallel = {
    {18271, true, 12, 22, 100, 120, 12, 22, 120, 240, 0, -0.0804, 32},
};
// 18391 has zero coefficients, so its curve head is 0 m and its region from 950 to 960 L/min can
// take no head of 40 m or more. In effect the model ends at 950 L/min.
const std::vector<WaterPumpModel> kFixtureUnitCtrl = {
    {18331, true, 15, 53, 100, 180, 15, 53, 180, 407, -0.0002226, 0.0293632, 54.928},
    {18391, true, 40, 80, 300, 950, 40, 80, 950, 960, 0, 0, 0},
};
// Lift models have one head range, a top flow in m3/min and a falling limit line, while the search
// is called in L/min. For 17901 at 200 L/min the limit is 24.763 - 50.658 × 0.2 = 14.63 m.
const std::vector<LiftPumpModel> kFixtureLift = {
    {17901, true, 7, 19, 0.2, -50.658, 24.763},
    {17942, true, 40, 111, 1.25, -50.345, 143.65},
};
// Objects at namespace scope are initialized in the order they are defined, so both tables must
// stay below the lists they are built from.
const WaterPumpModelTable kFixture{kFixtureBooster, kFixtureParallel, kFixtureUnitCtrl, kFixtureLift};

// A table whose second booster model has no data.
const WaterPumpModelTable kGap{{kFixtureBooster[0], {18051, false}, kFixtureBooster[1]},
                               kFixtureParallel,
                               kFixtureUnitCtrl,
                               kFixtureLift};

const WaterPumpModelTable& Shipped() {
    return ShippedPumpTables().water;
}

// The method is an input in tmsC345 and the result appears in tmsC346, so a test of the main pump
// calls Method first, then SelectKyusuiPumpUnit, and reads MainPump last.
class WaterPumpSelectionTest : public StartedProgramFixture {
protected:
    // Fifteen rows make row 14 the last one, which is where the second pump's specification, code
    // and hint are written.
    WaterPumpSelectionTest() { fm1().tmsC346.SetRowCount(15); }
    // The index is 0 for mains pressure, 1 booster, 2 parallel, 3 number control and 4 lift.
    void Method(int index) { dm1().SetCellCode(fm1().tmsC345, 1, index, 2); }
    // Expected names and specifications are looked up by code, so the tests pin which model was
    // chosen and not the wording of its entry.
    QString Mei(int code) {
        QString text;
        dm1().LookupZaiMei(code, true, text);
        return text;
    }
    QString Siyo(int code) {
        QString text;
        dm1().LookupZaiSiyo(code, true, text);
        return text;
    }
    // Specification text, name, code, unit-count index and its text of the main pump.
    QStringList MainPump() {
        // Cells takes the column before the row. The order of this list must match Chosen, because
        // the two are compared element by element.
        const StringGrid& g = fm1().tmsC346;
        return {g.Cells(1, 3), g.Cells(1, 4), g.Cells(2, 3), g.Cells(2, 5), g.Cells(1, 5)};
    }
    // The unit index counts from 0, so 0 stands for one unit. The unit text is compared exactly,
    // including its trailing blanks.
    QStringList Chosen(int code, const QString& duty, int unitIndex, const char* units) {
        return {Siyo(code) + duty, Mei(code), QString::number(code), QString::number(unitIndex),
                QString::fromUtf8(units)};
    }
};

} // namespace

// The search takes the first model that fits, so a model's position matters as much as its
// figures. Inserting or moving a row can change choices even when no figure changes.
TEST(WaterPumpModelTableTest, ShipsEveryModelInItsOrderWithData) {
    const WaterPumpModelTable& t = Shipped();
    EXPECT_EQ(t.booster.size(), 21u);
    EXPECT_EQ(t.parallel.size(), 17u);
    EXPECT_EQ(t.unitCtrl.size(), 35u);
    EXPECT_EQ(t.lift.size(), 42u);
    EXPECT_EQ(t.booster.front().code, 18052);
    EXPECT_EQ(t.booster.back().code, 18194);
    EXPECT_EQ(t.unitCtrl[13].code, 18337);
    EXPECT_EQ(t.unitCtrl.back().code, 18408);
    EXPECT_EQ(t.lift[4].code, 17919);
    // These three lists share one model type and can go through one loop. The lift list has
    // another type and is checked separately below.
    for (const auto* list : {&t.booster, &t.parallel, &t.unitCtrl})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const WaterPumpModel& m = (*list)[i];
            EXPECT_TRUE(m.hasData) << m.code;
            // Sample figures go on where the given ones stop: windows whose tops grow along the
            // order and a curve that falls from the window's top over the curve region.
            if (i > 0) {
                EXPECT_GE(m.qMax, (*list)[i - 1].qMax) << m.code;
                EXPECT_GE(m.hMax, (*list)[i - 1].hMax) << m.code;
            }
            // The curve must reach the window's top head, within 0.5 m, at the flow where the
            // window ends. For 18052 at 45 L/min it gives -10.30 + 18.32 + 16.97 = 25.0 m against
            // 25.
            EXPECT_GE(m.a * m.qMax * m.qMax + m.b * m.qMax + m.c, m.hMax - 0.5) << m.code;
            // Only the two ends are compared: 18052 falls from 25.0 m at 45 L/min to 17.8 m at 78.
            EXPECT_GT(m.a * m.qMax * m.qMax + m.b * m.qMax + m.c,
                      m.a * m.q2Max * m.q2Max + m.b * m.q2Max + m.c)
                << m.code;
        }
    for (std::size_t i = 0; i < t.lift.size(); ++i) {
        EXPECT_TRUE(t.lift[i].hasData) << t.lift[i].code;
        if (i > 0) {
            EXPECT_GE(t.lift[i].hMax, t.lift[i - 1].hMax) << t.lift[i].code;
        }
    }
}

TEST(WaterPumpModelTableTest, TheGivenModelsStandAsGiven) {
    const WaterPumpModelTable& t = Shipped();
    // Doubles are compared without a tolerance, so a coefficient in the shipped table must read as
    // exactly the same value as the literal here. Whole rows are compared so that a failure shows
    // all the figures together.
    const auto same = [](const WaterPumpModel& m, const WaterPumpModel& given) {
        EXPECT_EQ(m.code, given.code);
        EXPECT_EQ((std::vector<int>{m.hMin, m.hMax, m.qMin, m.qMax, m.h2Min, m.h2Max, m.q2Min, m.q2Max}),
                  (std::vector<int>{given.hMin, given.hMax, given.qMin, given.qMax, given.h2Min, given.h2Max,
                                    given.q2Min, given.q2Max}))
            << m.code;
        EXPECT_EQ((std::vector<double>{m.a, m.b, m.c}), (std::vector<double>{given.a, given.b, given.c}))
            << m.code;
    };
    same(t.booster[0], kFixtureBooster[0]);
    same(t.booster[1], {18051, true, 3, 38, 3, 60, 3, 38, 60, 90, -0.0105, 1.225, 2.3});
    // The fixture's 18194 cannot serve here: its direct window runs to 900 L/min, the shipped one
    // only to 720.
    same(t.booster[20], {18194, true, 38, 76, 560, 720, 38, 76, 720, 930, -0.0001209, 0.113736, 56.774});
    same(t.parallel[0], kFixtureParallel[0]);
    same(t.unitCtrl[0], kFixtureUnitCtrl[0]);
    for (const auto& [i, given] : {std::pair{0, kFixtureLift[0]},
                                   std::pair{4, LiftPumpModel{17919, true, 6, 23, 0.5, -46.401, 35.068}},
                                   std::pair{41, kFixtureLift[1]}}) {
        const LiftPumpModel& m = t.lift[i];
        // The integers are widened to double so that the whole row fits into one vector.
        EXPECT_EQ((std::vector<double>{double(m.code), double(m.hMin), double(m.hMax), m.qMax, m.slope,
                                       m.intercept}),
                  (std::vector<double>{double(given.code), double(given.hMin), double(given.hMax), given.qMax,
                                       given.slope, given.intercept}));
    }
}

TEST(WaterPumpModelTableTest, TheShippedTablesServeTheDutiesBetweenTheirModels) {
    using Select = PumpPick (*)(quint16, quint16, const WaterPumpModelTable&);
    const struct {
        const char* table;
        Select select;
        std::span<const int> order;
    } tables[] = {
        {"PumpBooster.csv", SelectBoosterPumpModel, BoosterPumpOrder()},
        {"PumpParallel.csv", SelectParallelPumpModel, ParallelPumpOrder()},
        {"PumpUnitCtrl.csv", SelectUnitCtrlPumpModel, UnitCtrlPumpOrder()},
        {"PumpLift.csv", SelectLiftPumpModel, LiftPumpOrder()},
    };
    for (const auto& t : tables) {
        const std::vector<int> codes(t.order.begin(), t.order.end());
        const DutySweep sweep = SweepDuties({20, 3000, 10, 90}, codes, [&](int flow, int head) {
            // The search returns a code, but the sweep works on positions in the search order. A
            // code that is not in the order, as when nothing fits, becomes -1.
            const int code = t.select(quint16(flow), quint16(head), Shipped()).code;
            const auto at = std::find(codes.begin(), codes.end(), code);
            return at == codes.end() ? -1 : int(at - codes.begin());
        });
        EXPECT_EQ(sweep.faults, std::vector<std::string>{}) << t.table;
    }
    // Duties of ordinary buildings that larger models serve at larger flows: the first model whose
    // window reaches the head takes them from its lowest flow on.
    EXPECT_EQ(SelectBoosterPumpModel(250, 70, Shipped()).code, 18191);  // 3..486 L/min up to 70 m
    EXPECT_EQ(SelectUnitCtrlPumpModel(400, 85, Shipped()).code, 18403); // 100..1207 L/min up to 85 m
    EXPECT_EQ(SelectParallelPumpModel(80, 50, Shipped()).code, 18279);  // 10..379 L/min, 23..51 m
    // Below 18271's 100 L/min no parallel unit serves its heads: a smaller flow would else pick a
    // later model than a larger one.
    EXPECT_EQ(SelectParallelPumpModel(99, 15, Shipped()).code, kNoPumpFits);
    EXPECT_EQ(SelectParallelPumpModel(100, 15, Shipped()).code, 18271);
}

TEST(WaterPumpModelTableTest, CurveHeadOfBoosterAndNumberControlledModelsOnly) {
    EXPECT_NEAR(PumpCurveHead(18052, 60, Shipped()), 23.1009, 1e-4);
    // -0.0002226 × 300² + 0.0293632 × 300 + 54.928 = -20.034 + 8.809 + 54.928 = 43.703 m.
    EXPECT_NEAR(PumpCurveHead(18331, 300, Shipped()), 43.703, 1e-3);
    EXPECT_EQ(PumpCurveHead(18271, 150, Shipped()), 0); // parallel units have a straight line of their own
    EXPECT_EQ(PumpCurveHead(18051, 60, kGap), 0);       // no data
    EXPECT_EQ(PumpCurveHead(17901, 60, Shipped()), 0);
}

// Each region is tried just inside and just outside its limit. For 18194 at 910 L/min the curve
// gives -100.12 + 103.50 + 56.77 = 60.16 m, so 60 m fits and 61 m does not.
TEST(WaterPumpModelTableTest, FirstFitOverTheWindowsAndTheCurveRegion) {
    const struct {
        const char* what;
        PumpPick (*select)(quint16, quint16, const WaterPumpModelTable&);
        int flow, head;
        int code;
    } cases[] = {
        {"direct window", SelectBoosterPumpModel, 45, 25, 18052},
        {"curve region below the curve (23.1 m)", SelectBoosterPumpModel, 60, 20, 18052},
        {"curve region above the curve", SelectBoosterPumpModel, 60, 24, kNoPumpFits},
        {"a later model's curve region (60.16 m at 910)", SelectBoosterPumpModel, 910, 60, 18194},
        {"strictly below the curve", SelectBoosterPumpModel, 910, 61, kNoPumpFits},
        {"parallel line 32 - 0.0804 Q = 19.9 at 150", SelectParallelPumpModel, 150, 19, 18271},
        {"parallel above the line", SelectParallelPumpModel, 150, 20, kNoPumpFits},
        {"lift: limit line 14.63 m at 0.2 m3/min", SelectLiftPumpModel, 200, 14, 17901},
        {"lift above the line", SelectLiftPumpModel, 200, 15, kNoPumpFits},
        {"lift flow above 0.2 m3/min", SelectLiftPumpModel, 201, 10, kNoPumpFits},
    };
    for (const auto& c : cases) {
        const PumpPick pick = c.select(quint16(c.flow), quint16(c.head), kFixture);
        EXPECT_EQ(pick.code, c.code) << c.what;
        // Every fixture model has data, so nothing may be noted, even when the search runs to the
        // end without a fit.
        EXPECT_TRUE(pick.skipped.empty()) << c.what;
    }
    // At 24 m the shipped list goes on to 18051, whose direct window takes 60 L/min.
    EXPECT_EQ(SelectBoosterPumpModel(60, 20, Shipped()).code, 18052);
    // 24 m lies above the 23.1 m that 18052 reaches at 60 L/min, so the search moves on.
    EXPECT_EQ(SelectBoosterPumpModel(60, 24, Shipped()).code, 18051);
}

TEST(WaterPumpModelTableTest, AModelWithoutDataIsPassedOverAndNoted) {
    // 18052 ends at 78 L/min, 18051 is noted for lack of data, and 18194 takes 600 L/min at 60 m
    // in its direct window.
    const PumpPick past = SelectBoosterPumpModel(600, 60, kGap);
    EXPECT_EQ(past.code, 18194);
    EXPECT_EQ(past.skipped, std::vector<int>{18051});
    // A fit before the gap notes nothing.
    const PumpPick before = SelectBoosterPumpModel(60, 20, kGap);
    EXPECT_EQ(before.code, 18052);
    EXPECT_TRUE(before.skipped.empty());
    // Without any data nothing fits, and every model is noted.
    const WaterPumpModelTable none = WaterPumpModelsWithoutData();
    for (const PumpPick& pick :
         {SelectBoosterPumpModel(221, 35, none), SelectParallelPumpModel(221, 35, none),
          SelectUnitCtrlPumpModel(221, 35, none), SelectLiftPumpModel(221, 35, none)}) {
        EXPECT_EQ(pick.code, kNoPumpFits);
        EXPECT_FALSE(pick.skipped.empty());
    }
    // All 42 lift models are noted, so the search went through the whole list.
    EXPECT_EQ(SelectLiftPumpModel(221, 35, none).skipped.size(), 42u);
    EXPECT_EQ(SkippedModelsHint({18051}), QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: 18051"));
    // The hint names at most five codes and counts the rest: seven codes leave 2.
    EXPECT_EQ(SkippedModelsHint({1, 2, 3, 4, 5, 6, 7}),
              QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: 1, 2, 3, 4, 5 ほか2機種"));
    EXPECT_EQ(SkippedModelsHint({}), QString());
}

// Booster units in series share the head but each carries the full flow: 100 m becomes 2 × 60 m,
// while 130 m would need 78 m from each of two, over 18194's 76 m, so three take 52 m. Number
// control splits the flow instead, rounded up: 1001 / 3 gives 334. The booster text shows the
// total duty, the number-controlled text the flow per unit.
TEST_F(WaterPumpSelectionTest, ChoiceOfEachMethodIsWrittenIntoThePumpGrid) {
    const struct {
        const char* what;
        int method, flow, head;
        int code;
        QString duty;
        int unitIndex;
        const char* units;
    } cases[] = {
        {"booster at its limits: one unit", 1, 900, 76, 18194, "×900L/mi×76m", 0, "1基(1ｾｯﾄ)       "},
        {"booster 100 m: two units of 60 m", 1, 600, 100, 18194, "×600L/mi×100m", 1, "2基(2直列設置)  "},
        {"booster 130 m: 78 m fails, three of 52 m", 1, 600, 130, 18194, "×600L/mi×130m", 2,
         "3基(3直列設置)  "},
        {"parallel", 2, 150, 19, 18271, "×150L/mi×19m", 0, "1基(1ｾｯﾄ)       "},
        {"number control: 1001, then 501, then 334", 3, 1001, 30, 18331, "×334L/mi×30m", 2,
         "3基(1ｾｯﾄ×3系統)"},
        {"lift", 4, 200, 14, 17901, "×200L/mi×14m", 0, "1基(1ｾｯﾄ)       "},
    };
    for (const auto& c : cases) {
        // The method is set again for each case because the selection reads it from the grid and
        // can change it there.
        Method(c.method);
        EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), c.flow, c.head, 0, kFixture), c.code) << c.what;
        EXPECT_EQ(MainPump(), Chosen(c.code, c.duty, c.unitIndex, c.units)) << c.what;
    }
}

TEST_F(WaterPumpSelectionTest, BoosterBeyond900LitresBecomesNumberControlled) {
    Method(1);
    // One litre above the booster limit is enough. 18331 stops at 407 L/min and 53 m, so 18391
    // takes the duty.
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 901, 76, 0, kFixture), 18391);
    // The method cell itself is rewritten from 1 to 3, so later readers of the grid see number
    // control.
    EXPECT_EQ(dm1().GetCellInt(fm1().tmsC345, 1, 2), 3);
    EXPECT_EQ(MainPump(), Chosen(18391, QStringLiteral("×901L/mi×76m"), 0, "1基(1ｾｯﾄ)       "));
}

TEST_F(WaterPumpSelectionTest, NoPumpFitsOrNoPumpAtAll) {
    Method(1); // a booster that fits nothing has no unit count
    // 100 L/min falls between 18052, which ends at 78, and 18194, which starts at 560. More units
    // in series would not help, as the flow stays the same.
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 100, 30, 0, kFixture), kNoPumpFits);
    EXPECT_EQ(MainPump(), (QStringList{"", Mei(kNoPumpFits), "10980", "-1", ""}));
    Method(0); // mains pressure: one "unit" of nothing
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 100, 30, 0, kFixture), kNoPumpFits);
    EXPECT_EQ(MainPump(), (QStringList{"", Mei(kNoPumpFits), "10980", "0", ""}));

    // The second pump is always number-controlled: 2000, 1000 and 667 L/min fit nothing.
    StringGrid& g = fm1().tmsC346;
    // The method cell still holds 0 from above, which shows that the second pump does not depend
    // on it. Even 667 L/min fails, because 18391 starts at 40 m.
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 2000, 30, 1, kFixture), kNoPumpFits);
    EXPECT_EQ(g.Cells(1, 14), QStringLiteral("選定できませんでした｡!!"));
    EXPECT_EQ(g.Cells(2, 14), QStringLiteral("10980"));
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 150, 30, 1, kFixture), 18331);
    EXPECT_EQ(g.Cells(1, 14), Siyo(18331) + QStringLiteral("×150L/mi×30m"));
    EXPECT_EQ(g.Cells(2, 3), QStringLiteral("10980")); // the main pump's rows stay
}

TEST_F(WaterPumpSelectionTest, ModelsWithoutDataAreNamedInTheHintAndTheSearchGoesOn) {
    StringGrid& g = fm1().tmsC346;
    Method(1);
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 600, 60, 0, kGap), 18194);
    EXPECT_EQ(MainPump(), Chosen(18194, QStringLiteral("×600L/mi×60m"), 0, "1基(1ｾｯﾄ)       "));
    EXPECT_EQ(g.Cells(3, 3), QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: 18051"));
    // The hint goes with the next choice that passes over nothing.
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 45, 25, 0, kGap), 18052);
    EXPECT_EQ(g.Cells(3, 3), QString());
    // No model with data fits: the no-fit code, and the second pump says so.
    const WaterPumpModelTable none = WaterPumpModelsWithoutData();
    EXPECT_EQ(SelectKyusuiPumpUnit(fm1(), 600, 60, 1, none), kNoPumpFits);
    EXPECT_EQ(g.Cells(1, 14), QStringLiteral("選定できませんでした｡!!"));
    EXPECT_EQ(g.Cells(2, 14), QStringLiteral("10980"));
    // Five named and 30 counted make the 35 number-controlled models, so each appears once
    // although the search is repeated for smaller flows per unit.
    EXPECT_EQ(g.Cells(3, 14), QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: 18331, 18332, 18333, "
                                             "18334, 18335 ほか30機種"));
}

TEST_F(WaterPumpSelectionTest, DutyBeyondSixteenBitsFitsNothingAfterThePumpQuantitiesAreCleared) {
    TFm1& f = fm1();
    const int first = f.GetDListIndex(322, 17901, 0), unit = f.GetDListIndex(322, 18410, 0),
              beyond = f.GetDListIndex(322, 18411, 0);
    // A negative index means the code is not in the list, and the checks below use these indices
    // directly. 18411 may be absent, so it is only guarded by an if.
    ASSERT_GE(first, 0);
    ASSERT_GE(unit, 0);
    for (const int i : {first, unit, beyond})
        if (i >= 0) f.DList.GetItem(i).Qty = 2;
    // Cut to 16 bits, these values would look like ordinary duties: 70000 becomes 4464, -1 becomes
    // 65535 and 65536 becomes 0. The range must therefore be checked before the conversion.
    for (const auto& [flow, head] : {std::pair{70000, 30}, std::pair{-1, 30}, std::pair{600, 65536}}) {
        Method(1);
        EXPECT_EQ(SelectKyusuiPumpUnit(f, flow, head, 0, kFixture), kNoPumpFits) << flow << " " << head;
        // 70000 is above 900 L/min, yet the switch to number control must not happen.
        EXPECT_EQ(dm1().GetCellInt(f.tmsC345, 1, 2), 1) << "a flow beyond range changes no method";
        EXPECT_EQ(MainPump(), (QStringList{"", Mei(kNoPumpFits), "10980", "-1", ""}));
    }
    // The quantities were set to 2 beforehand, so 0 shows that the clearing takes place even when
    // the duty is refused.
    EXPECT_EQ(f.DList.GetItem(first).Qty, 0);
    EXPECT_EQ(f.DList.GetItem(unit).Qty, 0);
    if (beyond >= 0) {
        EXPECT_EQ(f.DList.GetItem(beyond).Qty, 2); // 18411 lies beyond the cleared run
    }
}
