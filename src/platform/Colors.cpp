/*
 * Takes red from the lowest byte, then green, then blue.
 */
#include "platform/Colors.h"

QColor ColorFromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
