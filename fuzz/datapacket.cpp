// The master datapacket (the client-dataset file): any bytes load into a dataset or are refused
// with DatabaseError, and a loaded dataset saves to a packet that loads again.
#include "FuzzProgram.h"

#include "platform/ClientDataSet.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClientDataSet dataSet(QStringLiteral("CDS"));
    try {
        dataSet.LoadFromBytes(InputBytes(data, size));
    } catch (const VamError&) {
        return 0;
    }
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
    }
    QByteArray saved;
    try {
        saved = dataSet.SaveToBytes();
    } catch (const DatabaseError&) {
        return 0; // a text XML cannot hold: refused, not written
    }
    ClientDataSet again(QStringLiteral("CDS"));
    try {
        again.LoadFromBytes(saved);
    } catch (const VamError&) {
        FuzzRequire(false, "a saved dataset loads again");
    }
    FuzzRequire(again.SaveToBytes() == saved, "a saved dataset saves again the same");
    return 0;
}
