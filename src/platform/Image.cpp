/*
 * Keeps a decoded picture with its fitting flags and turns the user's gestures into handler calls.
 * Setting, loading and clearing a picture end in SetPicture, which reports a change without
 * comparing, while the flag setters report one only when StoreIfChanged does. Gestures ask
 * UserCanReach before they run a handler.
 */
#include "platform/Image.h"

#include "platform/ControlSupport.h"

QString Image::ClassName() const {
    return QStringLiteral("TImage");
}

void Image::SetPicture(const QImage& picture) {
    m_picture = picture;
    Changed();
}

// Decoding goes into a local image, so a failure cannot touch m_picture.
bool Image::LoadFromBytes(const QByteArray& bytes) {
    QImage picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes)) return false;
    SetPicture(picture);
    return true;
}

void Image::ClearPicture() {
    if (m_picture.isNull()) return;
    SetPicture(QImage());
}

void Image::SetStretch(bool stretch) {
    if (StoreIfChanged(m_stretch, stretch)) Changed();
}

void Image::SetProportional(bool proportional) {
    if (StoreIfChanged(m_proportional, proportional)) Changed();
}

void Image::SetCenter(bool center) {
    if (StoreIfChanged(m_center, center)) Changed();
}

void Image::UserMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick) {
    if (UserCanReach(*this)) RunEvent(OnMouseDown, button, modifiers, doubleClick);
}

void Image::UserClick() {
    if (!UserCanReach(*this)) return;
    RunEvent(OnMouseDown, Qt::LeftButton, Qt::KeyboardModifiers(), false);
    RunEvent(OnClick);
}

void Image::UserDblClick() {
    if (!UserCanReach(*this)) return;
    UserClick();
    RunEvent(OnDblClick);
    RunEvent(OnMouseDown, Qt::LeftButton, Qt::KeyboardModifiers(), true);
}
