#pragma once

#include <QWidget>

class QLineEdit;
class TFm1;

// The header panel Panel53 of the main window: the program's picture (its hidden door to the debug
// mode), the property name, floor area and floors with their caption labels, the number of
// dwellings, and the debug mode's memos, numeric edits and buttons, hidden until the mode is on.
// A double click on a value opens the model's inline editor over it; a double click on a caption
// closes it.
class HeaderStripView : public QWidget {
public:
    HeaderStripView(TFm1& fm1, QWidget* parent = nullptr);
    ~HeaderStripView() override;

    QLineEdit* inlineEditor() const { return m_editor; }

private:
    void ShowInlineEditor();

    TFm1& m_fm1;
    QLineEdit* m_editor = nullptr;
};
