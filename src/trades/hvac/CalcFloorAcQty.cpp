// Work item 462 of an office: the block's free entries filled floor by floor from MOGrid44 and
// MOGrid45 — a comment line naming the floor, the outdoor units, the indoor units, each unit
// followed by its accessory line, and after a heat-recovery floor its branch selectors.
#include "trades/hvac/KuchoKiki462.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "trades/hvac/SelectRoomAircon.h"

#include <array>

namespace {

constexpr int kHeadingCode = 10310;
constexpr int kCommentCode = 10988;
constexpr int kTouchController = 24212;
// Heat-recovery systems (冷暖ﾌﾘｰ) need a branch selector per group of indoor units.
constexpr int kHeatRecovery = 2;

bool In(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

class FloorAcQty {
public:
    FloorAcQty(TFm1& fm1, Uchi462Run& run) : m_fm1(fm1), m_dm(*fm1.DM1), m_run(run) {
        const int s = fm1.GetDListSerial(462, kHeadingCode, 0);
        m_hasBlock = s > 0;
        m_cursor = s + 1;
        m_last = s + kUchi462FreeEntries;
    }

    void Run();

private:
    void ReadFloor(int row);
    void AddKaiCommentRow(const QString& text);
    void SetAcModelRecord(const QString& codeText, int n, int m);
    void CountBsUnits(const QString& modelText, int n);
    void FlushBsUnits();
    // The comment line of the floor before its first unit.
    void OpenFloor();
    // Whether the next entries fit into the free part of the block; what does not fit is left out
    // whole (a unit never without its accessory line) and the run says so.
    bool Fits(int entries);

    TFm1& m_fm1;
    TDM1& m_dm;
    Uchi462Run& m_run;
    bool m_hasBlock = false;
    int m_cursor = 0;
    int m_last = 0;
    bool m_full = false;
    int m_stored = 0;
    QString m_floor;
    bool m_floorOpen = false;
    int m_rowKind = 0;
    qint64 m_multi = 0;
    qint64 m_package = 0;
    struct BsUnit {
        int code;
        qint64 count;
    };
    std::array<BsUnit, 3> m_bs{{{22601, 0}, {22602, 0}, {22603, 0}}};
    bool m_bsPending = false;
};

bool FloorAcQty::Fits(int entries) {
    // Once something was left out, so is everything after it: the entries stay in floor order.
    if (!m_full && m_cursor + entries - 1 <= m_last) return true;
    m_full = true;
    m_run.overflow = true;
    return false;
}

void FloorAcQty::AddKaiCommentRow(const QString& text) {
    if (!Fits(1)) return;
    m_cursor = m_fm1.SetDListRecord(m_cursor, kCommentCode, 1, text);
    std::vector<QString>& texts = m_run.commentTexts;
    if (m_stored >= int(texts.size())) texts.resize(m_stored + 1);
    texts[m_stored++] = text;
}

void FloorAcQty::OpenFloor() {
    if (m_floorOpen) return;
    AddKaiCommentRow(QStringLiteral(" < ") + m_floor + QStringLiteral(" >"));
    m_floorOpen = true;
}

void FloorAcQty::SetAcModelRecord(const QString& codeText, int n, int m) {
    const int code = Uchi462Val(QStringLiteral("0") + bytetext::Left(codeText, 5));
    const int qty = CheckedInt32(qint64(n) * m);
    const bool outdoor = In(code, 22401, 22571) || In(code, 22651, 22707);
    const bool multiIndoor = In(code, 22781, 23339);
    const bool package = In(code, 24331, 24493);
    const bool coldRegion = m_fm1.RBtn_cold.ItemIndex() == 1;
    const int entries = 1 + (outdoor ? (coldRegion ? 2 : 1) : (multiIndoor || package ? 1 : 0));
    if (!Fits(entries)) return;

    QString name = QStringLiteral("空調機");
    if (m_rowKind == kHeatRecovery) name += QStringLiteral(" 冷暖ﾌﾘｰ");
    m_cursor = m_fm1.SetDListRecord(m_cursor, code, qty, name);
    // The accessory lines carry -1: written without a quantity.
    if (outdoor) {
        m_multi += qty;
        m_cursor = m_fm1.SetDListRecord(m_cursor, code + 1, -1, QStringLiteral("付属品等 仕様"));
        if (coldRegion)
            m_cursor = m_fm1.SetDListRecord(m_cursor, code + 2, -1, QStringLiteral("防雪ﾌｰﾄﾞ､他(寒冷地仕様"));
    } else if (multiIndoor || package) {
        (multiIndoor ? m_multi : m_package) += qty;
        m_cursor = m_fm1.SetDListRecord(m_cursor, code + 1, -1, QStringLiteral("付属品等 仕様"));
    }
}

void FloorAcQty::CountBsUnits(const QString& modelText, int n) {
    if (n <= 0) return;
    static const QString kRating = QStringLiteral("(\\d{1,3}.\\d|\\d{1,3})kw*");
    const int p = bytetext::Pos(QStringLiteral("/"), modelText);
    QString cool;
    QString heat;
    m_dm.RegExSubMatches(bytetext::Left(modelText, p - 1), kRating, cool);
    m_dm.RegExSubMatches(bytetext::Mid(modelText, p + 1, 10), kRating, heat);
    const long double cap = std::max(StrToFloatDef(cool, 0), StrToFloatDef(heat, 0));
    const qint64 b = Ceil(n * cap);
    if (In(b, 1, 11))
        m_bs[0].count += 1;
    else if (In(b, 12, 18))
        m_bs[1].count += 1;
    else if (In(b, 19, 28))
        m_bs[2].count += 1;
    else if (In(b, 29, 36))
        m_bs[1].count += 2;
    else if (In(b, 37, 56))
        m_bs[2].count += 2;
    else
        m_bs[2].count += Ceil(static_cast<long double>(b) / 28);
    m_bsPending = true;
}

// The branch selectors of the floor after its units, and the counters ready for the next floor.
void FloorAcQty::FlushBsUnits() {
    if (!m_bsPending) return;
    for (BsUnit& bs : m_bs) {
        if (bs.count > 0 && Fits(1))
            m_cursor =
                m_fm1.SetDListRecord(m_cursor, bs.code, CheckedInt32(bs.count), QStringLiteral("BSﾕﾆｯﾄ"));
        bs.count = 0;
    }
    m_bsPending = false;
}

void FloorAcQty::ReadFloor(int i) {
    const StringGrid& g44 = m_fm1.MOGrid44;
    const StringGrid& g45 = m_fm1.MOGrid45;
    m_floor = m_fm1.MOGrid1.Cells(0, i);
    m_floorOpen = false;
    const int units = Uchi462Val(g44.Cells(4, i));
    m_rowKind = RoundInt(TDM1::TextToValue(TrimText(g44.Cells(5, i)).left(1)));
    int kW = RoundInt(TDM1::TextToValue(TrimText(g44.Cells(3, i))));

    // The outdoor units: the room air-conditioner model of the row's kW and system.
    if (kW > 0 && units > 0) {
        int count = 0;
        const int code = SelectRoomAircon(m_fm1, kW, count, m_rowKind);
        if (code > 0) {
            OpenFloor();
            SetAcModelRecord(QString::number(code), units, 1);
        }
    }
    // The indoor units of the room groups: the first and the second model of each block.
    for (int b = 12; b <= 52; b += 8) {
        for (const int c : {b, b + 2}) {
            const QString name = TrimText(g44.Cells(c, i));
            const int n = m_dm.GetCellNum(g44, i, c + 1);
            if (name.isEmpty() || n <= 0) continue;
            OpenFloor();
            SetAcModelRecord(bytetext::Left(name, 5), n, 1);
            if (m_rowKind == kHeatRecovery) CountBsUnits(name, n);
        }
    }
    // The common parts: entrance and lift hall, corridor, other area, outdoor-air unit.
    for (const int c : {5, 9, 13, 16}) {
        const QString name = TrimText(g45.Cells(c, i));
        const int n = Uchi462Val(g45.Cells(c + 1, i));
        if (name.isEmpty() || n <= 0) continue;
        SetAcModelRecord(bytetext::Left(name, 5), n, 1);
        if (m_rowKind == kHeatRecovery) CountBsUnits(name, n);
    }
    if (m_rowKind == kHeatRecovery) FlushBsUnits();
}

void FloorAcQty::Run() {
    if (!m_hasBlock) return;
    for (int i = 1; i <= m_fm1.MOGrid44.RowCount() - 1; ++i)
        ReadFloor(i);
    const qint64 total = m_multi + m_package;
    if (total > 2) {
        m_fm1.SetDListQty(462, kTouchController, CheckedInt32(Ceil(static_cast<long double>(total) / 100)), 0,
                          0, QString());
        m_fm1.SetDListQty(462, kHeadingCode, CheckedInt32(total), 0, 0, QString());
    }
}

} // namespace

bool CalcFloorAcQty(TFm1& fm1, Uchi462Run& run) {
    FloorAcQty(fm1, run).Run();
    return true;
}
