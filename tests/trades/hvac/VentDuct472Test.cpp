// The ventilation ducts (472): the dwelling and common-room ducts of an apartment house with their
// insulation counts, the office rule of one fan pair, and the master texts the rules read.
#include "trades/hvac/VentDuct472.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class VentDuct472 : public SanitarySampleFixture {
protected:
    std::map<int, int> Booked() {
        std::map<int, int> booked;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const auto& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 472 && rec.Qty != 0 && rec.Code > 10999) booked[rec.Code] += rec.Qty;
        }
        return booked;
    }
    // The insulated metres a spiral duct's entry carries after " $" (its first entry after the
    // serial).
    int Insulated(int code, int afterSerial = 0) {
        QString name;
        fm1().GetDListName(472, code, afterSerial, name);
        const int at = name.indexOf(u'$');
        return at < 0 ? 0 : name.mid(at + 1).trimmed().toInt();
    }
    // Starts the work item's quantities afresh, names cut back, as its generation does.
    void Zero() {
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            auto& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 != 472) continue;
            rec.Qty = 0;
            if (const int at = rec.Name.indexOf(u'$'); at >= 0) rec.Name = rec.Name.left(at).trimmed();
        }
    }
};

// The apartment sample. Dwellings: 43 of 3LDK (long side 11.50 m: a 8, b 7, e 6) with the default
// range hood 25070 and 3-room bathroom dryer 25051, no silencer. Hood: 16052 (7 + 6) × 43, rock
// wool 14782 7 × 43, glass wool 14792 Ceil(1.5) × 43 = 86, damper 16592 2 × 43, grille 16205 and
// box 16173 43 each; dryer: 16051 Ceil(2.8 × 8) × 43 = 989, 14791 Ceil(4.2) × 43 = 215, 16591 43.
// The management room (one, short side 15 m: a 14, b Ceil(14 × 0.55 / 0.68) = 12) with a kitchen
// fan 25076 (16052 12, 14782 12, 16592 1) and a ceiling fan 25522 (100: 16051 14, 14791 2, 16591
// 1). The types without dwellings add nothing. " $": 16052 7 + 2 + 12 = 21, 16051 5 + 2 = 7.
// Common rooms (long side 36 m): entrance hall 25423 × 2 (200, run 17): 16053 68, 14793 4 + 34,
// 16593 4; garbage store sirocco 25554 (200, run 10, 500 m³/h): 16053 10, 14793 2, 16593 1, box
// 16173; bicycle store 25555 (200, run 14, 650 m³/h): 16053 14, 14793 2, 16593 1, box 16173; the
// GVS grilles are not in the block. " $" of the common 16053: 38 + 2 + 2 = 42.
TEST_F(VentDuct472, ApartmentSample) {
    CommitSample(0);
    Zero();
    ASSERT_TRUE(CalcJuukoDuctQty(fm1()));
    const int own = fm1().GetDListSerial(472, 10926, 0), common = fm1().GetDListSerial(472, 10927, 0);
    const struct {
        int code, serial, qty;
    } cases[] = {
        {16051, own, 1003}, {16052, own, 571},   {16591, own, 44},   {16592, own, 87},   {16205, own, 43},
        {16173, own, 43},   {16053, common, 92}, {16593, common, 6}, {16173, common, 2}, {14782, 0, 313},
        {14791, 0, 217},    {14792, 0, 86},      {14793, 0, 42},     {10926, 0, 1},      {10927, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fm1().GetDListQty(472, c.code, c.serial), c.qty) << c.code;
    EXPECT_EQ(Insulated(16052), 21);
    EXPECT_EQ(Insulated(16051), 7);
    QString name;
    fm1().GetDListName(472, 16053, common, name);
    EXPECT_TRUE(name.endsWith(QStringLiteral("$42"))) << name.toStdString();
}

// A common corridor fan 25412 (a 150 duct) × 2 on a 41 m long side: run Ceil(14.35) + 2 = 17;
// duct 2 × 17 × 2 = 68, insulation 4 + 34 = 38 (also the " $"), dampers 4. A silencer marked on
// a dwelling type adds its silencers with the hoods.
TEST_F(VentDuct472, CommonCorridorFanAndSilencer) {
    CommitSample(0);
    fm1().gEt_ChoHen = 41;
    StringGrid& common = fm1().MOGrid41b;
    for (int c = 2; c < common.ColCount(); ++c)
        for (int r : {4, 5})
            common.SetCells(c, r, QString());
    common.SetCells(6, 4, Name(25412));
    ASSERT_TRUE(common.UserEditCell(7, 4, QStringLiteral("2")));
    fm1().MOGrid41.SetCells(6, 8, QStringLiteral("設置"));
    Zero();
    CalcJuukoDuctQty(fm1());
    const int s = fm1().GetDListSerial(472, 10927, 0);
    EXPECT_EQ(fm1().GetDListQty(472, 16052, s), 68);
    EXPECT_EQ(fm1().GetDListQty(472, 14792, s), 86 + 38);
    EXPECT_EQ(fm1().GetDListQty(472, 16592, s), 4);
    EXPECT_EQ(fm1().GetDListQty(472, 10927, 0), 1);
    EXPECT_EQ(Booked()[25082], 2 * 43);
}

// The office rule of one fan pair: a ceiling fan in the toilet-group block (size 100, 3 fans, run
// 12): duct Ceil(6) × 3, damper and fire damper 3 each, insulation Ceil(7.5) = 8 on 14791 and the
// duct's " $". Stainless ducts (not in the block) drop the duct only; a ventilation fan in a
// private area: two runs of Ceil(12 × 0.7 × 2) = 17, dampers 2 per fan, insulation Ceil(17 ×
// 0.58 × 2) = 20; a heat exchanger adds its two grilles; a wall fan adds nothing.
TEST_F(VentDuct472, OfficeRuleOfOneFanPair) {
    CommitSample(1);
    const struct {
        int code, size, block, material, count;
        std::map<int, int> expected;
        int insulated;
    } cases[] = {
        {25522, 100, 5, 0, 3, {{16051, 18}, {16591, 3}, {16441, 3}, {14791, 8}}, 8},
        {25522, 100, 5, 1, 3, {{16591, 3}, {16441, 3}, {14791, 8}}, 0},
        {25412, 150, 0, 0, 2, {{16052, 34}, {16592, 4}, {16442, 2}, {14792, 20}}, 20},
        {25431, 100, 0, 0, 1, {{16051, 17}, {16591, 2}, {16441, 1}, {14791, 10}, {16291, 1}, {16281, 1}}, 10},
        {25491, 100, 0, 0, 4, {}, 0},
    };
    for (const auto& c : cases) {
        Zero();
        const int s = fm1().GetDListSerial(472, c.block == 0 ? 10926 : 10927, 0);
        AddFloorDuctQty(fm1(), c.code, c.size, c.block, 12, s, c.material, c.count);
        EXPECT_EQ(Booked(), c.expected) << c.code << " " << c.material;
        EXPECT_EQ(Insulated(c.size == 100 ? 16051 : 16052, s), c.insulated) << c.code;
    }
}

// The duct rules read the fans' duct size ("×150", "150φ") and the sirocco fans' air volume
// ("吊 300") from the master's specification, and the summary finds the spiral ducts and their
// dampers by "ｽﾊﾟｲﾗﾙ".
TEST_F(VentDuct472, SampleMasterCarriesWhatTheRulesRead) {
    const auto spec = [&](int code) {
        QString text;
        dm1().LookupZaiSiyo(code, true, text);
        return text;
    };
    EXPECT_TRUE(spec(25412).contains(QStringLiteral("×150")));
    EXPECT_TRUE(spec(25412).contains(QStringLiteral("150φ")));
    EXPECT_TRUE(spec(25562).contains(QStringLiteral("×300 吊 2100")));
    EXPECT_TRUE(Name(16052).contains(QStringLiteral("ｽﾊﾟｲﾗﾙ")));
    EXPECT_TRUE(Name(16602).contains(QStringLiteral("ｽﾊﾟｲﾗﾙ")));
}

// The apartment sample generated: the ventilation equipment first, then the ducts on the same
// frame; the lines add up to the summary row, whose texts give the common rooms' spiral ducts and
// dampers ("共用SP", " /") before the dwellings' ("専有SP", "/"), each section's lines in its own
// table, the ducts by their written metres (× 1.1): common 200φ 92 → 101 m, dampers 6; dwellings
// 100φ 1003 → 1103 m (overflowing column 8, which loses 2 bytes), 150φ 571 → 628 m, dampers 44
// and 87.
TEST_F(VentDuct472, ApartmentSampleSummary) {
    CommitSample(0);
    dm1().RunModule(472);
    StringGrid& grid = fm1().FrameMu401.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(472, false));
    grid.SetFilterActive(true);
    const qint64 sum = SumOfShownAmounts(grid);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(fm1().MOGrid40.Cells(7, 6).remove(u','), QString::number(sum));
    EXPECT_EQ(fm1().MOGrid40.Cells(8, 6), QString::fromUtf8("共用SP200φ×101m /VC200φ×6ｺ /専有SP100φ×1103"));
    EXPECT_EQ(fm1().MOGrid40.Cells(9, 6), QString::fromUtf8("150φ×628m/VC100φ×44ｺ/150φ×87ｺ"));
}

} // namespace
