#pragma once

#include "platform/qt/ComponentBinding.h"

#include <QRect>
#include <QSize>

class Image;
class QLabel;

// Shows a picture in a QLabel, fitted as the picture says (stretched, in proportion, centred) and
// fitted again when the label is resized; the label's size comes from the window, never from the
// picture. The user's clicks, double clicks and presses of any button reach the picture.
class ImageBinding : public ComponentBinding {
public:
    ImageBinding(Image& image, QLabel& view);

    // Where a picture of pictureSize stands in a control of controlSize: Stretch fills the control;
    // Proportional keeps the aspect ratio while it fits the picture into the control (growing it
    // only when stretched too); otherwise the picture keeps its size. Center centres it, else it
    // stands at the top-left corner; a picture larger than the control is cut by the control.
    static QRect PictureRect(QSize pictureSize, QSize controlSize, bool stretch, bool proportional,
                             bool center);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void Paint() override;

private:
    Image& m_image;
    QLabel& m_view;
};
