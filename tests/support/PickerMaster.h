#pragma once

#include <QByteArray>
#include <QString>

class ClientDataSet;

// A small material master as the equipment pickers show it: code, display name, name, price and
// picture, with records appended one by one.
namespace pickermaster {

void Define(ClientDataSet& master);
void Add(ClientDataSet& master, int code, const QString& pmei, const QString& mei, const QString& tan,
         const QByteArray& gazo = {});
// A picture file (PNG) of one colour, as a master's picture field holds it.
QByteArray Png(int width, int height);

} // namespace pickermaster
