/*
 * Builds one row of picture, labels, memos, numeric edits and buttons bound to components of fm1,
 * and lays a line edit over a label when the model asks for it. The request comes through
 * OnInlineEditor, which the constructor sets and the destructor clears. ShowInlineEditor() then
 * reads InlineEditor and InlineEditorLabel from the model, so opening and closing the editor take
 * the same path.
 */
#include "app/view/HeaderStripView.h"

#include "app/TFm1.h"
#include "app/view/ProgramPictures.h"
#include "app/view/SaNumEditView.h"
#include "app/view/ShineBtnBinding.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/EditBinding.h"
#include "platform/qt/ImageBinding.h"
#include "platform/qt/MemoBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

HeaderStripView::HeaderStripView(TFm1& fm1, QWidget* parent) : QWidget(parent), m_fm1(fm1) {
    setObjectName(fm1.Panel53.Name());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    auto* picture = new QLabel(this);
    picture->setObjectName(fm1.ImageQX_vam.Name());
    // The size asked for is the one the label is fixed to below; change both together.
    fm1.ImageQX_vam.SetPicture(programpictures::ProgramPicture(QSize(72, 22)));
    new ImageBinding(fm1.ImageQX_vam, *picture);
    // After the binding, which leaves a picture's size to the window: the strip keeps its room.
    picture->setFixedSize(72, 22);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(picture);

    for (Label* label : {&fm1.Label3, &fm1.Label2, &fm1.Label8, &fm1.Label227, &fm1.Label228, &fm1.Label229,
                         &fm1.Label230, &fm1.Label231, &fm1.Label_ko, &fm1.Label96}) {
        auto* view = new QLabel(this);
        // ShowInlineEditor() finds the label to cover by this name.
        view->setObjectName(label->Name());
        new CaptionControlBinding(*label, *view);
        row->addWidget(view);
    }
    // The spare width goes here, so the controls that follow stand at the right end.
    row->addStretch(1);

    // The debug mode's controls.
    for (Memo* memo : {&fm1.Memo1, &fm1.Memo2}) {
        auto* view = new QPlainTextEdit(this);
        view->setObjectName(memo->Name());
        view->setFixedSize(120, 22);
        new MemoBinding(*memo, *view);
        row->addWidget(view);
    }
    for (TSaNumEdit* edit : {&fm1.SaNumEdit1, &fm1.SaNumEdit2}) {
        auto* view = new SaNumEditView(*edit, this);
        view->setFixedWidth(60);
        row->addWidget(view);
    }
    for (TShineBtn* button : {&fm1.ShineBtn7, &fm1.ShineBtn10}) {
        auto* view = new QPushButton(this);
        view->setObjectName(button->Name());
        view->setFixedSize(24, 22);
        view->setFocusPolicy(Qt::NoFocus);
        new ShineBtnBinding(*button, *view);
        row->addWidget(view);
    }

    fm1.OnInlineEditor = [this] { ShowInlineEditor(); };
}

HeaderStripView::~HeaderStripView() {
    // The hook captured this view and must not stay in the model after it. The model therefore has
    // to outlive the view.
    m_fm1.OnInlineEditor = nullptr;
}

void HeaderStripView::ShowInlineEditor() {
    // The old editor goes first on each call, so there is at most one, and deleting null does
    // nothing. When the model has no editor or no label for it, the call only closes.
    delete m_editor;
    m_editor = nullptr;
    if (!m_fm1.InlineEditor || !m_fm1.InlineEditorLabel) return;
    // The editor stands where the value label is, as wide as it.
    auto* label = findChild<QLabel*>(m_fm1.InlineEditorLabel->Name());
    // A child outside the row layout, so the labels do not move when it opens.
    m_editor = new QLineEdit(this);
    m_editor->setObjectName(m_fm1.InlineEditor->Name());
    m_editor->setFrame(true);
    new EditBinding(*m_fm1.InlineEditor, *m_editor);
    // At least 80 pixels wide: a label of 50 is widened by 30 on the right, one of 120 by nothing.
    // The left edge and the height stay the label's.
    if (label) m_editor->setGeometry(label->geometry().adjusted(0, 0, std::max(0, 80 - label->width()), 0));
    // A child created after its parent was shown stays hidden until it is shown itself.
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus();
}
