#pragma once

#include <QString>

#include <span>

class StringGrid;
class TDM1;
class TFm1;

// The caption of row 0 of most electrical grids: one ideographic space.
inline constexpr char16_t kTopCaption[] = u"　";

// One row of a layout table: its caption and, for most rows, a first default.
struct CaptionRow {
    enum Value : unsigned char {
        None,   // the caption only
        Code,   // choice index n: the index into column 2, its text into column 1
        Number, // number n into column 1
    };
    short row;
    const char16_t* caption;
    Value value = None;
    short n = 0;
};

// The rows of one electrical specification grid as its branch lays them out: captions in column 0,
// choice indexes and numbers as first defaults, and the shared steps of the branches.
class ElectricalRows {
public:
    ElectricalRows(TFm1& fm1, TDM1& dm1, StringGrid& grid);

    TFm1& fm1;
    TDM1& dm1;
    StringGrid& grid;
    // The building use at the start of the layout.
    const int kind;

    // Row by row in table order: the caption, then the default.
    void Write(std::span<const CaptionRow> rows);
    void Caption(int row, const QString& text);
    void Code(int row, int index);
    // Number n into column 1 (or the column given).
    void Number(int row, int value, int col = 1);
    // Every row from row 2 on goes with its texts and cell settings, then the grid gets its rows.
    void CutBackTo(int rowCount);
    // Columns 0 and 1 of the row merged into one cell.
    void Separator(int row);
};

// The branches by grid family: the power grids (Tags 54, 511, 512, 521, 522), the weak-current
// grids (541, 542, 551, 552, 555, 556) and the safety grids (561, 562, 565, 566, 571).
void SetPowerRowCaptions(ElectricalRows& rows);
void SetSignalRowCaptions(ElectricalRows& rows);
void SetSafetyRowCaptions(ElectricalRows& rows);
