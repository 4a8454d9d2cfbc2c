#pragma once

#include <QString>
#include <QStringList>

// The comma text of a string list, the form in which the program keeps a list in one text (the
// room-type list of a building use, grid headers). Joining writes each item as it stands, or in
// double quotes with every inner quote doubled when it is empty or holds a blank, a control
// character, a comma or a double quote ("事務所 A" becomes "\"事務所 A\""). The full-width blank
// is no blank here.
QString JoinCommaText(const QStringList& items);

// Splitting reads what joining writes, and more: blanks and control characters between items are
// skipped; a quoted item runs to its closing quote (a doubled quote inside is one quote, a
// missing closing quote takes the rest of the text); an unquoted item runs to the next comma or
// blank, so a blank separates items as a comma does; a comma after an item is consumed, two
// commas in a row give an empty item and a comma that ends the text gives an empty last item.
// `a,b c,"d e","f""g",,h` splits into a | b | c | d e | f"g | (empty) | h.
QStringList SplitCommaText(const QString& text);
