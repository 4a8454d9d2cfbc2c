#pragma once

#include <QString>

class TFm1;

// The count of the air-conditioner model that the text begins with, for units rooms of a total
// area [m²] at a load [W/m²] with the given short side; codeText gets the model's code. Nothing
// for units or area not above 0, a code outside every series leaves the count as it was.
void SelectAcSeriesModel(TFm1& fm1, int units, int area, double load, double side, int& count,
                         const QString& modelText, QString& codeText);
