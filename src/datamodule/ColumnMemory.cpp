#include "datamodule/ColumnMemory.h"

#include <algorithm>

std::pair<QString, QString>& ColumnMemory::Pair(int row, int pair) {
    // Callers pass data rows and pairs of the grid, never negative ones.
    const size_t r = size_t(std::max(0, row)), p = size_t(std::max(0, pair));
    if (m_rows.size() <= r) m_rows.resize(r + 1);
    auto& pairs = m_rows[r];
    if (pairs.size() <= p) pairs.resize(p + 1);
    return pairs[p];
}

void ColumnMemory::Clear() {
    m_key.clear();
    m_rows.clear();
}
