/*
 * Replays the writing of one section of the catalogue through TDM1::WriteMeiLine, passing a single
 * record through all the calls so that it carries the state from line to line.
 */
#include "support/SectionRun.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "catalogue/DListAccess.h"
#include "catalogue/TDataRec.h"
#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"

TDataWriteRec WriteSectionLines(TFm1& fm1, TDM1& dm1, StringGrid& grid, int module, int title) {
    TDataRecList& list = fm1.DList;
    grid.SetFilterActive(false);
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, true));
    grid.SetFilterActive(true);
    TDataWriteRec rec;
    TFm1::ClearWriteRec(rec);
    rec.Started = 1;
    // The numbers derive from module: 3 gives a Count of 3000 and the line numbers 30, 31 and 32.
    rec.Count = module * 1000;
    dm1.WriteMeiLine(grid, 0, module, list.GetItem(title).Code, module * 10, 0, 0, rec, {});
    dm1.WriteMeiLine(grid, 0, module, 0, module * 10 + 1, 0, 0, rec, {});
    for (int i = title + 1; i < list.Count(); ++i) {
        const TDataRec& e = list.GetItem(i);
        if (!dlist::IsBreakdownLine(module, e.Code, e.Qty)) continue;
        dm1.WriteMeiLine(grid, e.Qty, module, e.Code, module * 10 + 2, 0, e.Serial, rec, {});
        // Tested after the write, so a closing entry that makes a line is itself included.
        if (e.Code == dlist::SectionEndCode(module)) break;
    }
    return rec;
}
