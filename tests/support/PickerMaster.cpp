/*
 * Builds a small master record by record for tests of the pickers. Define has to run first,
 * because it declares the fields and creates the dataset that Add then fills by field name.
 */
#include "support/PickerMaster.h"

#include "platform/ClientDataSet.h"

#include <QBuffer>
#include <QImage>

namespace pickermaster {

void Define(ClientDataSet& master) {
    master.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    master.AddFieldDef(QStringLiteral("pmei"), FieldType::String, 30);
    master.AddFieldDef(QStringLiteral("mei"), FieldType::String, 30);
    master.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    master.AddFieldDef(QStringLiteral("gazo"), FieldType::Blob);
    master.CreateDataSet();
}

// The price comes as text although tan is a Currency field, which leaves the conversion to the
// field. An empty gazo is not assigned at all.
void Add(ClientDataSet& master, int code, const QString& pmei, const QString& mei, const QString& tan,
         const QByteArray& gazo) {
    master.Append();
    master.FieldByName(QStringLiteral("code")).SetAsInteger(code);
    master.FieldByName(QStringLiteral("pmei")).SetAsString(pmei);
    master.FieldByName(QStringLiteral("mei")).SetAsString(mei);
    master.FieldByName(QStringLiteral("tan")).SetAsString(tan);
    if (!gazo.isEmpty()) master.FieldByName(QStringLiteral("gazo")).SetAsBytes(gazo);
    master.Post();
}

// The buffer writes straight into bytes and must be open before QImage can save to it.
QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace pickermaster
