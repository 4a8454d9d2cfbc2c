#pragma once

#include <QFrame>

class TFm1;

// The lumen calculator of the lighting tab (Panel_LCalc): the room it works on, its six values
// (count per room, lux, area, lamp flux, utilisation, maintenance) and the room devices of the
// current cell's block. Shown while the current cell of MOGrid52 is a fixture cell.
class LumenCalcPanelView : public QFrame {
    Q_OBJECT

public:
    explicit LumenCalcPanelView(TFm1& fm1, QWidget* parent = nullptr);
};
