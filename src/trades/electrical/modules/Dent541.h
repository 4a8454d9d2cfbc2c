#pragma once

#include <QString>
#include <QtGlobal>

#include "trades/electrical/modules/QtyBook.h"

class TFm1;
class TDM1;

// Work item 541, the lighting and outlet wiring (電灯ｺﾝｾﾝﾄ設備工事): lighting panels and breakers,
// wires, conduits, boxes, switches and outlets, the outdoor lights' cables and earthwork.
// MakeUchi541 (ElectricalModules.h) runs these; the fixtures work item 547 runs the quantity
// routines too, for the fixtures the circuits count (emergency lights, signs, parking lights).

// An apartment house: the common part, then the dwelling part (CalcDentDwelling). Always true.
bool CalcDentApartment(TFm1& fm1);
// The common part of an apartment house. Always true.
bool CalcDentCommon(TFm1& fm1);

// One run of the common part: where its lines go and the building figures the steps share.
struct DentCommonRun {
    TFm1& fm1;
    TDM1& dm1;
    // The serials of the sub-headings 30921 (panels) and 30922 (wiring) of the common part.
    int panelSerial = 0;
    int wiringSerial = 0;
    // The average storey height (without basements and the ground floor), whole metres.
    int storey = 0;
    // The floors of the floor table: rows 1 .. floors.
    int floors = 0;
    // Where the quantities are added.
    QtyBook book{fm1};
    // The running length of the parking sensor circuits [m].
    qint64 sensorRun = 0;
};

// The common lighting panels and their breakers.
void AddCommonPanels(DentCommonRun& run);
// The lights of the outer and inner staircases.
void CalcOuterStairWiring(DentCommonRun& run);
void CalcInnerStairWiring(DentCommonRun& run);
// The indoor parking's lighting with its motion-sensor circuits, and its second circuit.
void CalcParkingLightWiring(DentCommonRun& run);
void AddSensorCircuit(DentCommonRun& run, int area);
void CalcParkingOutletWiring(DentCommonRun& run);
// The corridors' lights, signs and outlets.
void CalcCorridorWiring(DentCommonRun& run);
// The entrance and lift halls: the main floor in four zones, the others as one circuit each.
void CalcEntranceWiring(DentCommonRun& run);
void AddEntranceCircuit(DentCommonRun& run, int area, int fixtures, int outlets, int storey, bool& mainFloor,
                        int extra);
// The pole and garden lights' cables, foundations, buried conduit and earthwork.
void CalcOutdoorLightWiring(DentCommonRun& run);

// Columns 8 and 9 of the work item's summary row, read back from the breakdown it wrote.
void WriteDentSummary(TFm1& fm1, int row);

// A record of the apartment summary: caption, quantity and material code.
struct DentSummaryRec {
    QString caption;
    int qty = 0;
    int code = 0;
};
// The common-panel breaker and the dwelling panel of a breakdown line, by its code modulo 100.
void SetCommonPanelBreaker(DentSummaryRec (&records)[4], int code, int qty);
void SetDwellingPanelCaption(DentSummaryRec (&records)[11], int code, int qty);
