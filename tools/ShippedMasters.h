#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The sample material masters shipped with the program: a record for every code that the
// catalogue of any building use can emit, with the catalogue's name, and the rate, labour and
// cost rows that the project rate grids copy. Prices are illustrative.
namespace shippedmasters {

struct Record {
    int code = 0;
    int cd = 0;
    QString pmei;
    QString mei;
    QString siyo;
    QString tai;
    qint64 tan = 0; // yen
    double bu = 0;
    QString biko;
};

// Every record of both masters, ordered by code.
std::vector<Record> BuildRecords();

// The datapackets of the mechanical (codes below 30000) and the electrical master.
QByteArray MechanicalPacket(const std::vector<Record>& records);
QByteArray ElectricalPacket(const std::vector<Record>& records);

} // namespace shippedmasters
