/*
 * Runs a lighting work item on its two breakdown frames and writes its summary texts. The quantity
 * step really runs only in the first frame's pass; its result is kept as a snapshot of the item's
 * catalogue block and put back for the second pass. While that step runs, a keeper object guards
 * the sibling item's block and restores it on leaving the scope. The summary sets the frame's
 * filter to the item before it reads the shown lines, since other work items use the same frames.
 */
#include "trades/electrical/modules/LightingBody.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "datamodule/TDM1.h"

#include <optional>
#include <vector>

namespace {

// The code of the line that ends a block; the snapshot includes this line.
constexpr int kOverheads = 30890;

// The quantities and names of a work item's block as they stood when taken.
class BlockState {
public:
    // Takes the lines from the title to the closing code, both included. If the title is not found
    // or the end lies before it, nothing is kept and Restore does nothing.
    BlockState(TFm1& fm1, int module, int titleCode) {
        const int first = fm1.GetDListIndex(module, titleCode, 0);
        const int last = fm1.GetDListIndex(module, kOverheads, 0);
        if (first < 0 || last < first) return;
        m_first = first;
        for (int i = first; i <= last; ++i) {
            const TDataRec& rec = fm1.DList.GetItem(i);
            m_kept.push_back({rec.Serial, rec.Qty, rec.Name});
        }
    }
    void Restore(TFm1& fm1) const {
        for (size_t k = 0; k < m_kept.size(); ++k) {
            const int i = m_first + int(k);
            if (i >= fm1.DList.Count()) break;
            TDataRec& rec = fm1.DList.GetItem(i);
            // Lines are matched by position and then by serial, so a line that has since moved or
            // been replaced is left alone.
            if (rec.Serial != m_kept[k].serial) continue;
            rec.Qty = m_kept[k].qty;
            rec.Name = m_kept[k].name;
        }
    }

private:
    struct Kept {
        int serial;
        int qty;
        QString name;
    };
    int m_first = 0;
    std::vector<Kept> m_kept;
};

// The other lighting work item's block, put back when the keeper goes, also when the quantity
// step fails on the way.
class BlockKeeper {
public:
    // The snapshot is taken on construction, so the keeper must exist before the quantity step
    // starts.
    BlockKeeper(TFm1& fm1, int module, int titleCode) : m_fm1(fm1), m_state(fm1, module, titleCode) {}
    ~BlockKeeper() { m_state.Restore(m_fm1); }
    BlockKeeper(const BlockKeeper&) = delete;
    BlockKeeper& operator=(const BlockKeeper&) = delete;

private:
    TFm1& m_fm1;
    BlockState m_state;
};

} // namespace

void GenerateLightingModule(TFm1& fm1, const TradeModule& item, int siblingModule, int siblingTitleCode) {
    // The second frame's pass books what the first one worked out: the quantities do not depend
    // on the frame.
    std::optional<BlockState> worked;
    bool selected = false;
    // A copy of the item gets the wrapped step. The wrapper captures locals by reference, so it is
    // valid only during this call.
    TradeModule pass = item;
    pass.quantities = [&](TFm1& f, int kind) {
        if (worked) {
            worked->Restore(f);
            return selected;
        }
        {
            const BlockKeeper sibling(f, siblingModule, siblingTitleCode);
            // An item without a quantity step counts as not selected.
            selected = item.quantities && item.quantities(f, kind);
        }
        // The sibling's block is already restored here, since the keeper's scope has ended. If the
        // step throws, no snapshot is made.
        worked.emplace(f, item.module, item.titleCode);
        return selected;
    };
    const int first = fm1.DM1->GetYotoKind() == 0 ? 501 : 502;
    for (const int frame : {first, 503})
        GenerateModule(fm1, BreakdownGrid(fm1, frame), pass);
}

void WriteLightingSummary(TFm1& fm1, int row, int module, int apartmentFrame, LightingTexts texts) {
    const bool apartment = fm1.DM1->GetYotoKind() == 0;
    StringGrid& grid = BreakdownGrid(fm1, apartment ? apartmentFrame : 502);
    // The condition is changed while the filter is off; the rows read below are those the new
    // filter shows.
    grid.SetFilterActive(false);
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
    grid.SetFilterActive(true);
    QString col8, col9;
    texts(fm1, ShownBreakdownRows(grid), apartment, col8, col9);
    fm1.MOGrid50.SetCells(8, row, col8);
    fm1.MOGrid50.SetCells(9, row, col9);
}
