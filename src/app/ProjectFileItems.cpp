/*
 * Fixes which values, arrays, controls and grids belong to a project file and in what sequence,
 * and hands these tables out. Nothing is read or written here: a caller walks a table and, for a
 * variable or array element, calls its ref function with the TFm1 to get a typed pointer into that
 * window object. Controls are given as bare names, while GridGroups turns its tables into grid
 * pointers through the component registry or the breakdown frames. Since position carries meaning,
 * adding, removing or reordering an entry changes the file layout.
 */
#include "app/ProjectFileItems.h"

#include "app/TFm1.h"

namespace projectfile {

namespace {

// The macro argument's text becomes the entry's name, so renaming a member of TFm1 also renames
// its entry. The captureless lambda converts to the plain function pointer in VariableDef, and the
// type of the member's address selects the alternative of ValueRef.
#define TXT(n)                                                                                               \
    {                                                                                                        \
#n, ValueKind::Text, [](TFm1 & f) -> ValueRef { return &f.n; }                                       \
    }
// The kind is not checked against the member: INT on a bool member would still compile and give an
// Integer entry that holds a bool pointer, so keep the two in step.
#define INT(n)                                                                                               \
    {                                                                                                        \
#n, ValueKind::Integer, [](TFm1 & f) -> ValueRef { return &f.n; }                                    \
    }
#define DBL(n)                                                                                               \
    {                                                                                                        \
#n, ValueKind::Double, [](TFm1 & f) -> ValueRef { return &f.n; }                                     \
    }
#define BOOL(n)                                                                                              \
    {                                                                                                        \
#n, ValueKind::Boolean, [](TFm1 & f) -> ValueRef { return &f.n; }                                    \
    }
// For names that are not members themselves: USE_SLOT(ggYt1, ggYt, 1) makes an entry called ggYt1
// that points at ggYt[1]. The slot must be a constant, because the lambda captures nothing.
#define USE_SLOT(n, array, slot)                                                                             \
    {                                                                                                        \
#n, ValueKind::Integer, [](TFm1 & f) -> ValueRef { return &f.array[slot]; }                          \
    }
// Here ref itself is null, unlike NoPlace, which can be called and returns an empty ValueRef. Test
// ref before calling it.
#define NONE(n, kind)                                                                                        \
    { #n, ValueKind::kind, nullptr }

// The entries gSpd3 to gSpd6G and gSpd8 occur twice, and both copies point at the same member, so
// storing values in list order leaves the later one in place. The second copies hold positions of
// their own; dropping them would shift what follows.
const std::vector<VariableDef> kVariables = {
    TXT(compare),
    TXT(gEt_Cod),
    TXT(gEt_Bkn),
    TXT(gCmB_SRC),
    TXT(gCmB_ELV),
    TXT(gCmB_MPark),
    TXT(gCmbStr),
    TXT(gCmB_yoto),
    TXT(gCmB_Bsyo),
    TXT(gSdata),
    TXT(gYotoO),
    TXT(gYotoN),
    TXT(St_kigu),
    TXT(gSsiyo),
    TXT(gCmbTxt),
    TXT(gJusinStr),
    INT(stFlgPg),
    INT(gWizActNo),
    INT(gFormNo),
    INT(gVolS),
    INT(gVolS2),
    INT(gVolE),
    INT(gVolE2),
    INT(gItm),
    INT(gTestNum),
    INT(gEt_HoMen),
    INT(gEt_Ukai),
    INT(gEt_Gkai),
    INT(gEt_SikiMen),
    INT(gEt_ChoHen),
    INT(gEt_TanHen),
    INT(gEt_Noki),
    INT(gEt_EVsu),
    INT(gEt_PKsu),
    INT(gEt_kaiSo),
    INT(gSpd3),
    INT(gSpd4),
    INT(gSpd5),
    INT(gSpd6),
    INT(gSpd6P),
    INT(gSpd6A),
    INT(gSpd6E),
    INT(gSpd6G),
    INT(gSpd8),
    INT(gVer),
    INT(gZaiFlg),
    INT(gPEflg),
    INT(gCol),
    INT(gRow),
    INT(gACol),
    INT(gARow),
    INT(gDenka),
    INT(gDsyo),
    INT(gDenkaS),
    INT(gSpd3),
    INT(gSpd4),
    INT(gSpd5),
    INT(gSpd6),
    INT(gSpd6P),
    INT(gSpd6A),
    INT(gSpd6E),
    INT(gSpd6G),
    INT(g1thFlgP),
    INT(g1thFlgA),
    INT(g1thFlgE),
    INT(gSpd8),
    INT(gCmbID),
    INT(gJusinP),
    INT(gYotoIdx),
    INT(ggMen),
    INT(ggKai),
    INT(ggTen),
    INT(ggEnt),
    INT(ggMec),
    INT(ggKdm),
    INT(ggKds),
    INT(ggJtn),
    INT(ggRok),
    INT(ggPro),
    INT(ggGom),
    INT(ggChu),
    INT(ggYkn),
    INT(ggYka),
    INT(ggWCn),
    INT(ggWCk),
    INT(ggWCa),
    INT(ggObu),
    INT(ggPot),
    INT(ggMso),
    USE_SLOT(ggYt1, ggYt, 1),
    USE_SLOT(ggSu1, ggSu, 1),
    USE_SLOT(ggMe1, ggMe, 1),
    USE_SLOT(ggTn1, ggTn, 1),
    USE_SLOT(ggYt2, ggYt, 2),
    USE_SLOT(ggSu2, ggSu, 2),
    USE_SLOT(ggMe2, ggMe, 2),
    USE_SLOT(ggTn2, ggTn, 2),
    USE_SLOT(ggYt3, ggYt, 3),
    USE_SLOT(ggSu3, ggSu, 3),
    USE_SLOT(ggMe3, ggMe, 3),
    USE_SLOT(ggTn3, ggTn, 3),
    USE_SLOT(ggYt4, ggYt, 4),
    USE_SLOT(ggSu4, ggSu, 4),
    USE_SLOT(ggMe4, ggMe, 4),
    USE_SLOT(ggTn4, ggTn, 4),
    USE_SLOT(ggYt5, ggYt, 5),
    USE_SLOT(ggSu5, ggSu, 5),
    USE_SLOT(ggMe5, ggMe, 5),
    USE_SLOT(ggTn5, ggTn, 5),
    USE_SLOT(ggYt6, ggYt, 6),
    USE_SLOT(ggSu6, ggSu, 6),
    USE_SLOT(ggMe6, ggMe, 6),
    USE_SLOT(ggTn6, ggTn, 6),
    INT(ggRay),
    INT(ggNo1),
    INT(ggHaj),
    INT(ggOwa),
    INT(ggLmt),
    INT(ggCol),
    INT(ggRow),
    INT(gOk),
    INT(gCalTag),
    INT(MgP),
    INT(MgE),
    INT(MgPR),
    INT(MgMZ),
    INT(MgAC),
    INT(MgEL),
    INT(glkno),
    INT(gKoP1),
    INT(gKoP2),
    INT(gKoP3),
    INT(gKoE1),
    INT(gKoE2),
    NONE(gVol, Held),
    NONE(gNin, Held),
    INT(gGrdTag),
    INT(gMoch),
    INT(gHito),
    INT(gPomp),
    INT(gXPomp),
    INT(gSPomp),
    INT(gFHpomp),
    INT(gKentyp),
    INT(gHon),
    INT(gEPS),
    INT(gMaxkw),
    INT(gMaxkw2),
    INT(gEVrit),
    INT(gKanrei),
    DBL(gNoki),
    DBL(gYotei),
    DBL(gJuR),
    DBL(gKoR),
    BOOL(gExitFlg),
    BOOL(gPageFlg),
    BOOL(MgFlgP),
    BOOL(MgFlgPR),
    BOOL(MgFlgMZ),
    BOOL(MgFlgAC),
    BOOL(MgFlgEL),
    BOOL(kFlgSt),
    BOOL(kFlgMd),
    BOOL(kFlgLt),
    BOOL(kFlgCL),
    BOOL(kFlgMe),
    BOOL(kFlgPi),
    BOOL(kFlgAc),
    BOOL(kFlgDe),
    BOOL(gEdtTypAct),
    BOOL(gCore),
    BOOL(gJuko2),
};

#undef TXT
#undef INT
#undef DBL
#undef BOOL
#undef USE_SLOT
#undef NONE

// Has the signature of ArrayDef::ref, so an array without storage can be walked like the others;
// the result holds std::monostate whatever the index.
ValueRef NoPlace(TFm1&, int) {
    return {};
}

// The accessors index without a bounds check, so count must not exceed the member array behind the
// entry: RKaiMen has 22 elements, which allows indices 0 to 21. Entries that use NoPlace have
// restored set to false.
const std::vector<ArrayDef> kArrays = {
    {"PgC6", 16, ValueKind::Boolean, false, NoPlace},
    {"PgC7", 11, ValueKind::Boolean, false, NoPlace},
    {"PgC8", 21, ValueKind::Boolean, false, NoPlace},
    {"RKaiMen", 22, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.RKaiMen[size_t(i)]; }},
    {"ClcMen", 22, ValueKind::Integer, false, NoPlace},
    {"ggYtArPs", 10, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.ggYtArPs[size_t(i)]; }},
    {"ggYtArPp", 10, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.ggYtArPp[size_t(i)]; }},
    {"ggYtArAs", 10, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.ggYtArAs[size_t(i)]; }},
    {"ggYtArAp", 10, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.ggYtArAp[size_t(i)]; }},
    {"ggYtArEs", 10, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.ggYtArEs[size_t(i)]; }},
    {"ggYtArEp", 10, ValueKind::Integer, true,
     [](TFm1& f, int i) -> ValueRef { return &f.ggYtArEp[size_t(i)]; }},
};

// These are plain strings that the compiler cannot compare with the component names, so a
// component renamed in the window must be renamed here too.
const std::vector<const char*> kControls = {
    "Label2",     "Label227",  "Label229",    "Label231",    "Label_ko",    "RBtn_1",     "RBtn_2",
    "RBtn_3",     "RBtn_4",    "RBtn_5",      "RBtn_6",      "ChkBx_kai",   "SaNum1_Dai", "SaNum2_Lx",
    "SaNum3_men", "SaNum4_Lm", "SaNum5_U",    "SaNum6_M",    "Label_Hisen", "Panel40",    "SpinEdit_kw",
    "RadioKeito", "RadioHoho", "RdGrop_watt", "Combo300",    "Combo400",    "Combo500",   "RBtn_CH",
    "RBtn_cold",  "RBtn_drn",  "RBtn_zai",    "SpinEdit_Fu", "RBtn_OA",
};

const char* const kSpecGrids[] = {"tmsC345", "tmsC346", "tmsC351", "tmsC352", "tmsC361", "tmsC362",
                                  "tmsC371", "tmsC372", "tmsC381", "tmsC461", "tmsC471", "tmsC511",
                                  "tmsC512", "tmsC521", "tmsC522", "tmsC541", "tmsC542", "tmsC551",
                                  "tmsC552", "tmsC555", "tmsC556", "tmsC561", "tmsC562", "tmsC565",
                                  "tmsC566", "tmsC571", "tmsC573", "tmsC575", "tmsC581"};

// A name, or the breakdown grid of the frame of that number.
struct GridRef {
    // Null selects the grid by frame number instead.
    const char* name;
    // Read only when name is null; the 0 beside a named grid is filler.
    int frame;
};

// Within each trade the named grids come first and its frames last: 301 to 308 close the sanitary
// block, 401 to 407 the HVAC block.
const GridRef kMechanicalGrids[] = {
    {"tmsCGrid0", 0},  {"MOGrid1_b", 0},  {"MOGrid1", 0},    {"MOGrid30", 0},   {"MOGrid31", 0},
    {"MOGrid32", 0},   {"MOGrid33", 0},   {"MOGrid33_b", 0}, {"MOGrid34", 0},   {"MOGrid36", 0},
    {"MOGrid36_b", 0}, {"MOGridBou", 0},  {nullptr, 301},    {nullptr, 302},    {nullptr, 303},
    {nullptr, 304},    {nullptr, 305},    {nullptr, 306},    {nullptr, 307},    {nullptr, 308},
    {"MOGrid40", 0},   {"MOGrid41", 0},   {"MOGrid41b", 0},  {"MOGrid42", 0},   {"MOGrid42_b", 0},
    {"MOGrid43", 0},   {"MOGrid43_b", 0}, {"MOGrid44", 0},   {"MOGrid44_b", 0}, {"MOGrid45", 0},
    {"MOGrid45_b", 0}, {nullptr, 401},    {nullptr, 402},    {nullptr, 403},    {nullptr, 404},
    {nullptr, 405},    {nullptr, 406},    {nullptr, 407},
};

// Frames 501 to 514 take part; 515 to 517, which TFm1 has as well, do not.
const GridRef kElectricalGrids[] = {
    {"MOGrid50", 0},   {"MOGrid51", 0},   {"MOGrid52", 0}, {"MOGrid52_b", 0}, {"MOGrid52tmp", 0},
    {"MOGrid53", 0},   {"MOGrid53_b", 0}, {"MOGrid54", 0}, {"MOGrid55", 0},   {"MOGridGE", 0},
    {"MOGridKaho", 0}, {nullptr, 501},    {nullptr, 502},  {nullptr, 503},    {nullptr, 504},
    {nullptr, 505},    {nullptr, 506},    {nullptr, 507},  {nullptr, 508},    {nullptr, 509},
    {nullptr, 510},    {nullptr, 511},    {nullptr, 512},  {nullptr, 513},    {nullptr, 514},
    {"MOGrid81", 0},   {"MOGrid82", 0},
};

// Returns null when the lookup finds nothing, which GridGroups relies on to skip the entry. The
// grid stays owned by the window, so the pointer must not outlive fm1.
StringGrid* Resolve(TFm1& fm1, const GridRef& ref) {
    if (ref.name) return fm1.Registry().FindAs<StringGrid>(QString::fromLatin1(ref.name));
    TFrameMu* frame = fm1.FrameByTag(ref.frame);
    return frame ? &frame->tmsCGridMu : nullptr;
}

} // namespace

const std::vector<const char*>& ControlNames() {
    return kControls;
}
const std::vector<VariableDef>& Variables() {
    return kVariables;
}

// The index is searched for, so it follows edits to the table: 16 texts and 134 further entries
// precede gNoki, which gives 150.
int SecondVariableGroup() {
    for (size_t i = 0; i < kVariables.size(); ++i)
        if (QLatin1String(kVariables[i].name) == QLatin1String("gNoki")) return int(i);
    // Without a gNoki entry the whole list counts as the first group and the second is empty.
    return int(kVariables.size());
}

const std::vector<ArrayDef>& Arrays() {
    return kArrays;
}

// The result has three groups even if some are empty. A skipped grid moves the later ones up:
// without tmsC346, tmsC351 would stand at position 1 instead of 2, so a position does not identify
// a grid.
std::vector<std::vector<StringGrid*>> GridGroups(TFm1& fm1) {
    std::vector<std::vector<StringGrid*>> groups(3);
    for (const char* name : kSpecGrids)
        if (StringGrid* g = Resolve(fm1, {name, 0})) groups[0].push_back(g);
    for (const GridRef& ref : kMechanicalGrids)
        if (StringGrid* g = Resolve(fm1, ref)) groups[1].push_back(g);
    for (const GridRef& ref : kElectricalGrids)
        if (StringGrid* g = Resolve(fm1, ref)) groups[2].push_back(g);
    return groups;
}

} // namespace projectfile
