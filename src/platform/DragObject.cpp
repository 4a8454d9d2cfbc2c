#include "platform/DragObject.h"

#include "platform/ControlSupport.h"
#include "platform/StringGrid.h"

void DragImageList::SetTextImage(const QString& text, int width, int height) {
    m_text = text;
    m_width = width;
    m_height = height;
}

// The grid that was dragged is told where the drag ended.
void DragControlObject::Finished(StringGrid* target, int x, int y, bool accepted) {
    if (!accepted) target = nullptr;
    RunEvent(m_control.OnEndDrag, target, x, y);
}

TCursor DragControlObject::GetDragCursor(bool accepted, int, int) const {
    return accepted ? m_control.DragCursor() : crNoDrop;
}
