#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/qt/PrintRenderer.h"
#include "platform/qt/QtFontFamilies.h"
#include "platform/qt/QtPrinterService.h"
#include "platform/Format.h"
#include "support/PdfText.h"
#include "support/PrintedPages.h"
#include "app/view/PrintedInk.h"

#include <QDateTime>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

// Pixels darker than the paper inside a rectangle of the page (in units of 0.1 mm).
int InkIn(const QImage& image, double scale, int x1, int y1, int x2, int y2) {
    int ink = 0;
    for (int y = int(y1 * scale); y < int(y2 * scale); ++y)
        for (int x = int(x1 * scale); x < int(x2 * scale); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

using PrintPdf = ProgramFixture;

// A breakdown printed from its frame and saved as a PDF through the printer service, as the
// preview's PDF button does: every page is there with its texts.
TEST_F(PrintPdf, ABreakdownBecomesAPdfWithItsTexts) {
    fm1().Label2.SetCaption(QString::fromUtf8("見本マンション"));
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    grid.SetRowCount(62);
    for (int row = 1; row <= 60; ++row) {
        grid.SetCells(TFrameMu::ColCode, row, "11201");
        grid.SetCells(TFrameMu::ColMei, row, QString::fromUtf8("給水管 %1").arg(row));
        grid.SetCells(TFrameMu::ColTai, row, QString::fromUtf8("ｍ"));
        grid.SetCells(TFrameMu::ColSu, row, "12");
        grid.SetCells(TFrameMu::ColTan, row, "1,234");
        grid.SetCells(TFrameMu::ColKin, row, "14,808");
        grid.SetCells(TFrameMu::ColKno, row, "3212");
    }
    fm1().FrameMu301.ShBtnMu5Click();
    ASSERT_EQ(services().printer.Previewed().size(), 1u);
    const PrintDocument& doc = services().printer.Previewed().front();
    ASSERT_EQ(doc.PageCount(), 2);

    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("明細.pdf"));
    QtPrinterService printer(services().messages);
    ASSERT_TRUE(printer.WritePdf(doc, path));
    const QByteArray pdf = TestFolder::readFile(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
    const QStringList texts = pdftext::Texts(pdf);
    for (const char* text : {"給水管 1", "給水管 48", "給水管 49", "給水管 60", "14,808", "名 称", "1", "2"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(texts.contains(QString::fromUtf8("          計")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("858,864"))); // 58 items from row 3
    const std::vector<QStringList> pages = pdftext::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("給水管 48")));
    EXPECT_FALSE(pages[0].contains(QString::fromUtf8("給水管 49")));
    EXPECT_TRUE(pages[1].contains(QString::fromUtf8("給水管 49")));
    EXPECT_TRUE(pages[1].contains(QString::fromUtf8("858,864")));
    // The property line is set in runs of the faces its characters come from.
    for (const char* part : {"マンション", "地上"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            return t.contains(QString::fromUtf8(part));
        })) << part;
    EXPECT_TRUE(texts.contains(FormatDateTime("yyyy /mm /dd", QDateTime::currentDateTime())));

    // The first page drawn at 0.5 pixel a unit: the title band, the ruled table and the texts in
    // their cells, nothing below the table but the page number.
    const double scale = 0.5;
    QImage image(int(PrintDocument::PageWidth * scale), int(PrintDocument::PageHeight * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        printrender::DrawPage(painter, doc.Pages()[0], scale, scale);
    }
    EXPECT_EQ(image.pixelColor(1000, 90), QColor(0xD9, 0xFF, 0xD9)); // inside the title band
    EXPECT_GT(InkIn(image, scale, 166, 210, 534, 260), 20);          // "給水管 1" in its cell
    EXPECT_GT(InkIn(image, scale, 1353, 210, 1540, 260), 20);        // its amount
    EXPECT_EQ(InkIn(image, scale, 1552, 210, 1640, 258), 0);         // no labour factor
    EXPECT_EQ(InkIn(image, scale, 0, 2860, 1900, 2970), 0);
    EXPECT_GT(InkIn(image, scale, 1900, 2860, 1980, 2920), 0); // the page number
}

// The lines that ran together or were cut on paper: a heading longer than a master's name, the
// consumables line whose labour-factor and man-days cells carry the amounts the rates apply to,
// and man-days of 0.030. Printed through the frame's "印刷" button with the faces of the program's
// printer, each text stands whole in its cell in the figures the window shows, and no ink reaches
// over a rule.
TEST_F(PrintPdf, FiguresAndTextsStandWholeInTheirCells) {
    services().printer.measure = &printrender::TextWidth;
    const QString heading = QString::fromUtf8("# 【ﾃﾞｨｽﾎﾟｰｻﾞ排水処理設備工事】");
    const QString name = QString::fromUtf8("ステンレス鋼管（ＳＵＳ３０４）");
    const QString remark = QString::fromUtf8(" (11) 0.85 b 屋外露出部は保温の上ラッキング仕上げ");
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    const struct {
        const char *code, *mei, *tai, *su, *tan, *kin, *bu, *nin;
        QString text;
    } lines[] = {
        {"10191", "", "", "", "", "", "", "", heading},
        {"13001", "", "ｍ", "1,234", "98,765", "121,876,010", "0.0125", "15.425", name},
        {"10760", "消耗品雑材料", "式", "1", "22,601", "22,601", "400000.0000", "150000.000", remark},
        {"10790", "配管工", "人", "1", "1,000", "1,000", "0.0150", "0.030", ""},
    };
    grid.SetRowCount(int(std::size(lines)) + 2);
    for (int i = 0; i < int(std::size(lines)); ++i) {
        const auto& l = lines[i];
        const int row = i + 1;
        grid.SetCells(TFrameMu::ColCode, row, l.code);
        grid.SetCells(TFrameMu::ColMei, row, i == 2 ? QString::fromUtf8(l.mei) : l.text);
        grid.SetCells(TFrameMu::ColTai, row, QString::fromUtf8(l.tai));
        grid.SetCells(TFrameMu::ColSu, row, l.su);
        grid.SetCells(TFrameMu::ColTan, row, l.tan);
        grid.SetCells(TFrameMu::ColKin, row, l.kin);
        grid.SetCells(TFrameMu::ColBu, row, l.bu);
        grid.SetCells(TFrameMu::ColNin, row, l.nin);
        if (i == 2) grid.SetCells(TFrameMu::ColBiko, row, l.text);
        grid.SetCells(TFrameMu::ColKno, row, "3190");
    }
    fm1().FrameMu301.ShBtnMu5Click();
    ASSERT_EQ(services().printer.Previewed().size(), 1u);
    const PrintDocument::Page& page = services().printer.Previewed().front().Pages().at(0);

    // Every figure and text as the grid holds it, in its own cell.
    const int rules[] = {70, 160, 540, 932, 1000, 1148, 1347, 1546, 1646, 1756, 2030};
    const struct {
        int line, cell;
        QString text;
    } cells[] = {
        {2, 1, heading},      {3, 1, name},     {3, 4, "1,234"},  {3, 6, "121,876,010"},
        {3, 7, "0.0125"},     {3, 8, "15.425"}, {4, 6, "22,601"}, {4, 7, "400000.0000"},
        {4, 8, "150000.000"}, {4, 9, remark},   {5, 7, "0.0150"}, {5, 8, "0.030"},
    };
    for (const auto& c : cells) {
        const PrintDocument::Op* op = printedpages::TextOpAt(page, rules[c.cell], 150 + c.line * 55);
        ASSERT_NE(op, nullptr) << c.text.toStdString();
        EXPECT_EQ(op->text, c.text);
        // Its width in the face and size it is drawn in stays inside the cell's inset.
        QFont face(fontfamilies::ForProgramFont(op->font.name));
        const double pixelsPerUnit = 1200 / 254.0;
        face.setPixelSize(int(std::lround(op->font.heightMm * 10 * pixelsPerUnit)));
        face.setStyleStrategy(QFont::PreferNoShaping); // printed texts are set unshaped
        const double width =
            QFontMetricsF(face).horizontalAdvance(op->text) / pixelsPerUnit * op->font.stretch;
        EXPECT_EQ(op->x1, rules[c.cell] + 6);
        EXPECT_EQ(op->x2, rules[c.cell + 1] - 6);
        EXPECT_LE(width, op->x2 - op->x1 + 0.5) << c.text.toStdString();
        // Made to fit, a text stays at least two thirds of the table's height.
        EXPECT_GE(op->font.heightMm, 2.0 - 1e-9) << c.text.toStdString();
    }
    EXPECT_EQ(TextsBeyondTheirCells(page), QStringList());

    // The PDF carries them whole.
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("明細.pdf"));
    QtPrinterService printer(services().messages);
    ASSERT_TRUE(printer.WritePdf(services().printer.Previewed().front(), path));
    const QStringList texts = pdftext::Texts(TestFolder::readFile(path));
    for (const QString& text : {QString("400000.0000"), QString("22,601"), QString("0.030")})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return t.contains(QString::fromUtf8("設備工事】"));
    })) << texts.join('|').toStdString();
}

// The figures inside a name, a specification or a remark are characters of the PDF's text as the
// amounts of digits alone are: a reader copies or finds "PE 104", "JIS C8305" and "[m2]" as the
// breakdown printed through its frame's "印刷" button draws them; and "各戸" or "青銅" as they are
// drawn, not by the radicals whose glyphs the faces share with 戸 and 青.
TEST_F(PrintPdf, AReaderOfThePdfGetsEveryCharacterOfTheBreakdown) {
    services().printer.measure = &printrender::TextWidth;
    const struct {
        const char *mei, *siyo, *tai, *biko;
    } lines[] = {
        {"合成樹脂製可とう電線管", "PE 104", "ｍ", "JIS C8305"},
        {"ポリエチレン管", "(11)  0.70 b", "ｍ", "屋外露出部 2箇所"},
        {"外構融雪範囲", "[m2]", "m2", "ＶＶＦ 2.0-3C"},
        {"青銅仕切弁", "10K 50A", "個", "各戸 高架水槽系統"},
    };
    StringGrid& grid = fm1().FrameMu301.tmsCGridMu;
    grid.SetRowCount(int(std::size(lines)) + 2);
    for (int i = 0; i < int(std::size(lines)); ++i) {
        const int row = i + 1;
        grid.SetCells(TFrameMu::ColCode, row, "11201");
        grid.SetCells(TFrameMu::ColMei, row, QString::fromUtf8(lines[i].mei));
        grid.SetCells(TFrameMu::ColSiyo, row, QString::fromUtf8(lines[i].siyo));
        grid.SetCells(TFrameMu::ColTai, row, QString::fromUtf8(lines[i].tai));
        grid.SetCells(TFrameMu::ColSu, row, "104");
        grid.SetCells(TFrameMu::ColTan, row, "1,234");
        grid.SetCells(TFrameMu::ColKin, row, "128,336");
        grid.SetCells(TFrameMu::ColBiko, row, QString::fromUtf8(lines[i].biko));
        grid.SetCells(TFrameMu::ColKno, row, "3212");
    }
    fm1().FrameMu301.ShBtnMu5Click();
    ASSERT_EQ(services().printer.Previewed().size(), 1u);
    const PrintDocument& doc = services().printer.Previewed().front();
    const QStringList drawn = printedpages::Texts(doc.Pages().at(0));
    for (const auto& l : lines)
        for (const char* text : {l.siyo, l.biko})
            EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text;

    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("明細.pdf"));
    QtPrinterService printer(services().messages);
    ASSERT_TRUE(printer.WritePdf(doc, path));
    EXPECT_EQ(pdftext::DrawnButNotRead(doc, path), QStringList());
    QString error;
    const std::vector<QString> read = pdftext::ReaderPages(path, error);
    ASSERT_EQ(read.size(), 1u) << error.toStdString();
    for (const char* text :
         {"PE 104", "JIS C8305", "[m2]", "0.70 b", "2箇所", "青銅仕切弁", "各戸", "高架水槽"})
        EXPECT_TRUE(read[0].contains(QString::fromUtf8(text))) << text << "\n" << read[0].toStdString();
}

} // namespace
