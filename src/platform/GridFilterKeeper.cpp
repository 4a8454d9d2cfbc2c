#include "platform/GridFilterKeeper.h"

#include "platform/StringGrid.h"

GridFilterKeeper::GridFilterKeeper(StringGrid& grid)
    : m_grid(grid), m_filter(grid.Filter()), m_active(grid.FilterActive()) {}

GridFilterKeeper::~GridFilterKeeper() {
    // The conditions go back while the filter is off, so that the rows are chosen once, by them all.
    m_grid.SetFilterActive(false);
    m_grid.ClearFilter();
    for (const GridFilter::Entry& e : m_filter.Entries())
        m_grid.SetFilterCondition(e.column, e.condition);
    m_grid.SetFilterActive(m_active);
}
