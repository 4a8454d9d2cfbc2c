/*
 * Gives the button its own class name; clicking comes from Button.
 */
#include "platform/SpeedButton.h"

QString SpeedButton::ClassName() const {
    return QStringLiteral("TSpeedButton");
}
