#include "platform/qt/PdfTextLayer.h"
#include "platform/qt/QtPrinterService.h"
#include "support/PdfText.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

PrintDocument OneLine(const QString& text, const QString& font = U("ＭＳ 明朝")) {
    PrintDocument doc(U("印刷"));
    doc.SetFont(font, 3.0);
    doc.Text(100, 300, 2000, text);
    return doc;
}

// Every in-use object of the cross-reference table starts where the table says, and the table
// where the end of the file says: a reader that trusts the table finds every object.
QStringList MisplacedObjects(const QByteArray& pdf) {
    QStringList wrong;
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (pdf.mid(xref, 4) != "xref") return {QStringLiteral("startxref %1").arg(xref)};
    const QString table = QString::fromLatin1(pdf.mid(xref, startxref - xref));
    static const QRegularExpression entry(QStringLiteral("(\\d{10}) \\d{5} ([nf])"));
    auto it = entry.globalMatch(table);
    for (int number = 0; it.hasNext(); ++number) {
        const auto m = it.next();
        if (m.captured(2) != QLatin1String("n")) continue;
        const QByteArray header = QByteArray::number(number) + " 0 obj";
        if (pdf.mid(m.captured(1).toLongLong(), header.size()) != header) wrong << QString::number(number);
    }
    return wrong;
}

QString ReaderText(const QByteArray& pdf) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("読取.pdf"));
    folder.writeFile(QStringLiteral("読取.pdf"), pdf);
    QString error;
    const std::vector<QString> pages = pdftext::ReaderPages(path, error);
    EXPECT_EQ(pages.size(), 1u) << error.toStdString();
    // The reader puts blanks where it sees gaps between glyphs; the characters are what counts.
    return pages.empty() ? QString() : pages.front().simplified().remove(u' ');
}

// The kanji that the Japanese faces draw with the glyph of a radical are read as the page draws
// them, in each face the program prints with.
TEST(PdfTextLayer, AReaderGetsTheKanjiThePageDraws) {
    FakeMessages messages;
    QtPrinterService printer(messages);
    TestFolder folder;
    for (const QString& font : {U("ＭＳ 明朝"), U("ＭＳ ゴシック")}) {
        SCOPED_TRACE(font.toStdString());
        const QString text = U("各戸 高架水槽 工事 金額 対象人員 1日 青銅弁");
        const QString path = folder.filePath(QStringLiteral("一行.pdf"));
        ASSERT_TRUE(printer.WritePdf(OneLine(text, font), path));
        const QByteArray pdf = TestFolder::readFile(path);
        EXPECT_EQ(ReaderText(pdf), QString(text).remove(u' '));
        EXPECT_EQ(MisplacedObjects(pdf), QStringList());
    }
}

// A map rewritten to another length moves every object after it, and the table's start, with it;
// ranges of consecutive characters are named one by one.
TEST(PdfTextLayer, AMapOfAnotherLengthKeepsTheFileWhole) {
    FakeMessages messages;
    QtPrinterService printer(messages);
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("一行.pdf"));
    ASSERT_TRUE(printer.WritePdf(OneLine(U("ABCDEFGH 給水")), path));
    const QByteArray pdf = TestFolder::readFile(path);
    ASSERT_EQ(MisplacedObjects(pdf), QStringList());

    int asked = 0;
    const QByteArray renamed = pdftextlayer::RenameCharacters(
        pdf, [&asked](const QByteArray& baseFont, char32_t named) -> std::optional<char32_t> {
            ++asked;
            EXPECT_FALSE(baseFont.isEmpty());
            if (named == U'C') return U'水';
            if (named == U'水') return U'𠮷'; // beyond the basic plane: two units
            return std::nullopt;
        });
    EXPECT_GE(asked, 10);
    EXPECT_NE(renamed.size(), pdf.size());
    EXPECT_EQ(MisplacedObjects(renamed), QStringList());
    EXPECT_EQ(ReaderText(renamed), U("AB水DEFGH給𠮷"));

    // Nothing renamed, nothing changed; a file that is not laid out as the writer lays it out is
    // left as it is.
    const auto none = [](const QByteArray&, char32_t) -> std::optional<char32_t> { return std::nullopt; };
    EXPECT_EQ(pdftextlayer::RenameCharacters(pdf, none), pdf);
    const auto all = [](const QByteArray&, char32_t) -> std::optional<char32_t> { return U'X'; };
    for (const QByteArray& odd : {QByteArray("%PDF-1.4\n"), pdf.left(pdf.size() / 2),
                                  QByteArray(pdf).replace("startxref", "startxreg")})
        EXPECT_EQ(pdftextlayer::RenameCharacters(odd, all), odd);
}

} // namespace
