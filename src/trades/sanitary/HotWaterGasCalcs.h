#pragma once

class TFm1;

// The gas and central hot-water figures of the sanitary page: the load of the gas water heaters,
// the simultaneous-use rate, the gas pipe sizes with their reports in the gas grid, and the tank
// and heater of a central hot-water plant.

// Heat input [kcal/h] of a gas water heater by its code, with extraFlag > 0 plus its extra load.
int GetHeaterKcal(int code, int extraFlag);
// Heater count and model code of a water-heater row; both 0 for a code outside 19160..19366.
int GetHeaterRowCount(TFm1& fm1, int row, int& code);
// The heater's location in a water-heater row as a 1-based position of the locations of the
// building use (apartment house: MB by the entrance, indoors, outdoors; others: indoors), -1 when
// none.
int GetHeaterPlaceIndex(TFm1& fm1, int row);
// Simultaneous-use rate [%] of n gas appliances.
int GetGasUseRate(int n);
// The gas load [kcal/h] of the water heaters with the rate of their count (forcedRate when not 0)
// and the risers' rate of the storeys. A load beyond the program's whole numbers is reported and
// gives 0 with both rates 0.
int CalcGasLoad(TFm1& fm1, int& heaterCount, int& rate, int& riserRate, int forcedRate);
// Nominal size [A] of a low-pressure gas pipe for a flow [m3/h] over a length [m] at an allowed
// loss [mmAq] (1..30), the flow taken at usePercent; kind 0 city gas, 1 LPG. The bore worked out
// [mm] goes to boreMm.
int CalcGasPipeSize(int kind, int& boreMm, int flow, int length, int usePercent, int allowedLoss);
// The pressure loss [mmAq] of a flow [m3/h] over a length [m] of a pipe of that size [A].
int CalcGasPipeLoss(int kind, int flow, int length, int size);
// Sizes the service pipe and the risers of the gas grid for a load [kcal/h] at the given rate and
// writes them with their reports. override: -9 city gas, -8 LPG, 1..50 the number of risers, 0
// neither. The riser rate is not read: risers are sized at full use.
void WriteGasPipeReport(TFm1& fm1, int load, int rate, int riserRate, int override);
// The gas load of the building with an extra load [kcal/h]: rows 3, 4, 5 and 7 of the gas grid and
// the pipe sizes.
void CalcGasSystem(TFm1& fm1, int extraLoad);
// Storage tank [L] and heating capacity [kW] of a central plant for a daily hot-water volume [L].
int CalcStorageTankLitres(int dailyLitres);
int CalcHeaterCapacityKw(int dailyLitres);
