// The File and Help commands of the main window.
#include "app/TFm1.h"

#include "app/ProjectFile.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"

#include <QDir>
#include <QFileInfo>

void TFm1::FileNew1Execute() {
    int index = Panel_yoto.Tag();
    if (index < 0 || index > 25) index = 0;
    if (!AskRestart(index)) return;
    SetStep(1);
    GoToStep(1);
    ResetPages(false);
    ResetProjectGlobals(*this);
    SetSampleBuken(*this, index);
    ProjectOpened = false;
    if (DM1) DM1->ClearColumnMemory();
    if (tmsCGrid0.CanFocus()) {
        tmsCGrid0.SetFocus();
        tmsCGrid0.SetRow(1);
    }
}

void TFm1::FileOpen1Execute() {
    // The open command goes to the outline page once a file is chosen; a cancelled dialog opens
    // nothing and leaves the page: the project open before stays the one open.
    if (!FileCommand(*this, 0)) return;
    ProjectOpened = true;
}

void TFm1::ShowWindowlessFloorChecks() {
    StringGrid& g = MOGrid1;
    if (!g.Header(6).contains(QStringLiteral("無窓"))) return;
    for (int r = 1; r <= g.RowCount() - 2; ++r)
        g.AddCheckBox(6, r, g.Cells(6, r) == QStringLiteral("Y"));
}

void TFm1::FileSave1Execute() {
    FileCommand(*this, 1);
}

void TFm1::FileExit1Execute() {
    if (OnCloseWindow) OnCloseWindow();
}

void TFm1::Contents1Click() {
    const QString path = QDir(m_programFolder).filePath(QStringLiteral("QX_VamMe.chm"));
    // The help file is not always installed beside the program: the command says so rather than
    // doing nothing.
    if (!QFileInfo(path).isFile()) {
        ShowMessage(QStringLiteral("ヘルプファイル QX_VamMe.chm が見つかりません｡\r\n( %1 )").arg(path),
                    MsgIcon::Warning, {MsgButton::OK});
        return;
    }
    if (!m_services.shell || !m_services.shell->OpenDocument(path))
        ShowMessage(QStringLiteral("ヘルプファイル QX_VamMe.chm を開けませんでした｡\r\n( %1 )\r\n"
                                   "ヘルプファイルを開くプログラムが無いか､起動できませんでした｡")
                        .arg(path),
                    MsgIcon::Warning, {MsgButton::OK});
}

void TFm1::HelpAbout1Execute() {
    if (OnShowAbout) OnShowAbout();
}

void TFm1::URL6Click() {
    const QString url = SupportUrl();
    if (url.isEmpty()) {
        ShowMessage(QStringLiteral("サポートページのアドレスが設定されていません。\r\n設定ファイルの [Help] "
                                   "URL= に記入して下さい。"),
                    MsgIcon::Information, {MsgButton::OK});
        return;
    }
    if (m_services.shell) m_services.shell->OpenDocument(url);
}
