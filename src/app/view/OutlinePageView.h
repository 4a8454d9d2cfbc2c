#pragma once

#include <QWidget>

class TFm1;

// The outline page: the outline grid, and beside it the building-type choice of the building use
// (one page per use, with its six radio buttons and their labels) and the open-corridor box.
class OutlinePageView : public QWidget {
    Q_OBJECT

public:
    explicit OutlinePageView(TFm1& fm1, QWidget* parent = nullptr);
};
