#pragma once

#include "platform/qt/ComponentBinding.h"

class CheckBox;
class QCheckBox;

// Shows a check box in a QCheckBox; the user's click reaches the check box.
class CheckBoxBinding : public ComponentBinding {
public:
    CheckBoxBinding(CheckBox& checkBox, QCheckBox& view);

protected:
    void Paint() override;

private:
    CheckBox& m_checkBox;
    QCheckBox& m_view;
};
