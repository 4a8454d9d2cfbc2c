#pragma once

class TFm1;

// The emergency and business broadcast system of an office (558), from tmsC555: row 1 the
// amplifier (0 none), rows 2-9 the remote microphones, speakers and attenuators (counted by the
// areas commit, corrected by the user), RdGrop_watt the wattage of the recessed speakers.

// False, with nothing booked, without an amplifier, in a building without floors or for another
// building use.
bool CalcHosoOfficeQty(TFm1& fm1);
// The amplifier code of an amplifier choice and its remote microphone's code; 0 for none.
int HosoAmpCode(int choice, int& micCode);
// The riser cable for the building's floors and its length over all of its runs; 0 without floors.
int CalcHosoRiserCable(TFm1& fm1, int& length);
void WriteHosoSummary(TFm1& fm1, int row);
