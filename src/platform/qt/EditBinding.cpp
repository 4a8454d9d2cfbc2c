/*
 * Ties a line edit to an edit component: user input runs through Gesture into the component, and
 * Paint copies the component's state back into the box.
 */
#include "platform/qt/EditBinding.h"

#include "platform/DBEdit.h"
#include "platform/Edit.h"

#include <QLineEdit>

EditBinding::EditBinding(Edit& edit, QLineEdit& view)
    : ComponentBinding(edit, view), m_edit(edit), m_view(view) {
    // Qt emits textEdited for the user's typing only, so the setText in Paint does not come back
    // as an edit.
    connect(&view, &QLineEdit::textEdited, this,
            [this](const QString& text) { Gesture([this, text] { m_edit.UserEditText(text); }); });
    connect(&view, &QLineEdit::returnPressed, this,
            [this] { Gesture([this] { m_edit.UserKeyPress(QLatin1Char('\r')); }); });
    Start();
}

EditBinding::EditBinding(DBEdit& edit, QLineEdit& view)
    : ComponentBinding(edit, view), m_edit(edit), m_view(view) {
    connect(&view, &QLineEdit::editingFinished, this, [this] {
        const QString text = m_view.text();
        // editingFinished also comes when nothing was typed; the comparison keeps an unchanged
        // text from being sent.
        if (text != m_edit.Text()) Gesture([this, text] { m_edit.UserEditText(text); });
    });
    Start();
}

void EditBinding::Paint() {
    PaintControl(m_view, m_edit);
    m_view.setReadOnly(m_edit.ReadOnly());
    // Setting the same text again would move the caret out of the user's way.
    if (m_view.text() != m_edit.Text()) m_view.setText(m_edit.Text());
}
