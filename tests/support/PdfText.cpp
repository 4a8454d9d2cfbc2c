/*
 * Extracts text from PDF bytes in two independent ways and compares a drawn document with what a
 * reader gets. Texts and PageTexts parse the file here: Objects splits it into numbered
 * dictionaries and streams, CMapsOf collects the glyph maps, and AppendTexts decodes the text
 * blocks with them. ReaderPages runs the external pdftotext instead, and DrawnButNotRead checks
 * the recorded text operations against its output. The parser works by pattern search, without the
 * cross-reference table, and knows only the forms matched here, such as generation 0 objects and
 * hex strings shown with Tj.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>

namespace pdftext {
namespace {

// An indirect object: its dictionary and its stream, inflated where it is compressed.
struct PdfObject {
    QByteArray dict;
    QByteArray stream;
};

// The objects of the file by number, read in order (a stream is skipped whole, so bytes inside it
// are never taken for an object).
std::map<int, PdfObject> Objects(const QByteArray& pdf) {
    std::map<int, PdfObject> objects;
    static const QRegularExpression header(QStringLiteral("(\\d+) 0 obj"));
    const QString text = QString::fromLatin1(pdf);
    qsizetype at = 0;
    while (true) {
        const auto m = header.match(text, at);
        if (!m.hasMatch()) break;
        const qsizetype begin = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", begin);
        const qsizetype stream = pdf.indexOf("stream", begin);
        PdfObject& object = objects[m.captured(1).toInt()];
        // Whichever keyword comes first after the header decides: endobj before stream means an
        // object that is only a dictionary, even though a later object has a stream. With neither
        // a stream nor an endobj left, the rest of the file is taken and the scan ends.
        if (stream < 0 || (end >= 0 && end < stream)) {
            object.dict = pdf.mid(begin, end < 0 ? -1 : end - begin);
            if (end < 0) break;
            at = end + 6;
            continue;
        }
        object.dict = pdf.mid(begin, stream - begin);
        // The 6 is the length of "stream". One line end after the keyword, CR LF or LF, belongs to
        // the syntax and not to the data, and left in place it would stand before the zlib header
        // and spoil the inflating.
        qsizetype data = stream + 6;
        if (pdf.mid(data, 2) == "\r\n")
            data += 2;
        else if (pdf.mid(data, 1) == "\n")
            ++data;
        const qsizetype stop = pdf.indexOf("endstream", data);
        if (stop < 0) break;
        const QByteArray raw = pdf.mid(data, stop - data);
        // The four bytes put in front are a big-endian length, 0x00100000 or 1 MiB, which serves
        // only as a first guess.
        if (object.dict.contains("/FlateDecode")) {
            // qUncompress wants the expected size in front; it grows its buffer as it needs.
            QByteArray framed("\x00\x10\x00\x00", 4);
            framed += raw;
            object.stream = qUncompress(framed);
        } else {
            object.stream = raw;
        }
        at = stop + 9;
    }
    return objects;
}

// The glyph-to-text map of a ToUnicode CMap: single codes, ranges and ranges with a list.
std::map<QByteArray, QString> CMapOf(const QByteArray& cmap) {
    // Reads the hex digits as big-endian UTF-16 units, so "00410042" becomes "AB". A character
    // beyond the basic plane arrives as two surrogates, which together form it in the QString. An
    // odd last byte is dropped.
    const auto utf16 = [](const QString& hexText) {
        const QByteArray bytes = QByteArray::fromHex(hexText.toLatin1());
        QString text;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
        return text;
    };
    // Brings each code to four upper-case hex digits, 65 becoming "0041". AppendTexts cuts its
    // glyph string into keys of just this form, so the two must change together.
    const auto code = [](int value) {
        return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    };
    std::map<QByteArray, QString> map;
    const QString text = QString::fromLatin1(cmap);
    // The back reference makes a section end at its own keyword, beginbfchar at endbfchar, and the
    // lazy match keeps neighbouring sections apart.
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
            // In the list form each code takes the next entry: <0003> <0005> [<0041> <0042>
            // <0043>] maps 0004 to "B". The loop stops at the end of the range or of the list,
            // whichever comes first.
            if (m.captured(3).startsWith('[')) {
                auto dst = hex.globalMatch(m.captured(3));
                for (int c = lo; c <= hi && dst.hasNext(); ++c)
                    map[code(c)] = utf16(dst.next().captured(1));
            } else {
                // In the plain form the target counts up with the code. <0010> <0012> <0041> gives
                // first = 0x41, so 0011 maps to "B" and 0012 to "C". Each target is a single
                // UTF-16 unit.
                const int first = m.captured(3).mid(1, m.captured(3).size() - 2).toInt(nullptr, 16);
                for (int c = lo; c <= hi; ++c)
                    map[code(c)] = QString(QChar(char16_t(first + c - lo)));
            }
        }
    }
    return map;
}

using CMaps = std::vector<std::map<QByteArray, QString>>;

// Maps are recognised by their content, not through the fonts that refer to them. The link from
// font to map is thus lost, and AppendTexts has to find the fitting map by trial.
CMaps CMapsOf(const std::map<int, PdfObject>& objects) {
    CMaps maps;
    for (const auto& [number, object] : objects)
        if (object.stream.contains("begincmap")) maps.push_back(CMapOf(object.stream));
    return maps;
}

// Joins all the hex strings shown in one BT...ET block and tries the maps in order of object
// number. The first map that knows every code supplies the text, so a block yields at most one
// entry, and none when no map fits.
void AppendTexts(const QByteArray& content, const CMaps& maps, QStringList& texts) {
    static const QRegularExpression block(QStringLiteral("BT(.*?)ET"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    auto blocks = block.globalMatch(QString::fromLatin1(content));
    while (blocks.hasNext()) {
        QByteArray glyphs;
        auto it = shown.globalMatch(blocks.next().captured(1));
        while (it.hasNext())
            glyphs += it.next().captured(1).toLatin1().toUpper();
        for (const auto& map : maps) {
            QString text;
            bool known = true;
            // Four hex digits make one two-byte glyph code. The first unknown code ends the
            // attempt with this map, and text gathered so far is discarded.
            for (qsizetype i = 0; known && i + 4 <= glyphs.size(); i += 4) {
                const auto found = map.find(glyphs.mid(i, 4));
                known = found != map.end();
                if (known) text += found->second;
            }
            if (known && !text.isEmpty()) {
                texts << text.replace(QLatin1Char('\t'), QLatin1Char(' '));
                break;
            }
        }
    }
}

// The numbers of the objects that a dictionary entry such as "/Kids" or "/Contents" refers to.
std::vector<int> References(const QByteArray& dict, const char* key) {
    std::vector<int> refs;
    const qsizetype at = dict.indexOf(key);
    if (at < 0) return refs;
    const QString rest = QString::fromLatin1(dict.mid(at + qsizetype(qstrlen(key))));
    static const QRegularExpression ref(QStringLiteral("^\\s*(\\d+) 0 R"));
    static const QRegularExpression list(QStringLiteral("^\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression each(QStringLiteral("(\\d+) 0 R"));
    if (const auto m = list.match(rest); m.hasMatch()) {
        auto it = each.globalMatch(m.captured(1));
        while (it.hasNext())
            refs.push_back(it.next().captured(1).toInt());
    } else if (const auto one = ref.match(rest); one.hasMatch()) {
        refs.push_back(one.captured(1).toInt());
    }
    return refs;
}

// The page objects under a page-tree node, in order.
void CollectPages(const std::map<int, PdfObject>& objects, int node, std::vector<int>& pages, int depth = 0) {
    const auto it = objects.find(node);
    if (it == objects.end() || depth > 32) return;
    if (!it->second.dict.contains("/Kids")) {
        pages.push_back(node);
        return;
    }
    for (int kid : References(it->second.dict, "/Kids"))
        CollectPages(objects, kid, pages, depth + 1);
}

} // namespace

// Goes through the streams by object number, which need not be the page order; PageTexts follows
// the page tree instead.
QStringList Texts(const QByteArray& pdf) {
    const std::map<int, PdfObject> objects = Objects(pdf);
    const CMaps maps = CMapsOf(objects);
    QStringList texts;
    for (const auto& [number, object] : objects)
        AppendTexts(object.stream, maps, texts);
    return texts;
}

std::vector<QStringList> PageTexts(const QByteArray& pdf) {
    const std::map<int, PdfObject> objects = Objects(pdf);
    const CMaps maps = CMapsOf(objects);
    std::vector<int> pages;
    for (const auto& [number, object] : objects)
        if (object.dict.contains("/Type /Catalog") || object.dict.contains("/Type/Catalog"))
            for (int root : References(object.dict, "/Pages"))
                CollectPages(objects, root, pages);
    std::vector<QStringList> texts;
    for (int page : pages) {
        QStringList pageTexts;
        // The at() cannot fail, because CollectPages adds only numbers it has found in objects. A
        // page without text still gets its empty list, so an index in the result is a page index.
        for (int content : References(objects.at(page).dict, "/Contents"))
            if (const auto it = objects.find(content); it != objects.end())
                AppendTexts(it->second.stream, maps, pageTexts);
        texts.push_back(pageTexts);
    }
    return texts;
}

std::vector<QString> ReaderPages(const QString& path, QString& error) {
    error.clear();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        error = QStringLiteral("pdftotext is not installed (poppler-utils)");
        return {};
    }
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                              QStringLiteral("-")});
    // waitForFinished is also false when the process could not start or ran longer than 60
    // seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    // A form feed ends each page.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty remainder: "A\fB\f" splits into "A", "B"
    // and "". Only one entry is removed, so a blank last page still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return {pages.begin(), pages.end()};
}

QStringList DrawnButNotRead(const PrintDocument& document, const QString& path) {
    // Blanks of every width, the ideographic one too, which a reader gives as a gap or not at all.
    static const QRegularExpression blanks(QStringLiteral("\\s"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const auto plain = [](QString text) { return text.remove(blanks); };
    QString error;
    const std::vector<QString> pages = ReaderPages(path, error);
    // A failure comes back as an entry of the list, so that an empty result means every drawn text
    // was read.
    if (!error.isEmpty()) return {error};
    // The counts must agree before the loop below, which uses one index for both the read and the
    // drawn pages.
    if (int(pages.size()) != document.PageCount())
        return {QStringLiteral("%1 pages read of %2 drawn").arg(pages.size()).arg(document.PageCount())};
    QStringList missing;
    for (int p = 0; p < document.PageCount(); ++p) {
        const QString read = plain(pages[size_t(p)]);
        for (const PrintDocument::Op& op : document.Pages()[size_t(p)].ops) {
            if (op.kind != PrintDocument::OpKind::Text) continue;
            // A text of blanks alone leaves nothing to look for and is passed over. The report
            // uses op.text with its blanks intact, since plain works on a copy.
            const QString drawn = plain(op.text);
            if (!drawn.isEmpty() && !read.contains(drawn))
                missing << QStringLiteral("page %1: %2").arg(p + 1).arg(op.text);
        }
    }
    return missing;
}

} // namespace pdftext
