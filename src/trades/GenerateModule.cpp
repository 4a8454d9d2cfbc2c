/*
 * Runs the generate sequence for one work item, with the TradeModule supplying its numbers and
 * callbacks. FindBlock locates the item's range in the shared catalogue list DList, ZeroBlock
 * empties it, and the quantity routine books new quantities into the same records. GenerateModule
 * then walks that range, lets IsWritten choose the entries and passes them to the writer of TDM1.
 * The order matters, because the walk reads what the routine has just booked.
 */
#include "trades/GenerateModule.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "datamodule/TDM1.h"

namespace {

constexpr int kCommentCode = 10988;

// The codes that close a block and the sub-headings always handed to the writer (which prints
// them only with a quantity) differ between the mechanical and the electrical catalogue.
struct TradeCodes {
    int overheads;
    int firstPassedHeading;
    int lastPassedHeading;
};

constexpr TradeCodes kMechanicalCodes{10850, 10927, 10969};
constexpr TradeCodes kElectricalCodes{30890, 30927, 30939};

// The hundreds digit selects the catalogue: 514 / 100 is 5 and takes the electrical codes, while
// 322 and 463 take the mechanical ones.
const TradeCodes& CodesOf(int module) {
    return module / 100 == 5 ? kElectricalCodes : kMechanicalCodes;
}

StringGrid& SummaryGridOf(TFm1& fm1, int module) {
    switch (module / 100) {
    case 4:
        return fm1.MOGrid40;
    case 5:
        return fm1.MOGrid50;
    default:
        return fm1.MOGrid30;
    }
}

struct BlockRange {
    int first = -1;
    int last = -1;
};

BlockRange FindBlock(const TFm1& fm1, int module, int titleCode) {
    return {fm1.GetDListIndex(module, titleCode, 0), fm1.GetDListIndex(module, CodesOf(module).overheads, 0)};
}

void ZeroBlock(TFm1& fm1, const BlockRange& block, bool namesCarryCount) {
    // A block whose title is the first entry of the catalogue, or one that is missing, stays as it is.
    if (block.first <= 1 || block.last < block.first) return;
    for (int i = block.first; i <= block.last; ++i) {
        TDataRec& rec = fm1.DList.GetItem(i);
        rec.Qty = 0;
        if (namesCarryCount && rec.Name.contains(u'$')) {
            QString head;
            // SplitTextNum puts the part before "$" into head, and its returned count is dropped
            // here; the write loop uses that same return value for the remarks.
            TDM1::SplitTextNum(rec.Name, QStringLiteral("$"), head);
            rec.Name = head;
        }
    }
}

// For a mechanical item, codes up to 10850 and from 10927 to 10969 pass with any quantity, while
// 10900 needs one. With writeNonZero a quantity of -2 counts as present.
bool IsWritten(const TDataRec& rec, bool writeNonZero, const TradeCodes& codes) {
    const bool hasQty = writeNonZero ? rec.Qty != 0 : rec.Qty > 0;
    return hasQty || rec.Code <= codes.overheads ||
           (rec.Code >= codes.firstPassedHeading && rec.Code <= codes.lastPassedHeading);
}

} // namespace

StringGrid& BreakdownGrid(TFm1& fm1, int frameTag) {
    TFrameMu* frame = fm1.FrameByTag(frameTag);
    Q_ASSERT(frame);
    return frame->tmsCGridMu;
}

void ZeroBlockQuantities(TFm1& fm1, int module, int titleCode, bool namesCarryCount) {
    ZeroBlock(fm1, FindBlock(fm1, module, titleCode), namesCarryCount);
}

// True lets GenerateModule go on to the writing, where the zeroed block leaves just the entries
// that IsWritten passes without a quantity.
bool FixedLinesOnly(TFm1&, int) {
    return true;
}

void GenerateModule(TFm1& fm1, StringGrid& grid, const TradeModule& item) {
    TDM1& dm = *fm1.DM1;
    const int N = item.module;
    if (item.companion) dm.RunModule(item.companion);

    grid.SetFilterActive(false);
    dm.ClearModuleRows(&grid, N);
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(N, true));
    grid.SetFloatingFooterVisible(true);

    const BlockRange block = FindBlock(fm1, N, item.titleCode);
    ZeroBlock(fm1, block, item.namesCarryCount);
    if (item.beforeQuantities) item.beforeQuantities(fm1);
    const bool ok = item.quantities && item.quantities(fm1, dm.GetYotoKind());
    // At this point the old lines are already removed and the block is zeroed, so a false result
    // leaves the item without lines.
    if (!ok) return;

    TDataWriteRec write;
    TFm1::ClearWriteRec(write);
    write.Count = N * 1000;
    write.Started = 1;
    dm.WriteMeiLine(grid, 0, N, item.titleCode, N * 10, 0, 0, write, QString());
    dm.WriteMeiLine(grid, 0, N, 0, N * 10 + 1, 0, 0, write, QString());
    size_t comment = 0;
    // A missing title leaves nothing to walk: the entries before it are the building variables.
    for (int i = block.first + 1; block.first > 1 && i <= block.last; ++i) {
        const TDataRec& rec = fm1.DList.GetItem(i);
        if (item.skipEntry && item.skipEntry(rec)) continue;
        if (!IsWritten(rec, item.writeNonZero, CodesOf(N))) continue;
        // This comes after both skips, so a comment entry that is not written uses up no text, and
        // the next written one gets it. When the texts run out, the comment is empty.
        if (rec.Code == kCommentCode && item.commentTexts)
            write.Comment =
                comment < item.commentTexts->size() ? item.commentTexts->at(comment++) : QString();
        QString text;
        if (item.namesCarryCount && rec.Name.contains(u'$')) {
            QString head;
            text = QString::number(TDM1::SplitTextNum(rec.Name, QStringLiteral("$"), head));
        }
        // The writer reads the entries after this one (joints, supports, accessories) by its serial.
        const int serial = rec.Serial;
        dm.WriteMeiLine(grid, item.writeNonZero ? std::max(rec.Qty, 0) : rec.Qty, N, rec.Code, N * 10 + 2, 0,
                        serial, write, text);
    }

    grid.SetFilterActive(false);
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(N, false));
    grid.SetFilterActive(true);
    dm.ClearTotalRow(&grid);
    int row = 0;
    QString heading;
    // The call fills in the summary row through its second argument; the heading text it also
    // returns is not used here.
    dm.GetModuleHeading(N, row, heading);
    SummaryGridOf(fm1, N).SetCells(7, row, QString::number(dm.SumGridAmount(grid, 7, -1, -1)));
    if (item.summary) item.summary(fm1, row);
}
