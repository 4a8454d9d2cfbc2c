// The resets of the equipment grids and the per-floor lighting table, which gathers, per floor and
// room-use group of the office lighting grid, the figures that the telephone/LAN work items and the
// electrical captions count.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/Numbers.h"

void TDM1::ClearEquipmentGrids() {
    TFm1& f = m_fm1;
    for (StringGrid* g : f.EquipmentGrids())
        g->ClearRows(1, g->RowCount() - 1);
    f.MOGrid52tmp.SetColCount(90);
    f.MOGrid52tmp.ClearRows(0, f.MOGrid52tmp.RowCount());
    // The block panel's number edits and wiring choice come with the lighting page; its outlet
    // form starts on OA taps.
    f.Con1.SetChecked(true);
}

void TDM1::ResetGridCells(StringGrid& grid, bool dataOnly) {
    if (dataOnly) {
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 1; c < grid.ColCount(); ++c)
                grid.SetCells(c, r, QString());
        return;
    }
    grid.ClearRows(0, grid.RowCount());
    grid.SetRowCount(2);
    grid.SetColCount(2);
}

namespace {

// The six room-use groups of a lighting row: first-fixture columns 7, 16, ..., 52 (categories
// 1..6); a group's label stands five columns to the left.
constexpr int kFirstFixtureCol = 7;
constexpr int kGroupWidth = 9;
constexpr int kCategories = 6;
constexpr int kLabelOffset = 5;
// Columns of a block in the block table: 11 per block, the block of a lighting column being its
// tens digit.
constexpr int kBlockWidth = 11;

const char* const kWiringTexts[] = {"天井ｺﾛｶﾞｼ", "配線保護", "露出配管", "ﾚｰｽｳｪｲ"};

void ClearLightRec(TMyRecord& rec) {
    rec.Name.clear();
    rec.I1 = rec.I2 = rec.I3 = rec.I4 = rec.I5 = rec.I6 = rec.I7 = 0;
}

void CopyLightRec(const TMyRecord& from, TMyRecord& to) {
    to.Name = from.Name;
    to.I1 = from.I1;
    to.I2 = from.I2;
    to.I3 = from.I3;
    to.I4 = from.I4;
    to.I5 = from.I5;
    to.I6 = from.I6;
    to.I7 = from.I7;
}

} // namespace

void TDM1::ReadLightBlock(int col, int row, std::array<int, 10>& values, QString& wiringText) const {
    const int base = kBlockWidth * (col / 10);
    for (int j = 1; j <= 10; ++j)
        values[size_t(j - 1)] = GetCellNum(m_fm1.MOGrid52tmp, row, base + j);
    values[5] = values[5] == 1 ? 1 : 0;
    const int method = values[4];
    wiringText = QString::fromUtf8(kWiringTexts[method >= 1 && method <= 3 ? method : 0]);
}

void TDM1::SetOutletTypeRadio(int value) {
    if (value == 0)
        m_fm1.Con1.SetChecked(true);
    else if (value == 1)
        m_fm1.Con2.SetChecked(true);
}

int TDM1::GetLightWiringClassRaw(int row) const {
    return m_fm1.MOGrid52.Ints(57, row);
}

bool TDM1::BuildKaiLightTable(int floorRow) {
    TFm1& f = m_fm1;
    const int floors = f.gEt_kaiSo;
    if (floorRow < 0 || floorRow > floors) return false;
    gKaiLight.resize(size_t(floors) + 1);
    for (TMyRecordAry& recs : gKaiLight)
        recs.resize(kCategories + 1);
    const int first = floorRow == 0 ? 1 : floorRow;
    const int last = floorRow == 0 ? floors : floorRow;
    for (int r = first; r <= last; ++r) {
        TMyRecordAry& recs = gKaiLight[size_t(r)];
        for (int i = 1; i <= kCategories; ++i)
            ClearLightRec(recs[size_t(i)]);
    }
    std::array<int, 10> values{};
    QString wiringText;
    for (int r = first; r <= last; ++r) {
        for (int i = 1; i <= kCategories; ++i) {
            const int fixtureCol = kFirstFixtureCol + kGroupWidth * (i - 1);
            ReadLightBlock(fixtureCol, r, values, wiringText);
            TMyRecord& rec = gKaiLight[size_t(r)][size_t(i)];
            rec.Name = GetCellText(f.MOGrid52, r, fixtureCol - kLabelOffset);
            rec.I1 = GetRoomTypeIndex(rec.Name);
            rec.I2 = GetLightWiringClass(r);
            rec.I3 = values[5];
            rec.I4 = values[0];
            rec.I5 = values[7];
            rec.I6 = values[8];
            // The room count of use slot i of the floor table (column 4i + 12 in the office
            // layout); a layout without the slot counts no rooms.
            const int countCol = f.ggSu[size_t(i)];
            rec.I7 = countCol > 0 ? GetCellNum(f.MOGrid1, r, countCol) : 0;
        }
    }
    return true;
}

bool TDM1::SumKaiTelOutlets(int& floorOutlets, int& wallOutlets, int floorRow, int& floorOnOa) {
    if (floorRow < 0 || floorRow > m_fm1.gEt_kaiSo) return false;
    floorOutlets = wallOutlets = floorOnOa = 0;
    BuildKaiLightTable(0);
    const int first = floorRow == 0 ? 1 : floorRow;
    const int last = floorRow == 0 ? m_fm1.gEt_kaiSo : floorRow;
    qint64 floorSum = 0, wallSum = 0, oaSum = 0;
    for (int r = first; r <= last; ++r)
        for (int i = 1; i <= kCategories; ++i) {
            const TMyRecord& rec = gKaiLight[size_t(r)][size_t(i)];
            const qint64 rooms = rec.I7;
            if (rooms <= 0) continue;
            floorSum += rooms * rec.I5;
            wallSum += rooms * rec.I6;
            if (rec.I3 == 0) oaSum += rooms * rec.I5;
        }
    floorOutlets = CheckedInt32(floorSum);
    wallOutlets = CheckedInt32(wallSum);
    floorOnOa = CheckedInt32(oaSum);
    return true;
}

bool TDM1::SumKaiLightLoad(int& floorOutlets, int& wallOutlets, int floorRow, int& floorOnOa) {
    return SumKaiTelOutlets(floorOutlets, wallOutlets, floorRow, floorOnOa);
}

bool TDM1::GetKaiLightRec(TMyRecord& rec, int floorRow, int category) {
    if (floorRow < 0 || floorRow > m_fm1.gEt_kaiSo || category < 0 || category > kCategories) return false;
    ClearLightRec(rec);
    BuildKaiLightTable(0);
    if (floorRow >= 1) {
        if (category >= 1) CopyLightRec(gKaiLight[size_t(floorRow)][size_t(category)], rec);
        return true;
    }
    qint64 floorSum = 0, wallSum = 0;
    for (int r = 1; r <= m_fm1.gEt_kaiSo; ++r)
        for (int i = 1; i <= kCategories; ++i) {
            const TMyRecord& c = gKaiLight[size_t(r)][size_t(i)];
            floorSum += qint64(c.I7) * c.I5;
            wallSum += qint64(c.I7) * c.I6;
        }
    rec.I5 = CheckedInt32(floorSum);
    rec.I6 = CheckedInt32(wallSum);
    return true;
}
