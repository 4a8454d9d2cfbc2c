/*
 * Builds the widgets of two pages over the model TFm1. A bound control is created, named after its
 * model component and then handed to a binding object, which joins the two from there on; the
 * grids take their model in the constructor instead. The navigator buttons and the picture have
 * handlers of their own that call TFm1 directly, inside exceptionsink::Guarded. The materials page
 * puts its button strip on top and the pager beside the picture panel below it, while the
 * catalogue page is a plain strip over one grid.
 */
#include "app/view/MaterialsPageView.h"

#include "app/TFm1.h"
#include "app/view/ShineBtnBinding.h"
#include "platform/ExceptionSink.h"
#include "platform/qt/ButtonBinding.h"
#include "platform/qt/ContainerBinding.h"
#include "platform/qt/DBGridView.h"
#include "platform/qt/EditBinding.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ImageBinding.h"
#include "platform/qt/PageControlBinding.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The picture of the record on AdvPanel1. Files dragged over it count as the pointer over the
// panel; a drop hands the files to the window's drop handler.
class PictureDropPanel : public QLabel {
public:
    // A QWidget gets no drag or drop events until setAcceptDrops(true). The model is held by
    // reference, so it must outlive the panel.
    PictureDropPanel(TFm1& fm1, QWidget* parent) : QLabel(parent), m_fm1(fm1) {
        setAcceptDrops(true);
        setFixedSize(140, 140);
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Box);
    }

protected:
    // The base handler runs first, then the model hears of the pointer. The model call runs inside
    // Guarded because Qt does not support an exception thrown through its event handlers.
    void enterEvent(QEnterEvent* event) override {
        QLabel::enterEvent(event);
        exceptionsink::Guarded([this] { m_fm1.AdvPanel1.UserMouseEnter(); });
    }
    void leaveEvent(QEvent* event) override {
        QLabel::leaveEvent(event);
        exceptionsink::Guarded([this] { m_fm1.AdvPanel1.UserMouseLeave(); });
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // A drag that carries no URLs, such as plain text, is left unaccepted: it cannot be
        // dropped here and the model is not told of it.
        if (!event->mimeData()->hasUrls()) return;
        event->acceptProposedAction();
        exceptionsink::Guarded([this] { m_fm1.AdvPanel1.UserMouseEnter(); });
    }
    // While something is dragged, Qt sends drag events in place of the usual enter and leave, so
    // the model has to be told from here too.
    void dragLeaveEvent(QDragLeaveEvent* event) override {
        QLabel::dragLeaveEvent(event);
        exceptionsink::Guarded([this] { m_fm1.AdvPanel1.UserMouseLeave(); });
    }
    void dropEvent(QDropEvent* event) override {
        QStringList files;
        // Only URLs with a local path are kept; a web address dragged from a browser is passed
        // over. If none is left, WMDropFiles is still called, with an empty list.
        for (const QUrl& url : event->mimeData()->urls())
            if (url.isLocalFile()) files << url.toLocalFile();
        // Accepted before the model sees the files, so the drag's source is told of a taken drop
        // whatever the handler then does.
        event->acceptProposedAction();
        exceptionsink::Guarded([this, &files] { m_fm1.WMDropFiles(files); });
    }

private:
    TFm1& m_fm1;
};

// With NoFocus a click leaves the keyboard focus where it was, for example in a grid. The buttons
// from PlainButton keep Qt's default policy.
QPushButton* ShineButton(TShineBtn& model, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(model.Name());
    button->setFocusPolicy(Qt::NoFocus);
    new ShineBtnBinding(model, *button);
    return button;
}

QPushButton* PlainButton(Button& model, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(model.Name());
    new ButtonBinding(model, *button);
    return button;
}

} // namespace

MaterialsPageView::MaterialsPageView(TFm1& fm1, QWidget* parent) : QWidget(parent), m_fm1(fm1) {
    setObjectName(QStringLiteral("MaterialsPageView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildButtonStrip());

    auto* pager = new QTabWidget(this);
    pager->setObjectName(fm1.WizTbZai.Name());
    // With the tab strip hidden the user has no way to change the page here; the page is left to
    // WizTbZai through its binding.
    pager->tabBar()->hide();
    pager->setDocumentMode(true);
    // The order of these calls fixes the page indices: MOGrid81 is page 0, MOGrid82 page 1, then
    // MDBGrid2 as page 2 before MDBGrid1 as page 3, and tmsCGridXX page 4. A page put in between
    // would shift those after it.
    pager->addTab(new GridView(fm1.MOGrid81, pager), QString());
    pager->addTab(new GridView(fm1.MOGrid82, pager), QString());
    pager->addTab(new DBGridView(fm1.MDBGrid2, pager), QString());
    pager->addTab(new DBGridView(fm1.MDBGrid1, pager), QString());
    pager->addTab(new GridView(fm1.tmsCGridXX, pager), QString());
    new PageControlBinding(fm1.WizTbZai, *pager);

    auto* body = new QHBoxLayout;
    // The pager alone has a stretch factor, so spare width goes to the grids and the picture panel
    // stays at the width it asks for.
    body->addWidget(pager, 1);
    body->addWidget(buildPicturePanel());
    layout->addLayout(body, 1);
}

QWidget* MaterialsPageView::buildButtonStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(m_fm1.PanelZaiBtn.Name());
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    for (TShineBtn* b :
         {&m_fm1.ShineBtn1, &m_fm1.ShineBtn2, &m_fm1.ShineBtn5, &m_fm1.ShineBtn6, &m_fm1.ShineBtnZ})
        row->addWidget(ShineButton(*b, strip));
    // A gap of 24 pixels parts the two groups, and the stretch after the second keeps both at the
    // left when the strip is wider than its buttons.
    row->addSpacing(24);
    for (TShineBtn* b : {&m_fm1.SpBtnZaiPR, &m_fm1.SpBtnZaiXLS, &m_fm1.SpBtnZaiRd, &m_fm1.SpBtnZaiWt,
                         &m_fm1.SpBtnZaiCsO, &m_fm1.SpBtnZaiCsI})
        row->addWidget(ShineButton(*b, strip));
    row->addStretch(1);
    new ContainerBinding(m_fm1.PanelZaiBtn, *strip);
    return strip;
}

QWidget* MaterialsPageView::buildPicturePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(m_fm1.PanelGazo.Name());
    auto* column = new QVBoxLayout(panel);
    column->addWidget(PlainButton(m_fm1.SpBtnZaiWrite, panel));

    auto* navigator = new QHBoxLayout;
    const struct {
        const char16_t* caption;
        TFm1::NavigateButton button;
    } steps[] = {{u"|◀", TFm1::nbFirst}, {u"◀", TFm1::nbPrior}, {u"▶", TFm1::nbNext},
                 {u"▶|", TFm1::nbLast},  {u"✓", TFm1::nbPost},  {u"✕", TFm1::nbCancel}};
    for (const auto& s : steps) {
        auto* button = new QPushButton(QString::fromUtf16(s.caption), panel);
        button->setFixedWidth(28);
        // The command is copied because the click handler outlives both the loop and the local
        // table; a reference to s would be read after they are gone.
        const TFm1::NavigateButton which = s.button;
        connect(button, &QPushButton::clicked, this,
                [this, which] { exceptionsink::Guarded([&] { m_fm1.DBNavigator1Click(which); }); });
        navigator->addWidget(button);
    }
    column->addLayout(navigator);

    auto* code = new QLineEdit(panel);
    code->setObjectName(m_fm1.DBEdit1.Name());
    new EditBinding(m_fm1.DBEdit1, *code);
    column->addWidget(code);
    auto* size = new QLabel(m_fm1.AdvPanel1.Caption(), panel);
    column->addWidget(size);
    auto* picture = new PictureDropPanel(m_fm1, panel);
    picture->setObjectName(m_fm1.DBImage2.Name());
    new ImageBinding(m_fm1.DBImage2, *picture);
    // After the binding, which leaves a picture's size to the window: the picture keeps its
    // 140 x 140 in the column, and the buttons under it do not cover it.
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addWidget(picture);
    column->addWidget(PlainButton(m_fm1.BitBtn2, panel));
    column->addWidget(PlainButton(m_fm1.BitBtn1, panel));
    column->addStretch(1);
    new ContainerBinding(m_fm1.PanelGazo, *panel);
    return panel;
}

CatalogueViewerView::CatalogueViewerView(TFm1& fm1, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CatalogueViewerView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QHBoxLayout;
    strip->addWidget(PlainButton(fm1.plXLSbtn, this));
    strip->addWidget(PlainButton(fm1.plCSVbtn, this));
    strip->addWidget(ShineButton(fm1.ShineBtn20, this));
    strip->addStretch(1);
    layout->addLayout(strip);
    auto* grid = new GridView(fm1.tmsCGridHai, this);
    // This is a fixed-pitch face, so characters line up in columns. Its size is given in pixels
    // and so does not follow the screen's DPI as a point size would.
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(11);
    grid->setFont(font);
    layout->addWidget(grid, 1);
}
