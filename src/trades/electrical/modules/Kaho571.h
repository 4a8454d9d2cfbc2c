#pragma once

#include <QString>

class TFm1;

// Work item 571, the automatic fire alarm: the counts of the tab "／防災" (tmsC561, tmsC562 and the
// per-floor list MOGridKaho, which the fire-alarm quantities fill and the user may correct), the
// dwelling types of MOGrid51 and the floors turned into receivers, detectors, panels, wires and
// conduits. MakeUchi571 (ElectricalModules.h) runs these.

// The quantities of an apartment house and of an office; false when no fire-alarm system is chosen.
bool CalcKahoDwellingQty(TFm1& fm1);
bool CalcKahoOfficeQty(TFm1& fm1);
// The material code of receiver choice index of tmsC561 row 2: mode 11 the R-type list, otherwise
// the P-type list of offices (office) or of the other uses; 0 for a blank entry or an index off the
// list.
int KahoReceiverCode(int index, int mode, bool office);
int KahoReceiverCode(TFm1& fm1, int index, int mode);
// The two summary texts of the work item's summary row.
void WriteKahoSummary(TFm1& fm1, int row);
// The apartment system's caption: 1 "(共住自火報)全階", 2 "(共住自火報)10Fﾏﾃﾞ", otherwise empty.
void KahoSystemCaption(int index, QString& text);
// The office receiver's short caption cut from its name and specification (GR, P-1, P-2 wall);
// empty for any other receiver.
void KahoReceiverShortText(const QString& name, const QString& spec, QString& text);
