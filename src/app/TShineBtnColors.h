#pragma once

#include <QColor>

#include <functional>

// One colour set of the program's gradient button: the face (a plain colour, or a gradient from
// Color to GradColor), and the three edge colours of its frame. A change of any value runs
// OnChange; the button that owns the set repaints then.
class TShineBtnColors {
public:
    // The button face with its system edges; the gradient runs to blue, left to right, when on.
    TShineBtnColors();
    explicit TShineBtnColors(const QColor& color);
    TShineBtnColors(const TShineBtnColors&) = delete;
    TShineBtnColors& operator=(const TShineBtnColors&) = delete;

    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    QColor Highlight() const { return m_highlight; }
    void SetHighlight(const QColor& color);
    QColor Shadow() const { return m_shadow; }
    void SetShadow(const QColor& color);
    QColor DarkShadow() const { return m_darkShadow; }
    void SetDarkShadow(const QColor& color);
    QColor GradColor() const { return m_gradColor; }
    void SetGradColor(const QColor& color);
    bool GradVertical() const { return m_gradVertical; }
    void SetGradVertical(bool vertical);
    bool Gradation() const { return m_gradation; }
    void SetGradation(bool gradation);
    // Takes all seven values of another set, then runs OnChange once.
    void Assign(const TShineBtnColors& other);

    std::function<void()> OnChange;

    // The colour of line i of n of a gradient from one colour to another: each channel moves by
    // i × (end − start) / n, cut toward zero, so that the last line stops short of the end colour.
    static QColor GradientLine(const QColor& from, const QColor& to, int i, int n);

private:
    template <class T> void Store(T& field, const T& value);

    QColor m_color;
    QColor m_highlight;
    QColor m_shadow;
    QColor m_darkShadow;
    QColor m_gradColor;
    bool m_gradVertical = false;
    bool m_gradation = false;
};
