#pragma once

class TFm1;

// Extinguishers of one floor row of MOGridBou, by the floor's area and its room groups.
int CountExtinguishersOnKai(TFm1& fm1, int row);
