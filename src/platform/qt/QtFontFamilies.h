#pragma once

#include <QString>

// The program names the fonts of its own platform ("ＭＳ 明朝", "ＭＳ ゴシック"); on this system the
// Japanese faces of the CJK font package stand in for them. When a face is missing the name is
// given back unchanged and the font engine picks its own substitute, so text never disappears.
namespace fontfamilies {
// The family that draws the program's font name: the mincho names map to the serif CJK face,
// the gothic names to the sans CJK face, any other name is kept.
QString ForProgramFont(const QString& programName);
// The family of the window's texts: the sans CJK face when installed, else empty (keep Qt's own).
QString ForUserInterface();
} // namespace fontfamilies
