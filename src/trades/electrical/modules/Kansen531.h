#pragma once

#include <QString>

class TFm1;

// The parts of work item 531, the trunk lines, shared by its apartment and office quantities and
// its summary.

// The feeder kind by name: 1 common, 2 emergency lighting, 0 dwelling lighting, 3 power and other,
// 4 anything else.
int KansenRowKind(const QString& name);
bool CalcKansenApartment(TFm1& fm1);
bool CalcKansenOffice(TFm1& fm1);
// By cable size: a dwelling feeder's earth wire, buried and flexible conduit, and its width in the
// riser [mm] (returned); a common feeder's earth wire and buried conduit, and its exposed conduit
// (returned). Distance is the buried run to a separate electrical building [m].
int KansenDwellingParts(TFm1& fm1, int size, int& earthCode, int& distance, int& buriedCode, int& flexCode);
int KansenCommonParts(TFm1& fm1, int size, int& earthCode, int& distance, int& buriedCode);
// The corrosion-resistant racks of the common riser for a total dwelling cable width [mm].
void AddKansenRiserRacks(TFm1& fm1, int totalWidth);
// Meter boards for count meters: lighting boards of up to 40, power boards of up to 50.
void AddMeterBoards(TFm1& fm1, int module, bool power, int count);
// A quantity added to a code of the work item's block; no code or no quantity adds nothing.
void AddKansenQty(TFm1& fm1, int module, int code, int qty, int afterSerial = 0);
void WriteKansenSummary(TFm1& fm1, int row);
