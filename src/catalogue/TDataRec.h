#pragma once

#include <QString>

class ValueReader;
class ValueWriter;

// A record that writes itself to and reads itself from a record-list stream.
class TDataRecBase {
public:
    virtual ~TDataRecBase() = default;
    virtual void WriteData(ValueWriter& writer) const = 0;
    virtual void ReadData(ValueReader& reader) = 0;
};

// One catalogue line: serial, material code, quantity and name.
class TDataRec : public TDataRecBase {
public:
    TDataRec() = default;
    TDataRec(int serial, int code, int qty, QString name)
        : Serial(serial), Code(code), Qty(qty), Name(std::move(name)) {}

    void WriteData(ValueWriter& writer) const override;
    void ReadData(ValueReader& reader) override;

    int Serial = 0;
    int Code = 0;
    int Qty = 0;
    QString Name;
};
