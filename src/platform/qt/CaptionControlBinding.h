#pragma once

#include "platform/qt/ComponentBinding.h"

class CaptionControl;
class Label;
class Panel;
class QLabel;

// Shows a label or a panel in a QLabel: the caption as plain text in the control's colours, a
// panel's caption centred on the button face (or its colour) within its frame line. The label's
// click and double click and the panel's click and the pointer entering and leaving it reach the
// component.
class CaptionControlBinding : public ComponentBinding {
public:
    CaptionControlBinding(Label& label, QLabel& view);
    CaptionControlBinding(Panel& panel, QLabel& view);

    // The style sheet that paints the control: its colours and, for a framed panel, the frame line.
    static QString StyleSheet(const CaptionControl& control);

protected:
    void Paint() override;

private:
    CaptionControlBinding(CaptionControl& control, QLabel& view, Label* label, Panel* panel);

    CaptionControl& m_control;
    QLabel& m_view;
};
