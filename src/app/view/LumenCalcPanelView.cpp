/*
 * Builds the calculator panel from top to bottom: two place labels, a form of six numeric edits, a
 * label, and a second form with the device counts, the wiring choice and two radio buttons.
 * Everything happens once in the constructor; afterwards the bindings and edit views connect the
 * widgets with the components of fm1. Both forms take their numeric rows from local tables, whose
 * order is the order on screen.
 */
#include "app/view/LumenCalcPanelView.h"

#include "app/TFm1.h"
#include "app/view/SaNumEditView.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/ComboBoxBinding.h"
#include "platform/qt/ContainerBinding.h"
#include "platform/qt/RadioButtonBinding.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* BoundLabel(Label& label, QWidget* parent) {
    auto* view = new QLabel(parent);
    view->setObjectName(label.Name());
    new CaptionControlBinding(label, *view);
    return view;
}

} // namespace

LumenCalcPanelView::LumenCalcPanelView(TFm1& fm1, QWidget* parent) : QFrame(parent) {
    setObjectName(fm1.Panel_LCalc.Name());
    setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(this);
    auto* place = new QHBoxLayout;
    place->addWidget(BoundLabel(fm1.Label50aFL, this));
    // The second label takes the rest of the row, and the first stays as narrow as its text.
    place->addWidget(BoundLabel(fm1.Label50bMei, this), 1);
    column->addLayout(place);

    auto* values = new QFormLayout;
    // The calculator's and the room devices' values are the program's own numeric edits.
    const struct {
        TSaNumEdit* edit;
        const char* caption;
    } calculator[] = {{&fm1.SaNum1_Dai, "台数/室："},  {&fm1.SaNum2_Lx, "照度[lx]："},
                      {&fm1.SaNum3_men, "面積[m2]："}, {&fm1.SaNum4_Lm, "光束[Lm]："},
                      {&fm1.SaNum5_U, "照明率："},     {&fm1.SaNum6_M, "保守率："}};
    // The captions are plain char literals decoded as UTF-8, so the compiler must store them as
    // UTF-8 too.
    for (const auto& v : calculator)
        values->addRow(QString::fromUtf8(v.caption), new SaNumEditView(*v.edit, this));
    column->addLayout(values);
    column->addWidget(BoundLabel(fm1.Label53, this));

    auto* devices = new QFormLayout;
    const struct {
        TSaNumEdit* edit;
        const char* caption;
    } roomDevices[] = {{&fm1.SaNum90_CON, "ｺﾝｾﾝﾄ："},     {&fm1.SaNum91_ext, "避難口："},
                       {&fm1.SaNum92_yud, "通路誘導："},  {&fm1.SaNum93_btt, "非常照明："},
                       {&fm1.SaNum96_CON, "壁ｺﾝｾﾝﾄ："},   {&fm1.SaNum97_TEL, "／TEL(床)："},
                       {&fm1.SaNum98_TELw, "／TEL(壁)："}};
    for (const auto& d : roomDevices)
        devices->addRow(QString::fromUtf8(d.caption), new SaNumEditView(*d.edit, this));
    auto* way = new QComboBox(this);
    way->setObjectName(fm1.sComb94_way.Name());
    new ComboBoxBinding(fm1.sComb94_way, *way);
    devices->addRow(QStringLiteral("配線方式："), way);
    // Only arranges the two buttons. It has no parent of its own until addRow() takes it over.
    auto* outlets = new QHBoxLayout;
    // Qt makes radio buttons with the same parent widget exclude each other. Both have the panel
    // as parent, so checking one clears the other, and a further radio button placed directly on
    // the panel would join the pair.
    for (RadioButton* b : {&fm1.Con1, &fm1.Con2}) {
        auto* view = new QRadioButton(this);
        view->setObjectName(b->Name());
        new RadioButtonBinding(*b, *view);
        outlets->addWidget(view);
    }
    // A row given only a layout has no caption and spans both columns of the form.
    devices->addRow(outlets);
    column->addLayout(devices);
    // Takes the spare height, so the rows stay together at the top.
    column->addStretch(1);
    // The panel itself is bound last, when its children exist.
    new ContainerBinding(fm1.Panel_LCalc, *this);
}
