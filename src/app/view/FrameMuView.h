#pragma once

#include <QWidget>

class TFrameMu;

// The Qt view of a breakdown frame: the show button, the commands of the shown grid with the radio
// group of the frame's work items, and the breakdown grid with its total. Resizing it gives the
// frame its size, so that whole rows fill the grid. While its grid is hidden the frame is only its
// button bar.
class FrameMuView : public QWidget {
    Q_OBJECT

public:
    explicit FrameMuView(TFrameMu& frame, QWidget* parent = nullptr);
    ~FrameMuView() override;

    TFrameMu& frame() const { return m_frame; }
    bool DetailsShown() const { return m_detailsShown; }

signals:
    // The breakdown grid was shown or hidden: the page gives the frame its room or takes it back.
    void DetailsShownChanged(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TFrameMu& m_frame;
    int m_listenerId = 0;
    bool m_detailsShown = false;
};
