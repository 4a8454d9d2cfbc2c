/*
 * Builds the outline page once, in its constructor: a grid at the left that takes the spare width,
 * and at the right a set of building-type pages above a check box. A local table pairs each page's
 * sheet with its radio buttons and labels, and one loop turns every row into widgets bound to
 * those components. The page keeps no members, so later changes pass through the bindings.
 */
#include "app/view/OutlinePageView.h"

#include "app/TFm1.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/CheckBoxBinding.h"
#include "platform/qt/GridView.h"
#include "platform/qt/PageControlBinding.h"
#include "platform/qt/RadioButtonBinding.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

OutlinePageView::OutlinePageView(TFm1& fm1, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new GridView(fm1.tmsCGrid0, this), 1);

    auto* side = new QVBoxLayout;
    auto* types = new QTabWidget(this);
    types->setObjectName(fm1.WizTbZu.Name());
    types->tabBar()->hide(); // the building use chooses the page
    // Button i and label i of a row belong together, so both lists must keep the same order. Each
    // needs six entries: a shorter list would be filled up with null pointers, which the loop
    // below dereferences.
    const struct {
        TabSheet* sheet;
        RadioButton* buttons[6];
        Label* labels[6];
    } pages[] = {
        {&fm1.WizTb01Juu,
         {&fm1.RBtn_1, &fm1.RBtn_2, &fm1.RBtn_3, &fm1.RBtn_4, &fm1.RBtn_5, &fm1.RBtn_6},
         {&fm1.Label_101, &fm1.Label_102, &fm1.Label_103, &fm1.Label_104, &fm1.Label_105, &fm1.Label_106}},
        {&fm1.WizTb02Jim,
         {&fm1.RBtn_201, &fm1.RBtn_202, &fm1.RBtn_203, &fm1.RBtn_204, &fm1.RBtn_205, &fm1.RBtn_206},
         {&fm1.Label201, &fm1.Label202, &fm1.Label203, &fm1.Label204, &fm1.Label205, &fm1.Label206}},
        {&fm1.WizTb03Rou,
         {&fm1.RBtn_301, &fm1.RBtn_302, &fm1.RBtn_303, &fm1.RBtn_304, &fm1.RBtn_305, &fm1.RBtn_306},
         {&fm1.Label301, &fm1.Label302, &fm1.Label303, &fm1.Label304, &fm1.Label305, &fm1.Label306}},
    };
    for (const auto& p : pages) {
        // Qt makes radio buttons with the same parent exclusive. A parent for each page lets every
        // page hold its own choice without clearing that of another.
        auto* page = new QWidget(types);
        page->setObjectName(p.sheet->Name());
        auto* grid = new QGridLayout(page);
        for (int i = 0; i < 6; ++i) {
            // The pictures stand in rows of three, each radio button above its label.
            auto* button = new QRadioButton(page);
            button->setObjectName(p.buttons[i]->Name());
            new RadioButtonBinding(*p.buttons[i], *button);
            auto* label = new QLabel(page);
            label->setObjectName(p.labels[i]->Name());
            // A QLabel does not fill its background by default, so a background colour in its
            // palette would not show without this.
            label->setAutoFillBackground(true);
            new CaptionControlBinding(*p.labels[i], *label);
            // For i = 4 the button goes to row 2 and its label to row 3, both in column 1; for i =
            // 2 they go to rows 0 and 1 of column 2.
            grid->addWidget(button, (i / 3) * 2, i % 3);
            grid->addWidget(label, (i / 3) * 2 + 1, i % 3);
        }
        types->addTab(page, p.sheet->Caption());
    }
    // Bound only now, so that the binding finds all the pages in place.
    new PageControlBinding(fm1.WizTbZu, *types);
    side->addWidget(types);
    auto* open = new QCheckBox(this);
    open->setObjectName(fm1.ChkBx_kai.Name());
    new CheckBoxBinding(fm1.ChkBx_kai, *open);
    side->addWidget(open);
    side->addStretch(1);
    row->addLayout(side);
}
