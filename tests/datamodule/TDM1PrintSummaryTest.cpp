#include "support/PrintedPages.h"
#include "support/ProgramFixture.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/XlsxFile.h"

#include <QDir>

namespace {

using printedpages::TextAt;
using Kind = PrintDocument::OpKind;

// Line bottoms and cell rules of a summary page.
int Bottom(int line) {
    return 150 + line * 47;
}
enum X { XNo = 90, XName = 170, XCost = 590, XAmount = 800, XOutline = 1040 };

class PrintSummary : public ProgramFixture {
protected:
    PrintSummary() {
        fm1().gEt_HoMen = 1000;
        fm1().Label_ko.SetCaption("20");
        fm1().Label2.SetCaption(QString::fromUtf8("見本ビル"));
        Items(fm1().MOGrid30, "衛生設備工事", 3, {{"Y", 1234567}, {"N", 900}, {"Y", 500000}});
        Items(fm1().MOGrid40, "空調設備工事", 4, {{"Y", 2000000}});
    }

    // A summary grid with its heading and work-item rows, its total row last and the m² basis.
    static void Items(StringGrid& g, const char* trade, int digit,
                      const std::vector<std::pair<const char*, int>>& rows) {
        g.SetRowCount(int(rows.size()) + 4);
        g.SetCells(6, 0, QString::fromUtf8("m2単価  ▼"));
        g.SetCells(0, 1, QString::number(digit * 1000));
        g.SetCells(2, 1, QString::fromUtf8(trade));
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = 3 + int(i);
            g.SetCells(0, row, QStringLiteral("%1").arg(digit * 1000 + 207 + int(i) * 10));
            g.SetCells(1, row, rows[i].first);
            g.SetCells(2, row, QStringLiteral("item %1-%2").arg(digit).arg(i + 1));
            g.SetCells(7, row, QString::number(rows[i].second));
            g.SetCells(8, row, QStringLiteral("outline %1-%2").arg(digit).arg(i + 1));
            g.SetCells(9, row, QStringLiteral("more %1-%2").arg(digit).arg(i + 1));
        }
    }

    StringGrid& work() { return fm1().tmsCGridWork; }
    QString Row(int row) {
        QStringList cells;
        for (int col = 0; col < 5; ++col)
            cells << work().Cells(col, row);
        return cells.join('|');
    }
    const PrintDocument& Printed() { return services().printer.Previewed().back(); }
};

TEST_F(PrintSummary, OneTradeLaysOutItsItemsAndTotalInTheWorkGrid) {
    StringGrid& sanitary = fm1().MOGrid30;
    dm1().CalcSummaryUnitCosts(sanitary, 7); // as generating the trade left it
    dm1().PrintSummary(sanitary, 0);
    EXPECT_EQ(work().RowCount(), 90);
    EXPECT_EQ(work().ColCount(), 5);
    EXPECT_EQ(Row(0), QString::fromUtf8(" |名 称 |m2単価  ▼|金 額[円]|概 要"));
    EXPECT_EQ(Row(1), QString::fromUtf8("|衛生設備工事|||"));
    EXPECT_EQ(Row(3), QString::fromUtf8("1|item 3-1|1,230|1,234,567|outline 3-1"));
    EXPECT_EQ(Row(4), QString::fromUtf8("||||more 3-1"));
    EXPECT_EQ(Row(5), QString::fromUtf8("2|item 3-3|500|500,000|outline 3-3"));
    // Three rows below the last item the total, its m² unit cost to the 100 yen where the grid's
    // own total row shows it to the 10 yen.
    EXPECT_EQ(Row(10), QString::fromUtf8("|　　　　　計|1,700|1,734,567|"));
    EXPECT_EQ(sanitary.Cells(6, sanitary.RowCount() - 1), "1,730");
    for (int row : {7, 8, 9, 11, 54})
        EXPECT_EQ(Row(row), "||||") << row;
}

TEST_F(PrintSummary, ThePageDrawsTheWorkGridInTwoLineItems) {
    fm1().Panel_yoto.SetCaption(QString::fromUtf8("【事務所･営業所】"));
    dm1().PrintSummary(fm1().MOGrid30, 0);
    const PrintDocument& doc = Printed();
    EXPECT_EQ(doc.Title(), QString::fromUtf8("印刷"));
    ASSERT_EQ(doc.PageCount(), 1);
    const auto& page = doc.Pages()[0];
    const auto& band = page.ops.front();
    EXPECT_EQ(band.kind, Kind::FillRect);
    EXPECT_EQ(band.x1, 90);
    EXPECT_EQ(band.y2, 197);
    // Work row r stands in line r + 1; the titles centred in the gothic face.
    const auto* title = printedpages::TextOpAt(page, XAmount, Bottom(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, QString::fromUtf8("金 額[円]"));
    EXPECT_EQ(title->align, PrintDocument::Align::Center);
    EXPECT_EQ(title->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    const auto* amount = printedpages::TextOpAt(page, XAmount, Bottom(4));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "1,234,567");
    EXPECT_EQ(amount->align, PrintDocument::Align::Right);
    EXPECT_EQ(amount->font.name, QString::fromUtf8("ＭＳ 明朝"));
    EXPECT_EQ(printedpages::TextOpAt(page, XNo, Bottom(4))->align, PrintDocument::Align::Center);
    EXPECT_EQ(printedpages::TextOpAt(page, XOutline, Bottom(5))->text, "more 3-1");
    EXPECT_EQ(TextAt(page, XName, Bottom(11)), QString::fromUtf8("　　　　　計"));
    // An office has no dwelling count on its property line.
    const QStringList texts = printedpages::Texts(page);
    EXPECT_TRUE(texts.contains(QString::fromUtf8(" 見本ビル     延床： [m2]    地上  /     ")))
        << texts.join('\n').toStdString();

    // Rules above and below the titles and above every odd line down to line 57; every column.
    const auto rules = printedpages::OpsOf(page, Kind::Line);
    std::vector<int> across;
    for (const auto& r : rules)
        if (r.y1 == r.y2) across.push_back(r.y1);
    std::vector<int> expected{150, 197};
    for (int i = 3; i <= 57; i += 2)
        expected.push_back(150 + i * 47);
    EXPECT_EQ(across, expected);
    EXPECT_EQ(rules.size(), expected.size() + 6);
    EXPECT_EQ(rules.back().x1, 1990);
    EXPECT_EQ(rules.back().y2, 150 + 57 * 47);
    for (const auto& r : rules)
        EXPECT_EQ(r.penWidth, 1);
}

TEST_F(PrintSummary, TwoTradesCloseWithTheGrandTotalInRow54) {
    dm1().PrintSummary(fm1().MOGrid30, 11);
    // One row between the items and the total; the second trade begins three rows below it.
    EXPECT_EQ(Row(8), QString::fromUtf8("|　　　　　計|1,700|1,734,567|"));
    EXPECT_EQ(Row(11), QString::fromUtf8("|空調設備工事|||"));
    EXPECT_EQ(Row(13), QString::fromUtf8("3|item 4-1||2,000,000|outline 4-1"));
    EXPECT_EQ(Row(16), QString::fromUtf8("|　　　　　計|2,000|2,000,000|"));
    EXPECT_EQ(Row(54), QString::fromUtf8("|　　　　　合　計|3,700|3,734,567|"));
    EXPECT_EQ(Printed().PageCount(), 1);
}

TEST_F(PrintSummary, ALongSummaryGoesOnAfterThePageAndItsTotalFollowsTheLastRow) {
    std::vector<std::pair<const char*, int>> many(30, {"Y", 1000});
    Items(fm1().MOGrid30, "衛生設備工事", 3, many);
    dm1().PrintSummary(fm1().MOGrid30, 11);
    // 30 items from row 3: the 26th stands in row 53 with its second line in 54, which stays.
    EXPECT_EQ(Row(53), QString::fromUtf8("26|item 3-26||1,000|outline 3-26"));
    EXPECT_EQ(Row(54), QString::fromUtf8("||||more 3-26"));
    EXPECT_EQ(Row(64), QString::fromUtf8("|　　　　　計|100|30,000|")); // never below the step
    EXPECT_EQ(Row(69), QString::fromUtf8("31|item 4-1||2,000,000|outline 4-1"));
    EXPECT_EQ(Row(72), QString::fromUtf8("|　　　　　計|2,000|2,000,000|"));
    EXPECT_EQ(Row(76), QString::fromUtf8("|　　　　　合　計|2,000|2,030,000|"));
    // Rows 57 on are the second page, under the titles again.
    const PrintDocument& doc = Printed();
    ASSERT_EQ(doc.PageCount(), 2);
    const auto& second = doc.Pages()[1];
    EXPECT_EQ(TextAt(second, XAmount, Bottom(1)), QString::fromUtf8("金 額[円]"));
    EXPECT_EQ(TextAt(second, XNo, Bottom(2)), "28"); // row 57
    EXPECT_EQ(TextAt(second, XName, Bottom(76 - 56 + 1)), QString::fromUtf8("　　　　　合　計"));

    // A summary longer than the work grid makes the grid longer.
    std::vector<std::pair<const char*, int>> more(50, {"Y", 10});
    Items(fm1().MOGrid40, "空調設備工事", 4, more);
    dm1().PrintSummary(fm1().MOGrid30, 11);
    EXPECT_EQ(Row(167), QString::fromUtf8("80|item 4-50||10|outline 4-50"));
    EXPECT_EQ(Row(174), QString::fromUtf8("|　　　　　合　計|100|30,500|"));
    EXPECT_EQ(work().RowCount(), 175);
    EXPECT_EQ(Printed().PageCount(), 4);
}

// The printed and exported unit cost of a total, by the basis the summary's header names: per m²
// and per tsubo to the 100 yen, per dwelling to the 1,000 yen (1000 m², 20 dwellings).
TEST_F(PrintSummary, TheTotalsUnitCostIsRoundedByThePrintsRule) {
    const struct {
        const char* header;
        int total;
        const char* screen; // the summary grid's own total row
        const char* printed;
    } cases[] = {
        {"m2単価  ▼", 620000, "620", "600"},        {"m2単価  ▼", 649999, "650", "600"},
        {"m2単価  ▼", 650000, "650", "700"},        {"坪単価  ▼", 3305800, "10,900", "10,900"},
        {"戸単価  ▼", 1734567, "87,000", "87,000"},
    };
    for (const auto& c : cases) {
        StringGrid& sanitary = fm1().MOGrid30;
        Items(sanitary, "衛生設備工事", 3, {{"Y", c.total}});
        sanitary.SetCells(6, 0, QString::fromUtf8(c.header));
        dm1().CalcSummaryUnitCosts(sanitary, 7);
        EXPECT_EQ(sanitary.Cells(6, sanitary.RowCount() - 1), c.screen) << c.header << c.total;
        dm1().PrintSummary(sanitary, 0);
        EXPECT_EQ(work().Cells(2, 8), c.printed) << c.header << c.total;
        EXPECT_EQ(TextAt(Printed().Pages()[0], XCost, Bottom(9)), c.printed) << c.header << c.total;
    }

    // The summary workbook carries the printed figure.
    Items(fm1().MOGrid30, "衛生設備工事", 3, {{"Y", 620000}});
    const QString path = folder().filePath("summary.xlsx");
    services().files.QueuePath(path);
    dm1().PrintSummary(fm1().MOGrid30, 8);
    const auto sheets = xlsxfile::Read(path);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Value(8, 0), QString::fromUtf8("　　　　　計"));
    EXPECT_EQ(sheets[0].Value(8, 1), "600");
}

TEST_F(PrintSummary, TheWorkbookChoiceHandsTheWorkGridToTheExport) {
    dm1().PrintSummary(fm1().MOGrid50, 8);
    EXPECT_EQ(Row(0).section('|', 3, 3), QString::fromUtf8("金 額[円]"));
    // Nothing is printed: the export asks where to write the workbook.
    EXPECT_TRUE(services().printer.Previewed().empty());
    ASSERT_EQ(services().files.Requests().size(), 1u);
    EXPECT_EQ(services().files.Requests()[0].kind, FakeFileDialogs::Kind::Save);
}

TEST_F(PrintSummary, ShiftedPrintsOfferTheWorkGridAsCsv) {
    const QString folder = fm1().ProgramFolder();
    struct Case {
        int mode;
        const char* offered;
        const char* chosen;
        const char* written;
    } cases[] = {
        {21, "PPAA.csv", "a", "a.csv"},
        {22, "AAPP.csv", "b.csv", "b.csv"},
        {23, "EEEE.csv", "c.txt", "c.txt.csv"},
    };
    for (const Case& c : cases) {
        services().files.QueuePath(QDir(folder).filePath(c.chosen));
        dm1().PrintSummary(fm1().MOGrid30, c.mode);
        EXPECT_EQ(services().files.Requests().back().request.fileName, c.offered);
        const QByteArray bytes = TestFolder::readFile(QDir(folder).filePath(c.written));
        EXPECT_TRUE(bytes.startsWith(
            cp932::Encode(QString::fromUtf8("\" \",\"名 称 \",\"m2単価  ▼\",\"金 額[円]\",\"概 要\"\r\n"))))
            << c.written;
        EXPECT_EQ(bytes.count("\r\n"), work().RowCount());
    }
    EXPECT_EQ(services().printer.Previewed().size(), 3u);

    // Cancelled: no file. Mode 11 (without Shift) offers none.
    dm1().PrintSummary(fm1().MOGrid30, 21);
    dm1().PrintSummary(fm1().MOGrid30, 11);
    EXPECT_EQ(services().files.Requests().size(), 4u);
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(PrintSummary, ACsvThatCannotBeWrittenIsReportedAndTheOldFileKept) {
    const QString path = folder().writeFile("PPAA.csv", "old");
    // A name without a Shift_JIS form.
    fm1().MOGrid30.SetCells(2, 3, QString::fromUtf8("𠮷野家"));
    services().files.QueuePath(path);
    dm1().PrintSummary(fm1().MOGrid30, 21);
    EXPECT_EQ(TestFolder::readFile(path), "old");
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_TRUE(
        services().messages.Texts()[0].startsWith(QString::fromUtf8(" CSVﾌｧｲﾙを保存できませんでした｡\r\n")));
}

} // namespace
