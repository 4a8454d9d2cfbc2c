/*
 * Writes the catalogue of a building use as numbered text lines and then reads each line back into
 * a catalogue entry. The lines of block 100 come first, then the sections of the use, whose steps
 * place single lines, blanks, material families and end marks. The append routines take the last
 * serial used and return the new one, so a caller that drops the result would number the next line
 * twice within its block. Writer and parser are tied by byte position: six digits of serial, five
 * of code, a blank, then the name.
 */
#include "catalogue/DListBuilder.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"

#include <limits>

namespace dlist {

namespace {

constexpr int kMechanicalBlank = 10989;
constexpr int kElectricalBlank = 30989;
// Blocks from 500 on belong to the electrical trade.
constexpr int kFirstElectricalSerial = 500000;

// The name of the end mark is cut to its 15 squares; the "15" after them never reaches an entry.
constexpr char16_t kMechanicalEndMark[] = u"10989 ■□■□■□■□■□■□■□■15";
constexpr char16_t kElectricalEndMark[] = u"30989 ■□■□■□■□■□■□■□■15";
constexpr char16_t kMechanicalBlankLine[] = u"10989   ";
constexpr char16_t kElectricalBlankLine[] = u"30989   ";

// Refuses to count past the largest int, where adding 1 would be undefined behaviour in C++.
int nextSerial(int counter) {
    if (counter == std::numeric_limits<int>::max())
        throw RangeError(QStringLiteral("カタログの連番があふれました (%1)").arg(counter));
    return counter + 1;
}

// A null or empty text in a table is a blank line.
int appendTableLine(QStringList& source, int counter, const char16_t* text) {
    if (text == nullptr || *text == u'\0') return AddDListBlankLine(source, counter);
    return AddDListLine(source, counter, QStringView(text));
}

// Control characters and the ordinary blank have codes up to 32; a full-width blank (U+3000) lies
// above that and stays in the name.
bool isTrimmed(QChar c) {
    return c.unicode() <= 32;
}

QStringView trimmed(QStringView text) {
    while (!text.isEmpty() && isTrimmed(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isTrimmed(text.back()))
        text.chop(1);
    return text;
}

// The decimal number of a field, 0 for text that is not one.
int fieldNumber(QStringView field) {
    bool ok = false;
    const int value = trimmed(field).toInt(&ok, 10);
    return ok ? value : 0;
}

// Walks a line by the bytes of its code page 932 form and hands out the characters of its byte
// fields, whole characters only as bytetext::Mid cuts: a character that starts before a field or
// would end after it is left out. Fields are asked for in rising order.
class ByteFields {
public:
    explicit ByteFields(QStringView line) : m_line(line) {}

    // The characters of bytes [first, last), 0-based.
    QStringView Field(int first, int last) {
        // Passes over characters until one starts at or after first. A double-byte character at
        // byte 11 ends at 13, so Field(12, 42) begins at 13 and neither half is returned.
        // Characters of width 0 are skipped here too, but taken once the field has begun.
        while (m_i < m_line.size() && (width() == 0 || m_pos < first))
            step();
        const qsizetype from = m_i;
        // A double-byte character at byte 41 would end at 43, past 42, so it ends the field.
        while (m_i < m_line.size() && m_pos + width() <= last)
            step();
        return m_line.sliced(from, m_i - from);
    }

private:
    int width() const { return bytetext::CharBytes(m_line.at(m_i)); }
    void step() {
        m_pos += width();
        ++m_i;
    }

    QStringView m_line;
    qsizetype m_i = 0;
    int m_pos = 0;
};

} // namespace

// The text follows the serial without a separator: counter 300000 and "31001 GP 16 露出" give
// "30000131001 GP 16 露出". The parser can split this only while the serial has exactly six digits.
int AddDListLine(QStringList& source, int counter, QStringView text) {
    const int serial = nextSerial(counter);
    char16_t digits[12];
    int n = 0;
    // The digits come out lowest first and are appended in reverse below. Widening to qint64 lets
    // the smallest int be negated without overflow, and the test n == 0 writes one digit for 0.
    for (unsigned v = unsigned(serial < 0 ? -qint64(serial) : serial); v != 0 || n == 0; v /= 10)
        digits[n++] = char16_t(u'0' + v % 10);
    if (serial < 0) digits[n++] = u'-';
    QString line;
    line.reserve(n + text.size());
    while (n > 0)
        line.append(QChar(digits[--n]));
    line.append(text);
    source.append(std::move(line));
    return serial;
}

// The counter tested is the serial of the line before: 500000 still gives 10989, 500001 gives
// 30989.
int AddDListBlankLine(QStringList& source, int counter) {
    return AddDListLine(source, counter,
                        counter <= kFirstElectricalSerial ? kMechanicalBlankLine : kElectricalBlankLine);
}

int AddDListEndMark(QStringList& source, int counter, bool electrical) {
    return AddDListLine(source, counter, electrical ? kElectricalEndMark : kMechanicalEndMark);
}

int AppendFamily(QStringList& source, int counter, const Family& family, int maxSize, int yotoKind) {
    // The list for the other kinds is written whole; maxSize has no effect on it.
    if (family.otherLines != nullptr && yotoKind != 0) {
        for (int i = 0; i < family.otherLineCount; ++i)
            counter = appendTableLine(source, counter, family.otherLines[i]);
        return counter;
    }
    int cut = 0;
    for (int i = 0; i < family.lineCount; ++i) {
        counter = appendTableLine(source, counter, family.lines[i]);
        if (maxSize == 0 || i >= family.runEnd) continue;
        // The index cut only moves forward, so the cuts of a family must stand in rising line
        // order.
        while (cut < family.cutCount && family.cuts[cut].line < i)
            ++cut;
        if (cut < family.cutCount && family.cuts[cut].line == i && family.cuts[cut].size == maxSize)
            i = family.runEnd - 1;
    }
    return counter;
}

int AppendSection(QStringList& source, const Section& section, int yotoKind) {
    const bool electrical = section.block * 1000 >= kFirstElectricalSerial;
    // The counter starts afresh from the block number, so the serials do not depend on the
    // sections written before. A block has room for 999 lines; one more would take a serial of the
    // next block.
    int counter = section.block * 1000;
    if (section.title != nullptr) {
        const char16_t* title =
            yotoKind != 0 && section.otherKindsTitle != nullptr ? section.otherKindsTitle : section.title;
        counter = AddDListLine(source, counter, title);
    }
    // A kind step stays in force until the next kind step and so governs the steps between them.
    bool active = true;
    for (int s = 0; s < section.stepCount; ++s) {
        const SectionStep& step = section.steps[s];
        switch (step.step) {
        case Step::KindZero:
            active = yotoKind == 0;
            continue;
        case Step::OtherKinds:
            active = yotoKind != 0;
            continue;
        case Step::AllKinds:
            active = true;
            continue;
        default:
            break;
        }
        if (!active) continue;
        switch (step.step) {
        case Step::Line:
            counter = AddDListLine(source, counter, step.text);
            break;
        case Step::Repeat:
            for (int n = 0; n < step.count; ++n)
                counter = AddDListLine(source, counter, step.text);
            break;
        case Step::Blanks:
            for (int n = 0; n < step.count; ++n)
                counter = AddDListBlankLine(source, counter);
            break;
        case Step::Family:
            // For a family the count of the step is its size limit, not a number of repetitions.
            counter = AppendFamily(source, counter, *step.family, step.count, yotoKind);
            break;
        case Step::EndMark:
            counter = AddDListEndMark(source, counter, electrical);
            break;
        default:
            break;
        }
    }
    // A work item's section closes with a blank line and the end mark; the trade header blocks place
    // their own end mark.
    if (section.title != nullptr) {
        counter = AddDListBlankLine(source, counter);
        counter = AddDListEndMark(source, counter, electrical);
    }
    return counter;
}

QStringList RoomTitleArray(int yotoKind, const QStringList& roomTypes, int sanitaryGridColumns) {
    if (yotoKind != 0 && yotoKind != 2) return {};
    QStringList titles;
    for (int i = 0; i < sanitaryGridColumns; ++i)
        titles.append(QString());
    auto place = [&](int position, const QString& title) {
        if (position >= titles.size())
            throw RangeError(QStringLiteral("用途名の数が列数を超えています (%1)").arg(position));
        titles[position] = title;
    };
    for (int i = 0; i < roomTypes.size(); ++i)
        place(2 + 2 * i, roomTypes.at(i));
    // With three room types the titles take positions 2, 4 and 6 and this one takes 8, so at least
    // nine columns are needed.
    if (yotoKind == 0) place(2 + 2 * int(roomTypes.size()), QStringLiteral("共用"));
    return titles;
}

int BuildBukenVarLines(QStringList& source, int counter, const QStringList& roomTitles) {
    auto runOfTitles = [&](int firstCode, const QString& word) {
        int i = 0;
        // The position goes up by two while the code goes up by one: ten columns give positions 2,
        // 4, 6 and 8 and, for the counts, codes 101 to 104. An empty title still gets its line,
        // which keeps codes and positions in step.
        for (int j = 2; j < roomTitles.size(); j += 2, ++i) {
            const QString code = QStringLiteral("%1").arg(firstCode + i, 5, 10, QLatin1Char('0'));
            counter = AddDListLine(source, counter, QString(code + u' ' + word + u' ' + roomTitles.at(j)));
        }
    };
    runOfTitles(101, QStringLiteral("個数"));
    counter = AddDListLine(source, counter, u"00200 【 個数END 】");
    runOfTitles(301, QStringLiteral("[m2]"));
    counter = AddDListLine(source, counter, u"00400 【 面積END 】");
    const FixedVarLines fixed = BukenVarLines();
    for (int i = 0; i < fixed.count; ++i)
        counter = AddDListLine(source, counter, fixed.lines[i]);
    return counter;
}

void BuildDListLines(QStringList& source, int yotoKind, const QStringList& roomTitles) {
    source.clear();
    source.reserve(10000);
    // The returned counter is not needed, since each section starts from its own block.
    BuildBukenVarLines(source, 100000, roomTitles);
    const SectionList sections = SectionsOfKind(yotoKind);
    for (int i = 0; i < sections.count; ++i)
        AppendSection(source, *sections.sections[i], yotoKind);
}

DListLine ParseDListLine(QStringView line) {
    ByteFields fields(line);
    DListLine parsed;
    parsed.serial = fieldNumber(fields.Field(0, 6));
    parsed.code = fieldNumber(fields.Field(6, 11));
    parsed.name = trimmed(fields.Field(12, 42)).toString();
    return parsed;
}

void BuildDList(TDataRecList& list, QStringList& source, int yotoKind, const QStringList& roomTitles) {
    BuildDListLines(source, yotoKind, roomTitles);
    for (const QString& line : source) {
        DListLine parsed = ParseDListLine(line);
        list.Add(std::make_unique<TDataRec>(parsed.serial, parsed.code, 0, std::move(parsed.name)));
    }
}

} // namespace dlist
