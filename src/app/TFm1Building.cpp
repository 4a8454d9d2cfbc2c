// The controls of the main window that the building model fills: the floor table's template row,
// the header strip's count labels, the outline page's markers and the trunk-line page's controls
// that the layout by building use shows or hides.
#include "app/TFm1.h"

void TFm1::SetupBuildingComponents() {
    MOGrid1.SetFixedCols(2);
    MOGrid1.SetFixedFooters(1);
    MOGrid1_b.SetRowCount(2);
    MOGrid1_b.SetFixedRows(1);
    Label96.SetCaption(QStringLiteral("[戸]"));
    Panel_P1.SetCaption(QStringLiteral("※  記入してある文字･数値はサンプルです。"));
    RadioKeito.SetItems({QStringLiteral("1戸1系統"), QStringLiteral("2戸1系統")});
    RadioKeito.SetItemIndex(0);
    ChkBx_kai.SetCaption(QStringLiteral("開放"));
    ChkBx_kai.SetChecked(true);
    SpinEdit_kw.SetMinValue(1);
    SpinEdit_kw.SetMaxValue(999);
    ShineBtn551.SetCaption(QStringLiteral("行複写"));
    ShineBtn552.SetCaption(QStringLiteral("行削除"));
    ShineBtn553.SetCaption(QStringLiteral("初期値"));
    ShineBtn_kw.SetCaption(QStringLiteral("再計算"));
    ShineBtn11.SetCaption(QStringLiteral("降下調整"));
    Label7.SetCaption(QStringLiteral("[kw]"));
    Label21.SetCaption(QStringLiteral("[%]"));
    for (Component* c : std::initializer_list<Component*>{
             &MOGrid1_b,  &Label_ko,     &Label96,     &Label2,      &Label227,    &Label229,
             &Label231,   &Panel_P1,     &RadioKeito,  &ChkBx_kai,   &Shape6,      &Shape7,
             &shap11,     &shap12,       &ShineBtn551, &ShineBtn552, &ShineBtn553, &ShineBtn_kw,
             &ShineBtn11, &SpinEdit_rit, &Label7,      &Label21})
        m_registry.Register(*c);
}
