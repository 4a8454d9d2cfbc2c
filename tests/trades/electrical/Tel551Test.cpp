// The telephone installation (551) on the apartment and office samples, worked out by hand from the
// page inputs the samples leave, and its rules on small changes of them: the MDF by the lines of
// the dwellings, the risers of the dwelling stacks, the KTEV risers, the service entrance, the
// terminal boards of offices and what is written without telephone work.
#include "app/TFrameMu.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/Tel551.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

constexpr int kRow = 10;

class Tel551 : public ElectricalFixture {
protected:
    int Q(int code, int after = 0) { return Qty(551, code, after); }
    // The booked entries of the block but the blank lines, code → quantity (the writer marks the
    // accessories of the conduits and racks it has written with 1).
    std::map<int, int> Booked() {
        std::map<int, int> out;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 551 && rec.Code != 30989 && rec.Qty != 0) out[rec.Code] += rec.Qty;
        }
        return out;
    }
    StringGrid& Grid() { return fm1().FrameMu509.tmsCGridMu; }
    void ExpectTotals() {
        const qint64 sum = SumOfShownAmounts(Grid());
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid50.Cells(7, kRow), QString::number(sum));
        // Only the work item's own lines are shown, without its total.
        for (int r = 1; r < Grid().RowCount() - 1; ++r) {
            const int key = Grid().Cells(TFrameMu::ColKno, r).trimmed().toInt();
            EXPECT_TRUE(key >= 5510 && key <= 5516) << r;
        }
    }
    // The horizontal run per dwelling that the trunk-line design writes for each used stack.
    void Runs(const QString& metres) {
        for (int c = 31; c < fm1().MOGrid1_b.ColCount(); ++c)
            if (fm1().MOGrid1_b.ColumnTag(c) == 1) fm1().MOGrid1_b.SetCells(c, 1, metres);
    }
};

// The apartment sample: 43 dwellings (3LDK of 3,180 / 43 = 73.95 m²) in five stacks (two of 8 from
// the 2nd floor, three of 9), nine floors of 2.9 m, the runs the trunk-line design gives the stacks
// (13, 26, 38, 13 and 26 m: H = 24 a dwelling, AvgJuukoValue); overhead intake
// with conduit in the dwellings, free-space panels, 2 lines a dwelling, racks with hung cables,
// outlets in all rooms and LD×2; buried 13 m on a site of 1,000 m².
// Pairs Round(2 × 43 × 1.3) = 112: MDF 200P (38085), terminations 4 × 200 = 800, rack 31582 of
// Ceil(24 / 0.65) = 37 m with its supports (31601); 112 > 40: FEP 50 with n = 4; horizontal ICT 2P
// 43 × 24 = 1,032.
// Each stack rises to the 9th floor: run 2.9 × (1 + .. + 9) = 130.5 → 131, five stacks 655 m of
// ICT 2P; hung cable: 43 penetrations, messenger wire Ceil(1.15 × 26.1) = 31 per stack, 5 anchors.
// Dwellings (N = 3, M = 2): L = 12.162, d = 2.764; r1 = q2 = 15.187, r2 = r3 = 7.824, q1 = 14.962,
// 60.985 → 61 × 43 = 2,623 m of cable; all-conduit 0.93 × 60.985 = 56.72 → 57 × 43 = 2,451 m PF-S
// 16; 5 × 43 = 215 jacks; 43 terminal strips, 43 panels.
// Entrance: 13 m raised to Ceil(√600) = 25: pole, PE 54 4 × 7 = 28, FEP 50 100, call wire
// Ceil(1.1 × 100) = 110, handholes Ceil(25 / 20) = 2, sheet 25, earthwork Ceil(2 × 25) = 50.
TEST_F(Tel551, ApartmentSample) {
    Commit(0);
    ASSERT_EQ(dm1().AvgJuukoValue(), 24);
    dm1().RunModule(551);
    const std::map<int, int> want = {{38085, 1},   {34441, 800},  {31611, 1},    {31941, 43},  {34803, 155},
                                     {34821, 5},   {33812, 4310}, {31161, 2451}, {35213, 215}, {35215, 43},
                                     {30800, 1},   {38112, 43},   {35453, 1},    {31286, 28},  {31243, 100},
                                     {34402, 110}, {35512, 2},    {35592, 25},   {30713, 1},   {30790, 50},
                                     {31181, 1},   {31261, 1},    {31301, 1},    {31582, 37},  {31601, 1}};
    EXPECT_EQ(Booked(), want);
    EXPECT_EQ(Q(30989, fm1().GetDListSerial(551, 30800, 0)), 1);
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30260"));
    ExpectTotals();
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow),
              QStringLiteral("ﾎﾟｰﾙ引込(埋設管:25m) /住戸内:配管配線式/住戸回線:2L/戸"));
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow), QStringLiteral("住戸情報盤:ﾌﾘｰｽﾍﾟｰｽ盤/TEL:全室､LD×2､MJ×1ｺ口"));
}

// The office sample: seven floors (442 m² of 4.5 m, then 443 m² of 4.0 m), scope 3 (to the
// outlets), 327 floor outlets entered against 327 counted (kf = 1), 1 wall outlet against 1
// (kw = 1), concealed wiring; 3,100 m²: painted racks 31531, entrance of 4 pipes, 20 m buried.
// Floor 1 (Lf = 28, hm = 18): office A, 1 room of 282 m² (Lr = 22, a1 = 16), 39 outlets: floor run
// 16 × 39 = 624, drops Ceil(2 × 3.2) × 39 = 273 (PF-S 16), ceiling 18 × 39 = 702; the management
// room's wall outlet: box, drop 7 (PF-S 16), ceiling 18. Floors 2-7: office B, 3 rooms of 112 m²
// (Lr = 14, a1 = 10), 16 outlets each: 480, 288 (PF-S 16), 864 per floor; a common board each.
// ICT 2P = 624 + 6 × 480 + 702 + 18 + 6 × 864 + 273 + 7 + 6 × 288 = 11,416; PF-S 16 2,008.
// KTEV: floor 1 Ceil(2.3 × 40) = 92 pairs over 5 + 18; floors 2-7 111 pairs in two 100-pair cables
// over the riser (9, 14, 18, 22, 26, 30) + 18: 23 + 2 × 227 = 477 of 33795. Racks 7 × 12 + 30 = 114.
// Lines 7 × Round(74.6 ln A − 253) = 7 × 200 → strips Ceil(0.75 × 1400 / 10) = 105.
// Entrance: the intake type the areas commit chooses for the office's load (a high-voltage intake,
// no pole: no pole box, no PE 54), FEP 50 80, call wire Ceil(1.15 × 80) = 92, handhole
// Ceil(20 / 25) = 1, sheet 20, earthwork Ceil(2 × 20) = 40.
TEST_F(Tel551, OfficeSample) {
    Commit(1);
    const int intake = dm1().GetCellInt(fm1().tmsC511, 5, 2);
    ASSERT_NE(intake, 1);
    ASSERT_NE(intake, 2);
    dm1().RunModule(551);
    const std::map<int, int> want = {
        {35244, 327}, {35210, 1},    {35215, 105}, {34441, 328}, {38070, 3100}, {38072, 2658}, {33812, 11416},
        {33795, 477}, {31161, 2008}, {31751, 1},   {31531, 114}, {31243, 80},   {34402, 92},   {35512, 1},
        {35592, 20},  {30713, 1},    {30790, 40},  {31181, 1},   {31261, 1},    {31551, 1}};
    EXPECT_EQ(Booked(), want); // 38072: six boards of 443 m²
    // The boards of floors 2 to 7 by their floor designation, none on the MDF's floor.
    const int first = fm1().GetDListIndex(551, tel::kCommonBoard, 0);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(fm1().DList.GetItem(first + k).Name, QStringLiteral("%1F1M0E0R0T").arg(k + 2));
    EXPECT_EQ(fm1().DList.GetItem(first + 6).Qty, 0);
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30265"));
    ExpectTotals();
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("配管･配線のみ(ｱｳﾄﾚｯﾄ迄)/盤類(7面)"));
    // The cables, the conduit and the racks as the breakdown shows them (with their allowances).
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow),
              QStringLiteral("TelMJ(328ｹ)/ICT線(12558m)/TKEV(525m)/配管(2108m)/RK(120m)"));
    EXPECT_TRUE(services().messages.Shown().empty());
    // The MDF and the boards are priced by the area they serve, the master factor its exponent, and
    // take their labour from the next code: MDF 3,100^0.35 × 20,000 × 0.65 = 216,749 → 217,000 with
    // 3,100 × 0.0005 + 1 = 2.55 man-days; a board of 443 m² 109,690 → 110,000, 1.2215 man-days.
    const std::map<QString, QStringList> boards = {{QStringLiteral("38070"), {"1", "217,000", "2.5500"}},
                                                   {QStringLiteral("38072"), {"1", "110,000", "1.2215"}}};
    for (int r = 1; r < Grid().RowCount() - 1; ++r) {
        const auto it = boards.find(Grid().Cells(TFrameMu::ColCode, r).trimmed());
        if (it == boards.end()) continue;
        EXPECT_EQ((QStringList{Grid().Cells(5, r), Grid().Cells(7, r), Grid().Cells(8, r)}), it->second) << r;
    }
}

// Scope 4 with a five-faced integrated panel: the telephones as entered, one PHS antenna per
// started 1,300 m² of each floor (7), the PBX for all 19 sets.
TEST_F(Tel551, OfficeEquipment) {
    Commit(1);
    Choice(fm1().tmsC541, 1, 4);
    Choice(fm1().tmsC541, 2, 3);
    Number(fm1().tmsC541, 5, QStringLiteral("5"));
    Number(fm1().tmsC541, 6, QStringLiteral("10"));
    Number(fm1().tmsC541, 7, QStringLiteral("4"));
    dm1().RunModule(551);
    for (auto [code, qty] :
         {std::pair{38067, 1}, {41331, 5}, {41332, 10}, {41333, 4}, {41334, 7}, {41320, 19}})
        EXPECT_EQ(Q(code), qty) << code;
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow),
              QStringLiteral("配管･配線･機器共/PBX(1)/TEL(15ｹ)/PHS(4)/盤類(7面)/総合盤"));
    ExpectTotals();
}

// The MDF follows the lines of the dwellings with 30 % spare: one pair a line, so 100 dwellings
// with 1 line are Round(1 × 100 × 1.3) = 130 pairs (200P, terminations 2 × 200, rack 500), not the
// 260 of doubling them; 3 lines in 100 dwellings 390 (400P, 6 × 400); above 1,500 pairs no MDF
// and no rack; no dwellings, no pairs: neither. The rack takes Ceil(12 / 0.65) = 19 m.
TEST_F(Tel551, MdfAndRackByPairs) {
    const struct {
        int lines;
        int dwellings;
        int mdf;
        int terminations;
        int rack;
        int pipe;
        int pipeQty;
    } cases[] = {{0, 100, 38085, 400, 31582, 31243, 100},
                 {0, 30, 38082, 80, 31581, 31241, 50},
                 {2, 100, 38087, 2400, 31584, 31243, 100},
                 {2, 400, 0, 0, 0, 31243, 100},
                 {0, 0, 0, 0, 0, 31241, 50}};
    Commit(0);
    Runs(QStringLiteral("12"));
    Choice(fm1().tmsC541, 5, 0);
    for (const auto& c : cases) {
        Choice(fm1().tmsC541, 4, c.lines);
        fm1().Label_ko.SetCaption(QString::number(c.dwellings));
        Zero(551);
        ASSERT_TRUE(CalcTelDwelling(fm1()));
        for (int code = 38081; code <= 38089; ++code)
            EXPECT_EQ(Q(code), code == c.mdf ? 1 : 0) << c.dwellings << " " << code;
        EXPECT_EQ(Q(34441), c.terminations) << c.dwellings;
        for (int code = 31581; code <= 31585; ++code)
            EXPECT_EQ(Q(code), code == c.rack ? 19 : 0) << c.dwellings << " " << code;
        EXPECT_EQ(Q(31611), c.rack ? 1 : 0) << c.dwellings;
        EXPECT_EQ(Q(c.pipe), c.pipeQty) << c.dwellings;
    }
}

// Conduit up the stacks (H = 12): W = 2 (all conduit) takes Ceil(12 / 0.65) = 19 and the rise
// Ceil(26.1) = 27 of E 39 per stack, W = 1 the rise only, both a pull box per dwelling, no rack
// for W = 2; the horizontal runs 43 × 12 join the cable.
TEST_F(Tel551, RiserConduitOfTheStacks) {
    Commit(0);
    Runs(QStringLiteral("12"));
    for (auto [work, conduit] : {std::pair{1, 5 * 27}, {2, 5 * (19 + 27)}}) {
        Choice(fm1().tmsC541, 5, work);
        Zero(551);
        CalcTelDwelling(fm1());
        EXPECT_EQ(Q(31044), conduit) << work;
        EXPECT_EQ(Q(31631), 43) << work;
        EXPECT_EQ(Q(31941), 0) << work;
        EXPECT_EQ(Q(33812), 655 + 43 * 12 + 2623) << work;
        EXPECT_EQ(Q(31611), work == 1 ? 1 : 0) << work;
    }
}

TEST_F(Tel551, RiserConduitAndKtevBands) {
    const struct {
        int k, code, count;
    } risers[] = {{0, -1, 0},       {1, 31044, 1},    {10, 31044, 1},  {11, 31046, 1},
                  {30, 31047, 1},   {31, 31046, 2},   {100, 31046, 4}, {101, 31046, 6},
                  {400, 31046, 16}, {750, 31046, 30}, {751, -1, 0}};
    for (const auto& r : risers) {
        int count = -5, box = -5;
        EXPECT_EQ(TelRiserConduit(r.k, count, box), r.code) << r.k;
        EXPECT_EQ(count, r.count) << r.k;
    }
    EXPECT_EQ(TelRackCode(1500, 1), 31585);
    EXPECT_EQ(TelRackCode(1501, 0), -1);
    EXPECT_EQ(TelRackCode(50, 2), -1);

    Commit(1);
    const struct {
        int pairs, code, times;
    } cables[] = {{10, 33791, 1},  {11, 33792, 1},  {50, 33794, 1},  {100, 33795, 1},
                  {200, 33795, 2}, {300, 33795, 3}, {350, 33795, 4}, {0, 0, 0}};
    for (const auto& c : cables) {
        Zero(551);
        AddKtevCable(fm1(), c.pairs, 25);
        for (int code = 33791; code <= 33795; ++code)
            EXPECT_EQ(Q(code), code == c.code ? 25 * c.times : 0) << c.pairs << " " << code;
    }
}

// A short apartment entrance is raised to Ceil(√(0.6 × site)); an office takes the page's length.
TEST_F(Tel551, EntranceLength) {
    Commit(0);
    Number(fm1().tmsC511, 6, QStringLiteral("30"));
    Zero(551);
    CalcTelDwelling(fm1());
    EXPECT_EQ(Q(35592), 30);
    Number(fm1().tmsC511, 6, QStringLiteral("5"));
    Zero(551);
    CalcTelDwelling(fm1());
    EXPECT_EQ(Q(35592), 25);
    EXPECT_EQ(Q(35512), 2);

    Commit(1);
    Number(fm1().tmsC511, 6, QStringLiteral("5"));
    Zero(551);
    CalcTelOffice(fm1());
    EXPECT_EQ(Q(35592), 5);
    EXPECT_EQ(Q(35512), 0);
}

// Rooms above 120 m² on a floor above 880 m² get a board of their own, keyed by floor, rooms and
// their number on the floor; with scope 1 (to the common boards) they do not.
TEST_F(Tel551, InRoomBoardsOfLargeRooms) {
    Commit(1);
    StringGrid& g = fm1().MOGrid1;
    g.SetCells(1, 2, QStringLiteral("1000"));
    g.SetCells(fm1().ggYt[1] + 2, 2, QStringLiteral("900")); // three rooms of 300 m²
    for (auto [scope, boards] : {std::pair{3, 1}, {1, 0}}) {
        Choice(fm1().tmsC541, 1, scope);
        Zero(551);
        CalcTelOffice(fm1());
        const int first = fm1().GetDListIndex(551, tel::kRoomBoard, 0);
        const TDataRec& rec = fm1().DList.GetItem(first);
        EXPECT_EQ(rec.Qty, boards ? 300 : 0) << scope;
        if (boards) {
            EXPECT_EQ(rec.Name, QStringLiteral("2F3M0E01R2T"));
        }
        EXPECT_EQ(fm1().DList.GetItem(first + 1).Qty, 0) << scope;
    }
}

// 62 floors need 61 common boards; the 60 entries are used and the user is told once.
TEST_F(Tel551, MoreFloorsThanBoardEntries) {
    Commit(1);
    StringGrid& g = fm1().MOGrid1;
    g.SetRowCount(64);
    for (int r = 8; r <= 62; ++r)
        g.SetCells(1, r, QStringLiteral("400"));
    const size_t before = services().messages.Shown().size();
    Zero(551);
    CalcTelOffice(fm1());
    const int first = fm1().GetDListIndex(551, tel::kCommonBoard, 0);
    for (int k = 0; k < 60; ++k)
        EXPECT_GT(fm1().DList.GetItem(first + k).Qty, 0) << k;
    EXPECT_EQ(fm1().DList.GetItem(first + 59).Name, QStringLiteral("61F1M0E0R0T"));
    ASSERT_EQ(services().messages.Shown().size(), before + 1);
    EXPECT_TRUE(services().messages.Shown().back().text.contains(QStringLiteral("60面")));
}

// Without telephone work an apartment house writes its fixed lines and its summary, an office
// nothing (its summary row keeps what it held); a business hotel writes only its fixed lines and a
// shop nothing.
TEST_F(Tel551, WithoutTelephoneWork) {
    Commit(0);
    Choice(fm1().tmsC541, 1, 0);
    dm1().RunModule(551);
    EXPECT_TRUE(Booked().empty());
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30260"));
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("/住戸回線:2L/戸"));
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow), QStringLiteral("住戸情報盤:ﾌﾘｰｽﾍﾟｰｽ盤/TEL:全室､LD×2､MJ×1ｺ口"));

    Commit(1);
    Choice(fm1().tmsC541, 1, 0);
    for (int col : {7, 8, 9})
        fm1().MOGrid50.SetCells(col, kRow, QStringLiteral("kept"));
    dm1().RunModule(551);
    EXPECT_EQ(SumOfShownAmounts(Grid()), 0);
    for (int col : {7, 8, 9})
        EXPECT_EQ(fm1().MOGrid50.Cells(col, kRow), QStringLiteral("kept"));
}

// An office without outlet totals books no outlet, no outlet cable and no conduit in the rooms;
// its floors keep their boards, risers and racks.
TEST_F(Tel551, OfficeWithoutOutletTotals) {
    Commit(1);
    for (int row : {3, 4})
        for (int col : {1, 3, 4})
            fm1().tmsC541.SetCells(col, row, QString());
    Zero(551);
    ASSERT_TRUE(CalcTelOffice(fm1()));
    for (int code : {35244, 35240, 31753, 35210, 31751, 33812, 31161, 34441})
        EXPECT_EQ(Q(code), 0) << code;
    EXPECT_EQ(Q(33795), 477);
    EXPECT_EQ(Q(31531), 114);
}

// The elderly-care home writes the heading and the fixed lines under the office title.
TEST_F(Tel551, ElderlyCareHomeWritesItsFixedLines) {
    Commit(2);
    dm1().RunModule(551);
    EXPECT_TRUE(Booked().empty());
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30265"));
    EXPECT_EQ(fm1().MOGrid50.Cells(7, kRow), QString::number(SumOfShownAmounts(Grid())));
}

TEST_F(Tel551, CaptionsOutsideTheirLists) {
    EXPECT_EQ(TelOutletCaption(7), QStringLiteral("全室､LD×1､MJ×2ｺ口"));
    EXPECT_EQ(TelIntakeCaption(4, 12), QStringLiteral("地中引込(埋設管:12m) /住戸内:壁保護管式"));
    EXPECT_EQ(TelOfficeScopeCaption(4), QStringLiteral("配管･配線･機器共"));
    for (int i : {-1, 10})
        EXPECT_EQ(TelOutletCaption(i), QString());
    for (int i : {0, 5})
        EXPECT_EQ(TelIntakeCaption(i, 3), QString());
    for (int i : {0, 5})
        EXPECT_EQ(TelOfficeScopeCaption(i), QString());
}

} // namespace
