#pragma once

#include "app/TFrameMu.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

// The TEL/TV/LAN frame (FrameMu509) that the telephone (551), TV (555) and LAN (568) work items
// share: their bookings read back from the catalogue and their lines from the frame's grid.
class WeakCurrentFixture : public ElectricalFixture {
protected:
    StringGrid& Grid() { return fm1().FrameMu509.tmsCGridMu; }
    // The booked entries of a work item's block but the blank lines, code → quantity (the writer
    // marks the accessories of the conduits it has written with 1).
    std::map<int, int> Booked(int module) {
        std::map<int, int> out;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == module && rec.Code != 30989 && rec.Qty != 0) out[rec.Code] += rec.Qty;
        }
        return out;
    }
    static qint64 Amount(const QString& text) { return QString(text).remove(u',').toLongLong(); }
    int Key(int r) { return Grid().Cells(TFrameMu::ColKno, r).trimmed().toInt(); }
    // Lines of the frame (filter off) whose key lies in [from, to].
    int CountLines(int from, int to) {
        StringGrid& g = Grid();
        const bool active = g.FilterActive();
        g.SetFilterActive(false);
        int n = 0;
        for (int r = 1; r < g.RowCount(); ++r)
            if (Key(r) >= from && Key(r) <= to) ++n;
        g.SetFilterActive(active);
        return n;
    }
    // The work item's shown lines are all its own lines and add up to column 7 of its summary row,
    // the row its total line keys (work item × 10 + 7 in column 0).
    void ExpectTotals(int module, int row) {
        StringGrid& g = Grid();
        const qint64 shown = SumOfShownAmounts(g);
        EXPECT_GT(shown, 0) << module;
        EXPECT_EQ(fm1().MOGrid50.Cells(7, row), QString::number(shown)) << module;
        for (int r = 1; r < g.RowCount() - 1; ++r)
            EXPECT_TRUE(Key(r) >= module * 10 && Key(r) <= module * 10 + 6) << module << " " << r;
        g.SetFilterActive(false);
        qint64 own = 0;
        for (int r = 1; r < g.RowCount(); ++r)
            if (Key(r) >= module * 10 && Key(r) <= module * 10 + 6) own += Amount(g.Cells(7, r));
        g.SetFilterActive(true);
        EXPECT_EQ(own, shown) << module;
        EXPECT_EQ(fm1().MOGrid50.Cells(0, row), QString::number(module * 10 + 7)) << module;
    }
};
