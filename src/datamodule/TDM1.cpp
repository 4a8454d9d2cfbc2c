/*
 * Ties the data module to its main window and answers the questions that depend on the building
 * use. The constructor takes the window's grids, connects the callbacks and fills the choice-list
 * registry. The use is read afresh from the panel's caption on each call and never stored, so a
 * changed caption counts from the next call on.
 */
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/PumpTables.h"
#include "datamodule/SpecLists.h"
#include "platform/StringGrid.h"
#include "platform/StringListText.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/sanitary/FireBoxCounts.h"

TDM1::TDM1(TFm1& fm1) : m_fm1(fm1), m_pumps(std::make_unique<PumpModelTables>()) {
    // Shared routines find the main window's grids by their Tags.
    for (Component* c : fm1.Registry().All())
        if (auto* grid = dynamic_cast<StringGrid*>(c)) RegisterGrid(*grid);
    // These callbacks hold a reference to the window, so it must outlive them.
    OnStatusText = [&fm1](const QString& text) { fm1.StatusBar1.SetSimpleText(text); };
    OnFireProtectionDefaults = [&fm1] { SetFireProtectionDefaults(fm1); };
    OnKahoHiraFlags = [&fm1] { SetKahoHiraFlags(fm1); };
    // The leading :: reaches the free function; the bare name would find the member being assigned
    // here.
    CalcTrunkLineLengths = [&fm1](std::vector<int>& lengths, int mode) {
        ::CalcTrunkLineLengths(fm1, lengths, mode);
    };
    RegisterMechanicalSpecLists(m_choiceLists);
    RegisterElectricalSpecLists(m_choiceLists);
    RegisterDeviceSpecLists(m_choiceLists);
    InitDatasets();
}

// Defined here because the unique_ptr to PumpModelTables needs the complete type, which the header
// only forward-declares.
TDM1::~TDM1() = default;

int TDM1::GetYotoKind() const {
    return BuildingUse::KindOfCaption(m_fm1.Panel_yoto.Caption());
}

int TDM1::RoomTypeIndexOf(TFm1& fm1, const QString& name) {
    const int kind = BuildingUse::KindOfCaption(fm1.Panel_yoto.Caption());
    const int index = BuildingUse::RoomTypeIndex(kind, name);
    QStringList list = BuildingUse::RoomTypeList(kind);
    // Without the blank entry, position 0 of gCmbStr is room type 1, so the returned index is one
    // ahead of the position.
    list.removeFirst();
    fm1.gCmbStr = JoinCommaText(list);
    return index;
}

int TDM1::GetOfficeRoomLoads(const QString& name, int& first, int& second, int& third) {
    first = second = third = 0;
    if (GetYotoKind() != 1) return 0;
    // The index lookup also rewrites gCmbStr in the window.
    const auto loads = BuildingUse::OfficeRoomLoads(GetRoomTypeIndex(name));
    first = loads.first;
    second = loads.second;
    third = loads.third;
    return loads.Sum();
}

int TDM1::GetDailyUseHours() const {
    return BuildingUse::DailyUseHours(GetYotoKind());
}

void TDM1::SetKansenHeaders(StringGrid& grid) const {
    const QStringList headers = BuildingUse::KansenHeaders();
    for (int c = 0; c < headers.size(); ++c)
        grid.SetHeader(c, headers.at(c));
}

void TDM1::DisableFrameChoices(TFm1& fm1) {
    static const struct {
        int frame;
        std::initializer_list<int> buttons;
    } kOff[] = {{301, {1, 2}}, {302, {1, 2}}, {303, {1, 2}}, {304, {2}},    {306, {2}},   {307, {4}},
                {501, {2}},    {502, {2}},    {503, {2}},    {504, {1, 2}}, {506, {2}},   {507, {2}},
                {508, {1, 2}}, {510, {3}},    {511, {2}},    {512, {1, 2}}, {514, {1, 2}}};
    for (const auto& off : kOff)
        if (TFrameMu* frame = fm1.FrameByTag(off.frame))
            for (int button : off.buttons)
                frame->RadioGroupMu.SetButtonEnabled(button, false);
    // The dwellings' own choices: the apartment house's in 510, the elderly-care home's in 511.
    const int kind = BuildingUse::KindOfCaption(fm1.Panel_yoto.Caption());
    // Must follow the loop, which has just disabled these two buttons: for kind 2, button 2 of 511
    // comes back while button 3 of 510 stays off.
    if (kind == 0) fm1.FrameMu510.RadioGroupMu.SetButtonEnabled(3, true);
    if (kind == 2) fm1.FrameMu511.RadioGroupMu.SetButtonEnabled(2, true);
}
