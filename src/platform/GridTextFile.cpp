#include "platform/GridTextFile.h"

#include "platform/ByteText.h"
#include "platform/UndecodableLine.h"
#include "platform/Errors.h"

#include <QStringList>

#include <algorithm>

namespace gridtextfile {

namespace {

const QChar kCR(u'\r'), kLF(u'\n'), kNul(u'\0'), kTab(u'\t'), kBackspace(u'\b'), kOne(u'\x01');

QString EncodeBreaks(QString text) {
    // A break alone (LF without CR) would split the line too, so any break is encoded.
    if (!text.contains(kCR) && !text.contains(kLF)) return text;
    text.replace(kCR, kTab);
    text.replace(kLF, kBackspace);
    text.replace(kNul, kOne);
    return text;
}

QString DecodeBreaks(QString text) {
    if (!text.contains(kBackspace)) return text;
    text.replace(kTab, kCR);
    text.replace(kBackspace, kLF);
    text.replace(kOne, kNul);
    return text;
}

[[noreturn]] void Damaged(const QString& path, int line) {
    throw DamagedError(path, line);
}

[[noreturn]] void TooLarge(const QString& path, int cols, int rows) {
    throw ConvertError(
        QStringLiteral(
            "グリッドファイルの大きさ ( %1 列 × %2 行 ) が､ファイルの内容に合わないか大き過ぎるため"
            "読み込めません｡\r\n( %3 )")
            .arg(cols)
            .arg(rows)
            .arg(path));
}

// A non-negative decimal integer, nothing else.
bool Count(const QString& text, int& value) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 0) return false;
    value = v;
    return true;
}

} // namespace

ConvertError DamagedError(const QString& path, int line) {
    return ConvertError(
        QStringLiteral("グリッドファイルの形式が正しくありません｡\r\n( %1 : %2 行目 )").arg(path).arg(line));
}

QByteArray Build(const Content& content) {
    QString head = QStringLiteral("%1,%2\r\n").arg(content.cols).arg(content.rows);
    for (int c = 0; c < content.cols; ++c)
        head += QStringLiteral("cw %1,%2\r\n")
                    .arg(c)
                    .arg(c < int(content.widths.size()) ? content.widths[size_t(c)] : 0);
    QByteArray out = head.toLatin1();
    for (const Content::Cell& cell : content.cells) {
        // The encoding of breaks cannot tell a tab, a backspace or a #1 of the text from a break it
        // stands for, and a CR without an LF is not turned back: such a text would come back
        // changed, so it is refused rather than written.
        const QString encoded = EncodeBreaks(cell.text);
        if (DecodeBreaks(encoded) != cell.text)
            throw ConvertError(
                QStringLiteral(
                    "改行やタブを含み､そのままでは書き込めない文字列が有ります｡\r\n( 列 %1, 行 %2 )")
                    .arg(cell.col)
                    .arg(cell.row));
        bool ok = true;
        const QByteArray text = cp932::Encode(encoded, &ok);
        if (!ok)
            throw ConvertError(QStringLiteral("書き込めない文字が有ります｡\r\n( 列 %1, 行 %2 )")
                                   .arg(cell.col)
                                   .arg(cell.row));
        out += QStringLiteral("%1,%2,").arg(cell.col).arg(cell.row).toLatin1();
        out += text;
        out += "\r\n";
    }
    return out;
}

Content Parse(const QByteArray& bytes, const QString& path, long long maxCells) {
    bool ok = true;
    const QString text = cp932::Decode(bytes, &ok);
    if (!ok)
        throw ConvertError(QStringLiteral("読み込めない文字が有ります｡\r\n( %1 : %2 行目 )")
                               .arg(path)
                               .arg(cp932::UndecodableLine(bytes)));
    QStringList lines = text.split(kLF);
    for (QString& line : lines)
        if (line.endsWith(kCR)) line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    Content content;
    if (lines.isEmpty()) Damaged(path, 1);
    const QStringList size = lines[0].split(QLatin1Char(','));
    if (size.size() != 2 || !Count(size[0], content.cols) || !Count(size[1], content.rows)) Damaged(path, 1);
    // The rows, even without a column, must fit the grid it is loaded into: a few bytes must not
    // make a huge grid.
    if (static_cast<long long>(std::max(content.cols, 1)) * content.rows > maxCells)
        TooLarge(path, content.cols, content.rows);
    // Every column has its own "cw" line, so a file with fewer lines than columns breaks off in
    // its width lines, at the line after its last.
    if (content.cols > lines.size() - 1) Damaged(path, int(lines.size()) + 1);
    content.widths.assign(size_t(content.cols), -1);

    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        if (line.startsWith(QLatin1String("cw "))) {
            const QStringList parts = line.mid(3).split(QLatin1Char(','));
            int col = 0, width = 0;
            if (parts.size() != 2 || !Count(parts[0], col) || !Count(parts[1], width) || col >= content.cols)
                Damaged(path, i + 1);
            content.widths[size_t(col)] = width;
            continue;
        }
        const int first = line.indexOf(QLatin1Char(','));
        const int second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
        Content::Cell cell;
        if (second < 0 || !Count(line.left(first), cell.col) ||
            !Count(line.mid(first + 1, second - first - 1), cell.row) || cell.col >= content.cols ||
            cell.row >= content.rows)
            Damaged(path, i + 1);
        cell.text = DecodeBreaks(line.mid(second + 1));
        content.cells.push_back(std::move(cell));
    }
    return content;
}

} // namespace gridtextfile
