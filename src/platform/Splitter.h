#pragma once

#include "platform/Component.h"

#include <functional>

// The bar between two parts of a page that the user drags to share the room between them.
class Splitter : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    // The size of the part before the bar, in pixels.
    int Position() const { return m_position; }
    void SetPosition(int position);

    std::function<void()> OnMoved;

    // The user dropped the bar at a new position: it lands, then OnMoved. A disabled or hidden
    // bar takes none.
    void UserMove(int position);

private:
    int m_position = 0;
};
