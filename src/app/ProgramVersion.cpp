/*
 * Derives both the dotted text and the single number from three build-time macros.
 */
#include "app/ProgramVersion.h"

int ProgramVersion::Major() {
    return VAM_VERSION_MAJOR;
}
int ProgramVersion::Minor() {
    return VAM_VERSION_MINOR;
}
int ProgramVersion::Patch() {
    return VAM_VERSION_PATCH;
}

QString ProgramVersion::Text() {
    return QStringLiteral("%1.%2.%3").arg(Major()).arg(Minor()).arg(Patch());
}

// Unique only while minor and patch stay below 10: 3.10.0 would give 4000, like 4.0.0.
int ProgramVersion::Number() {
    return Major() * 1000 + Minor() * 100 + Patch() * 10;
}
