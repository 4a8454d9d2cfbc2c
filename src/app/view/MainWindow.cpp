#include "app/view/MainWindow.h"
#include "app/view/AboutBox.h"
#include "platform/qt/QtFontFamilies.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct PageFacts {
    const char* name;
    const char16_t* caption;
};

// The wizard's pages in pager order.
constexpr PageFacts kPages[] = {
    {"WizTb0Ken", u"概要"}, {"WizTb1Men", u"面積"}, {"WizTb2Pip", u"給排水"}, {"WizTb3Ac", u"空調"},
    {"WizTb4Den", u"電気"}, {"WizTb5dmmy", u""},    {"WizTb6Zai", u"材料"},   {"WizTb7tmp", u"DL[]"},
};

struct StepFacts {
    const char* name;
    const char16_t* caption;
    int tag;
    bool enabled; // at start
    bool visible;
};

// The trade steps wait until the areas have been shown; "DL[]" belongs to the debug mode.
constexpr StepFacts kSteps[] = {
    {"shBtn1", u"① 概 要", 1, true, true},   {"shBtn2", u"② 面 積", 2, true, true},
    {"shBtn3", u"③ 給排水", 3, false, true}, {"shBtn4", u"④ 空 調", 4, false, true},
    {"shBtn5", u"⑤ 電 気", 5, false, true},  {"shBtn8", u"《 材料 》", 8, true, true},
    {"ShineBtn8", u"DL[]", 9, true, false},
};

constexpr int kAreaPage = 1;

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Fm1"));
    setWindowTitle(ApplicationTitle());
    resize(1075, 770);

    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(buildStepBar());
    buildPager();
    layout->addWidget(m_pager, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    showStep(1);
}

QString MainWindow::ApplicationTitle() {
    return QStringLiteral("QX_vam 建築設備 試算ソフト");
}

void MainWindow::PrepareApplication() {
    QApplication::setApplicationName(ApplicationTitle());
    const QString family = fontfamilies::ForUserInterface();
    if (family.isEmpty()) return; // Qt's own choice still finds a substitute for Japanese glyphs
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

int MainWindow::PageOfStep(int stepTag) {
    return stepTag < 8 ? stepTag - 1 : stepTag - 2;
}

QAction* MainWindow::addCommand(const QString& name, const QString& caption, const QKeySequence& shortcut) {
    auto* command = new QAction(caption, this);
    command->setObjectName(name);
    if (!shortcut.isEmpty()) command->setShortcut(shortcut);
    m_actions.insert(name, command);
    return command;
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(
        addCommand(QStringLiteral("FileNew1"), QStringLiteral("新規作成 (&N)"), QKeySequence::New));
    file->addAction(addCommand(QStringLiteral("FileOpen1"), QStringLiteral("読込  (既存ﾌｧｲﾙ) (&O)..."),
                               QKeySequence::Open));
    file->addAction(addCommand(QStringLiteral("FileSaveAs1"), QStringLiteral("保存 (名前を付けて) (&A)...")));
    file->addSeparator();
    QAction* exit = addCommand(QStringLiteral("FileExit1"), QStringLiteral("終了 (&X)"));
    file->addAction(exit);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // Overwrite-save has no menu item; the window carries it for its shortcut.
    addAction(addCommand(QStringLiteral("FileSave1"), QStringLiteral("上書き保存(&S)"), QKeySequence::Save));

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->addAction(addCommand(QStringLiteral("Contents1"), QStringLiteral("目次")));
    QAction* about = addCommand(QStringLiteral("HelpAbout1"), QStringLiteral("バージョン情報(&A)..."));
    help->addAction(about);
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    help->addAction(addCommand(QStringLiteral("URL6"), QStringLiteral("ホームページ")));
}

QWidget* MainWindow::buildStepBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PanelStep"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (const StepFacts& step : kSteps) {
        auto* button = new QPushButton(Text(step.caption), bar);
        button->setObjectName(QString::fromLatin1(step.name));
        button->setProperty("Tag", step.tag);
        button->setCheckable(true); // the lit step stays pressed
        button->setEnabled(step.enabled);
        button->setVisible(step.visible);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(96);
        const int tag = step.tag;
        connect(button, &QPushButton::clicked, this, [this, tag] { showStep(tag); });
        m_buttons.insert(button->objectName(), button);
        m_stepButtons.append(button);
        row->addWidget(button);
    }
    row->addStretch(1);

    struct Nav {
        const char* name;
        const char16_t* caption;
        const char16_t* hint;
    };
    const Nav navs[] = {{"spBtnPrev", u"◀", u" 一つ､前のページに戻ります｡"},
                        {"spBtnNext", u"▶", u"  入力を確定して､ 次のページに進みます｡"}};
    for (const Nav& nav : navs) {
        auto* button = new QPushButton(Text(nav.caption), bar);
        button->setObjectName(QString::fromLatin1(nav.name));
        button->setToolTip(Text(nav.hint));
        button->setStatusTip(Text(nav.hint)); // the hint also shows in the status bar
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons.insert(button->objectName(), button);
        row->addWidget(button);
    }
    return bar;
}

void MainWindow::buildPager() {
    m_pager = new QTabWidget(this);
    m_pager->setObjectName(QStringLiteral("WizTb1"));
    m_pager->tabBar()->hide(); // pages change only by program
    m_pager->setDocumentMode(true);
    for (const PageFacts& facts : kPages) {
        auto* sheet = new QWidget(m_pager);
        sheet->setObjectName(QString::fromLatin1(facts.name));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        m_pager->addTab(sheet, Text(facts.caption));
    }
}

int MainWindow::pageCount() const {
    return m_pager->count();
}

QWidget* MainWindow::page(int index) const {
    return index >= 0 && index < m_pager->count() ? m_pager->widget(index) : nullptr;
}

int MainWindow::currentPage() const {
    return m_pager->currentIndex();
}

void MainWindow::showStep(int stepTag) {
    const int index = PageOfStep(stepTag);
    if (!page(index)) return;
    m_pager->setCurrentIndex(index);
    if (index == kAreaPage)
        for (const char* name : {"shBtn3", "shBtn4", "shBtn5"})
            m_buttons.value(QString::fromLatin1(name))->setEnabled(true);
    for (QPushButton* button : m_stepButtons)
        button->setChecked(button->property("Tag").toInt() == stepTag);
    m_buttons.value(QStringLiteral("spBtnPrev"))->setEnabled(index != 0);
    m_buttons.value(QStringLiteral("spBtnNext"))->setEnabled(index != 5 && index != 6);
}

void MainWindow::showAbout() {
    AboutBox box(this);
    box.exec();
}
