// Lookups of material texts by code in the masters, and the picture of a master record.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

// True means the read went through, not that the code was found: an unknown code or a null field
// also gives true with an empty text. False comes only after an error has been shown.
bool TDM1::LookupZaiField(int code, bool unfilter, const QString& field, QString& text) {
    text.clear();
    // The code alone picks the master: 30000 is looked up in CDSetNewM, 30001 in CDSetNewE.
    ClientDataSet& master = code < 30001 ? CDSetNewM : CDSetNewE;
    try {
        // The filter is not switched on again afterwards, so a caller that needs it must restore
        // it.
        if (unfilter) master.SetFiltered(false);
        master.First();
        const std::vector<FieldValue> values = master.Lookup(QStringLiteral("code"), code, field);
        if (!values.empty() && !values.front().IsNull()) text = values.front().AsString();
        return true;
    } catch (const VamError&) {
        text.clear();
        m_fm1.ShowMessage(QStringLiteral("材料ﾌｧｲﾙ Code=") + QString::number(code) +
                              QStringLiteral(" で読込みｴﾗｰ"),
                          MsgIcon::Confirmation, {MsgButton::OK});
        return false;
    }
}

// The result is dropped here and in the two lookups below, so their callers see an empty text both
// for a failed read and for an unknown code.
void TDM1::LookupZaiPmei(int code, bool unfilter, QString& text) {
    LookupZaiField(code, unfilter, QStringLiteral("pmei"), text);
}

void TDM1::LookupZaiMei(int code, bool unfilter, QString& text) {
    LookupZaiField(code, unfilter, QStringLiteral("mei"), text);
}

void TDM1::LookupZaiSiyo(int code, bool unfilter, QString& text) {
    LookupZaiField(code, unfilter, QStringLiteral("siyo"), text);
}

// A number kept in the remarks ("2台" gives 2); 0 without one, or beyond a whole number.
int TDM1::LookupZaiBikoNum(int code, bool unfilter) {
    QString text;
    if (!LookupZaiField(code, unfilter, QStringLiteral("biko"), text)) return 0;
    const long double value = TextToValue(text);
    // The bound is half a step above the largest int, so a value that would round up past it gives
    // 0 instead of overflowing.
    return value < 2147483647.5L ? int(Round(value)) : 0;
}

// Index 0 is also returned when there is no blob field, so typeText has to be checked: it is
// filled only for a real find. Without one, fieldName falls back to the first field.
int TDM1::FindBlobField(ClientDataSet* dataSet, QString& fieldName, QString& typeText) {
    fieldName.clear();
    typeText.clear();
    if (!dataSet) return 0;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const Field& field = dataSet->Fields(i);
        if (!field.IsBlob()) continue;
        fieldName = field.DisplayName();
        typeText = QStringLiteral("ftBlob");
        return i;
    }
    if (dataSet->FieldCount() > 0) fieldName = dataSet->Fields(0).DisplayName();
    return 0;
}

void TDM1::ShowBlobPicture(ClientDataSet* dataSet, const QString& fieldName) {
    if (!dataSet || !dataSet->Active()) return;
    Field* field = dataSet->FindField(fieldName);
    // A missing, null or non-blob field leaves the picture already shown in place.
    if (!field || !field->IsBlob() || field->IsNull()) return;
    m_fm1.DBImage2.LoadFromBytes(field->AsBytes());
}

void TDM1::CDSetNewMAfterScroll(ClientDataSet&) {}

void TDM1::CDSetNewEAfterScroll(ClientDataSet&) {}

void TDM1::DSocNewMDataChange(DataSource&, Field*) {
    const int recNo = CDSetNewM.Active() ? CDSetNewM.RecNo() : -1;
    // The last position is kept while tracking is off or the master is closed, since -1 never
    // replaces it.
    if (ZaiTrackM && recNo > 0) ZaiRecNoM = recNo;
}

void TDM1::DSocNewEDataChange(DataSource&, Field*) {
    const int recNo = CDSetNewE.Active() ? CDSetNewE.RecNo() : -1;
    if (ZaiTrackE && recNo > 0) ZaiRecNoE = recNo;
}
