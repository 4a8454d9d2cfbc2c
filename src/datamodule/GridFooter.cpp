/*
 * Fills the last row of a grid with a padded total label and the column sums, taking the label's
 * padding from the width and alignment of column 0.
 */
#include "datamodule/GridFooter.h"

#include "platform/Format.h"
#include "platform/StringGrid.h"

QString FooterTotalLabel(int width, int kind) {
    // Whole division: width 27 still gives 0 blanks, 28 gives 1 and 70 gives 4.
    const int n = width >= 27 ? (width - 14) / 14 : 0;
    const QString label = QStringLiteral(".計");
    if (kind == 1) return QString(n, QLatin1Char(' ')) + label;
    if (kind == 3) return label + QString(n, QLatin1Char(' '));
    return label;
}

void InitGridFooter(StringGrid& grid) {
    const int last = grid.RowCount() - 1;
    // With a single row the footer would overwrite row 0.
    if (last < 1) return;
    const Qt::Alignment a = grid.ColumnAt(0).alignment;
    const int kind = (a & Qt::AlignHCenter) ? 2 : (a & Qt::AlignRight) ? 3 : 1;
    grid.BeginUpdate();
    grid.SetCells(0, last, FooterTotalLabel(grid.ColWidth(0), kind));
    for (int c = 1; c < grid.ColCount(); ++c)
        grid.SetCells(c, last,
                      grid.ColumnTag(c) == 1 ? FormatFloat(QStringLiteral("#,##0"), grid.FooterSum(c))
                                             : QString());
    grid.EndUpdate();
}
