#include "app/TFm1.h"

#include "app/ProgramVersion.h"
#include "building/SpecGridDesign.h"
#include "datamodule/ZaiPriceGrids.h"

#include <QDir>

TFm1::TFm1(QString programFolder, Services services)
    : m_programFolder(std::move(programFolder)), m_services(services) {
    Caption = DesignCaption();
    Panel_yoto.SetCaption(QStringLiteral("【集合住宅】"));
    Label_ver.SetCaption(QStringLiteral("x.x.xx"));
    for (TabSheet* sheet :
         {&WizTb0Ken, &WizTb1Men, &WizTb2Pip, &WizTb3Ac, &WizTb4Den, &WizTb5dmmy, &WizTb6Zai, &WizTb7tmp})
        sheet->SetControl(&WizTb1);
    WizTb1.SetActivePage(&WizTb0Ken);
    for (RadioButton* b : {&RBtn_1, &RBtn_2, &RBtn_3, &RBtn_4, &RBtn_5, &RBtn_6})
        b->SetGroup(&BuildingTypeGroup);
    Con1.SetCaption(QStringLiteral("OAﾀｯﾌﾟ"));
    Con2.SetCaption(QStringLiteral("ｱｯﾌﾟｺﾝ"));
    Con1.SetGroup(&OutletTypeGroup);
    Con2.SetGroup(&OutletTypeGroup);
    Con1.SetChecked(true);
    // Design sizes that routines rely on before the layouts by building use are made: the dwelling
    // fixture grid's columns give the catalogue its room-type lines; the dwelling device grid's
    // columns hold every room type of the use (the HVAC layout names its types by them); the
    // fire-alarm list has its nine columns; the common-area air conditioning keeps its designed
    // pairs (no layout changes them).
    MOGrid31.SetColCount(28);
    MOGrid41b.SetColCount(14);
    MOGrid41b.SetRowCount(6);
    // The common rooms head their pairs: the room over its equipment, "[m2]" over the count (the
    // defaults write the room's area there).
    {
        const char* const rooms[] = {"ｴﾝﾄﾗﾝｽﾎｰﾙ", "各階ELVﾎｰﾙ", "各階中廊下",
                                     "ｺﾞﾐ置場",   "屋内駐輪",   "その他"};
        int c = 2;
        for (const char* room : rooms) {
            MOGrid41b.SetHeader(c++, QString::fromUtf8(room));
            MOGrid41b.SetHeader(c++, QStringLiteral("[m2]"));
        }
    }
    MOGrid51.SetColCount(24);
    MOGridKaho.SetColCount(9);
    // The lists whose last row holds their totals keep it as a fixed footer row: the sums and the
    // quantities read over their rows stop above it, whether or not showing the tab has written
    // the totals there.
    for (StringGrid* list : {&MOGrid34, &MOGrid36, &MOGridBou, &MOGrid54, &MOGridGE, &MOGridKaho})
        list->SetFixedFooters(1);

    FileNew1.SetCaption(QStringLiteral("新規作成 (&N)"));
    FileNew1.SetShortCut(QStringLiteral("Ctrl+N"));
    FileOpen1.SetCaption(QStringLiteral("読込  (既存ﾌｧｲﾙ) (&O)..."));
    FileOpen1.SetShortCut(QStringLiteral("Ctrl+O"));
    FileSaveAs1.SetCaption(QStringLiteral("保存 (名前を付けて) (&A)..."));
    FileSave1.SetCaption(QStringLiteral("上書き保存(&S)"));
    FileSave1.SetShortCut(QStringLiteral("Ctrl+S"));
    FileExit1.SetCaption(QStringLiteral("終了 (&X)"));
    Contents1.SetCaption(QStringLiteral("目次"));
    HelpAbout1.SetCaption(QStringLiteral("バージョン情報(&A)..."));
    URL6.SetCaption(QStringLiteral("ホームページ"));
    FileNew1.OnClick = [this] { FileNew1Execute(); };
    FileOpen1.OnClick = [this] { FileOpen1Execute(); };
    FileSaveAs1.OnClick = [this] { FileSave1Execute(); };
    FileSave1.OnClick = [this] { FileSave1Execute(); };
    FileExit1.OnClick = [this] { FileExit1Execute(); };
    Contents1.OnClick = [this] { Contents1Click(); };
    HelpAbout1.OnClick = [this] { HelpAbout1Execute(); };
    URL6.OnClick = [this] { URL6Click(); };
    Panel_yoto.OnClick = [this] { Panel_yotoClick(); };
    LayoutZaiPriceGrid(MOGrid81);
    LayoutZaiPriceGrid(MOGrid82);
    LayoutMechanicalSpecGrids(*this);

    RegisterComponents();
    SetupBuildingComponents();
    SetUpFloorTable();
    SetUpElectricalGridDesign();
    SetUpHintsAndDebug();
}

TFm1::~TFm1() = default;

QString TFm1::DesignCaption() {
    return QStringLiteral("QX_vam 建築設備 試算ソフト");
}

const std::array<QString, 7>& TFm1::YotoNameTable() {
    static const std::array<QString, 7> names{QStringLiteral("集合住宅"),
                                              QStringLiteral("事務所･営業所"),
                                              QStringLiteral("老人福祉施設"),
                                              QStringLiteral(" "),
                                              QStringLiteral(" "),
                                              QStringLiteral(" "),
                                              QStringLiteral(" ")};
    return names;
}

QString TFm1::IniPath() const {
    return QDir(m_programFolder).filePath(QStringLiteral("QX_vam.ini"));
}

void TFm1::RegisterComponents() {
    for (Component* c : std::initializer_list<Component*>{
             &Panel_yoto,   &Label_ver,      &StatusBar1,   &WizTb1,      &WizTb0Ken,
             &WizTb1Men,    &WizTb2Pip,      &WizTb3Ac,     &WizTb4Den,   &WizTb5dmmy,
             &WizTb6Zai,    &WizTb7tmp,      &WizTbZu,      &WizTbZai,    &WizTb_E506,
             &PageControl3, &PageControl4,   &PageControl5, &RBtn_1,      &RBtn_2,
             &RBtn_3,       &RBtn_4,         &RBtn_5,       &RBtn_6,      &tmsCGrid0,
             &MOGrid1,      &MOGrid31,       &MOGrid32,     &MOGrid33,    &MOGrid34,
             &MOGrid36,     &MOGridBou,      &MOGrid41,     &MOGrid41b,   &MOGrid42,
             &MOGrid43,     &MOGrid51,       &MOGrid52,     &MOGrid53,    &MOGrid54,
             &MOGrid55,     &MOGridGE,       &MOGridKaho,   &MOGrid33_b,  &MOGrid36_b,
             &MOGrid44,     &MOGrid45,       &MOGrid42_b,   &MOGrid43_b,  &MOGrid44_b,
             &MOGrid45_b,   &MOGrid52_b,     &MOGrid53_b,   &MOGrid52tmp, &tmsC345,
             &tmsC346,      &tmsC351,        &tmsC352,      &tmsC361,     &tmsC362,
             &tmsC371,      &tmsC372,        &tmsC381,      &tmsC461,     &tmsC471,
             &tmsC511,      &tmsC512,        &tmsC521,      &tmsC522,     &tmsC541,
             &tmsC542,      &tmsC551,        &tmsC552,      &tmsC555,     &tmsC556,
             &tmsC561,      &tmsC562,        &tmsC565,      &tmsC566,     &tmsC571,
             &tmsC573,      &tmsC575,        &tmsC578,      &tmsC581,     &MOGrid81,
             &MOGrid82,     &ClientDataSet3, &DBImage2,     &SpinEdit_kw, &FileNew1,
             &FileOpen1,    &FileSaveAs1,    &FileSave1,    &FileExit1,   &Contents1,
             &HelpAbout1,   &URL6,           &Con1,         &Con2})
        m_registry.Register(*c);
    SetUpBreakdownFrames();
    SetUpTradePages();
    SetUpWizard();
    SetUpOutlinePage();
    // The grid-file menu hooks the materials page's grids too, so it comes after them.
    SetUpMaterialsPage();
    SetUpGridMenu();
}

void TFm1::ReadVersionBlock() {
    // The version is compiled into the program; the number joins major and minor as texts.
    const int major = ProgramVersion::Major(), minor = ProgramVersion::Minor(),
              release = ProgramVersion::Patch();
    Label_ver.SetCaption(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(release));
    gVer = QStringLiteral("%1%2").arg(major).arg(minor).toInt() * 100 + release;
    Label_ver.SetTag(gVer);
    Caption = DesignCaption() + QStringLiteral("     /v") + Label_ver.Caption() + QStringLiteral(" ");
}
