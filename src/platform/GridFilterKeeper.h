#pragma once

#include "platform/GridFilter.h"

class StringGrid;

// Puts a grid's row filter back as it was when the keeper was made: its conditions and whether it
// is on. A command that reads or writes the grid's real rows, or the lines of another key, switches
// the filter while it runs; afterwards the grid shows the rows it showed before, and a line edited
// there is the line that was shown.
class GridFilterKeeper {
public:
    explicit GridFilterKeeper(StringGrid& grid);
    ~GridFilterKeeper();
    GridFilterKeeper(const GridFilterKeeper&) = delete;
    GridFilterKeeper& operator=(const GridFilterKeeper&) = delete;

    const StringGrid& Grid() const { return m_grid; }

private:
    StringGrid& m_grid;
    GridFilter m_filter;
    bool m_active;
};
