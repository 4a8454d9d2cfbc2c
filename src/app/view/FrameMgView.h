#pragma once

#include <QWidget>

class TFrameMg;

// The Qt view of an equipment picker: the label and "選択" button, the category group, the list of
// the master, the record's picture and its name, specification, remarks, price and labour factor.
// It is shown and hidden with the frame, and every control is drawn through its binding, so the
// user's actions reach the frame's components as their gestures.
class FrameMgView : public QWidget {
    Q_OBJECT

public:
    explicit FrameMgView(TFrameMg& frame, QWidget* parent = nullptr);

    TFrameMg& frame() const { return m_frame; }

private:
    TFrameMg& m_frame;
};
