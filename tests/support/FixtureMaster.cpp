/*
 * Builds an in-memory table of materials: Define lays down the fields and creates the set, and
 * must come before Add, which appends and posts one record per call.
 */
#include "support/FixtureMaster.h"

#include "platform/ClientDataSet.h"

namespace fixturemaster {

void Define(ClientDataSet& ds) {
    // Removes a handler that could otherwise step in when Append starts a record.
    ds.BeforeInsert = nullptr;
    ds.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("cd"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("mei"), FieldType::String, 40);
    ds.AddFieldDef(QStringLiteral("siyo"), FieldType::String, 40);
    ds.AddFieldDef(QStringLiteral("tai"), FieldType::String, 6);
    ds.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    ds.AddFieldDef(QStringLiteral("bu"), FieldType::Float);
    ds.AddFieldDef(QStringLiteral("biko"), FieldType::String, 30);
    ds.CreateDataSet();
}

void Add(ClientDataSet& ds, int code, int cd, const QString& mei, const QString& tai, double tan, double bu,
         const QString& siyo) {
    ds.Append();
    ds.FieldByName(QStringLiteral("code")).SetAsInteger(code);
    // Skipping the assignment leaves the field null, which differs from storing -1 or 0 in it.
    if (cd != kNoCd) ds.FieldByName(QStringLiteral("cd")).SetAsInteger(cd);
    ds.FieldByName(QStringLiteral("mei")).SetAsString(mei);
    ds.FieldByName(QStringLiteral("siyo")).SetAsString(siyo);
    ds.FieldByName(QStringLiteral("tai")).SetAsString(tai);
    ds.FieldByName(QStringLiteral("tan")).SetAsFloat(tan);
    ds.FieldByName(QStringLiteral("bu")).SetAsFloat(bu);
    ds.Post();
}

} // namespace fixturemaster
