/*
 * Parses the five pump tables of the source tree into one object on the first call; later calls
 * return that same object by reference.
 */
#include "support/ShippedPumpTables.h"

#include "platform/FileBytes.h"
#include "support/TestFolder.h"

#include <stdexcept>

const PumpModelTables& ShippedPumpTables() {
    static const PumpModelTables tables = [] {
        PumpModelTables read;
        for (const PumpTableKind kind : {PumpTableKind::Booster, PumpTableKind::Parallel,
                                         PumpTableKind::UnitCtrl, PumpTableKind::Lift, PumpTableKind::Fire}) {
            const QByteArray bytes = filebytes::Read(
                TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + PumpTableFileName(kind)));
            QString error;
            // A failed table throws out of the initialiser, so the static stays unset and the next
            // call reads again.
            if (!ReadPumpTable(kind, bytes, read, error))
                throw std::runtime_error(
                    (PumpTableFileName(kind) + QStringLiteral(": ") + error).toStdString());
        }
        return read;
    }();
    return tables;
}
