#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class StringGrid;

// The screen cursors that dragging names.
enum TCursor { crDefault = 0, crDrag = -12, crNoDrop = -13 };

// The picture that follows the pointer while a drag runs: a text drawn exactly as large as it is,
// held with the point of the picture that stays under the pointer (the hot spot). The view draws
// it in the window's font while it is shown.
class DragImageList {
public:
    const QString& Text() const { return m_text; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetTextImage(const QString& text, int width, int height);
    QPoint HotSpot() const { return m_hotSpot; }
    void SetHotSpot(const QPoint& hotSpot) { m_hotSpot = hotSpot; }
    bool DragImageShown() const { return m_shown; }
    void ShowDragImage() { m_shown = true; }
    void HideDragImage() { m_shown = false; }

private:
    QString m_text;
    int m_width = 0, m_height = 0;
    QPoint m_hotSpot;
    bool m_shown = false;
};

// The platform's object of a drag that started on a grid: it stands for the dragged grid from the
// start of the drag to its end, gives the cursor shown over a target and the drag image. A
// program derives its own to change these; the grid frees the object when the drag has finished.
class DragControlObject {
public:
    explicit DragControlObject(StringGrid& control) : m_control(control) {}
    virtual ~DragControlObject() = default;
    DragControlObject(const DragControlObject&) = delete;
    DragControlObject& operator=(const DragControlObject&) = delete;

    StringGrid& Control() const { return m_control; }
    // The drag has ended; target: the grid that took the drop (null: none).
    virtual void Finished(StringGrid* target, int x, int y, bool accepted);
    // The cursor over a target: the grid's drag cursor where the target takes the drop, crNoDrop
    // elsewhere.
    virtual TCursor GetDragCursor(bool accepted, int x, int y) const;
    // The picture that follows the pointer; none of the platform's own.
    virtual DragImageList* GetDragImages() const { return nullptr; }
    virtual void HideDragImage() {}
    virtual void ShowDragImage() {}

private:
    StringGrid& m_control;
};
