#pragma once

#include <QWidget>

class TSaNumEdit;
class SaNumEditBinding;

// Draws the program's numeric edit over its model: the border, the marks and the right-aligned
// number in its reserved area, the whole-text selection and the caret after the typed part. Keys,
// characters (full-width digits from the input method as their ASCII forms), the focus and the
// mouse reach the model, which decides what is accepted; the view tells the model its client size,
// its line height and how wide a text is in its font, beeps when the model refuses a key, and moves
// the focus when the model asks.
class SaNumEditView : public QWidget {
public:
    SaNumEditView(TSaNumEdit& edit, QWidget* parent = nullptr);
    ~SaNumEditView() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void TellMeasures();
    TSaNumEdit* Model() const;

    SaNumEditBinding* m_binding = nullptr;
};
