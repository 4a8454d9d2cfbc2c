/*
 * Passes list picks and typed text to the component, and paints back only the parts that differ,
 * so that a repaint during typing disturbs the line edit as little as possible.
 */
#include "platform/qt/ComboBoxBinding.h"

#include "platform/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

ComboBoxBinding::ComboBoxBinding(ComboBox& comboBox, QComboBox& view)
    : ComponentBinding(comboBox, view), m_comboBox(comboBox), m_view(view) {
    view.setInsertPolicy(QComboBox::NoInsert);
    connect(&view, &QComboBox::activated, this,
            [this](int index) { Gesture([this, index] { m_comboBox.UserSelect(index); }); });
    Start();
}

// The line edit comes and goes with the box's style; each new one is connected once.
void ComboBoxBinding::ConnectTyping() {
    QLineEdit* const line = m_view.lineEdit();
    // The QPointer becomes null when Qt deletes the old line edit, so a new one at the same
    // address is still connected.
    if (!line || line == m_typingLine) return;
    m_typingLine = line;
    connect(line, &QLineEdit::textEdited, this,
            [this](const QString& text) { Gesture([this, text] { m_comboBox.UserEditText(text); }); });
}

void ComboBoxBinding::Paint() {
    PaintControl(m_view, m_comboBox);
    const bool typing = m_comboBox.Style() == ComboBox::ComboStyle::DropDown;
    if (m_view.isEditable() != typing) m_view.setEditable(typing);
    ConnectTyping();
    QStringList shown;
    for (int i = 0; i < m_view.count(); ++i)
        shown << m_view.itemText(i);
    if (shown != m_comboBox.Items()) {
        m_view.clear();
        m_view.addItems(m_comboBox.Items());
    }
    if (m_view.currentIndex() != m_comboBox.ItemIndex()) m_view.setCurrentIndex(m_comboBox.ItemIndex());
    // The text comes last because refilling the items or changing the index can overwrite what the
    // line edit shows.
    if (typing && m_view.currentText() != m_comboBox.Text()) m_view.setEditText(m_comboBox.Text());
}
