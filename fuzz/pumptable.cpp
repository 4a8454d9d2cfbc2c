// The pump performance tables: any bytes read as each table (a fault is refused with its line and
// changes nothing), and a table that is taken serves the selections at duty points around it.
#include "FuzzProgram.h"

#include "datamodule/PumpTables.h"
#include "trades/sanitary/FirePumpSelection.h"
#include "trades/sanitary/WaterPumpSelection.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const PumpTableKind kind : {PumpTableKind::Booster, PumpTableKind::Parallel, PumpTableKind::UnitCtrl,
                                     PumpTableKind::Lift, PumpTableKind::Fire}) {
        PumpModelTables tables;
        QString error;
        if (!ReadPumpTable(kind, bytes, tables, error)) {
            if (error.isEmpty()) std::abort();
            continue;
        }
        for (const int flow : {0, 70, 150, 900, 4000, 65535})
            for (const int head : {0, 20, 76, 65535}) {
                const auto Q = quint16(flow), H = quint16(head);
                SelectBoosterPumpModel(Q, H, tables.water);
                SelectParallelPumpModel(Q, H, tables.water);
                SelectUnitCtrlPumpModel(Q, H, tables.water);
                SelectLiftPumpModel(Q, H, tables.water);
                SelectFirePumpModel(flow, head, 0, tables.fire);
                SelectFirePumpModel(flow, head, 1, tables.fire);
            }
    }
    return 0;
}
