/*
 * Builds the widget tree of a picker frame, panel inside panel, and ties the widgets to the
 * frame's components with binding objects. The constructor works from the outside in: the outer
 * panel, then the upper part that takes the spare height, then the picture and field panels of
 * fixed height. The small helpers each create a widget, name it after its component and attach a
 * binding, so the constructor mostly has to place the results. The view holds the frame by
 * reference, so the frame must outlive it.
 */
#include "app/view/FrameMgView.h"

#include "app/TFrameMg.h"
#include "platform/qt/ButtonBinding.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/ComponentBinding.h"
#include "platform/qt/DBGridView.h"
#include "platform/qt/EditBinding.h"
#include "platform/qt/ImageBinding.h"
#include "platform/qt/MemoBinding.h"
#include "platform/qt/RadioGroupBinding.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The frame and its panels are shown and hidden as their components say.
class ShownBinding : public ComponentBinding {
public:
    // Start() is called from this body, when m_view is set and the object is already a
    // ShownBinding. During the base constructor a virtual call would not yet reach the Paint()
    // below.
    ShownBinding(Component& component, QWidget& view) : ComponentBinding(component, view), m_view(view) {
        Start();
    }

protected:
    // Needs a bound component, since the pointer is dereferenced directly.
    void Paint() override { PaintControl(m_view, *BoundComponent()); }

private:
    QWidget& m_view;
};

// Returns an empty frame without a layout; the caller gives it one and fills it.
QFrame* PanelView(Panel& panel, QWidget* parent) {
    auto* view = new QFrame(parent);
    view->setObjectName(panel.Name());
    new ShownBinding(panel, *view);
    return view;
}

QLabel* LabelView(Label& label, QWidget* parent) {
    auto* view = new QLabel(parent);
    view->setObjectName(label.Name());
    new CaptionControlBinding(label, *view);
    return view;
}

QPlainTextEdit* MemoView(DBMemo& memo, QWidget* parent) {
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(memo.Name());
    // Tab moves on to the next field. By default a plain text edit takes the key as a tab
    // character, which would hold keyboard users in the memo.
    view->setTabChangesFocus(true);
    new MemoBinding(memo, *view);
    return view;
}

QLineEdit* EditView(DBEdit& edit, QWidget* parent) {
    auto* view = new QLineEdit(parent);
    view->setObjectName(edit.Name());
    new EditBinding(edit, *view);
    return view;
}

// Panels are nested up to three deep, and without this each level would add the style's margins
// again and narrow the 221 pixel column.
void NoMargins(QLayout* layout) {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

} // namespace

FrameMgView::FrameMgView(TFrameMg& frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
    setObjectName(frame.Name());
    // The frame as designed: 221 pixels wide, 508 high.
    setFixedWidth(221);
    // Only a minimum: a taller window gives the extra height to the upper part.
    setMinimumHeight(508);
    auto* outer = new QVBoxLayout(this);
    NoMargins(outer);
    QFrame* panelM = PanelView(frame.PanelM, this);
    outer->addWidget(panelM);
    auto* column = new QVBoxLayout(panelM);
    NoMargins(column);

    // The upper part: the label and button, the category group and the list.
    QFrame* panel1 = PanelView(frame.Panel1, panelM);
    // The stretch of 1 leaves this part what the fixed panels do not use. With everything shown at
    // the minimum height that is 508 - 140 - 145 and two gaps of 2, or 219 pixels.
    column->addWidget(panel1, 1);
    auto* upper = new QVBoxLayout(panel1);
    NoMargins(upper);
    QFrame* panel11 = PanelView(frame.Panel11, panel1);
    panel11->setFixedHeight(25);
    auto* top = new QHBoxLayout(panel11);
    NoMargins(top);
    top->addWidget(LabelView(frame.LabelM1, panel11));
    // The stretch on the second label pushes the button to the right edge.
    top->addWidget(LabelView(frame.Label2, panel11), 1);
    auto* choose = new QPushButton(panel11);
    choose->setObjectName(frame.ShineBtnMg1.Name());
    new ButtonBinding(frame.ShineBtnMg1, *choose);
    top->addWidget(choose);
    upper->addWidget(panel11);
    QFrame* panel12 = PanelView(frame.Panel12, panel1);
    panel12->setFixedHeight(30);
    auto* groupRow = new QVBoxLayout(panel12);
    NoMargins(groupRow);
    auto* group = new QGroupBox(panel12);
    group->setObjectName(frame.RadioGrp.Name());
    new RadioGroupBinding(frame.RadioGrp, *group);
    groupRow->addWidget(group);
    upper->addWidget(panel12);
    // The list gets the rest of the upper part: of 219 pixels, 25 and 30 go to the two rows and 4
    // to the gaps, which leaves 160.
    upper->addWidget(new DBGridView(frame.tmsDBGridMg, panel1), 1);

    // The record's picture.
    QFrame* panel2 = PanelView(frame.Panel2, panelM);
    // Fixed, so hiding this panel gives its 140 pixels and one gap of 2 to the list.
    panel2->setFixedHeight(140);
    auto* pictureBox = new QVBoxLayout(panel2);
    NoMargins(pictureBox);
    auto* picture = new QLabel(panel2);
    picture->setObjectName(frame.SaDBImageM.Name());
    new ImageBinding(frame.SaDBImageM, *picture);
    pictureBox->addWidget(picture);
    column->addWidget(panel2);

    // The record's texts, price and labour factor.
    QFrame* panel3 = PanelView(frame.Panel3, panelM);
    panel3->setFixedHeight(145);
    auto* fields = new QGridLayout(panel3);
    NoMargins(fields);
    fields->addWidget(LabelView(frame.Label3, panel3), 0, 0);
    // The memos span columns 1 and 2, because the fourth row needs both: the edit in column 1 and
    // Label7 after it in column 2.
    fields->addWidget(MemoView(frame.DBMemo1, panel3), 0, 1, 1, 2);
    fields->addWidget(LabelView(frame.Label4, panel3), 1, 0);
    fields->addWidget(MemoView(frame.DBMemo2, panel3), 1, 1, 1, 2);
    fields->addWidget(LabelView(frame.Label5, panel3), 2, 0);
    fields->addWidget(MemoView(frame.DBMemo3, panel3), 2, 1, 1, 2);
    fields->addWidget(LabelView(frame.Label6, panel3), 3, 0);
    fields->addWidget(EditView(frame.DBEdit1, panel3), 3, 1);
    fields->addWidget(LabelView(frame.Label7, panel3), 3, 2);
    fields->addWidget(LabelView(frame.Label8, panel3), 4, 0);
    fields->addWidget(EditView(frame.DBEdit2, panel3), 4, 1);
    column->addWidget(panel3);

    // Binds the view itself to the frame, after its children are in place. Hiding the view hides
    // all its panels, whatever their own components say.
    new ShownBinding(frame, *this);
}
