#pragma once

#include "platform/FieldValue.h"

#include <QString>

#include <array>

class ClientDataSet;
class StringGrid;
class TDM1;

// Fills the work dataset with the records a breakdown print draws and the trade workbook writes,
// in pages of 48 records: every breakdown is closed by its subtotal and padded to the end of its
// page, so that the next one begins on a new page. The cells are copied as the grids show them
// (the displayed rows of a filtered grid); an empty cell gives an empty field.
class WorkCollector {
public:
    WorkCollector(TDM1& dm1, ClientDataSet& work);

    // Switches the dataset's filter off, deletes every record and starts at the top of a page.
    void Clear();
    // The rows 1 .. RowCount - 2 of a breakdown grid, then the subtotal of its amounts from row 3
    // on under the code and line key of its heading row. A grid without such rows adds nothing.
    void AppendGrid(const StringGrid& grid);
    // Starts the collection of a trade: clears, recalculates the summary's unit costs and total,
    // and adds the trade heading rows 1 and 2, every switched-on row with an amount, two closing
    // records and the trade total.
    void AppendSummary(StringGrid& summary);

    // Records on the current page, 0 at its top.
    int PageLines() const { return m_pageLines; }

private:
    enum Slot { Code, Kno, Sno, Mei, Siyo, Tai, Su, Tan, Kin, Bu, Nin, Biko, SlotCount };
    using Record = std::array<FieldValue, SlotCount>;

    // A subtotal or total line: its name and amount, the specification and unit marked "0".
    static Record Total(const QString& name, qint64 amount);
    void Append(const Record& record);
    void PadPage();

    TDM1& m_dm1;
    ClientDataSet& m_work;
    std::array<int, SlotCount> m_fields{};
    int m_pageLines = 0;
};
