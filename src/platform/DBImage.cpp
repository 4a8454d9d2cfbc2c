/*
 * Shows the picture in a blob field, reloading it only when the field's bytes change.
 */
#include "platform/DBImage.h"

#include "platform/ClientDataSet.h"
#include "platform/ControlSupport.h"

#include <QImage>

DBImage::DBImage(QString name, int tag) : Image(std::move(name), tag), m_link([this] { Refresh(); }) {}

QString DBImage::ClassName() const {
    return QStringLiteral("TDBImage");
}

void DBImage::SetDataField(const QString& name) {
    if (!StoreIfChanged(m_dataField, name)) return;
    Refresh();
}

void DBImage::Refresh() {
    const Field* field = m_link.FindField(m_dataField);
    QByteArray bytes;
    if (field && field->IsBlob() && m_link.DataSet()->RecNo() > 0) bytes = field->AsBytes();
    // Without bytes, the step is skipped only if no picture is showing; otherwise one set by other
    // means would stay.
    if (bytes == m_shownBytes && (!bytes.isEmpty() || Picture().isNull())) return;
    m_shownBytes = bytes;
    QImage picture;
    if (!bytes.isEmpty()) picture.loadFromData(bytes);
    if (picture.isNull())
        ClearPicture();
    else
        SetPicture(picture);
}
