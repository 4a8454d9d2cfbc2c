#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TFm1;
class TDM1;

// One floor of the floor-area model; record i is floor-table row i.
struct TMenGaiRec {
    int KaiNo = 0;      // 1, 2, ... above ground; -1, -2, ... below
    double KaiTaka = 0; // storey height [m]
    double Tenjo = 0;   // ceiling height [m]
    int Ent = 0;        // entrance / elevator hall [m²]; the whole floor for the simple uses
    int Rok = 0;        // corridor [m²]
    int Mec = 0;        // machine rooms [m²]
    int Kds = 0;        // outer staircases (elderly care: inner staircases)
    int Kdm = 0;        // inner staircases (elderly care: their area [m²])
    int Yobi = 0;
    int Jtn = 0; // parking [m²]
    int Pro = 0; // pilotis / windbreak [m²]
    int Chu = 0; // kitchen [m²]
    int Ykn = 0; // bathrooms
    int Yka = 0; // bathroom area [m²]
    int WCn = 0; // toilet groups
    int WCa = 0; // toilet area [m²]
    int WCk = 0; // multi-purpose toilets
    int Obu = 0; // soiled-utility rooms
    int Etc = 0; // other area [m²]
    int Pot = 0; // kitchenettes
    // Use slots 1..5 (index 0 unused): room type, count, area, mean short side of one room.
    std::array<QString, 6> Yt;
    std::array<int, 6> Su{}, Me{};
    std::array<double, 6> Tn{};
};

// The floor-area model of a building use: spreads the committed outline over the floors and
// writes the floor table. Holds at most 101 floors (record 0 is never filled).
class TRootMen {
public:
    static constexpr int MaxFloors = 101;

    TRootMen(TFm1& fm1, TDM1& dm1);
    virtual ~TRootMen();
    TRootMen(const TRootMen&) = delete;
    TRootMen& operator=(const TRootMen&) = delete;

    // Resets the records, distributes the outline and writes MOGrid1, Label_ko and the footer.
    virtual void CalcMenseki() = 0;
    // CalcMenseki, then a copy of records 0 .. destHigh (at most 101) into dest.
    void GetMenGaiRecs(std::vector<TMenGaiRec>& dest, int destHigh);

    std::array<TMenGaiRec, MaxFloors + 1> Recs;

    // The dwelling type for a mean dwelling area, from the room types of the running model.
    QString PickDwellingTypeByArea(int meanArea) const;
    // Loads the room-type list of the use (without the blank entry).
    QStringList LoadRoomTypes();

protected:
    QString RoomType(int index) const;
    // Floor number of row i with b basements, and its label ("12 F", "B1 F").
    static int KaiNoOf(int row, int basements);
    static QString KaiLabel(int kaiNo);

    TFm1& m_fm1;
    TDM1& m_dm1;
    QStringList m_roomTypes;
};

void ClearMenGaiRecs(TRootMen& men);
void CopyMenGaiRecs(const std::array<TMenGaiRec, TRootMen::MaxFloors + 1>& src, std::vector<TMenGaiRec>& dest,
                    int destHigh);
// Corridor area from the dwellings on a floor (byArea false) or from their area (byArea true).
int CalcCorridorArea(int value, bool byArea);
// Safe division of the floor model: 0 for a zero divisor.
long double MenDiv(long double a, long double b);
