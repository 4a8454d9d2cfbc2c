#include "trades/hvac/HvacEquipGrids.h"

#include "app/TFm1.h"
#include "app/TFrameMg.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/hvac/AcSelection.h"
#include "trades/hvac/KuchoFloorGrids.h"
#include "trades/hvac/SelectRoomAircon.h"
#include "trades/sanitary/RoomAirSelection.h"

#include <cmath>
#include <vector>

namespace {

// --- The air-conditioning grids of an office ---

const QString kSwitchSystem = QStringLiteral("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)");
const QString kSimultaneousSystem = QStringLiteral("3.同時ﾏﾙﾁ");

// The kW in a model text: the number before "kw".
long double ModelKw(TDM1& dm1, const QString& model) {
    QString first;
    dm1.RegExSubMatches(model, QStringLiteral("(\\d{1,3}.\\d|\\d{1,3})kw*"), first);
    return TDM1::TextToValue(first);
}

// The outdoor units of a floor for a load in kW: the load per unit into column 3, the units into
// column 4 ("0" for a load of 2 kW or less).
void PutOutdoorUnits(TFm1& fm1, int row, int load, int type) {
    int units = 1;
    SelectRoomAircon(fm1, load, units, type);
    fm1.MOGrid44.SetCells(3, row, QString::number(load));
    fm1.MOGrid44.SetCells(4, row, load > 2 ? QString::number(units) : QStringLiteral("0"));
}

// The rows of a grid as they stood, to give back what the user chose on floors that stay the same.
using RowTexts = std::vector<QStringList>;

RowTexts TakeRows(const StringGrid& grid) {
    RowTexts rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells << grid.Cells(c, r);
        rows.push_back(cells);
    }
    return rows;
}

const QStringList* OldRow(const RowTexts& old, const StringGrid& grid, int row) {
    if (row < 1 || row > int(old.size())) return nullptr;
    const QStringList& cells = old[size_t(row - 1)];
    if (cells.isEmpty() || cells[0].isEmpty() || cells[0] != grid.Cells(0, row)) return nullptr;
    return &cells;
}

void GiveBack(StringGrid& grid, int row, const QStringList& old, int col) {
    if (col < old.size() && !old[col].isEmpty()) grid.SetCells(col, row, old[col]);
}

// MOGrid44: a room group whose use, rooms and area are unchanged keeps its second model; a floor
// whose groups are all unchanged keeps its system, salt resistance and place.
void GiveBackPrivatePicks(StringGrid& g, int row, const QStringList& old) {
    bool floorSame = true;
    for (int b = 8; b + 7 < g.ColCount(); b += 8) {
        bool same = true;
        for (int c = b; c <= b + 2; ++c)
            same = same && c < old.size() && old[c] == g.Cells(c, row);
        floorSame = floorSame && same;
        if (!same) continue;
        GiveBack(g, row, old, b + 6);
        GiveBack(g, row, old, b + 7);
    }
    if (!floorSame) return;
    for (int c : {5, 6, 7})
        GiveBack(g, row, old, c);
}

void SelectPrivateAc(TFm1& fm1, const RowTexts& old) {
    TDM1& dm1 = *fm1.DM1;
    const StringGrid& floors = fm1.MOGrid1;
    const StringGrid& vent = fm1.MOGrid42;
    StringGrid& g = fm1.MOGrid44;
    StartKuchoFloorGrid(fm1, g);
    const bool heating = fm1.RBtn_CH.ItemIndex() == 1;
    for (int r = 1; r < g.RowCount(); ++r) {
        const bool top = r == g.RowCount() - 1;
        int total = 0, largest = 0, type = 1;
        long double kw = 0;
        QString mainUse;
        int b = 8;
        for (size_t j = 1; j <= 6; ++j) {
            if (!CopyRoomGroup(fm1, g, r, j, b, total)) continue;
            const double h = TDM1::TextToValue(g.Cells(2, r));
            const QString use = g.Cells(b, r);
            const int n = KuchoCellInt(g, b + 1, r);
            const int a = KuchoCellInt(g, b + 2, r);
            const double side = TDM1::TextToValue(floors.Cells(fm1.ggTn[j], r));
            if (a > largest) {
                largest = a;
                mainUse = use;
            }
            // The group's ventilation stands at the same place among the filled blocks of MOGrid42.
            const double rate = TDM1::TextToValue(vent.Cells(b - 2, r));
            const int fan = TDM1::GetCodeOfText(vent.Cells(b - 1, r));
            const int fans = KuchoCellInt(vent, b, r);
            g.SetCells(6, r, QStringLiteral("標準"));
            // A shop floor cools and heats its rooms at once, with its outdoor units on the floor.
            const bool shop = dm1.GetRoomTypeIndex(mainUse) == 10;
            g.SetCells(5, r, shop ? kSimultaneousSystem : kSwitchSystem);
            g.SetCells(7, r, shop ? QStringLiteral("当該階") : QStringLiteral("屋上"));
            type = shop ? 3 : 1;
            g.SetCells(
                b + 3, r,
                QString::number(CalcRoomAcLoad(fm1, use, top, n, a, fan, fans, h, rate, side, heating)));
            const int load = KuchoCellInt(g, b + 3, r);
            if (load < 1) {
                g.SetCells(b + 4, r, QString());
                g.SetCells(b + 5, r, QString());
            } else {
                int count = 0;
                QString model;
                SelectFloorAcUnits(fm1, use, n, a, load, side, count, model);
                g.SetCells(b + 4, r, model);
                g.SetCells(b + 5, r, QString::number(count));
                kw += count * ModelKw(dm1, model);
            }
            PutOutdoorUnits(fm1, r, TruncInt(kw + 0.5L), type);
            b += 8;
        }
        g.SetCells(1, r, QString::number(total));
        if (const QStringList* before = OldRow(old, g, r)) GiveBackPrivatePicks(g, r, *before);
    }
}

void SelectCommonAc(TFm1& fm1, const RowTexts& old) {
    TDM1& dm1 = *fm1.DM1;
    const StringGrid& floors = fm1.MOGrid1;
    const StringGrid& vent = fm1.MOGrid43;
    StringGrid& g = fm1.MOGrid45;
    StartKuchoFloorGrid(fm1, g);
    const bool heating = fm1.RBtn_CH.ItemIndex() == 1;
    for (int r = 1; r < g.RowCount(); ++r) {
        const bool top = r == g.RowCount() - 1;
        g.SetCells(3, r, floors.Cells(fm1.ggEnt, r));
        g.SetCells(7, r, floors.Cells(fm1.ggRok, r));
        g.SetCells(11, r, floors.Cells(fm1.ggEtc, r));
        int total = 0;
        for (int b : {3, 7, 11})
            total = RoundInt(total + TDM1::TextToValue(g.Cells(b, r)));
        g.SetCells(1, r, QString::number(total));
        if (const QStringList* before = OldRow(old, g, r)) {
            // The outside-air unit is the user's choice alone.
            GiveBack(g, r, *before, 16);
            GiveBack(g, r, *before, 17);
        }
        if (total <= 0) continue;
        const double h = TDM1::TextToValue(g.Cells(2, r));
        int highest = 0;
        for (int b : {3, 7, 11}) {
            const QString block = g.Cells(b, r);
            const int a = KuchoCellInt(g, b, r);
            // The same common part in MOGrid43 starts four columns further right.
            const double rate = TDM1::TextToValue(vent.Cells(b + 5, r));
            const int fan = TDM1::GetCodeOfText(vent.Cells(b + 6, r));
            const int fans = KuchoCellInt(vent, b + 7, r);
            const double side = b == 7 ? 2.3 : std::sqrt(0.6 * a);
            const int load = CalcCommonAcLoad(fm1, block, top, 1, a, fan, fans, h, rate, side, heating);
            g.SetCells(b + 1, r, load < 1 ? QString() : QString::number(load));
            if (load > 0 && load > highest) {
                highest = load;
                g.SetCells(15, r, QString::number(load));
            }
            if (load < 1) {
                g.SetCells(b + 2, r, QString());
                g.SetCells(b + 3, r, QString());
                continue;
            }
            int count = 0;
            QString model;
            SelectFloorAcUnits(fm1, block, 1, a, load, side, count, model);
            g.SetCells(b + 2, r, model);
            g.SetCells(b + 3, r, QString::number(count));
        }
        // The outdoor units serve the multi units of the floor's private and common parts.
        int units = 0;
        PutOutdoorUnits(fm1, r, TruncInt(dm1.SumAirconKw(r, units, 0) + 0.5L), 1);
    }
}

// --- Pickers ---

// A family of the mechanical master: the picker's title and one or two code ranges (from2 0: one).
struct Family {
    const char* title;
    int from, to, from2, to2;
};

constexpr Family kFanFamilies[] = {
    {"空調換気扇  ", 25401, 25464, 0, 0},
    {"天井換気扇  ", 25521, 25535, 0, 0},
    {"ｽﾄﾚｰﾄｼﾛｯｺﾌｧﾝ", 25551, 25562, 0, 0},
    {"換気･有圧扇 ", 25491, 25515, 0, 0},
};
constexpr Family kAcFamilies[] = {
    {"ﾋﾞﾙﾏﾙ天ｶｾｯﾄ", 22781, 22877, 22881, 22899},
    {"ﾋﾞﾙﾏﾙ天埋ﾀﾞｸﾄ", 22931, 22973, 23181, 23221},
    {"ﾊﾟｯｹｰｼﾞｴｱｺﾝ天ｶｾ", 24331, 24455, 24461, 24495},
    {"壁掛ｴｱｺﾝ･他PAC", 24281, 24320, 0, 0},
};
constexpr Family kOutsideAirFamily{"ﾋﾞﾙﾏﾙ外調機", 23181, 23219, 0, 0};

// The radio item of the family that holds the code of the pressed cell.
int FanItemOfCode(int code) {
    if (code >= 25521 && code <= 25535) return 1;
    if (code >= 25551 && code <= 25562) return 2;
    if (code >= 25491 && code <= 25515) return 3;
    return 0;
}

int AcItemOfCode(int code) {
    if ((code >= 22931 && code <= 22971) || (code >= 23181 && code <= 23219)) return 1;
    if ((code >= 24331 && code <= 24455) || (code >= 24461 && code <= 24495)) return 2;
    if (code >= 24281 && code <= 24320) return 3;
    return 0;
}

QStringList Items(std::initializer_list<const char*> captions) {
    QStringList items;
    for (const char* c : captions)
        items << QString::fromUtf8(c);
    return items;
}

// Fills the family radio of the grid's picker and chooses the item (its click sets the series;
// the family is set after it).
void ChooseRadioItem(TFm1& fm1, int tag, const QStringList& items, int item) {
    TFrameMg* frame = fm1.DM1->GetFrameMg(tag);
    if (!frame) return;
    RadioGroup& radio = frame->RadioGrp;
    radio.SetVisible(true);
    radio.SetItems(items);
    radio.SetColumns(int(items.size()));
    radio.SetItemIndex(item);
}

const QStringList& FanItems() {
    static const QStringList items = Items({"空調F", "天井F", "ｼﾛｯｺF", "壁換気"});
    return items;
}

void OfferFanFamilies(TFm1& fm1, int tag, bool apartment) {
    const int item = FanItemOfCode(TDM1::GetCodeOfText(fm1.gSdata));
    ChooseRadioItem(fm1, tag, FanItems(), item);
    const Family& f = kFanFamilies[item];
    const QString title = QString::fromUtf8(f.title);
    if (apartment)
        FilterJuukoEquip(fm1, tag, title, f.from, f.to, f.from2, f.to2, -1);
    else
        FilterFloorEquip(fm1, tag, title, f.from, f.to, f.from2, f.to2);
}

void OfferJuukoFamily(TFm1& fm1, int tag, const Family& f, int mode = -1) {
    FilterJuukoEquip(fm1, tag, QString::fromUtf8(f.title), f.from, f.to, f.from2, f.to2, mode);
}

// MOGrid41: the families of its model cells by the room-type columns (from, to) and the row;
// mode: the default model of an empty cell (-1: none).
struct DwellingOffer {
    int colFrom, colTo, row;
    Family family;
    int mode;
};

constexpr DwellingOffer kDwellingOffers[] = {
    // The dwelling types.
    {2, 12, 1, {"実装エアコン１", 24281, 24309, 0, 0}, 0},
    {2, 12, 2, {"実装エアコン２", 24281, 24309, 0, 0}, 0},
    {2, 12, 3, {"先行冷媒配管", 29000, 29004, 0, 0}, -1},
    {2, 12, 4, {"床暖 居間", 25111, 25126, 0, 0}, -1},
    {2, 12, 5, {"床暖 台所", 25111, 25126, 0, 0}, -1},
    {2, 12, 6, {"床暖 洗面", 25111, 25126, 0, 0}, -1},
    {2, 12, 7, {"レンジフード", 25070, 25080, 0, 0}, -1},
    {2, 12, 9, {"浴室換気乾燥機", 25031, 25062, 0, 0}, -1},
    {2, 12, 10, {"排気ﾌｧﾝ 洗面", 25031, 25039, 25521, 25526}, -1},
    {2, 12, 11, {"排気ﾌｧﾝ WC･他", 25031, 25039, 25521, 25526}, -1},
    // The management room.
    {14, 14, 1, {"実装エアコン１", 24281, 24309, 24331, 24347}, -1},
    {14, 14, 2, {"実装エアコン２", 24281, 24309, 24331, 24347}, -1},
    {14, 14, 7, {"レンジフード", 25070, 25080, 0, 0}, -1},
    {14, 14, 9, {"排気ﾌｧﾝ 浴室", 25031, 25039, 25521, 25526}, -1},
    {14, 14, 10, {"排気ﾌｧﾝ 洗面", 25031, 25039, 25521, 25526}, -1},
    {14, 14, 11, {"排気ﾌｧﾝ WC･他", 25031, 25039, 25521, 25526}, -1},
    // Meeting and other rooms, offices, shops.
    {16, 20, 1, {"実装エアコン１", 24331, 24369, 0, 0}, 1},
    {16, 20, 2, {"実装エアコン２", 24331, 24369, 0, 0}, 1},
    {16, 20, 3, {"先行冷媒配管", 29000, 29004, 0, 0}, -1},
    {16, 20, 4, {"床暖 居間", 25111, 25126, 0, 0}, -1},
    {16, 20, 7, {"レンジフード", 25070, 25080, 0, 0}, -1},
    {16, 20, 11, {"排気ﾌｧﾝ WC･他", 25521, 25535, 0, 0}, -1},
    {16, 20, 12, {"給排気ﾌｧﾝ", 25401, 25437, 0, 0}, -1},
    // Machine rooms and storage.
    {22, 22, 11, {"排気ﾌｧﾝ WC･他", 25521, 25535, 0, 0}, -1},
};

// Every count right of an empty model cell is emptied, from the first model column given.
void ClearCountsOfEmptyModels(StringGrid& grid, int firstModelCol) {
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = firstModelCol; col + 1 < grid.ColCount(); col += 2)
            if (grid.Cells(col, row).trimmed().isEmpty()) grid.SetCells(col + 1, row, QString());
}

// The model of a pair whose count is below 1 goes (its choice row excepted).
void TidyPair(StringGrid& grid, int col, int row, int choiceRow) {
    if (col < 2 || row < 1 || row == choiceRow || row >= grid.RowCount()) return;
    const int model = col % 2 == 1 ? col - 1 : col;
    if (KuchoCellInt(grid, model + 1, row) < 1) grid.SetCells(model, row, QString());
}

void PickDwellingCell(TFm1& fm1, StringGrid& grid, int col, int row) {
    const bool modelCol = col >= 2 && col % 2 == 0;
    if (!modelCol || (row == 8 && col <= 20)) {
        ClearCountsOfEmptyModels(grid, 4);
        return;
    }
    if (row == 12 && col == 22) {
        OfferFanFamilies(fm1, 41, true);
        return;
    }
    for (const DwellingOffer& o : kDwellingOffers)
        if (col >= o.colFrom && col <= o.colTo && row == o.row) OfferJuukoFamily(fm1, 41, o.family, o.mode);
}

void PickCommonRoomCell(TFm1& fm1, StringGrid& grid, int col, int row) {
    static constexpr Family kAc1{"エアコン１  ", 24331, 24369, 0, 0},
        kAc2{"エアコン２  ", 24331, 24369, 0, 0};
    const bool modelCol = col >= 2 && col % 2 == 0;
    if (!modelCol || (row == 3 && (col <= 6 || col == 12))) {
        ClearCountsOfEmptyModels(grid, 2);
        return;
    }
    if ((row == 1 || row == 2) && col <= 6)
        OfferJuukoFamily(fm1, 412, row == 1 ? kAc1 : kAc2, 5);
    else if ((row == 4 || row == 5) && col <= 12)
        OfferFanFamilies(fm1, 412, true);
}

QString FamilyFilter(int from, int to, int from2, int to2) {
    const auto range = [](int lo, int hi) {
        return QStringLiteral("([Code]>=%1) and ([Code]<=%2) and ([cd]>1)").arg(lo).arg(hi);
    };
    const QString ranges = from2 > 0
                               ? QStringLiteral("((%1) OR (%2))").arg(range(from, to), range(from2, to2))
                               : QStringLiteral("(%1)").arg(range(from, to));
    // The blank record stays pickable, so that a model can be cleared.
    return ranges + QStringLiteral(" OR ([Code]='10989')");
}

void SetFamily(TFm1& fm1, int tag, const QString& title, int from, int to, int from2, int to2) {
    TDM1& dm1 = *fm1.DM1;
    if (TFrameMg* frame = dm1.GetFrameMg(tag)) frame->LabelM1.SetCaption(title);
    dm1.CDSetNewM.SetFilter(FamilyFilter(from, to, from2, to2));
    dm1.CDSetNewM.SetFiltered(true);
}

// Unless this press armed the picker, the grid's picker closes: a record taken from it would land
// in the cell just pressed, which is not one it offers models for.
void EndPress(TFm1& fm1, int tag) {
    if (fm1.gOk != 1) fm1.DM1->UnbindFrameMg(tag);
}

} // namespace

void SelectFloorAcModels(TFm1& fm1) {
    if (!fm1.DM1) return;
    const RowTexts private44 = TakeRows(fm1.MOGrid44);
    const RowTexts common45 = TakeRows(fm1.MOGrid45);
    SelectPrivateAc(fm1, private44);
    SelectCommonAc(fm1, common45);
    StringGrid& g = fm1.MOGrid44;
    for (int r = 1; r < fm1.MOGrid45.RowCount(); ++r) {
        const int type = RoundInt(TDM1::TextToValue(bytetext::Left(g.Cells(5, r), 2)));
        PutOutdoorUnits(fm1, r, KuchoCellInt(g, 3, r), type);
        fm1.RecalcAcGridRow(44, 11, r, false);
    }
}

void PickJuukoKuchoEquip(TFm1& fm1, StringGrid& grid, int x, int y) {
    if (!fm1.DM1) return;
    const int tag = grid.Tag();
    const int prevTag = fm1.gCalTag;
    const int prevCol = fm1.gCol < 1 ? 3 : fm1.gCol;
    const int prevRow = fm1.gRow < 1 ? 1 : fm1.gRow;
    fm1.gOk = 0;
    fm1.gCalTag = tag;
    int col = -1, row = -1;
    grid.MouseToCell(x, y, col, row);
    fm1.gCol = col;
    fm1.gRow = row;
    fm1.gSdata = bytetext::Left(grid.Cells(col, row), 5);
    fm1.FrameMg401.RadioGrp.ClearItems();
    if (tag == 41)
        PickDwellingCell(fm1, grid, col, row);
    else if (tag == 412)
        PickCommonRoomCell(fm1, grid, col, row);
    // A model left without a count goes once the user moves on from its pair (in the same grid).
    const bool samePair = row == prevRow && col >= prevCol - 1 && col <= prevCol + 1;
    if ((tag == 41 || tag == 412) && prevTag == tag && !samePair)
        TidyPair(grid, prevCol, prevRow, tag == 41 ? 8 : 3);
    EndPress(fm1, tag);
    if (fm1.gOk == 1)
        if (TFrameMg* frame = fm1.DM1->GetFrameMg(fm1.gCalTag)) fm1.DM1->ActivateFrameMg(*frame, 4);
}

void PickFloorKuchoEquip(TFm1& fm1, StringGrid& grid, int x, int y) {
    if (!fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    const int tag = grid.Tag();
    fm1.gOk = 0;
    fm1.gCalTag = tag;
    int col = -1, row = -1;
    grid.MouseToCell(x, y, col, row);
    fm1.gCol = col;
    fm1.gRow = row;
    fm1.gSdata = bytetext::Left(grid.Cells(col, row), 5);
    if (dm1.GetYotoKind() == 1 && row > 0 && IsFloorModelColumn(tag, col)) {
        const int shortTag = tag > 900 ? tag - 900 : tag;
        const int code = TDM1::GetCodeOfText(fm1.gSdata);
        if (shortTag == 42 || shortTag == 43) {
            OfferFanFamilies(fm1, tag, false);
        } else if (shortTag == 45 && col == 16) {
            ChooseRadioItem(fm1, tag, Items({"外調機AC"}), 0);
            const Family& f = kOutsideAirFamily;
            FilterFloorEquip(fm1, tag, QString::fromUtf8(f.title), f.from, f.to, f.from2, f.to2);
        } else {
            const int item = AcItemOfCode(code);
            ChooseRadioItem(fm1, tag, Items({"ﾏﾙｶｾ", "ﾏﾙ埋", "PAC", "RC他"}), item);
            const Family& f = kAcFamilies[item];
            FilterFloorEquip(fm1, tag, QString::fromUtf8(f.title), f.from, f.to, f.from2, f.to2);
        }
    }
    EndPress(fm1, tag);
    // Showing the picker uses up gSdata: the key goes by value.
    const QString key = fm1.gSdata;
    if (fm1.gOk == 1)
        if (TFrameMg* frame = dm1.GetFrameMg(fm1.gCalTag)) dm1.ActivateFrameMgAt(*frame, 4, key);
}

void FilterJuukoEquip(TFm1& fm1, int tag, const QString& title, int from, int to, int from2, int to2,
                      int mode) {
    TDM1& dm1 = *fm1.DM1;
    StringGrid* grid = dm1.GridByTag(tag);
    if (!grid) return;
    const int c = fm1.gCol, r = fm1.gRow;
    const bool acCell = (r == 1 || r == 2) && ((c >= 2 && c <= 12) || (tag == 41 && c >= 16 && c <= 20));
    if (acCell && mode >= 0 && grid->Cells(c, r).trimmed().isEmpty()) {
        // An empty air-conditioner cell gets the model that the room's load calls for.
        int count = 0;
        const int code = SelectRoomPacModel(fm1, c, count, mode);
        // The master is filtered to the family right after; whatever family it showed before must
        // not hide the default model's name.
        QString name;
        dm1.LookupZaiPmei(code, true, name);
        grid->SetCells(c, r, name);
        grid->SetCells(c + 1, r, QString::number(count));
    }
    SetFamily(fm1, tag, title, from, to, from2, to2);
    fm1.gSdata = grid->Cells(c, r);
    fm1.gOk = 1;
}

bool IsFloorModelColumn(int tag, int col) {
    const auto in = [col](std::initializer_list<int> cols) {
        for (int c : cols)
            if (c == col) return true;
        return false;
    };
    switch (tag) {
    case 42:
        return in({7, 9, 15, 17, 23, 25, 31, 33, 39, 41, 47, 49});
    case 942:
        return in({7, 15, 23, 31, 39, 47});
    case 43:
    case 943:
        return in({5, 9, 13, 17, 21, 25, 29});
    case 44:
        return in({12, 14, 20, 22, 28, 30, 36, 38, 44, 46, 52, 54});
    case 944:
        return in({12, 20, 28, 36, 44, 52});
    case 45:
    case 945:
        return in({5, 9, 13, 16});
    default:
        return false;
    }
}

void FilterFloorEquip(TFm1& fm1, int tag, const QString& title, int from, int to, int from2, int to2) {
    SetFamily(fm1, tag, title, from, to, from2, to2);
    StringGrid* grid = fm1.DM1->GridByTag(tag);
    fm1.gSdata = grid ? bytetext::Left(grid->Cells(fm1.gCol, fm1.gRow), 5) : QString();
    fm1.gOk = 1;
}
