#pragma once

#include "platform/DBGrid.h"

// The data-aware list of the material masters: a turn of the mouse wheel moves the cursor by one
// record a notch, through the list's own arrow-key handling, instead of scrolling the view.
class TtmsDBGrid : public DBGrid {
public:
    using DBGrid::DBGrid;
    QString ClassName() const override;

    // Towards the user (delta 0 or below) the Down key, away from the user the Up key; always
    // taken.
    bool UserMouseWheel(int delta) override;
};
