/*
 * Turns each wheel event into one arrow key, whatever delta's size.
 */
#include "app/TtmsDBGrid.h"

QString TtmsDBGrid::ClassName() const {
    return QStringLiteral("TtmsDBGrid");
}

bool TtmsDBGrid::UserMouseWheel(int delta) {
    UserKeyDown(delta <= 0 ? Qt::Key_Down : Qt::Key_Up);
    return true;
}
