/*
 * Turns rows of plain C++ values into the bytes of a datapacket, so that a test can build a small
 * master in code. The column table fixes the order, type and size of the fields. A column named in
 * without is dropped from the definitions and from each row alike, so the two stay in step when
 * DataPacket::Write encodes them.
 */
#include "support/MasterPackets.h"

#include "platform/DataPacket.h"

QByteArray MasterPacket(const std::vector<MasterRow>& rows, const QStringList& without) {
    struct Column {
        const char* name;
        FieldType type;
        int size;
    };
    const Column columns[] = {{"code", FieldType::Integer, 0}, {"cd", FieldType::Integer, 0},
                              {"pmei", FieldType::String, 30}, {"mei", FieldType::String, 30},
                              {"siyo", FieldType::String, 30}, {"tai", FieldType::String, 6},
                              {"tan", FieldType::Currency, 0}, {"bu", FieldType::Float, 0},
                              {"biko", FieldType::String, 30}, {"gazo", FieldType::Blob, 0}};
    std::vector<FieldDef> fields;
    std::vector<int> kept;
    // The bound 10 is the number of entries in columns. The array all further down lists its
    // values in the same order, because kept holds indexes that serve both; a new column needs a
    // change in all three places.
    for (int i = 0; i < 10; ++i) {
        if (without.contains(QString::fromLatin1(columns[i].name))) continue;
        FieldDef def;
        def.name = QString::fromLatin1(columns[i].name);
        def.type = columns[i].type;
        def.size = columns[i].size;
        def.graphic = def.type == FieldType::Blob;
        fields.push_back(def);
        kept.push_back(i);
    }
    // An empty text becomes a default FieldValue, not a string value of length zero. For pmei a
    // missing optional and an empty text therefore give the same field.
    auto text = [](const QString& t) { return t.isEmpty() ? FieldValue() : FieldValue(t); };
    std::vector<std::vector<FieldValue>> values;
    for (const MasterRow& r : rows) {
        const FieldValue all[] = {FieldValue(qint32(r.code)),
                                  FieldValue(qint32(r.cd)),
                                  r.pmei ? text(*r.pmei) : FieldValue(),
                                  text(r.mei),
                                  text(r.siyo),
                                  text(r.tai),
                                  FieldValue(Currency::FromLongDouble(r.tan)),
                                  FieldValue(r.bu),
                                  text(r.biko),
                                  r.gazo.isEmpty() ? FieldValue() : FieldValue(r.gazo)};
        std::vector<FieldValue> row;
        for (int i : kept)
            row.push_back(all[i]);
        values.push_back(row);
    }
    return DataPacket::Write(fields, values);
}
