#pragma once

#include <QString>

class TFm1;

// Work item 551, the telephone installation: for an apartment house the service entrance, the MDF
// by the lines of the dwellings, the riser cables and conduit of every stack of dwellings, the
// dwellings' outlets and information panels; for an office the MDF, the terminal boards of the
// floors and of large rooms, the outlets of every room group with their cable and conduit, the
// KTEV risers, the PBX and telephones and the service entrance. MakeUchi551
// (ElectricalModules.h) runs these.
namespace tel {

inline constexpr int kModule = 551;
inline constexpr int kDwellingTitle = 30260;
inline constexpr int kOfficeTitle = 30265;
// The common and in-room terminal boards: 60 entries of each, taken in turn.
inline constexpr int kCommonBoard = 38072;
inline constexpr int kRoomBoard = 38074;

void Add(TFm1& fm1, int code, qint64 qty, int afterSerial = 0);
void Set(TFm1& fm1, int code, qint64 qty);

} // namespace tel

// The quantities of an apartment house; always true (a building without telephone keeps every
// quantity at 0).
bool CalcTelDwelling(TFm1& fm1);
// The quantities of an office; false (nothing written) without the telephone work.
bool CalcTelOffice(TFm1& fm1);
// Columns 8 and 9 of the work item's summary row.
void WriteTelSummary(TFm1& fm1, int row);

// The riser conduit of a stack of k dwellings: its code (-1 beyond 750 dwellings), the runs of it
// and the pull box of that size (which the work item does not book).
int TelRiserConduit(int k, int& count, int& boxCode);
// The rack of the MDF's riser by the pairs and the common-area work choice; -1 for none.
int TelRackCode(int pairs, int workChoice);
// KTEV cable of p pairs over length metres, in 100-pair cables beyond 100 pairs.
void AddKtevCable(TFm1& fm1, int pairs, qint64 length);

// The caption texts of the summary (index -> text; any other index gives an empty text).
QString TelOutletCaption(int index);
// buriedMetres: the buried length the breakdown shows.
QString TelIntakeCaption(int index, int buriedMetres);
QString TelOfficeScopeCaption(int index);
