// The main window's routines of the breakdown-line catalogue: thin calls into catalogue/.
#include "app/TFm1.h"

#include "building/TradeGridLayouts.h"
#include "catalogue/CommaList.h"
#include "catalogue/DListAccess.h"
#include "catalogue/DListBuilder.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"
#include "platform/StringListText.h"

namespace {

// Passes the window's catalogue calls on to the dlist and commalist functions, so that callers
// give only their search terms. BuildDList fills the list it is handed, while the find, get and
// set wrappers work on the window's own DList. Those that look up an item also pass a callback
// made here anew for each call, which shows a not-found text at the window's dialog position.
// Without a message service the callback is empty. It holds the service pointer and a copied
// position, so it does not refer back to the window.
dlist::NotFindReport notFindReport(const TFm1& fm1) {
    MessageService* messages = fm1.Svc().messages;
    if (!messages) return {};
    const QPoint at = fm1.DialogPosition();
    return [messages, at](const QString& text) {
        MessageRequest request;
        request.text = text;
        request.icon = MsgIcon::Confirmation;
        request.buttons = {MsgButton::OK};
        request.positioned = true;
        request.position = at;
        messages->Show(request);
    };
}

} // namespace

void TFm1::BuildDList(TDataRecList& list) {
    // Without the data module the use is read from the caption of Panel_yoto instead. The kind has
    // to be known first, because the column count below depends on it.
    const int kind = DM1 ? DM1->GetYotoKind() : BuildingUse::KindOfCaption(Panel_yoto.Caption());
    // The dwelling fixture grid's columns give block 100 its room-type lines: for the apartment
    // house the width the page layout gives it, so that a catalogue built before the first layout
    // (at start-up) has the same lines as one built after it (on opening a project).
    const int columns = kind == 0 ? kJuukoFixtureColumns : MOGrid31.ColCount();
    const QStringList titles = dlist::RoomTitleArray(kind, SplitCommaText(gCmbStr), columns);
    dlist::BuildDList(list, DListSource, kind, titles);
}

int TFm1::FindDList(int itemId, int code, const QString& namePart, int afterSerial) const {
    return dlist::FindDList(DList, itemId, code, namePart, afterSerial, notFindReport(*this));
}

int TFm1::GetDListIndex(int itemId, int code, int afterSerial) const {
    return dlist::GetDListIndex(DList, itemId, code, afterSerial, notFindReport(*this));
}

int TFm1::GetDListSerial(int itemId, int code, int afterSerial) const {
    return dlist::GetDListSerial(DList, itemId, code, afterSerial, notFindReport(*this));
}

int TFm1::GetDListQty(int itemId, int code, int afterSerial) const {
    return dlist::GetDListQty(DList, itemId, code, afterSerial, notFindReport(*this));
}

void TFm1::GetDListName(int itemId, int code, int afterSerial, QString& name) const {
    // The name goes out through the reference, and whatever it held before is overwritten by the
    // result of the search.
    name = dlist::GetDListName(DList, itemId, code, afterSerial, notFindReport(*this));
}

int TFm1::GetDListVar(int code) const {
    // A lookup fixed to item 100 and started after serial 0: GetDListVar(7) is the same as
    // GetDListQty(100, 7, 0).
    return GetDListQty(100, code, 0);
}

void TFm1::SetDListQty(int itemId, int code, int qty, int afterSerial, int count, const QString& name) {
    // Five of the arguments are plain ints, so the compiler does not notice a swapped pair. The
    // name comes last here, but before qty in SetDListQtyByName.
    dlist::SetDListQty(DList, itemId, code, qty, afterSerial, count, name, notFindReport(*this));
}

void TFm1::AddDListQty(int itemId, int code, int qty, int afterSerial, int count) {
    dlist::AddDListQty(DList, itemId, code, qty, afterSerial, count, notFindReport(*this));
}

void TFm1::SetDListQtyByName(int itemId, const QString& namePart, int qty, int afterSerial) {
    dlist::SetDListQtyByName(DList, itemId, namePart, qty, afterSerial, notFindReport(*this));
}

int TFm1::SetDListRecord(int serial, int code, int qty, const QString& name) {
    // Addressed by serial, not by item and code. It is given no report callback, so a caller has
    // to look at the returned number.
    return dlist::SetDListRecord(DList, serial, code, qty, name);
}

int TFm1::CommaListIndex(const QString& item, const QString& commaList) {
    return commalist::IndexOf(item, commaList);
}

int TFm1::CommaListIndexByPos(const QString& item, const QString& commaList) {
    return commalist::IndexByPos(item, commaList);
}

// Compares the names exactly, upper and lower case included, and gives the position of the first
// match in the registry, or -1 when no registered control has the name. The control argument has
// no influence on the result.
int TFm1::IndexOfOwnerComponent(const Component& control, const QString& name) const {
    Q_UNUSED(control);
    const auto& all = m_registry.All();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->Name() == name) return int(i);
    return -1;
}
