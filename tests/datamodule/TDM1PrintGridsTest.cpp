/*
 * Checks page layout by reading back the drawing operations of the last previewed document: text
 * at given coordinates, alignments, rules and page counts. PrintGrid is fed hand-filled grids,
 * while PreviewUchiDataSet is given a tag and lists the dataset behind it. The listing depends on
 * state that an earlier print leaves in PrintRowsPerPage, so the order of prints within a test
 * matters.
 */
#include "support/FixtureMaster.h"
#include "support/PrintedPages.h"
#include "support/ProgramFixture.h"

#include "platform/ClientDataSet.h"

namespace {

using printedpages::TextAt;
using Kind = PrintDocument::OpKind;
using Align = PrintDocument::Align;

using PrintGrids = ProgramFixture;

TEST_F(PrintGrids, AGridPrintsAsItStandsByItsColumnWidthsAndAlignments) {
    StringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(120);
    // With the factor 2.3 these widths put the column edges at 70, 93, 93, 185 and 261; the zero
    // width makes column 1 start and end at 93.
    const int widths[] = {10, 0, 40, 33};
    const Qt::Alignment aligns[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    for (int c = 0; c < 4; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetColumnAlignment(c, aligns[c]);
    }
    // 120 rows at 49 a page make 49 + 49 + 22, so the pages begin with rows 0, 49 and 98, and row
    // 119 is the 22nd line of the third.
    for (int r = 0; r < 120; ++r) {
        grid.SetCells(0, r, "c");
        grid.SetCells(2, r, QStringLiteral("v%1").arg(r));
    }
    grid.SetCells(3, 1, "0");
    grid.SetCells(3, 2, QString::fromUtf8("単価"));
    dm1().PrintGrid(grid);

    const PrintDocument& doc = services().printer.Previewed().back();
    EXPECT_EQ(doc.Title(), QString::fromUtf8("印刷"));
    // 49 rows a page, the header row 0 on the first.
    ASSERT_EQ(doc.PageCount(), 3);
    // Columns from 70 on, each Ceil(width × 2.3) wide: 23, 0, 92, 76.
    const auto& first = doc.Pages()[0];
    const auto* cell = printedpages::TextOpAt(first, 70, 205);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, "c");
    EXPECT_EQ(cell->align, Align::Center);
    // The text's right bound stays 6 short of the column edge at 93.
    EXPECT_EQ(cell->x2, 93 - 6);
    EXPECT_EQ(TextAt(first, 93, 205 + 55), "v1");
    EXPECT_EQ(printedpages::TextOpAt(first, 93, 205)->align, Align::Right);
    EXPECT_EQ(TextAt(first, 185, 205 + 55), ""); // "0" is left blank
    EXPECT_EQ(TextAt(first, 185, 205 + 110), QString::fromUtf8("単価"));
    EXPECT_EQ(TextAt(doc.Pages()[1], 93, 205), "v49");
    EXPECT_EQ(TextAt(doc.Pages()[2], 93, 205 + 21 * 55), "v119");

    // Thin rules around every line and every column (the hidden one shares its rule).
    const auto rules = printedpages::OpsOf(doc.Pages()[2], Kind::Line);
    // The last page has 22 rows, hence 23 horizontal rules, followed by verticals at 70, 93, 185
    // and 261. The order matters below: index 22 is the bottom rule and the last entry the right
    // edge.
    ASSERT_EQ(rules.size(), 23u + 4u);
    EXPECT_EQ(rules[22].y1, 150 + 22 * 55);
    EXPECT_EQ(rules[22].x2, 261);
    EXPECT_EQ(rules.back().x1, 261);
    for (const auto& r : rules)
        EXPECT_EQ(r.penWidth, 1);
}

TEST_F(PrintGrids, ALongGridPrintsEveryPage) {
    StringGrid grid;
    grid.SetColCount(1);
    grid.SetColWidth(0, 50);
    // One row more than 105 full pages, so page 106 holds just the row marked "last", on its first
    // line.
    grid.SetRowCount(49 * 105 + 1);
    grid.SetCells(0, grid.RowCount() - 1, "last");
    dm1().PrintGrid(grid);
    const PrintDocument& doc = services().printer.Previewed().back();
    ASSERT_EQ(doc.PageCount(), 106);
    EXPECT_EQ(TextAt(doc.Pages().back(), 70, 205), "last");
}

TEST_F(PrintGrids, AMasterListingTakesTheRowsPerPageOfTheLastPrint) {
    ClientDataSet& master = dm1().CDSetNewM;
    fixturemaster::Define(master);
    for (int i = 0; i < 60; ++i)
        fixturemaster::Add(master, 10001 + i, 2, QStringLiteral("name %1").arg(i + 1),
                           QString::fromUtf8("ｍ"), 1234.5, 0.015, "20A");
    EXPECT_EQ(dm1().DatasetOfTag(83), &master);
    EXPECT_EQ(dm1().DatasetOfTag(84), &dm1().CDSetNewE);
    EXPECT_EQ(dm1().DatasetOfTag(30), nullptr);

    // Before any print: 48 rows of 55.
    dm1().PreviewUchiDataSet(83);
    const PrintDocument& doc = services().printer.Previewed().back();
    EXPECT_EQ(doc.Title(), QString::fromUtf8("プレビュー印刷"));
    ASSERT_EQ(doc.PageCount(), 2);
    const auto& page = doc.Pages()[0];
    // Columns centred on the page: code 90, cd 60, the name of the picker 220, ...
    const int x0 = (2100 - 1840) / 2;
    EXPECT_EQ(TextAt(page, x0, 205), "code");
    EXPECT_EQ(TextAt(page, x0 + 150, 205), QString::fromUtf8("code名称"));
    EXPECT_EQ(TextAt(page, x0, 205 + 55), "10001");
    EXPECT_EQ(TextAt(page, x0 + 90, 205 + 55), "2");
    EXPECT_EQ(TextAt(page, x0 + 150, 205 + 55), ""); // the fixture master has no pmei
    EXPECT_EQ(TextAt(page, x0 + 370, 205 + 55), "name 1");
    EXPECT_EQ(TextAt(page, x0 + 1130, 205 + 55), QString::fromUtf8("ｍ"));
    // The price 1234.5 is shown in whole yen with the half rounded up; rounding to even would give
    // 1,234.
    EXPECT_EQ(TextAt(page, x0 + 1210, 205 + 55), "1,235");
    EXPECT_EQ(TextAt(page, x0 + 1350, 205 + 55), "0.0150");
    EXPECT_EQ(TextAt(page, x0, 205 + 48 * 55), "10048");
    const auto& last = doc.Pages()[1];
    // The titles take the first line of this page too, so records 49 to 60 fill the next 12 and
    // the total follows directly.
    EXPECT_EQ(TextAt(last, x0, 205 + 12 * 55), "10060");
    EXPECT_EQ(TextAt(last, x0, 205 + 13 * 55), QString::fromUtf8("計　"));
    EXPECT_EQ(TextAt(last, x0 + 150, 205 + 13 * 55), QString::fromUtf8("60 件"));
    EXPECT_EQ(last.ops.back().text, "2");

    // After a summary print: 56 rows of 47.
    dm1().PrintSummary(fm1().MOGrid30, 0);
    EXPECT_EQ(dm1().PrintRowsPerPage, 56);
    dm1().PreviewUchiDataSet(83);
    const PrintDocument& after = services().printer.Previewed().back();
    ASSERT_EQ(after.PageCount(), 2);
    // Lines now end at 150 + n × 47: the titles at 197, and the 56th record 56 lines below.
    EXPECT_EQ(TextAt(after.Pages()[0], x0, 197 + 56 * 47), "10056");
}

} // namespace
