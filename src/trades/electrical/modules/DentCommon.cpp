// The common part of the lighting and outlet wiring (541) of an apartment house: the common
// lighting panels, the staircases, the indoor parking, the corridors, the entrance halls, the
// common switches and the outdoor lights. The fixtures these circuits count go to work item 547.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/Dent541.h"
#include "trades/electrical/modules/DentDwelling.h"

#include <algorithm>
#include <cmath>

namespace {

// Quantities are booked under two work items. Wires, conduits, boxes and devices go to 541 through
// Add, and the lights and signs the circuits count go to 547 through AddFixture. Both work items
// are filled in the same pass over the floor table (MOGrid1) and the common lighting grid
// (MOGrid53).
constexpr int kModule = 541;
constexpr int kFixtures = 547;
constexpr int kCommonPanels = 30921;
constexpr int kCommonWiring = 30922;
constexpr int kBlank = 30989;
constexpr int kEmergencyHeading = 30931;

// Whole metres or pieces of a figure, rounded up; nothing for a figure of 0 or less.
qint64 Up(long double value) {
    // Clamping at zero lets callers pass figures that can go negative, such as the corridor outlet
    // formula with a building side under 8 m.
    return value > 0 ? CeilAmount(value) : 0;
}

void Add(DentCommonRun& run, int code, qint64 qty) {
    run.book.Add(kModule, code, qty, run.wiringSerial);
}

void AddFixture(DentCommonRun& run, int code, qint64 qty) {
    run.book.Add(kFixtures, code, qty);
}

// The emergency-lighting sub-heading of the fixtures, with the blank line before it.
void ShowEmergency(DentCommonRun& run) {
    // Without the sub-heading in the list there is no serial to place the blank line by, so
    // nothing is shown.
    const int serial = run.fm1.GetDListSerial(kFixtures, kEmergencyHeading, 0);
    if (serial < 1) return;
    run.fm1.SetDListQty(kFixtures, kEmergencyHeading, 1, 0, 0, QString());
    run.fm1.SetDListQty(kFixtures, kBlank, 1, serial - 2, 0, QString());
}

// A horizontal run along the building: its two sides times a factor.
qint64 Across(const DentCommonRun& run, long double factor) {
    return Up((static_cast<long double>(run.fm1.gEt_ChoHen) + run.fm1.gEt_TanHen) * factor);
}

long double FloorFigure(const DentCommonRun& run, int col, int row) {
    // A column index of 0 or less counts as an absent column and reads as 0. Negative cell values
    // are also raised to 0, so the callers' sums can't shrink.
    if (col <= 0) return 0;
    return std::max(0.0L, static_cast<long double>(TDM1::TextToValue(run.fm1.MOGrid1.Cells(col, row))));
}

int FloorCount(const DentCommonRun& run, int col, int row) {
    return CheckedInt32(Round(FloorFigure(run, col, row)));
}

long double Storey(const DentCommonRun& run, int row) {
    return FloorFigure(run, run.fm1.ggKai, row);
}

// A count of the common lighting grid.
int Lights(const DentCommonRun& run, int col, int row) {
    // The cell's leading digits are the count: "12x" gives 12, while blank text or "-3" gives 0.
    return dent::LeadingInt(run.fm1.MOGrid53.Cells(col, row));
}

bool HasFixture(const DentCommonRun& run, int col, int row) {
    return !TrimText(run.fm1.MOGrid53.Cells(col, row)).isEmpty();
}

// The lights of an area laid in rows: the run of one circuit through them up to the floor's panel.
qint64 AreaCircuitRun(const DentCommonRun& run, int area, qint64 lights, int row) {
    // The area is treated as a rectangle about 1.7 times as wide as deep, and the lights are
    // arranged in the same proportion. For 100 m², 8 lights and a 3 m storey: across 14, deep 8, 4
    // lights per row, 2 rows, so the run is 8 + 28 + 7 + 3 = 46 m. The area must be above 0,
    // because across is the divisor on the next line; callers skip empty floors first.
    const qint64 across = Up(std::sqrt(area * 1.7L));
    const qint64 deep = Up(static_cast<long double>(area) / across);
    const qint64 perRow = Up(std::sqrt(lights * 1.7L));
    const qint64 rows = perRow > 0 ? Up(static_cast<long double>(lights) / perRow) : 0;
    return Up(deep + rows * across + across / 2.0L + Storey(run, row));
}

} // namespace

bool CalcDentApartment(TFm1& fm1) {
    CalcDentCommon(fm1);
    CalcDentDwelling(fm1);
    return true;
}

bool CalcDentCommon(TFm1& fm1) {
    // Without the data module nothing is booked, yet the result is still true, so the return value
    // does not tell whether quantities were written.
    if (!fm1.DM1) return true;
    DentCommonRun run{fm1, *fm1.DM1};
    // The serials are looked up once here and kept in the run, since the steps below place their
    // additions by them.
    run.panelSerial = fm1.GetDListSerial(kModule, kCommonPanels, 0);
    run.wiringSerial = fm1.GetDListSerial(kModule, kCommonWiring, 0);
    run.storey = CheckedInt32(Up(fm1.GetDListVar(506) / 100.0L));
    // The table's first row and one more are not floors, so rows 1 to RowCount - 2 are; the clamp
    // keeps a nearly empty grid from giving a negative count.
    run.floors = std::max(0, fm1.MOGrid1.RowCount() - 2);
    fm1.SetDListQty(kModule, kCommonPanels, 1, 0, 0, QString());
    fm1.SetDListQty(kModule, kCommonWiring, 1, 0, 0, QString());
    if (run.wiringSerial > 0) fm1.SetDListQty(kModule, kBlank, 1, run.wiringSerial - 2, 0, QString());

    AddCommonPanels(run);
    CalcOuterStairWiring(run);
    CalcInnerStairWiring(run);
    CalcParkingLightWiring(run);
    CalcParkingOutletWiring(run);
    CalcCorridorWiring(run);
    CalcEntranceWiring(run);
    // Three common switches per 1000 m², rounded up: 2500 gives 7.5, so 8. Each also takes one
    // 31731, the one-gang box of the flush series in AddSwitchBoxes.
    const qint64 switches = Up(fm1.gEt_HoMen * 0.003L);
    Add(run, 35091, switches);
    Add(run, 31731, switches);
    CalcOutdoorLightWiring(run);
    return true;
}

void AddCommonPanels(DentCommonRun& run) {
    TFm1& f = run.fm1;
    // One panel per vertical zone and horizontal section; a building without either has none.
    const qint64 panels = qint64(run.dm1.GetZoneCount()) * run.dm1.GetFloorSectionCount(0);
    if (panels <= 0) return;
    const long double load = TDM1::TextToValue(f.tmsC511.Cells(1, 2));
    // The load is shared evenly over the panels and rounded up before the circuits are derived. A
    // load of 10 on 2 panels gives 5 each, then 5000 / 520 * 1.15 = 11.06, so 12 circuits, split
    // into 9 of 37852 and 3 of 37861. A share below 1 takes 3 circuits.
    const qint64 perPanel = Ceil(load / panels);
    const qint64 circuits = perPanel < 1 ? 3 : Up(perPanel * 1000.0L / 520.0L * 1.15L);
    // Both shares round up separately, so together they can exceed the circuits: 3 circuits give 3
    // and 1.
    const qint64 elb = Up(circuits * 0.75L), mcb = Up(circuits * 0.25L);
    if (elb <= 0 && mcb <= 0) return;
    f.SetDListQty(kModule, 37850, CheckedInt32(panels), run.panelSerial, 0, QString());
    run.book.Add(kModule, 37861, mcb, run.panelSerial);
    run.book.Add(kModule, 37852, elb, run.panelSerial);
}

void CalcOuterStairWiring(DentCommonRun& run) {
    const qint64 across = Across(run, 0.6L);
    // The horizontal run is counted once for each outer staircase of table row 1; the loop then
    // adds the vertical parts.
    qint64 length = across * FloorCount(run, run.fm1.ggKds, 1);
    qint64 lights = 0;
    for (int r = 1; r <= run.floors; ++r) {
        lights += Lights(run, 6, r);
        // Each seventh row starts another feed, which crosses the building again and climbs past
        // the rows already served. With a 3 m average storey, row 7 adds only the crossing and row
        // 14 adds the crossing plus 21 m.
        if (r % 7 == 0) length += across + qint64(r / 7 - 1) * run.storey * 7;
        length += Up(Storey(run, r) * 2);
    }
    // Staircases without lights take no wiring.
    if (lights <= 0) return;
    // Three conductors run through the conduit, with one extra metre of each per light for the
    // connection. The conduit itself is booked without that allowance.
    Add(run, 32003, (length + lights) * 3);
    Add(run, 31161, length);
    Add(run, 31751, lights);
}

void CalcInnerStairWiring(DentCommonRun& run) {
    TFm1& f = run.fm1;
    const qint64 across = Across(run, 0.6L);
    // One unit stands for each started 25 of the floor's stair figure, so 60 gives 3 units. The
    // first horizontal run uses the units of row 1.
    qint64 units = Up(FloorCount(run, f.ggKdm, 1) / 25.0L);
    qint64 length = units * across;
    qint64 boxes = 0;
    for (int r = 1; r <= run.floors; ++r) {
        const int stairs = FloorCount(run, f.ggKdm, r);
        // Rows without inner stairs are skipped before the seventh-row test, so they add no extra
        // feed either.
        if (stairs <= 0) continue;
        units = Up(stairs / 25.0L);
        boxes += 2 * units;
        if (r % 7 == 0) length += across + qint64(r / 7 - 1) * run.storey * 7;
        // Each unit takes the storey height plus 10 m: 3 units on a 3 m storey add 39 m.
        length += units * Up(Storey(run, r) + 4 + 6);
    }
    if (boxes > 0) {
        Add(run, 32003, (length + boxes) * 3);
        Add(run, 31161, length);
        Add(run, 31751, boxes);
        AddFixture(run, 36572, boxes);
        ShowEmergency(run);
    }
    // Basements and high buildings add an exit sign at the inner stairs.
    if ((f.gEt_Gkai > 0 || f.gEt_Ukai > 10) && units > 0) {
        AddFixture(run, 36532, units);
        ShowEmergency(run);
    }
}

void CalcParkingLightWiring(DentCommonRun& run) {
    TFm1& f = run.fm1;
    const qint64 across = Across(run, 0.7L);
    // The running length must be reset before the sensor circuits, because AddSensorCircuit adds
    // to it and books from it.
    run.sensorRun = across;
    const int dwellings = TFm1::NumTextToInt(f.Label_ko.Caption());
    // The sensor area grows much more slowly than the number of dwellings: 50 dwellings give
    // 50^0.39 * 4.4 = 20.2, so 21 m².
    const qint64 sensorArea = Up(std::pow(static_cast<long double>(dwellings), 0.39L) * 4.4L);
    qint64 lights = 0, conduit = 0, wire = 0;
    for (int r = 1; r <= run.floors; ++r) {
        const int area = FloorCount(run, f.ggJtn, r);
        if (area <= 0) continue;
        // Only the first floor above the basements gets sensor circuits; its row follows the
        // gEt_Gkai basement rows.
        if (r == f.gEt_Gkai + 1) {
            if (sensorArea < area) {
                // A remainder of 10 m² or less is too small for its own circuit, so the floor is
                // halved instead. With a sensor area of 21, a floor of 100 splits into 21 and 79,
                // and one of 28 into 14 and 14.
                if (area - sensorArea > 10) {
                    AddSensorCircuit(run, int(sensorArea));
                    AddSensorCircuit(run, int(area - sensorArea));
                } else {
                    AddSensorCircuit(run, int(Up(area / 2.0L)));
                    AddSensorCircuit(run, int(Up(area / 2.0L)));
                }
            } else {
                AddSensorCircuit(run, area);
            }
        }
        // A positive area always yields at least one light, so the total stays 0 only when no
        // floor has parking.
        const qint64 k = Up(area * 0.075L);
        lights += k;
        const qint64 vertical = AreaCircuitRun(run, area, k, r);
        // Every parking floor's circuit is laid, not only the last one's.
        conduit += vertical + across;
        wire += vertical + k;
    }
    if (lights <= 0) return;
    Add(run, 31751, lights);
    Add(run, 32003, wire * 3);
    Add(run, 31161, conduit);
    AddFixture(run, 36308, lights);
}

void AddSensorCircuit(DentCommonRun& run, int area) {
    if (area <= 0) return;
    const qint64 sensors = Up(area * 0.06L);
    // The length is cumulative over calls. Starting from a crossing of 30 m, an area of 21 adds 22
    // and books with R = 52; a following area of 79 adds 43 and books with R = 95.
    run.sensorRun += Up(std::sqrt(area / 0.7L) * 4);
    const qint64 R = run.sensorRun;
    if (sensors >= 2) {
        // One sensor in three, rounded up, is booked as 35201 and the rest as 35202: 5 sensors
        // give 2 and 3. A single sensor is a 35201.
        const qint64 parents = Up(sensors / 3.0L);
        Add(run, 35201, parents);
        Add(run, 35202, sensors - parents);
    } else {
        Add(run, 35201, sensors);
    }
    Add(run, 31751, sensors);
    Add(run, 33862, R + sensors);
    Add(run, 31161, R);
    Add(run, 35185, 2);
    Add(run, 31751, 2);
    Add(run, 32003, (R + 2) * 3);
    Add(run, 31161, R);
}

void CalcParkingOutletWiring(DentCommonRun& run) {
    TFm1& f = run.fm1;
    const qint64 across = Across(run, 0.7L);
    qint64 lights = 0, conduit = 0, wire = 0;
    for (int r = 1; r <= run.floors; ++r) {
        const int area = FloorCount(run, f.ggJtn, r);
        if (area <= 0) continue;
        const qint64 k = Up(area * 0.055L);
        lights += k;
        const qint64 vertical = AreaCircuitRun(run, area, k, r);
        conduit += vertical + across;
        wire += vertical + k;
        // Outlets follow from the lights of this second circuit: 100 m² gives 6 lights and 3
        // outlets. Their wiring is booked floor by floor, while the lights' wiring is summed and
        // booked after the loop.
        const qint64 outlets = Up(k * 0.38L);
        Add(run, 35185, outlets);
        Add(run, 31751, outlets);
        Add(run, 32003, (across + outlets) * 3);
        Add(run, 31161, across);
    }
    if (lights <= 0) return;
    Add(run, 31751, lights);
    Add(run, 32003, wire * 3);
    Add(run, 31161, conduit);
    AddFixture(run, 36308, lights);
}

void CalcCorridorWiring(DentCommonRun& run) {
    TFm1& f = run.fm1;
    // Central-corridor and core types have inner corridors 1.5 m wide, the others open ones of 2 m.
    const bool inner = f.RBtn_3.Checked() || f.RBtn_5.Checked();
    const long double width = inner ? 1.5L : 2.0L;
    // One outlet per started 34 m of the long side beyond the first 8 m; a side of 8 m or less
    // gives none, and the outlet block at the end is then skipped.
    const qint64 outletsPerFloor = Up((f.gEt_ChoHen - 8) / 34.0L);
    qint64 riser = 10, wire = 0, conduit = 0, fixtures = 0, group = 0;
    qint64 emergency = 0, guides = 0, exits = 0, outlets = 0, outletRun = 0;
    qint64 step = 10;
    for (int r = 1; r <= run.floors; ++r) {
        // The height to climb back to the panel grows storey by storey and returns to 10 m at
        // every fourteenth row.
        step = r % 14 == 0 ? 10 : step + Up(Storey(run, r));
        const long double length = FloorFigure(run, f.ggRok, r) / width;
        const qint64 span = Up(length) + 10;
        const int c = Lights(run, 4, r);
        if (c > 0 && HasFixture(run, 3, r)) {
            fixtures += c;
            group += c;
            // Lights collect over the floors until a circuit's 24 are exceeded, and then a further
            // riser is added from the current height. A group of 30 adds one step and one of 50
            // adds two; the count then restarts at 0.
            if (group > 24) {
                riser += step * (group / 24);
                group = 0;
            }
            conduit += span;
            wire += c + span;
        }
        if (inner) {
            emergency += Up(length / 6);
            conduit += span;
            wire += c + span;
        }
        // Signs are counted on each floor with inner corridors, and otherwise only in basements
        // and from the eleventh storey above ground. With one basement those are row 1 and rows 12
        // upward.
        if (inner || r <= f.gEt_Gkai || r - f.gEt_Gkai >= 11) {
            guides += Floor(length / 48);
            exits += 2;
            conduit += span;
            wire += c + span;
        }
        outlets += outletsPerFloor;
        outletRun += span;
    }
    if (fixtures > 0) {
        Add(run, 31751, fixtures);
        Add(run, 32003, (riser + wire) * 3);
        Add(run, 31161, riser + conduit);
    }
    if (outletsPerFloor > 0) {
        Add(run, 35185, outlets);
        Add(run, 31751, outlets);
        Add(run, 32003, outletRun * 3);
        Add(run, 31161, outletRun);
    }
    AddFixture(run, 36502, emergency);
    if (exits > 0) {
        AddFixture(run, 36531, exits);
        AddFixture(run, 36551, guides);
    }
    if (emergency > 0 || exits > 0) ShowEmergency(run);
}

void AddEntranceCircuit(DentCommonRun& run, int area, int fixtures, int outlets, int storey, bool& mainFloor,
                        int extra) {
    if (area <= 0) return;
    // The hall is laid out with the same 1.7 proportion as in AreaCircuitRun. An area of 100 gives
    // x = 14 and y = 8; with 2 outlets and a 3 m storey the conduit is 39 m and the wire (2 + 39)
    // * 3 = 123 m.
    const qint64 x = Up(std::sqrt(area * 1.7L));
    const qint64 y = Up(static_cast<long double>(area) / x);
    Add(run, 35175, outlets);
    Add(run, 31751, outlets);
    Add(run, 32003, (outlets + 2 * x + y + storey) * 3);
    Add(run, 31161, 2 * x + y + storey);
    // Returning here leaves mainFloor set, so the extra fixtures pass to the caller's next circuit
    // that does have lights.
    if (fixtures < 1) return;
    const qint64 perRow = Up(std::sqrt(fixtures * 1.7L));
    const qint64 rows = Up(static_cast<long double>(fixtures) / perRow);
    // For 8 fixtures in that 100 m² hall: 2 rows, so 28 + 8 + 7 + 3 = 46 m, plus one metre per
    // fixture makes 54. Unlike 32003, 32102 is booked by its run length and not three times over.
    qint64 wire = Up(x * rows + y + x / 2.0L + storey) + fixtures;
    qint64 conduit = x + y + storey;
    // The main floor's first circuit also feeds the hall's other fixtures.
    if (mainFloor) {
        wire += 3 * (x + y) + extra;
        conduit += storey + x + y;
        // The flag belongs to the caller and is cleared here, so the extra fixtures are wired once
        // only.
        mainFloor = false;
    }
    Add(run, 32102, wire);
    Add(run, 31162, conduit);
}

void CalcEntranceWiring(DentCommonRun& run) {
    TFm1& f = run.fm1;
    // The main floor is the one with the largest entrance area; on a tie the lowest row wins, as
    // only a larger area replaces it.
    int mainRow = 0, largest = 0;
    for (int r = 1; r <= run.floors; ++r)
        if (const int area = FloorCount(run, f.ggEnt, r); area > largest) {
            largest = area;
            mainRow = r;
        }
    qint64 emergency = 0, emergencyWire = 0;
    for (int r = 1; r <= run.floors; ++r) {
        const int area = FloorCount(run, f.ggEnt, r);
        if (area <= 0) continue;
        const int storey = CheckedInt32(Up(Storey(run, r)));
        const int lights = Lights(run, 2, r);
        if (r != mainRow) {
            bool none = false;
            AddEntranceCircuit(run, area, lights, int(Up(area / 90.0L)), storey, none, 0);
            continue;
        }
        const int extra = Lights(run, 8, r);
        // The extra fixtures count only if their grid cell names a fixture as well as a quantity.
        bool carriesExtra = extra > 0 && HasFixture(run, 7, r);
        // The main hall in four zones: 55 % and three of 15 %.
        for (int zone = 0; zone < 4; ++zone) {
            const long double share = zone == 0 ? 0.55L : 0.15L;
            // Each zone rounds up by itself. A hall of 210 m² with 20 lights gives 116 m² with 13
            // lights and 5 outlets, then three zones of 32 m² with 4 lights each and 0, 2 and 2
            // outlets.
            const int zoneArea = CheckedInt32(Up(area * share));
            const int zoneLights = CheckedInt32(Up(lights * share * 1.15L));
            const int outlets = zone == 0   ? CheckedInt32(Up(zoneArea / 90.0L) + 3)
                                : zone == 1 ? 0
                                            : CheckedInt32(Up(zoneArea / 90.0L) + 1);
            AddEntranceCircuit(run, zoneArea, zoneLights, outlets, storey, carriesExtra, extra);
            // One emergency light per started 40 m² of the zone: the zones of 116, 32, 32 and 32
            // m² give 3 + 1 + 1 + 1 = 6.
            if (const qint64 n = Up(zoneArea / 40.0L); n > 0) {
                emergency += n;
                emergencyWire += Up(std::sqrt(static_cast<long double>(zoneArea)) * 2);
            }
        }
    }
    if (f.gEt_Gkai > 0 && f.gEt_Ukai > 10) {
        AddFixture(run, 36532, 1);
        ShowEmergency(run);
    }
    if (emergency > 0) {
        AddFixture(run, 36502, emergency);
        Add(run, 31751, emergency);
        Add(run, 32102, emergencyWire);
    }
}

void CalcOutdoorLightWiring(DentCommonRun& run) {
    const StringGrid& common = run.fm1.MOGrid53;
    // The cable lengths depend on the side of a square as large as the site, not on how many
    // lights there are.
    const qint64 side = Up(std::sqrt(static_cast<long double>(run.fm1.gEt_SikiMen)));
    qint64 poles = 0, gardens = 0;
    // All rows of the lighting grid are read here, not just the floor rows, since outdoor lights
    // belong to no floor.
    for (int r = 1; r < common.RowCount(); ++r) {
        poles += Lights(run, 14, r);
        gardens += Lights(run, 16, r);
    }
    qint64 poleCable = 0, gardenCable = 0;
    if (poles >= 1) {
        poleCable = Up(side * 3.4L);
        Add(run, 32184, poleCable);
        Add(run, 30721, poles);
    }
    if (gardens >= 1) {
        gardenCable = Up(side * 4.5L);
        Add(run, 32183, gardenCable);
        Add(run, 30722, gardens);
    }
    if (poles < 1 && gardens < 1) return;
    // Each figure is rounded up before the next uses it. A site of 1000 m² has a side of 32, so
    // 109 m of pole and 144 m of garden cable; 253 m give 228 buried, 194 of earthwork and 214 of
    // 35591.
    const qint64 buried = Up((poleCable + gardenCable) * 0.9L);
    const qint64 earthwork = Up(buried * 0.85L);
    Add(run, 31241, buried);
    Add(run, 30790, earthwork);
    Add(run, 35591, Up(earthwork * 1.1L));
}
