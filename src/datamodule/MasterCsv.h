#pragma once

#include "platform/Field.h"
#include "platform/FieldValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class ClientDataSet;

// The master CSV file of the materials page: one line per material record, no header line, the
// nine fields code, cd, pmei, mei, siyo, tai, tan, bu, biko as their plain texts, each in double
// quotes with its inner quotes doubled, "," between, CR LF line ends, code page 932.
namespace mastercsv {

constexpr int kFieldCount = 9;
const QStringList& FieldNames();

// The nine texts of the dataset's current record (integers in decimal, numbers in general
// format, an empty field as an empty text).
QStringList RecordTexts(ClientDataSet& dataSet);

// The file's bytes. ConvertError naming the line when a text has no code page 932 form.
QByteArray Build(const std::vector<QStringList>& rows);

// One row of a file: the line it begins on and its fields.
struct Row {
    int line = 0; // counted from 1, as an editor shows the file
    QStringList fields;
    // Read as the nine fields of a record, the usual way or as an older line. A line that only
    // the grid's reader takes (a quote missing or astray) is not: its fields may be shifted.
    bool record = false;
    // No record because the usual reading met a quote out of place (else: for its count of fields).
    bool quoteAstray = false;
};

// The rows of a file. Earlier versions wrote inner quotes as they were, so that a name with an
// inch mark ("1/2"") could not be told from a field boundary by the usual reading. A line is read
// the usual way when that gives the nine fields; else as such an older line (its fields split at
// the "," between closing and opening quotes) when that gives nine; else as the grid's CSV reader
// reads it, as no record. Lines that hold nothing but empty fields are left out. ConvertError, naming the
// path and the line, for bytes that are not code page 932.
std::vector<Row> Parse(const QByteArray& bytes, const QString& path);

// A row read as the values of a record, or why it cannot be one.
struct Reading {
    // The nine fields in the order of FieldNames(): code and cd as integers, tan as a currency
    // amount, bu as a number, the texts as they are; an empty number is null, as the export writes
    // an empty field. Empty when the row is refused: such a row must leave its record as it is.
    std::vector<FieldValue> values;
    // Why the row is no record, to follow its line ("行 N: "); empty when it is one.
    QString refusal;
    // The row's code when its first field reads as one, whether the row is taken or refused.
    std::optional<qint32> code;
};
Reading ReadRecord(const Row& row);

// The name of a field (by its place in FieldNames()) as the master grids head its column.
QString FieldCaption(int field);

// A text of a record longer than its field in the master keeps it.
struct LongText {
    int field = 0; // its place in FieldNames()
    int width = 0; // what the master's field keeps, in bytes of code page 932
};

// A text of a record holding a character that the master's file cannot keep.
struct ControlCharacter {
    int field = 0; // its place in FieldNames()
    int code = 0;  // the character's code
};

// The first control character of the values' texts that the master's file refuses; a tab and a
// line break are kept. Nothing when there is none.
std::optional<ControlCharacter> FirstControlCharacter(const std::vector<FieldValue>& values);

// The first text of the values that the master's field of the same name would cut: a String(n)
// field keeps n bytes of code page 932. Nothing when every text fits.
std::optional<LongText> FirstLongText(const std::vector<FieldValue>& values,
                                      const std::vector<FieldDef>& masterDefs);

} // namespace mastercsv
