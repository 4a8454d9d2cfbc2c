#pragma once

#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ProgramFixture.h"

// A started program on a committed sample property, with the page inputs of the electrical work
// items set as the page sets them and their catalogue quantities read back.
class ElectricalFixture : public StartedProgramFixture {
protected:
    // The sample of a building use with its outline and areas committed.
    void Commit(int kind) {
        SetSampleBuken(fm1(), kind);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
    // The quantities of a work item's block back to 0.
    void Zero(int module) {
        for (int i = 0; i < fm1().DList.Count(); ++i)
            if (fm1().DList.GetItem(i).Serial / 1000 == module) fm1().DList.GetItem(i).Qty = 0;
    }
    int Qty(int module, int code, int after = 0) { return fm1().GetDListQty(module, code, after); }
    // A choice (index and text) or a number of a specification grid row.
    void Choice(StringGrid& g, int row, int index) { dm1().SetCellCode(g, row, index, 2); }
    void Number(StringGrid& g, int row, const QString& value) { g.SetCells(1, row, value); }
};
