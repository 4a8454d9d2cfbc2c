#include "support/PrintedPages.h"
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/XlsxFile.h"

#include <QDateTime>

namespace {

using printedpages::TextAt;
using Op = PrintDocument::Op;
using Kind = PrintDocument::OpKind;

// Line bottoms and cell rules of a breakdown page.
int Bottom(int line) {
    return 150 + line * 55;
}
enum X {
    XCode = 70,
    XMei = 160,
    XSiyo = 540,
    XTai = 932,
    XSu = 1000,
    XTan = 1148,
    XKin = 1347,
    XBu = 1546,
    XNin = 1646,
    XBiko = 1756
};

struct Line {
    const char *code, *mei, *siyo, *tai, *su, *tan, *kin, *bu, *nin, *biko, *kno;
};

class PrintBreakdown : public ProgramFixture {
protected:
    PrintBreakdown() {
        fm1().Label2.SetCaption(QString::fromUtf8("ｻﾝﾌﾟﾙ ﾏﾝｼｮﾝ"));
        fm1().Label227.SetCaption("3,250.00");
        fm1().Label229.SetCaption("8");
        fm1().Label231.SetCaption("1");
        fm1().Label_ko.SetCaption("48");
    }

    // Puts the lines into rows 1.. of the grid, before its total row.
    static void Fill(StringGrid& grid, const std::vector<Line>& lines) {
        grid.SetFilterActive(false);
        grid.SetRowCount(int(lines.size()) + 2);
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            const char* cells[] = {l.code, l.mei, l.siyo, l.tai, l.su, l.tan, l.kin, l.bu, l.nin, l.biko};
            for (int c = 0; c < 10; ++c)
                grid.SetCells(1 + c, int(i) + 1, QString::fromUtf8(cells[c]));
            grid.SetCells(TFrameMu::ColKno, int(i) + 1, QString::fromUtf8(l.kno));
        }
        grid.SetCells(1, grid.RowCount() - 1, QString::fromUtf8(".計"));
    }

    // n lines of one work item: heading, second line, items of 100 yen.
    static std::vector<Line> Lines(int n, const char* kno = "3270") {
        static std::vector<QByteArray> names;
        names.clear();
        for (int i = 1; i <= n; ++i)
            names.push_back(QByteArray("line ") + QByteArray::number(i));
        std::vector<Line> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back(
                {"11201", names[size_t(i)].constData(), "", "ｍ", "1", "100", "100", "", "", "", kno});
        return lines;
    }

    const PrintDocument& Printed(int index = -1) {
        const auto& docs = services().printer.Previewed();
        EXPECT_FALSE(docs.empty());
        return index < 0 ? docs.back() : docs[size_t(index)];
    }

    // Field texts of a work record (1-based), "|"-joined: code, kno, mei, siyo, tai, kin.
    QString Record(int recNo) {
        ClientDataSet& w = dm1().cdsWork;
        QStringList parts;
        for (const char* f : {"code", "kno", "mei", "siyo", "tai", "kin"})
            parts << w.ViewValue(recNo, w.FieldByName(f).Index()).AsString();
        return parts.join('|');
    }
};

TEST_F(PrintBreakdown, AFramePrintsItsLinesWithTheSubtotalOnOnePage) {
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    Fill(grid, {
                   {"11000", " # 給水設備工事", "", "", "", "", "", "", "", "2026/12/16", "3270"},
                   {"11000", "", "", "", "", "", "", "", "", " (cd)､掛率､他", "3271"},
                   {"11201", "硬質塩ビ管", "VP 20A", "ｍ", "12", "1,234", "14,808", "0.0150", "0.180",
                    " (2) 1.0", "3272"},
                   {"0", "ｺﾒﾝﾄ", "", "", "", "", "500", "", "", "", "3276"},
                   {"10100", "配管工", "1.2", "人", "1", "20,000", "20,000", "", "", "", "3273"},
                   {"10200", "諸経費", "rate", "式", "1", "9,999", "9,999", "", "", "", "3275"},
               });
    fm1().FrameMu301.ShBtnMu5Click();

    // The work dataset: the lines as the grid shows them, the subtotal under the heading's code
    // and key, and blank records to the end of the page.
    ClientDataSet& work = dm1().cdsWork;
    ASSERT_EQ(work.RecordCount(), 48);
    EXPECT_EQ(Record(3), QString::fromUtf8("11201|3272|硬質塩ビ管|VP 20A|ｍ|14808"));
    EXPECT_EQ(Record(4), QString::fromUtf8("0|3276|ｺﾒﾝﾄ|||500"));
    EXPECT_EQ(Record(7), QString::fromUtf8("11000|3270|          計|0|0|45307"));
    EXPECT_EQ(Record(8), QString::fromUtf8("|| | ||"));
    EXPECT_EQ(Record(48), QString::fromUtf8("|| | ||"));
    EXPECT_TRUE(work.ViewValue(3, work.FieldByName("No").Index()).IsNull());
    EXPECT_EQ(work.ViewValue(3, work.FieldByName("bu").Index()).AsFloat(), 0.015);

    const PrintDocument& doc = Printed();
    EXPECT_EQ(doc.Title(), QString::fromUtf8("印刷"));
    ASSERT_EQ(doc.PageCount(), 1);
    const PrintDocument::Page& page = doc.Pages()[0];
    const Op& band = page.ops.front();
    EXPECT_EQ(band.kind, Kind::FillRect);
    EXPECT_EQ(QRect(QPoint(band.x1, band.y1), QPoint(band.x2, band.y2)),
              QRect(QPoint(70, 150), QPoint(2030, 205)));
    EXPECT_EQ(band.color, QColor(0xD9, 0xFF, 0xD9));

    // Titles centred in line 1; the font of the table.
    const Op* title = printedpages::TextOpAt(page, XMei, Bottom(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, QString::fromUtf8("名 称"));
    EXPECT_EQ(title->align, PrintDocument::Align::Center);
    EXPECT_EQ(title->font.name, QString::fromUtf8("ＭＳ 明朝"));
    EXPECT_DOUBLE_EQ(title->font.heightMm, 3.0);
    EXPECT_EQ(TextAt(page, XBiko, Bottom(1)), QString::fromUtf8("備 考"));

    // Record n stands in line n + 1, each field in its cell and format.
    const struct {
        int x, line;
        const char* text;
    } cells[] = {
        {XCode, 2, "11000"},
        {XMei, 2, " # 給水設備工事"},
        {XBiko, 3, " (cd)､掛率､他"},
        {XCode, 4, "11201"},
        {XSiyo, 4, "VP 20A"},
        {XTai, 4, "ｍ"},
        {XSu, 4, "12"},
        {XTan, 4, "1,234"},
        {XKin, 4, "14,808"},
        {XBu, 4, "0.0150"}, // the decimals the breakdown shows
        {XNin, 4, "0.180"},
        {XBiko, 4, " (2) 1.0"},
        {XCode, 5, ""},
        {XKin, 5, ""}, // code 0 blank; no unit: no amount
        {XSiyo, 6, "1.2"},
        {XTan, 6, "20,000"},
        {XKin, 6, "20,000"},
        {XSiyo, 7, ""},
        {XTan, 7, ""}, // after the labour line 10100: rates are not printed
        {XSu, 7, "1"},
        {XKin, 7, "9,999"},
        {XCode, 8, "11000"},
        {XMei, 8, "          計"},
        {XSiyo, 8, ""}, // still below the labour line
        {XTai, 8, ""},
        {XSu, 8, ""},
        {XKin, 8, "45,307"},
        {XMei, 9, " "},
        {XKin, 9, ""},
    };
    for (const auto& c : cells)
        EXPECT_EQ(TextAt(page, c.x, Bottom(c.line)), QString::fromUtf8(c.text)) << c.x << " line " << c.line;
    EXPECT_EQ(printedpages::TextOpAt(page, XKin, Bottom(4))->align, PrintDocument::Align::Right);
    EXPECT_EQ(printedpages::TextOpAt(page, XCode, Bottom(4))->align, PrintDocument::Align::Center);

    // The property line, the date and the page number.
    const QStringList texts = printedpages::Texts(page);
    EXPECT_TRUE(
        texts.contains(QString::fromUtf8(" ｻﾝﾌﾟﾙ ﾏﾝｼｮﾝ     延床：3,250.00 [m2]    地上 8 /1     48[戸]")))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(FormatDateTime("yyyy /mm /dd", QDateTime::currentDateTime())));
    const Op& number = page.ops.back();
    EXPECT_EQ(number.text, "1");
    EXPECT_EQ(number.x2, 1970);
    EXPECT_EQ(number.align, PrintDocument::Align::Right);
    EXPECT_NEAR(number.font.heightMm, 8 * 0.35278, 1e-9);

    // 50 rules across (thick above and below the titles and at the bottom), 11 down.
    const auto rules = printedpages::OpsOf(page, Kind::Line);
    ASSERT_EQ(rules.size(), 61u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(rules[size_t(i)].y1, 150 + i * 55);
        EXPECT_EQ(rules[size_t(i)].penWidth, i <= 1 || i == 49 ? 3 : 1) << i;
    }
    EXPECT_EQ(rules[50].x1, 70);
    EXPECT_EQ(rules[50].y2, 2845);
    EXPECT_EQ(rules[50].penWidth, 3);
    EXPECT_EQ(rules[51].penWidth, 1);
    EXPECT_EQ(rules[60].x1, 2030);
    EXPECT_EQ(rules[60].penWidth, 3);
}

TEST_F(PrintBreakdown, PageBreaksAfter48RecordsKeepEveryLine) {
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    const struct {
        int lines, pages;
        int subtotalPage, subtotalLine; // where the subtotal stands
    } cases[] = {
        {47, 1, 0, 49},
        {48, 2, 1, 2}, // a page filled exactly keeps its last line; the subtotal opens the next
        {49, 2, 1, 3},
        {96, 3, 2, 2},
    };
    for (const auto& c : cases) {
        Fill(grid, Lines(c.lines));
        dm1().PrintBreakdown(grid, 2);
        const PrintDocument& doc = Printed();
        ASSERT_EQ(doc.PageCount(), c.pages) << c.lines;
        EXPECT_EQ(dm1().cdsWork.RecordCount(), c.pages * 48) << c.lines;
        const auto& last = doc.Pages()[size_t((c.lines - 1) / 48)];
        EXPECT_EQ(TextAt(last, XMei, Bottom((c.lines - 1) % 48 + 2)), QStringLiteral("line %1").arg(c.lines));
        const auto& page = doc.Pages()[size_t(c.subtotalPage)];
        EXPECT_EQ(TextAt(page, XMei, Bottom(c.subtotalLine)), QString::fromUtf8("          計")) << c.lines;
        // Items from row 3 on make the subtotal.
        EXPECT_EQ(TextAt(page, XKin, Bottom(c.subtotalLine)), FormatFloat("#,###", (c.lines - 2) * 100));
        EXPECT_EQ(doc.Pages().back().ops.back().text, QString::number(c.pages));
    }
}

TEST_F(PrintBreakdown, AGridWithoutLinesPrintsTheFrameAndTitlesOnly) {
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    grid.SetRowCount(2);
    fm1().FrameMu301.ShBtnMu5Click();
    EXPECT_EQ(dm1().cdsWork.RecordCount(), 0);
    const PrintDocument& doc = Printed();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(TextAt(doc.Pages()[0], XCode, Bottom(1)), "code");
    EXPECT_EQ(TextAt(doc.Pages()[0], XMei, Bottom(2)), "");
    EXPECT_EQ(printedpages::OpsOf(doc.Pages()[0], Kind::Line).size(), 61u);
}

TEST_F(PrintBreakdown, ALongTextIsDrawnSmallerInsideItsCell) {
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    // 30 bytes, the width of the name field: 30 half-widths of 3 mm are 45 mm in a cell of 36.8.
    const QString name = QString::fromUtf8("ステンレス鋼管（ＳＵＳ３０４）");
    Fill(grid, {{"11201", "", "", "", "", "", "", "", "", "", "3272"}});
    grid.SetCells(2, 1, name);
    dm1().PrintBreakdown(grid, 2);
    const Op* op = printedpages::TextOpAt(Printed().Pages()[0], XMei, Bottom(2));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->text, name);
    EXPECT_EQ(op->x2, 540 - 6);
    EXPECT_LE(30 * op->font.heightMm * 10 / 2, 368.0 + 1e-9);
    EXPECT_GT(op->font.heightMm, 2.4);
    // The next cell is drawn in the table's font again.
    EXPECT_DOUBLE_EQ(printedpages::TextOpAt(Printed().Pages()[0], XCode, Bottom(2))->font.heightMm, 3.0);
}

// A trade summary with two work items of the shared frame 304 (322 and 321), one of frame 301,
// one switched off and one without a breakdown grid.
class PrintTrade : public PrintBreakdown {
protected:
    PrintTrade() {
        fm1().gEt_HoMen = 1000;
        StringGrid& s = fm1().MOGrid30;
        s.SetRowCount(10);
        s.SetCells(0, 1, "3000");
        s.SetCells(2, 1, QString::fromUtf8("衛生設備工事"));
        const struct {
            const char *code, *yn, *name, *amount;
        } rows[] = {
            {"3217", "Y", "屋内給水設備工事", "2,000"}, {"3227", "Y", "屋内排水設備工事", "3000"},
            {"3277", "N", "衛生器具設備工事", "999"},   {"3257", "Y", "給湯設備工事", "0"},
            {"4757", "Y", "枠の無い工事", "700"},       {"3317", "Y", "ガス設備工事", "400"},
        };
        for (int i = 0; i < 6; ++i) {
            s.SetCells(0, 3 + i, rows[i].code);
            s.SetCells(1, 3 + i, rows[i].yn);
            s.SetCells(2, 3 + i, QString::fromUtf8(rows[i].name));
            s.SetCells(4, 3 + i, QString::fromUtf8("式"));
            s.SetCells(5, 3 + i, "1");
            s.SetCells(7, 3 + i, rows[i].amount);
        }
        Fill(fm1().FrameMu304.tmsCGridMu,
             {
                 {"11000", " # 屋内排水", "", "", "", "", "", "", "", "", "3220"},
                 {"11000", "", "", "", "", "", "", "", "", "", "3221"},
                 {"11301", "排水管", "", "ｍ", "1", "3,000", "3,000", "", "", "", "3222"},
                 {"11000", " # 屋内給水", "", "", "", "", "", "", "", "", "3210"},
                 {"11000", "", "", "", "", "", "", "", "", "", "3211"},
                 {"11201", "給水管", "", "ｍ", "2", "1,000", "2,000", "", "", "", "3212"},
             });
        gas = dm1().BreakdownGridOfModule(331);
        Fill(*gas, Lines(3, "3310"));
        // The shared frame shows the drainage (its first choice).
        dm1().RefilterFrame(fm1().FrameMu304, 304, 0);
    }

    StringGrid* gas = nullptr;
};

TEST_F(PrintTrade, TheSummaryAndEachPricedWorkItemStartOnTheirOwnPages) {
    ASSERT_NE(gas, &fm1().FrameMu304.tmsCGridMu);
    dm1().PrintBreakdown(fm1().MOGrid30, 4);
    ClientDataSet& work = dm1().cdsWork;
    ASSERT_EQ(work.RecordCount(), 4 * 48);
    // The summary: the heading rows, the priced rows that are switched on, two closing records and
    // the trade total.
    const QStringList summary = {
        QString::fromUtf8("3000|3000|衛生設備工事|||"),
        QString::fromUtf8("|||||"),
        QString::fromUtf8("3217|3217|屋内給水設備工事||式|2000"),
        QString::fromUtf8("3227|3227|屋内排水設備工事||式|3000"),
        QString::fromUtf8("4757|4757|枠の無い工事||式|700"),
        QString::fromUtf8("3317|3317|ガス設備工事||式|400"),
        QString::fromUtf8("0|5998||||"),
        QString::fromUtf8("0|5998||||"),
        QString::fromUtf8("||          合計|0|0|6100"),
    };
    for (int i = 0; i < summary.size(); ++i)
        EXPECT_EQ(Record(i + 1), summary[i]) << i + 1;
    EXPECT_EQ(Record(10), "|| | ||");
    // The breakdowns in the summary's order, each from the top of a page.
    EXPECT_EQ(Record(49), QString::fromUtf8("11000|3210| # 屋内給水|||"));
    EXPECT_EQ(Record(52), QString::fromUtf8("11000|3210|          計|0|0|2000"));
    EXPECT_EQ(Record(97), QString::fromUtf8("11000|3220| # 屋内排水|||"));
    EXPECT_EQ(Record(145), QString::fromUtf8("11201|3310|line 1||ｍ|100"));
    EXPECT_EQ(Printed().PageCount(), 4);
    EXPECT_EQ(TextAt(Printed().Pages()[0], XKin, Bottom(10)), "6,100");
    EXPECT_EQ(TextAt(Printed().Pages()[0], XSiyo, Bottom(10)), "0"); // the 合計 line's, as stored
    EXPECT_EQ(TextAt(Printed().Pages()[0], XTai, Bottom(10)), "");
    EXPECT_EQ(TextAt(Printed().Pages()[1], XSiyo, Bottom(5)), "0"); // a breakdown's subtotal

    // The shared frame still shows the work item its choice names.
    StringGrid& shared = fm1().FrameMu304.tmsCGridMu;
    EXPECT_TRUE(shared.FilterActive());
    EXPECT_EQ(shared.Filter().Condition(TFrameMu::ColKno), TDM1::KnoFilterText(322, false));
    EXPECT_EQ(shared.Cells(2, 1), QString::fromUtf8(" # 屋内排水"));
    EXPECT_EQ(shared.RowCount(), 5);
    // A frame that showed every line before shows every line again.
    EXPECT_FALSE(gas->FilterActive());
    EXPECT_EQ(gas->Filter().Condition(TFrameMu::ColKno), "");
}

TEST_F(PrintTrade, ThePrintButtonOfTheTradePageOffersBreakdownsAndSummary) {
    services().messages.QueueAnswer(ModalResult::OK); // "衛生明細印刷"
    fm1().ShBtn502Click(fm1().ShBtn302);
    services().messages.QueueAnswer(ModalResult::Yes); // "中項目のみ"
    fm1().ShBtn502Click(fm1().ShBtn302);
    const auto& docs = services().printer.Previewed();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].PageCount(), 4);
    EXPECT_EQ(TextAt(docs[0].Pages()[1], XMei, Bottom(2)), QString::fromUtf8(" # 屋内給水"));
    EXPECT_EQ(docs[1].PageCount(), 1);
    EXPECT_EQ(services().messages.Shown().size(), 2u); // the two questions only
}

TEST_F(PrintTrade, WithoutSwitchedOnItemsOnlyTheSummaryPrints) {
    for (int row = 3; row <= 8; ++row)
        fm1().MOGrid30.SetCells(1, row, "N");
    dm1().PrintBreakdown(fm1().MOGrid30, 4);
    EXPECT_EQ(dm1().cdsWork.RecordCount(), 48);
    EXPECT_EQ(Record(5), QString::fromUtf8("||          合計|0|0|0"));
    EXPECT_EQ(Printed().PageCount(), 1);
}

TEST_F(PrintTrade, TheWorkbookChoiceCollectsTheTradeAndPrintsNothing) {
    try {
        dm1().PrintBreakdown(fm1().MOGrid30, 300);
    } catch (const NotBuiltError&) {
        // The workbook itself is written by the export.
    }
    EXPECT_EQ(dm1().cdsWork.RecordCount(), 4 * 48);
    EXPECT_EQ(Record(49), QString::fromUtf8("11000|3210| # 屋内給水|||"));
    EXPECT_TRUE(services().printer.Previewed().empty());
    EXPECT_EQ(fm1().FrameMu304.tmsCGridMu.Filter().Condition(TFrameMu::ColKno),
              TDM1::KnoFilterText(322, false));
}

// A heading and a remark longer than a master's 30 bytes, whole in the window, print whole and reach
// the trade's workbook whole: the work copy of the lines takes each text as the frame holds it.
TEST_F(PrintTrade, TextsLongerThanAMastersNamePrintAndExportWhole) {
    const QString heading = QString::fromUtf8("# 【ﾃﾞｨｽﾎﾟｰｻﾞ排水処理設備工事】");
    const QString remark = QString::fromUtf8(" (11) 0.85 b 屋外露出部は保温の上ラッキング仕上げ");
    StringGrid& frame = fm1().FrameMu304.tmsCGridMu;
    frame.SetFilterActive(false);
    frame.SetCells(TFrameMu::ColMei, 1, heading);
    frame.SetCells(TFrameMu::ColBiko, 3, remark);
    dm1().RefilterFrame(fm1().FrameMu304, 304, 0);

    fm1().MOGrid30.SetCells(1, 3, "N"); // the drainage only, on page 2
    dm1().PrintBreakdown(fm1().MOGrid30, 4);
    const PrintDocument::Page& page = Printed().Pages().at(1);
    EXPECT_EQ(TextAt(page, XMei, Bottom(2)), heading);
    EXPECT_EQ(TextAt(page, XBiko, Bottom(4)), remark);

    const QString path = folder().filePath("trade.xlsx");
    services().files.QueuePath(path);
    dm1().PrintBreakdown(fm1().MOGrid30, 300);
    const std::vector<WorkbookReadSheet> book = xlsxfile::Read(path);
    ASSERT_EQ(book.size(), 2u);
    const WorkbookReadSheet& mei = book[1];
    ASSERT_EQ(mei.name, QString::fromUtf8("明細 1"));
    // Record 49, the first line of page 2, stands in sheet row 50.
    EXPECT_EQ(mei.Value(49, 1), heading);
    EXPECT_EQ(mei.Value(51, 9), remark);
}

} // namespace
