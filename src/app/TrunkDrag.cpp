#include "app/TrunkDrag.h"

#include "app/TCustomDragObject.h"
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/common/UpdateTrunkLineRow.h"

namespace {

constexpr int kFloorTableTag = 20;
constexpr int kTrunkGridTag = 55;
// Dwelling columns of the apartment floor table start after column 30.
constexpr int kFirstDwellingCol = 30;

int YotoKind(const TFm1& fm1) {
    return fm1.DM1 ? fm1.DM1->GetYotoKind() : -1;
}

bool IsFloorTable(const StringGrid& grid) {
    return grid.Tag() == kFloorTableTag;
}

// The first floor column of the trunk-line grid: after the riser's start (apartment houses) or
// after the electrical room (the other uses).
int FirstFloorCol(const TFm1& fm1) {
    return YotoKind(fm1) == 0 ? 11 : 8;
}

// A numbered feeder ("L12-1": a number in bytes 2 and 3 of its name) ends below the grid's last
// column, which is no floor of it.
bool IsNumberedFeeder(const QString& caption) {
    return TDM1::TextToValue(bytetext::Mid(caption, 2, 2)) > 0;
}

// The data cell (column and row above 0) under a client point.
bool DataCellAt(const StringGrid& grid, int x, int y, int& col, int& row) {
    return grid.MouseToCell(x, y, col, row) && col > 0 && row > 0;
}

// Whether the dragged text may land in the cell; at the drop itself a dwelling column of the floor
// table needs no count and lands only beyond column 30.
bool DropAllowedAt(const TFm1& fm1, const StringGrid& grid, int col, int row, bool atDrop) {
    const bool counted = TDM1::TextToValue(fm1.GridDrag.text) > 0;
    if (col >= grid.ColCount()) return false;
    if (IsFloorTable(grid)) {
        if (YotoKind(fm1) != 0 || row >= grid.RowCount() - 2) return false;
        return atDrop ? col > kFirstDwellingCol : counted && col >= kFirstDwellingCol;
    }
    if (grid.Tag() != kTrunkGridTag || row > grid.RowCount() - 2 || !counted) return false;
    // Only within one feeder system: the first three bytes of the names agree.
    const QString target = grid.Cells(0, row);
    if (bytetext::Left(grid.Cells(0, fm1.GridDrag.row), 3) != bytetext::Left(target, 3)) return false;
    if (col < FirstFloorCol(fm1)) return false;
    return !(IsNumberedFeeder(target) && col == grid.ColCount() - 1);
}

} // namespace

void SetUpGridDrag(TFm1& fm1) {
    TFm1* f = &fm1;
    for (StringGrid* g : {&fm1.MOGrid1, &fm1.MOGrid55}) {
        g->OnStartDrag = [f, g](int x, int y, std::unique_ptr<DragControlObject>& dragObject) {
            MOGrid55StartDrag(*f, *g, x, y, dragObject);
        };
        g->OnDragOver = [f, g](DragControlObject& source, int x, int y, bool& accept) {
            MOGrid55DragOver(*f, *g, source, x, y, accept);
        };
        g->OnDragDrop = [f, g](DragControlObject&, int x, int y, StringGrid::ShiftState shift) {
            MOGrid55DragDrop(*f, *g, x, y, shift);
        };
        g->OnEndDrag = [f, g](StringGrid* target, int x, int y) { MOGrid55EndDrag(*f, *g, target, x, y); };
    }
}

void GridDragMouseMove(TFm1& fm1, StringGrid& grid, int x, int y) {
    bool allowed = false, floorCol = false;
    int col = -1, row = -1;
    // Outside the data cells nothing may be dragged: a press there stays a press.
    if (DataCellAt(grid, x, y, col, row) && col < grid.ColCount()) {
        if (IsFloorTable(grid)) {
            if (YotoKind(fm1) == 0 && col > kFirstDwellingCol) {
                floorCol = true;
                allowed = grid.Cells(0, row).contains(QLatin1Char('F'));
            }
        } else if (grid.Tag() == kTrunkGridTag) {
            const bool apartment = YotoKind(fm1) == 0;
            floorCol = col >= FirstFloorCol(fm1);
            const QString caption = grid.Cells(0, row);
            // An apartment house's riser marks are those of the rows before the primary feeders.
            if (floorCol && row <= grid.LastDataRow() && (!apartment || row < grid.ColumnTag(0))) {
                allowed = true;
                // Paired dwellings: a named row, or the unnamed second row of an "L" pair.
                if (apartment && fm1.gJuko2)
                    allowed = !caption.isEmpty() || grid.Cells(0, row - 1).contains(QLatin1Char('L'));
            }
            if (IsNumberedFeeder(caption) && col == grid.ColCount() - 1) allowed = false;
        }
    }
    fm1.GridDrag.dropAllowed = allowed;
    grid.SetDragMode(floorCol && allowed ? StringGrid::DragMode::Automatic : StringGrid::DragMode::Manual);
}

void MOGrid55StartDrag(TFm1& fm1, StringGrid& grid, int x, int y,
                       std::unique_ptr<DragControlObject>& dragObject) {
    TFm1::GridDragState& drag = fm1.GridDrag;
    drag.firstMove = true;
    if (!grid.MouseToCell(x, y, drag.col, drag.row)) drag.col = drag.row = 0;
    drag.text = grid.Cells(drag.col, drag.row);
    // The picture is the text, exactly as large as it is in the window's font.
    const QSize size =
        fm1.MeasureWindowText ? fm1.MeasureWindowText(drag.text) : QSize(7 * bytetext::Length(drag.text), 13);
    drag.imageWidth = size.width();
    drag.imageHeight = size.height();
    fm1.DragImages = std::make_unique<DragImageList>();
    fm1.DragImages->SetTextImage(drag.text, drag.imageWidth, drag.imageHeight);
    fm1.DragImages->SetHotSpot(QPoint(drag.imageWidth, drag.imageHeight - 5));
    drag.savedCursor = fm1.ScreenCursor;
    fm1.ScreenCursor = crDefault;
    dragObject = std::make_unique<TCustomDragObject>(grid, fm1);
}

void MOGrid55DragOver(TFm1& fm1, StringGrid& grid, DragControlObject& source, int x, int y, bool& accept) {
    TFm1::GridDragState& drag = fm1.GridDrag;
    // Only a drag of this grid's own cells is taken.
    const bool own = dynamic_cast<TCustomDragObject*>(&source) && &source.Control() == &grid;
    int col = -1, row = -1;
    accept = own && DataCellAt(grid, x, y, col, row) && row < grid.RowCount();
    drag.dropAllowed = accept && DropAllowedAt(fm1, grid, col, row, false);
    if (!own) return;
    grid.SetDragCursor((row > 0 && row <= grid.LastDataRow()) || drag.dropAllowed ? crDrag : crNoDrop);
    if (drag.firstMove) {
        drag.firstMove = false;
        return;
    }
    // Near the top or the bottom edge the grid scrolls one row towards it.
    if (y <= grid.RowHeight(0) + drag.imageHeight) {
        if (grid.TopRow() > grid.FixedRows()) grid.SetTopLeft(grid.LeftCol(), grid.TopRow() - 1);
    } else if (grid.Height() > 0 && y >= grid.Height() - 5) {
        int lastCol = -1, lastRow = -1;
        if (grid.MouseToCell(0, grid.Height() - 1, lastCol, lastRow) && lastRow < grid.RowCount() - 1)
            grid.SetTopLeft(grid.LeftCol(), grid.TopRow() + 1);
    }
}

void MOGrid55DragDrop(TFm1& fm1, StringGrid& grid, int x, int y, StringGrid::ShiftState shift) {
    TFm1::GridDragState& drag = fm1.GridDrag;
    int col = -1, row = -1;
    if (!fm1.DM1 || !DataCellAt(grid, x, y, col, row)) return;
    if (row > grid.LastDataRow()) {
        grid.SetDragCursor(crNoDrop);
        drag.dropAllowed = false;
        return;
    }
    drag.dropAllowed = DropAllowedAt(fm1, grid, col, row, true);
    if (!drag.dropAllowed) return;
    const bool copy = shift & StringGrid::ssCtrl;
    // A drop on the dragged cell itself leaves its text there (stepped, for a riser mark).
    const bool inPlace = col == drag.col && row == drag.row;
    grid.BeginUpdate();
    grid.SetCells(col, row, drag.text);
    if (!copy && !inPlace) grid.SetCells(drag.col, drag.row, QString());
    const bool trunk = !IsFloorTable(grid);
    if (trunk && inPlace) {
        QString stepped = drag.text;
        if (shift & StringGrid::ssShift)
            fm1.DM1->StepCountText(drag.text, stepped, copy ? -1 : 0, row);
        else if (shift & StringGrid::ssAlt)
            fm1.DM1->StepCountText(drag.text, stepped, copy ? -2 : 2, row);
        grid.SetCells(col, row, stepped);
    }
    // An office line's load becomes what its riser takes off at the floors.
    if (trunk && YotoKind(fm1) == 1) UpdateTrunkLineRow(fm1, row, drag.text, 0, QString(), 3);
    grid.EndUpdate();
}

void MOGrid55EndDrag(TFm1& fm1, StringGrid& grid, StringGrid* target, int x, int y) {
    fm1.ScreenCursor = fm1.GridDrag.savedCursor;
    fm1.DragImages.reset();
    grid.SetDragMode(StringGrid::DragMode::Manual);
    int col = -1, row = -1;
    // Only a drag that ended over a cell of the grid works the feeders out again.
    if (!fm1.DM1 || target != &grid || !DataCellAt(grid, x, y, col, row)) return;
    TDM1& dm = *fm1.DM1;
    dm.CopyJuukoBlock();
    if (IsFloorTable(grid)) {
        RecalcTrunkLines(fm1, 0);
    } else if (dm.GetYotoKind() == 0) {
        RecalcTrunkLines(fm1, fm1.GridDrag.row);
        RecalcTrunkLines(fm1, 900);
    } else if (fm1.GridDrag.dropAllowed) {
        DrawTrunkRiser(fm1, row, col, col, 0);
        UpdateTrunkLineRow(fm1, row, grid.Cells(2, row), col, grid.Cells(0, row), 0);
    }
}
