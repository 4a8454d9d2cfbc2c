#include "platform/StringGrid.h"

#include "platform/ControlSupport.h"

#include <algorithm>

// --- Drag and drop: the gestures of a drag that starts on this grid ---

// The view tells the height it shows; nothing it paints follows from it.
void StringGrid::SetHeight(int height) {
    m_height = std::max(0, height);
}

bool StringGrid::UserBeginDrag(int x, int y) {
    if (m_dragMode != DragMode::Automatic || m_drag || !TakeUserInput()) return false;
    std::unique_ptr<DragControlObject> dragObject;
    RunEvent(OnStartDrag, x, y, dragObject);
    if (!dragObject) dragObject = std::make_unique<DragControlObject>(*this);
    m_drag = std::move(dragObject);
    m_drag->ShowDragImage();
    m_shownDragCursor = m_drag->GetDragCursor(false, x, y);
    Changed();
    return true;
}

bool StringGrid::UserDragOver(StringGrid* target, int x, int y) {
    if (!m_drag) return false;
    bool accept = false;
    if (target && target->OnDragOver && target->CanFocus()) {
        accept = true;
        RunEvent(target->OnDragOver, *m_drag, x, y, accept);
    }
    if (m_drag) m_shownDragCursor = m_drag->GetDragCursor(accept, x, y);
    return accept;
}

void StringGrid::UserEndDrag(StringGrid* target, ShiftState shift, int x, int y) {
    if (!m_drag) return;
    const bool accepted = UserDragOver(target, x, y);
    if (!m_drag) return;
    m_drag->HideDragImage();
    if (accepted) RunEvent(target->OnDragDrop, *m_drag, x, y, shift);
    // The drag is over before the grid hears of its end; the object goes when it has finished.
    const std::unique_ptr<DragControlObject> finished = std::move(m_drag);
    m_shownDragCursor = crDefault;
    if (accepted)
        finished->Finished(target, x, y, true);
    else
        finished->Finished(nullptr, 0, 0, false);
    Changed();
}

void StringGrid::UserCancelDrag() {
    if (!m_drag) return;
    m_drag->HideDragImage();
    const std::unique_ptr<DragControlObject> finished = std::move(m_drag);
    m_shownDragCursor = crDefault;
    finished->Finished(nullptr, 0, 0, false);
    Changed();
}
