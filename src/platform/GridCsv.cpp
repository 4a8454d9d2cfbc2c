/*
 * Converts between rows of cell texts and the bytes of a CSV file. Build escapes and encodes cell
 * by cell, so a failure can name the exact cell. Parse decodes the whole file first and then hands
 * the text to a Reader, whose single position moves through cells, commas and line ends until the
 * text is used up. Both directions throw ConvertError and return no partial result.
 */
#include "platform/GridCsv.h"

#include "platform/ByteText.h"
#include "platform/UndecodableLine.h"
#include "platform/Errors.h"

namespace gridcsv {

QByteArray Build(const std::vector<QStringList>& rows, int firstRow) {
    QByteArray out;
    for (size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        for (int c = 0; c < cells.size(); ++c) {
            QString text = cells[c];
            // Doubled before the enclosing quotes are added, so a"b is written as "a""b".
            text.replace(QLatin1Char('"'), QLatin1String("\"\""));
            bool ok = true;
            const QByteArray bytes = cp932::Encode(text, &ok);
            if (!ok)
                throw ConvertError(QStringLiteral("書き込めない文字が有ります｡\r\n( 列 %1, 行 %2 )")
                                       .arg(c)
                                       .arg(firstRow + int(r)));
            if (c > 0) out += ',';
            out += '"';
            out += bytes;
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// A one-pass reader: Rows looks at the first character of a cell to choose Quoted or Unquoted, and
// both leave m_i on the comma, line end or text end that follows the cell.
class Reader {
public:
    Reader(const QString& text, const QString& path) : m_t(text), m_n(int(text.size())), m_path(path) {}

    std::vector<QStringList> Rows() {
        std::vector<QStringList> rows;
        // Without this an empty file would give one row with one empty cell.
        if (m_n == 0) return rows;
        QStringList row;
        for (;;) {
            row << (At(m_i) == QLatin1Char('"') ? Quoted() : Unquoted());
            // Tested after reading a cell, so a text ending in a comma still gets its last empty
            // cell: "a," gives "a" and "".
            if (m_i >= m_n) break;
            if (At(m_i) == QLatin1Char(',')) {
                ++m_i;
                continue;
            }
            m_i += LineEndLength(m_i);
            rows.push_back(row);
            row.clear();
            // A line end that closes the text starts no further row; a last line without one is
            // added after the loop.
            if (m_i >= m_n) return rows;
        }
        rows.push_back(row);
        return rows;
    }

private:
    // Past the end this gives a null character, which equals no delimiter, so look-ahead needs no
    // bounds test of its own.
    QChar At(int i) const { return i < m_n ? m_t[i] : QChar(); }

    // 2 for CR LF, 1 for LF, 0 for anything else.
    int LineEndLength(int i) const {
        if (At(i) == QLatin1Char('\n')) return 1;
        if (At(i) == QLatin1Char('\r') && At(i + 1) == QLatin1Char('\n')) return 2;
        return 0;
    }

    // A CR without LF does not end a cell and stays in its text.
    bool EndsCell(int i) const { return i >= m_n || At(i) == QLatin1Char(',') || LineEndLength(i) > 0; }

    QString Unquoted() {
        const int start = m_i;
        while (!EndsCell(m_i))
            ++m_i;
        return m_t.mid(start, m_i - start);
    }

    QString Quoted() {
        QString cell;
        ++m_i;
        while (m_i < m_n) {
            const QChar c = m_t[m_i];
            if (c == QLatin1Char('"')) {
                // The doubled quote has to be tested before the closing one. In "a"b" the middle
                // quote is followed by b, meets neither test and is added as text, giving a"b.
                if (At(m_i + 1) == QLatin1Char('"')) {
                    cell += c;
                    m_i += 2;
                    continue;
                }
                if (EndsCell(m_i + 1)) {
                    ++m_i;
                    return cell;
                }
            }
            cell += c;
            ++m_i;
        }
        throw ConvertError(QStringLiteral("CSVファイルの形式が正しくありません｡\r\n( %1 )").arg(m_path));
    }

    // The text and the path are held by reference, so both must outlive the reader.
    const QString& m_t;
    const int m_n;
    const QString& m_path;
    int m_i = 0;
};

} // namespace

std::vector<QStringList> Parse(const QByteArray& bytes, const QString& path) {
    bool ok = true;
    const QString text = cp932::Decode(bytes, &ok);
    // The line number is worked out from the raw bytes, and just for the message.
    if (!ok)
        throw ConvertError(QStringLiteral("読み込めない文字が有ります｡\r\n( %1 : %2 行目 )")
                               .arg(path)
                               .arg(cp932::UndecodableLine(bytes)));
    return Reader(text, path).Rows();
}

} // namespace gridcsv
