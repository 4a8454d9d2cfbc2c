#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/qt/PrintRenderer.h"
#include "platform/qt/QtPrinterService.h"
#include "platform/Format.h"
#include "support/PdfText.h"

#include <QDateTime>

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

} // namespace
