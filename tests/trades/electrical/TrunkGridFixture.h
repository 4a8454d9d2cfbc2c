#pragma once

#include "trades/electrical/ElectricalFixture.h"

#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

// The started program with its trunk-line grid MOGrid55 read as the estimator reads it.
class TrunkGridFixture : public ElectricalFixture {
protected:
    void SetUp() override {
        ElectricalFixture::SetUp();
        startProgram();
    }
    StringGrid& grid() { return fm1().MOGrid55; }
    QString Cell(int col, int row) { return grid().Cells(col, row); }
    int Value(int col, int row) { return TruncInt(TDM1::TextToValue(Cell(col, row))); }
    // The first row whose name starts with the text; -1 when none.
    int RowNamed(const QString& start) {
        for (int r = 1; r < grid().RowCount(); ++r)
            if (Cell(0, r).startsWith(start)) return r;
        return -1;
    }
};
