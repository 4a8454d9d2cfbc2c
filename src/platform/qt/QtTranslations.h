#pragma once

// Qt's own dialogs (print, print preview, file, message boxes) speak the program's language: the
// Japanese translations of Qt that the system installs with its Qt packages.
namespace qttranslations {
// Installs Qt's Japanese translations in the running application once; later calls do nothing.
// False when the translation files are not installed (the dialogs then stay in Qt's English).
bool InstallJapanese();
} // namespace qttranslations
