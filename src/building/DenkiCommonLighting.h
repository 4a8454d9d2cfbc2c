#pragma once

class TFm1;
struct DenkiDims;

// The common-area lighting grid MOGrid53, one row per storey: the fixtures of the halls,
// corridors and stairs, the emergency and guide lights the storey needs and, on the ground storey,
// the approach, outdoor, garden and bracket lights.
void SetApartmentCommonLighting(TFm1& fm1, const DenkiDims& d);
void SetElderlyCommonLighting(TFm1& fm1);
