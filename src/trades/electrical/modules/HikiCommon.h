#pragma once

class TFm1;

// What the service-entrance routines of 521 share: the books of the work item and the intake-side
// values of tmsC511.
namespace hiki {

constexpr int kModule = 521;
constexpr int kLowVoltageHeading = 30939;
constexpr int kHvDuctHeading = 30941;
constexpr int kBlank = 30989;

void Add(TFm1& fm1, int code, int qty, int afterSerial = 0);
void Set(TFm1& fm1, int code, int qty, int afterSerial = 0);
// A choice index (column 2) or a number (column 1) of tmsC511.
int Index(TFm1& fm1, int row);
int Number(TFm1& fm1, int row);
// The serial of the low-voltage sub-heading, after which the low-voltage lines are booked.
int LowVoltageSerial(TFm1& fm1);
// Shows the low-voltage sub-heading, with the blank line before it for the intake types past ②.
void OpenLowVoltage(TFm1& fm1, int intakeType);

} // namespace hiki
