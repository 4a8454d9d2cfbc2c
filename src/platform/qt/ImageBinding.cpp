/*
 * Paints an image component into a label and passes the user's mouse actions back to it. The
 * constructor hooks up the resize filter and the mouse gestures before it calls Start. Paint asks
 * PictureRect for the fitted size, scales the picture to it and lets the label's alignment do the
 * placing, so only the size of that rectangle is used there.
 */
#include "platform/qt/ImageBinding.h"

#include "platform/Image.h"
#include "platform/qt/MouseGestures.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

ImageBinding::ImageBinding(Image& image, QLabel& view)
    : ComponentBinding(image, view), m_image(image), m_view(view) {
    // With the Ignored policy a layout disregards the label's size hint, which follows its pixmap;
    // otherwise each fitted pixmap could resize the label and cause another fit.
    view.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view.installEventFilter(this);
    MouseGestures::Handlers handlers;
    handlers.click = [this] { Gesture([this] { m_image.UserClick(); }); };
    handlers.doubleClick = [this] { Gesture([this] { m_image.UserDblClick(); }); };
    // OnDblClick is looked up at each click, so a handler set or cleared later counts from the
    // next click on.
    handlers.waitsForDoubleClick = [this] { return static_cast<bool>(m_image.OnDblClick); };
    handlers.press = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick) {
        Gesture([=, this] { m_image.UserMouseDown(button, modifiers, doubleClick); });
    };
    new MouseGestures(view, std::move(handlers), *this);
    Start();
}

QRect ImageBinding::PictureRect(QSize pictureSize, QSize controlSize, bool stretch, bool proportional,
                                bool center) {
    const int pw = std::max(0, pictureSize.width());
    const int ph = std::max(0, pictureSize.height());
    const int cw = std::max(0, controlSize.width());
    const int ch = std::max(0, controlSize.height());
    int w = pw;
    int h = ph;
    if (proportional && pw > 0 && ph > 0 && (stretch || pw > cw || ph > ch)) {
        // Fitted by the tighter side, in 64 bits so that large sizes do not overflow.
        if (static_cast<long long>(cw) * ph <= static_cast<long long>(ch) * pw) {
            // A 400x300 picture in a 200x200 control compares 200*300 = 60000 with 200*400 =
            // 80000, so the width is tighter: w is 200 and h is 300*200/400 = 150.
            w = cw;
            h = static_cast<int>(static_cast<long long>(ph) * cw / pw);
        } else {
            h = ch;
            w = static_cast<int>(static_cast<long long>(pw) * ch / ph);
        }
    } else if (stretch) {
        w = cw;
        h = ch;
    }
    if (!center) return QRect(0, 0, w, h);
    // The offsets turn negative for a picture larger than the control: 300 wide in 200 starts at
    // -50, which cuts both sides alike.
    return QRect((cw - w) / 2, (ch - h) / 2, w, h);
}

bool ImageBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view && event->type() == QEvent::Resize) Refresh();
    return false;
}

void ImageBinding::Paint() {
    PaintControl(m_view, m_image);
    const QImage& picture = m_image.Picture();
    if (picture.isNull()) {
        m_view.clear();
        return;
    }
    const QRect rect = PictureRect(picture.size(), m_view.contentsRect().size(), m_image.Stretch(),
                                   m_image.Proportional(), m_image.Center());
    // The label places the pixmap: at the corner, or in the middle (also when it is cut).
    m_view.setAlignment(m_image.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    const QImage fitted = rect.size() == picture.size()
                              ? picture
                              : picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_view.setPixmap(QPixmap::fromImage(fitted));
}
