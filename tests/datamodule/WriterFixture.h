#pragma once

#include "support/FixtureMaster.h"

#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/ClientDataSet.h"
#include "platform/StringGrid.h"

#include <ostream>

// A program whose line writer reads small fixture masters and project rate grids, and a breakdown
// grid to write into.
class WriterFixture : public ProgramFixture {
protected:
    static constexpr int kNoCd = fixturemaster::kNoCd;

    WriterFixture();

    // A material of the fixture masters (the electrical one from 30000); kNoCd leaves cd null.
    void Zai(int code, int cd, const char* mei, const char* tai = "", double tan = 0, double bu = 0,
             const char* siyo = "");
    // A row of the project rate grid: a price (2 or more) or a rate of a code, or of a class.
    void Rate(int code, double rate);
    void ClassRate(int cd, double rate);

    // Starts a run of the module as the modules do: record cleared, Count at module × 1000, the
    // grid filtered to the module's lines with its summary key.
    void Start(int module);
    void Write(int qty, int code, int k = 2, int serial = 0, const QString& text = {});
    // The texts of columns 1..12 of a row, "|"-joined; row -1 is the last line written.
    QString RowText(int row = -1) const;
    int LastLine() const { return grid().RowCount() - 2; }
    StringGrid& grid() const { return *m_grid; }
    QStringList Messages() const;

    TDataWriteRec rec;
    int module = 0;

private:
    void RateRow(StringGrid& grid, int code, int cd, double rate);

    StringGrid* m_grid = nullptr;
};
