#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The rows of a file. Earlier versions wrote inner quotes as they were, so that a name with an
// inch mark ("1/2"") could not be told from a field boundary by the usual reading. A line is read
// the usual way when that gives the nine fields; else as such an older line (its fields split at
// the "," between closing and opening quotes) when that gives nine; else as the grid's CSV reader
// reads it. ConvertError, naming the path, for bytes that are not code page 932.
std::vector<QStringList> Parse(const QByteArray& bytes, const QString& path);

} // namespace mastercsv
