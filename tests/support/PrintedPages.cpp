/*
 * Searches the operations recorded for a page, keeping their drawing order in the lists it
 * returns.
 */
#include "support/PrintedPages.h"

namespace printedpages {

// The match is exact: a cell at x 100 on a line at y 200 finds the text at 106, 194. The first hit
// wins, and the pointer refers into page, so it must not outlive it.
const PrintDocument::Op* TextOpAt(const PrintDocument::Page& page, int x, int y) {
    for (const PrintDocument::Op& op : page.ops)
        if (op.kind == PrintDocument::OpKind::Text && op.x1 == x + 6 && op.y1 == y - 6) return &op;
    return nullptr;
}

QString TextAt(const PrintDocument::Page& page, int x, int y) {
    const PrintDocument::Op* op = TextOpAt(page, x, y);
    return op ? op->text : QString();
}

QStringList Texts(const PrintDocument::Page& page) {
    QStringList texts;
    for (const PrintDocument::Op& op : page.ops)
        if (op.kind == PrintDocument::OpKind::Text) texts << op.text;
    return texts;
}

std::vector<PrintDocument::Op> OpsOf(const PrintDocument::Page& page, PrintDocument::OpKind kind) {
    std::vector<PrintDocument::Op> ops;
    for (const PrintDocument::Op& op : page.ops)
        if (op.kind == kind) ops.push_back(op);
    return ops;
}

} // namespace printedpages
