#include "platform/XlsFile.h"

#include "platform/ByteText.h"
#include "platform/CompoundFile.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

// The workbook stream is a list of records (a 16-bit type and length, then the data): the
// workbook's own records (shared strings, formats, the sheet list) and then one run of records per
// sheet from its BOF to its EOF. Versions 5 and 7 write texts in the workbook's code page, version
// 8 in 16-bit characters or their low bytes. Only the values of the first sheet are read: what a
// grid saved as a workbook holds.
namespace xlsfile {
namespace {

// The rows and columns a sheet of these versions can have, and the cells a grid takes at most
// (blank cells of a damaged file could otherwise ask for gigabytes).
constexpr int MaxRows = 65536;
constexpr int MaxCols = 256;
constexpr qint64 MaxCells = 4'000'000;
// A file larger than this is refused before it is read: the grid files of the program stay far
// below it, and the reader's memory and time grow with the file.
constexpr qint64 MaxFileBytes = 256ll * 1024 * 1024;

struct Damaged {};
struct TooLarge {};

enum RecordType : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimensions = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

quint16 U16(const QByteArray& b, qint64 at) {
    if (at < 0 || at + 2 > b.size()) throw Damaged{};
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

quint32 U32(const QByteArray& b, qint64 at) {
    return quint32(U16(b, at)) | quint32(U16(b, at + 2)) << 16;
}

quint8 U8(const QByteArray& b, qint64 at) {
    if (at < 0 || at >= b.size()) throw Damaged{};
    return quint8(b[at]);
}

double F64(const QByteArray& b, qint64 at) {
    if (at < 0 || at + 8 > b.size()) throw Damaged{};
    double v = 0;
    std::memcpy(&v, b.constData() + at, 8);
    return v;
}

// The packed number of RK cells: a 30-bit integer or the high 30 bits of a double, either
// possibly divided by 100.
double RkValue(quint32 rk) {
    double v = 0;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return (rk & 1) ? v / 100 : v;
}

struct Record {
    quint16 type = 0;
    QByteArray data;
};

class Records {
public:
    explicit Records(const QByteArray& stream) : s_(stream) {}
    void Seek(qint64 at) {
        if (at < 0 || at > s_.size()) throw Damaged{};
        at_ = at;
    }
    // The next record; nothing at the stream's end. A record, or the four bytes of its type and
    // length, running past the end is damage. Every record read moves on by at least those four
    // bytes, so a stream cannot keep the reader going longer than its length allows.
    std::optional<Record> Next() {
        if (at_ >= s_.size()) return std::nullopt;
        if (at_ + 4 > s_.size()) throw Damaged{};
        Record r;
        r.type = U16(s_, at_);
        const quint16 length = U16(s_, at_ + 2);
        if (at_ + 4 + length > s_.size()) throw Damaged{};
        r.data = s_.mid(at_ + 4, length);
        at_ += 4 + length;
        return r;
    }
    // The type of the next whole record header; 0 when none is left.
    quint16 PeekType() const { return at_ + 4 <= s_.size() ? U16(s_, at_) : 0; }

private:
    const QByteArray& s_;
    qint64 at_ = 0;
};

// Reading across a record and the CONTINUE records after it. A text's characters that go on in
// the next record start there with a new option byte (8 or 16-bit characters); other data simply
// goes on.
class Pieces {
public:
    explicit Pieces(std::vector<QByteArray> pieces) : p_(std::move(pieces)) {}
    bool AtEnd() {
        while (i_ < p_.size() && at_ >= p_[i_].size())
            Step();
        return i_ >= p_.size();
    }
    quint8 Byte() {
        if (AtEnd()) throw Damaged{};
        return quint8(p_[i_][at_++]);
    }
    quint16 Word() { return quint16(Byte() | Byte() << 8); }
    quint32 Long() { return quint32(Word()) | quint32(Word()) << 16; }
    void Skip(quint32 n) {
        while (n > 0) {
            if (AtEnd()) throw Damaged{};
            const quint32 here = quint32(std::min<qint64>(n, p_[i_].size() - at_));
            at_ += here;
            n -= here;
        }
    }
    QString Chars(quint32 count, bool wide) {
        QString text;
        while (count > 0) {
            if (at_ >= p_[i_].size()) {
                Step();
                if (i_ >= p_.size()) throw Damaged{};
                wide = (Byte() & 1) != 0;
                continue;
            }
            const qint64 left = p_[i_].size() - at_;
            const quint32 here = quint32(std::min<qint64>(count, wide ? left / 2 : left));
            if (here == 0) throw Damaged{}; // half a character at a record's end
            const char* p = p_[i_].constData() + at_;
            if (wide) {
                for (quint32 k = 0; k < here; ++k)
                    text.append(QChar(quint16(quint8(p[2 * k]) | quint8(p[2 * k + 1]) << 8)));
                at_ += 2 * here;
            } else {
                text.append(QString::fromLatin1(p, here));
                at_ += here;
            }
            count -= here;
        }
        return text;
    }
    // A text of version 8: its length (one byte or two), its options, the characters and the
    // formatting and phonetic data after them, which are skipped.
    QString Text(bool shortLength) {
        const quint32 count = shortLength ? Byte() : Word();
        const quint8 options = Byte();
        const quint32 runs = (options & 0x08) ? Word() : 0;
        const quint32 phonetic = (options & 0x04) ? Long() : 0;
        QString text = Chars(count, (options & 0x01) != 0);
        Skip(runs * 4);
        Skip(phonetic);
        return text;
    }

private:
    void Step() {
        ++i_;
        at_ = 0;
    }
    std::vector<QByteArray> p_;
    size_t i_ = 0;
    qint64 at_ = 0;
};

bool IsDateFormatText(const QString& format) {
    bool quoted = false, bracket = false, date = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i].toLower();
        if (quoted) {
            quoted = c != QLatin1Char('"');
        } else if (bracket) {
            bracket = c != QLatin1Char(']');
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            bracket = true;
        } else if (format.mid(i, 7).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            i += 6;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character stands as it is
        } else if (c == QLatin1Char('y') || c == QLatin1Char('m') || c == QLatin1Char('d') ||
                   c == QLatin1Char('h') || c == QLatin1Char('s') || c == QLatin1Char('e') ||
                   c == QLatin1Char('g')) {
            date = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?')) {
            return false;
        }
    }
    return date;
}

bool HasPart(const QString& format, const char* letters) {
    bool quoted = false, bracket = false;
    for (QChar c : format) {
        c = c.toLower();
        if (quoted)
            quoted = c != QLatin1Char('"');
        else if (bracket)
            bracket = c != QLatin1Char(']');
        else if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('['))
            bracket = true;
        else if (c.unicode() < 128 && std::strchr(letters, char(c.unicode())))
            return true;
    }
    return false;
}

enum class Kind { Number, Date, Time, DateTime };

// The built-in formats of dates and times (those of the Japanese edition among them).
Kind BuiltInKind(int format) {
    if ((format >= 14 && format <= 17) || (format >= 27 && format <= 31) || format == 36 ||
        (format >= 50 && format <= 54) || format == 57 || format == 58)
        return Kind::Date;
    if ((format >= 18 && format <= 21) || (format >= 32 && format <= 35) || (format >= 45 && format <= 47) ||
        format == 55 || format == 56)
        return Kind::Time;
    if (format == 22) return Kind::DateTime;
    return Kind::Number;
}

struct Book {
    int version = 8; // 5 for versions 5 and 7
    int codePage = 1252;
    bool from1904 = false;
    std::vector<QString> strings;
    std::vector<quint16> xfFormats;
    std::vector<std::pair<quint16, QString>> formats;
    qint64 firstSheet = -1;
    QString firstSheetName;

    QString Bytes(const QByteArray& bytes) const {
        if (codePage == 932) return cp932::Decode(bytes);
        return QString::fromLatin1(bytes);
    }

    // The kind of number each cell format shows, worked out once after the workbook's records:
    // a sheet may hold a million cells and the workbook thousands of formats.
    std::vector<Kind> xfKinds;

    void SortFormats() {
        std::map<quint16, Kind> byFormat; // the first record of a number wins
        for (const auto& [index, text] : formats) {
            if (byFormat.count(index)) continue;
            Kind kind = Kind::Number;
            if (IsDateFormatText(text)) {
                const bool date = HasPart(text, "yde") || (HasPart(text, "m") && !HasPart(text, "hs"));
                const bool time = HasPart(text, "hs");
                kind = date && time ? Kind::DateTime : date ? Kind::Date : Kind::Time;
            }
            byFormat.emplace(index, kind);
        }
        xfKinds.clear();
        for (quint16 format : xfFormats) {
            const auto found = byFormat.find(format);
            xfKinds.push_back(found != byFormat.end() ? found->second : BuiltInKind(format));
        }
    }

    Kind CellKind(quint16 xf) const { return xf < xfKinds.size() ? xfKinds[xf] : Kind::Number; }

    QString NumberCell(double v, quint16 xf) const {
        const Kind kind = CellKind(xf);
        if (kind == Kind::Number || !std::isfinite(v) || v < 0 || v > 2958466) // up to 9999-12-31
            return WorkbookReadSheet::NumberText(v);
        qint64 days = qint64(std::floor(v));
        qint64 seconds = qint64(std::llround((v - double(days)) * 86400.0));
        if (seconds >= 86400) {
            ++days;
            seconds -= 86400;
        }
        QDate date;
        if (from1904)
            date = QDate(1904, 1, 1).addDays(days);
        else if (days >= 61)
            date = QDate(1899, 12, 30).addDays(days); // past the false 1900-02-29
        else
            date = QDate(1899, 12, 31).addDays(days);
        const QString time = QStringLiteral("%1:%2:%3")
                                 .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                 .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
        if (kind == Kind::Time) return time;
        if (kind == Kind::Date) return day;
        return day + QLatin1Char(' ') + time;
    }
};

// One record's text (LABEL, RSTRING, STRING) from byte `at` of its data.
QString RecordText(const Book& book, const QByteArray& data, qint64 at, const std::vector<QByteArray>& more) {
    if (book.version == 5) {
        const quint16 count = U16(data, at);
        if (at + 2 + count > data.size()) throw Damaged{};
        return book.Bytes(data.mid(at + 2, count));
    }
    std::vector<QByteArray> pieces{data.mid(at)};
    pieces.insert(pieces.end(), more.begin(), more.end());
    Pieces p(std::move(pieces));
    const quint16 count = p.Word();
    const quint8 options = p.Byte();
    if (options & 0x08) p.Word();
    if (options & 0x04) p.Long();
    return p.Chars(count, (options & 0x01) != 0);
}

// The CONTINUE records that follow the one just read.
std::vector<QByteArray> Continues(Records& records) {
    std::vector<QByteArray> more;
    while (records.PeekType() == kContinue) {
        std::optional<Record> r = records.Next();
        if (!r) throw Damaged{};
        more.push_back(std::move(r->data));
    }
    return more;
}

void ReadSharedStrings(Book& book, const QByteArray& data, std::vector<QByteArray> more) {
    std::vector<QByteArray> pieces{data};
    pieces.insert(pieces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    Pieces p(std::move(pieces));
    p.Long(); // references in all
    const quint32 count = p.Long();
    for (quint32 i = 0; i < count && !p.AtEnd(); ++i)
        book.strings.push_back(p.Text(false));
}

Book ReadGlobals(Records& records) {
    Book book;
    const auto bof = records.Next();
    if (!bof || bof->type != kBof) throw Damaged{};
    const quint16 version = U16(bof->data, 0);
    if (version == 0x0500)
        book.version = 5;
    else if (version != 0x0600)
        throw Damaged{};
    else
        book.codePage = 1200;
    while (auto r = records.Next()) {
        const QByteArray& d = r->data;
        switch (r->type) {
        case kEof:
            book.SortFormats();
            return book;
        case kCodePage:
            book.codePage = U16(d, 0);
            break;
        case kDateMode:
            book.from1904 = U16(d, 0) == 1;
            break;
        case kXf:
            book.xfFormats.push_back(U16(d, 2));
            break;
        case kFormat:
            if (book.version == 5) {
                const quint8 count = U8(d, 2);
                if (3 + count > d.size()) throw Damaged{};
                book.formats.emplace_back(U16(d, 0), book.Bytes(d.mid(3, count)));
            } else {
                book.formats.emplace_back(U16(d, 0), RecordText(book, d, 2, Continues(records)));
            }
            break;
        case kSst:
            ReadSharedStrings(book, d, Continues(records));
            break;
        case kBoundSheet:
            // The first worksheet (not a chart or macro sheet).
            if (book.firstSheet < 0 && U8(d, 5) == 0) {
                book.firstSheet = U32(d, 0);
                if (book.version == 5) {
                    const quint8 count = U8(d, 6);
                    if (7 + count > d.size()) throw Damaged{};
                    book.firstSheetName = book.Bytes(d.mid(7, count));
                } else {
                    Pieces p({d.mid(6)});
                    book.firstSheetName = p.Text(true);
                }
            }
            break;
        default:
            break;
        }
    }
    throw Damaged{};
}

class SheetCells {
public:
    explicit SheetCells(WorkbookReadSheet& sheet) : sheet_(sheet) {}
    void Put(quint32 row, quint32 col, QString value) {
        if (row >= quint32(MaxRows) || col >= quint32(MaxCols)) throw Damaged{};
        if (row >= sheet_.rows.size()) sheet_.rows.resize(size_t(row) + 1);
        auto& cells = sheet_.rows[row];
        if (col >= cells.size()) {
            allocated_ += qint64(col) + 1 - qint64(cells.size());
            if (allocated_ > MaxCells) throw TooLarge{};
            cells.resize(size_t(col) + 1);
        }
        cells[col].value = std::move(value);
        sheet_.colCount = std::max(sheet_.colCount, int(col) + 1);
    }

private:
    WorkbookReadSheet& sheet_;
    qint64 allocated_ = 0;
};

void ReadSheet(const Book& book, Records& records, WorkbookReadSheet& sheet) {
    SheetCells cells(sheet);
    const auto bof = records.Next();
    if (!bof || bof->type != kBof) throw Damaged{};
    // A formula whose result is a text takes it from the STRING record after it.
    std::optional<std::pair<quint16, quint16>> pendingText;
    int depth = 1;
    while (auto r = records.Next()) {
        const QByteArray& d = r->data;
        switch (r->type) {
        case kBof:
            ++depth; // an embedded chart's records
            break;
        case kEof:
            if (--depth == 0) return;
            break;
        default:
            break;
        }
        if (depth > 1) continue; // values of the chart, not of the sheet
        switch (r->type) {
        case kDimensions:
            break;
        case kLabelSst: {
            const quint32 index = U32(d, 6);
            if (index >= book.strings.size()) throw Damaged{};
            cells.Put(U16(d, 0), U16(d, 2), book.strings[index]);
            break;
        }
        case kLabel:
        case kRString:
            cells.Put(U16(d, 0), U16(d, 2), RecordText(book, d, 6, Continues(records)));
            break;
        case kNumber:
            cells.Put(U16(d, 0), U16(d, 2), book.NumberCell(F64(d, 6), U16(d, 4)));
            break;
        case kRk:
            cells.Put(U16(d, 0), U16(d, 2), book.NumberCell(RkValue(U32(d, 6)), U16(d, 4)));
            break;
        case kMulRk: {
            const quint16 row = U16(d, 0), first = U16(d, 2);
            const qint64 count = (d.size() - 6) / 6;
            for (qint64 k = 0; k < count; ++k)
                cells.Put(row, first + quint32(k),
                          book.NumberCell(RkValue(U32(d, 4 + 6 * k + 2)), U16(d, 4 + 6 * k)));
            break;
        }
        case kBlank:
            cells.Put(U16(d, 0), U16(d, 2), QString());
            break;
        case kMulBlank: {
            const quint16 row = U16(d, 0), first = U16(d, 2);
            const qint64 count = (d.size() - 6) / 2;
            for (qint64 k = 0; k < count; ++k)
                cells.Put(row, first + quint32(k), QString());
            break;
        }
        case kBoolErr:
            // A truth value reads as 1 or 0; an error value leaves the cell empty.
            cells.Put(U16(d, 0), U16(d, 2), U8(d, 7) == 0 ? QString::number(U8(d, 6)) : QString());
            break;
        case kFormula: {
            const quint16 row = U16(d, 0), col = U16(d, 2);
            pendingText.reset();
            if (U16(d, 12) != 0xFFFF) {
                cells.Put(row, col, book.NumberCell(F64(d, 6), U16(d, 4)));
            } else if (U8(d, 6) == 0) {
                pendingText.emplace(row, col);
                cells.Put(row, col, QString());
            } else if (U8(d, 6) == 1) {
                cells.Put(row, col, QString::number(U8(d, 8)));
            } else {
                cells.Put(row, col, QString());
            }
            break;
        }
        case kString:
            if (pendingText)
                cells.Put(pendingText->first, pendingText->second,
                          RecordText(book, d, 0, Continues(records)));
            pendingText.reset();
            break;
        default:
            break;
        }
    }
    throw Damaged{}; // the sheet never ends
}

} // namespace

WorkbookReadSheet ReadFirstSheet(const QString& path) {
    // Asked of the path without opening it: a plain file too large is a grid too large.
    if (const QFileInfo info(path); info.isFile() && info.size() > MaxFileBytes)
        throw ConvertError(QStringLiteral("グリッドが大き過ぎて読み込めません｡\r\n( %1 )").arg(path));
    return ParseFirstSheet(filebytes::Read(path, MaxFileBytes), path);
}

WorkbookReadSheet ParseFirstSheet(const QByteArray& file, const QString& path) {
    const ConvertError tooLarge(QStringLiteral("グリッドが大き過ぎて読み込めません｡\r\n( %1 )").arg(path));
    if (file.size() > MaxFileBytes) throw tooLarge;
    const ConvertError damaged(QStringLiteral("ﾜｰｸﾌﾞｯｸを読み込めません｡\r\n( %1 )").arg(path));
    std::optional<QByteArray> stream = compoundfile::ReadStream(file, QStringLiteral("Workbook"));
    if (!stream) stream = compoundfile::ReadStream(file, QStringLiteral("Book"));
    if (!stream) throw damaged;
    try {
        Records records(*stream);
        const Book book = ReadGlobals(records);
        WorkbookReadSheet sheet;
        if (book.firstSheet < 0) throw Damaged{};
        sheet.name = book.firstSheetName;
        records.Seek(book.firstSheet);
        ReadSheet(book, records, sheet);
        return sheet;
    } catch (const Damaged&) {
        throw damaged;
    } catch (const TooLarge&) {
        throw tooLarge;
    }
}

} // namespace xlsfile
