#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// Reading back the texts of a PDF that the printer service wrote: the glyphs of each text block of
// the content streams decoded through the ToUnicode maps of the fonts (a block counts when one map
// knows all its glyphs), in compatibility form (the writer names some ideographs by their radicals)
// with blanks as blanks.
namespace pdftext {

// Every text of the document, page after page.
QStringList Texts(const QByteArray& pdf);
// The texts of each page, in the order of the pages.
std::vector<QStringList> PageTexts(const QByteArray& pdf);

} // namespace pdftext
