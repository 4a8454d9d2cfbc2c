#pragma once

#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "trades/electrical/ElectricalFixture.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The lighting work items 541 and 547 on the committed samples: their catalogue blocks, the lines
// their frames show and the grids the page fills, cleared or set by hand.
class LightingFixture : public ElectricalFixture {
protected:
    // The quantities of a work item's block by serial.
    std::map<int, int> Block(int module) {
        std::map<int, int> qty;
        for (int i = 0; i < fm1().DList.Count(); ++i)
            if (const TDataRec& rec = fm1().DList.GetItem(i); rec.Serial / 1000 == module)
                qty[rec.Serial] = rec.Qty;
        return qty;
    }
    int S(int module, int heading) { return fm1().GetDListSerial(module, heading, 0); }
    // The codes of the lines of a work item that a frame shows, in order, with the line counts.
    std::vector<int> Codes(int frameTag, int module) {
        StringGrid& g = fm1().FrameByTag(frameTag)->tmsCGridMu;
        g.SetFilterActive(false);
        std::vector<int> codes;
        for (int r = 1; r < g.RowCount() - 1; ++r) {
            const int key = g.Cells(TFrameMu::ColKno, r).trimmed().toInt();
            if (key >= module * 10 && key <= module * 10 + 6)
                codes.push_back(g.Cells(TFrameMu::ColCode, r).trimmed().toInt());
        }
        g.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
        g.SetFilterActive(true);
        return codes;
    }
    // The work item written in the frames of the other uses with its heading, its second line and
    // its cost lines only.
    void ExpectHeadingLinesOnly(int module, int titleCode) {
        dm1().RunModule(module);
        for (int frame : {502, 503}) {
            const std::vector<int> codes = Codes(frame, module);
            ASSERT_FALSE(codes.empty()) << frame;
            EXPECT_EQ(codes.front(), titleCode);
            EXPECT_TRUE(std::all_of(codes.begin() + 1, codes.end(), [](int c) { return c <= 30890; }))
                << frame;
        }
    }
    // Every data cell of a grid emptied (the captions of column 0 stay).
    static void Clear(StringGrid& g) {
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 1; c < g.ColCount(); ++c)
                g.SetCells(c, r, QString());
    }
    void Set(StringGrid& g, int col, int row, const char* text) {
        g.SetCells(col, row, QString::fromUtf8(text));
    }
    QString Summary(int col, int row) { return fm1().MOGrid50.Cells(col, row); }
};
