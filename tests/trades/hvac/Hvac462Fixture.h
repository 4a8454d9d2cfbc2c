#pragma once

#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

// Work item 462 on a committed sample: the equipment grids filled by hand the way the pickers fill
// them, the work item generated through the HVAC page's "明細 生成" with only its row switched on,
// and its booked entries, lines and summary row read back.
class Hvac462 : public SanitarySampleFixture {
public:
    using SanitarySampleFixture::fm1;

    // A model cell as a pick leaves it (the master's display name) and its count beside it.
    void Unit(StringGrid& grid, int col, int row, int code, int count) {
        grid.SetCells(col, row, Name(code));
        grid.SetCells(col + 1, row, QString::number(count));
    }
    // The dwellings of the type of MOGrid41's model column (its header row's count cell).
    void Dwellings(int modelCol, int count) {
        fm1().MOGrid41.SetCells(modelCol + 1, 0, QString::number(count));
    }
    void ClearApartmentGrids() {
        for (StringGrid* g : {&fm1().MOGrid41, &fm1().MOGrid41b})
            for (int r = 1; r <= 2; ++r)
                for (int c = 2; c < g->ColCount(); ++c)
                    g->SetCells(c, r, QString());
    }

    // The office's per-floor air-conditioning grids with n empty floor rows.
    void OfficeFloors(int n) {
        for (StringGrid* g : {&fm1().MOGrid44, &fm1().MOGrid45}) {
            g->SetRowCount(n + 1);
            g->ClearRows(1, n);
        }
    }
    // The outdoor-unit columns of a floor row: kW, units, system (column 5).
    void Outdoor(int row, const QString& kW, const QString& units, const QString& system) {
        StringGrid& g = fm1().MOGrid44;
        g.SetCells(3, row, kW);
        g.SetCells(4, row, units);
        g.SetCells(5, row, system);
        g.SetCells(6, row, QStringLiteral("標準"));
        g.SetCells(7, row, QStringLiteral("屋上"));
    }

protected:
    // "明細 生成" of the HVAC page with only work item 462 switched on.
    void Generate() {
        StringGrid& g = fm1().MOGrid40;
        for (int r = 3; r <= g.RowCount() - 2; ++r)
            if (!g.Cells(0, r).isEmpty())
                g.SetCells(1, r, r == 3 ? QStringLiteral("Y") : QStringLiteral("N"));
        fm1().ShBtn400.Click();
    }
    // The entries of block 462 with a quantity other than 0: code and quantity, in catalogue order.
    QList<std::pair<int, int>> Booked462() {
        QList<std::pair<int, int>> booked;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 462 && rec.Qty != 0 && rec.Code != 10310)
                booked << std::pair{rec.Code, rec.Qty};
        }
        return booked;
    }
    int Qty(int code) { return fm1().GetDListQty(462, code, 0); }
    // The units of a model over every entry of the block that holds it.
    int UnitsBooked(int code) {
        int units = 0;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 462 && rec.Code == code) units += rec.Qty;
        }
        return units;
    }
    // The first n entries after the heading: "code quantity name".
    QStringList Slots(int n) {
        QStringList entries;
        const int first = fm1().GetDListIndex(462, 10310, 0);
        for (int i = first + 1; i <= first + n; ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            entries << QStringLiteral("%1 %2 %3").arg(rec.Code).arg(rec.Qty).arg(rec.Name).trimmed();
        }
        return entries;
    }
    // The lines the frame shows of the work item: items "code:quantity", comments "#text".
    QStringList ItemLines(int frameTag) {
        const StringGrid& g = fm1().FrameByTag(frameTag)->tmsCGridMu;
        QStringList lines;
        for (int r = 1; r < g.RowCount() - 1; ++r) {
            const QString kno = g.Cells(TFrameMu::ColKno, r);
            if (g.Cells(TFrameMu::ColMei, r).isEmpty()) continue;
            if (kno >= QLatin1String("4622") && kno <= QLatin1String("4625"))
                lines << g.Cells(TFrameMu::ColCode, r) + u':' + g.Cells(TFrameMu::ColSu, r);
            else if (kno == QLatin1String("4626"))
                lines << u'#' + g.Cells(TFrameMu::ColMei, r);
        }
        return lines;
    }
    // The amounts the frame shows add up to column 7 of 462's summary row.
    void ExpectLinesAddUp(int frameTag) {
        const StringGrid& g = fm1().FrameByTag(frameTag)->tmsCGridMu;
        const qint64 shown = SumOfShownAmounts(g);
        EXPECT_EQ(fm1().MOGrid40.Cells(7, 3), QString::number(shown));
    }
};
