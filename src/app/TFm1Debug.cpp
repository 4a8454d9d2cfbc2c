// Small handlers of the main window that belong to no trade page: the header captions edited in
// place, the service-entrance pictures of the electrical page, and the hidden debug mode with its
// test buttons. The hint handlers are bound here too.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/common/ElectricalDefaults.h"

#include <initializer_list>

// Connects the controls to their handlers and serves the double-clicks on labels and pictures. A
// double-click on a header value opens the inline editor, and one on the caption beside it takes
// the text over and closes it; both share InlineEditor and InlineEditorLabel. A double-click on an
// entrance picture turns the picture's tag into choice codes in tmsC511. A key and mouse gesture
// on ImageQX_vam shows controls that are hidden here at start. The handlers bound here hold
// pointers to the window and its controls, so they must not outlive it.
void TFm1::SetUpHintsAndDebug() {
    Label3.SetCaption(QStringLiteral("【物件名："));
    Label8.SetCaption(QStringLiteral("】【法床面積:"));
    Label228.SetCaption(QStringLiteral("[㎡]･  地上:"));
    Label230.SetCaption(QStringLiteral("階/ 地下:"));
    ShineBtn7.SetCaption(QStringLiteral("T"));
    ShineBtn10.SetCaption(QStringLiteral("U"));
    SaNumEdit1.SetText(QStringLiteral("10"));
    SaNumEdit2.SetText(QStringLiteral("11"));
    // These stay hidden until ImageQX_vamMouseDown shows them. A control added to the debug mode
    // has to be hidden here and shown there.
    for (Component* c : std::initializer_list<Component*>{&Memo1, &Memo2, &SaNumEdit1, &SaNumEdit2,
                                                          &ShineBtn7, &ShineBtn10, &ShineBtnZ})
        c->SetVisible(false);
    // IndexOfOwnerComponent finds a control by name only if it is in the registry, so a new
    // control that is looked up that way needs an entry in such a list.
    for (Component* c : std::initializer_list<Component*>{
             &Panel53,   &Label3,    &Label8,     &Label228,   &Label230,  &ImageQX_vam,
             &Image51_1, &Image51_2, &Image51_3,  &Image51_4,  &Image51_5, &Image51_6,
             &Image52_1, &Image52_2, &Image52_3,  &Image52_4,  &Image52_5, &Image52_6,
             &Memo1,     &Memo2,     &SaNumEdit1, &SaNumEdit2, &ShineBtn7, &ShineBtn10,
             &Panel51_1, &Panel51_2, &Panel51_3,  &Panel51_4,  &Panel51_5, &Panel51_6,
             &Panel52_1, &Panel52_2, &Panel52_3,  &Panel52_4,  &Panel52_5, &Panel52_6})
        m_registry.Register(*c);
    // The clipboard service is taken over at this moment, so m_services has to be filled before
    // this method runs.
    for (TSaNumEdit* e :
         {&SaNum1_Dai, &SaNum2_Lx, &SaNum3_men, &SaNum4_Lm, &SaNum5_U, &SaNum6_M, &SaNumEdit1, &SaNumEdit2})
        e->Clipboard = m_services.clipboard;

    // Hints of the grids in the status bar, which the program draws itself.
    for (StringGrid* g :
         {&tmsCGrid0, &MOGrid1_b, &MOGrid30, &MOGrid33_b, &MOGrid36_b, &MOGrid40, &MOGrid42_b, &MOGrid43_b,
          &MOGrid44_b, &MOGrid45_b, &MOGrid50, &MOGrid51, &MOGrid52_b, &MOGrid53_b, &tmsC561})
        g->OnMouseMove = [this, g](StringGrid::ShiftState, int x, int y) { tmsC561MouseMove(*g, x, y); };
    // The grid pointer is captured by value, because the loop variable no longer exists when the
    // mouse moves. The groups differ only in the handler they call, so each grid belongs in one
    // group: a second assignment would replace the first.
    for (StringGrid* g : {&MOGrid31, &MOGrid34, &MOGrid41, &MOGrid41b})
        g->OnMouseMove = [this, g](StringGrid::ShiftState, int x, int y) { tmsC511MouseMove(*g, x, y); };
    for (StringGrid* g : {&tmsC345, &tmsC346, &tmsC351, &tmsC352, &tmsC361, &tmsC362, &tmsC371, &tmsC372,
                          &tmsC381, &tmsC461, &tmsC471})
        g->OnMouseMove = [this, g](StringGrid::ShiftState, int x, int y) { tmsC346MouseMove(*g, x, y); };
    for (StringGrid* g : {&MOGrid1, &MOGrid55})
        g->OnMouseMove = [this, g](StringGrid::ShiftState, int x, int y) { MouseMove(*g, x, y); };
    StatusBar1.OnDrawPanel = [this] { StatusBarDrawPanel(); };

    // One handler serves all twelve pictures and tells them apart by the tag of the picture passed
    // to it.
    for (Image* picture : {&Image51_1, &Image51_2, &Image51_3, &Image51_4, &Image51_5, &Image51_6, &Image52_1,
                           &Image52_2, &Image52_3, &Image52_4, &Image52_5, &Image52_6})
        picture->OnDblClick = [this, picture] { Image51_2DblClick(*picture); };
    for (Label* value : {&Label2, &Label227, &Label229, &Label231, &Label_ko})
        value->OnDblClick = [this, value] { Label2DblClick(*value); };
    for (Label* caption : {&Label3, &Label8, &Label228, &Label230, &Label96})
        caption->OnDblClick = [this, caption] { Label3DblClick(*caption); };
    ImageQX_vam.OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                     bool doubleClick) {
        ImageQX_vamMouseDown(button, modifiers, doubleClick);
    };
    ShineBtn7.OnClick = [this] { ShineBtn7Click(); };
    ShineBtn10.OnClick = [this] { ShineBtn10Click(); };
}

// --- Header captions edited in place ---

void TFm1::Label2DblClick(Label& sender) {
    // Only the four values that Label3DblClick can write back may be edited. Label_ko is bound to
    // this handler too, but is turned away here, before an editor that is already open gets
    // closed.
    if (&sender != &Label2 && &sender != &Label227 && &sender != &Label229 && &sender != &Label231) return;
    // There is never more than one inline editor.
    InlineEditor.reset();
    // The label pointer is cleared along with the editor, so that the two never disagree while the
    // new editor is being made.
    InlineEditorLabel = nullptr;
    auto editor = std::make_unique<Edit>(QStringLiteral("InlineEditor"));
    editor->SetText(sender.Caption());
    InlineEditor = std::move(editor);
    InlineEditorLabel = &sender;
    // Called last, when the editor already holds its text and InlineEditorLabel names the value
    // being edited.
    if (OnInlineEditor) OnInlineEditor();
}

void TFm1::Label3DblClick(const Label& sender) {
    // The editor goes in every case, also when its text could not be taken.
    struct CloseEditor {
        // The destructor does the closing, so it runs on each way out of the handler, the early
        // return included.
        TFm1& fm1;
        ~CloseEditor() {
            // Read before the reset, since afterwards the pointer is always null. The callback
            // then runs only if an editor was really closed, and it finds both members already
            // cleared.
            const bool wasOpen = fm1.InlineEditor != nullptr;
            fm1.InlineEditor.reset();
            fm1.InlineEditorLabel = nullptr;
            if (wasOpen && fm1.OnInlineEditor) fm1.OnInlineEditor();
        }
    } close{*this};
    if (!InlineEditor) return;
    // The caption label decides which value takes the text.
    Label* target = &sender == &Label3     ? &Label2
                    : &sender == &Label8   ? &Label227
                    : &sender == &Label228 ? &Label229
                    : &sender == &Label230 ? &Label231
                                           : nullptr;
    // A double-click on Label8 puts the text into Label227, whichever value the editor was opened
    // on. Label96 has no value of its own: the target is null, the text is dropped and the editor
    // still closes.
    if (target) target->SetCaption(InlineEditor->Text());
}

// --- Service-entrance pictures ---

void TFm1::Image51_2DblClick(const Image& sender) {
    // The choices are written through the data module, so without it a double-click changes
    // nothing.
    if (!DM1) return;
    TDM1& dm = *DM1;
    const int tag = sender.Tag();
    // The arguments after the grid are row, code and column. Row 5 goes back to code 0 first, and
    // keeps it when neither branch below applies, for example for kind 1, or for kind 2 with a tag
    // of 540 or more.
    dm.SetCellCode(tmsC511, 5, 0, 2);
    tmsC511.SetRow(4);
    const int kind = dm.GetYotoKind();
    if (kind == 0) {
        // The picture's service-entrance type and the two choices that go with it.
        struct Choice {
            int tag, type, row7, row8;
        };
        constexpr Choice kChoices[] = {
            {511, 1, 1, 1}, {521, 2, 0, 0}, {541, 4, 0, 0}, {551, 6, 0, 0}, {561, 8, 1, 0}};
        // The fallback for a tag that is not in the table: type 0 and code 0 in both rows. A
        // listed tag replaces it as a whole, so tag 561 gives type 8, code 1 in row 7 and code 0
        // in row 8.
        Choice choice{tag, 0, 0, 0};
        for (const Choice& c : kChoices)
            if (c.tag == tag) choice = c;
        Panel40.SetTag(-1); // the type was chosen by hand
        // The last argument is 0 here, while the branch for kind 2 passes the picture's tag.
        ShowHikiType(*this, choice.type, 0);
        dm.SetCellCode(tmsC511, 5, choice.type, 2);
        dm.SetCellCode(tmsC511, 8, choice.row8, 2);
        dm.SetCellCode(tmsC511, 7, choice.row7, 2);
    } else if (kind == 2 && tag < 540) {
        // Tag 522 gives type 1 and tag 532 type 2; other tags below 540 give type 0.
        const int type = tag == 522 ? 1 : tag == 532 ? 2 : 0;
        dm.SetCellCode(tmsC511, 5, type, 2);
        ShowHikiType(*this, type, tag);
    }
}

// --- The debug mode ---

void TFm1::ImageQX_vamMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick) {
    // It takes a double-click of the right button with both Ctrl and Alt held. The modifiers are
    // tested bit by bit, so a further key such as Shift does not prevent it.
    if (button != Qt::RightButton || !doubleClick || !(modifiers & Qt::AltModifier) ||
        !(modifiers & Qt::ControlModifier))
        return;
    // Nothing in this handler hides the controls again; repeating the gesture shows the same ones
    // and builds the table once more.
    for (Component* c : std::initializer_list<Component*>{&Memo1, &Memo2, &ShineBtn8, &SaNumEdit1,
                                                          &SaNumEdit2, &ShineBtn7, &ShineBtn10})
        c->SetVisible(true);
    // The dwelling-type table is listed in the memo.
    if (DM1) DM1->BuildJuukoTable(0, 1);
    ShineBtnZ.SetVisible(true);
    ShowMessage(QStringLiteral("デバッグモード設定中！！"), MsgIcon::Custom, {MsgButton::OK});
}

void TFm1::ShineBtn7Click() {
    Memo1.Clear();
    // Kind 3 gives three buttons, Yes, No and OK, here with empty captions. The number shown is
    // the one from ModalResultCode: 6 for Yes, 7 for No, 1 for OK.
    const int answer = AskConfirm(QStringLiteral("Bbbb2"), 3, QString(), QString(), QString(), QString());
    ShowMessage(QStringLiteral("tmpB=") + QString::number(answer), MsgIcon::Custom, {MsgButton::OK});
}

void TFm1::ShineBtn10Click() {
    Memo1.Clear();
    // Collects the grids first and clears them in one pass, without asking. A new grid is cleared
    // only if it is added to this list or belongs to a frame found below.
    std::vector<StringGrid*> grids{
        &MOGrid1,    &MOGrid1_b,  &tmsC345,    &tmsC346,    &tmsC351,    &tmsC352,    &tmsC361,
        &tmsC362,    &tmsC371,    &tmsC372,    &tmsC381,    &tmsC461,    &tmsC471,    &tmsC511,
        &tmsC512,    &tmsC521,    &tmsC522,    &tmsC541,    &tmsC542,    &tmsC551,    &tmsC552,
        &tmsC555,    &tmsC556,    &tmsC561,    &tmsC562,    &tmsC565,    &tmsC566,    &tmsC571,
        &tmsC573,    &tmsC575,    &tmsC581,    &MOGrid30,   &MOGrid40,   &MOGrid50,   &MOGrid31,
        &MOGrid32,   &MOGrid33,   &MOGrid34,   &MOGrid36,   &MOGridBou,  &MOGrid41,   &MOGrid41b,
        &MOGrid42,   &MOGrid43,   &MOGrid44,   &MOGrid45,   &MOGrid51,   &MOGrid52,   &MOGrid53,
        &MOGrid54,   &MOGrid55,   &MOGridGE,   &MOGridKaho, &MOGrid33_b, &MOGrid36_b, &MOGrid42_b,
        &MOGrid43_b, &MOGrid44_b, &MOGrid45_b, &MOGrid52_b, &MOGrid53_b, &MOGrid52tmp};
    // The last two digits may go up to 8 in the 300s, 7 in the 400s and 14 in the 500s: 308
    // passes, 309 does not. 400 and 500 pass this test as well, so for them the null check on
    // FrameByTag decides.
    for (int tag = 301; tag <= 514; ++tag)
        if (tag % 100 <= (tag < 400 ? 8 : tag < 500 ? 7 : 14))
            if (TFrameMu* frame = FrameByTag(tag)) grids.push_back(&frame->tmsCGridMu);
    for (StringGrid* grid : grids)
        grid->ClearCells();
    // With two rows the loop in ShowWindowlessFloorChecks, from 1 to RowCount - 2, has no row to
    // visit.
    MOGrid1.SetRowCount(2);
}
