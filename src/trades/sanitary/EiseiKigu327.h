#pragma once

#include <QString>

#include <array>

class TFm1;

// Work item 327, the sanitary fixtures (衛生器具設備工事): the fixture sets of the dwelling types and the
// common parts of an apartment house, or the toilet fixtures of an office's floors. The generate routine
// MakeUchi327 (SanitaryModules.h) runs the quantity routine of the building use and the summary below.

// Apartment house: the fixtures of each dwelling type times its dwellings, with the stop valves of the
// fixtures supplied under the building works, then the fixtures of the common parts. Always true.
bool CalcEiseiKiguJuukoQtys(TFm1& fm1);
// Office: the fixtures of every floor of the common-fixture grid, and the cleaning sinks by the toilet
// groups of the floor table. Always true.
bool CalcEiseiKiguOfficeQtys(TFm1& fm1);

// One entry of a summary tally: its text and its count.
struct KiguTally {
    QString text;
    int count = 0;
};
using KiguTallyTable = std::array<KiguTally, 12>;

// The fixture line classifier of the summary: for an apartment house (kind 0) by the code's last three
// digits into the dwelling texts, otherwise by words of the name and specification into the fixture
// counts. A dwelling's WC line takes entry 0 while no WC line has, and entry 1 after it.
void TallyKiguLine(int yotoKind, int code, const QString& name, const QString& spec, int qty,
                   KiguTallyTable& B, bool& firstWcTaken);
// A dwelling fixture supplied under the building works, by the code's last three digits.
void TallyBuildingWorkFixture(int code, int qty, KiguTallyTable& A);
// The two summary texts of 327 into columns 8 and 9 of its row of MOGrid30.
void WriteEiseiKiguSummary(TFm1& fm1, int summaryRow);
