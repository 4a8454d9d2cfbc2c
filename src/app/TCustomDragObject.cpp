/*
 * Passes the drag events to the base class and also hides or shows the main window's drag picture
 * along with them.
 */
#include "app/TCustomDragObject.h"

#include "app/TFm1.h"

// The grid frees the object once it has finished.
void TCustomDragObject::Finished(StringGrid* target, int x, int y, bool accepted) {
    DragControlObject::Finished(target, x, y, accepted);
}

TCursor TCustomDragObject::GetDragCursor(bool, int, int) const {
    return crDefault;
}

// Null while DragImages is empty, so the callers here test it; TFm1 keeps ownership.
DragImageList* TCustomDragObject::GetDragImages() const {
    return m_fm1.DragImages.get();
}

void TCustomDragObject::HideDragImage() {
    DragControlObject::HideDragImage();
    if (DragImageList* images = GetDragImages()) images->HideDragImage();
}

void TCustomDragObject::ShowDragImage() {
    DragControlObject::ShowDragImage();
    if (DragImageList* images = GetDragImages()) images->ShowDragImage();
}
