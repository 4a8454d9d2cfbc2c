/*
 * Translates the button pressed in a message box into the modal result that stands for it. The two
 * enums list their values in different orders, so a cast cannot replace the switch: MsgButton::Yes
 * is 0, ModalResult::Yes is 6.
 */
#include "platform/Services.h"

ModalResult ResultOfButton(MsgButton button) {
    switch (button) {
    case MsgButton::Yes:
        return ModalResult::Yes;
    case MsgButton::No:
        return ModalResult::No;
    case MsgButton::OK:
        return ModalResult::OK;
    case MsgButton::Cancel:
        return ModalResult::Cancel;
    case MsgButton::Abort:
        return ModalResult::Abort;
    case MsgButton::Retry:
        return ModalResult::Retry;
    case MsgButton::Ignore:
        return ModalResult::Ignore;
    case MsgButton::All:
        return ModalResult::All;
    case MsgButton::NoToAll:
        return ModalResult::NoToAll;
    case MsgButton::YesToAll:
        return ModalResult::YesToAll;
    case MsgButton::Help:
        return ModalResult::None; // help opens help and closes nothing
    }
    // Reached only by a value outside the enumerators.
    return ModalResult::None;
}
