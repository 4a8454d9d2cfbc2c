#include "app/view/FloorTableView.h"

#include "app/TFm1.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MenuBinding.h"

#include <QCursor>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

FloorTableView::FloorTableView(TFm1& fm1, QWidget* parent) : QWidget(parent), m_fm1(fm1) {
    setObjectName(QStringLiteral("FloorTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_table = new GridView(fm1.MOGrid1, this);
    m_transferRow = new GridView(fm1.MOGrid1_b, this);
    // One row of values under the table: it keeps its columns under the table's, widened ones too,
    // and the table's scroll bar moves both.
    m_transferRow->table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_transferRow->setFixedHeight(38);
    m_transferRow->FollowColumnsOf(*m_table);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_transferRow);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu2"));
    new MenuBinding(fm1.PopupMenu2, *m_menu);
    fm1.OnPopupMenu2 = [this](int, int) { m_menu->popup(QCursor::pos()); };
}

FloorTableView::~FloorTableView() {
    m_fm1.OnPopupMenu2 = nullptr;
}
