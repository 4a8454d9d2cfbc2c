#include "building/BuildingModel.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"

// Declared for the main window's start-up and File New; the building-use model gives them their
// full effect. Loading a sample property already rebuilds the catalogue for the building use.
void ResetProjectGlobals(TFm1&) {}

void SetSampleBuken(TFm1& fm1, int) {
    TDM1::RoomTypeIndexOf(fm1, QString());
    fm1.DList.Clear();
    fm1.BuildDList(fm1.DList);
}

void BuildFloorGrid(TFm1&) {}
