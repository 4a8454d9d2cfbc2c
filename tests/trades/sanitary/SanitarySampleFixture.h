#pragma once

#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

// The started program with the sample property of a building use, its outline and areas
// committed as the estimator commits them.
class SanitarySampleFixture : public StartedProgramFixture {
protected:
    void CommitSample(int kind) {
        SetSampleBuken(fm1(), kind);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
    // The equipment name of a material code as the masters give it.
    QString Name(int code) {
        QString text;
        dm1().LookupZaiPmei(code, true, text);
        return text;
    }
};

// The amount of a breakdown grid's visible lines, the total line left out: what the work item's
// summary row must carry in its column 7.
inline qint64 VisibleLinesAmount(const StringGrid& grid) {
    qint64 sum = 0;
    for (int r = 1; r < grid.RowCount() - 1; ++r)
        sum += QString(grid.Cells(7, r)).remove(u',').toLongLong();
    return sum;
}
