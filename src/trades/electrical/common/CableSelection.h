#pragma once

// The cable, earth-wire, rack and conduit tables of the trunk-line work item: pure functions of
// their arguments, each answering with material codes of the electrical catalogue.

// The earth wire that goes with a feeder current [A]; wireSize is ten times its section in mm²
// (0 and code 0 for a current of 0 or less).
int GetEarthWireCode(int currentA, int& wireSize);
// The outer diameter [mm] of a cable: with cores above 4 a control cable of size cores, otherwise
// a power cable of size mm² (cores 1 .. 4 one column, 0 the other). Not bare: 10 mm of spacing added.
int GetCableOuterDiameter(int size, int cores, bool bare);
// The cable rack (painted, or corrosion-resistant) and the number of racks for a total cable width
// [mm]; code 0 for no width.
int SelectCableRack(int widthMm, int& rackCount, bool corrosion);
// The handholes of a buried route: a row at the start and one more every 35 m.
int CountHandholes(int crossSection, int routeLength);
// The buried conduit of a cable size and its PE pipe; 0 and 0 for an unlisted size.
int SelectBuriedConduit(int size, int& pipeCode);
