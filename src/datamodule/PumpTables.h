#pragma once

#include "trades/sanitary/FirePumpModelTable.h"
#include "trades/sanitary/WaterPumpModelTable.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The pump performance tables shipped beside the masters in Vam_Data, one plain CSV file per
// selection (README, "Pump performance data"). Each file has a header line of column names and one
// line per model in the order the selection tries them; empty lines and lines starting with '#'
// are skipped. A line with the code alone, or a model left out, has no data.
struct PumpModelTables {
    WaterPumpModelTable water = WaterPumpModelsWithoutData();
    FirePumpModelTable fire = FirePumpModelsWithoutData();
};

// The tables, one file each.
enum class PumpTableKind { Booster, Parallel, UnitCtrl, Lift, Fire };

// The file name of a table in Vam_Data.
QString PumpTableFileName(PumpTableKind kind);

// Reads one table file's bytes (code page 932) into its part of tables. On a fault nothing is
// changed and error holds the reason in Japanese with the line number ("3 行目: ..."); the file's
// name is the caller's to add.
bool ReadPumpTable(PumpTableKind kind, const QByteArray& bytes, PumpModelTables& tables, QString& error);

// The largest table file that is read: the shipped tables hold a few kilobytes each, a file beyond
// this is no pump table and is refused before its bytes are read.
constexpr qint64 kPumpTableMaxBytes = 1024 * 1024;

// Reads the table file at path into its part of tables, as ReadPumpTable does with its bytes. A
// file that is missing, is no plain file (a pipe, a device, ...), cannot be read, is larger than
// maxBytes or is faulty is refused: nothing is changed and error holds the reason (the file's name
// is the caller's to add).
bool ReadPumpTableFile(PumpTableKind kind, const QString& path, PumpModelTables& tables, QString& error,
                       qint64 maxBytes = kPumpTableMaxBytes);

// Runs one table's reading, which returns its refusal reason or an empty text; a reading that
// fails by an exception (memory running out, ...) gives the reason of that failure instead, so
// that the other tables are still read.
QString GuardedPumpTableRead(const std::function<QString()>& read);
