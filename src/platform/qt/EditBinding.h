#pragma once

#include "platform/qt/ComponentBinding.h"

class DBEdit;
class Edit;
class QLineEdit;

// Shows an edit in a QLineEdit; the user's typing reaches the edit, which cuts it to its length in
// bytes, so the box shows the text as the edit keeps it. A data-aware edit takes the text when the
// user finishes it (Enter or leaving the box), as the record is written then.
class EditBinding : public ComponentBinding {
public:
    EditBinding(Edit& edit, QLineEdit& view);
    EditBinding(DBEdit& edit, QLineEdit& view);

protected:
    void Paint() override;

private:
    Edit& m_edit;
    QLineEdit& m_view;
};
