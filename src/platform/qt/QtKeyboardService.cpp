/*
 * Queries the modifiers afresh at each call and tests only the flag asked for, so other modifiers
 * held with it make no difference.
 */
#include "platform/qt/QtKeyboardService.h"

#include <QGuiApplication>

bool QtKeyboardService::IsDown(KeyModifier key) const {
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (key) {
    case KeyModifier::Shift:
        return held.testFlag(Qt::ShiftModifier);
    case KeyModifier::Control:
        return held.testFlag(Qt::ControlModifier);
    case KeyModifier::Alt:
        return held.testFlag(Qt::AltModifier);
    }
    return false;
}
