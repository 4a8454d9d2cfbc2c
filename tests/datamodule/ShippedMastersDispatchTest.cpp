// The shipped masters let every kind of breakdown line be written: each class the writer tells
// its line kinds by is held by some line of the catalogues, and the classes priced by the project
// rates find their rate.
#include "support/ProgramFixture.h"

#include "catalogue/DListBuilder.h"

#include <set>

namespace {

using ShippedMastersDispatch = StartedProgramFixture;

TEST_F(ShippedMastersDispatch, EveryClassOfLineIsHeldAndPriced) {
    std::set<int> codes;
    for (int kind = 0; kind <= 6; ++kind) {
        QStringList source;
        dlist::BuildDListLines(source, kind, {});
        for (const QString& text : source)
            codes.insert(dlist::ParseDListLine(text).code);
    }
    struct Family {
        const char* kind;
        int lo, hi;
        bool rated; // the amount comes from the project rate of the class
    } families[] = {
        {"consumables", 841, 842, false},   {"labour", 851, 856, false},
        {"earthwork", 861, 862, false},     {"per unit", 981, 982, false},
        {"quantity", 983, 987, false},      {"percentage 811", 811, 821, true},
        {"percentage 911", 911, 916, true}, {"percentage 831", 831, 838, true},
        {"percentage 921", 921, 922, true}, {"quantity x rate", 931, 931, true},
    };
    for (const Family& f : families) {
        int found = 0;
        for (int code : codes) {
            ClientDataSet& master = code >= 30000 ? dm1().CDSetNewE : dm1().CDSetNewM;
            const auto v = master.Lookup(QStringLiteral("code"), code, QStringLiteral("cd"));
            const int cd = v.empty() ? 0 : v[0].AsInteger();
            if (cd < f.lo || cd > f.hi) continue;
            if (f.rated && dm1().GetProjectPrice(code, cd) <= 0) continue;
            found = code;
            break;
        }
        EXPECT_GT(found, 0) << f.kind;
    }
}

} // namespace
