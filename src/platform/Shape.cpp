/*
 * Keeps a marker's pixel position and calls Changed() only when a coordinate really differs.
 */
#include "platform/Shape.h"

QString Shape::ClassName() const {
    return QStringLiteral("TShape");
}

void Shape::SetLeft(int left) {
    if (left == m_left) return;
    m_left = left;
    Changed();
}

void Shape::SetTop(int top) {
    if (top == m_top) return;
    m_top = top;
    Changed();
}
