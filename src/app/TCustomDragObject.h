#pragma once

#include "platform/DragObject.h"

class TFm1;

// The drag object of the trunk-line grid and the floor table: the picture of the dragged text from
// the main window's drag images follows the pointer, and the cursor stays the default one whether
// the cell under it takes the drop or not (the picture shows the drag).
class TCustomDragObject : public DragControlObject {
public:
    TCustomDragObject(StringGrid& control, TFm1& fm1) : DragControlObject(control), m_fm1(fm1) {}

    void Finished(StringGrid* target, int x, int y, bool accepted) override;
    TCursor GetDragCursor(bool accepted, int x, int y) const override;
    DragImageList* GetDragImages() const override;
    void HideDragImage() override;
    void ShowDragImage() override;

private:
    TFm1& m_fm1;
};
