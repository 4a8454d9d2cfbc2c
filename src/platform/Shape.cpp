#include "platform/Shape.h"

QString Shape::ClassName() const {
    return QStringLiteral("TShape");
}
