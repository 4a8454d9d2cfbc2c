#pragma once

#include <QWidget>

class TFm1;

// The materials page: the sub-page buttons and tool buttons above the sub-pages of WizTbZai (the
// two rate grids, the two master lists and the work grid), and beside them the picture panel with
// its buttons, the navigator of the master, the record's code and its picture, which takes one
// picture file dropped on it.
class MaterialsPageView : public QWidget {
    Q_OBJECT

public:
    explicit MaterialsPageView(TFm1& fm1, QWidget* parent = nullptr);

private:
    QWidget* buildButtonStrip();
    QWidget* buildPicturePanel();

    TFm1& m_fm1;
};

// The hidden catalogue page: its strip of buttons over the catalogue grid.
class CatalogueViewerView : public QWidget {
    Q_OBJECT

public:
    explicit CatalogueViewerView(TFm1& fm1, QWidget* parent = nullptr);
};
