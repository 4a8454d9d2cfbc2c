#pragma once

#include <QString>

class TFm1;
class StringGrid;

// The data module: the material masters and breakdown datasets, and the shared routines that every
// trade uses to read and write the main window's grids, look up materials and run the estimate.
// One instance lives beside the main window it serves.
class TDM1 {
public:
    explicit TDM1(TFm1& fm1);
    ~TDM1();
    TDM1(const TDM1&) = delete;
    TDM1& operator=(const TDM1&) = delete;

    TFm1& Fm1() const { return m_fm1; }

    // --- Building use and room types ---
    // The building use of the property, from the caption of the building-use panel.
    int GetYotoKind() const;
    // The room-type index of a name in the current use's list (blank entry 0, -1 absent, 99 for the
    // toilet groups); rebuilds the room-type comma text gCmbStr of the main window. The static form
    // serves the main window before the data module exists (its show handler).
    int GetRoomTypeIndex(const QString& name) { return RoomTypeIndexOf(m_fm1, name); }
    static int RoomTypeIndexOf(TFm1& fm1, const QString& name);
    // The three design loads per m² of an office room type; their sum. 0 for other uses.
    int GetOfficeRoomLoads(const QString& name, int& first, int& second, int& third);
    int GetDailyUseHours() const;
    void SetKansenHeaders(StringGrid& grid) const;

    // Greys out the frame choices of the equipment grids for a new project; the resets of the
    // equipment grids give it its effect. It needs only the main window.
    static void DisableFrameChoices(TFm1& fm1);

    // --- Cell values ---
    // The number a cell text means: units and decorations stripped in a fixed order, then the
    // number read; 0 when there is none or it is not above 0.
    static double TextToValue(const QString& text);

private:
    TFm1& m_fm1;
};
