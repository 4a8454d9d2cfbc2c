// The estimate dispatcher: from a summary row or a breakdown frame's choice to the work item's
// generate routine, and the services the generate routines share.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/hvac/HvacModules.h"
#include "trades/sanitary/SanitaryModules.h"

#include <algorithm>

namespace {

// Every work item that has a generate routine, with its row in the trade's summary grid.
struct ModuleEntry {
    int module;
    void (*routine)(TFm1&);
    int summaryRow;
};

constexpr ModuleEntry kModules[] = {
    {321, &MakeUchi321, 3},  {322, &MakeUchi322, 4},  {325, &MakeUchi325, 5},  {327, &MakeUchi327, 6},
    {331, &MakeUchi331, 7},  {332, &MakeUchi332, 8},  {335, &MakeUchi335, 9},  {340, &MakeUchi340, 16},
    {341, &MakeUchi341, 11}, {342, &MakeUchi342, 12}, {343, &MakeUchi343, 13}, {346, &MakeUchi346, 14},
    {349, &MakeUchi349, 10}, {354, &MakeUchi354, 18}, {462, &MakeUchi462, 3},  {463, &MakeUchi463, 4},
    {471, &MakeUchi471, 5},  {472, &MakeUchi472, 6},  {477, &MakeUchi477, 7},  {481, &MakeUchi481, 8},
    {483, &MakeUchi483, 9},  {521, &MakeUchi521, 3},  {522, &MakeUchi522, 4},  {523, &MakeUchi523, 5},
    {531, &MakeUchi531, 6},  {532, &MakeUchi532, 7},  {541, &MakeUchi541, 8},  {547, &MakeUchi547, 9},
    {551, &MakeUchi551, 10}, {555, &MakeUchi555, 11}, {558, &MakeUchi558, 17}, {561, &MakeUchi561, 13},
    {562, &MakeUchi562, 18}, {565, &MakeUchi565, 14}, {568, &MakeUchi568, 12}, {571, &MakeUchi571, 20},
    {581, &MakeUchi581, 21}, {583, &MakeUchi583, 15}, {585, &MakeUchi585, 16}, {591, &MakeUchi591, 25},
    {593, &MakeUchi593, 22}, {594, &MakeUchi594, 23}, {595, &MakeUchi595, 24}, {596, &MakeUchi596, 19},
};

const ModuleEntry* EntryOf(int module) {
    for (const ModuleEntry& e : kModules)
        if (e.module == module) return &e;
    return nullptr;
}

// The work items that write into one breakdown grid.
constexpr std::array<int, 6> kSiblingGroups[] = {
    {321, 322},
    {325, 335},
    {331, 332, 354},
    {340, 341, 342, 343, 346, 349},
    {462, 463, 471, 472, 481},
    {521, 522},
    {523, 595},
    {541, 547},
    {551, 555, 568},
    {558, 562, 596},
    {561, 565, 583, 585},
    {581, 593, 594},
};

} // namespace

void TDM1::SetModuleRoutine(int module, ModuleRoutine routine) {
    m_modules[module] = std::move(routine);
}

void TDM1::RunModule(int module) {
    if (auto own = m_modules.find(module); own != m_modules.end() && own->second)
        own->second();
    else if (const ModuleEntry* e = EntryOf(module))
        e->routine(m_fm1);
    else
        return;
    // The lighting fixtures of the other building uses are written into the grid of the sockets'
    // frame; the frame that shows them gets the same lines, so that they are there when it is shown.
    TFrameMu* frame = FrameOfModule(module);
    StringGrid* written = BreakdownGridOfModule(module);
    if (frame && written && written != &frame->tmsCGridMu) CopyGridUnfiltered(*written, frame->tmsCGridMu);
}

int TDM1::ModuleOfSummaryRow(int row, int tradeBase) {
    if (tradeBase != 300 && tradeBase != 400 && tradeBase != 500) return 0;
    for (const ModuleEntry& e : kModules)
        if (e.module / 100 == tradeBase / 100 && e.summaryRow == row) return e.module;
    return 0;
}

void TDM1::RunModuleByRow(int row, int tradeBase) {
    if (const int module = ModuleOfSummaryRow(row, tradeBase)) RunModule(module);
}

void TDM1::RunModuleOfFrame(int frameTag, int radioIndex) {
    UnbindFrameMg(frameTag);
    RunModuleFrameTag = frameTag;
    RunModule(ModuleOfFrame(frameTag, radioIndex));
    // The routine and the summaries it writes leave the frames they read on those lines; each frame
    // goes back to its own choice, the one generated from with the focus.
    FilterFramesToChoices();
    if (TFrameMu* frame = m_fm1.FrameByTag(frameTag)) RefilterFrame(*frame, frameTag, radioIndex);
}

std::array<int, 5> TDM1::GetSiblingModules(int module) {
    std::array<int, 5> siblings;
    siblings.fill(-1);
    if (module <= 0) return siblings;
    for (const auto& group : kSiblingGroups) {
        if (std::find(group.begin(), group.end(), module) == group.end()) continue;
        int slot = 0;
        for (int member : group)
            if (member != 0 && member != module && slot < int(siblings.size())) siblings[slot++] = member;
        break;
    }
    return siblings;
}

namespace {

// The work item a line belongs to: the first three characters of its line key, read as a cell
// value (a plain run of digits, the usual key, is read directly).
qint64 OwnerOfLine(const QString& kno) {
    const QString head = kno.trimmed().left(3);
    bool digits = head.size() == 3;
    for (QChar c : head)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return digits ? head.toInt() : Round(TDM1::TextToValue(head));
}

} // namespace

void TDM1::ClearModuleRows(StringGrid* grid, int module) {
    if (!grid) return;
    const std::array<int, 5> siblings = GetSiblingModules(module);
    const auto isSibling = [&](int row) {
        return std::find(siblings.begin(), siblings.end(), OwnerOfLine(grid->Cells(TFrameMu::ColKno, row))) !=
               siblings.end();
    };
    // Rows 1 .. RowCount - 2 as they stand on entry; the lines to delete go in runs from the bottom
    // up, so that a work item's block of lines is removed at once.
    const int last = grid->RowCount() - 2;
    std::vector<bool> remove(size_t(std::max(last + 1, 0)), false);
    for (int row = 1; row <= last; ++row)
        remove[size_t(row)] = !isSibling(row);
    for (int row = last; row >= 1;) {
        if (!remove[size_t(row)]) {
            --row;
            continue;
        }
        int first = row;
        while (first > 1 && remove[size_t(first - 1)])
            --first;
        grid->RemoveRows(first, row - first + 1);
        row = first - 1;
    }
}

bool TDM1::AddGridQtysToDList(int tag, int module, int codeCol, int qtyCol, int fixedCode) {
    StringGrid* grid = GridByTag(tag);
    if (!grid) return false;
    for (int row = 1; row <= grid->LastDataRow(); ++row) {
        const int qty = int(CheckedInt32(Round(TextToValue(grid->Cells(qtyCol, row)))));
        const int code = fixedCode != 0 ? fixedCode : GetCodeOfText(grid->Cells(codeCol, row));
        if (code > 0) m_fm1.AddDListQty(module, code, qty, 0, 0);
    }
    return true;
}
