#pragma once

#include "platform/PrintDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Reading back the texts of a PDF that the printer service wrote: the glyphs of each text block of
// the content streams decoded through the ToUnicode maps of the fonts (a block counts when one map
// knows all its glyphs), with blanks as blanks.
namespace pdftext {

// Every text of the document, page after page.
QStringList Texts(const QByteArray& pdf);
// The texts of each page, in the order of the pages.
std::vector<QStringList> PageTexts(const QByteArray& pdf);

// What a reader copies from each page of a PDF file, as poppler's pdftotext gives it in drawing
// order; empty, with the reason in error, when pdftotext is missing or fails.
std::vector<QString> ReaderPages(const QString& path, QString& error);
// The texts that the document draws and a reader of its PDF file does not get whole, as
// "page N: text". Each drawn text must stand in its page's reader text, character for character
// without blanks (a line drawn in runs of several faces comes out with breaks between them).
QStringList DrawnButNotRead(const PrintDocument& document, const QString& path);

} // namespace pdftext
