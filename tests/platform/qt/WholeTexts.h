#pragma once

#include "platform/StringGrid.h"
#include "platform/qt/GridItemDelegate.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTableView>

// The texts of a grid's view that are cut short in the window: a header line wider than its section
// or a header broken inside a number, a row caption (a fixed column's cell) or a figure wider than
// its cell, in the table or in the footer under it; each as "grid col c row r: text". Measured in
// the fonts the view draws them in.
inline QStringList CutTexts(const GridView& view) {
    static const QRegularExpression figure(QStringLiteral("^\\s*-?[\\d,]*\\d(\\.\\d+)?%?\\s*$"));
    const StringGrid& g = view.grid();
    const QTableView* table = view.table();
    const GridTableModel* model = view.model();
    QStringList cut;
    const auto note = [&](int col, int row, const QString& text) {
        cut << QStringLiteral("%1 col %2 row %3: %4").arg(g.Name()).arg(col).arg(row).arg(text);
    };
    // A cell's text as the delegate lays it out, in the cell's own font.
    const auto fits = [&](const QAbstractItemModel* m, const QModelIndex& index, int width) {
        QFont font = table->font();
        const QVariant own = m->data(index, Qt::FontRole);
        if (own.isValid()) font = own.value<QFont>().resolve(font);
        return GridItemDelegate::TextWidth(table, font, m->data(index).toString()) <= width;
    };
    const QHeaderView* header = table->horizontalHeader();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < g.ColCount(); ++c) {
        if (g.ColWidth(c) == 0 || table->isColumnHidden(c)) continue;
        const int width = table->columnWidth(c);
        const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->isVisible() && g.CellAt(c, 0).spanX <= 1 && !title.trimmed().isEmpty()) {
            for (const QString& line : title.split(QLatin1Char('\n')))
                if (header->fontMetrics().horizontalAdvance(line) + 2 * headerMargin > width)
                    note(c, 0, title);
            // A number broken over the two lines reads as two numbers ("12" over "74").
            static const QRegularExpression brokenNumber(QStringLiteral("[\\d,.]\n[\\d,.]"));
            if (const QRegularExpressionMatch m = brokenNumber.match(title);
                m.hasMatch() && m.captured().contains(QRegularExpression(QStringLiteral("\\d"))))
                note(c, 0, title + " (number broken)");
            const int lines = int(title.count(QLatin1Char('\n'))) + 1;
            if (header->height() < lines * header->fontMetrics().height()) note(c, 0, title + " (height)");
        }
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            if (text.trimmed().isEmpty() || table->isRowHidden(r) || table->columnSpan(r, c) > 1) continue;
            const bool caption = c < g.FixedCols();
            if ((caption || figure.match(text).hasMatch()) && !fits(model, index, width))
                note(c, model->GridRow(r), text);
        }
        const QTableView* footer = view.footer();
        if (footer->isVisible() && footer->model()->rowCount() > 0) {
            const QModelIndex index = footer->model()->index(0, c);
            const QString text = index.data().toString();
            if (figure.match(text).hasMatch() && !fits(footer->model(), index, footer->columnWidth(c)))
                note(c, g.RowCount() - 1, text);
        }
    }
    return cut;
}
