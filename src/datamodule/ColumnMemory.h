#pragma once

#include <QString>

#include <utility>
#include <vector>

// One remembered block of grid columns, so that a column filled from its header grid can be
// swapped back: a key naming the grid and first column, and for each data row and column pair
// the pair's two texts. The memory grows with the grid it serves; texts never remembered are
// empty, and a remember keeps the texts of pairs it does not touch.
class ColumnMemory {
public:
    const QString& Key() const { return m_key; }
    void SetKey(const QString& key) { m_key = key; }
    // The two remembered texts of a row's column pair, room made on first use.
    std::pair<QString, QString>& Pair(int row, int pair);
    // Empties the key and every remembered text.
    void Clear();

private:
    QString m_key;
    std::vector<std::vector<std::pair<QString, QString>>> m_rows;
};
