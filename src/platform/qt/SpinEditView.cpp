/*
 * Reduces a step of any size to its direction, so 3 emits 1, -3 emits -1 and 0 emits nothing; the
 * base class is not called, so the value stays put.
 */
#include "platform/qt/SpinEditView.h"

void SpinEditView::stepBy(int steps) {
    if (steps != 0) emit stepRequested(steps > 0 ? 1 : -1);
}
