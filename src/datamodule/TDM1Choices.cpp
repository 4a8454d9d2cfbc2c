// The look of the choice cells of the specification grids, the layout of the per-dwelling-type
// grids, the rows of the pump-and-tank grid, and the column memory of the per-floor grids.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

// Navy text of fixed cells: red 0, green 64, blue 128.
constexpr quint32 kNavy = 0x804000;

enum class Look {
    Writable,       // the user types or picks here; a zero value is written in white
    Greyed,         // does not apply to this project
    GreyedWritable, // does not apply, but may still be typed into
    Fixed,          // a value the program decides
    FixedWritable,  // the same look, left open for typing
    FixedLight,     // a decided value that the user may still change
    Locked,         // held by another choice
};

void SetCellLook(StringGrid& grid, int col, int row, bool readOnly, quint32 brush, quint32 font) {
    grid.SetCellReadOnly(col, row, readOnly);
    grid.SetCellColor(col, row, ColorFromBgr(brush));
    grid.SetCellFontColor(col, row, ColorFromBgr(font));
}

void ApplyLook(StringGrid& grid, int col, int row, Look look) {
    switch (look) {
    case Look::Writable:
        SetCellLook(grid, col, row, false, clWindow,
                    TDM1::IsZeroText(grid.Cells(col, row)) ? clWhite : clWindowText);
        break;
    case Look::Greyed:
        SetCellLook(grid, col, row, true, clBtnFace, clSilver);
        break;
    case Look::GreyedWritable:
        SetCellLook(grid, col, row, false, clBtnFace, clSilver);
        break;
    case Look::Fixed:
        SetCellLook(grid, col, row, true, clBtnFace, kNavy);
        break;
    case Look::FixedWritable:
        SetCellLook(grid, col, row, false, clBtnFace, kNavy);
        break;
    case Look::FixedLight:
        SetCellLook(grid, col, row, false, 0xF5F5F5, kNavy);
        break;
    case Look::Locked:
        SetCellLook(grid, col, row, true, 0xF6F6F6, kNavy);
        break;
    }
}

// Rows of column 1 whose value the program decides, by grid Tag.
struct FixedRows {
    int tag;
    std::initializer_list<int> rows;
};

const FixedRows kFixedRows[] = {
    {561, {10}}, {511, {4}}, {345, {7}}, {346, {3, 4}}, {362, {7}}, {371, {2, 7, 10, 14}}, {372, {2, 7, 14}},
};

// The columns of a per-floor grid that can be filled from its header grid, by header-grid Tag:
// the rate, model and count of each equipment group. The private-area grids repeat a use slot every
// eight columns (use, rooms, area, rate, model, count, model B, count B): ventilation from column 3,
// air conditioning from column 8 after its outdoor-unit settings 4 to 7.
struct HeaderColumns {
    int headerTag;
    std::initializer_list<int> cols;
};

const HeaderColumns kHeaderColumns[] = {
    {942, {6, 7, 8, 14, 15, 16, 22, 23, 24, 30, 31, 32, 38, 39, 40, 46, 47, 48}},
    {943, {4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22, 24, 25, 26}},
    {944, {4, 5, 6, 7, 11, 12, 13, 19, 20, 21, 27, 28, 29, 35, 36, 37, 43, 44, 45, 51, 52, 53}},
    {945, {4, 5, 6, 8, 9, 10, 12, 13, 14}},
};

bool FillsFromHeader(int headerTag, int col) {
    for (const HeaderColumns& h : kHeaderColumns)
        if (h.headerTag == headerTag) return std::find(h.cols.begin(), h.cols.end(), col) != h.cols.end();
    return false;
}

} // namespace

// --- Zero values ---

bool TDM1::IsNumericText(const QString& text) {
    if (text.isEmpty()) return false;
    int points = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            if (++points > 1) return false;
        } else if (c == QLatin1Char('-')) {
            if (i != 0) return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

bool TDM1::IsZeroText(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char(','));
    return IsNumericText(plain) && TextToValue(plain) == 0;
}

// --- Row and cell looks ---

void TDM1::SetChoiceRowState(int tag, int row, bool enable, int lastRow, int col) {
    StringGrid* grid = GridByTag(tag);
    if (!grid || (col != 1 && col != 5)) return;
    const int lastGridRow = grid->RowCount() - 1;
    const long long first = std::llabs(static_cast<long long>(row));
    if (first < 1 || first > lastGridRow) return;

    long long end = first;
    bool fixedCall = false, stayWritable = false;
    if (lastRow > 900) {
        end = std::min<long long>(lastRow - 900, lastGridRow);
        fixedCall = stayWritable = true;
    } else if (lastRow > 0) {
        end = std::min(lastRow, lastGridRow);
    } else if (lastRow < 0) {
        end = std::min<long long>(std::llabs(static_cast<long long>(lastRow)), lastGridRow);
        fixedCall = true;
    }

    // A fixed-look call marks rows whose value the program decides: they get the fixed look
    // themselves (the header row keeps its own).
    Look look = Look::Greyed;
    if (enable)
        look = Look::Writable;
    else if (fixedCall)
        look = stayWritable ? Look::FixedWritable : Look::Fixed;
    else if (row < 0)
        look = Look::GreyedWritable;
    for (long long r = first; r <= end; ++r)
        ApplyLook(*grid, col, int(r), look);

    for (const FixedRows& fixed : kFixedRows) {
        if (fixed.tag != tag || (tag == 561 && GetYotoKind() != 0)) continue;
        for (const int r : fixed.rows) {
            if (r > lastGridRow) continue;
            if (tag == 345)
                ApplyLook(*grid, 1, r, Look::FixedLight);
            else
                ApplyLook(*grid, 1, r, stayWritable ? Look::FixedWritable : Look::Fixed);
        }
    }
}

void TDM1::SetChoiceCellState(StringGrid& grid, int row, bool enable, bool keepTextColor, int col) {
    const int c = std::abs(col);
    bool readOnly = true;
    quint32 brush = clBtnFace, font = keepTextColor ? clWindowText : clSilver;
    if (enable) {
        readOnly = false;
        brush = clWhite;
        font = IsZeroText(grid.Cells(c, row)) ? clWhite : clWindowText;
    }
    SetCellLook(grid, c, row, readOnly, brush, font);
    if (col < 0) SetCellLook(grid, 0, row, readOnly, brush, font);
    RefreshChoiceFonts(grid, 0, 0);
}

void TDM1::RefreshChoiceFonts(StringGrid& grid, int row, int col) {
    const QColor silver = ColorFromBgr(clSilver), text = ColorFromBgr(clWindowText);
    const QColor btnFace = ColorFromBgr(clBtnFace), navy = ColorFromBgr(kNavy);
    if (row != 0) {
        if (col == 0) col = 1;
        grid.SetCellFontColor(col, row, IsZeroText(grid.Cells(col, row)) ? silver : text);
        return;
    }
    const int lastCol = grid.ColCount() - (grid.Tag() == 999 ? 2 : 1);
    for (int r = 1; r <= grid.LastDataRow(); ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            QColor font = IsZeroText(grid.Cells(c, r)) ? silver : text;
            if (grid.CellColor(c, r) == btnFace) font = silver;
            // "×" marks a combination that cannot be chosen: it is a statement, not a zero.
            if (grid.Cells(c, r) == QStringLiteral("×")) font = navy;
            grid.SetCellFontColor(c, r, font);
        }
    }
    if (grid.Tag() == 511) {
        if (StringGrid* g = GridByTag(511)) g->SetCellFontColor(1, 4, navy);
    } else if (grid.Tag() == 561) {
        if (StringGrid* g = GridByTag(561)) g->SetCellFontColor(1, 10, navy);
    } else if (grid.Tag() == 59) {
        if (StringGrid* g = GridByTag(59)) {
            g->SetFixedFontColor(navy);
            for (int c = 1; c <= 3; ++c)
                g->SetCellFontColor(c, g->RowCount() - 1, navy);
        }
    }
}

void TDM1::ColorZeroCells(StringGrid& grid, int col, int row, const QColor& zeroColor, const QColor& color) {
    const bool fixedColumn = col < grid.FixedCols() || grid.ColumnAt(col).fixed;
    const QColor zero = fixedColumn ? ColorFromBgr(clBtnFace) : zeroColor;
    const int first = row == 0 ? 1 : row, last = row == 0 ? grid.LastDataRow() : row;
    for (int r = first; r <= last; ++r)
        grid.SetCellFontColor(col, r, TextToValue(grid.Cells(col, r)) < 0.1 ? zero : color);
}

void TDM1::LockChoiceCell(int tag, int row, int lock) {
    StringGrid* grid = GridByTag(tag);
    if (!grid || row > grid->RowCount() - 1) return;
    if (lock == 1)
        ApplyLook(*grid, 1, row, Look::Locked);
    else
        SetCellLook(*grid, 1, row, false, clWindow, clWindowText);
}

void TDM1::MergeCaptionCells(StringGrid& grid, int row) {
    grid.MergeCells(0, row, 2, 1);
}

// --- Grid layouts ---

void TDM1::SetupChoiceRows346(int method) {
    StringGrid* grid = GridByTag(346);
    if (!grid) return;
    // The row count comes first: the rows a method shows must exist before their look is set.
    const auto rows = [&](int count) { grid->SetRowCount(count); };
    const auto state = [&](int first, bool enable, int last) {
        SetChoiceRowState(346, first, enable, last, 1);
    };
    const auto code = [&](int row, int index) { SetCellCode(*grid, row, index, 2); };
    switch (method) {
    case 0:
        rows(12);
        state(1, false, 11);
        code(6, 0);
        code(8, 0);
        code(10, 0);
        break;
    case 1:
        if (GetYotoKind() != 0) {
            rows(15);
            state(1, true, 6);
            state(8, false, 0);
            state(10, true, 0);
            state(9, false, 0);
            state(11, false, 0);
            code(8, 0);
            code(10, 0);
            state(14, false, -14);
        } else {
            rows(12);
            state(1, true, 6);
            state(8, false, 11);
        }
        state(3, false, -4);
        break;
    case 2:
    case 3:
        rows(12);
        state(1, true, 6);
        state(8, true, 9);
        state(10, false, 11);
        code(8, 2);
        code(10, 0);
        state(3, false, -4);
        break;
    case 4:
        rows(12);
        state(1, true, 6);
        state(8, true, 11);
        code(8, 2);
        code(10, 1);
        state(3, false, -4);
        break;
    default:
        break;
    }
    // Without an elevated tank the second pump rows are not needed.
    if (GetCellInt(*grid, 10, 2) == 0) grid->SetRowCount(12);
}

void TDM1::FitJuukoChoiceColumns(int tag) {
    if (GetYotoKind() != 0 || (tag != 31 && tag != 41 && tag != 51)) return;
    StringGrid* grid = GridByTag(tag);
    if (!grid) return;
    grid->SetColCount(tag == 31 ? 26 : 24);
    long long oddWidths = 0, valueWidths = 0;
    int values = 0;
    for (int c = 2; c < grid->ColCount(); ++c) {
        if (c % 2 != 0) {
            oddWidths += grid->ColWidth(c);
            continue;
        }
        grid->SetColumnAlignment(c, Qt::AlignLeft);
        if (grid->ColumnTag(c) > 0) {
            valueWidths += grid->ColWidth(c);
            ++values;
        }
    }
    if (values == 0) return;
    const long long free = grid->Width() - grid->ColWidth(0) - grid->ColWidth(1) - valueWidths - oddWidths;
    const int width = std::clamp(FloorInt((free + valueWidths) * 0.98L / values), 55, 130);
    for (int c = 2; c < grid->ColCount(); c += 2)
        if (grid->ColumnTag(c) > 0) grid->SetColWidth(c, width);
}

void TDM1::ColorChoiceColumns(int tag, int lastCol) {
    StringGrid* grid = GridByTag(tag);
    if (!grid) return;
    if (lastCol == 0) lastCol = grid->ColCount() - 1;
    lastCol = std::min(lastCol, grid->ColCount() - 1);
    for (int c = 2; c <= lastCol; ++c) {
        const QColor brush = grid->ColumnTag(c) % 2 != 0 ? QColor(255, 255, 225) : QColor(245, 245, 254);
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->SetCellColor(c, r, brush);
    }
    if (tag == 31) {
        grid->SetColumnColor(24, QColor(230, 255, 254));
        grid->SetColumnColor(25, QColor(230, 255, 254));
    }
}

void TDM1::SetChoiceColumnHeaders(int tag, int count) {
    StringGrid* grid = GridByTag(tag);
    if (!grid) return;
    if (tag == 412) {
        SetCommonAreaHeaders(*grid);
        return;
    }
    if (count == 0) count = grid->ColCount() - 1;
    // The odd columns are headed with the room counts of the catalogue, one room type each.
    const TDataRecList& rooms = m_fm1.DList;
    int countAtLast = 0;
    for (int c = 3, entry = 0; c <= count && entry < rooms.Count(); c += 2, ++entry) {
        const int roomCount = rooms.GetItem(entry).Qty;
        grid->SetHeader(c, QString::number(roomCount));
        if (c == count) countAtLast = roomCount;
    }
    if (tag == 31 || tag == 41 || tag == 51)
        grid->SetHeader(grid->ColCount() - 1,
                        countAtLast > 0 ? QString::number(countAtLast) : QStringLiteral("1"));
}

void TDM1::SetCommonAreaHeaders(StringGrid& grid) {
    // The common areas per floor, from the floor table's entrance, corridor, refuse and bicycle
    // columns; a property without floors gives 0 where the areas are divided by the floors.
    const StringGrid& floors = m_fm1.MOGrid1;
    const int above = m_fm1.gEt_Ukai, below = m_fm1.gEt_Gkai;
    const int entrance = m_fm1.ggEnt;
    const int e1 = std::max(GetCellNum(floors, 1, entrance), GetCellNum(floors, below + 1, entrance));
    auto sum = [&](int col) { return col > 0 ? SumGridColumnF(floors, col, -1, -1) : 0.0; };
    const int storeys = above + below;
    grid.SetHeader(3, QString::number(e1));
    grid.SetHeader(
        5, QString::number(storeys >= 2 ? Ceil((sum(entrance) - e1) / (long double)(storeys - 1)) : 0));
    grid.SetHeader(7, QString::number(storeys >= 1 ? Ceil(sum(m_fm1.ggRok) / (long double)storeys) : 0));
    grid.SetHeader(9, QString::number(Ceil(sum(m_fm1.ggGom))));
    grid.SetHeader(11, QString::number(Ceil(sum(m_fm1.ggJtn))));
    grid.SetHeader(13, QString());
}

// --- Column memory ---

void TDM1::ClearColumnMemory() {
    m_columnMemory.Clear();
}

void TDM1::SaveRestoreColumns(int headerTag, int col, int count, int restore) {
    StringGrid* grid = GridByTag(headerTag - 900);
    if (!grid) return;
    const QString key = QString::number(qint64(col) * 10 + (headerTag - 900));
    const int lastRow = grid->LastDataRow();
    // Pairs that start beyond the last column hold no cells; the memory keeps nothing for them.
    const long long reach =
        std::clamp<long long>(grid->ColCount() - static_cast<long long>(col), 0, grid->ColCount());
    const int pairs = int(std::clamp<long long>(count, 0, reach));
    if (restore < 1) {
        m_columnMemory.SetKey(key);
        for (int r = 1; r <= lastRow; ++r)
            for (int j = 0; j < pairs; ++j)
                m_columnMemory.Pair(r, j) = {grid->Cells(col + j, r), grid->Cells(col + j + 1, r)};
        return;
    }
    if (m_columnMemory.Key() != key || lastRow < 1) return;
    for (int r = 1; r <= lastRow; ++r) {
        for (int j = 0; j < pairs; ++j) {
            auto& remembered = m_columnMemory.Pair(r, j);
            QString text = grid->Cells(col + j, r);
            grid->SetCells(col + j, r, remembered.first);
            remembered.first = text;
            text = grid->Cells(col + j + 1, r);
            grid->SetCells(col + j + 1, r, remembered.second);
            remembered.second = text;
        }
    }
}

void TDM1::FillColumnFromHeader(int headerTag, int col) {
    if (!FillsFromHeader(headerTag, col)) return;
    const KeyboardService* keyboard = m_fm1.Svc().keyboard;
    if (keyboard && keyboard->IsDown(KeyModifier::Alt)) {
        SaveRestoreColumns(headerTag, col, 1, 1);
        return;
    }
    // Held Enter would skip the remember as well; the keyboard service reports only the modifier
    // keys, so a click always remembers.
    SaveRestoreColumns(headerTag, col, 1, 0);
    StringGrid* base = GridByTag(headerTag - 900);
    StringGrid* header = GridByTag(headerTag);
    if (!base || !header) return;
    const QString text = header->Cells(col, 1);
    if (text.isEmpty()) return;
    for (int r = 1; r < base->RowCount(); ++r)
        base->SetCells(col, r, text);
}
