#pragma once

#include <QString>

class TFm1;

// The intercom (561) from tmsC551: for an apartment house every dwelling's master unit and door
// station with the optional sensors, then the common equipment of the chosen specification; for an
// office the stations of a two-station or collective system and an optional toilet call.

bool CalcIntercomDwelling(TFm1& fm1);
bool CalcIntercomOffice(TFm1& fm1);
void WriteIntercomSummary(TFm1& fm1, int row);

// The geometry of a dwelling type (its text in the floor table): L = √(2A) and S = √(A/2) of its
// average area A; ep when its wiring method is an all-conduit one.
double DwellingGeometry(TFm1& fm1, const QString& typeText, double& s, bool& ep);
// The video amplifiers of the building: a stack of more than 14 storeys and a long side above
// 100 m add to the count, which is then halved (rounded up) from 2 on.
int IntercomAmplifierCount(const TFm1& fm1);

QString IntercomSystemCaption(int yotoKind, int index);
QString IntercomVideoCaption(int index);
QString IntercomSecurityCaption(int index);
QString IntercomSensorCaption(int index);
QString IntercomOtherCaption(int index);
