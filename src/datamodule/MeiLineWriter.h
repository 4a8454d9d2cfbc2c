#pragma once

#include "datamodule/TDataWriteRec.h"

#include <QString>

class StringGrid;
class TDM1;
class TFm1;

// One call of the breakdown-line writer: the line's master record, the kind of line its code and
// class make it, its price and the row it appends to the module's breakdown grid.
class MeiLineWriter {
public:
    // A material of the masters as the writer reads it; empty values when the code is missing.
    struct Zai {
        bool hasCd = false;
        int code = 0;
        int cd = 0;
        QString mei, siyo, tai, biko;
        long double tan = 0;
        double bu = 0;
    };

    // The values of the line being written.
    struct Line {
        int code = 0;
        QString mei, siyo, tai, biko;
        long double su = 0, tan = 0, kin = 0;
        double bu = 0, nin = 0;
        int kno = 0;
    };

    MeiLineWriter(TDM1& dm1, StringGrid& grid, int qty, int module, int code, int kno, int serial,
                  TDataWriteRec& rec, const QString& text);

    // Writes the line; failures propagate to the caller.
    void Run();

    // The master record of a code, from the electrical master from 30000 on. A code the master
    // lacks is reported in a message box and gives empty values.
    static Zai LookupZai(TDM1& dm1, int code);

    // Persons served by a disposer treatment tank, from the dwelling counts and areas of the
    // catalogue's building variables.
    static int DisposerPersons(const TFm1& fm1);
    // Circuits of an amplifier rack for the floors of the building.
    static int AmplifierCircuits(int floors);

private:
    // Kinds of line.
    void WriteHeading();
    void WriteBlank();
    void WriteComment();
    void WriteTradeHeading();
    void WriteByClass();
    void WriteSubHeading();
    void WritePercentage(qint64 base, bool reset2ByCode, int materialRange);
    void WriteQuantityRate();
    void WriteConsumables();
    void WriteLabour();
    void WriteEarthwork(bool fallback, const QString& unitSuffix);
    void WriteQuantityLine();
    void WriteRateCost();
    void WriteInsulation(int headerCode);
    void WriteSiteExpenses();
    void WriteOverheads();
    void WritePricedItem();
    // The equipment rules that may replace the priced item's quantity, prices, labour factor,
    // man-days and specification.
    void ApplyEquipmentRules(Line& line, double& factor);
    void ApplySpecificationText(Line& line, double& factor);
    void ApplyLightingPanel(Line& line, double& factor, int b, int c, int d, int e);
    void ApplyRelayPanel(Line& line, double& factor, int d);
    void UpdateGroupState();
    // A member of a panel group: adds itself into its panel's line; false when the panel's line
    // was not written, and the member is then written as a line of its own.
    bool WriteGroupMember(const Line& line, double factor);

    // Remark pieces.
    QString CdText(bool blanksWhenNone) const;
    static QString RateText(double rate, int decimals);
    QString Mark(bool material) const;

    // Appends the line before the total row (line number Count, key line.kno).
    void AppendRow(const Line& line, bool showZeroCode = false);
    Line BaseLine() const;
    double Price(int code, int cd) const;
    // Reads the slot counts a..e of the entry (lighting panels, terminal boards, relay panels).
    void SlotCounts(int& a, int& b, int& c, int& d, int& e) const;

    TDM1& m_dm1;
    TFm1& m_fm1;
    StringGrid& m_grid;
    const int m_qty, m_module, m_code, m_kno, m_serial;
    TDataWriteRec& m_rec;
    const QString m_text;
    Zai m_zai;
    // The project rate of the priced item, and the persons of a treatment tank.
    double m_rate = 1.0;
    int m_persons = 0;
    // Whether the line number goes back after a kind that wrote nothing.
    bool m_takeBack = false;
};
