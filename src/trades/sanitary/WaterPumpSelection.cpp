#include "trades/sanitary/WaterPumpSelection.h"

#include "app/TFm1.h"
#include "datamodule/PumpTables.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

// The indoor water supply, whose block holds the pump quantities the selection starts afresh.
constexpr int kIndoorSupply = 322;

double CurveAt(const WaterPumpModel& m, double flow) {
    return m.a * flow * flow + m.b * flow + m.c;
}

// First fit over a list of windowed models: the direct window takes a model at once, the curve
// region only below the model's curve. A model without data cannot be judged: it is passed over
// and noted.
PumpPick FirstFit(std::span<const WaterPumpModel> models, quint16 flow, quint16 head) {
    PumpPick pick;
    for (const WaterPumpModel& m : models) {
        if (!m.hasData) {
            pick.skipped.push_back(m.code);
            continue;
        }
        if (PumpFitsEnvelope(head, m.hMin, m.hMax, flow, m.qMin, m.qMax) ||
            (PumpFitsEnvelope(head, m.h2Min, m.h2Max, flow, m.q2Min, m.q2Max) && head < CurveAt(m, flow))) {
            pick.code = m.code;
            return pick;
        }
    }
    return pick;
}

bool NoneFits(const PumpPick& pick) {
    return !pick.Fits();
}

// A later try (another unit count) keeps the models the earlier tries passed over.
void TryAgain(PumpPick& pick, PumpPick next) {
    for (const int code : pick.skipped)
        if (std::find(next.skipped.begin(), next.skipped.end(), code) == next.skipped.end())
            next.skipped.push_back(code);
    pick = std::move(next);
}

// Clears the pump quantities of the indoor water supply: the lift pumps 17901..17942 and the pump
// units 18051..18410, by their places in the catalogue.
void ClearPumpQuantities(TFm1& f) {
    for (const auto& [from, to] : {std::pair{17901, 17942}, std::pair{18051, 18410}}) {
        const int first = f.GetDListIndex(kIndoorSupply, from, 0);
        const int last = f.GetDListIndex(kIndoorSupply, to, 0);
        if (first < 0 || last < 0) continue;
        for (int i = first; i <= last; ++i)
            f.DList.GetItem(i).Qty = 0;
    }
}

// Name and specification of a pump model from the mechanical master. A model that is not there is
// reported; the no-fit code may have no record and then has no name.
void LookupPump(TFm1& f, int code, QString& mei, QString& siyo) {
    mei.clear();
    siyo.clear();
    ClientDataSet& master = f.DM1->CDSetNewM;
    try {
        master.SetFiltered(false);
        const std::vector<FieldValue> values =
            master.Lookup(QStringLiteral("code"), code, QStringLiteral("code;mei;siyo"));
        if (values.size() < 3) {
            if (code == kNoPumpFits) return;
            throw DatabaseError(QStringLiteral("no record"));
        }
        if (!values[1].IsNull()) mei = values[1].AsString();
        if (!values[2].IsNull()) siyo = values[2].AsString();
    } catch (const VamError&) {
        f.ShowMessage(QStringLiteral("(給水ﾎﾟﾝﾌﾟ) Code=") + QString::number(code) +
                          QStringLiteral(" で読込みｴﾗｰ"),
                      MsgIcon::Confirmation, {MsgButton::OK});
    }
}

bool InWordRange(int value) {
    return value >= 0 && value <= 65535;
}

} // namespace

QString SkippedModelsHint(const std::vector<int>& skipped) {
    if (skipped.empty()) return {};
    constexpr std::size_t kNamed = 5;
    QStringList codes;
    for (std::size_t i = 0; i < skipped.size() && i < kNamed; ++i)
        codes << QString::number(skipped[i]);
    QString hint =
        QStringLiteral(" 性能ﾃﾞｰﾀ未登録のため選定から外した機種: ") + codes.join(QStringLiteral(", "));
    if (skipped.size() > kNamed)
        hint += QStringLiteral(" ほか") + QString::number(skipped.size() - kNamed) + QStringLiteral("機種");
    return hint;
}

bool PumpFitsEnvelope(quint16 head, quint16 hMin, quint16 hMax, quint16 flow, quint16 qMin, quint16 qMax) {
    return hMin <= head && head <= hMax && qMin <= flow && flow <= qMax;
}

double PumpCurveHead(int code, double flow, const WaterPumpModelTable& table) {
    for (const auto* list : {&table.booster, &table.unitCtrl})
        for (const WaterPumpModel& m : *list)
            if (m.code == code) return m.hasData ? CurveAt(m, flow) : 0;
    return 0;
}

PumpPick SelectBoosterPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table) {
    return FirstFit(table.booster, flow, head);
}

PumpPick SelectParallelPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table) {
    return FirstFit(table.parallel, flow, head);
}

PumpPick SelectUnitCtrlPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table) {
    return FirstFit(table.unitCtrl, flow, head);
}

PumpPick SelectLiftPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table) {
    const double q = flow / 1000.0;
    PumpPick pick;
    for (const LiftPumpModel& m : table.lift) {
        if (!m.hasData) {
            pick.skipped.push_back(m.code);
            continue;
        }
        if (m.hMin <= head && head <= m.hMax && q <= m.qMax && head <= m.slope * q + m.intercept) {
            pick.code = m.code;
            return pick;
        }
    }
    return pick;
}

int SelectKyusuiPumpUnit(TFm1& fm1, int flow, int head, int secondPump, const WaterPumpModelTable& table) {
    TDM1& dm = *fm1.DM1;
    ClearPumpQuantities(fm1);
    // The selectors take 16-bit whole numbers: a duty point beyond them fits no model.
    const bool inRange = InWordRange(flow) && InWordRange(head);
    const auto Q = static_cast<quint16>(inRange ? flow : 0);
    const auto H = static_cast<quint16>(inRange ? head : 0);

    PumpPick pick;
    int units = 1;
    int shownFlow = flow;
    // Number control splits the flow over two, then three units when one unit cannot take it.
    const auto splitOverUnits = [&] {
        pick = SelectUnitCtrlPumpModel(Q, H, table);
        for (int n = 2; n <= 3 && NoneFits(pick); ++n) {
            units = n;
            shownFlow = (Q + n - 1) / n;
            TryAgain(pick, SelectUnitCtrlPumpModel(static_cast<quint16>(shownFlow), H, table));
        }
    };

    if (secondPump == 1) {
        if (inRange) splitOverUnits();
    } else {
        switch (dm.GetCellInt(fm1.tmsC345, 1, 2)) {
        case 1:
            if (inRange && Q > 900) {
                // A booster unit takes at most 900 L/min: the supply becomes number-controlled.
                dm.SetCellCode(fm1.tmsC345, 1, 3, 2);
                return SelectKyusuiPumpUnit(fm1, flow, head, secondPump, table);
            }
            if (inRange && H <= 76) {
                pick = SelectBoosterPumpModel(Q, H, table);
            } else if (inRange) {
                // A high head is shared by units in series: 60 % each for two, 40 % for three.
                units = 2;
                pick = SelectBoosterPumpModel(Q, static_cast<quint16>(CeilAmount(0.6L * H)), table);
                if (NoneFits(pick)) {
                    units = 3;
                    TryAgain(pick,
                             SelectBoosterPumpModel(Q, static_cast<quint16>(CeilAmount(0.4L * H)), table));
                }
            }
            if (NoneFits(pick)) units = 0;
            break;
        case 2:
            if (inRange) pick = SelectParallelPumpModel(Q, H, table);
            break;
        case 3:
            if (inRange) splitOverUnits();
            break;
        case 4:
            if (inRange) pick = SelectLiftPumpModel(Q, H, table);
            break;
        default:
            break;
        }
    }

    QString text, mei, siyo;
    LookupPump(fm1, pick.code, mei, siyo);
    if (pick.code != kNoPumpFits)
        text = siyo + QStringLiteral("×") + QString::number(shownFlow) + QStringLiteral("L/mi×") +
               QString::number(head) + QStringLiteral("m");
    const QString codeText = QString::number(pick.code);
    const QString hint = SkippedModelsHint(pick.skipped);

    if (secondPump == 1) {
        if (text.trimmed().isEmpty()) text = QStringLiteral("選定できませんでした｡!!");
        dm.SetCellText(fm1.tmsC346, 14, text, 1);
        dm.SetCellText(fm1.tmsC346, 14, codeText, 2);
        fm1.tmsC346.SetCells(3, 14, hint);
    } else {
        fm1.tmsC346.SetCells(3, 3, hint);
        dm.SetCellText(fm1.tmsC346, 3, text, 1);
        dm.SetCellText(fm1.tmsC346, 4, mei, 1);
        dm.SetCellText(fm1.tmsC346, 3, codeText, 2);
        if (units > 0) {
            dm.SetCellCode(fm1.tmsC346, 5, units - 1, 2);
        } else {
            // No unit count: the index -1 and no text.
            dm.SetCellText(fm1.tmsC346, 5, QStringLiteral("-1"), 2);
            dm.SetCellText(fm1.tmsC346, 5, QString(), 1);
        }
    }
    return pick.code;
}

int SelectKyusuiPumpUnit(TFm1& fm1, int flow, int head, int secondPump) {
    return SelectKyusuiPumpUnit(fm1, flow, head, secondPump, fm1.DM1->PumpModels().water);
}
