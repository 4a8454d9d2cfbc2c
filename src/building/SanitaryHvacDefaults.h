#pragma once

class TFm1;

// The sanitary and air-conditioning defaults that follow the committed areas, in the order the
// recalculation runs them: fixtures per dwelling or floor, water supply and drainage (with the
// drainage pumps), water heaters and hot water, the per-dwelling air conditioning.
void SetJuukoKiguDefaults(TFm1& fm1);
void SetKyusuiHaisuiDefaults(TFm1& fm1);
void SetHaisuiPumpDefaults(TFm1& fm1);
void SetHeaterPlaceDefaults(TFm1& fm1);
void SetJuukoKuchoDefaults(TFm1& fm1);
