// Work item 596, the audio-visual equipment (映像音響設備工事): a wagon amplifier set with its
// connection panel, speakers, projectors, motorised screens, monitors, wireless microphones and
// their cabling and conduit.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/Av596.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"

namespace {

constexpr int kModule = 596;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// One group of devices: its cable, and its conduit by the building's wiring class: exposed E
// conduit along 85 % of the cable with a box per device (classes 2 and 3), or PF of so many metres a
// device (class 1) or 85 % of so many metres a device (the others).
void AddAvRun(TFm1& fm1, int wiringClass, int cable, qint64 devices, int cableEach, int classOneEach,
              int otherEach) {
    // Without devices the group has neither cable nor conduit.
    if (devices <= 0) return;
    const qint64 metres = cableEach * devices;
    Add(fm1, cable, metres);
    if (wiringClass == 2 || wiringClass == 3) {
        // Two devices at 15 m have 30 m of cable and Ceil(25.5) = 26 m of conduit. The conduit
        // follows the cable length here, whereas the other classes use their own metres per
        // device.
        Add(fm1, 31081, Ceil(0.85L * metres));
        Add(fm1, 31701, devices);
    } else if (wiringClass == 1) {
        Add(fm1, 31161, classOneEach * devices);
    } else {
        Add(fm1, 31161, Ceil(0.85L * otherEach * devices));
    }
}

} // namespace

// Returns false with nothing booked when no amplifier is chosen, whatever the other rows hold. The
// device counts read here serve twice, for the equipment lines and then for the cabling groups at
// the end.
bool CalcAvQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC556;
    const int amplifier = dm.GetCellInt(g, 1, 2);
    if (amplifier < 1) return false;
    const int panels = dm.GetCellNum(g, 2, 1), mainSpeakers = dm.GetCellNum(g, 3, 1);
    const int ceilingSpeakers = dm.GetCellNum(g, 4, 1), projectors = dm.GetCellNum(g, 5, 1);
    const int screen = dm.GetCellInt(g, 6, 2), monitor = dm.GetCellInt(g, 7, 2);
    const int microphones = dm.GetCellNum(g, 8, 1);
    // The choice holds both type and number: 1 to 3 are that many of 41281, while 4 and 5 are one
    // or two of 41282.
    if (amplifier <= 3) Add(fm1, 41281, amplifier);
    if (amplifier >= 4 && amplifier <= 5) Add(fm1, 41282, amplifier - 3);
    Add(fm1, 41285, panels);
    Add(fm1, 41286, mainSpeakers);
    Add(fm1, 41287, ceilingSpeakers);
    // Screens of 120, 150 and 200 inches, one to three sets; the projector follows the screen.
    int screens = 0;
    if (screen >= 1 && screen <= 9) {
        // The choices run in threes, the remainder giving the sets and the quotient the size:
        // choice 5 gives 4 % 3 + 1 = 2 sets of 41291 + 4 / 3 = 41292.
        screens = (screen - 1) % 3 + 1;
        Add(fm1, 41291 + (screen - 1) / 3, screens);
        // Choices 7 to 9 are the 200-inch screens, which take a projector code of their own.
        // Projectors are booked only together with a screen.
        Add(fm1, screen >= 7 ? 41289 : 41288, projectors);
    }
    int monitors = 0;
    if (monitor >= 1 && monitor <= 6) {
        // Same scheme as the screens: choice 5 is 2 monitors of the second type, 41297.
        monitors = (monitor - 1) % 3 + 1;
        Add(fm1, monitor <= 3 ? 41296 : 41297, monitors);
    }
    if (microphones > 0) {
        Add(fm1, 41301, microphones);
        Add(fm1, 41302, microphones);
        // This item goes by the connection panels, two for each, not by the number of microphones.
        Add(fm1, 41303, 2LL * panels);
    }
    // One class, read for row 0, decides the conduit of all four groups.
    const int wiringClass = dm.GetLightWiringClass(0);
    // The sum is widened before adding, so two large counts cannot overflow an int.
    AddAvRun(fm1, wiringClass, 34245, qint64(mainSpeakers) + ceilingSpeakers, 15, 2, 15);
    // Two runs per panel: 3 panels make 6 runs with 120 m of cable, and PF of 24 m in class 1 or
    // Ceil(20.4) = 21 m in the classes other than 1 to 3.
    AddAvRun(fm1, wiringClass, 34201, 2LL * panels, 20, 4, 4);
    // The video and screen-control cables have no line in the section (the catalogue reports
    // them); their conduit has.
    AddAvRun(fm1, wiringClass, 34431, qint64(projectors) + monitors, 15, 4, 4);
    AddAvRun(fm1, wiringClass, 33921, screens, 15, 4, 4);
    return true;
}

void WriteAvSummary(TFm1& fm1, int row) {
    QString amplifierSpec, screenSpec, monitorSpec;
    int amplifiers = 0, screens = 0, projectors = 0, monitors = 0, speakerCable = 0, coax = 0, pf = 0, ep = 0;
    // Each line counts towards the first test it meets. Quantities add up over several matching
    // lines, but a specification is that of the last one.
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu511.tmsCGridMu)) {
        if (line.name.contains(QStringLiteral("ﾝｱﾝﾌ"))) {
            amplifiers += line.qty;
            amplifierSpec = line.spec;
        } else if (line.name.contains(QStringLiteral("動ｽｸ"))) {
            screens += line.qty;
            screenSpec = line.spec;
        } else if (line.name.contains(QStringLiteral("ﾌﾟﾛｼ"))) {
            projectors += line.qty;
        } else if (line.name.contains(QStringLiteral("晶ﾓﾆ"))) {
            monitors += line.qty;
            monitorSpec = line.spec;
        } else if (line.spec.contains(QStringLiteral("4S6"))) {
            speakerCable += line.qty;
        } else if (line.name.contains(QStringLiteral("軸ｹ"))) {
            coax += line.qty;
        } else if (line.spec.contains(QStringLiteral("PF-S"))) {
            pf += line.qty;
        } else if (line.spec.contains(QStringLiteral("EP "))) {
            ep += line.qty;
        }
    }
    // The amplifier text is written even when no amplifier line was found, so this cell is never
    // without a piece to cut.
    QString equipment = QStringLiteral("AVｱﾝﾌﾟ(") +
                        QString(amplifierSpec).remove(QStringLiteral("DVD､"), Qt::CaseInsensitive) +
                        QStringLiteral(")/");
    if (screens > 0) equipment += QStringLiteral("電幕(") + screenSpec + QStringLiteral(")/");
    // Only a 200-inch screen changes the wording; 120 and 150 inches share the other text, just as
    // they share one projector code when booked.
    if (projectors > 0)
        equipment += QStringLiteral("PRJ(") +
                     (screenSpec.contains(QStringLiteral("200")) ? QStringLiteral("天吊200型")
                                                                 : QStringLiteral("天吊150型")) +
                     QStringLiteral(")/");
    const TDM1& dm = *fm1.DM1;
    // The loop above keeps no speaker totals, so both counts are read from the input grid again.
    const int mainSpeakers = dm.GetCellNum(fm1.tmsC556, 3, 1),
              ceilingSpeakers = dm.GetCellNum(fm1.tmsC556, 4, 1);
    QString devices;
    if (monitors > 0)
        devices += QStringLiteral("ﾓﾆﾀ(") + bytetext::Left(monitorSpec, 4) + QStringLiteral(")/");
    if (mainSpeakers > 0) devices += QStringLiteral("ﾒｲﾝSP(%1ｹ)/").arg(mainSpeakers);
    if (ceilingSpeakers > 0) devices += QStringLiteral("ｻﾌﾞSP(%1ｹ)/").arg(ceilingSpeakers);
    if (speakerCable > 0) devices += QStringLiteral("ｹｰﾌﾞﾙ(%1)/").arg(speakerCable);
    if (coax > 0) devices += QStringLiteral("同軸(%1)/").arg(coax);
    if (ep > 0) devices += QStringLiteral("EP(%1)/").arg(ep);
    if (pf > 0) devices += QStringLiteral("PFS(%1m)/").arg(pf);
    // Every piece ends in a single slash, hence the cut of 1; a piece with another ending would
    // need a different cut.
    fm1.MOGrid50.SetCells(8, row, CutTail(equipment, 1));
    fm1.MOGrid50.SetCells(9, row, CutTail(devices, 1));
}

void MakeUchi596(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30375;
    item.quantities = [](TFm1& f, int) { return CalcAvQuantities(f); };
    item.summary = WriteAvSummary;
    // Must stay in step with FrameMu511, which the summary reads.
    GenerateModule(fm1, BreakdownGrid(fm1, 511), item);
}
