/*
 * Keeps the bar's position at zero or more. A user's move runs OnMoved even if the position stays
 * the same; SetPosition does not.
 */
#include "platform/Splitter.h"

#include "platform/ControlSupport.h"

#include <algorithm>

QString Splitter::ClassName() const {
    return QStringLiteral("TSplitter");
}

void Splitter::SetPosition(int position) {
    if (StoreIfChanged(m_position, std::max(0, position))) Changed();
}

void Splitter::UserMove(int position) {
    if (!UserCanReach(*this)) return;
    SetPosition(position);
    RunEvent(OnMoved);
}
