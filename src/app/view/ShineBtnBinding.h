#pragma once

#include "platform/qt/ComponentBinding.h"

class QPainter;
class QPushButton;
class TShineBtn;

// Draws one of the program's own gradient buttons over a QPushButton: the face of its state (plain
// or gradient), the caption on one or two lines with its shadows, the glyph and the frame, all
// from the button's model. The pointer's moves, presses and releases reach the model, which
// decides hot, pressed, latched and the click; the QPushButton shows the latched look as checked
// and its text as the caption, so that code and tests that read it as a push button still can.
class ShineBtnBinding : public ComponentBinding {
public:
    ShineBtnBinding(TShineBtn& button, QPushButton& view);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Paints the button's face as the model says, at the model's size.
    static void PaintFace(QPainter& painter, const TShineBtn& button, const QFont& font);

protected:
    void Paint() override;

private:
    TShineBtn& m_button;
    QPushButton& m_view;
};
