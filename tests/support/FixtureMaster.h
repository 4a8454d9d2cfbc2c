#pragma once

#include <QString>

class ClientDataSet;

// A small material master built in memory for writer tests and benchmarks: the fields the line
// writer reads, and records appended one by one (the program's own masters take no new records).
namespace fixturemaster {

constexpr int kNoCd = -1; // leaves the class null

void Define(ClientDataSet& master);
void Add(ClientDataSet& master, int code, int cd, const QString& mei, const QString& tai, double tan,
         double bu, const QString& siyo = QStringLiteral("20A"));

} // namespace fixturemaster
