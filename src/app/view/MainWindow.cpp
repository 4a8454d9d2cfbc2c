/*
 * Assembles the main window around the model m_fm1 and carries events both ways. The constructor
 * builds the menus, step bar, header, pager and status bar, then sets the hooks through which the
 * model moves or closes the window, shows the about box and opens pop-up menus. In the other
 * direction moves and resizes are stored in the model, and a request to close is put to it.
 * m_applyingPlacement keeps the two directions from feeding each other. PrepareApplication() sets
 * up the name, translations and font for the whole application and belongs before the first
 * window.
 */
#include "app/view/MainWindow.h"

#include "app/TFm1.h"
#include "app/view/AboutBox.h"
#include "app/view/FloorTableView.h"
#include "app/view/HeaderStripView.h"
#include "app/view/MaterialsPageView.h"
#include "app/view/OutlinePageView.h"
#include "app/view/ShineBtnBinding.h"
#include "app/view/TradePageView.h"
#include "platform/ExceptionSink.h"
#include "platform/qt/ButtonBinding.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/CheckBoxBinding.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MenuItemBinding.h"
#include "platform/qt/PageControlBinding.h"
#include "platform/qt/QtFontFamilies.h"
#include "platform/qt/QtTranslations.h"
#include "platform/qt/StatusBarBinding.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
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

// The name becomes the sheet's object name and the caption its tab text. An entry's position in
// kPages is the index that page() takes, so entries cannot be moved without changing buildPager()
// and PageOfStep().
struct PageFacts {
    const char* name;
    const char16_t* caption;
};

// The wizard's pages in pager order, with the captions of their (hidden) tabs.
constexpr PageFacts kPages[] = {
    {"WizTb0Ken", u"概要"}, {"WizTb1Men", u"面積"}, {"WizTb2Pip", u"給排水"}, {"WizTb3Ac", u"空調"},
    {"WizTb4Den", u"電気"}, {"WizTb5dmmy", u""},    {"WizTb6Zai", u"材料"},   {"WizTb7tmp", u"DL[]"},
};

// Reads up to the terminating zero, so an empty literal gives an empty caption.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

MainWindow::MainWindow(TFm1& fm1, QWidget* parent) : QMainWindow(parent), m_fm1(fm1) {
    setObjectName(QStringLiteral("Fm1"));
    setWindowTitle(fm1.Caption);
    applyModelPlacement();

    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(buildStepBar());
    layout->addWidget(new HeaderStripView(fm1, central));
    // Creates m_pager, so it has to run before the line that adds it to the layout.
    buildPager();
    layout->addWidget(m_pager, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    new StatusBarBinding(fm1.StatusBar1, *statusBar());

    // Takes no arguments and reads the caption and placement afresh, so the model must change its
    // fields before it calls this.
    fm1.OnWindowChanged = [this] {
        setWindowTitle(m_fm1.Caption);
        applyModelPlacement();
    };
    fm1.OnShowAbout = [this] { showAbout(); };
    // The picture of a dragged cell is its text in the window's font.
    fm1.MeasureWindowText = [font = font()](const QString& text) {
        // Works on a copy of the font taken when the window was built and captures nothing of the
        // window, which is why the destructor can leave this hook set.
        const QFontMetrics metrics(font);
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    };
    // close() sends a close event, so the model is still asked in closeEvent() before the window
    // goes.
    fm1.OnCloseWindow = [this] { close(); };
    // The page-data menu of the summary grids opens where the grid was pressed.
    auto* pageDataMenu = new QMenu(this);
    pageDataMenu->setObjectName(QStringLiteral("PopupMenu3"));
    pageDataMenu->addAction(addCommand(QStringLiteral("Grid2")));
    pageDataMenu->addAction(addCommand(QStringLiteral("Grid3")));
    // The coordinates passed in are ignored in favour of the pointer's position. popup() returns
    // at once and does not wait for a choice, unlike exec().
    fm1.OnPopupMenu3 = [pageDataMenu](int, int) { pageDataMenu->popup(QCursor::pos()); };
    // The grid-file menu of the input grids, its items shown and hidden by the model.
    auto* gridMenu = new QMenu(this);
    gridMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // The null entry stands for a separator. It needs the cast because a braced list must have one
    // element type, and a bare nullptr is not a MenuItem pointer.
    for (MenuItem* item : {&fm1.pp01save_XLS, &fm1.pp02save_CSV, static_cast<MenuItem*>(nullptr),
                           &fm1.pp04Print, &fm1.pp06load_XLS, &fm1.CSV_Load, &fm1.menSaveO, &fm1.menLoadO}) {
        if (!item) {
            gridMenu->addSeparator();
            continue;
        }
        // These actions belong to the menu and are not entered in m_actions, unlike those made by
        // addCommand().
        auto* action = new QAction(gridMenu);
        action->setObjectName(item->Name());
        new MenuItemBinding(*item, *action);
        gridMenu->addAction(action);
    }
    fm1.OnPopupMenu1 = [gridMenu](int, int) { gridMenu->popup(QCursor::pos()); };
    // The hint of the control under the pointer shows in the status bar.
    qApp->installEventFilter(this);

    // The model lit the first step when it was shown.
}

MainWindow::~MainWindow() {
    // The hooks capture this window or menus it owns, so they are emptied before those are
    // destroyed. The model must outlive the window completely: child views clear their own hooks
    // as they are deleted, which happens after this body.
    qApp->removeEventFilter(this);
    m_fm1.OnWindowChanged = nullptr;
    m_fm1.OnShowAbout = nullptr;
    m_fm1.OnCloseWindow = nullptr;
    m_fm1.OnPopupMenu3 = nullptr;
    m_fm1.OnPopupMenu1 = nullptr;
}

void MainWindow::applyModelPlacement() {
    // setGeometry() can deliver move and resize events before it returns. Without the flag
    // storePlacement() would then write isMaximized(), still false, into the model, and the test
    // for Maximized below would miss the request.
    m_applyingPlacement = true;
    setGeometry(m_fm1.Left, m_fm1.Top, m_fm1.Width, m_fm1.Height);
    // Adds the maximized bit and keeps the other state bits as they are.
    if (m_fm1.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
    m_applyingPlacement = false;
}

void MainWindow::storePlacement() {
    if (m_applyingPlacement) return;
    // geometry() leaves out the window frame, just as setGeometry() does, so a stored placement
    // can be applied again without drifting by the height of the title bar.
    const QRect g = geometry();
    m_fm1.Left = g.left();
    m_fm1.Top = g.top();
    m_fm1.Width = g.width();
    m_fm1.Height = g.height();
    m_fm1.Maximized = isMaximized();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    storePlacement();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Stored first, so that FormResize(), which takes no arguments, finds the new size in the
    // model. While a placement is being applied nothing is stored, but the size came from the
    // model then.
    storePlacement();
    exceptionsink::Guarded([this] { m_fm1.FormResize(); });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The geometry events can arrive before the window state has changed, so Maximized is stored
    // again here.
    if (event->type() == QEvent::WindowStateChange) storePlacement();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Starts as false, so a query that ends without an answer keeps the window open.
    bool canClose = false;
    exceptionsink::Guarded([&] { m_fm1.FormCloseQuery(canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

// Installed on the application, so it sees the events of other windows and of objects that are not
// widgets. The type test makes the cast valid, and comparing window() leaves out dialogs and
// menus. A widget without a tool tip passes an empty text. The base class decides the result, so
// the event still reaches its target.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this) m_fm1.ShowAppHint(widget->toolTip());
    }
    return QMainWindow::eventFilter(watched, event);
}

QString MainWindow::ApplicationTitle() {
    return QStringLiteral("QX_vam 建築設備 試算ソフト");
}

// Needs an existing QApplication and has to run before the window is made, because the constructor
// copies the font for MeasureWindowText.
void MainWindow::PrepareApplication() {
    QApplication::setApplicationName(ApplicationTitle());
    // Without the files the dialogs stay in English: nothing the user must be told.
    qttranslations::InstallJapanese();
    const QString family = fontfamilies::ForUserInterface();
    if (family.isEmpty()) return; // Qt's own choice still finds a substitute for Japanese glyphs
    // Starts from the current font and replaces only the family, so the size stays.
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

// Page 5 is passed over: tag 5 gives page 4, while tag 8 gives page 6 and tag 9 page 7. The result
// is not limited to existing pages; page() returns null for an index outside them.
int MainWindow::PageOfStep(int stepTag) {
    return stepTag < 8 ? stepTag - 1 : stepTag - 2;
}

// The name serves three times: as object name, as key in m_actions and to find the model's menu
// item, so it must match the model's spelling. If there is no such item the action is still
// returned, unbound, and callers never get null.
QAction* MainWindow::addCommand(const QString& name) {
    auto* command = new QAction(this);
    command->setObjectName(name);
    if (auto* item = m_fm1.Registry().FindAs<MenuItem>(name)) new MenuItemBinding(*item, *command);
    m_actions.insert(name, command);
    return command;
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(addCommand(QStringLiteral("FileNew1")));
    file->addAction(addCommand(QStringLiteral("FileOpen1")));
    file->addAction(addCommand(QStringLiteral("FileSaveAs1")));
    file->addSeparator();
    file->addAction(addCommand(QStringLiteral("FileExit1")));

    // Overwrite-save has no menu item; the window carries it for its shortcut.
    addAction(addCommand(QStringLiteral("FileSave1")));

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->addAction(addCommand(QStringLiteral("Contents1")));
    help->addAction(addCommand(QStringLiteral("HelpAbout1")));
    help->addAction(addCommand(QStringLiteral("URL6")));
}

QWidget* MainWindow::buildStepBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PanelStep"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The step buttons are the model's: it enables, lights and latches them.
    for (TShineBtn* step : {&m_fm1.shBtn1, &m_fm1.shBtn2, &m_fm1.shBtn3, &m_fm1.shBtn4, &m_fm1.shBtn5,
                            &m_fm1.shBtn8, &m_fm1.ShineBtn8}) {
        auto* button = new QPushButton(bar);
        button->setObjectName(step->Name());
        // A dynamic property, so the step's number can be read from the widget without the model.
        button->setProperty("Tag", step->Tag());
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(96);
        new ShineBtnBinding(*step, *button);
        m_buttons.insert(button->objectName(), button);
        // The step buttons are kept in both collections; the two navigation buttons below go only
        // into m_buttons.
        m_stepButtons.append(button);
        row->addWidget(button);
    }
    // Pushes the labels and navigation buttons to the right end of the bar.
    row->addStretch(1);

    // The building-use panel and the version label stand in the bar, as in the title area.
    auto* yoto = new QLabel(bar);
    yoto->setObjectName(QStringLiteral("Panel_yoto"));
    yoto->setMinimumWidth(120);
    new CaptionControlBinding(m_fm1.Panel_yoto, *yoto);
    row->addWidget(yoto);
    auto* version = new QLabel(bar);
    version->setObjectName(QStringLiteral("Label_ver"));
    new CaptionControlBinding(m_fm1.Label_ver, *version);
    row->addWidget(version);

    for (SpeedButton* nav : {&m_fm1.spBtnPrev, &m_fm1.spBtnNext}) {
        auto* button = new QPushButton(bar);
        button->setObjectName(nav->Name());
        button->setFocusPolicy(Qt::NoFocus);
        new ButtonBinding(*nav, *button);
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
    // Every sheet gets an empty layout first, which the code below fills through page(). The tabs
    // are added in table order, so the index of a page is its place in kPages.
    for (const PageFacts& facts : kPages) {
        auto* sheet = new QWidget(m_pager);
        sheet->setObjectName(QString::fromLatin1(facts.name));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        m_pager->addTab(sheet, Text(facts.caption));
    }
    // Bound when all eight tabs exist but before their contents are built.
    new PageControlBinding(m_fm1.WizTb1, *m_pager);
    // The outline grid and the floor table on their pages; the trade pages receive their grids as
    // their layouts are built.
    page(0)->layout()->addWidget(new OutlinePageView(m_fm1, page(0)));
    auto* recalc = new QCheckBox(page(1));
    recalc->setObjectName(m_fm1.ChkCalc.Name());
    new CheckBoxBinding(m_fm1.ChkCalc, *recalc);
    // Added before the floor table, so the check box stands above it.
    page(1)->layout()->addWidget(recalc);
    page(1)->layout()->addWidget(new FloorTableView(m_fm1, page(1)));
    // The three trade pages: the work-item summaries and the input tabs with their breakdowns.
    page(2)->layout()->addWidget(new TradePageView(m_fm1, 300, page(2)));
    page(3)->layout()->addWidget(new TradePageView(m_fm1, 400, page(3)));
    // Page 5 is left as an empty sheet, which keeps the materials and catalogue pages at 6 and 7.
    page(4)->layout()->addWidget(new TradePageView(m_fm1, 500, page(4)));
    // The materials page and the hidden catalogue page.
    page(6)->layout()->addWidget(new MaterialsPageView(m_fm1, page(6)));
    page(7)->layout()->addWidget(new CatalogueViewerView(m_fm1, page(7)));
}

int MainWindow::pageCount() const {
    return m_pager->count();
}

// Gives null for an index outside the pager, so callers with a computed index must test the
// result. buildPager() uses fixed indexes that exist by then.
QWidget* MainWindow::page(int index) const {
    return index >= 0 && index < m_pager->count() ? m_pager->widget(index) : nullptr;
}

int MainWindow::currentPage() const {
    return m_pager->currentIndex();
}

// Only asks the model and does not touch m_pager.
void MainWindow::showStep(int stepTag) {
    exceptionsink::Guarded([&] { m_fm1.GoToStep(stepTag); });
}

void MainWindow::showAbout() {
    // exec() blocks until the dialog is closed, so the box can live on the stack. It is destroyed
    // on return, before the window that is its parent.
    AboutBox box(this);
    box.exec();
}
