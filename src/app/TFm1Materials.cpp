// The materials page: the project rate grids and the two material masters with their pictures,
// chosen by the sub-page buttons; printing, workbooks, refilling the rate grids, writing a master
// back, and the pictures of the master records (from a file dialog or dropped from the shell).
#include "app/TFm1.h"

#include "app/CatalogueViewer.h"
#include "app/GridWorkbook.h"

#include "datamodule/MasterCsv.h"
#include "datamodule/TDM1.h"
#include "datamodule/ZaiPriceGrids.h"
#include "platform/Colors.h"
#include "platform/DataPacket.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kMasterHeaders[] = {QStringLiteral("code"),        QStringLiteral("cd"),
                                  QStringLiteral("表示名"),      QStringLiteral("名 称 ・ 項 目"),
                                  QStringLiteral("仕 様 ・ 他"), QStringLiteral("単位"),
                                  QStringLiteral("単価[円]"),    QStringLiteral(" 歩掛  [掛率]"),
                                  QStringLiteral("備  考")};
const int kMasterWidths[] = {45, 32, 150, 160, 160, 36, 72, 64, 120};

// Column 0 marks the current record; the nine master fields follow.
void LayoutMasterGrid(DBGrid& grid) {
    static const char* const fields[] = {"code", "cd", "pmei", "mei", "siyo", "tai", "tan", "bu", "biko"};
    grid.SetColCount(10);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 12);
    for (int c = 0; c < 9; ++c) {
        grid.SetColumnField(c + 1, QString::fromLatin1(fields[c]));
        grid.SetHeader(c + 1, kMasterHeaders[c]);
        grid.SetColWidth(c + 1, kMasterWidths[c]);
    }
    // The code is the record's key: it is never edited here.
    grid.SetColumnReadOnly(1, true);
    grid.SetColumnAlignment(7, Qt::AlignRight);
    grid.SetColumnAlignment(8, Qt::AlignRight);
    grid.SetDefaultRowHeight(18);
}

} // namespace

void TFm1::SetUpMaterialsPage() {
    for (TabSheet* sheet : {&TabZaiM, &TabZaiE, &TabZaiMstM, &TabZaiMstE, &TabZaiTest})
        sheet->SetControl(&WizTbZai);
    WizTbZai.SetActivePage(&TabZaiM);
    const struct {
        TShineBtn* button;
        const char16_t* caption;
    } pageButtons[] = {{&ShineBtn1, u"【機械データ操作】"},
                       {&ShineBtn2, u"【電気データ操作】"},
                       {&ShineBtn5, u"機械マスタデータ"},
                       {&ShineBtn6, u"電気マスタデータ"},
                       {&ShineBtnZ, u"《Test》"}};
    for (const auto& b : pageButtons) {
        TShineBtn& button = *b.button;
        button.SetCaption(QString::fromUtf16(b.caption));
        button.OnClick = [this, &button] { ZaiPageButtonClick(button); };
    }
    ShineBtnZ.SetVisible(false);
    // The catalogue page's strip.
    LayoutDListGrid(*this);
    plXLSbtn.SetCaption(QStringLiteral("XLS out"));
    plCSVbtn.SetCaption(QStringLiteral("CSV out"));
    plXLSbtn.OnClick = [this] { plXLSbtnClick(); };
    plCSVbtn.OnClick = [this] { plCSVbtnClick(); };
    ShineBtn20.OnClick = [this] { ShineBtn1Click(); };
    ShineBtn1.SetVisualState(TShineBtn::vsDown);
    ZaiBtnDown = 0;

    LayoutMasterGrid(MDBGrid1);
    LayoutMasterGrid(MDBGrid2);
    SpBtnZaiPR.SetCaption(QStringLiteral("印刷"));
    SpBtnZaiXLS.SetCaption(QStringLiteral("xls 出力"));
    SpBtnZaiRd.SetCaption(QStringLiteral("再読込"));
    SpBtnZaiWt.SetCaption(QStringLiteral("再書込"));
    SpBtnZaiCsO.SetCaption(QStringLiteral("材csv 出力"));
    SpBtnZaiCsI.SetCaption(QStringLiteral("材csv 読込"));
    SpBtnZaiWrite.SetCaption(QStringLiteral("書込実行"));
    BitBtn2.SetCaption(QStringLiteral("JPG画像取込"));
    BitBtn1.SetCaption(QStringLiteral("画像消去"));
    AdvPanel1.SetCaption(QStringLiteral("(140w×140h)"));
    SpBtnZaiPR.OnClick = [this] { SpBtnZaiPRClick(); };
    SpBtnZaiXLS.OnClick = [this] { SpBtnZaiXLSClick(); };
    SpBtnZaiRd.OnClick = [this] { SpBtnZaiRdClick(); };
    SpBtnZaiWt.OnClick = [this] { SpBtnZaiWtClick(); };
    SpBtnZaiCsO.OnClick = [this] { SpBtnZaiCsOClick(); };
    SpBtnZaiCsI.OnClick = [this] { SpBtnZaiCsIClick(); };
    SpBtnZaiWrite.OnClick = [this] { SpBtnZaiWriteClick(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    AdvPanel1.OnMouseEnter = [this] { AdvPanel1MouseEnter(); };
    AdvPanel1.OnMouseLeave = [this] { AdvPanel1MouseLeave(); };
    DBEdit1.SetDataField(QStringLiteral("code"));
    DBEdit1.SetReadOnly(true);
    DBImage2.SetDataField(QStringLiteral("gazo"));
    for (Component* c :
         std::initializer_list<Component*>{&SpBtnZaiWrite, &SpBtnZaiWt, &SpBtnZaiCsO, &SpBtnZaiCsI})
        c->SetVisible(false);
    PanelGazo.SetVisible(false);
    SpBtnZaiCsI.SetColorsColor(ColorFromBgr(clBtnFace));

    for (Component* c : std::initializer_list<Component*>{
             &TabZaiM,     &TabZaiE,     &TabZaiMstM,  &TabZaiMstE,  &TabZaiTest,    &PanelZaiBtn,
             &ShineBtn1,   &ShineBtn2,   &ShineBtn5,   &ShineBtn6,   &ShineBtnZ,     &MDBGrid1,
             &MDBGrid2,    &tmsCGridXX,  &SpBtnZaiPR,  &SpBtnZaiXLS, &SpBtnZaiRd,    &SpBtnZaiWt,
             &SpBtnZaiCsO, &SpBtnZaiCsI, &PanelGazo,   &AdvPanel1,   &SpBtnZaiWrite, &BitBtn2,
             &BitBtn1,     &DBEdit1,     &tmsCGridHai, &plXLSbtn,    &plCSVbtn,      &ShineBtn20})
        m_registry.Register(*c);
}

int TFm1::SelectZaiPage() {
    const int page = ZaiBtnDown;
    if (page >= 0) WizTbZai.SetActivePageIndex(page);
    return page;
}

void TFm1::ZaiPageButtonClick(TShineBtn& sender) {
    // One button of the panel is latched at a time.
    const std::array<TShineBtn*, 5> buttons{&ShineBtn1, &ShineBtn2, &ShineBtn5, &ShineBtn6, &ShineBtnZ};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool down = buttons[i] == &sender;
        buttons[i]->SetVisualState(down ? TShineBtn::vsDown : TShineBtn::vsUp);
        if (down) ZaiBtnDown = int(i);
    }
    ShineBtn1Click();
}

void TFm1::ShineBtn1Click() {
    const int page = SelectZaiPage();
    PanelGazo.SetVisible(false);
    for (TShineBtn* b : {&SpBtnZaiWt, &SpBtnZaiCsO, &SpBtnZaiCsI})
        b->SetVisible(false);
    SpBtnZaiWrite.SetVisible(false);
    SpBtnZaiRd.SetVisible(true);
    if (!DM1) return;
    TDM1& dm1 = *DM1;
    dm1.ZaiTrackM = dm1.ZaiTrackE = false;
    MDBGrid2.SetSource(&dm1.DSocNewM);
    MDBGrid1.SetSource(&dm1.DSocNewE);
    for (ClientDataSet* master : {&dm1.CDSetNewM, &dm1.CDSetNewE})
        if (master->Active()) master->SetFiltered(false);
    const auto focusRateGrid = [](StringGrid& grid) {
        if (!grid.CanFocus()) return;
        grid.SetFocus();
        grid.SetCol(5);
    };
    if (page == 0) focusRateGrid(MOGrid81);
    if (page == 1) focusRateGrid(MOGrid82);
    if (page != 2 && page != 3) return;

    const bool mechanical = page == 2;
    ClientDataSet& master = mechanical ? dm1.CDSetNewM : dm1.CDSetNewE;
    DataSource& source = mechanical ? dm1.DSocNewM : dm1.DSocNewE;
    TtmsDBGrid& grid = mechanical ? MDBGrid2 : MDBGrid1;
    (mechanical ? dm1.ZaiTrackM : dm1.ZaiTrackE) = true;
    if (master.Active()) master.SetRecNo(mechanical ? dm1.ZaiRecNoM : dm1.ZaiRecNoE);
    DBImage2.SetSource(&source);
    DBEdit1.SetSource(&source);
    NavigatorSource = &source;
    PanelGazo.SetVisible(true);
    SpBtnZaiWrite.SetVisible(true);
    for (TShineBtn* b : {&SpBtnZaiWt, &SpBtnZaiCsO, &SpBtnZaiCsI})
        b->SetVisible(true);
    SpBtnZaiRd.SetVisible(false);
    if (grid.CanFocus()) {
        grid.SetFocus();
        grid.SetCol(7);
    }
    QString fieldName, typeText;
    TDM1::FindBlobField(&master, fieldName, typeText);
    dm1.ShowBlobPicture(&master, fieldName);
}

void TFm1::SpBtnZaiPRClick() {
    if (!DM1) return;
    switch (ZaiBtnDown) {
    case 0:
        DM1->PrintGrid(MOGrid81);
        break;
    case 1:
        DM1->PrintGrid(MOGrid82);
        break;
    case 2:
        DM1->PreviewUchiDataSet(83);
        break;
    case 3:
        DM1->PreviewUchiDataSet(84);
        break;
    default:
        break;
    }
}

void TFm1::SpBtnZaiXLSClick() {
    std::vector<QStringList> rows;
    switch (ZaiBtnDown) {
    case 0:
        rows = gridworkbook::RowsOf(MOGrid81);
        break;
    case 1:
        rows = gridworkbook::RowsOf(MOGrid82);
        break;
    case 2:
        rows = gridworkbook::RowsOf(MDBGrid2);
        break;
    case 3:
        rows = gridworkbook::RowsOf(MDBGrid1);
        break;
    default:
        return;
    }
    if (!m_services.files) return;
    FileDialogRequest request;
    request.filter = QStringLiteral("XLSXﾌｧｲﾙ (*.xlsx)|*.xlsx");
    request.defaultExt = QStringLiteral("xlsx");
    request.overwritePrompt = true;
    // A cancelled dialog writes nothing and says nothing: nothing failed.
    const QString chosen = m_services.files->Save(request);
    if (chosen.isEmpty()) return;
    try {
        gridworkbook::Write(rows, {}, chosen);
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral("書き込みエラーです。\r\n") + e.Message(), MsgIcon::Warning,
                    {MsgButton::OK});
        return;
    }
    ShowMessage(QStringLiteral("書き込みました。"), MsgIcon::Confirmation, {MsgButton::OK});
}

void TFm1::SpBtnZaiRdClick() {
    if (!DM1 || (ZaiBtnDown != 0 && ZaiBtnDown != 1)) return;
    try {
        FillZaiPriceGrids(*this, *DM1, ZaiBtnDown + 1);
    } catch (const VamError&) {
        ShowMessage(QStringLiteral("再読み込みに失敗しました｡"), MsgIcon::Warning, {MsgButton::OK});
        return;
    }
    ShowMessage(QStringLiteral("データの再読み込みをしました｡"), MsgIcon::Confirmation, {MsgButton::OK});
}

void TFm1::SpBtnZaiWtClick() {
    if (!DM1 || (ZaiBtnDown != 2 && ZaiBtnDown != 3)) return;
    try {
        FillZaiPriceGrids(*this, *DM1, ZaiBtnDown - 1);
    } catch (const VamError&) {
        ShowMessage(QStringLiteral("再書き込みに失敗しました｡"), MsgIcon::Warning, {MsgButton::OK});
        return;
    }
    ShowMessage(QStringLiteral("材料データへ再書き込みをしました｡"), MsgIcon::Confirmation, {MsgButton::OK});
}

void TFm1::SpBtnZaiCsOClick() {
    if (!DM1) return;
    if (ZaiBtnDown == 2) ExportMasterCsv(DM1->CDSetNewM, QStringLiteral("ZaiDatM"));
    if (ZaiBtnDown == 3) ExportMasterCsv(DM1->CDSetNewE, QStringLiteral("ZaiDatE"));
}

void TFm1::SpBtnZaiCsIClick() {
    if (!DM1) return;
    if (ZaiBtnDown == 2) ImportMasterCsv(DM1->CDSetNewM, QStringLiteral("ZaiDatM"));
    if (ZaiBtnDown == 3) ImportMasterCsv(DM1->CDSetNewE, QStringLiteral("ZaiDatE"));
}

void TFm1::SpBtnZaiWriteClick() {
    WriteMaster(false);
}

void TFm1::DBNavigator1Click(NavigateButton button) {
    ClientDataSet* master = NavigatorSource ? NavigatorSource->DataSet() : nullptr;
    if (!master || !master->Active()) return;
    switch (button) {
    case nbFirst:
        master->First();
        break;
    case nbPrior:
        master->Prior();
        break;
    case nbNext:
        master->Next();
        break;
    case nbLast:
        master->Last();
        break;
    case nbPost:
        if (master->State() == DataSetState::Edit || master->State() == DataSetState::Insert)
            NavigatorSource->PostRecord();
        break;
    case nbCancel:
        master->Cancel();
        break;
    }
}

namespace {

// The first text of the master that its file cannot keep, named by its record's code and its
// field: nothing when every text can be written.
QString FirstUnwritableText(const ClientDataSet& master) {
    const std::vector<FieldDef>& defs = master.FieldDefs();
    const auto codeField = std::find_if(defs.cbegin(), defs.cend(), [](const FieldDef& d) {
        return d.name.compare(QStringLiteral("code"), Qt::CaseInsensitive) == 0;
    });
    for (int rec = 1; rec <= master.RecordCount(); ++rec)
        for (int f = 0; f < int(defs.size()); ++f) {
            const FieldValue value = master.ViewValue(rec, f);
            if (value.IsNull() || value.GetKind() != FieldValue::Kind::String) continue;
            const int control = DataPacket::FirstControlCharacter(value.AsString());
            if (control < 0) continue;
            const QString& name = defs[size_t(f)].name;
            const int csvField = int(mastercsv::FieldNames().indexOf(name, Qt::CaseInsensitive));
            const FieldValue code = codeField == defs.cend()
                                        ? FieldValue()
                                        : master.ViewValue(rec, int(codeField - defs.cbegin()));
            return QStringLiteral("コード %1 の「%2」に制御文字 (コード %3) が有ります")
                .arg(code.AsString(), csvField >= 0 ? mastercsv::FieldCaption(csvField) : name)
                .arg(control);
        }
    return {};
}

// The master as its file holds it, at the record it was on; what could not be read back when
// that failed.
QString ReadMasterBack(ClientDataSet& master, const QString& path) {
    const int recNo = master.RecNo();
    try {
        master.Cancel();
        master.LoadFromFile(path);
    } catch (const VamError& e) {
        return e.Message();
    }
    master.SetRecNo(recNo);
    return {};
}

} // namespace

bool TFm1::WriteMaster(bool silent) {
    if (!DM1 || (ZaiBtnDown != 2 && ZaiBtnDown != 3)) return false;
    const bool mechanical = ZaiBtnDown == 2;
    ClientDataSet& master = mechanical ? DM1->CDSetNewM : DM1->CDSetNewE;
    const QString path = mechanical ? DM1->MasterPathM() : DM1->MasterPathE();
    if (!master.Active()) return false;
    // A failure names the file it met and says why, as the project file's messages do. What the
    // file did not take is not used either: the master goes back to what the file holds, so that
    // no estimate is priced from records that the next start would not have.
    auto failed = [&](const QString& file, const QString& reason) {
        const QString unread = ReadMasterBack(master, path);
        ShowMessage(QStringLiteral("書き込めませんでした。！！\r\n( %1 )\r\n\r\n%2\r\n\r\n")
                            .arg(QDir::toNativeSeparators(file), reason) +
                        (unread.isEmpty()
                             ? QStringLiteral("材料データは、ファイルの内容に戻しました。")
                             : QStringLiteral("材料データをファイルから読み直せませんでした。\r\n") + unread),
                    MsgIcon::Warning, {MsgButton::OK});
        return false;
    };
    QByteArray packet;
    try {
        master.CheckBrowseMode();
        master.MergeChangeLog();
        if (const QString unwritable = FirstUnwritableText(master); !unwritable.isEmpty())
            return failed(path, unwritable);
        packet = master.SaveToBytes(); // a text the file cannot hold is refused here
    } catch (const VamError& e) {
        return failed(path, e.Message());
    }
    // A master that the next start could not read is not written, nor is its ".bak" touched.
    if (const QString refusal = filebytes::WriteSizeRefusal(packet.size(), master.FileLimit());
        !refusal.isEmpty())
        return failed(path, refusal);
    // The master is the program's only copy of the materials: the file as it was stays beside
    // as ".bak" before the new one replaces it (through a temporary file).
    const QString backup = path + QStringLiteral(".bak");
    if (QFile::exists(path)) {
        QByteArray previous;
        if (const QString reason = filebytes::TryRead(path, previous); !reason.isEmpty())
            return failed(path, reason);
        if (const QString reason = filebytes::TryWrite(backup, previous); !reason.isEmpty())
            return failed(backup, reason);
    }
    if (const QString reason = filebytes::TryWrite(path, packet, master.FileLimit()); !reason.isEmpty())
        return failed(path, reason);
    if (!silent) ShowMessage(QStringLiteral("書き込みました。"), MsgIcon::Confirmation, {MsgButton::OK});
    return true;
}

// --- pictures -------------------------------------------------------------------------------

namespace {

// The bytes a picture of size bytes takes in the master's file: the field's name and quotes, and
// the picture in base64.
qint64 StoredPictureBytes(const Field& field, qint64 size) {
    return field.FieldName().size() + 4 + (size + 2) / 3 * 4;
}

// Why a picture of size bytes cannot go into the current record of the master: with it, the
// master's file would be larger than its next reading takes. An empty text when it fits.
QString PictureSizeRefusal(const ClientDataSet& master, const Field& field, qint64 size,
                           const QString& path) {
    qint64 file = 0;
    try {
        // The picture replaces the one the record holds now; every other record is as it would
        // be written.
        const FieldValue now = field.Value();
        file = master.SaveToBytesAsPosted().size() -
               (now.IsNull() ? 0 : StoredPictureBytes(field, now.AsBytes().size())) +
               StoredPictureBytes(field, size);
    } catch (const VamError&) {
        return QString(); // a master that cannot be written says why when it is written
    }
    if (file <= master.FileLimit()) return QString();
    return QStringLiteral("画像が大き過ぎて取り込めません｡\r\n( ") + path + QStringLiteral(" )\r\n画像 ") +
           FormatN(size, 0) + QStringLiteral(" ﾊﾞｲﾄを入れると材料ﾃﾞｰﾀのﾌｧｲﾙが ") + FormatN(file, 0) +
           QStringLiteral(" ﾊﾞｲﾄになり､読み込める上限 ") + FormatN(master.FileLimit(), 0) +
           QStringLiteral(" ﾊﾞｲﾄを超えます｡");
}

// The picture file into the blob field of the current master record, which stays in edit until
// "書込実行" posts and writes it. A file that cannot be read, holds no picture or would make the
// master's file too large to be read again changes nothing.
void LoadPictureFile(TFm1& fm1, ClientDataSet& master, TtmsDBGrid& grid, const QString& path) {
    const int row = grid.Row(), col = grid.Col();
    QString fieldName, typeText;
    TDM1::FindBlobField(&master, fieldName, typeText);
    if (fm1.DM1) fm1.DM1->ShowBlobPicture(&master, fieldName);
    Field* field = master.Active() ? master.FindField(fieldName) : nullptr;
    if (field && field->IsBlob()) {
        QByteArray bytes;
        Image probe;
        // A file too large to fit is refused by its size before it is read.
        const QFileInfo info(path);
        QString refusal = info.isFile() ? PictureSizeRefusal(master, *field, info.size(), path) : QString();
        QString reason;
        if (refusal.isEmpty()) reason = filebytes::TryRead(path, bytes, master.FileLimit());
        if (refusal.isEmpty() && reason.isEmpty())
            refusal = PictureSizeRefusal(master, *field, bytes.size(), path);
        if (!refusal.isEmpty()) {
            fm1.ShowMessage(refusal, MsgIcon::Warning, {MsgButton::OK});
        } else if (bytes.isEmpty() || !probe.LoadFromBytes(bytes)) {
            fm1.ShowMessage(QStringLiteral("画像ファイルを読み込めませんでした。\r\n( ") + path +
                                QStringLiteral(" )") +
                                (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason),
                            MsgIcon::Warning, {MsgButton::OK});
        } else {
            if (master.State() == DataSetState::Browse) master.Edit();
            fm1.DBImage2.LoadFromBytes(bytes);
            field->SetAsBytes(bytes);
        }
    }
    grid.SetCol(col);
    if (row > 0 && row != grid.Row()) master.SetRecNo(row);
    grid.SetFocus();
}

} // namespace

void TFm1::BitBtn2Click() {
    if (!DM1 || (ZaiBtnDown != 2 && ZaiBtnDown != 3) || !m_services.files) return;
    FileDialogRequest request;
    request.filter = QStringLiteral("JPegﾌｧｲﾙ (*.jpg)|*.jpg;*.jpeg");
    request.defaultExt = QStringLiteral("jpg");
    request.fileName = QStringLiteral("*.jpg");
    const QString path = m_services.files->Open(request);
    if (path.isEmpty()) return;
    const bool mechanical = ZaiBtnDown == 2;
    LoadPictureFile(*this, mechanical ? DM1->CDSetNewM : DM1->CDSetNewE, mechanical ? MDBGrid2 : MDBGrid1,
                    path);
}

void TFm1::BitBtn1Click() {
    if (ShowMessage(QStringLiteral("  現在レコードの画像を消去します｡"), MsgIcon::Confirmation,
                    {MsgButton::OK, MsgButton::Cancel}) != ModalResultCode(ModalResult::OK))
        return;
    if (!DM1 || (ZaiBtnDown != 2 && ZaiBtnDown != 3)) return;
    const bool mechanical = ZaiBtnDown == 2;
    ClientDataSet& master = mechanical ? DM1->CDSetNewM : DM1->CDSetNewE;
    TtmsDBGrid& grid = mechanical ? MDBGrid2 : MDBGrid1;
    Field* field = master.Active() ? master.FindField(QStringLiteral("gazo")) : nullptr;
    if (!field || master.IsEmpty()) return;
    const int col = grid.Col();
    if (master.State() == DataSetState::Browse) master.Edit();
    field->Clear();
    grid.SetCol(col);
    grid.SetFocus();
}

void TFm1::AdvPanel1MouseEnter() {
    PanelMouseOver = true;
}

void TFm1::AdvPanel1MouseLeave() {
    PanelMouseOver = false;
}

void TFm1::WMDropFiles(const QStringList& files) {
    if (!PanelMouseOver || files.isEmpty()) return;
    if (files.size() > 1) {
        ShowMessage(QStringLiteral("ドロップするファイルは１個にしてください。"), MsgIcon::Confirmation,
                    {MsgButton::OK});
        return;
    }
    DroppedFileName = files.front();
    ImportDroppedPicture();
    PanelMouseOver = false;
}

void TFm1::ImportDroppedPicture() {
    if (!DM1 || (ZaiBtnDown != 2 && ZaiBtnDown != 3) || DroppedFileName.isEmpty()) return;
    const bool mechanical = ZaiBtnDown == 2;
    LoadPictureFile(*this, mechanical ? DM1->CDSetNewM : DM1->CDSetNewE, mechanical ? MDBGrid2 : MDBGrid1,
                    DroppedFileName);
    DroppedFileName.clear();
}
