#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Small material masters for tests: rows of the master layout written as a datapacket.
struct MasterRow {
    MasterRow(int code, int cd, std::optional<QString> pmei, QString mei = {}, QString siyo = {},
              QString tai = {}, double tan = 0, double bu = 0, QString biko = {}, QByteArray gazo = {})
        : code(code), cd(cd), pmei(std::move(pmei)), mei(std::move(mei)), siyo(std::move(siyo)),
          tai(std::move(tai)), tan(tan), bu(bu), biko(std::move(biko)), gazo(std::move(gazo)) {}

    int code = 0;
    int cd = 0;
    std::optional<QString> pmei;
    QString mei;
    QString siyo;
    QString tai;
    double tan = 0;
    double bu = 0;
    QString biko;
    QByteArray gazo;
};

// The packet of the rows with the fields of the master layout, less the fields named in without.
QByteArray MasterPacket(const std::vector<MasterRow>& rows, const QStringList& without = {});
