#pragma once

class TFm1;
struct DenkiDims;

// The storey columns of the trunk-line grid MOGrid55, right of its design columns: one grey,
// read-only column per storey of the floor table, headed with the storey's label, and a last
// column (on the office, the roof marker of the cubicle's place).
void SetApartmentTrunkColumns(TFm1& fm1, const DenkiDims& d);
void SetOfficeTrunkColumns(TFm1& fm1, const DenkiDims& d);
// The elderly-care home places its substation on the roof, then lays out the design columns and
// the storey columns.
void SetElderlyTrunkColumns(TFm1& fm1);
