#include "platform/qt/RadioGroupBinding.h"

#include "platform/RadioGroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

RadioGroupBinding::RadioGroupBinding(RadioGroup& radioGroup, QGroupBox& view)
    : ComponentBinding(radioGroup, view), m_radioGroup(radioGroup), m_view(view) {
    m_grid = qobject_cast<QGridLayout*>(view.layout());
    if (!m_grid) {
        delete view.layout();
        m_grid = new QGridLayout(&view);
    }
    Start();
}

std::pair<int, int> RadioGroupBinding::Cell(int index, int count, int columns) {
    columns = std::max(1, columns);
    const int perColumn = std::max(1, (count + columns - 1) / columns);
    return {index % perColumn, index / perColumn};
}

// The buttons are made anew only when their number or the columns change; captions and states
// are painted on the buttons there are.
void RadioGroupBinding::Rebuild() {
    // Put out of the way and deleted later: the click being handled may come from one of them.
    for (QRadioButton* button : m_buttons) {
        button->disconnect(this);
        m_grid->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    const int count = static_cast<int>(m_radioGroup.Items().size());
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(&m_view);
        // The group decides which button is chosen; a click on the chosen one leaves it chosen.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this,
                [this, i] { Gesture([this, i] { m_radioGroup.UserClick(i); }); });
        const auto [row, column] = Cell(i, count, m_radioGroup.Columns());
        m_grid->addWidget(button, row, column);
        m_buttons.append(button);
    }
    m_builtColumns = m_radioGroup.Columns();
}

void RadioGroupBinding::Paint() {
    PaintControl(m_view, m_radioGroup);
    m_view.setTitle(m_radioGroup.Caption());
    if (m_buttons.size() != m_radioGroup.Items().size() || m_builtColumns != m_radioGroup.Columns())
        Rebuild();
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRadioButton* const button = m_buttons.at(i);
        button->setText(m_radioGroup.Items().at(i));
        button->setEnabled(m_radioGroup.ButtonEnabled(i));
        button->setChecked(i == m_radioGroup.ItemIndex());
    }
}
