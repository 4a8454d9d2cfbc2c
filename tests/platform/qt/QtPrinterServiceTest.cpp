#include "platform/qt/PrintRenderer.h"
#include "platform/qt/QtPrinterService.h"
#include "support/ServiceDoubles.h"
#include "support/SmallDisk.h"
#include "support/TestFolder.h"
#include "support/WriteProtectedFile.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

PrintDocument TwoPages() {
    PrintDocument doc(QStringLiteral("印刷"));
    doc.FillRect(70, 150, 2030, 205, QColor(0xD9, 0xFF, 0xD9));
    doc.SetFont(QStringLiteral("ＭＳ 明朝"), 3.0);
    doc.Text(76, 154, 199, QStringLiteral("code"), PrintDocument::Align::Center);
    doc.Text(166, 534, 199, QStringLiteral("給水引込 工事"));
    doc.Line(70, 150, 2030, 150, 3);
    doc.NewPage();
    doc.SetFontPt(QStringLiteral("ＭＳ ゴシック"), 8);
    doc.Text(1970, 1970, 2870, QStringLiteral("2"), PrintDocument::Align::Right);
    return doc;
}

// Columns of the image that hold a pixel darker than the background, between the rows given.
QPair<int, int> InkColumns(const QImage& image, int top, int bottom) {
    int first = -1, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    return {first, last};
}

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Prints from the preview the way the user does: in the preview 印刷, then in the print dialog
// the printer "print to file" with the path, and OK.
void PrintFromPreview(QtPrinterService& service, const PrintDocument& document, const QString& path) {
    QTimer::singleShot(0, [path] {
        QPrintPreviewDialog* preview = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) preview = d;
        if (!preview) {
            ADD_FAILURE() << "no preview shown";
            return;
        }
        // What choosing the printer "print to file" in the print dialog leaves in the printer.
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(path);
        QTimer okPress;
        QObject::connect(&okPress, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        okPress.start(20);
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* action : preview->findChildren<QAction*>())
            if (action->text() == print) {
                action->trigger();
                break;
            }
        // Printing closes the preview; if it is still open, nothing was printed.
        if (preview->isVisible()) {
            ADD_FAILURE() << "the preview's print command did not print";
            preview->reject();
        }
    });
    service.Preview(document);
}

} // namespace

TEST(QtPrinterService, WritesAPdfOfEveryPage) {
    TestFolder folder;
    const QString path = folder.writeFile(QStringLiteral("明細.pdf"), "previous");
    FakeMessages messages;
    QtPrinterService printer(messages);
    ASSERT_TRUE(printer.WritePdf(TwoPages(), path));
    const QByteArray pdf = TestFolder::readFile(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
    EXPECT_FALSE(pdf.contains("previous"));
}

TEST(QtPrinterService, FailedPdfReportsAndKeepsNothingBehind) {
    TestFolder folder;
    FakeMessages messages;
    QtPrinterService printer(messages);
    EXPECT_FALSE(printer.WritePdf(TwoPages(), folder.filePath(QStringLiteral("無い/明細.pdf"))));
    EXPECT_FALSE(printer.WritePdf(TwoPages(), folder.path())); // a folder is no file
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Printed to a PDF file on a disk without room for it: the message says why, and the PDF already
// there stays whole. With room again, the print replaces it with the whole document.
TEST(QtPrinterService, PrintingToAFileOnAFullDiskSaysSoAndKeepsTheOldFile) {
    SmallDisk disk(512 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Failure().toStdString()
                     << "), so no disk can be filled";
    FakeMessages messages;
    QtPrinterService printer(messages);
    const QString path = disk.filePath(U("明細.pdf"));
    PrintDocument previous(U("前回"));
    previous.Text(100, 100, 200, U("前回の明細"));
    ASSERT_TRUE(printer.WritePdf(previous, path));
    const QByteArray old = TestFolder::readFile(path);

    disk.Fill();
    PrintFromPreview(printer, TwoPages(), path);
    EXPECT_EQ(TestFolder::readFile(path), old);
    EXPECT_EQ(messages.Texts(), QStringList{U("印刷できませんでした｡\r\nファイルに書き込めません｡\r\n( ") +
                                            path + U(" )\r\nディスクの空き容量が足りません｡")});
    // No cut-short temporary file is left taking the space.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".filler"), U("明細.pdf")}));

    disk.Free();
    messages.Clear();
    PrintFromPreview(printer, TwoPages(), path);
    EXPECT_TRUE(messages.Texts().isEmpty());
    const QByteArray pdf = TestFolder::readFile(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST(QtPrinterService, PrintingOntoAWriteProtectedFileSaysSoAndKeepsIt) {
    TestFolder folder;
    const QString path = folder.writeFile(U("PDF/明細.pdf"), "%PDF old");
    FakeMessages messages;
    QtPrinterService printer(messages);
    {
        const WriteProtectedFile locked(path);
        if (!locked.Effective()) GTEST_SKIP() << "this machine cannot write-protect a file for its user";
        PrintFromPreview(printer, TwoPages(), path);
    }
    EXPECT_EQ(TestFolder::readFile(path), QByteArray("%PDF old"));
    EXPECT_EQ(messages.Texts(), QStringList{U("印刷できませんでした｡\r\nファイルに書き込めません｡\r\n( ") +
                                            path + U(" )\r\n書き込みが許可されていません｡")});
}

// At 254 dpi a unit of 0.1 mm is one pixel: fills and rules land where the document puts them,
// rules keep their width, and text stands inside its cell by its alignment.
TEST(PrintRenderer, PlacesDrawingOnThePage) {
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    PrintDocument doc;
    doc.FillRect(100, 20, 300, 60, Qt::black);
    doc.Line(400, 30, 700, 30, 3);
    doc.SetFont(QStringLiteral("ＭＳ 明朝"), 3.0);
    doc.Text(100, 700, 200, QStringLiteral("右"), PrintDocument::Align::Right);
    doc.Text(100, 700, 300, QStringLiteral("左"), PrintDocument::Align::Left);
    {
        QPainter painter(&image);
        printrender::DrawPage(painter, doc.Pages().front(), 1.0, 1.0);
    }
    EXPECT_EQ(InkColumns(image, 20, 27), qMakePair(100, 299));
    EXPECT_LT(qGray(image.pixel(500, 29)), 128);
    EXPECT_LT(qGray(image.pixel(500, 31)), 128);
    EXPECT_EQ(qGray(image.pixel(500, 34)), 255);

    // A 3 mm character is about 30 pixels wide and stands on its base line.
    const auto right = InkColumns(image, 160, 205);
    EXPECT_GE(right.first, 660);
    EXPECT_LE(right.second, 700);
    const auto left = InkColumns(image, 260, 305);
    EXPECT_GE(left.first, 100);
    EXPECT_LE(left.second, 140);
    // Only the small descent of the ideograph reaches below the base line.
    EXPECT_EQ(InkColumns(image, 206, 260).first, -1);
}
