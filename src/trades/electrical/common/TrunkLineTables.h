#pragma once

// The tables of the trunk-line (feeder) design shared by the trunk-line routines of both layouts
// and the voltage-drop colouring of the trunk-line grid.

// The allowed voltage drop of a feeder of the given length [m] and row kind, in hundredths of a
// percent (300 = 3 %). Emergency lighting (21) and the elevators of offices (51, 52) allow 2 % up
// to 60 m and 3 % beyond; every other kind 3 % up to 60 m, 5 % up to 120 m, 6 % up to 200 m and
// 7 % up to 9999 m; -1 for a length of 0, a negative one or one of 10000 m and more.
int GetAllowedVoltageDrop(int length, int kind);
