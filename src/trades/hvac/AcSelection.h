#pragma once

#include <QString>

class TFm1;

// The air-conditioning sizing of the office grids MOGrid44/45: loads, indoor units of a series
// for a room load, and the series routines (load W, area per room, short side, out count, model
// text or '' for the automatic choice, out result text).

// The load [W/m²] of an office room group, cooling or heating, with the heat recovered by its
// ventilation fans; 0 for no rooms, area or ceiling, and for machine rooms.
int CalcRoomAcLoad(TFm1& fm1, const QString& use, bool topFloor, int rooms, int area, int fanCode,
                   int fanCount, double ceiling, double rate, double side, bool heating);
// The load [W/m²] of a common-area block: no heat recovery, and any kind may have units.
int CalcCommonAcLoad(TFm1& fm1, const QString& block, bool topFloor, int rooms, int area, int fanCode,
                     int fanCount, double ceiling, double rate, double side, bool heating);
// The occupancy factor of the cooling load: offices and rooms like them 0.2, shops and cafeterias
// 0.5, other rooms 0.1; of a common-area block 0.5 where its text holds "多", else 0.2.
double GetRoomDensityFactor(TFm1& fm1, const QString& use);
double GetCommonDensityFactor(const QString& block);
// The indoor units of a room group: the model text and the count for all its rooms; '' and 0 for
// no rooms, area or short side (below 1 m).
void SelectFloorAcUnits(TFm1& fm1, const QString& use, int rooms, int area, int load, double side, int& count,
                        QString& model);

// With a model text the count is Ceil(load / the capacity of the text's code) on the basis of
// RBtn_CH (0 for a code the series does not list) and the result its first five characters; with
// '' the load bands choose the model (its name in the result) and the count.
using AcSeriesRoutine = void (*)(TFm1& fm1, int watts, int area, double side, int& count,
                                 const QString& modelText, QString& result);
void SizeAcSeries22781(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries22831(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries22881(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries22931(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries23301(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries23331(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries23181(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries24331(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries24371(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries24281(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries24461(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
void SizeAcSeries24481(TFm1& fm1, int watts, int area, double side, int& count, const QString& modelText,
                       QString& result);
