#pragma once

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/VentFans.h"
#include "trades/sanitary/SanitarySampleFixture.h"

#include <QStringList>

// The office sample's per-floor grids: reading their cells, filling a room group of the floor
// table, and the automatic fan the grids must show for a room kind.
class OfficeGridFixture : public SanitarySampleFixture {
protected:
    QStringList Row(const StringGrid& g, int row, int from, int to) {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << g.Cells(c, row);
        return cells;
    }
    int Int(const StringGrid& g, int col, int row) { return int(TDM1::TextToValue(g.Cells(col, row)) + 0.5); }
    // Room group 1..6 of floor row r of the floor table.
    void SetGroup(int r, size_t group, const QString& use, const QString& rooms, const QString& area,
                  const QString& side = QStringLiteral("8.0")) {
        TFm1& f = fm1();
        f.MOGrid1.SetCells(f.ggYt[group], r, use);
        f.MOGrid1.SetCells(f.ggSu[group], r, rooms);
        f.MOGrid1.SetCells(f.ggMe[group], r, area);
        f.MOGrid1.SetCells(f.ggTn[group], r, side);
    }
    // The automatic fan of a room kind, as the grids must show it: model and count × rooms.
    QStringList Fan(const QString& kind, int rooms, double area, double ceiling, double rate) {
        int units = 0;
        QString model;
        SelectCommonVentFan(fm1(), kind, rooms, area, ceiling, rate, rate, units, 1, model);
        return {model, QString::number(units * rooms)};
    }
};
