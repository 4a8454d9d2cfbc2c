#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/qt/PrintRenderer.h"
#include "platform/qt/QtPrinterService.h"
#include "platform/Format.h"

#include <QDateTime>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <map>

namespace {

// Every stream of a PDF, inflated where it is compressed.
std::vector<QByteArray> PdfStreams(const QByteArray& pdf) {
    std::vector<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
            at += 6;
            continue;
        }
        qsizetype begin = at + 6;
        if (pdf.mid(begin, 2) == "\r\n")
            begin += 2;
        else if (pdf.mid(begin, 1) == "\n")
            ++begin;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        const QByteArray raw = pdf.mid(begin, end - begin);
        const qsizetype dict = pdf.lastIndexOf(" obj", at);
        if (dict >= 0 && pdf.mid(dict, at - dict).contains("/FlateDecode")) {
            // qUncompress wants the expected size in front; it grows its buffer as it needs.
            QByteArray framed("\x00\x10\x00\x00", 4);
            framed += raw;
            streams.push_back(qUncompress(framed));
        } else {
            streams.push_back(raw);
        }
        at = end + 9;
    }
    return streams;
}

// The glyph-to-text map of a ToUnicode CMap: single codes, ranges and ranges with a list.
std::map<QByteArray, QString> CMapOf(const QByteArray& cmap) {
    const auto utf16 = [](const QString& hexText) {
        const QByteArray bytes = QByteArray::fromHex(hexText.toLatin1());
        QString text;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
        return text;
    };
    const auto code = [](int value) {
        return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    };
    std::map<QByteArray, QString> map;
    const QString text = QString::fromLatin1(cmap);
    static const QRegularExpression section(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pair(QStringLiteral("<(\\w+)>\\s*<(\\w+)>"));
    static const QRegularExpression range(QStringLiteral("<(\\w+)>\\s*<(\\w+)>\\s*(<\\w+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hex(QStringLiteral("<(\\w+)>"));
    auto sections = section.globalMatch(text);
    while (sections.hasNext()) {
        const auto s = sections.next();
        if (s.captured(1) == QLatin1String("bfchar")) {
            auto it = pair.globalMatch(s.captured(2));
            while (it.hasNext()) {
                const auto m = it.next();
                map[code(m.captured(1).toInt(nullptr, 16))] = utf16(m.captured(2));
            }
            continue;
        }
        auto it = range.globalMatch(s.captured(2));
        while (it.hasNext()) {
            const auto m = it.next();
            const int lo = m.captured(1).toInt(nullptr, 16);
            const int hi = m.captured(2).toInt(nullptr, 16);
            if (m.captured(3).startsWith('[')) {
                auto dst = hex.globalMatch(m.captured(3));
                for (int c = lo; c <= hi && dst.hasNext(); ++c)
                    map[code(c)] = utf16(dst.next().captured(1));
            } else {
                const int first = m.captured(3).mid(1, m.captured(3).size() - 2).toInt(nullptr, 16);
                for (int c = lo; c <= hi; ++c)
                    map[code(c)] = QString(QChar(char16_t(first + c - lo)));
            }
        }
    }
    return map;
}

// The texts drawn on the pages: the glyphs of each text block of the content streams decoded
// through the ToUnicode maps of the fonts (a block counts when one map knows all its glyphs), in
// compatibility form (the writer names some ideographs by their radicals) with blanks as blanks.
QStringList PdfTexts(const QByteArray& pdf) {
    const std::vector<QByteArray> streams = PdfStreams(pdf);
    std::vector<std::map<QByteArray, QString>> maps;
    for (const QByteArray& s : streams)
        if (s.contains("begincmap")) maps.push_back(CMapOf(s));
    QStringList texts;
    static const QRegularExpression block(QStringLiteral("BT(.*?)ET"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    for (const QByteArray& s : streams) {
        auto blocks = block.globalMatch(QString::fromLatin1(s));
        while (blocks.hasNext()) {
            QByteArray glyphs;
            auto it = shown.globalMatch(blocks.next().captured(1));
            while (it.hasNext())
                glyphs += it.next().captured(1).toLatin1().toUpper();
            for (const auto& map : maps) {
                QString text;
                bool known = true;
                for (qsizetype i = 0; known && i + 4 <= glyphs.size(); i += 4) {
                    const auto found = map.find(glyphs.mid(i, 4));
                    known = found != map.end();
                    if (known) text += found->second;
                }
                if (known && !text.isEmpty()) {
                    texts << text.normalized(QString::NormalizationForm_KC)
                                 .replace(QLatin1Char('\t'), QLatin1Char(' '));
                    break;
                }
            }
        }
    }
    return texts;
}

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
    QtPrinterService printer;
    ASSERT_TRUE(printer.WritePdf(doc, path));
    const QByteArray pdf = TestFolder::readFile(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
    const QStringList texts = PdfTexts(pdf);
    for (const char* text : {"給水管 1", "給水管 48", "給水管 49", "給水管 60", "14,808", "名 称", "1", "2"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(texts.contains(QString::fromUtf8("          計")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("858,864"))); // 58 items from row 3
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
