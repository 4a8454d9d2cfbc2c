/*
 * Lays out a bar of command buttons over a grid of lines and keeps the frame and its view in step.
 * Changes in the frame arrive through the bindings and through a listener on the grid, which the
 * constructor adds and the destructor removes. In the other direction resizeEvent() writes the new
 * size into the frame and then lets it adjust itself. m_detailsShown remembers the grid's last
 * visibility, so DetailsShownChanged is emitted only when that really changes.
 */
#include "app/view/FrameMuView.h"

#include "app/TFrameMu.h"
#include "platform/ExceptionSink.h"
#include "platform/qt/ButtonBinding.h"
#include "platform/qt/ContainerBinding.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RadioGroupBinding.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* AddButton(Button& button, QWidget* parent, QLayout* layout) {
    auto* view = new QPushButton(parent);
    view->setObjectName(button.Name());
    // Without focus a click leaves the keyboard where it was, for instance in the grid.
    view->setFocusPolicy(Qt::NoFocus);
    new ButtonBinding(button, *view);
    layout->addWidget(view);
    return view;
}

} // namespace

FrameMuView::FrameMuView(TFrameMu& frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
    setObjectName(frame.Name());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* bar = new QWidget(this);
    bar->setObjectName(frame.Panel48.Name());
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Stands in the bar itself, not among the commands, so it stays when they are hidden.
    AddButton(frame.ShBtnMu, bar, row);

    auto* commands = new QWidget(bar);
    commands->setObjectName(frame.PanelKei.Name());
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(0, 0, 0, 0);
    for (Button* b : {&frame.ShBtnMu2, &frame.ShBtnMu3, &frame.ShBtnMu4, &frame.ShBtnMu5})
        AddButton(*b, commands, commandRow);
    for (SpeedButton* b : {&frame.Btn01F, &frame.Btn02P, &frame.Btn03N, &frame.Btn04L, &frame.Btn05S,
                           &frame.Btn06D, &frame.Btn07C, &frame.Btn08V}) {
        auto* view = new QToolButton(commands);
        view->setObjectName(b->Name());
        view->setAutoRaise(true);
        view->setFocusPolicy(Qt::NoFocus);
        new ButtonBinding(*b, *view);
        commandRow->addWidget(view);
    }
    auto* radios = new QGroupBox(commands);
    radios->setObjectName(frame.RadioGroupMu.Name());
    new RadioGroupBinding(frame.RadioGroupMu, *radios);
    commandRow->addWidget(radios, 1);
    new ContainerBinding(frame.PanelKei, *commands);
    row->addWidget(commands, 1);
    new ContainerBinding(frame.Panel48, *bar);
    column->addWidget(bar);

    auto* lines = new GridView(frame.tmsCGridMu, this);
    lines->SetFittedColumns({TFrameMu::ColMei, TFrameMu::ColSiyo, TFrameMu::ColBiko});
    column->addWidget(lines, 1);

    // Read before the listener is added, so the first notification is compared with the true
    // starting state. No signal is sent for that state; DetailsShown() gives it.
    m_detailsShown = frame.tmsCGridMu.Visible();
    m_listenerId = frame.tmsCGridMu.AddListener([this] {
        if (m_frame.tmsCGridMu.Visible() == m_detailsShown) return;
        // Updated before the signal, so a slot that asks DetailsShown() gets the new value, and a
        // nested notification stops at the test above.
        m_detailsShown = !m_detailsShown;
        emit DetailsShownChanged(m_detailsShown);
    });
}

FrameMuView::~FrameMuView() {
    // The listener captured this view, so leaving it in the grid would let the frame call a
    // destroyed object. The frame must still exist here.
    m_frame.tmsCGridMu.RemoveListener(m_listenerId);
}

void FrameMuView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // FrameResize() takes no arguments, so the size has to be in the frame before the call. The
    // call is guarded because an exception must not travel through Qt's event handling.
    m_frame.Width = event->size().width();
    m_frame.Height = event->size().height();
    exceptionsink::Guarded([this] { m_frame.FrameResize(); });
}
