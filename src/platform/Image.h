#pragma once

#include "platform/Component.h"

#include <QByteArray>
#include <QImage>
#include <Qt>

#include <functional>

// A picture on the window, such as the building-type pictures and the service-entrance pictures.
class Image : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);
    // Decodes a picture file held in memory (JPEG, PNG, BMP, ...). Bytes that are no picture leave
    // the present picture as it is and give false.
    bool LoadFromBytes(const QByteArray& bytes);
    void ClearPicture();

    // Stretch: the picture fills the control; Proportional: it keeps its aspect ratio while it is
    // fitted (shrunk, or grown when stretched); Center: it is centred in the control.
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool proportional);
    bool Center() const { return m_center; }
    void SetCenter(bool center);

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    // A mouse button pressed over the picture, with the modifier keys held and whether the press is
    // the second of a double click.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick)>
        OnMouseDown;

    // The user's gestures, with their events in the platform's order; a disabled or hidden picture
    // takes none.
    // A press of any button: OnMouseDown.
    void UserMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick);
    // A left click: OnMouseDown, then OnClick.
    void UserClick();
    // A left double click: the first click as UserClick, then OnDblClick, then OnMouseDown of the
    // second press.
    void UserDblClick();

private:
    QImage m_picture;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_center = false;
};
