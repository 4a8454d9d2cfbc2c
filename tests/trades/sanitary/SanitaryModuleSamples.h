#pragma once

#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "trades/sanitary/SanitarySampleFixture.h"

// A sanitary work item generated on a committed sample: its booked quantities, its lines in its
// breakdown frame and its summary row.
class SanitaryModuleSample : public SanitarySampleFixture {
protected:
    // The sample through the areas, then the sanitary page's "明細 生成".
    void GenerateSample(int kind) {
        CommitSample(kind);
        fm1().ShBtn300.Click();
    }
    int Qty(int module, int code, int afterCode = 0) {
        const int after = afterCode ? fm1().GetDListSerial(module, afterCode, 0) : 0;
        return fm1().GetDListQty(module, code, after);
    }
    // The codes of the work item's block with a quantity other than 0, and the quantities.
    QList<std::pair<int, int>> Booked(int module) {
        QList<std::pair<int, int>> booked;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == module && rec.Qty != 0) booked << std::pair{rec.Code, rec.Qty};
        }
        return booked;
    }
    void ZeroBlock(int module) {
        for (int i = 0; i < fm1().DList.Count(); ++i)
            if (fm1().DList.GetItem(i).Serial / 1000 == module) fm1().DList.GetItem(i).Qty = 0;
    }
    int SummaryRow(int module) {
        int row = 0;
        QString heading;
        dm1().GetModuleHeading(module, row, heading);
        return row;
    }
    // The amounts of the work item's lines in its frame add up to its total in MOGrid30 column 7.
    void ExpectLinesAddUp(int module, int frameTag) {
        StringGrid& grid = fm1().FrameByTag(frameTag)->tmsCGridMu;
        grid.SetFilterActive(false);
        qint64 sum = 0;
        int lines = 0;
        for (int r = 1; r < grid.RowCount() - 1; ++r) {
            const int kno = grid.Cells(TFrameMu::ColKno, r).toInt();
            if (kno < module * 10 || kno > module * 10 + 6) continue;
            sum += QString(grid.Cells(7, r)).remove(u',').toLongLong();
            ++lines;
        }
        EXPECT_GT(lines, 0);
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid30.Cells(7, SummaryRow(module)), QString::number(sum));
    }
};
