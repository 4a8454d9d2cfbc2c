/*
 * Saves a Workbook as an .xlsx file through libxlsxwriter and reads such a file back into sheets
 * of cell values and formulas through minizip and QXmlStreamReader. Saving builds the whole
 * workbook in a temporary file beside the target, measures its unpacked parts and only then
 * renames it over the target, so a failure before the rename leaves the old file as it was.
 * Reading works on bytes already in memory: minizip reaches them through the Memory callbacks, and
 * ZipReader unpacks one named part at a time. Parse needs the relationships before the sheet list
 * and the shared strings before the cells, since each later part refers to the earlier ones by id
 * or index. Content that cannot be read ends in a ConvertError, a refused save in a FileError.
 */
#include "platform/XlsxFile.h"

#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <unzip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace xlsxfile {

namespace {

// --- Writing ---

lxw_color_t ColorOf(const QColor& c) {
    // Packs the colour as 0xRRGGBB, so red 255, green 128, blue 0 gives 0xFF8000; the alpha part
    // is dropped.
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

// Sets only what the style states and leaves the rest at the library's defaults. The format
// belongs to the workbook and is freed with it, so callers must not free it or use it after the
// workbook is closed.
lxw_format* MakeFormat(lxw_workbook* wb, const WorkbookStyle& s) {
    lxw_format* f = workbook_add_format(wb);
    if (!f) return nullptr;
    if (!s.numFormat.isEmpty()) format_set_num_format(f, s.numFormat.toUtf8().constData());
    if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
    if (s.fontColor.isValid()) format_set_font_color(f, ColorOf(s.fontColor));
    if (s.fill.isValid()) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, ColorOf(s.fill));
    }
    switch (s.align) {
    case WorkbookStyle::Align::Left:
        format_set_align(f, LXW_ALIGN_LEFT);
        break;
    case WorkbookStyle::Align::Center:
        format_set_align(f, LXW_ALIGN_CENTER);
        break;
    case WorkbookStyle::Align::Right:
        format_set_align(f, LXW_ALIGN_RIGHT);
        break;
    case WorkbookStyle::Align::Default:
        break;
    }
    return f;
}

QString ErrorText(lxw_error e) {
    return QString::fromUtf8(lxw_strerror(e));
}

// Writes columns, then rows, then cells. `formats` is indexed by the style numbers that columns,
// rows and cells carry, so it must be in the order of the book's styles. The first cell the
// library refuses ends the save with a FileError.
void WriteSheet(lxw_workbook* wb, const WorkbookSheet& sheet, const std::vector<lxw_format*>& formats,
                lxw_format* blank) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.Name().toUtf8().constData());
    if (!ws) throw FileError(QStringLiteral("ｼｰﾄ名が使えません｡( %1 )").arg(sheet.Name()));
    // A style number outside the list, -1 included, gives null, which the library takes as no
    // format.
    auto format = [&](int style) {
        return style >= 0 && style < int(formats.size()) ? formats[size_t(style)] : nullptr;
    };
    const auto& columns = sheet.Columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        const WorkbookSheet::Column& col = columns[c];
        // A negative width means that none was set and 0 means a hidden column; a column with
        // neither width nor style needs no entry.
        if (col.widthPx < 0 && col.style < 0) continue;
        lxw_row_col_options hidden{};
        hidden.hidden = col.widthPx == 0 ? 1 : 0;
        // The call below sets a width in any case, so a column that has only a style gets 64
        // pixels, the usual default width.
        const int px = col.widthPx < 0 ? 64 : col.widthPx;
        worksheet_set_column_pixels_opt(ws, lxw_col_t(c), lxw_col_t(c), uint32_t(px), format(col.style),
                                        &hidden);
    }
    const auto& rowLooks = sheet.RowLooks();
    for (size_t r = 0; r < rowLooks.size(); ++r) {
        if (rowLooks[r].heightPx < 0 && rowLooks[r].style < 0) continue;
        // Row heights are stored in points, and at 96 pixels to the inch a pixel is 0.75 points:
        // 20 pixels become 15.
        const double points = rowLooks[r].heightPx < 0 ? LXW_DEF_ROW_HEIGHT : rowLooks[r].heightPx * 0.75;
        worksheet_set_row(ws, lxw_row_t(r), points, format(rowLooks[r].style));
    }
    for (int r = 0; r < sheet.RowCount(); ++r) {
        for (int c = 0; c < sheet.ColCount(); ++c) {
            const WorkbookCell& cell = sheet.Cell(r, c);
            int style = cell.style;
            // A cell in the file carries its own style, so one without a style takes its column's
            // here; the row's style is not consulted. The result may still be -1, and then the
            // cell gets no format.
            if (style < 0 && c < int(columns.size())) style = columns[size_t(c)].style;
            lxw_format* f = format(style);
            lxw_error e = LXW_NO_ERROR;
            switch (cell.kind) {
            case WorkbookCell::Kind::Empty:
                // A blank keeps the sheet's extent as the grid's, so that a file reads back its size.
                if (sheet.WritesBlanks())
                    e = worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), f ? f : blank);
                break;
            case WorkbookCell::Kind::Text:
                e = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cell.text.toUtf8().constData(), f);
                break;
            case WorkbookCell::Kind::Number:
                e = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell.number, f);
                break;
            case WorkbookCell::Kind::Formula:
                // The cached result goes into the file beside the formula, so a program that does
                // not recalculate still has a value to show.
                if (cell.cachedIsText)
                    e = worksheet_write_formula_str(ws, lxw_row_t(r), lxw_col_t(c),
                                                    cell.text.toUtf8().constData(), f,
                                                    cell.cachedText.toUtf8().constData());
                else
                    e = worksheet_write_formula_num(ws, lxw_row_t(r), lxw_col_t(c),
                                                    cell.text.toUtf8().constData(), f, cell.number);
                break;
            }
            // Reached, for instance, when a text is longer than the 32767 characters a cell can
            // hold. The message gives the place as a spreadsheet does: row 11 and column 1 read as
            // B12.
            if (e != LXW_NO_ERROR)
                throw FileError(QStringLiteral("ｾﾙに書き込めません｡( %1!%2%3: %4 )")
                                    .arg(sheet.Name(), ColumnName(c))
                                    .arg(r + 1)
                                    .arg(ErrorText(e)));
        }
    }
}

// Acts only when an exception leaves Write while it still holds the workbook; on the normal path
// workbook_close does the freeing.
struct WorkbookCloser {
    void operator()(lxw_workbook* wb) const {
        // Freed without writing: the temporary file is removed by the caller.
        if (wb) lxw_workbook_free(wb);
    }
};

// The size of the largest part of the workbook file once unpacked; -1 when the file cannot be
// opened as a workbook.
qint64 LargestPart(const QByteArray& path) {
    unzFile zip = unzOpen64(path.constData());
    if (!zip) return -1;
    qint64 largest = 0;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        // The unpacked size comes from the archive's directory, so nothing is unpacked to learn
        // it.
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            largest = -1;
            break;
        }
        largest = std::max(largest, qint64(info.uncompressed_size));
    }
    unzClose(zip);
    return largest;
}

} // namespace

// Column letters count in base 26 without a zero digit, hence the n - 1 at each step. Column 27
// starts with n = 28: 27 % 26 = 1 gives B, then n = 27 / 26 = 1 gives A, so the name is AB.
QString ColumnName(int col) {
    QString name;
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// Throws FileError when the target refuses replacement, when writing fails or when a part of the
// new workbook unpacks to more than the limit checked against maxPartBytes. Until the rename each
// of these leaves the target untouched, and the temporary file goes with `temp`.
void Write(const Workbook& book, const QString& path, qint64 maxPartBytes) {
    // A symbolic link stays a link: the file it leads to is replaced, beside which the temporary
    // file is written so that the rename stays within one folder.
    const QString file = filebytes::WriteTarget(path);
    const QFileInfo target(file);
    // The message names the file and the reason, read from errno right after the failing call.
    const auto refused = [&path](const QString& reason) {
        return FileError(QStringLiteral("ファイルに書き込めません｡\r\n( %1 )\r\n%2").arg(path, reason));
    };
    const auto failed = [&refused](int errorNumber, const QString& systemText) {
        return refused(filebytes::FailureReason(errorNumber, systemText, true));
    };
    // The new file is renamed over the old one, which the folder allows also where the user has
    // write-protected the file: the file is asked first, as every other save does.
    const QString refusal = filebytes::ReplaceRefusal(file);
    if (!refusal.isEmpty()) throw refused(refusal);
    QTemporaryFile temp(
        target.absoluteDir().filePath(QStringLiteral(".~") + target.fileName() + QStringLiteral(".XXXXXX")));
    // Cleared so that a value left by some earlier call is not reported as the reason; the same
    // holds for the resets further down.
    errno = 0;
    if (!temp.open()) throw failed(errno, temp.errorString());
    // The library opens the path by itself. `temp` keeps the name and the duty to remove the file
    // when it goes out of scope.
    temp.close();
    const QByteArray tempPath = QFile::encodeName(temp.fileName());

    errno = 0;
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new(tempPath.constData()));
    if (!wb) throw failed(errno, QString());
    // The position here is the style number, so a null from MakeFormat is pushed too: skipping it
    // would shift the styles after it.
    std::vector<lxw_format*> formats;
    for (const WorkbookStyle& s : book.Styles())
        formats.push_back(MakeFormat(wb.get(), s));
    // The library skips a blank cell that has no format, so blanks without a style are given this
    // plain one to be written at all.
    lxw_format* blank = workbook_add_format(wb.get());
    for (const WorkbookSheet& sheet : book.Sheets())
        WriteSheet(wb.get(), sheet, formats, blank);
    errno = 0;
    // The file is written here, not by the calls before. workbook_close frees the workbook even
    // when it fails, so ownership is released first; otherwise the unique_ptr would free it a
    // second time.
    const lxw_error closed = workbook_close(wb.release());
    if (closed != LXW_NO_ERROR) throw failed(errno, ErrorText(closed));
    // A workbook that its reading would refuse replaces no file: the temporary file goes.
    const qint64 largest = LargestPart(tempPath);
    // A file just written that cannot be opened as an archive has no system error of its own, so
    // it is reported as a general input/output error.
    if (largest < 0) throw failed(EIO, QString());
    if (const QString refusal = filebytes::WriteSizeRefusal(largest, maxPartBytes); !refusal.isEmpty())
        throw refused(refusal);

    // The new file takes the old one's permissions, or the usual ones of a new file.
    const QFileDevice::Permissions permissions = target.exists()
                                                     ? QFile::permissions(file)
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Done before the rename, so that the file does not appear under its final name with the
    // narrower permissions of a temporary file.
    QFile::setPermissions(temp.fileName(), permissions);
    errno = 0;
    if (std::rename(tempPath.constData(), QFile::encodeName(file).constData()) != 0) {
        // Kept at once, because building the message can itself change errno.
        const int errorNumber = errno;
        throw failed(errorNumber, QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
    // After the rename nothing is left under the temporary name, so the destructor must not try to
    // remove it.
    temp.setAutoRemove(false);
}

// --- Reading ---

namespace {

// The workbook's bytes as minizip's file: a workbook is read whole and bounded like every other
// file the program reads, and only then unpacked, so that no path is opened by the unpacking.
struct ZipMemory {
    // Not owned: the bytes must outlive the archive opened on them. `at` stays within 0 and their
    // size, because MemorySeek refuses places beyond and MemoryRead stops at the end.
    const QByteArray* bytes = nullptr;
    ZPOS64_T at = 0;
};

// The ZipMemory given as `opaque` serves as the open stream as well, and the file name is ignored.
// minizip asks with flags beside the access mode, so these are masked off before the mode is
// compared; anything but plain reading is refused.
voidpf ZCALLBACK MemoryOpen(voidpf opaque, const void*, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    static_cast<ZipMemory*>(opaque)->at = 0;
    return opaque;
}

// Gives fewer bytes than asked for near the end and 0 at it. With 100 bytes in all and `at` at 90,
// a request for 64 copies 10 and the next one none.
uLong ZCALLBACK MemoryRead(voidpf, voidpf stream, void* buf, uLong size) {
    ZipMemory& memory = *static_cast<ZipMemory*>(stream);
    const ZPOS64_T total = ZPOS64_T(memory.bytes->size());
    const ZPOS64_T n = memory.at >= total ? 0 : std::min<ZPOS64_T>(size, total - memory.at);
    if (n > 0) std::memcpy(buf, memory.bytes->constData() + memory.at, size_t(n));
    memory.at += n;
    return uLong(n);
}

// Fills its place in the function table; an archive opened for reading has nothing to write.
uLong ZCALLBACK MemoryWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T ZCALLBACK MemoryTell(voidpf, voidpf stream) {
    return static_cast<ZipMemory*>(stream)->at;
}

// Returns 0 when moved and -1 when refused, leaving the position as it was. The offset is
// unsigned, so from the end only 0 is accepted. The bound is tested by subtraction because base +
// offset could wrap around: with 100 bytes, base 90 and offset 20, 90 > 80 refuses the move.
long ZCALLBACK MemorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    ZipMemory& memory = *static_cast<ZipMemory*>(stream);
    const ZPOS64_T total = ZPOS64_T(memory.bytes->size());
    ZPOS64_T base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = memory.at;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = total;
        break;
    default:
        return -1;
    }
    // A damaged directory may point anywhere: a place outside the bytes is refused.
    if (offset > total || base > total - offset) return -1;
    memory.at = base + offset;
    return 0;
}

// Nothing to release, as the bytes belong to the caller.
int ZCALLBACK MemoryClose(voidpf, voidpf) {
    return 0;
}

int ZCALLBACK MemoryError(voidpf, voidpf) {
    return 0;
}

// An open archive with one current entry, which Has and Part both move, so an entry must be
// finished before another is looked up. It refers to the caller's bytes without copying them; they
// must live as long as the reader.
class ZipReader {
public:
    ZipReader(const QByteArray& bytes, const QString& path) : m_path(path), m_memory{&bytes, 0} {
        zlib_filefunc64_def functions{MemoryOpen, MemoryRead,  MemoryWrite, MemoryTell,
                                      MemorySeek, MemoryClose, MemoryError, &m_memory};
        // The name is empty because MemoryOpen does not use it. minizip copies the function table,
        // so a local one is enough.
        m_zip = unzOpen2_64("", &functions);
        if (!m_zip) throw ConvertError(QStringLiteral("ﾜｰｸﾌﾞｯｸではありません｡\r\n( %1 )").arg(path));
    }
    ~ZipReader() {
        if (m_zip) unzClose(m_zip);
    }
    // minizip holds the address of m_memory, so the object must stay where it was built; deleting
    // the copies also rules out moves.
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Compares names with regard to case. When the part is found it also becomes the archive's
    // current entry, which Part relies on.
    bool Has(const QString& name) { return unzLocateFile(m_zip, name.toUtf8().constData(), 1) == UNZ_OK; }

    // Unpacks a whole part, or throws when it is absent, too large or not intact. The stated size
    // is checked against the limit before memory is asked for.
    QByteArray Part(const QString& name) {
        if (!Has(name)) throw Damaged(name);
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size > quint64(kMaxPartBytes) || unzOpenCurrentFile(m_zip) != UNZ_OK)
            throw Damaged(name);
        QByteArray bytes;
        bytes.resize(qsizetype(info.uncompressed_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const int n = unzReadCurrentFile(m_zip, bytes.data() + done, unsigned(bytes.size() - done));
            // 0 means the data ended early and a negative number an error; both leave `done`
            // short, which is caught below.
            if (n <= 0) break;
            done += n;
        }
        // Closing an entry that was read to its end also compares its checksum, so the result
        // counts as much as the length does.
        const int closed = unzCloseCurrentFile(m_zip);
        if (done != bytes.size() || closed != UNZ_OK) throw Damaged(name);
        return bytes;
    }

    // Only builds the exception; the caller throws it.
    ConvertError Damaged(const QString& part) const {
        return ConvertError(QStringLiteral("ﾜｰｸﾌﾞｯｸが壊れています｡( %1 )\r\n( %2 )").arg(part, m_path));
    }

private:
    QString m_path;
    ZipMemory m_memory;
    unzFile m_zip = nullptr;
};

// Texts escape characters that XML cannot hold as "_xHHHH_".
QString Unescape(const QString& text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    // Matches are taken from left to right without overlap, which keeps an escaped underscore
    // working: in "_x005F_x000D_" the first seven characters become "_", the remaining "x000D_" no
    // longer matches, and the result is the literal text "_x000D_".
    for (auto it = escaped.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

// The text of an element and its runs, without the phonetic guides of Japanese texts.
QString ReadRichText(QXmlStreamReader& xml) {
    // The reader must stand on the element's start tag and is left on its end tag, so the caller's
    // loop goes on behind it. The name is copied because the reader's own changes with each step.
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return Unescape(text);
}

// "B12" → row 11, column 1; false for anything else.
bool ParseRef(const QString& ref, int& row, int& col) {
    int c = 0, i = 0;
    // At most three letters are taken, which keeps the number small; a fourth is left to the row
    // part and fails there as no number.
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z' && i < 3)
        c = c * 26 + (ref[i++].unicode() - u'A' + 1);
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // The limits are those of the format, 1048576 rows and 16384 columns: XFD gives 24 * 676 + 6 *
    // 26 + 4 = 16384 and is the last one accepted. On false, row and col are left unchanged.
    if (i == 0 || !ok || r < 1 || r > 1048576 || c > 16384) return false;
    row = r - 1;
    col = c - 1;
    return true;
}

// Malformed XML also ends a loop that runs until atEnd, so this must follow each such loop;
// without it a part that breaks off would pass for a short one.
void Check(const QXmlStreamReader& xml, ZipReader& zip, const QString& part) {
    if (xml.hasError()) throw zip.Damaged(part + QStringLiteral(": ") + xml.errorString());
}

// Targets are relative to the folder of the workbook part unless they start at the archive's root:
// "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml" and "/xl/a.xml" becomes "xl/a.xml".
// The path is cleaned because entries are found by their exact names, without resolving "..".
QString PartPath(const QString& target) {
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    return QDir::cleanPath(QStringLiteral("xl/") + target);
}

// Goes through the sheet's XML once and places each cell by its reference or, lacking one, next to
// the cell before. In row 3, a cell B3 followed by one without a reference fills columns 1 and 2
// of row index 2. Rows may differ in length, and colCount is the widest.
WorkbookReadSheet ReadSheet(ZipReader& zip, const QString& part, const QString& name,
                            const QStringList& shared) {
    WorkbookReadSheet sheet;
    sheet.name = name;
    QXmlStreamReader xml(zip.Part(part));
    int nextRow = 0;
    int row = -1, nextCol = 0;
    // Rows and cells grow on demand, so gaps stay as empty entries; a second cell at the same
    // place replaces the first.
    auto put = [&](int r, int c, WorkbookReadCell cell) {
        if (r >= int(sheet.rows.size())) sheet.rows.resize(size_t(r) + 1);
        auto& cells = sheet.rows[size_t(r)];
        if (c >= int(cells.size())) cells.resize(size_t(c) + 1);
        cells[size_t(c)] = std::move(cell);
        sheet.colCount = std::max(sheet.colCount, c + 1);
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row without a usable number follows the one before it.
            row = ok && r >= 1 && r <= 1048576 ? r - 1 : nextRow;
            nextRow = row + 1;
            nextCol = 0;
            // A row without cells still counts towards the sheet's height.
            if (row >= int(sheet.rows.size())) sheet.rows.resize(size_t(row) + 1);
        } else if (xml.name() == QLatin1String("c") && row >= 0) {
            int r = row, c = nextCol;
            const QString ref = xml.attributes().value(QLatin1String("r")).toString();
            // The cell's own reference outranks the running position, its row included; one that
            // cannot be read is damage, not a reason to guess.
            if (!ref.isEmpty() && !ParseRef(ref, r, c)) throw zip.Damaged(part);
            nextCol = c + 1;
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            WorkbookReadCell cell;
            QString raw;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("v"))
                    raw = xml.readElementText();
                else if (xml.name() == QLatin1String("f"))
                    cell.formula = xml.readElementText();
                else if (xml.name() == QLatin1String("is"))
                    raw = ReadRichText(xml);
            }
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = raw.toInt(&ok);
                // The cell holds only an index into the shared strings. Without a matching entry
                // its text is unknown, so the workbook is refused.
                if (!ok || index < 0 || index >= shared.size()) throw zip.Damaged(part);
                cell.value = shared[index];
            } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr")) {
                cell.value = Unescape(raw);
            } else if (type == QLatin1String("b")) {
                cell.value = raw == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("e") || raw.isEmpty()) {
                cell.value = raw;
            } else {
                bool ok = false;
                const double v = raw.toDouble(&ok);
                // The number is written anew, so its spelling in the file does not matter; what is
                // no number stays as it stands. The cell's style is not read, so a date comes out
                // as its serial number, unlike in the .xls reader.
                cell.value = ok ? WorkbookReadSheet::NumberText(v) : raw;
            }
            put(r, c, std::move(cell));
        }
    }
    Check(xml, zip, part);
    return sheet;
}

} // namespace

std::vector<WorkbookReadSheet> Read(const QString& path) {
    // The temporary bytes live until Parse returns, which is as long as its ZipReader needs them.
    return Parse(filebytes::Read(path), path);
}

std::vector<WorkbookReadSheet> Parse(const QByteArray& bytes, const QString& path) {
    ZipReader zip(bytes, path);
    if (!zip.Has(QStringLiteral("xl/workbook.xml")))
        throw ConvertError(QStringLiteral("ﾜｰｸﾌﾞｯｸではありません｡\r\n( %1 )").arg(path));

    // Relationship id to target: the sheet list names its sheets' parts only by these ids.
    QHash<QString, QString> targets;
    {
        const QString part = QStringLiteral("xl/_rels/workbook.xml.rels");
        QXmlStreamReader xml(zip.Part(part));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("Relationship"))
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               xml.attributes().value(QLatin1String("Target")).toString());
        Check(xml, zip, part);
    }
    QStringList shared;
    // The part is optional, as a workbook may have no shared texts; the list is then empty and a
    // cell that refers to it counts as damage.
    if (zip.Has(QStringLiteral("xl/sharedStrings.xml"))) {
        const QString part = QStringLiteral("xl/sharedStrings.xml");
        QXmlStreamReader xml(zip.Part(part));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
                shared << ReadRichText(xml);
        Check(xml, zip, part);
    }
    std::vector<WorkbookReadSheet> sheets;
    const QString part = QStringLiteral("xl/workbook.xml");
    QXmlStreamReader xml(zip.Part(part));
    std::vector<std::pair<QString, QString>> listed;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("sheet"))
            continue;
        QString id;
        // The id stands in a namespace whose prefix is up to the writing program, so it is found
        // by its local name; sheetId is a different name and does not match.
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.name() == QLatin1String("id")) id = a.value().toString();
        if (!targets.contains(id)) throw zip.Damaged(part);
        listed.emplace_back(xml.attributes().value(QLatin1String("name")).toString(),
                            PartPath(targets.value(id)));
    }
    Check(xml, zip, part);
    // Sheets are unpacked only after the whole list has been read and checked, and are returned in
    // the list's order.
    for (const auto& [name, sheetPart] : listed)
        sheets.push_back(ReadSheet(zip, sheetPart, name, shared));
    return sheets;
}

} // namespace xlsxfile
