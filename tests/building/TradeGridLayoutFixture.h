#pragma once

#include "building/BuildingModel.h"
#include "building/TradeGridLayouts.h"
#include "support/ProgramFixture.h"

#include <utility>
#include <vector>

// The started program with the sample property of a building use, its outline committed as
// leaving the outline page commits it, and a check of a grid's shape after the layouts.
class TradeGridLayoutFixture : public StartedProgramFixture {
protected:
    void CommitSampleOutline(int kind) {
        SetSampleBuken(fm1(), kind);
        fm1().kFlgSt = true;
        fm1().Tab1_BukenExit();
    }

    StringGrid& Grid(const char* name) {
        StringGrid* grid = fm1().Registry().FindAs<StringGrid>(QString::fromLatin1(name));
        EXPECT_NE(grid, nullptr) << name;
        return *grid;
    }

    // Rows and columns (-1: not checked), some headers and some widths of a grid.
    struct Shape {
        const char* grid;
        int rows;
        int cols;
        std::vector<std::pair<int, const char*>> headers;
        std::vector<std::pair<int, int>> widths;
    };

    void ExpectShapes(const std::vector<Shape>& shapes) {
        for (const Shape& s : shapes) {
            const StringGrid& g = Grid(s.grid);
            if (s.rows >= 0) {
                EXPECT_EQ(g.RowCount(), s.rows) << s.grid;
            }
            if (s.cols >= 0) {
                EXPECT_EQ(g.ColCount(), s.cols) << s.grid;
            }
            for (const auto& [col, header] : s.headers)
                EXPECT_EQ(g.Header(col), QString::fromUtf8(header)) << s.grid << " column " << col;
            for (const auto& [col, width] : s.widths)
                EXPECT_EQ(g.ColWidth(col), width) << s.grid << " column " << col;
        }
    }

    // The columns of row 1 that hold a button.
    static std::vector<int> ButtonColumns(const StringGrid& g) {
        std::vector<int> cols;
        for (int c = 0; c < g.ColCount(); ++c)
            if (g.HasButton(c, 1)) cols.push_back(c);
        return cols;
    }
};
