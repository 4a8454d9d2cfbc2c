#include "app/view/FloorTableView.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MenuItemBinding.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

FloorTableView::FloorTableView(TFm1& fm1, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FloorTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_table = new GridView(fm1.MOGrid1, this);
    m_transferRow = new GridView(fm1.MOGrid1_b, this);
    // One row of values under the table: the table's scroll bar moves both.
    m_transferRow->table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_transferRow->setFixedHeight(38);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_transferRow);
    QScrollBar* tableBar = m_table->table()->horizontalScrollBar();
    QScrollBar* rowBar = m_transferRow->table()->horizontalScrollBar();
    connect(tableBar, &QScrollBar::valueChanged, rowBar, &QScrollBar::setValue);
    connect(rowBar, &QScrollBar::valueChanged, tableBar, &QScrollBar::setValue);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    // The grid-file commands of the floor table; the other grids' popup menu comes with the grid
    // commands of every input grid.
    auto* saveXls = m_menu->addAction(QStringLiteral("XLS形式 簡易出力"));
    saveXls->setObjectName(QStringLiteral("pp01save_XLS"));
    connect(saveXls, &QAction::triggered, this, [&fm1] {
        if (fm1.DM1) fm1.DM1->SaveGridXls(fm1.MOGrid1);
    });
    auto* saveCsv = m_menu->addAction(QStringLiteral("CSV形式 出力"));
    saveCsv->setObjectName(QStringLiteral("pp02save_CSV"));
    connect(saveCsv, &QAction::triggered, this, [&fm1] {
        if (fm1.DM1) fm1.DM1->SaveGridCsv(fm1.MOGrid1);
    });
    m_menu->addSeparator();
    for (MenuItem* item : {&fm1.menSaveO, &fm1.menLoadO}) {
        auto* action = new QAction(m_menu);
        action->setObjectName(item->Name());
        new MenuItemBinding(*item, *action);
        m_menu->addAction(action);
    }
    m_table->table()->viewport()->installEventFilter(this);
}

bool FloorTableView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->table()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers keys =
            mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (mouse->button() == Qt::RightButton && keys == Qt::NoModifier && mouse->position().x() >= 30)
            m_menu->popup(mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}
