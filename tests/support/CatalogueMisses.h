#pragma once

#include <QStringList>

// Collects, while it lives, the catalogue's reports of quantities booked on a code that the work
// item's block does not carry (they would vanish from the estimate): each names the routine, the
// work item and the code.
class CatalogueMisses {
public:
    CatalogueMisses();
    ~CatalogueMisses();
    CatalogueMisses(const CatalogueMisses&) = delete;
    CatalogueMisses& operator=(const CatalogueMisses&) = delete;

    const QStringList& Reports() const;
    // The codes reported for a work item, in order.
    QList<int> Codes(int module) const;
};
