#include "platform/qt/QtFontFamilies.h"

#include <QFontDatabase>

#include <initializer_list>

namespace {

const QString kSerifJp = QStringLiteral("Noto Serif CJK JP");
const QString kSansJp = QStringLiteral("Noto Sans CJK JP");

bool Installed(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

// The serif face is a separate package on some systems: fall back to the sans face, which still
// has every Japanese glyph, before leaving the choice to the font engine.
QString FirstInstalled(std::initializer_list<QString> families, const QString& otherwise) {
    for (const QString& family : families)
        if (Installed(family)) return family;
    return otherwise;
}

} // namespace

namespace fontfamilies {

QString ForProgramFont(const QString& programName) {
    // Both the fixed-pitch and the proportional ("Ｐ") forms of each face.
    if (programName.contains(QStringLiteral("明朝"))) return FirstInstalled({kSerifJp, kSansJp}, programName);
    if (programName.contains(QStringLiteral("ゴシック"))) return FirstInstalled({kSansJp}, programName);
    return programName;
}

QString ForUserInterface() {
    return FirstInstalled({kSansJp}, QString());
}

} // namespace fontfamilies
