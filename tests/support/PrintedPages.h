#pragma once

#include "platform/PrintDocument.h"

#include <QString>
#include <QStringList>

#include <vector>

// Reading the pages a print recorded: texts by the cell and line they stand in, and the rules.
namespace printedpages {

// The text drawn in the cell whose left rule is at x, on the line whose bottom edge is at y
// (cell texts are inset 6 from the rule and stand 6 above the edge); empty when none is.
QString TextAt(const PrintDocument::Page& page, int x, int y);
// The text operation there; null when there is none.
const PrintDocument::Op* TextOpAt(const PrintDocument::Page& page, int x, int y);
// Every text of the page in drawing order.
QStringList Texts(const PrintDocument::Page& page);
// The operations of one kind.
std::vector<PrintDocument::Op> OpsOf(const PrintDocument::Page& page, PrintDocument::OpKind kind);

} // namespace printedpages
