// The lighting tab of the electrical page (／専有部照明): the current lighting cell, the lumen
// calculator on Enter, the room devices of the block panel, and the desk-level and value edits of
// the room lighting grid.
#include "app/TFm1.h"
#include "app/ElectricalDeviceHandlers.h"

#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/ElectricalPickers.h"
#include "trades/electrical/common/LumenCalculator.h"
#include "trades/electrical/common/RoomQuantities.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The fixture columns of MOGrid52: the first fixture of each room slot (its count is worked out
// for a lux) and the second (its lux is worked out for a count).
constexpr std::array<int, 6> kFirstFixture{7, 16, 25, 34, 43, 52};
constexpr std::array<int, 6> kSecondFixture{9, 18, 27, 36, 45, 54};

bool IsFirstFixture(int col) {
    return std::find(kFirstFixture.begin(), kFirstFixture.end(), col) != kFirstFixture.end();
}
bool IsSecondFixture(int col) {
    return std::find(kSecondFixture.begin(), kSecondFixture.end(), col) != kSecondFixture.end();
}
bool IsFixtureColumn(int col) {
    return IsFirstFixture(col) || IsSecondFixture(col);
}

int IntOf(const QString& text) {
    return RoundInt(TDM1::TextToValue(text));
}

// A cell's number as a value per room of its group of n rooms.
int PerRoom(const QString& text, int n) {
    const int v = IntOf(text);
    return n > 0 ? CeilInt((long double)v / n) : v;
}

} // namespace

void TFm1::SetUpLightingTab() {
    MOGrid52.OnMouseDown = [this](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x,
                                  int y) { MOGrid51MouseDown(MOGrid52, button, shift, x, y); };
    MOGrid52.OnSelectCell = [this](int col, int row, bool&) { MOGrid52SelectCell(col, row); };
    MOGrid52.OnCheckBoxClick = [this](int col, int row, bool) { MOGrid52CheckBoxClick(col, row); };
    MOGrid52.OnCellValidate = [this](int col, int row, QString& value, bool&) {
        MOGrid52CellValidate(col, row, value);
    };
    for (Edit* e : {&SaNum1_Dai, &SaNum2_Lx, &SaNum3_men, &SaNum4_Lm, &SaNum5_U, &SaNum6_M})
        e->OnKeyPress = [this, e](QChar& key) { SaNum2_LxKeyPress(*e, key); };

    SaNum90_CON.SetHint(QStringLiteral("コンセントの設置数量を表す"));
    SaNum91_ext.SetHint(QStringLiteral("室内 避難口誘導灯を表す"));
    SaNum92_yud.SetHint(QStringLiteral("室内 通路誘導灯を表す"));
    SaNum93_btt.SetHint(QStringLiteral("室内 非常照明を表す"));
    sComb94_way.SetHint(QStringLiteral("当該階の主要配線方式を選択する"));
    SaNum96_CON.SetHint(QStringLiteral("室内 壁付コンセントを表す"));
    SaNum97_TEL.SetHint(QStringLiteral("電話用モジュラージャック及びLAN用モジュラージャックを表す"));
    SaNum98_TELw.SetHint(QStringLiteral("電話用モジュラージャック及びLAN用モジュラージャックを表す"));
    sComb94_way.SetItems({QStringLiteral("天井ｺﾛｶﾞｼ"), QStringLiteral("配線保護"), QStringLiteral("露出配管"),
                          QStringLiteral("ﾚｰｽｳｪｲ")});
    sComb94_way.SetItemIndex(0);
    for (Edit* e :
         {&SaNum90_CON, &SaNum91_ext, &SaNum92_yud, &SaNum93_btt, &SaNum96_CON, &SaNum97_TEL, &SaNum98_TELw})
        e->OnChange = [this, e] { Con2Click(e); };
    sComb94_way.OnChange = [this] { Con2Click(&sComb94_way); };
    Con1.OnClick = [this] { Con2Click(&Con1); };
    Con2.OnClick = [this] { Con2Click(&Con2); };

    // The calculator's values are kept by the project file; the room devices come from the block
    // of the current cell and are not.
    for (Component* c : std::initializer_list<Component*>{
             &SaNum1_Dai, &SaNum2_Lx, &SaNum3_men, &SaNum4_Lm, &SaNum5_U, &SaNum6_M, &Label50aFL,
             &Label50bMei, &Label53, &SaNum90_CON, &SaNum91_ext, &SaNum92_yud, &SaNum93_btt, &sComb94_way,
             &SaNum96_CON, &SaNum97_TEL, &SaNum98_TELw})
        m_registry.Register(*c);
    BindElectricalDeviceGrids(*this);
}

void TFm1::MOGrid51MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                             int x, int y) {
    // A right press opens the grid menu as on the other input grids.
    if (button == StringGrid::MouseButton::Right) return MOGrid1MouseDown(grid, button, shift, x, y);
    if (x < 30) return;
    gGrdTag = grid.Tag();
    int col = -1, row = -1;
    if (!grid.MouseToCell(x, y, col, row)) return;
    const int t = grid.Tag() > 900 ? grid.Tag() - 900 : grid.Tag();
    // A press on the fire-alarm list makes its row the one the panel counts work on.
    if (t == 59) gRow = row;
    if (t != 51 && t != 52 && t != 53) return;
    const bool opened = PickZaiForMOGrid51(*this, gGrdTag, col, row);
    if (grid.Tag() == 52) {
        // The fixture the picker stands on goes into the pressed fixture cell, its counts worked
        // out again.
        if (DM1 && opened) DM1->ApplyPickedZai(0);
        Panel_LCalc.SetVisible(IsFixtureColumn(col));
    }
}

void TFm1::MOGrid52SelectCell(int col, int row) {
    if (!IsFixtureColumn(col)) {
        Panel_LCalc.SetVisible(false);
        return;
    }
    gCol = col;
    gRow = row;
    Panel_LCalc.SetVisible(true);
}

void TFm1::SaNum2_LxKeyPress(const Edit& sender, QChar& key) {
    if (key != QLatin1Char('\r') || !DM1) return;
    if (gCalTag != 52 || !IsFixtureColumn(gCol)) return;
    const StringGrid& g = MOGrid52;
    // The room slot of the cell and its first column: the desk-level check box stands two columns
    // before the slot's first fixture, for either fixture of the slot.
    const int first = IsFirstFixture(gCol) ? gCol : gCol - 2;
    const int slot = FloorSlotOf(*this, gRow, (first + 2) / 9 - 1);
    double height = 0, length = 0;
    int roomArea = 0, rooms = 0;
    const double side = DM1->GetAreaDimensions(slot, gRow, QString(), height, length, roomArea, rooms);
    if (g.Cells(first - 2, gRow) == QStringLiteral("Y")) height -= 0.7;
    const int code = g.Cells(gCol, gRow).left(5).toInt();
    ShowLumenCalc(*this, sender.Tag(), code, side, TDM1::TextToValue(SaNum6_M.Text()),
                  TDM1::TextToValue(SaNum5_U.Text()), height, IntOf(SaNum4_Lm.Text()),
                  IntOf(SaNum2_Lx.Text()), IntOf(SaNum1_Dai.Text()), IntOf(SaNum3_men.Text()));
}

void TFm1::Con2Click(const Component* sender) {
    if (!DM1) return;
    TDM1& dm1 = *DM1;
    const int tag = sender ? sender->Tag() : 0;
    if (sender && gRow >= 1) {
        // The block of the current cell's room slot in the lighting work grid.
        const int base = 11 * (gCol / 10);
        StringGrid& t = MOGrid52tmp;
        // The counts of the block take the column of their field: Tag 90 column 1 .. Tag 98 column 9.
        const auto* edit = dynamic_cast<const Edit*>(sender);
        if (edit && ((tag >= 90 && tag <= 93) || (tag >= 96 && tag <= 98))) {
            t.SetCells(base + tag - 89, gRow, edit->Text());
        } else if (tag == 94) {
            const int index = sComb94_way.ItemIndex();
            t.SetCells(base + 5, gRow, QString::number(index));
            Label_Hisen.SetTag(index);
            MOGrid52.SetCells(56, gRow, sComb94_way.Text());
            MOGrid52.SetCells(57, gRow, QString::number(index));
        } else if (tag == 95) {
            t.SetCells(base + 6, gRow, Con1.Checked() ? QStringLiteral("0") : QStringLiteral("1"));
        }
    }
    dm1.BuildKaiLightTable(gRow);
    if (tag == 95 && IsFixtureColumn(gCol)) {
        // The outlets of the room group in the chosen form: OA-floor taps or up-outlets.
        const int first = IsFirstFixture(gCol) ? gCol : gCol - 2;
        TMyRecord group;
        if (dm1.FindRoomGroup(QString(), gRow, group, FloorSlotOf(*this, gRow, (first + 2) / 9 - 1)) &&
            group.I2 >= 1) {
            std::array<int, 10> values{};
            QString wiring;
            dm1.ReadLightBlock(gCol, gRow, values, wiring);
            TMyIntAry counts{};
            CalcRoomConCounts(CeilInt((long double)group.I3 / group.I2), group.I1, counts, group.D);
            SaNum90_CON.SetText(QString::number(values[5] == 1 ? counts[1] : counts[0]));
        }
    }
    // The telephone and LAN outlets of the building on the TEL/TV/LAN tab.
    int a = 0, v = 0, c = 0;
    dm1.SumKaiLightLoad(a, v, 0, c);
    // The same figures on both grids of the tab, from row 3 of tmsC541 and row 2 of tmsC542.
    for (auto [grid, first] : {std::pair{&tmsC541, 3}, std::pair{&tmsC542, 2}}) {
        dm1.SetCellInt(*grid, first, a, 1);
        dm1.SetCellInt(*grid, first + 1, v, 1);
        dm1.SetCellInt(*grid, first, c, 3);
        dm1.SetCellInt(*grid, first + 1, v, 3);
        dm1.SetCellInt(*grid, first, a - c, 4);
    }
}

void TFm1::MOGrid52CheckBoxClick(int col, int row) {
    if (col < 5 || col > 50 || (col - 5) % 9 != 0) return;
    gCol = col + 2;
    const int count =
        RecalcLightingRow(*this, 52, col + 2, QString(), false, MOGrid52.Cells(col + 1, row), row);
    MOGrid52.SetCells(col + 3, row, QString::number(count));
}

void TFm1::MOGrid52CellValidate(int col, int row, const QString& value) {
    StringGrid& g = MOGrid52;
    if (col < 6 || col > 55) return;
    const int offset = (col - 6) % 9; // 0 the lux, 2 the first fixture's count, 4 the second's
    if (offset == 0) {
        const int n = IntOf(g.Cells(col - 3, row));
        gCol = col + 3;
        const int p = PerRoom(g.Cells(col + 4, row), n);
        const int d =
            p >= 1 ? RecalcLightingRow(*this, 52, col + 3, QString(), true, QString::number(p), row) : 0;
        const int w = IntOf(value);
        g.SetCells(col + 2, row,
                   QString::number(
                       RecalcLightingRow(*this, 52, col + 1, QString(), false, QString::number(w - d), row)));
    } else if (offset == 2 || offset == 4) {
        // The slot's lux is the sum of the lux of both fixtures at their counts per room: the other
        // fixture's at its count, then this one's at the new count.
        const int luxCol = col - offset;
        const int n = IntOf(g.Cells(luxCol - 3, row));
        const int otherFixture = offset == 2 ? col + 1 : col - 3;
        gCol = otherFixture;
        const int p = PerRoom(g.Cells(otherFixture + 1, row), n);
        const int d =
            p >= 1 ? RecalcLightingRow(*this, 52, otherFixture, QString(), true, QString::number(p), row) : 0;
        gCol = col - 1;
        const int e =
            RecalcLightingRow(*this, 52, col - 1, QString(), true, QString::number(PerRoom(value, n)), row);
        g.SetCells(luxCol, row, QString::number(d + e));
    }
}
