#pragma once

#include <QWidget>

class TFrameMu;

// The Qt view of a breakdown frame: the show button, the commands of the shown grid with the radio
// group of the frame's work items, and the breakdown grid with its total. Resizing it gives the
// frame its size, so that whole rows fill the grid.
class FrameMuView : public QWidget {
    Q_OBJECT

public:
    explicit FrameMuView(TFrameMu& frame, QWidget* parent = nullptr);

    TFrameMu& frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TFrameMu& m_frame;
};
