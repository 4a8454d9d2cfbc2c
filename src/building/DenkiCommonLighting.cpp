// The common-area lighting per storey of an apartment house and of an elderly-care home: nine
// pairs of fixture name and count in MOGrid53, one row per storey of the floor table.
#include "building/DenkiCommonLighting.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "building/DenkiDefaults.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/LumenMethod.h"

#include <algorithm>
#include <cmath>

namespace {

// Fixtures of the electrical master.
constexpr int kHallLight = 36212, kCorridorLight = 36223, kStairLight = 36261, kEmergencyLight = 36502;
constexpr int kGuideLight = 36531, kGuideLightExtra = 36551, kApproachLight = 36256;
constexpr int kOutdoorLight = 36233, kGardenLight = 36242, kBracketLight = 36251;
constexpr int kCareHallLight = 36463, kCareCorridorLight = 36462, kCareStairLight = 36572;
constexpr int kCareGuideLight = 36532, kCareGuideLightExtra = 36552, kKitchenLight = 36286;
constexpr int kCareGardenLight = 36241;
// The building variable of the most dwellings (or beds) on one storey.
constexpr int kVarMaxDwellingsPerFloor = 502;

// The columns of the pairs: the fixture name, its count right of it.
constexpr int kColHall = 1, kColCorridor = 3, kColStair = 5, kColOther1 = 7, kColEmergency = 9;
constexpr int kColGuide = 11, kColOutdoor = 13, kColGarden = 15, kColBracket = 17;

class CommonLightRows {
public:
    explicit CommonLightRows(TFm1& f) : f(f), dm1(*f.DM1), g(f.MOGrid53), floors(f.MOGrid1) {}

    // The fixture's name from the electrical master and its count.
    void Put(int row, int col, int code, int count) {
        QString name;
        dm1.LookupZaiPmei(code, true, name);
        dm1.SetCellText(g, row, name, col);
        // Written as text: a number written into column 2 as a choice would replace the name.
        dm1.SetCellText(g, row, QString::number(count), col + 1);
    }

    void Clear(int row, int col) {
        dm1.SetCellText(g, row, QString(), col);
        dm1.SetCellText(g, row, QString(), col + 1);
    }

    int Area(int row, int col) const { return dm1.GetCellNum(floors, row, col); }

    // The whole number a storey's staircase cell starts with; 0 without one.
    int Staircases(int row, int col) const {
        const QString text = floors.Cells(col, row).trimmed();
        qsizetype digits = 0;
        while (digits < text.size() && text.at(digits) >= QLatin1Char('0') &&
               text.at(digits) <= QLatin1Char('9'))
            ++digits;
        return std::max(0, StrToIntDef(text.left(digits), 0));
    }

    void Emergency(int row) {
        int count = 0;
        if (CountEmergencyLightsOnKai(f, row, count))
            Put(row, kColEmergency, kEmergencyLight, count);
        else
            Clear(row, kColEmergency);
    }

    // The outdoor area of the site [m²]: what the building leaves of it, as 10 m² when it covers
    // the site.
    int OutdoorArea() const {
        const long double free = (long double)f.gEt_SikiMen - (long double)f.gEt_TanHen * f.gEt_ChoHen;
        const int area = CeilMeasure(free * 0.7L);
        return area < 5 ? 10 : area;
    }

    int MaxDwellingsPerFloor() const { return std::max(0, f.GetDListQty(100, kVarMaxDwellingsPerFloor, 0)); }

    TFm1& f;
    TDM1& dm1;
    StringGrid& g;
    const StringGrid& floors;
};

} // namespace

void SetApartmentCommonLighting(TFm1& f, const DenkiDims& d) {
    if (!f.DM1) return;
    CommonLightRows r(f);
    r.g.SetRowCount(d.T + 1);
    const int ground = d.B + 1;
    bool guideLights = false;
    int guide = 0;
    for (int i = 1; i <= d.T; ++i) {
        r.dm1.SetCellText(r.g, i, r.floors.Cells(0, i), 0);
        const int hall = std::max(1, r.Area(i, f.ggEnt));
        r.Put(i, kColHall, kHallLight, CeilMeasure(hall / 7.0L));
        int shortSides = 0;
        r.dm1.SumKaiRoomSides(i, shortSides);
        r.Put(i, kColCorridor, kCorridorLight, CeilMeasure(shortSides / 6.5L));
        r.Put(i, kColStair, kStairLight, 2 * r.Staircases(i, f.ggKds));
        r.Emergency(i);
        int extra = 0;
        if (CountGuideLightsOnKai(f, i, guide, extra)) {
            r.Put(i, kColGuide, kGuideLight, guide);
            if (extra > 0) r.Put(i, kColOther1, kGuideLightExtra, extra);
            if (guide + extra > 0) guideLights = true;
        } else {
            r.Clear(i, kColGuide);
        }
        if (i == ground) {
            r.Put(i, kColOther1, kApproachLight, CeilMeasure(std::sqrt(hall * 0.2L) * 4 / 1.5L));
            r.Clear(i, kColGuide);
            const int outdoor = r.OutdoorArea();
            r.Put(i, kColOutdoor, kOutdoorLight, CeilMeasure(outdoor / 250.0L));
            r.Put(i, kColGarden, kGardenLight, CeilMeasure(outdoor / 100.0L));
            r.Put(i, kColBracket, kBracketLight, r.MaxDwellingsPerFloor() + 3);
        } else {
            // Once a storey has guide lights, the first "other" pair holds the estimator's extra
            // guide lights of the storeys above and stays as it is.
            if (!guideLights) r.Clear(i, kColOther1);
            for (int col : {kColOutdoor, kColGarden, kColBracket})
                r.Clear(i, col);
        }
    }
    // The entrance storey shows as many guide lights as the top storey.
    if (guideLights) r.Put(ground, kColGuide, kGuideLight, guide);
}

void SetElderlyCommonLighting(TFm1& f) {
    if (!f.DM1) return;
    CommonLightRows r(f);
    const int storeys = f.gEt_Ukai + f.gEt_Gkai;
    r.g.SetRowCount(storeys + 1);
    const int ground = f.gEt_Gkai + 1;
    for (int i = 1; i <= storeys; ++i) {
        r.dm1.SetCellText(r.g, i, r.floors.Cells(0, i), 0);
        r.Put(i, kColHall, kCareHallLight,
              LumenFixtureCountByCode(r.dm1, kCareHallLight, r.Area(i, f.ggEnt), 100, false));
        r.Put(i, kColCorridor, kCareCorridorLight,
              LumenFixtureCountByCode(r.dm1, kCareCorridorLight, r.Area(i, f.ggRok), 100, true));
        const int stairs = r.Staircases(i, f.ggKdm);
        r.Put(i, kColStair, kCareStairLight,
              stairs <= 0 ? 0 : CeilMeasure(std::sqrt((long double)stairs) / 2.3L));
        r.Emergency(i);
        int guide = 0, extra = 0;
        if (CountGuideLightsOnKai(f, i, guide, extra)) {
            r.Put(i, kColGuide, kCareGuideLight, guide);
            if (extra > 0) r.Put(i, kColOther1, kCareGuideLightExtra, extra);
        } else {
            r.Clear(i, kColGuide);
        }
        if (i != ground) continue;
        // The kitchen's lights take the guide lights' pair on the ground storey.
        const int kitchen = LumenFixtureCount(r.Area(i, f.ggChu), 500, 9000);
        if (kitchen > 0) r.Put(i, kColGuide, kKitchenLight, kitchen);
        const int outdoor = r.OutdoorArea();
        r.Put(i, kColOutdoor, kOutdoorLight, CeilMeasure(outdoor / 250.0L));
        r.Put(i, kColGarden, kCareGardenLight, CeilMeasure(outdoor / 100.0L));
        r.Put(i, kColBracket, kBracketLight, CeilMeasure(r.MaxDwellingsPerFloor() / 6.5L));
    }
}
