// The data module's maps of frames, work items and grids, and the operations on a breakdown frame.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/ModuleMaps.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Format.h"

namespace {

// The colour of the totals of a breakdown grid, and of the fixed texts of a shown grid.
constexpr quint32 kTotalColor = 0x9B4E00;
constexpr quint32 kFooterBorderColor = 10904144;

// The grid's column sum over its data rows (the rows it shows), as a whole number.
long double DataRowSum(const StringGrid& grid, int col) {
    return grid.ColumnSum(col, grid.FixedRows(), grid.LastDataRow());
}

} // namespace

// Each work item owns the numbers from module × 10 onwards. Module 301 gives ">=3010 & <=3016",
// and with the total the range reaches 3017.
QString TDM1::KnoFilterText(int module, bool withTotal) {
    const int first = module * 10;
    return QStringLiteral(">=%1 & <=%2").arg(first).arg(first + (withTotal ? 7 : 6));
}

int TDM1::ModuleOfFrame(int frameTag, int radioIndex) {
    return modulemaps::ModuleOfFrame(frameTag, radioIndex);
}

// The frame depends on the kind of use as well as on the module, so the result should not be kept
// across a change of kind. It can be null.
TFrameMu* TDM1::FrameOfModule(int module) const {
    return m_fm1.FrameByTag(modulemaps::FrameTagOfModule(module, GetYotoKind()));
}

namespace {

// The summary grid of a trade (300, 400, 500); none for any other number.
StringGrid* SummaryGridOfTrade(TFm1& fm1, int trade) {
    switch (trade) {
    case 300:
        return &fm1.MOGrid30;
    case 400:
        return &fm1.MOGrid40;
    case 500:
        return &fm1.MOGrid50;
    default:
        return nullptr;
    }
}

} // namespace

// The trade numbers 300, 400 and 500 are answered with the summary grids before any frame is
// looked up. The pointer refers to a grid that belongs to the form or a frame, so the caller must
// not delete it; it is null when no frame is found.
StringGrid* TDM1::BreakdownGridOfModule(int module) const {
    if (StringGrid* summary = SummaryGridOfTrade(m_fm1, module)) return summary;
    TFrameMu* frame = m_fm1.FrameByTag(modulemaps::GridFrameTagOfModule(module, GetYotoKind()));
    return frame ? &frame->tmsCGridMu : nullptr;
}

// Takes the frame's own tag, whereas BreakdownGridOfModule first has to map a module to one.
StringGrid* TDM1::FrameGridOfTag(int frameTag) const {
    if (StringGrid* summary = SummaryGridOfTrade(m_fm1, frameTag)) return summary;
    TFrameMu* frame = m_fm1.FrameByTag(frameTag);
    return frame ? &frame->tmsCGridMu : nullptr;
}

void TDM1::GetModuleHeading(int module, int& row, QString& text) const {
    // The defaults are set before the lookup, so an unknown module returns with an empty text.
    row = 1;
    text.clear();
    QString heading;
    if (!modulemaps::ModuleHeading(module, GetYotoKind(), heading, row)) return;
    // The write-error message and the printouts line the names up in a 27-byte column.
    const int pad = 27 - bytetext::Length(heading);
    // The width is measured in bytes, not characters, because Japanese text takes more than one
    // byte each. A heading of 20 bytes gets 7 spaces; one of 27 or more stays as it is.
    text = pad > 0 ? heading + QString(pad, QLatin1Char(' ')) : heading;
}

// Always looks the module up for kind 0, whatever the current use, and falls back to row 2 for an
// unknown module.
int TDM1::GetModuleSummaryRow(int module) {
    QString heading;
    int row = 2;
    return modulemaps::ModuleHeading(module, 0, heading, row) ? row : 2;
}

StringGrid* TDM1::ChoiceGridOfModule(int module) const {
    const int number = modulemaps::ChoiceGridNumberOfModule(module);
    // The number 0 means the module has no choice grid; otherwise the grid is found by its
    // registered name, such as tmsC12 for 12.
    return number ? m_fm1.Registry().FindAs<StringGrid>(QStringLiteral("tmsC%1").arg(number)) : nullptr;
}

StringGrid* TDM1::SpecGridOfTag(int tag) const {
    // Tag 10 is answered directly, as its grid is a member whose name does not follow the tmsC
    // pattern with the tag.
    if (tag == 10) return &m_fm1.tmsCGrid0;
    if (!modulemaps::IsSpecGridTag(tag)) return nullptr;
    return m_fm1.Registry().FindAs<StringGrid>(QStringLiteral("tmsC%1").arg(tag));
}

int TDM1::TradeOfFrameMgTag(int pickerTag) {
    return modulemaps::TradeOfFrameMgTag(pickerTag);
}

int TDM1::FindRowByText(const StringGrid& grid, const QString& text, int col) {
    if (text.isEmpty() || col < 0 || col >= grid.ColCount()) return 0;
    // Searches from the bottom, so of several equal texts the lowest row on screen is returned.
    // The last row is left out, and 0 means not found.
    for (int row = grid.RowCount() - 2; row >= 1; --row)
        if (grid.Cells(col, row) == text) return row;
    return 0;
}

namespace {

// The frame's grid filtered to the work item's lines, with their sum in the total row.
void ShowLinesOf(StringGrid& grid, int module, bool withTotal) {
    // The filter is off while its condition changes and back on before the sum is taken, so that
    // the total covers only the lines shown. Summing earlier would take in other work items.
    grid.SetFilterActive(false);
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
    grid.SetFilterActive(true);
    if (!withTotal) return;
    const int last = grid.RowCount() - 1;
    grid.SetCells(TFrameMu::ColKin, last,
                  FormatFloat(QStringLiteral("#,##0"), DataRowSum(grid, TFrameMu::ColKin)));
    grid.SetCellFontColor(TFrameMu::ColKin, last, ColorFromBgr(kTotalColor));
}

} // namespace

void TDM1::RefilterFrame(TFrameMu& frame, int frameTag, int radioIndex) {
    StringGrid& grid = frame.tmsCGridMu;
    ShowLinesOf(grid, ModuleOfFrame(frameTag, radioIndex), true);
    // The cell and the focus are set only when the grid can take the focus.
    if (grid.CanFocus()) {
        grid.SetCurrentCell(TFrameMu::ColSu, 1);
        grid.SetFocus();
    }
}

void TDM1::FilterFrameToChoice(TFrameMu& frame, bool withTotal) {
    const int module = ModuleOfFrame(frame.Tag(), frame.RadioGroupMu.ItemIndex());
    // Without a module for the current choice the grid keeps its present filter.
    if (module > 0) ShowLinesOf(frame.tmsCGridMu, module, withTotal);
}

void TDM1::FilterFramesToChoices(bool withTotals) {
    // The range spans all three trades; tags without a frame are skipped.
    for (int tag = 301; tag <= 517; ++tag)
        if (TFrameMu* frame = m_fm1.FrameByTag(tag)) FilterFrameToChoice(*frame, withTotals);
}

void TDM1::ShowFrameDetails(TFrameMu& frame, int frameTag, int radioIndex) {
    Q_UNUSED(radioIndex);
    frame.ShBtnMu.SetCaption(QStringLiteral("明細非表示"));
    frame.PanelKei.SetVisible(true);
    // The grid is looked up by tag, after the caption and panel have changed, so those two change
    // even when no grid is found.
    StringGrid* grid = FrameGridOfTag(frameTag);
    if (!grid) return;
    grid->SetVisible(true);
    grid->SetFloatingFooterVisible(true);
    grid->SetFixedFontColor(ColorFromBgr(kTotalColor));
    grid->SetFloatingFooterBorderColor(ColorFromBgr(kFooterBorderColor));
    grid->SetCells(1, grid->RowCount() - 1, QStringLiteral("計"));
    if (grid->CanFocus()) {
        grid->SetCol(TFrameMu::ColSu);
        grid->SetFocus();
    }
}

void TDM1::HideFrameDetails(TFrameMu& frame) {
    // A hidden grid ends the call at once, leaving caption and panel untouched.
    if (!frame.tmsCGridMu.Visible()) return;
    frame.tmsCGridMu.SetVisible(false);
    frame.ShBtnMu.SetCaption(QStringLiteral("明細表示"));
    frame.PanelKei.SetVisible(false);
}

void TDM1::HideFrameDetailsByIndex(int tabTag, int pageIndex) {
    // Tab and page together form the frame's tag: tab 400 and page 3 give 403. The tag stays 0
    // when the page lies outside its trade's range.
    int frameTag = 0;
    if (tabTag >= 300 && tabTag <= 399 && pageIndex >= 1 && pageIndex <= 8)
        frameTag = 300 + pageIndex;
    else if (tabTag >= 400 && tabTag <= 499 && pageIndex >= 1 && pageIndex <= 7)
        frameTag = 400 + pageIndex;
    else if (tabTag >= 500 && tabTag <= 599 && pageIndex >= 1 && pageIndex <= 14)
        frameTag = 500 + pageIndex;
    if (TFrameMu* frame = m_fm1.FrameByTag(frameTag)) HideFrameDetails(*frame);
}

void TDM1::CopyGridUnfiltered(StringGrid& source, StringGrid& target) {
    // Both filters must be off while copying, so that row numbers mean the same rows in both grids
    // and hidden lines are copied too.
    source.SetFilterActive(false);
    target.SetFilterActive(false);
    // A source of fewer than 4 rows gives the target 100 rows. Clearing comes after the resize, so
    // rows beyond the source end up blank.
    target.SetRowCount(source.RowCount() < 4 ? 100 : source.RowCount());
    target.ClearCells();
    for (int row = 1; row < source.RowCount(); ++row)
        for (int col = 0; col < source.ColCount(); ++col)
            target.SetCells(col, row, source.Cells(col, row));
    // Both filters are switched on afterwards, even if they were off before the call.
    source.SetFilterActive(true);
    target.SetFilterActive(true);
    source.SetRow(1);
    target.SetRow(1);
}
