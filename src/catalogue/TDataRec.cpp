/*
 * Writes a record as three integers and then the name; reading must take them in exactly that
 * order.
 */
#include "catalogue/TDataRec.h"

#include "catalogue/ValueStream.h"

void TDataRec::WriteData(ValueWriter& writer) const {
    writer.WriteInteger(Serial);
    writer.WriteInteger(Code);
    writer.WriteInteger(Qty);
    writer.WriteText(Name);
}

void TDataRec::ReadData(ValueReader& reader) {
    Serial = reader.ReadInteger();
    Code = reader.ReadInteger();
    Qty = reader.ReadInteger();
    Name = reader.ReadText();
}
