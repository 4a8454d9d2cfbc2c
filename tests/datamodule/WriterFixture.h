#pragma once

#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/ClientDataSet.h"
#include "platform/StringGrid.h"

#include <map>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

// A program whose line writer reads small fixture masters and rate tables, and a breakdown grid
// to write into. Rates by class are keyed (0, cd), rates by code (code, 0).
class WriterFixture : public ProgramFixture {
protected:
    static constexpr int kNoCd = -1;

    WriterFixture();

    // A material of the fixture masters (the electrical one from 30000); kNoCd leaves cd null.
    void Zai(int code, int cd, const char* mei, const char* tai = "", double tan = 0, double bu = 0,
             const char* siyo = "");
    void Rate(int code, double rate) { m_rates[{code, 0}] = rate; }
    void ClassRate(int cd, double rate) { m_rates[{0, cd}] = rate; }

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
    ClientDataSet m_masterM{QStringLiteral("fixtureM")};
    ClientDataSet m_masterE{QStringLiteral("fixtureE")};
    std::map<std::pair<int, int>, double> m_rates;
    StringGrid* m_grid = nullptr;
};
