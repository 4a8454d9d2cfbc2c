#pragma once

#include "app/TFrameMg.h"
#include "app/TFrameMu.h"
#include "app/TSaNumEdit.h"
#include "app/TShineBtn.h"
#include "app/TtmsDBGrid.h"
#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "datamodule/JuukoTable.h"
#include "datamodule/TDataWriteRec.h"
#include "platform/ClientDataSet.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/ComponentRegistry.h"
#include "platform/DBEdit.h"
#include "platform/DBImage.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/MenuItem.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/RadioButtonGroup.h"
#include "platform/RadioGroup.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "platform/SpinEdit.h"
#include "platform/Splitter.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "platform/TabSheet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class MemIniFile;
class TDM1;

// The main window's model: every named component of the window, the program-wide values and the
// window's event handlers. A fresh TFm1 (with its TDM1) is a fresh program.
class TFm1 {
public:
    TFm1(QString programFolder, Services services);
    ~TFm1();
    TFm1(const TFm1&) = delete;
    TFm1& operator=(const TFm1&) = delete;

    const QString& ProgramFolder() const { return m_programFolder; }
    const Services& Svc() const { return m_services; }
    ComponentRegistry& Registry() { return m_registry; }

    // The data module, once it exists (it is created after the window is shown).
    TDM1* DM1 = nullptr;

    // --- The window itself ---
    // The caption the window was designed with; FormCreate appends the version to it.
    static QString DesignCaption();
    QString Caption;
    int Top = 97;
    int Left = 25;
    int Height = 770;
    int Width = 1075;
    bool Maximized = false;
    // The view applies a change of the window's placement and is told of the user's.
    std::function<void()> OnWindowChanged;
    // The view shows the about box.
    std::function<void()> OnShowAbout;
    // The view closes the window (the close question runs in FormCloseQuery).
    std::function<void()> OnCloseWindow;

    // --- Components ---
    Panel Panel_yoto{QStringLiteral("Panel_yoto"), 0};
    Label Label_ver{QStringLiteral("Label_ver"), 2000};
    StatusBar StatusBar1{QStringLiteral("StatusBar1")};

    // The wizard pager and its pages; the other pagers whose tab strips are hidden.
    PageControl WizTb1{QStringLiteral("WizTb1")};
    TabSheet WizTb0Ken{QStringLiteral("WizTb0Ken")};
    TabSheet WizTb1Men{QStringLiteral("WizTb1Men")};
    TabSheet WizTb2Pip{QStringLiteral("WizTb2Pip")};
    TabSheet WizTb3Ac{QStringLiteral("WizTb3Ac")};
    TabSheet WizTb4Den{QStringLiteral("WizTb4Den")};
    TabSheet WizTb5dmmy{QStringLiteral("WizTb5dmmy")};
    TabSheet WizTb6Zai{QStringLiteral("WizTb6Zai")};
    TabSheet WizTb7tmp{QStringLiteral("WizTb7tmp")};
    PageControl WizTbZu{QStringLiteral("WizTbZu")};
    PageControl WizTbZai{QStringLiteral("WizTbZai")};
    PageControl WizTb_E506{QStringLiteral("WizTb_E506")};
    // The tabs of the three trade pages.
    PageControl PageControl3{QStringLiteral("PageControl3")};
    PageControl PageControl4{QStringLiteral("PageControl4")};
    PageControl PageControl5{QStringLiteral("PageControl5")};

    // Building type pictures of the outline page.
    RadioButtonGroup BuildingTypeGroup;
    RadioButton RBtn_1{QStringLiteral("RBtn_1")};
    RadioButton RBtn_2{QStringLiteral("RBtn_2")};
    RadioButton RBtn_3{QStringLiteral("RBtn_3")};
    RadioButton RBtn_4{QStringLiteral("RBtn_4")};
    RadioButton RBtn_5{QStringLiteral("RBtn_5")};
    RadioButton RBtn_6{QStringLiteral("RBtn_6")};

    // The grids of the window: the outline, the floor table and the page input grids. Their
    // layouts come from the building use.
    StringGrid tmsCGrid0{QStringLiteral("tmsCGrid0"), 10};
    StringGrid MOGrid1{QStringLiteral("MOGrid1"), 20};
    StringGrid MOGrid31{QStringLiteral("MOGrid31"), 31};
    StringGrid MOGrid32{QStringLiteral("MOGrid32"), 32};
    StringGrid MOGrid33{QStringLiteral("MOGrid33"), 33};
    StringGrid MOGrid34{QStringLiteral("MOGrid34"), 34};
    StringGrid MOGrid36{QStringLiteral("MOGrid36"), 36};
    StringGrid MOGridBou{QStringLiteral("MOGridBou"), 37};
    StringGrid MOGrid41{QStringLiteral("MOGrid41"), 41};
    StringGrid MOGrid41b{QStringLiteral("MOGrid41b"), 412};
    StringGrid MOGrid42{QStringLiteral("MOGrid42"), 42};
    StringGrid MOGrid43{QStringLiteral("MOGrid43"), 43};
    StringGrid MOGrid51{QStringLiteral("MOGrid51"), 51};
    StringGrid MOGrid52{QStringLiteral("MOGrid52"), 52};
    StringGrid MOGrid53{QStringLiteral("MOGrid53"), 53};
    StringGrid MOGrid54{QStringLiteral("MOGrid54"), 54};
    StringGrid MOGrid55{QStringLiteral("MOGrid55"), 55};
    StringGrid MOGridGE{QStringLiteral("MOGridGE"), 57};
    StringGrid MOGridKaho{QStringLiteral("MOGridKaho"), 59};
    // The strips of one row under the per-floor grids (Tag 900 + the grid's), the air-conditioning
    // grids and the hidden lighting work grid.
    StringGrid MOGrid33_b{QStringLiteral("MOGrid33_b"), 933};
    StringGrid MOGrid36_b{QStringLiteral("MOGrid36_b"), 936};
    StringGrid MOGrid44{QStringLiteral("MOGrid44"), 44};
    StringGrid MOGrid45{QStringLiteral("MOGrid45"), 45};
    StringGrid MOGrid42_b{QStringLiteral("MOGrid42_b"), 942};
    StringGrid MOGrid43_b{QStringLiteral("MOGrid43_b"), 943};
    StringGrid MOGrid44_b{QStringLiteral("MOGrid44_b"), 944};
    StringGrid MOGrid45_b{QStringLiteral("MOGrid45_b"), 945};
    StringGrid MOGrid52_b{QStringLiteral("MOGrid52_b"), 952};
    StringGrid MOGrid53_b{QStringLiteral("MOGrid53_b"), 953};
    StringGrid MOGrid52tmp{QStringLiteral("MOGrid52tmp"), 0};
    // The specification grids of the three trades; each Tag is the number in its name.
    StringGrid tmsC345{QStringLiteral("tmsC345"), 345}, tmsC346{QStringLiteral("tmsC346"), 346},
        tmsC351{QStringLiteral("tmsC351"), 351}, tmsC352{QStringLiteral("tmsC352"), 352},
        tmsC361{QStringLiteral("tmsC361"), 361}, tmsC362{QStringLiteral("tmsC362"), 362},
        tmsC371{QStringLiteral("tmsC371"), 371}, tmsC372{QStringLiteral("tmsC372"), 372},
        tmsC381{QStringLiteral("tmsC381"), 381};
    StringGrid tmsC461{QStringLiteral("tmsC461"), 461}, tmsC471{QStringLiteral("tmsC471"), 471};
    StringGrid tmsC511{QStringLiteral("tmsC511"), 511}, tmsC512{QStringLiteral("tmsC512"), 512},
        tmsC521{QStringLiteral("tmsC521"), 521}, tmsC522{QStringLiteral("tmsC522"), 522},
        tmsC541{QStringLiteral("tmsC541"), 541}, tmsC542{QStringLiteral("tmsC542"), 542},
        tmsC551{QStringLiteral("tmsC551"), 551}, tmsC552{QStringLiteral("tmsC552"), 552},
        tmsC555{QStringLiteral("tmsC555"), 555}, tmsC556{QStringLiteral("tmsC556"), 556},
        tmsC561{QStringLiteral("tmsC561"), 561}, tmsC562{QStringLiteral("tmsC562"), 562},
        tmsC565{QStringLiteral("tmsC565"), 565}, tmsC566{QStringLiteral("tmsC566"), 566},
        tmsC571{QStringLiteral("tmsC571"), 571}, tmsC573{QStringLiteral("tmsC573"), 573},
        tmsC575{QStringLiteral("tmsC575"), 575}, tmsC578{QStringLiteral("tmsC578"), 578},
        tmsC581{QStringLiteral("tmsC581"), 581};

    // The project rate grids of the materials page: copies of the priced rows of the masters,
    // edited for the current project only. ClientDataSet3 takes a master CSV file before it is
    // merged into a master; DBImage2 shows the picture of the current master record.
    StringGrid MOGrid81{QStringLiteral("MOGrid81"), 81};
    StringGrid MOGrid82{QStringLiteral("MOGrid82"), 82};
    ClientDataSet ClientDataSet3{QStringLiteral("ClientDataSet3")};
    DBImage DBImage2{QStringLiteral("DBImage2")};
    // --- Materials page (the rest of it) ---
    // The sub-pages of WizTbZai: the two rate grids, the two masters and a work grid, chosen by
    // the buttons of PanelZaiBtn (one latched at a time; ZaiBtnDown is the latched one's position,
    // -1 none). ShineBtnZ stays hidden.
    TabSheet TabZaiM{QStringLiteral("TabZaiM")}, TabZaiE{QStringLiteral("TabZaiE")},
        TabZaiMstM{QStringLiteral("TabZaiMstM")}, TabZaiMstE{QStringLiteral("TabZaiMstE")},
        TabZaiTest{QStringLiteral("TabZaiTest")};
    Panel PanelZaiBtn{QStringLiteral("PanelZaiBtn")};
    TShineBtn ShineBtn1{QStringLiteral("ShineBtn1"), 1}, ShineBtn2{QStringLiteral("ShineBtn2"), 2},
        ShineBtn5{QStringLiteral("ShineBtn5"), 3}, ShineBtn6{QStringLiteral("ShineBtn6"), 4},
        ShineBtnZ{QStringLiteral("ShineBtnZ"), 4};
    int ZaiBtnDown = 0;
    TtmsDBGrid MDBGrid1{QStringLiteral("MDBGrid1")}, MDBGrid2{QStringLiteral("MDBGrid2")};
    StringGrid tmsCGridXX{QStringLiteral("tmsCGridXX"), 0};
    // The tool buttons; "材csv 読込" turns pink while an import waits for its merge.
    TShineBtn SpBtnZaiPR{QStringLiteral("SpBtnZaiPR")}, SpBtnZaiXLS{QStringLiteral("SpBtnZaiXLS")},
        SpBtnZaiRd{QStringLiteral("SpBtnZaiRd")}, SpBtnZaiWt{QStringLiteral("SpBtnZaiWt")},
        SpBtnZaiCsO{QStringLiteral("SpBtnZaiCsO")}, SpBtnZaiCsI{QStringLiteral("SpBtnZaiCsI")};
    // The picture panel: write, picture import and deletion, the navigator of the master, the
    // record's code and the picture itself on AdvPanel1.
    Panel PanelGazo{QStringLiteral("PanelGazo")}, AdvPanel1{QStringLiteral("AdvPanel1")};
    Button SpBtnZaiWrite{QStringLiteral("SpBtnZaiWrite")}, BitBtn2{QStringLiteral("BitBtn2")},
        BitBtn1{QStringLiteral("BitBtn1")};
    enum NavigateButton { nbFirst, nbPrior, nbNext, nbLast, nbPost, nbCancel };
    DataSource* NavigatorSource = nullptr;
    DBEdit DBEdit1{QStringLiteral("DBEdit1")};
    void SetUpMaterialsPage();
    // The sub-page of the latched button (-1 none), shown in WizTbZai.
    int SelectZaiPage();
    void ZaiPageButtonClick(TShineBtn& sender);
    void SpBtnZaiPRClick();
    void SpBtnZaiXLSClick();
    void SpBtnZaiRdClick();
    void SpBtnZaiWtClick();
    void SpBtnZaiCsOClick();
    void SpBtnZaiCsIClick();
    void SpBtnZaiWriteClick();
    void DBNavigator1Click(NavigateButton button);
    // Writes the master of the sub-page (2 mechanical, 3 electrical) to its file; other pages
    // nothing. False when the write failed: the previous file stays, and the master is read back
    // from it, so that the program goes on with what the file holds.
    bool WriteMaster(bool silent);
    // The master CSV file of one master (baseName "ZaiDatM" or "ZaiDatE").
    void ExportMasterCsv(ClientDataSet& master, const QString& baseName);
    void ImportMasterCsv(ClientDataSet& master, const QString& baseName);
    // Replaces the texts, price and factor of the master's records by the source's records of the
    // same code; codes the master lacks are skipped and counted in the closing message, beside the
    // records updated and the lines of the file that were refused (refusedLines), with their
    // reasons, one a line.
    void MergeMasterRecords(ClientDataSet& master, ClientDataSet& source, const QList<int>& refusedLines = {},
                            const QStringList& reasons = {});
    void BitBtn2Click();
    void BitBtn1Click();
    void AdvPanel1MouseEnter();
    void AdvPanel1MouseLeave();
    // Files dropped on the window from the shell.
    void WMDropFiles(const QStringList& files);
    void ImportDroppedPicture();
    // --- Catalogue viewer (the hidden page WizTb7tmp) ---
    StringGrid tmsCGridHai{QStringLiteral("tmsCGridHai"), 0};
    Button plXLSbtn{QStringLiteral("plXLSbtn")}, plCSVbtn{QStringLiteral("plCSVbtn")};
    TShineBtn ShineBtn20{QStringLiteral("ShineBtn20")};
    void plXLSbtnClick();
    void plCSVbtnClick();
    // The target maximum load per feeder system [kW] of the trunk-line page.
    SpinEdit SpinEdit_kw{QStringLiteral("SpinEdit_kw")};
    // Program-wide values that the data module resets when it is created.
    int g1thFlgP = 0;
    int g1thFlgA = 0;
    int g1thFlgE = 0;
    bool gCore = false;
    int gEVrit = 95;
    // Dwellings stand in pairs that share one feeder length.
    bool gJuko2 = false;
    int gGrdTag = -1;
    bool gEdtTypAct = false;
    int gMaxkw = 44;

    // Menu commands.
    MenuItem FileNew1{QStringLiteral("FileNew1")};
    MenuItem FileOpen1{QStringLiteral("FileOpen1")};
    MenuItem FileSaveAs1{QStringLiteral("FileSaveAs1")};
    MenuItem FileSave1{QStringLiteral("FileSave1")};
    MenuItem FileExit1{QStringLiteral("FileExit1")};
    MenuItem Contents1{QStringLiteral("Contents1")};
    MenuItem HelpAbout1{QStringLiteral("HelpAbout1")};
    MenuItem URL6{QStringLiteral("URL6")};

    // --- Breakdown frames and summaries ---
    // The trades' summary grids (one row a work item, the last row the trade total) and the
    // breakdown frames of the trade tabs. The summary grids are reached by name, not by Tag.
    StringGrid MOGrid30{QStringLiteral("MOGrid30"), 30};
    StringGrid MOGrid40{QStringLiteral("MOGrid40"), 40};
    StringGrid MOGrid50{QStringLiteral("MOGrid50"), 50};
    TFrameMu FrameMu301{301}, FrameMu302{302}, FrameMu303{303}, FrameMu304{304}, FrameMu305{305},
        FrameMu306{306}, FrameMu307{307}, FrameMu308{308};
    TFrameMu FrameMu401{401}, FrameMu402{402}, FrameMu403{403}, FrameMu404{404}, FrameMu405{405},
        FrameMu406{406}, FrameMu407{407};
    TFrameMu FrameMu501{501}, FrameMu502{502}, FrameMu503{503}, FrameMu504{504}, FrameMu505{505},
        FrameMu506{506}, FrameMu507{507}, FrameMu508{508}, FrameMu509{509}, FrameMu510{510}, FrameMu511{511},
        FrameMu512{512}, FrameMu513{513}, FrameMu514{514}, FrameMu515{515}, FrameMu516{516}, FrameMu517{517};
    // The frame of a frame number 301..308, 401..407, 501..517; none for any other number.
    TFrameMu* FrameByTag(int tag);
    // The Tag and radio index of the frame whose grid was shown last.
    int ShownFrameTag = 0;
    int ShownFrameIndex = 0;
    // The equipment pickers, by the Tag of the equipment grid they serve; hidden until the data
    // module binds one to its master.
    TFrameMg FrameMg1{*this, QStringLiteral("FrameMg1"), 31}, FrameMg2{*this, QStringLiteral("FrameMg2"), 32},
        FrameMg3{*this, QStringLiteral("FrameMg3"), 33}, FrameMg6{*this, QStringLiteral("FrameMg6"), 36};
    TFrameMg FrameMg401{*this, QStringLiteral("FrameMg401"), 41},
        FrameMg402{*this, QStringLiteral("FrameMg402"), 42},
        FrameMg403{*this, QStringLiteral("FrameMg403"), 43},
        FrameMg404{*this, QStringLiteral("FrameMg404"), 44},
        FrameMg405{*this, QStringLiteral("FrameMg405"), 45};
    TFrameMg FrameMg501{*this, QStringLiteral("FrameMg501"), 51},
        FrameMg502{*this, QStringLiteral("FrameMg502"), 52},
        FrameMg503{*this, QStringLiteral("FrameMg503"), 53};

    // --- Trade pages ---
    // The tabs of the sanitary (PageControl3), HVAC (PageControl4) and electrical (PageControl5)
    // pages in page-index order; each first tab holds the trade's summary grid and its buttons.
    TabSheet TabPip_Main{QStringLiteral("TabPip_Main"), 300},
        TabPip_Juuko{QStringLiteral("TabPip_Juuko"), 301},
        TabPip_Public{QStringLiteral("TabPip_Public"), 302}, TabPip_Kigu{QStringLiteral("TabPip_Kigu"), 303},
        TabPip_kyusui{QStringLiteral("TabPip_kyusui"), 304},
        TabPip_haisui{QStringLiteral("TabPip_haisui"), 305},
        TabPip_yu_gas{QStringLiteral("TabPip_yu_gas"), 306},
        TabPip_oKu_Ren{QStringLiteral("TabPip_oKu_Ren"), 307},
        TabPip_Despo{QStringLiteral("TabPip_Despo"), 308}, TabPip_09{QStringLiteral("TabPip_09"), 309},
        TabPip_10{QStringLiteral("TabPip_10"), 310};
    TabSheet TabAC_Main{QStringLiteral("TabAC_Main"), 400}, TabAC_Juuko{QStringLiteral("TabAC_Juuko"), 401},
        TabAC_kanki{QStringLiteral("TabAC_kanki"), 402}, TabAC_kankiPB{QStringLiteral("TabAC_kankiPB"), 403},
        TabAC_AC{QStringLiteral("TabAC_AC"), 404}, TabAC_ACPB{QStringLiteral("TabAC_ACPB"), 405},
        TabAC_Keiso{QStringLiteral("TabAC_Keiso"), 406}, TabAC_yuSet{QStringLiteral("TabAC_yuSet"), 407},
        TabAC_Netsu{QStringLiteral("TabAC_Netsu"), 408}, TabAC_Haien{QStringLiteral("TabAC_Haien"), 409},
        TabSheet4{QStringLiteral("TabSheet4")};
    TabSheet TabE_main{QStringLiteral("TabE_main"), 500}, TabE_Juuko{QStringLiteral("TabE_Juuko"), 501},
        TabE_Light{QStringLiteral("TabE_Light"), 502}, TabE_LightPub{QStringLiteral("TabE_LightPub"), 503},
        TabE_Power{QStringLiteral("TabE_Power"), 504}, TabE_dentou{QStringLiteral("TabE_dentou"), 505},
        TabE_jHenden{QStringLiteral("TabE_jHenden"), 506}, TabE_GE{QStringLiteral("TabE_GE"), 507},
        TabE_kansen{QStringLiteral("TabE_kansen"), 508}, TabE_Tel_TV{QStringLiteral("TabE_Tel_TV"), 509},
        TabE_iHone{QStringLiteral("TabE_iHone"), 510}, TabE_speak{QStringLiteral("TabE_speak"), 511},
        TabE_BouSai{QStringLiteral("TabE_BouSai"), 512}, TabE_heRai{QStringLiteral("TabE_heRai"), 513},
        TabE_NyuTai{QStringLiteral("TabE_NyuTai"), 514}, TabE_15{QStringLiteral("TabE_15"), 515},
        TabE_16{QStringLiteral("TabE_16"), 516}, TabE_17{QStringLiteral("TabE_17"), 517};
    // The sheets of a trade page control in page-index order.
    std::vector<TabSheet*> TradeTabs(const PageControl& control);
    // "明細 生成", "xls出力" and "印刷" of each trade (Tag 300, 400, 500), and the never-shown
    // choice of the unit-cost basis.
    TShineBtn ShBtn300{QStringLiteral("ShBtn300"), 300}, ShBtn301{QStringLiteral("ShBtn301"), 300},
        ShBtn302{QStringLiteral("ShBtn302"), 300};
    TShineBtn ShBtn400{QStringLiteral("ShBtn400"), 400}, ShBtn401{QStringLiteral("ShBtn401"), 400},
        ShBtn402{QStringLiteral("ShBtn402"), 400};
    TShineBtn ShBtn500{QStringLiteral("ShBtn500"), 500}, ShBtn501{QStringLiteral("ShBtn501"), 500},
        ShBtn502{QStringLiteral("ShBtn502"), 500};
    ComboBox Combo300{QStringLiteral("Combo300"), 300}, Combo400{QStringLiteral("Combo400"), 400},
        Combo500{QStringLiteral("Combo500"), 500};
    // The lumen calculator of the lighting tab; the electrical page fills it.
    Panel Panel_LCalc{QStringLiteral("Panel_LCalc")};
    // Its texts: floor (Tag = floor row), room use, the room-index caption, and the six values
    // (Tag 1..6: count per room, lux, area, lamp flux, utilisation, maintenance).
    Label Label50aFL{QStringLiteral("Label50aFL")}, Label50bMei{QStringLiteral("Label50bMei")},
        Label53{QStringLiteral("Label53")};
    TSaNumEdit SaNum1_Dai{QStringLiteral("SaNum1_Dai"), 1}, SaNum2_Lx{QStringLiteral("SaNum2_Lx"), 2},
        SaNum3_men{QStringLiteral("SaNum3_men"), 3}, SaNum4_Lm{QStringLiteral("SaNum4_Lm"), 4},
        SaNum5_U{QStringLiteral("SaNum5_U"), 5}, SaNum6_M{QStringLiteral("SaNum6_M"), 6};
    // The outlet form of the lighting block panel: OA-floor taps or up-outlets of an ordinary floor.
    RadioButtonGroup OutletTypeGroup;
    RadioButton Con1{QStringLiteral("Con1"), 95}, Con2{QStringLiteral("Con2"), 95};
    // The unit-cost basis last chosen or read in a summary grid's header ("m2単価", "坪単価", "戸単価").
    QString gCmbTxt;
    // The progress of a whole-trade generation, 0..100.
    int GenerateProgress = 0;

    // --- Building model ---
    // The committed outline (copied from the outline grid) and the floor-table layout.
    QString gCmB_yoto, gEt_Cod, gEt_Bkn, gCmB_Bsyo, gCmB_SRC, gCmB_ELV, gCmB_MPark;
    int gEt_HoMen = 0, gEt_Ukai = 0, gEt_Gkai = 0, gEt_kaiSo = 0, gEt_SikiMen = 0;
    int gEt_ChoHen = 0, gEt_TanHen = 0, gEt_Noki = 0, gEt_EVsu = 0, gEt_PKsu = 0;
    // Climate region of the property: 0 coldest .. 2 warmest.
    int gKanrei = 2;
    // Building height from the committed floor table [m].
    double gNoki = 0;
    // Project values of a new project.
    bool gExitFlg = true;
    int gDenka = 0, gDsyo = 0, gDenkaS = 0;
    int gSpd3 = 0, gSpd4 = 0, gSpd5 = 0, gSpd6 = 0, gSpd6P = 0, gSpd6A = 0, gSpd6E = 0, gSpd6G = 0, gSpd8 = 0;
    double gJuR = 0.5, gKoR = 0.1;
    int gMoch = 1;
    int gCalTag = 0;
    // The equipment cell that opened a picker: its column, row and text; the key of the last
    // positioning of a picker; 1 once a category filter was applied.
    int gCol = 0, gRow = 0;
    QString gSdata, St_kigu;
    int gOk = 0;
    std::array<int, 22> RKaiMen{};
    bool kFlgPi = true, kFlgAc = true, kFlgDe = true;
    int gMaxkw2 = 0;
    // Column of every quantity of the floor table, set by the layout of the building use; a layout
    // without the quantity leaves its column where it was.
    int ggMen = 1, ggKai = 2, ggTen = 3, ggKds = 4, ggKdm = 5, ggMso = 0, ggGom = 0, ggPro = 0, ggJtn = 0;
    int ggEnt = 0, ggRok = 0, ggEtc = 0, ggWCn = 0, ggWCk = 0, ggPot = 0, ggChu = 0, ggMec = 0, ggYkn = 0;
    int ggYka = 0, ggObu = 0, ggRay = 0, ggNo1 = 0;
    std::array<int, 7> ggYt{}, ggSu{}, ggMe{}, ggTn{}; // index 1..6 = use slot
    // The colour set that the floor-table column definers apply (cell, header text, cell text, as
    // blue-green-red numbers); it keeps its last choice.
    quint32 gSetColor = 0, gSetHeaderFont = 0, gSetFont = 0;
    // The column of each use slot's equipment model in the per-floor trade grids, by slot: the
    // private-area grids (slots 1..6) and the common-area grids (slots 1..7).
    std::array<int, 10> ggYtArAs{}, ggYtArAp{};
    // Project values the file keeps for the parts of the program that use them (the trade pages,
    // the pickers, the wizard); held here so that a project keeps them from opening to saving.
    QString gYotoO, gYotoN, gSsiyo, gJusinStr;
    int gFormNo = 0, gVolS = 0, gVolS2 = 0, gVolE = 0, gVolE2 = 0, gItm = 0, gTestNum = 0, gZaiFlg = 0,
        gPEflg = 0, gACol = 0, gARow = 0, gCmbID = 0, gJusinP = 0, ggWCa = 0, ggLmt = 0, MgPR = 0, MgMZ = 0,
        MgAC = 0, MgEL = 0, glkno = 0, gKoP1 = 0, gKoP2 = 0, gKoP3 = 0, gKoE1 = 0, gKoE2 = 0, gHito = 0,
        gPomp = 0, gXPomp = 0, gSPomp = 0, gFHpomp = 0, gHon = 0, gEPS = 0;
    double gYotei = 0;
    // The foam pump's last registered model. It is kept apart from the sprinkler pump's (gSPomp),
    // which a foam registration would otherwise overwrite; nothing else reads it, and the project
    // file does not hold it.
    int gAwaPomp = 0;
    bool gPageFlg = false, MgFlgP = false, MgFlgPR = false, MgFlgMZ = false, MgFlgAC = false, MgFlgEL = false;
    std::array<int, 10> ggYtArPs{}, ggYtArPp{}, ggYtArEs{}, ggYtArEp{};
    // The trunk-line page's controls that the electrical layout shows or hides by building use:
    // "行複写", "行削除", "初期値", "再計算", "降下調整", the target voltage drop and the units.
    TShineBtn ShineBtn551{QStringLiteral("ShineBtn551")}, ShineBtn552{QStringLiteral("ShineBtn552")},
        ShineBtn553{QStringLiteral("ShineBtn553")}, ShineBtn_kw{QStringLiteral("ShineBtn_kw")},
        ShineBtn11{QStringLiteral("ShineBtn11")};
    SpinEdit SpinEdit_rit{QStringLiteral("SpinEdit_rit")};
    // The hidden button that works out the primary feeders alone, the box of the trunk-line grid
    // (as wide as the grid's columns) and the bar beside it.
    TShineBtn ShineBtn3{QStringLiteral("ShineBtn3")};
    Panel GroupBox25{QStringLiteral("GroupBox25")};
    Splitter Splitter508{QStringLiteral("Splitter508")};
    // --- Dragging riser marks of the trunk-line grid and dwelling columns of the floor table ---
    // The screen cursor (the default; a drag keeps what it was and puts it back at its end).
    TCursor ScreenCursor = crDefault;
    // The drag that runs: the dragged cell's text, column and row, the size of its picture, the
    // first move still to come, the screen cursor before the drag and whether the cell under the
    // pointer may take the drop.
    struct GridDragState {
        QString text;
        int col = 0, row = 0;
        int imageWidth = 0, imageHeight = 0;
        bool firstMove = false;
        TCursor savedCursor = crDefault;
        bool dropAllowed = false;
    } GridDrag;
    // The picture of the dragged text while a drag runs.
    std::unique_ptr<DragImageList> DragImages;
    // The size of a text in the window's font; the view measures it (without it a text is 7
    // pixels a byte wide and 13 high).
    std::function<QSize(const QString&)> MeasureWindowText;
    Label Label7{QStringLiteral("Label7")}, Label21{QStringLiteral("Label21")};
    // The column last selected in the floor table (dwelling-row shifts start there).
    int ggCol = 0;
    std::vector<int> gJuukoColCounts;
    std::vector<std::vector<QString>> gJuukoBlock;
    // The dwelling-type table of an apartment house (15 records once the window is shown).
    std::vector<TJuukoRec> JuA;
    int ggHaj = 0, ggOwa = 0;
    // The floor table's template row, the header-strip labels and the outline page's controls.
    StringGrid MOGrid1_b{QStringLiteral("MOGrid1_b"), 920};
    Label Label_ko{QStringLiteral("Label_ko")};
    Label Label96{QStringLiteral("Label96")};
    Label Label2{QStringLiteral("Label2")};
    Label Label227{QStringLiteral("Label227")};
    Label Label229{QStringLiteral("Label229")};
    Label Label231{QStringLiteral("Label231")};
    Panel Panel_P1{QStringLiteral("Panel_P1")};
    RadioGroup RadioKeito{QStringLiteral("RadioKeito")};
    CheckBox ChkBx_kai{QStringLiteral("ChkBx_kai")};
    Shape Shape6{QStringLiteral("Shape6")};
    Shape Shape7{QStringLiteral("Shape7")};
    // The management-room and electrical-room markers of the site diagram.
    Shape shap11{QStringLiteral("shap11")};
    Shape shap12{QStringLiteral("shap12")};
    // Captions and design states of the controls above; registers them by name.
    void SetupBuildingComponents();

    // --- Hints, the header captions, the service-entrance pictures and the debug mode ---
    // The header panel: caption labels before the value labels Label2, Label227, Label229, Label231
    // and Label_ko, and the program's picture.
    Panel Panel53{QStringLiteral("Panel53")};
    Label Label3{QStringLiteral("Label3")}, Label8{QStringLiteral("Label8")},
        Label228{QStringLiteral("Label228")}, Label230{QStringLiteral("Label230")};
    Image ImageQX_vam{QStringLiteral("ImageQX_vam")};
    // The one inline editor of a header value while it is open, and the value label it was opened
    // on (the view lays it over that label); OnInlineEditor tells the view it opened or closed.
    std::unique_ptr<Edit> InlineEditor;
    Label* InlineEditorLabel = nullptr;
    std::function<void()> OnInlineEditor;
    // The service-entrance pictures of the electrical page (Tags 511 .. 561 and 512 .. 562).
    Image Image51_1{QStringLiteral("Image51_1"), 511}, Image51_2{QStringLiteral("Image51_2"), 521},
        Image51_3{QStringLiteral("Image51_3"), 531}, Image51_4{QStringLiteral("Image51_4"), 541},
        Image51_5{QStringLiteral("Image51_5"), 551}, Image51_6{QStringLiteral("Image51_6"), 561};
    Image Image52_1{QStringLiteral("Image52_1"), 512}, Image52_2{QStringLiteral("Image52_2"), 522},
        Image52_3{QStringLiteral("Image52_3"), 532}, Image52_4{QStringLiteral("Image52_4"), 542},
        Image52_5{QStringLiteral("Image52_5"), 552}, Image52_6{QStringLiteral("Image52_6"), 562};
    // The debug mode's controls, hidden until it is switched on.
    Memo Memo1{QStringLiteral("Memo1")}, Memo2{QStringLiteral("Memo2")};
    TSaNumEdit SaNumEdit1{QStringLiteral("SaNumEdit1")}, SaNumEdit2{QStringLiteral("SaNumEdit2")};
    // ShineBtnZ, shown by the debug mode too, belongs to the materials page's buttons.
    TShineBtn ShineBtn7{QStringLiteral("ShineBtn7")}, ShineBtn10{QStringLiteral("ShineBtn10")};
    // The panels that hold the service-entrance pictures (Panel5x_k holds Image5x_k); the panel
    // of the chosen type is framed.
    Panel Panel51_1{QStringLiteral("Panel51_1")}, Panel51_2{QStringLiteral("Panel51_2")},
        Panel51_3{QStringLiteral("Panel51_3")}, Panel51_4{QStringLiteral("Panel51_4")},
        Panel51_5{QStringLiteral("Panel51_5")}, Panel51_6{QStringLiteral("Panel51_6")};
    Panel Panel52_1{QStringLiteral("Panel52_1")}, Panel52_2{QStringLiteral("Panel52_2")},
        Panel52_3{QStringLiteral("Panel52_3")}, Panel52_4{QStringLiteral("Panel52_4")},
        Panel52_5{QStringLiteral("Panel52_5")}, Panel52_6{QStringLiteral("Panel52_6")};
    // Binds the hint handlers to the grids and sets up the controls above.
    void SetUpHintsAndDebug();
    // The status-bar hint of a grid cell, chosen by the grid's Tag, the column and the row.
    void ShowCellHint(int tag, int col, int row);
    static QString GetHintText(int key, const QString& text);
    void tmsC561MouseMove(StringGrid& grid, int x, int y);
    void tmsC511MouseMove(StringGrid& grid, int x, int y);
    void tmsC346MouseMove(StringGrid& grid, int x, int y);
    // The hint part of the pointer's moves over the floor table and the trunk-line grid.
    void MouseMove(StringGrid& grid, int x, int y);
    void StatusBarDrawPanel();
    void Image51_2DblClick(const Image& sender);
    void Label2DblClick(Label& sender);
    void Label3DblClick(const Label& sender);
    void ImageQX_vamMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick);
    void ShineBtn7Click();
    void ShineBtn10Click();

    // --- Floor-area page: the floor table, its transfer row and the area files (.men) ---
    // The row last selected in the floor table (ggCol is its column).
    int ggRow = 0;
    // Hidden work grids: the copy of the floor table that an area file is written from, and the
    // grid an area file is read into before anything of it is applied.
    StringGrid tmsCGrid00{QStringLiteral("tmsCGrid00"), 100};
    StringGrid tmsCGridWork{QStringLiteral("tmsCGridWork"), 0};
    // "面積概要Gridの保存" and "面積概要Gridの読込" of the grid popup menu.
    MenuItem menSaveO{QStringLiteral("menSaveO")};
    MenuItem menLoadO{QStringLiteral("menLoadO")};
    // Binds the handlers below to the floor table, its transfer row and the two menu items.
    void SetUpFloorTable();
    // The check of an entered floor-table cell: the floor area, the total row, the building
    // height, the unit sizes of the office rooms and the dwelling plan. Also run by the commands
    // that fill cells.
    void MOGrid1CellValidate(int col, int row, const QString& value);
    void MOGrid1CellsChanged();
    void MOGrid1ComboObjectChange(int col, int row, const QString& selection);
    void MOGrid1SelectCell(int col, int row);
    void MOGrid1ButtonClick(int col, int row);
    void MOGrid1KeyPress(QChar& key);
    void MOGrid1KeyDown(int& key, StringGrid::ShiftState shift);
    void MOGrid1_bCellValidate(int col, const QString& value, bool valid);
    // The transfer buttons of the room slots and the mirror button of the dwelling plan.
    void MOGrid1_bButtonClick(int col, int row);
    // Rooms (dwellings of the type the label names, or offices) of a transferred slot area; 1 at
    // least.
    int EstimateRoomCount(const QString& label, long double area) const;
    void MOGrid1_bDblClickCell(int col, int row);
    void MOGrid1_bMouseDown(StringGrid::MouseButton button, StringGrid::ShiftState shift, int x, int y);
    // A grid and its "_b" twin scroll together; the floor table gives its column widths to its twin.
    void MOGrid1TopLeftChanged(StringGrid& sender);
    void MOGrid1UpdateColumnSize(int col, int width);
    void menSaveClick();
    void menLoadClick();

    // --- Handlers of the trade pages (one set serves the three trades; the sender's Tag tells) ---
    // "明細 生成": every switched-on work item of the trade generated, then amounts, unit costs
    // and the total; a work item that fails is reported and the others still run.
    void ShBtn500Click(const Component& sender);
    // "xls出力" and "印刷" of a trade summary.
    void ShBtn501Click(const Component& sender);
    void ShBtn502Click(const Component& sender);
    void Combo300Change();
    void MOGrid30MouseDown(StringGrid& grid, StringGrid::MouseButton button, int x, int y);
    void MOGrid30DblClickCell(StringGrid& grid, int col, int row);
    void MOGrid30CellValidate(StringGrid& grid, int col, int row, QString& value, bool& valid);
    void MOGrid30GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind);
    void MOGrid30ComboChange(StringGrid& grid, int col, int row, int index, const QString& text);
    void MOGrid50GetCellColor(const StringGrid& grid, int col, int row, QColor& brush, QColor& fontColor);
    void MOGrid50GetCellBorder(int row, StringGrid::CellBorders& borders);
    void MOGrid50CheckBoxClick(StringGrid& grid, int col, int row, bool checked);
    void PageControl5Change(PageControl& sender);
    void PageControl5Enter(PageControl& sender);
    void TabE_JuukoHide(TabSheet& sender);
    void TabAC_MainShow();
    void TabAC_JuukoShow();
    void TabAC_ACShow(TabSheet& sender);
    void TabE_JuukoShow();
    // Handlers that the input grids of the three trades share.
    void tmsC511KeyPress(StringGrid& grid, QChar& key);
    void MOGrid51GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind);
    void MOGrid51GetCellBorder(const StringGrid& grid, int col, int row, StringGrid::CellBorders& borders);
    void MOGrid51KeyUp(StringGrid& grid);
    void MOGrid53KeyUp(StringGrid& grid);
    void MOGrid51Resize(StringGrid& grid);
    void tmsC345GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind);
    // The editors of the electrical specification grids and of the fire-alarm list.
    void tmsC511GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind);
    void MOGridKahoGetEditorType(int col, int row, TEditorType& kind);
    // The category radio groups of the equipment pickers.
    void FrameMg401RadioGrpClick(RadioGroup& sender);
    void FrameMg402RadioGrpClick(RadioGroup& sender);
    // --- Sanitary page: the handlers of its input and specification grids ---
    // A choice in a specification grid: the index into columns 2 and 4 of the row, then the
    // worker of the grid.
    void tmsC345ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString& selection);
    void tmsC351ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString& selection);
    void tmsC361ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString& selection);
    void tmsC371ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString& selection);
    // A cell editor closing with the new text; none rejects the edit.
    void MOGrid31CellValidate(int col, int row, const QString& value);
    void tmsC346CellValidate(int row, const QString& value);
    void MOGrid34CellValidate(int row, const QString& value);
    void tmsC361CellValidate(StringGrid& grid, int row, const QString& value);
    void MOGrid36CellValidate(int row, const QString& value);
    void tmsC371CellValidate(StringGrid& grid, int row, const QString& value);
    void MOGridBouCellValidate(int col, int row, const QString& value);
    void tmsC372KeyPress(StringGrid& grid, QChar& key);
    void TabPip_kyusuiExit();
    void TabPip_kyusuiShow();
    // The popup menu of the page data files (PopupMenu3), opened by a right press with Shift on a
    // summary grid; its commands save and load the input grids of the page of gGrdTag.
    std::function<void(int x, int y)> OnPopupMenu3;
    // The grid-file menu of the input grids (PopupMenu1): a right press on a cell of a grid that
    // shares MOGrid1MouseDown opens it for the grid of gGrdTag; the window shows it.
    MenuItem pp01save_XLS{QStringLiteral("pp01save_XLS")}, pp02save_CSV{QStringLiteral("pp02save_CSV")},
        pp04Print{QStringLiteral("pp04Print")}, pp06load_XLS{QStringLiteral("pp06load_XLS")},
        CSV_Load{QStringLiteral("CSV_Load")};
    std::function<void(int x, int y)> OnPopupMenu1;
    void SetUpGridMenu();
    void MOGrid1MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                          int x, int y);
    void PopupMenu1Popup();
    // A left press on the siamese-connection header of MOGridBou marks or unmarks the counts.
    void ToggleBouHeader();
    void pp01save_XLSClick();
    void pp02save_CSVClick();
    // The XLS item (xls) or the CSV item of the load commands.
    void pp06load_XLSClick(bool xls);
    void pp04PrintClick();
    // The master grids (MDBGrid2 Tag 83, MDBGrid1 Tag 84) share the press of the grid-file menu.
    void MDBGridMouseDown(DBGrid& grid, int tag, Qt::MouseButton button, Qt::KeyboardModifiers keys, int x,
                          int y, int col, int row);
    // The dwelling-plan menu of the apartment's floor table (PopupMenu2, its items the sub-items of
    // the root): a right press on a dwelling column opens it; the window shows it.
    MenuItem PopupMenu2{QStringLiteral("PopupMenu2")};
    MenuItem XLS1{QStringLiteral("XLS1")}, CSV1{QStringLiteral("CSV1")}, REV_LR{QStringLiteral("REV_LR")},
        REV_UD{QStringLiteral("REV_UD")}, MODIF{QStringLiteral("MODIF")}, H_COPY{QStringLiteral("H_COPY")},
        H_PAST{QStringLiteral("H_PAST")}, menSave{QStringLiteral("menSave")},
        menLoad{QStringLiteral("menLoad")};
    std::function<void(int x, int y)> OnPopupMenu2;
    // The feeder lengths of the dwelling columns recorded by H_COPY, one entry per column of
    // MOGrid1_b from 31 on (only the first text of an entry is used).
    std::vector<std::array<QString, 3>> RunLengthMemory = std::vector<std::array<QString, 3>>(30);
    void REV_LRClick();
    void REV_UDClick();
    void MODIFClick();
    void H_COPYClick();
    void H_PASTClick();
    MenuItem Grid2{QStringLiteral("Grid2")};
    MenuItem Grid3{QStringLiteral("Grid3")};
    void Grid2Click();
    void Grid3Click();

    // --- Outline page: change tracking shared with the floor table ---
    // The text of the cell when it was entered; the window's first activation (until then the
    // outline's checks raise no flags); the project's pages-changed numbers.
    QString compare;
    bool WindowActivated = false;
    // The building-use row was given the use the project already has, or another use whose restart
    // was declined: the row's check that follows puts its text back and raises no flag.
    bool UseChoiceKept = false;
    int MgP = 0, MgE = 0;
    // True (and the change marked) when the text differs from compare, letter case aside.
    bool NoteChange(const QString& text, int kind);
    // kind below 2: the outline or areas; 2: the mechanical pages; 3: the electrical page.
    void MarkChanged(int kind);
    // Entering a cell of the outline grid or the floor table.
    void tmsCGrid0CellChanging(StringGrid& sender, int oldRow, int oldCol, int newRow, int newCol);

    // --- Outline page ---
    // The pictures of the building type, one page per building use, with their radio buttons
    // (Tags 101..106, 201..206, 301..306), labels and selection frames.
    TabSheet WizTb01Juu{QStringLiteral("WizTb01Juu")}, WizTb02Jim{QStringLiteral("WizTb02Jim")},
        WizTb03Rou{QStringLiteral("WizTb03Rou")};
    RadioButtonGroup BuildingTypeGroup2, BuildingTypeGroup3;
    RadioButton RBtn_201{QStringLiteral("RBtn_201"), 201}, RBtn_202{QStringLiteral("RBtn_202"), 202},
        RBtn_203{QStringLiteral("RBtn_203"), 203}, RBtn_204{QStringLiteral("RBtn_204"), 204},
        RBtn_205{QStringLiteral("RBtn_205"), 205}, RBtn_206{QStringLiteral("RBtn_206"), 206};
    RadioButton RBtn_301{QStringLiteral("RBtn_301"), 301}, RBtn_302{QStringLiteral("RBtn_302"), 302},
        RBtn_303{QStringLiteral("RBtn_303"), 303}, RBtn_304{QStringLiteral("RBtn_304"), 304},
        RBtn_305{QStringLiteral("RBtn_305"), 305}, RBtn_306{QStringLiteral("RBtn_306"), 306};
    Label Label_101{QStringLiteral("Label_101"), 101}, Label_102{QStringLiteral("Label_102"), 102},
        Label_103{QStringLiteral("Label_103"), 103}, Label_104{QStringLiteral("Label_104"), 104},
        Label_105{QStringLiteral("Label_105"), 105}, Label_106{QStringLiteral("Label_106"), 106};
    Label Label201{QStringLiteral("Label201"), 201}, Label202{QStringLiteral("Label202"), 202},
        Label203{QStringLiteral("Label203"), 203}, Label204{QStringLiteral("Label204"), 204},
        Label205{QStringLiteral("Label205"), 205}, Label206{QStringLiteral("Label206"), 206};
    Label Label301{QStringLiteral("Label301"), 301}, Label302{QStringLiteral("Label302"), 302},
        Label303{QStringLiteral("Label303"), 303}, Label304{QStringLiteral("Label304"), 304},
        Label305{QStringLiteral("Label305"), 305}, Label306{QStringLiteral("Label306"), 306};
    Shape AdvShape01{QStringLiteral("AdvShape01")}, AdvShape02{QStringLiteral("AdvShape02")},
        AdvShape03{QStringLiteral("AdvShape03")};
    CheckBox ChkBx_Chin{QStringLiteral("ChkBx_Chin")};
    // The capacity basis and the region of the air-conditioner models (HVAC page).
    RadioGroup RBtn_CH{QStringLiteral("RBtn_CH")}, RBtn_cold{QStringLiteral("RBtn_cold")};
    // Choices of the trade pages that a project file keeps; the pages that act on them give them
    // their handlers: the drain pipe material and duct material (HVAC), the hidden outlet place of
    // the electrical page, the voltage-drop formula of the trunk lines, the speaker wattage, the
    // air per person of the ventilation, the wiring method of the lighting block and the
    // service-entrance picture panel (Tag -1 once the user picked a type by its picture).
    RadioGroup RBtn_drn{QStringLiteral("RBtn_drn")}, RBtn_zai{QStringLiteral("RBtn_zai")},
        RBtn_OA{QStringLiteral("RBtn_OA")}, RadioHoho{QStringLiteral("RadioHoho")},
        RdGrop_watt{QStringLiteral("RdGrop_watt")};
    SpinEdit SpinEdit_Fu{QStringLiteral("SpinEdit_Fu")};
    Label Label_Hisen{QStringLiteral("Label_Hisen")};
    Panel Panel40{QStringLiteral("Panel40")};
    // Persons per dwelling of the occupancy estimate, by region; the stair-hall building type.
    double DwellingPersonsBase = 3.5;
    bool StairHallLayout = false;
    // The window's first activation: from then on the outline's checks raise the change flags.
    void FormActivate();
    void tmsCGrid0GetEditorType(int col, int row, TEditorType& kind);
    void tmsCGrid0CellValidate(int col, int row, QString& value, bool& valid);
    void tmsCGrid0KeyPress(QChar& key);
    void tmsCGrid0ComboChange(int col, int row, int index);
    // The grid loses the focus (also when the outline page is left): the outline fields take its rows.
    void tmsCGrid0Exit();
    void RBtn_1Click(RadioButton& sender);
    void Image101Click(int tag);
    void SelectLayoutType(int n);
    void ChkBx_kaiClick();
    // The foam work item follows the mechanical parking of the outline.
    void ApplyFoamRule();

    // --- Lifecycle ---
    void FormCreate();
    void FormShow();
    void FormResize();
    // The close question; canClose tells the window whether to close.
    void FormCloseQuery(bool& canClose);
    void FormDestroy();
    void ResetPages(bool keep);
    // The three trade summary grids as the program starts with them: no work-item rows, no
    // amounts, unit costs or ticks, the unit cost per m² in the header.
    void ResetSummaryGrids();
    // The equipment grids that a new project or a new outline empties (their data rows).
    std::array<StringGrid*, 17> EquipmentGrids();
    void ResetTradeTabs();
    void ReadBuildingType();
    // The application-wide handler of failures that no routine caught.
    void ApplicationEvents1Exception(const QString& message);
    void ShowAppHint(const QString& hint);
    void Panel_yotoClick();

    // --- Menu commands ---
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void FileExit1Execute();
    void Contents1Click();
    void HelpAbout1Execute();
    void URL6Click();
    // Asks whether to restart with the building use of index 0..6.
    bool AskRestart(int index);
    // The restart after a change of building use: the ini takes the new use, a new instance of
    // the program starts (opening projectFile when one is given), and this one ends. False, with
    // the use as it was, when the ini could not take the new use: the new instance would start in
    // the old use again, so nothing is started.
    bool RestartForBuildingUse(int newIndex, const QString& projectFile = {});

    // --- Services for every page ---
    void ShowProgress(int percent);
    static int NumTextToInt(const QString& text);
    static void StripCommas(const QString& text, QString& result);
    // Shows (default height, selectable) or hides (height 0, not selectable) the rows first ..
    // first + count - 1, never the grid's last row; count below 2: the first row alone. Nothing
    // for a missing grid or a first row outside 1 .. RowCount - 1.
    void HideShow(StringGrid* grid, int firstRow, bool show, int count);
    static void ClearWriteRec(TDataWriteRec& rec);
    // Own message dialogs; each returns the modal result (Yes 6, No 7, OK 1, Cancel 2, 0 none).
    int AskYesNo(const QString& msg, const QString& yesCaption, const QString& noCaption, int defaultButton);
    // The question before a transfer strip's blank cell empties its column: true on Yes.
    bool ConfirmBlankTransfer();
    int AskChoice(const QString& msg, const QString& caption1, const QString& caption2,
                  const QString& caption3, int ignored, int defaultButton);
    int AskConfirm(const QString& msg, int kind, const QString& caption1, const QString& caption2,
                   const QString& caption3, const QString& cancelFlag);
    // A message box of the program at the dialog position.
    int ShowMessage(const QString& text, MsgIcon icon, QList<MsgButton> buttons, int defaultButton = 0);
    QPoint DialogPosition() const;
    static int ModalResultCode(ModalResult result);

    // The ini file beside the program, and the support web page (a setting of the ini file).
    QString IniPath() const;
    QString SupportUrl() const;
    // False when the file could not be written, after a message that says why; afterwards is added
    // below the reason.
    bool WriteIni(const QString& afterwards = {});

    // --- Steps of the wizard ---
    // The step buttons above the pages (their Tag is their step: 1..5, 8 the materials, 9 the
    // catalogue viewer of the debug mode) and the previous/next pair.
    TShineBtn shBtn1{QStringLiteral("shBtn1"), 1}, shBtn2{QStringLiteral("shBtn2"), 2},
        shBtn3{QStringLiteral("shBtn3"), 3}, shBtn4{QStringLiteral("shBtn4"), 4},
        shBtn5{QStringLiteral("shBtn5"), 5}, shBtn8{QStringLiteral("shBtn8"), 8},
        ShineBtn8{QStringLiteral("ShineBtn8"), 9};
    SpeedButton spBtnPrev{QStringLiteral("spBtnPrev")}, spBtnNext{QStringLiteral("spBtnNext")};
    // "再計算ﾁｪｯｸ" of the area page: forces the area commit once.
    CheckBox ChkCalc{QStringLiteral("ChkCalc")};
    // The page index last announced to OnPageChanged.
    int gWizActNo = 0;
    // Each step of the two commits, by the routine's name, as it runs (tests record the order).
    std::function<void(const QString& step)> OnCommitStep;
    void SetStep(int stepTag);
    void GoToStep(int stepTag);
    void GoNextStep();
    void GoPrevStep();
    void UpdatePrevNext();
    void spBtnNextClick();
    void spBtnPrevClick();
    void shBtn1Click(const Component& sender);
    void LightStepButton(TShineBtn& button);
    void UnlightStepButtons();
    void UnlightStepButton(TShineBtn& button);
    // Only the active tab of a page control is highlighted.
    static void HighlightActiveTab(PageControl& control);
    void OnPageChanged(int newPage);
    // Leaving the outline page commits the outline; leaving it or the area page commits the areas.
    void Tab1_BukenExit();
    void Tab2_MensekiExit();
    void Tab1_BukenShow();
    void WizTb0KenShow();
    void WizTb1MenShow();
    void WizTb2PipEnter();
    void ChkCalcClick();
    void WizTb7tmpEnter();
    // Routines of other pages that the steps run.
    void ShineBtn1Click();

    // --- Lighting tab of the electrical page ---
    // The room devices of the lighting block panel: outlets, exit signs, corridor guide lights,
    // emergency lights, the floor's wiring method, wall outlets and telephone/LAN jacks (floor and
    // wall). Each writes its figure into the block of the current lighting cell in MOGrid52tmp.
    TSaNumEdit SaNum90_CON{QStringLiteral("SaNum90_CON"), 90}, SaNum91_ext{QStringLiteral("SaNum91_ext"), 91},
        SaNum92_yud{QStringLiteral("SaNum92_yud"), 92}, SaNum93_btt{QStringLiteral("SaNum93_btt"), 93},
        SaNum96_CON{QStringLiteral("SaNum96_CON"), 96}, SaNum97_TEL{QStringLiteral("SaNum97_TEL"), 97},
        SaNum98_TELw{QStringLiteral("SaNum98_TELw"), 98};
    ComboBox sComb94_way{QStringLiteral("sComb94_way"), 94};
    // MOGrid52's share of the mouse handler of the electrical input grids: the picker of the
    // pressed cell, or the grid menu on a right press.
    void MOGrid51MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                           int x, int y);
    // The current lighting cell: a fixture column keeps gCol/gRow and shows the lumen calculator.
    void MOGrid52SelectCell(int col, int row);
    // Enter in one of the calculator's six values solves the other one.
    void SaNum2_LxKeyPress(const Edit& sender, QChar& key);
    // A room device of the panel changed (sender null: only the block table and the outlet totals).
    void Con2Click(const Component* sender = nullptr);
    void MOGrid52CheckBoxClick(int col, int row);
    void MOGrid52CellValidate(int col, int row, const QString& value);

    // --- Sanitary page: the fixture pickers and the transfer buttons of the fixture strips ---
    // A press on a fixture grid (MOGrid31, 32, 33, 33_b, 36, 36_b): the grid menu on a right
    // press, else the fixture picker of the pressed cell.
    void MOGrid31MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                           int x, int y);
    // A transfer button of MOGrid33_b or MOGrid36_b: the strip's model down the column, into the
    // rows that have a count; Alt + click puts the last transfer back.
    void MOGrid33_bButtonClick(StringGrid& strip, int col, int row);
    void SetUpSanitaryPickers();

    // --- Program-wide values ---
    TDataRecList DList;
    TDataList ProjectDataList;
    QStringList FixedTrunkRows;
    QStringList DListSource;
    QString gCmbStr;
    int gVer = 0;
    bool ProjectOpened = false;
    // The folder of the project file last opened or saved, where the project dialogs start; empty
    // until one was.
    QString LastProjectFolder;
    int DlgOffsetX = 0;
    int DlgOffsetY = 0;
    bool kFlgSt = true;
    bool kFlgMd = true;
    bool kFlgLt = true;
    bool kFlgCL = true;
    bool kFlgMe = true;
    int stFlgPg = 0;
    int gKentyp = 1;
    bool PanelMouseOver = false;
    QString DroppedFileName;
    bool RowDragging = false;
    // The row clipboard of the grid popup menu: 30 rows of 3 texts.
    std::array<std::array<QString, 3>, 30> RowClipboard;
    // Names of the building uses by index.
    static const std::array<QString, 7>& YotoNameTable();
    int gYotoIdx = 0;

    // --- Breakdown-line catalogue ---
    // Builds the catalogue of the current building use (the building-use panel) into DListSource and
    // appends its entries, quantity 0, to list; the caller clears the list first.
    void BuildDList(TDataRecList& list);
    // Lookups in the block of a work item (itemId × 1000 to itemId × 1000 + 999), only after
    // afterSerial when it is above 0; -1 (an empty name) when none qualifies or code is 0.
    int FindDList(int itemId, int code, const QString& namePart, int afterSerial) const;
    int GetDListIndex(int itemId, int code, int afterSerial) const;
    int GetDListSerial(int itemId, int code, int afterSerial) const;
    int GetDListQty(int itemId, int code, int afterSerial) const;
    void GetDListName(int itemId, int code, int afterSerial, QString& name) const;
    // A building variable of block 100; -1 when the catalogue has none of that code.
    int GetDListVar(int code) const;
    void SetDListQty(int itemId, int code, int qty, int afterSerial, int count, const QString& name);
    void AddDListQty(int itemId, int code, int qty, int afterSerial, int count);
    void SetDListQtyByName(int itemId, const QString& namePart, int qty, int afterSerial);
    int SetDListRecord(int serial, int code, int qty, const QString& name);
    static int CommaListIndex(const QString& item, const QString& commaList);
    static int CommaListIndexByPos(const QString& item, const QString& commaList);
    // Every control of the program is owned by the main window: the index among its components.
    int IndexOfOwnerComponent(const Component& control, const QString& name) const;

    // --- HVAC page: the handlers of its equipment grids and the floor-row recalculation ---
    // A press on MOGrid41/41b, MOGrid42-45 or their strips: the grid menu on a right press of a
    // main grid, a column fill on Shift + right press of a strip, else the equipment picker.
    void MOGrid41MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                           int x, int y);
    void MOGrid41CellValidate(StringGrid& grid, int col, int row, const QString& value);
    void MOGrid44CellValidate(StringGrid& grid, int col, int row, const QString& value);
    void MOGrid44ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString& text);
    // A transfer button of a per-floor strip (942..945); Alt + click puts the last transfer back.
    void MOGrid44_bButtonClick(StringGrid& strip, int col, int row);
    void MOGrid44_bComboObjectChange();
    // RBtn_CH, RBtn_cold, RBtn_drn and RBtn_OA: the floor models chosen afresh.
    void RBtn_CHClick();
    void tmsC461ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString& text);
    // Sizes the indoor units, outdoor units or fans of one floor row of a per-floor grid after a
    // change in its column (force44: the MOGrid44 branch whatever the tag).
    void RecalcAcGridRow(int tag, int col, int row, bool force44);
    // The indoor units of a floor (private, common) and the load of its air-conditioning trunk
    // line, which is laid out afresh; 0 when the floor has none.
    int CountAcUnitsOfFloor(int row, int& privateUnits, int& commonUnits);

    // --- Sanitary page: water supply and the hot-water box ---
    // Number of water-supply systems of the sanitary calculations; the office defaults set it.
    int gKyusuiKeito = 1;
    // Caption of the hot-water box of the sanitary page: with or without the gas piping.
    Label Label147{QStringLiteral("Label147")};
    // The note over the drainage grids: the apartment house's rain-water stacks are building works.
    Label Label_rain{QStringLiteral("Label_rain")};

private:
    void RegisterComponents();
    // Lays out the summary grids and registers them and the breakdown frames' components.
    void SetUpBreakdownFrames();
    // The tabs, buttons and handlers of the three trade pages.
    void SetUpTradePages();
    // The handlers of the lighting tab's grid, calculator and room devices.
    void SetUpLightingTab();
    // The design of the electrical specification grids (columns, rows, row heights) and of the kW
    // column of the two load lists.
    void SetUpElectricalGridDesign();
    void SetUpWizard();
    void SetUpOutlinePage();
    void BindSharedInputGridHandlers();
    void BindSanitaryGridHandlers();
    void BindHvacGridHandlers();
    void ReadVersionBlock();
    void ReadIni();

    QString m_programFolder;
    Services m_services;
    ComponentRegistry m_registry;
};
