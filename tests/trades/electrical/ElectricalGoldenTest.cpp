// Whole breakdowns of the service entrance (521), the receiving equipment (522), the emergency
// generator (523) and the power wiring (532) on the apartment and office samples, worked out by
// hand from the page inputs stated here, the sample masters and the rules of the line writer: every
// line in order with its code, quantity and amount, and their sum in the work item's summary row.
#include "app/TFrameMu.h"
#include "trades/electrical/ElectricalFixture.h"

#include <array>
#include <tuple>
#include <vector>

namespace {

// One breakdown line: 0 stands for an empty quantity or amount.
struct Line {
    int code;
    int qty;
    long long amount;
};

class ElectricalGolden : public ElectricalFixture {
protected:
    // The lines of a work item in its breakdown grid, in order (the keys N×10 .. N×10+6).
    std::vector<Line> Breakdown(StringGrid& g, int module) {
        g.SetFilterActive(false);
        std::vector<Line> out;
        for (int r = 1; r < g.RowCount() - 1; ++r) {
            const int key = g.Cells(TFrameMu::ColKno, r).trimmed().toInt();
            if (key < module * 10 || key > module * 10 + 6) continue;
            out.push_back({g.Cells(TFrameMu::ColCode, r).trimmed().toInt(),
                           TFm1::NumTextToInt(g.Cells(TFrameMu::ColSu, r)),
                           TFm1::NumTextToInt(g.Cells(TFrameMu::ColKin, r))});
        }
        g.SetFilterActive(true);
        return out;
    }
    // Runs the work item and compares its breakdown with the golden lines, then the summary row of
    // the work item (column 0 its total code N×10+7) with their sum.
    void ExpectBreakdown(StringGrid& g, int module, int summaryRow, const std::vector<Line>& golden) {
        dm1().RunModule(module);
        const std::vector<Line> lines = Breakdown(g, module);
        long long sum = 0;
        for (size_t i = 0; i < std::max(lines.size(), golden.size()); ++i) {
            const Line want = i < golden.size() ? golden[i] : Line{-1, -1, -1};
            const Line got = i < lines.size() ? lines[i] : Line{-1, -1, -1};
            EXPECT_TRUE(want.code == got.code && want.qty == got.qty && want.amount == got.amount)
                << "line " << i << ": want " << want.code << ' ' << want.qty << ' ' << want.amount << ", got "
                << got.code << ' ' << got.qty << ' ' << got.amount;
            if (i < golden.size()) sum += want.amount;
        }
        EXPECT_EQ(fm1().MOGrid50.Cells(0, summaryRow).trimmed(), QString::number(module * 10 + 7));
        EXPECT_EQ(TFm1::NumTextToInt(fm1().MOGrid50.Cells(7, summaryRow)), sum);
    }

    // The service-entrance, receiving and generator choices of a project (index of the choice).
    void Entrance(int intake, int cubicle, int place, const QString& buried, const QString& load) {
        Choice(fm1().tmsC511, 9, cubicle);
        Choice(fm1().tmsC511, 5, intake);
        Choice(fm1().tmsC511, 10, place);
        Number(fm1().tmsC511, 4, load);
        Number(fm1().tmsC511, 6, buried);
    }
    // The transformer grid: (row, capacity index, units) of each listed row, the others empty.
    void Transformers(std::initializer_list<std::array<int, 3>> rows) {
        for (int r = 5; r <= 16; ++r)
            fm1().tmsC512.SetCells(2, r, QString()), fm1().tmsC512.SetCells(5, r, QString());
        for (const auto& [row, index, units] : rows) {
            Choice(fm1().tmsC512, row, index);
            fm1().tmsC512.SetCells(5, row, QString::number(units));
        }
    }
    // The power-load list as its page lays it out, with the listed rows (name, units, total kW), and
    // no air-conditioning units on any floor.
    void PowerLoads(std::initializer_list<std::tuple<int, const char*, const char*, const char*>> rows) {
        StringGrid& g = fm1().MOGrid54;
        g.SetRowCount(17);
        g.SetColCount(4);
        for (int r = 1; r <= 15; ++r)
            for (int c = 0; c <= 3; ++c)
                g.SetCells(c, r, QString());
        for (const auto& [row, name, units, total] : rows) {
            g.SetCells(0, row, QString::fromUtf8(name));
            g.SetCells(2, row, QString::fromUtf8(units));
            g.SetCells(3, row, QString::fromUtf8(total));
        }
        for (StringGrid* ac : {&fm1().MOGrid44, &fm1().MOGrid45})
            for (int r = 1; r < ac->RowCount(); ++r)
                for (int c = 1; c < ac->ColCount(); ++c)
                    ac->SetCells(c, r, QString());
    }
};

TEST_F(ElectricalGolden, ApartmentServiceEntrance) {
    Commit(0);
    // Intake ② (low voltage, pole reception), 30 m buried; two feeders from the intake: CVT 38 of
    // 40 m and CVT 22 of 25 m.
    Entrance(1, 0, 0, QStringLiteral("30"), QStringLiteral("120"));
    StringGrid& t = fm1().MOGrid55;
    t.SetRowCount(3);
    t.SetColumnTag(0, 1);
    const char* const feeders[][3] = {{"電灯", "38", "40"}, {"動力", "22", "25"}};
    for (int row = 1; row <= 2; ++row) {
        t.SetCells(0, row, QString::fromUtf8(feeders[row - 1][0]));
        t.SetCells(6, row, QString::fromUtf8(feeders[row - 1][1]));
        t.SetCells(7, row, QString::fromUtf8(feeders[row - 1][2]));
    }
    // All after "( 低圧引込 )": the cables at 1.1 × their length, FEP 50 of both feeders 60 m at
    // 1.05 with its fittings at 2 % of the conduit, pole 1, supports 1 + 1, Round(30/26) = 1
    // handhole, 30 m of sheet and of earthwork (30 × 4,500); then the cost lines of the writer.
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 521, 3,
                    {{30205, 0, 0},      {0, 0, 0},          {30939, 0, 0},      {35431, 1, 3120},
                     {32322, 28, 18704}, {32323, 44, 47872}, {31243, 63, 39690}, {31261, 1, 800},
                     {35514, 1, 10200},  {35460, 1, 6600},   {35461, 1, 3000},   {35592, 30, 144000},
                     {30775, 1, 8014},   {30775, 0, 0},      {30780, 1, 277000}, {30790, 1, 135000},
                     {30815, 1, 3000},   {30885, 1, 56000},  {30890, 1, 70000},  {30890, 0, 0},
                     {30890, 0, 0}});
}

TEST_F(ElectricalGolden, ApartmentReceivingEquipment) {
    Commit(0);
    // An indoor cubicle with oil transformers, fire certified: 1φ 100 kVA, 3φ 200 kVA and one
    // 21.2 kVA capacitor.
    Entrance(4, 1, 1, QStringLiteral("10"), QStringLiteral("120"));
    Choice(fm1().tmsC511, 12, 0);
    Choice(fm1().tmsC511, 13, 0);
    Choice(fm1().tmsC511, 14, 1);
    Transformers({{5, 3, 1}, {9, 5, 1}, {13, 2, 1}});
    // Panels: receiving, capacitor (Ceil(1/2)), lighting and power cubicles = 4 fire certificates;
    // 300 kVA: Ceil(√300) = 18 of each lump line, priced as one line.
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 522, 4,
                    {{30210, 0, 0},      {0, 0, 0},          {37001, 1, 182000}, {37002, 1, 182000},
                     {37011, 1, 234000}, {37022, 1, 260000}, {30989, 0, 0},      {37124, 1, 294450},
                     {37166, 1, 298350}, {37202, 1, 323505}, {37242, 1, 294255}, {30711, 1, 45000},
                     {30712, 1, 40000},  {30713, 1, 8000},   {30714, 1, 6000},   {30715, 1, 30000},
                     {30775, 1, 103440}, {30775, 0, 0},      {30780, 1, 516000}, {37071, 1, 540000},
                     {37072, 1, 540000}, {37073, 1, 540000}, {37074, 1, 120000}, {30815, 1, 21000},
                     {30885, 1, 366000}, {30890, 1, 458000}, {30890, 0, 0},      {30890, 0, 0}});
}

TEST_F(ElectricalGolden, ApartmentGenerator) {
    Commit(0);
    // A 50 kVA general-type diesel generator, low noise.
    Choice(fm1().tmsC521, 1, 4);
    Choice(fm1().tmsC521, 2, 0);
    Choice(fm1().tmsC521, 3, 1);
    // The generator's man-days priced by the fitting labour of 30800.
    ExpectBreakdown(fm1().FrameMu507.tmsCGridMu, 523, 5,
                    {{30215, 0, 0},
                     {0, 0, 0},
                     {37523, 1, 3850000},
                     {30800, 1, 207000},
                     {30775, 1, 194000},
                     {30775, 0, 0},
                     {30885, 1, 340000},
                     {30890, 1, 425000},
                     {30890, 0, 0},
                     {30890, 0, 0}});
}

TEST_F(ElectricalGolden, ApartmentPowerWiring) {
    Commit(0);
    // Three indoor drain pumps of 2.3 kW together.
    PowerLoads({{2, " 雑排･雨水ﾎﾟﾝﾌﾟ  ", "3", "2.3"}});
    // Ceil(23/3) = 8 tenths of kW: three supply panels, parts of the panel's line; circuits 3 + 3
    // → Round(8.1) = 8: the 10-line alarm panel. The sample's long side 36 m: run Ceil(36 × 0.65)
    // = 24; each of the nine floors of 2.9 m takes 3 + 5 m of PF-S 22.
    ExpectBreakdown(fm1().FrameMu504.tmsCGridMu, 532, 7,
                    {{30225, 0, 0},      {0, 0, 0},         {37900, 1, 736580}, {37901, 3, 0},
                     {37962, 1, 187200}, {32361, 30, 4290}, {32369, 36, 5148},  {31162, 76, 29792},
                     {31181, 1, 600},    {31001, 25, 8575}, {31004, 33, 16863}, {31021, 1, 510},
                     {30745, 1, 2590},   {35285, 3, 3240},  {30775, 1, 48612},  {30775, 0, 0},
                     {30780, 1, 357000}, {30815, 1, 10000}, {30885, 1, 113000}, {30890, 1, 141000},
                     {30890, 0, 0},      {30890, 0, 0}});
}

TEST_F(ElectricalGolden, OfficeServiceEntrance) {
    Commit(1);
    // A cubicle on the ground outside, underground reception of 500 kW, 20 m buried.
    Entrance(1, 1, 0, QStringLiteral("20"), QStringLiteral("500"));
    // Up to 1,050 kW: 6 kV CVT 38, UGS and two indoor terminals; the sample's short side 16 m:
    // W = Ceil(16 × 0.85) = 14; Ceil(20/19) = 2 handholes, one of them the high-voltage tower's.
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 521, 3,
                    {{30205, 0, 0},      {0, 0, 0},          {37411, 1, 877500}, {32007, 11, 3300},
                     {32402, 29, 31552}, {32363, 44, 6292},  {33002, 2, 30000},  {31963, 14, 6272},
                     {31121, 8, 2744},   {31141, 1, 190},    {31241, 21, 9702},  {31245, 21, 18522},
                     {31261, 1, 570},    {31361, 2, 7800},   {30745, 1, 3140},   {35516, 1, 3000},
                     {35514, 1, 10200},  {35592, 20, 96000}, {30711, 1, 45000},  {30713, 1, 8000},
                     {30775, 1, 51216},  {30775, 0, 0},      {30780, 1, 361000}, {30815, 1, 11000},
                     {30885, 1, 127000}, {30890, 1, 158000}, {30890, 0, 0},      {30890, 0, 0}});
}

TEST_F(ElectricalGolden, OfficeReceivingEquipment) {
    Commit(1);
    // An outdoor cubicle with moulded transformers and automatic power-factor control: 3φ 500 kVA,
    // a Scott 20 kVA and two 31.9 kVA capacitors.
    Entrance(1, 1, 0, QStringLiteral("20"), QStringLiteral("500"));
    Choice(fm1().tmsC511, 12, 1);
    Choice(fm1().tmsC511, 13, 1);
    Choice(fm1().tmsC511, 14, 0);
    Transformers({{9, 7, 1}, {13, 3, 2}, {16, 2, 1}});
    // 520 kVA: Ceil(√520) = 23 of each lump line; no fire certificate.
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 522, 4,
                    {{30210, 0, 0},      {0, 0, 0},          {37031, 1, 182000}, {37033, 1, 182000},
                     {37054, 1, 442000}, {30989, 0, 0},      {37058, 1, 234000}, {37188, 1, 298350},
                     {37112, 1, 331500}, {37223, 2, 668070}, {37263, 2, 590070}, {30711, 1, 45000},
                     {30712, 1, 40000},  {30713, 1, 8000},   {30714, 1, 6000},   {30715, 1, 30000},
                     {30775, 1, 146010}, {30775, 0, 0},      {30780, 1, 697000}, {37071, 1, 690000},
                     {37072, 1, 690000}, {37073, 1, 690000}, {30815, 1, 29000},  {30885, 1, 480000},
                     {30890, 1, 600000}, {30890, 0, 0},      {30890, 0, 0}});
}

TEST_F(ElectricalGolden, OfficeGenerator) {
    Commit(1);
    // A 400 kVA long-run diesel generator, extra low noise.
    Choice(fm1().tmsC521, 1, 13);
    Choice(fm1().tmsC521, 2, 1);
    Choice(fm1().tmsC521, 3, 2);
    ExpectBreakdown(fm1().FrameMu507.tmsCGridMu, 523, 5,
                    {{30215, 0, 0},
                     {0, 0, 0},
                     {37612, 1, 11200000},
                     {37620, 1, 216000},
                     {37621, 1, 900},
                     {30800, 1, 415000},
                     {30775, 1, 571100},
                     {30775, 0, 0},
                     {30885, 1, 992000},
                     {30890, 1, 1240000},
                     {30890, 0, 0},
                     {30890, 0, 0}});
}

TEST_F(ElectricalGolden, OfficePowerWiring) {
    Commit(1);
    // One fan of 2.2 kW and other power of 5.5 kW.
    PowerLoads({{5, " ファン機器類    ", "1", "2.2"}, {7, " 其の他動力      ", "1", "5.5"}});
    // Only 37890 opens a new group of panel parts: the second panel and its supply panel are parts
    // of the first panel's line, like the fan's starter. Other power on the short side 16 m: cable
    // and earth Ceil(2 × 16 × 1.1) = 36, GP 28 32 m; circuits 5 → Round(6.75) = 7: 10 lines.
    ExpectBreakdown(fm1().FrameMu504.tmsCGridMu, 532, 7,
                    {{30225, 0, 0},      {0, 0, 0},          {37900, 1, 733070}, {37921, 1, 0},
                     {37899, 1, 0},      {37901, 1, 0},      {37962, 1, 187200}, {32006, 40, 9320},
                     {32183, 40, 9320},  {32361, 22, 3146},  {32369, 28, 4004},  {31162, 67, 26264},
                     {31181, 1, 530},    {31001, 19, 6517},  {31003, 34, 15232}, {31004, 24, 12264},
                     {31021, 1, 690},    {30745, 1, 3450},   {35285, 1, 1080},   {30775, 1, 49913},
                     {30775, 0, 0},      {30780, 1, 374000}, {30815, 1, 10000},  {30885, 1, 116000},
                     {30890, 1, 145000}, {30890, 0, 0},      {30890, 0, 0}});
}

} // namespace
