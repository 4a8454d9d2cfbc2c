// The main window's creation, show, resize, close and destroy handlers, the ini file, the restart
// after a change of building use and the application-wide failure handler.
#include "app/TFm1.h"

#include "building/BuildingModel.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/FileBytes.h"
#include "platform/MemIniFile.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {
const QString kForm = QStringLiteral("Form");
const QString kYoto = QStringLiteral("Yoto");
} // namespace

void TFm1::FormCreate() {
    PanelMouseOver = false;
    DroppedFileName.clear();
    ProjectOpened = false;
    ReadVersionBlock();
    DList.Clear();
    ProjectDataList.Clear();
    FixedTrunkRows.clear();
    DListSource.clear();
    // Pages change only by program.
    for (PageControl* pager : {&WizTb1, &WizTbZu, &WizTbZai, &WizTb_E506})
        pager->SetTabsVisible(false);
    RowDragging = false;
    ReadIni();
    if (OnWindowChanged) OnWindowChanged();
}

void TFm1::ReadIni() {
    MemIniFile ini(IniPath());
    if (ini.Unreadable()) {
        // The settings it holds (the support page too) are the user's: the file is kept, and the
        // program starts from the defaults that an empty ini gives.
        const QString backup = filebytes::KeepAside(IniPath());
        const QString where = backup.isEmpty()
                                  ? QStringLiteral("元のﾌｧｲﾙはそのまま残し、書き換えません。")
                                  : QStringLiteral("元のﾌｧｲﾙは %1 として残しました。").arg(backup);
        // A message of its own: a status-bar text would give way to the first progress shown.
        ShowMessage(ini.ErrorText() + QStringLiteral("\r\n\r\n既定の設定で起動します。") + where,
                    MsgIcon::Warning, {MsgButton::OK});
        // Kept aside, its place is free for a new file, created now as on a first start.
        if (!backup.isEmpty()) ini = MemIniFile(IniPath());
    }
    Top = ini.ReadInteger(kForm, QStringLiteral("Top"), Top);
    Left = ini.ReadInteger(kForm, QStringLiteral("Left"), Left);
    Height = ini.ReadInteger(kForm, QStringLiteral("Height"), Height);
    Width = ini.ReadInteger(kForm, QStringLiteral("Width"), Width);
    Maximized = ini.ReadBool(kForm, QStringLiteral("InitMax"), false);
    const QString defaultCaption = Panel_yoto.Caption();
    const int defaultUse = Panel_yoto.Tag();
    Panel_yoto.SetCaption(ini.ReadString(kYoto, QStringLiteral("Cap"), defaultCaption));
    Panel_yoto.SetTag(ini.ReadInteger(kYoto, QStringLiteral("Tag"), defaultUse));
    // A text that is no number names no use either (-1 stands for it).
    if (ini.ValueExists(kYoto, QStringLiteral("Tag")) &&
        !BuildingUse::IsOffered(ini.ReadInteger(kYoto, QStringLiteral("Tag"), -1))) {
        // A use without a sample property or screens would start with an empty outline: the
        // program starts in its default use, and the file takes it now, so that this is said once.
        ShowMessage(QStringLiteral("設定ファイル %1 の建物用途 ( Tag=%2 ) は、選べる建物用途ではありません｡"
                                   "\r\n\r\n『 %3 』で起動します｡")
                        .arg(ini.FileName(), ini.ReadString(kYoto, QStringLiteral("Tag"), QString()),
                             YotoNameTable()[size_t(defaultUse)]),
                    MsgIcon::Warning, {MsgButton::OK});
        Panel_yoto.SetCaption(defaultCaption);
        Panel_yoto.SetTag(defaultUse);
        ini.WriteString(kYoto, QStringLiteral("Cap"), defaultCaption);
        ini.WriteInteger(kYoto, QStringLiteral("Tag"), defaultUse);
    }
    gYotoIdx = Panel_yoto.Tag();
    // Written back at once, so that a first start leaves the (empty) file beside the program; an
    // unreadable file left in its place is not written over.
    if (!ini.Unreadable()) ini.UpdateFile();
}

bool TFm1::WriteIni(const QString& afterwards) {
    MemIniFile ini(IniPath());
    ini.WriteInteger(kForm, QStringLiteral("Top"), Top);
    ini.WriteInteger(kForm, QStringLiteral("Left"), Left);
    ini.WriteInteger(kForm, QStringLiteral("Height"), Height);
    ini.WriteInteger(kForm, QStringLiteral("Width"), Width);
    ini.WriteBool(kForm, QStringLiteral("InitMax"), Maximized);
    ini.WriteString(kYoto, QStringLiteral("Cap"), Panel_yoto.Caption());
    ini.WriteInteger(kYoto, QStringLiteral("Tag"), Panel_yoto.Tag());
    if (ini.UpdateFile()) return true;
    // At exit the window has gone: a message box is what the user still sees.
    ShowMessage(QStringLiteral("設定ファイルを保存できませんでした｡\r\n\r\n") + ini.ErrorText() + afterwards,
                MsgIcon::Warning, {MsgButton::OK});
    return false;
}

QString TFm1::SupportUrl() const {
    // The support page is a setting: read from the ini file when the user gave one.
    return MemIniFile(IniPath()).ReadString(QStringLiteral("Help"), QStringLiteral("URL"), QString());
}

void TFm1::FormShow() {
    for (auto& row : RowClipboard)
        row = {};
    ResetPages(false);
    ResetProjectGlobals(*this);
    SetSampleBuken(*this, gYotoIdx);
    BuildFloorGrid(*this);
    if (BuildingUse::KindOfCaption(Panel_yoto.Caption()) == 0) JuA.resize(kJuukoRecords);
    if (tmsCGrid0.CanFocus()) tmsCGrid0.SetFocus();
    SetStep(1);
    ReadBuildingType();
}

void TFm1::ResetPages(bool keep) {
    if (keep) return;
    kFlgSt = kFlgMd = kFlgLt = kFlgCL = kFlgMe = true;
    WizTb1.SetActivePageIndex(0);
    ResetTradeTabs();
    TDM1::RoomTypeIndexOf(*this, QString());
    for (StringGrid* g : EquipmentGrids())
        g->ClearRows(1, g->RowCount() - 1);
    ResetSummaryGrids();
    TDM1::DisableFrameChoices(*this);
    stFlgPg = -1;
}

std::array<StringGrid*, 17> TFm1::EquipmentGrids() {
    return {&MOGrid31, &MOGrid32,  &MOGrid33, &MOGrid34, &MOGrid36,  &MOGridBou,
            &MOGrid41, &MOGrid41b, &MOGrid42, &MOGrid43, &MOGrid51,  &MOGrid52,
            &MOGrid53, &MOGrid54,  &MOGrid55, &MOGridGE, &MOGridKaho};
}

void TFm1::ResetTradeTabs() {
    for (PageControl* p : {&PageControl3, &PageControl4, &PageControl5})
        p->SetActivePageIndex(0);
}

void TFm1::ReadBuildingType() {
    const RadioButton* buttons[] = {&RBtn_1, &RBtn_2, &RBtn_3, &RBtn_4, &RBtn_5, &RBtn_6};
    for (int i = 0; i < 6; ++i)
        if (buttons[i]->Checked()) {
            gKentyp = i + 1;
            return;
        }
}

void TFm1::FormResize() {
    DlgOffsetX = int(Round(Width * 0.5L * 0.75L));
    DlgOffsetY = int(Round(Height * 0.5L * 0.75L));
    // The header rows of the master grids take up the part of a row that the grid's height leaves
    // over, so that the records fill the grid.
    for (DBGrid* grid : {static_cast<DBGrid*>(&MDBGrid1), static_cast<DBGrid*>(&MDBGrid2)}) {
        const int d = grid->DefaultRowHeight();
        if (d <= 0) continue;
        const long double rows = static_cast<long double>(grid->Height()) / d;
        grid->SetHeaderRowHeight(d + int(d * (rows - std::floor(rows))));
    }
}

void TFm1::FormCloseQuery(bool& canClose) {
    const int answer = ShowMessage(
        QStringLiteral(
            "試算システムを、終了します。\r\n（※ご注意!! 生成ファイルの保存等）\r\n\r\nよろしいですか？"),
        MsgIcon::Confirmation, {MsgButton::Yes, MsgButton::Cancel});
    canClose = answer == 6;
    // The shared regular expression goes with the close; the data module frees it again safely.
    if (canClose && DM1) DM1->FreeSharedRegExp();
}

void TFm1::FormDestroy() {
    WriteIni();
    DListSource.clear();
    FixedTrunkRows.clear();
    DList.Clear();
    ProjectDataList.Clear();
}

void TFm1::Panel_yotoClick() {
    WizTb1.SetActivePageIndex(0);
    if (tmsCGrid0.CanFocus()) {
        tmsCGrid0.SetFocus();
        tmsCGrid0.SetRow(1);
    }
}

void TFm1::ShowAppHint(const QString& hint) {
    StatusBar1.SetSimpleText(hint);
}

bool TFm1::AskRestart(int index) {
    if (index < 0 || index > 6) return false;
    const QString text = QStringLiteral(" 『 ") + YotoNameTable()[size_t(index)] + QStringLiteral(" 』　で") +
                         QStringLiteral("\r\n") + QStringLiteral("\r\n") +
                         QStringLiteral("　再起動します。\r\n\r\n　　よろしいですか？");
    return ShowMessage(text, MsgIcon::Confirmation, {MsgButton::Yes, MsgButton::No}) == 6;
}

bool TFm1::RestartForBuildingUse(int newIndex, const QString& projectFile) {
    const int oldTag = Panel_yoto.Tag(), oldIndex = gYotoIdx;
    Panel_yoto.SetTag(newIndex);
    gYotoIdx = newIndex;
    // The new instance reads the new use from the ini file, so it is written before it starts; a
    // file left with the old use would bring the new instance back here, asking again.
    if (!WriteIni(QStringLiteral("\r\n\r\n新しい建物用途を設定ファイルに残せないため、再起動しません｡"))) {
        Panel_yoto.SetTag(oldTag);
        gYotoIdx = oldIndex;
        return false;
    }
    if (m_services.application && m_services.shell)
        m_services.shell->StartProgram(m_services.application->ExecutablePath(),
                                       projectFile.isEmpty() ? QStringList{} : QStringList{projectFile});
    if (m_services.waits) m_services.waits->Sleep(4000);
    if (m_services.application) m_services.application->Terminate(0);
    return true;
}

void TFm1::ApplicationEvents1Exception(const QString& message) {
    const QString terminating = QStringLiteral("QX_vam を終了します｡");
    auto startsEarly = [&](const QString& word) {
        const int at = int(message.indexOf(word));
        return at >= 0 && at < 9; // 1-based positions 1 to 9
    };
    // Two independent tests: a message that names both gets both texts before the program ends.
    bool fatal = false;
    if (startsEarly(QStringLiteral("MIDAS"))) {
        ShowMessage(message + QStringLiteral("\r") + terminating, MsgIcon::Confirmation, {MsgButton::OK});
        fatal = true;
    }
    if (startsEarly(QStringLiteral("DSet"))) {
        ShowMessage(QStringLiteral("材料ﾌｧｲﾙの一部､又は全ての読込みに失敗しました｡\r\n") + message +
                        QStringLiteral("\r\n") + terminating,
                    MsgIcon::Confirmation, {MsgButton::OK});
        fatal = true;
    }
    if (fatal) {
        // The program did not do its work: whoever started it learns so from the exit code.
        if (m_services.application) m_services.application->Quit(1);
        return;
    }
    // Any other failure ended only the operation that raised it; say so instead of letting it
    // pass for a success.
    StatusBar1.SetFontColor(QColor());
    StatusBar1.SetSimpleText(QStringLiteral("処理を完了できませんでした: ") + message);
}
