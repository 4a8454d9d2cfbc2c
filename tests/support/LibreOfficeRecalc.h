#pragma once

#include <QString>
#include <QStringList>

// LibreOffice Calc as the real client of the program's workbooks: converted headless in a throwaway
// profile that recalculates every formula on load (as installed, Calc shows the cached results of
// an .xlsx).
namespace libreoffice {

// The installed soffice; empty when LibreOffice is not installed.
QString Soffice();
// Writes the profile's settings that recalculate workbooks on load.
void WriteRecalcProfile(const QString& profile);
// Every input converted, recalculated, to a workbook of the same name in outDir, of the format
// that the extension names, in one run of LibreOffice (the profile lives in folder). LibreOffice
// that dies abnormally (a signal, an abort on a first start in a new profile) gets one more run in
// a new profile; one that reports a failure does not. log gets what it said.
bool Recalculate(const QString& soffice, const QString& folder, const QStringList& inputs,
                 const QString& outDir, QString& log, const QString& format = QStringLiteral("xlsx"));
// A cell's value read back as a number; 0 when it is none.
double CellNumber(const QString& text);

} // namespace libreoffice
