/*
 * Checks the in-memory dataset through two record layouts. MasterTest starts from nine material
 * records and covers field conversion, cursor moves, searching, editing, the index and filters.
 * BreakdownTest adds a calculation handler and a sum, and follows how a posted, deleted, filtered
 * or loaded record reaches both. The last test covers a dataset that is closed or has no fields
 * yet. Expected record numbers count from 1 in the order in view, so they depend on the order in
 * which SetUp adds the records.
 */
#include "platform/ClientDataSet.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The material master's record layout.
void DefineMaster(ClientDataSet& ds) {
    // The order counts: the tests expect pmei at index 2 and index 10 to be the first one past the
    // end.
    ds.AddFieldDef("code", FieldType::Integer);
    ds.AddFieldDef("cd", FieldType::Integer);
    ds.AddFieldDef("pmei", FieldType::String, 30);
    ds.AddFieldDef("mei", FieldType::String, 30);
    ds.AddFieldDef("siyo", FieldType::String, 30);
    ds.AddFieldDef("tai", FieldType::String, 6);
    ds.AddFieldDef("tan", FieldType::Currency);
    ds.AddFieldDef("bu", FieldType::Float);
    ds.AddFieldDef("biko", FieldType::String, 30);
    ds.AddFieldDef("gazo", FieldType::Blob);
}

class MasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fields come before CreateDataSet, because an open dataset refuses new definitions.
        DefineMaster(ds);
        ds.CreateDataSet();
        // code, cd (-1: null), pmei, tan, bu
        Add(10503, 0, "労務費", "0", 0);
        Add(10600, 0, "雑材料", "0", 0);
        Add(10770, 2, "配管工", "20000", 0);
        Add(10950, 2, "範囲外", "5000", 0);
        Add(36101, 1, "LED照明A", "12000", 0.3);
        Add(36111, 2, "LED照明B", "15000", 0.35);
        Add(36128, 3, "ダウンライト", "8000", 0.2);
        Add(36129, 5, "外灯", "30000", 0.5);
        // Stored last although its code is lower than the three before it, so index order and
        // stored order differ. Its cd is the one null among the nine.
        Add(36110, -1, "非常灯", "9000", 0.25);
        // Tests start on record 1 instead of on the record appended last.
        ds.First();
    }

    // Appends and posts one record. A negative cd is not written at all, which leaves the field
    // null and not 0. mei, siyo, tai, biko and gazo are never set here, and several tests rely on
    // mei being null. A failed ASSERT_TRUE returns from this helper only, not from the test that
    // called it.
    void Add(int code, int cd, const char* pmei, const char* tan, double bu) {
        ASSERT_TRUE(ds.Append());
        ds.FieldByName("code").SetAsInteger(code);
        if (cd >= 0) ds.FieldByName("cd").SetAsInteger(cd);
        ds.FieldByName("pmei").SetAsString(U(pmei));
        ds.FieldByName("tan").SetAsString(U(tan));
        ds.FieldByName("bu").SetAsFloat(bu);
        ds.Post();
    }

    // The codes of the rows in view, walked as the program walks them.
    std::vector<int> Codes() {
        std::vector<int> codes;
        // The walk leaves the cursor at the end, so a test that needs a certain record afterwards
        // has to position again.
        for (ds.First(); !ds.Eof(); ds.Next())
            codes.push_back(ds.FieldByName("code").AsInteger());
        return codes;
    }

    // The name given here is what the error texts begin with.
    ClientDataSet ds{"CDSetNewM", 83};
};

TEST_F(MasterTest, FindsFieldsByNameInAnyCaseAndNamesTheMissingOne) {
    EXPECT_EQ(ds.FieldByName("CODE").FieldName(), "code");
    EXPECT_EQ(ds.FieldByName(" Pmei ").Index(), 2);
    EXPECT_EQ(ds.FindField("nothing"), nullptr);
    try {
        ds.FieldByName("nothing");
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.Message(), U("CDSetNewM: フィールド 'nothing' が見つかりません"));
    }
    EXPECT_THROW(ds.Fields(10), DatabaseError);
    EXPECT_EQ(ds.ClassName(), "TClientDataSet");
}

TEST_F(MasterTest, ConvertsValuesAsTheFieldsHoldThem) {
    // Values can be set only while a record is being edited or inserted; in Browse state the
    // setters throw.
    ds.Edit();
    Field& code = ds.FieldByName("code");
    Field& tan = ds.FieldByName("tan");
    Field& bu = ds.FieldByName("bu");
    Field& mei = ds.FieldByName("mei");
    Field& tai = ds.FieldByName("tai");

    code.SetAsString(" 36101 ");
    EXPECT_EQ(code.AsInteger(), 36101);
    EXPECT_THROW(code.SetAsString("12a"), ConvertError);
    // 3e9 is above 2147483647, the largest 32-bit integer, so it is refused instead of wrapping
    // round.
    EXPECT_THROW(code.SetAsFloat(3e9), RangeError);
    code.SetAsFloat(2.5); // a half goes to the even neighbour
    EXPECT_EQ(code.AsInteger(), 2);

    tan.SetAsString("1234.5");
    EXPECT_EQ(tan.AsString(), "1234.5");
    // Raw counts ten-thousandths: 1234.5 × 10000 = 12345000.
    EXPECT_EQ(tan.AsCurrency().Raw(), 12345000);
    // Counted in ten-thousandths the two values are 1.5 and 2.5. Exact ties would both go to the
    // even 2; the results 1 and 3 show that the double's own deviation decides.
    tan.SetAsFloat(0.00015); // the double nearest 0.00015 lies below the half count
    EXPECT_EQ(tan.AsString(), "0.0001");
    tan.SetAsFloat(0.00025); // ... and this one above it
    EXPECT_EQ(tan.AsString(), "0.0003");
    EXPECT_THROW(tan.SetAsString("1,234"), ConvertError);

    bu.SetAsString("0.05");
    EXPECT_EQ(bu.AsFloat(), 0.05);
    bu.SetAsFloat(1.0 / 3);
    // A Float is written with at most 15 significant digits.
    EXPECT_EQ(bu.AsString(), "0.333333333333333");
    bu.SetAsFloat(3.5);
    // 3.5 goes up to the even 4, by the same rule that took 2.5 down to 2.
    EXPECT_EQ(bu.AsInteger(), 4);
    EXPECT_EQ(bu.AsCurrency().ToText(), "3.5");

    // Texts are cut to the width in bytes of code page 932, at a character boundary.
    mei.SetAsString(QString(16, QChar(0x25A0))); // 16 × "■" = 32 bytes
    // The field is 30 bytes wide and the mark takes two, so 15 of the 16 remain.
    EXPECT_EQ(mei.AsString(), QString(15, QChar(0x25A0)));
    // tai holds 6 bytes. Six half-width kana fill it, so the kanji after them is dropped. "ab漢字"
    // is 2 + 4 = 6 and fits. In "abc漢字" the first kanji ends at byte 5 and the second would reach
    // 7, so byte 6 stays unused.
    for (const auto& [in, out] :
         {std::pair{"ｴｺｷｭｰﾄ漢", "ｴｺｷｭｰﾄ"}, {"ab漢字", "ab漢字"}, {"abc漢字", "abc漢"}}) {
        tai.SetAsString(U(in));
        EXPECT_EQ(tai.AsString(), U(out)) << in;
    }

    // An empty text (an empty grid cell) is a null field, read as 0 or "".
    for (Field* f : {&code, &tan, &bu, &mei}) {
        f->SetAsString("");
        EXPECT_TRUE(f->IsNull()) << f->FieldName().toStdString();
        EXPECT_EQ(f->AsString(), "");
        EXPECT_EQ(f->AsInteger(), 0);
    }
    // Null is an invalid QVariant, the same value Locate takes as a null key.
    EXPECT_FALSE(bu.AsVariant().isValid());
    tan.SetAsVariant(QVariant::fromValue(Currency::FromText("12.5")));
    EXPECT_EQ(tan.AsVariant().value<Currency>().ToText(), "12.5");

    Field& gazo = ds.FieldByName("gazo");
    // The length is given because the bytes hold a zero: built from the literal alone, the array
    // would end after "PNG".
    gazo.SetAsBytes(QByteArray("\x89PNG\0\x01", 6));
    EXPECT_EQ(gazo.AsBytes(), QByteArray("\x89PNG\0\x01", 6));
    EXPECT_TRUE(gazo.IsBlob());
}

TEST_F(MasterTest, WalksTheRowsWithTheCursor) {
    EXPECT_EQ(Codes(), (std::vector<int>{10503, 10600, 10770, 10950, 36101, 36111, 36128, 36129, 36110}));
    EXPECT_TRUE(ds.Eof());
    // Eof comes from the Next that finds no further row; the cursor itself stays on the ninth.
    EXPECT_EQ(ds.RecNo(), 9);
    ds.First();
    EXPECT_TRUE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
    ds.Prior();
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Next();
    EXPECT_FALSE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 2);
    // Last sets Eof at once. Arriving on the last row by Next does not, or the loop in Codes would
    // miss that row.
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("code").AsInteger(), 36110);
    ds.SetRecNo(4);
    EXPECT_EQ(ds.FieldByName("code").AsInteger(), 10950);
    ds.SetRecNo(40); // outside the rows: stays
    ds.SetRecNo(0);
    EXPECT_EQ(ds.RecNo(), 4);
    EXPECT_EQ(ds.RecordCount(), 9);

    int scrolls = 0;
    ds.AfterScroll = [&scrolls](ClientDataSet&) { ++scrolls; };
    ds.Next();
    ds.Last();
    ds.Next(); // at the end: no move
    // From record 4, Next goes to 5 and Last to 9, which makes two calls; the final Next moves
    // nothing and does not call the handler.
    EXPECT_EQ(scrolls, 2);

    ds.EmptyDataSet();
    ds.First();
    EXPECT_TRUE(ds.Bof());
    EXPECT_TRUE(ds.Eof());
    // With no rows both ends are reported together, and reading a field gives null instead of
    // throwing.
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_TRUE(ds.FieldByName("code").IsNull());
}

TEST_F(MasterTest, LocateMovesTheCursorAndLookupDoesNot) {
    EXPECT_TRUE(ds.Locate("code", QStringLiteral("36101"))); // a text key for an Integer field
    EXPECT_EQ(ds.RecNo(), 5);
    EXPECT_TRUE(ds.Locate("pmei", U("led照明b"), {.caseInsensitive = true, .partialKey = false}));
    EXPECT_EQ(ds.RecNo(), 6);
    EXPECT_TRUE(ds.Locate("pmei", U("ダウン"), {.caseInsensitive = false, .partialKey = true}));
    EXPECT_EQ(ds.RecNo(), 7);
    // The stored texts begin with "LED", so without caseInsensitive the lower-case key finds
    // nothing.
    EXPECT_FALSE(ds.Locate("pmei", U("led"), {.caseInsensitive = false, .partialKey = true}));
    // Several fields are separated by semicolons, in any case, and take one key value per name.
    EXPECT_TRUE(ds.Locate("Code;CD", {36111, 2}));
    EXPECT_EQ(ds.RecNo(), 6);
    EXPECT_TRUE(ds.Locate("cd", QVariant())); // a null key finds the null field
    EXPECT_EQ(ds.RecNo(), 9);
    // A key that an Integer field cannot hold counts as not found. It raises no ConvertError, and
    // the cursor stays where it was.
    for (const QVariant& missing : {QVariant(99999), QVariant("abc"), QVariant(1.5)})
        EXPECT_FALSE(ds.Locate("code", missing)) << missing.toString().toStdString();
    EXPECT_EQ(ds.RecNo(), 9);
    // Two names with one value is a mistake of the caller, so it throws instead of returning
    // false.
    EXPECT_THROW(ds.Locate("code;cd", QVariantList{36111}), DatabaseError);

    ds.SetRecNo(2);
    const auto values = ds.Lookup("code", 36128, "code;cd;pmei;tan;mei");
    // One value comes back per named field, in the order asked for. A code that is not there gives
    // an empty list, so callers have to test for that before indexing.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0].AsInteger(), 36128);
    EXPECT_EQ(values[1].AsInteger(), 3);
    EXPECT_EQ(values[2].AsString(), U("ダウンライト"));
    EXPECT_EQ(values[3].AsCurrency().ToText(), "8000");
    EXPECT_TRUE(values[4].IsNull());
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_TRUE(ds.Lookup("code", 1, "mei").empty());
    EXPECT_THROW(ds.Lookup("code", 36128, "mei;nosuch"), DatabaseError);
}

TEST_F(MasterTest, LookupByTheIndexFieldFindsTheSameRecordAsAScan) {
    // A tenth record with the code of the sixth. Both search paths have to return the one stored
    // first.
    Add(36111, 7, "同じ番号", "1", 0);
    for (bool indexed : {false, true}) {
        ds.SetIndexFieldNames(indexed ? "code" : "");
        EXPECT_EQ(ds.Lookup("code", 36111, "pmei")[0].AsString(), U("LED照明B")) << indexed;
        EXPECT_EQ(ds.Lookup("code", QStringLiteral("10770"), "cd")[0].AsInteger(), 2) << indexed;
        EXPECT_TRUE(ds.Lookup("code", 36112, "cd").empty()) << indexed;
        // Now the older 36111 is hidden, so a search through the index has to respect the filter
        // as the scan does.
        ds.SetFilter("cd = 7");
        ds.SetFiltered(true);
        EXPECT_EQ(ds.Lookup("code", 36111, "pmei")[0].AsString(), U("同じ番号")) << indexed;
        // The next pass needs the whole set again, or its first lookup would find the newer
        // record.
        ds.SetFiltered(false);
    }
}

TEST_F(MasterTest, EditsThroughTheRecordBuffer) {
    Field& mei = ds.FieldByName("mei");
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_THROW(mei.SetAsString("x"), DatabaseError);

    ds.SetRecNo(3);
    ds.Edit();
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    mei.SetAsString(U("配管工(一般)"));
    EXPECT_TRUE(ds.Modified());
    ds.Cancel();
    // Cancel brings back the value from before Edit, here the null SetUp left.
    EXPECT_TRUE(mei.IsNull());
    ds.Edit();
    mei.SetAsString(U("配管工(一般)"));
    ds.Next(); // moving posts the modified record
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    ds.Prior();
    EXPECT_EQ(mei.AsString(), U("配管工(一般)"));

    ASSERT_TRUE(ds.Append());
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    // A record being added has no number until it is posted.
    EXPECT_EQ(ds.RecNo(), -1);
    ds.First(); // an unmodified new record is dropped
    EXPECT_EQ(ds.RecordCount(), 9);

    ds.SetRecNo(2);
    // Insert puts the new record before the current one: 10550 takes place 2 and 10600 moves to 3.
    ASSERT_TRUE(ds.Insert());
    ds.FieldByName("code").SetAsInteger(10550);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(Codes(),
              (std::vector<int>{10503, 10550, 10600, 10770, 10950, 36101, 36111, 36128, 36129, 36110}));

    ds.SetRecNo(10);
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 9);
    // After deleting the last record the cursor falls back to the new last one; after deleting the
    // first, below, it stands on the record that followed.
    EXPECT_EQ(ds.RecNo(), 9);
    ds.SetRecNo(1);
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("code").AsInteger(), 10550);

    ds.EmptyDataSet();
    EXPECT_THROW(ds.Delete(), DatabaseError);
    ds.Edit(); // on an empty dataset: inserts
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.FieldByName("code").SetAsInteger(1);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
}

// A handler that returns false makes Append and Insert return false without throwing and before
// state or cursor change. Callers have to check the result, because setting a field afterwards
// throws.
TEST_F(MasterTest, ARefusedInsertLeavesTheDataSetBrowsing) {
    ds.SetRecNo(5);
    ds.BeforeInsert = [](ClientDataSet&) { return false; };
    EXPECT_FALSE(ds.Append());
    EXPECT_FALSE(ds.Insert());
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ds.RecordCount(), 9);
    EXPECT_EQ(ds.RecNo(), 5);
    EXPECT_THROW(ds.FieldByName("code").SetAsInteger(1), DatabaseError);
    // Records are still changed in place.
    ds.Edit();
    ds.FieldByName("tan").SetAsString("13000");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("tan").AsString(), "13000");
}

TEST_F(MasterTest, IndexVisitsRowsInNumericOrderKeepingTiesInStoredOrder) {
    ds.SetRecNo(2); // 10600
    ds.Edit();
    ds.FieldByName("code").SetAsInteger(36128); // ties with the 7th row, stored after it
    // mei is null in the other records, so this text tells the two equal codes apart.
    ds.FieldByName("mei").SetAsString("second");
    ds.Post();
    ds.SetRecNo(3); // 10770
    ds.SetIndexFieldNames("CODE");
    EXPECT_EQ(ds.FieldByName("code").AsInteger(), 10770); // the cursor stays on its record
    EXPECT_EQ(Codes(), (std::vector<int>{10503, 10770, 10950, 36101, 36110, 36111, 36128, 36128, 36129}));
    ds.SetRecNo(7); // of the two 36128, the edited record is stored second of all rows: it comes first
    EXPECT_EQ(ds.FieldByName("mei").AsString(), "second");
    ds.SetRecNo(8);
    EXPECT_TRUE(ds.FieldByName("mei").IsNull());

    // A posted key moves its record; the cursor follows it.
    ds.SetRecNo(1);
    ds.Edit();
    ds.FieldByName("code").SetAsInteger(99999);
    ds.Post();
    // 99999 is now the highest code, so the record goes from place 1 to place 9.
    EXPECT_EQ(ds.RecNo(), 9);

    ds.SetIndexFieldNames("");
    // The index changes only the order of visiting. Without it the rows come as stored, and the
    // edited record is still the first of them.
    EXPECT_EQ(Codes().front(), 99999);
    EXPECT_THROW(ds.SetIndexFieldNames("nosuch"), DatabaseError);
    // The index takes a single field; a list is refused.
    EXPECT_THROW(ds.SetIndexFieldNames("code;cd"), DatabaseError);
}

TEST_F(MasterTest, FiltersRowsByExpression) {
    // A filter and the codes it should let through, in stored order. In the first case 36111 and
    // 36128 pass by range and cd, 36129 lies above the range, and 36101 enters through the OR. In
    // the second, 10770 passes by its price, the two headings by their codes, and 10950 is out of
    // range despite its price. The bound 15000.0001 shuts out 36111, priced at exactly 15000, so
    // prices are compared to the fourth decimal.
    struct Case {
        const char* filter;
        std::vector<int> codes;
    } cases[] = {
        // a category of the electrical picker
        {"(([Code]>=36111) and ([Code]<=36128) and ([cd]>1)) OR ([Code]='36101')", {36101, 36111, 36128}},
        // the mechanical price grid: a text compared with an Integer field reads as a number
        {"((code>='10503')and(code<'10900')and((tan>0)or(bu>0)))OR((code='10503')or(code='10600'))",
         {10503, 10600, 10770}},
        {"code = 36101 Or CODE=36128", {36101, 36128}},
        {"not (cd > 1)", {10503, 10600, 36101, 36110}}, // a null cd fails the comparison: not(...) passes
        {"[pmei] = 'LED照明A'", {36101}},
        {"pmei <> 'LED照明A' and code >= 36000", {36111, 36128, 36129, 36110}},
        {"bu = 0.35", {36111}},
        {"tan >= 15000.0001", {10770, 36129}},
        {"  ", {10503, 10600, 10770, 10950, 36101, 36111, 36128, 36129, 36110}},
    };
    for (const auto& c : cases) {
        ds.SetFilter(U(c.filter));
        ds.SetFiltered(true);
        EXPECT_EQ(Codes(), c.codes) << c.filter;
        EXPECT_EQ(ds.RecordCount(), int(c.codes.size())) << c.filter;
        // Switched off so that the next text is set while no filter is in force.
        ds.SetFiltered(false);
    }
    EXPECT_EQ(ds.RecordCount(), 9);

    // A new filter text while filtered applies at once and goes to the first record.
    ds.SetFiltered(true);
    ds.SetFilter("cd = 2");
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(Codes(), (std::vector<int>{10770, 10950, 36111}));
}

TEST_F(MasterTest, AMalformedFilterThrowsAndTheFilterInForceStays) {
    ds.SetFilter("cd = 2");
    ds.SetFiltered(true);
    // Apart from broken syntax, the list has an unknown field, a text that does not read as a
    // number for an Integer field, and a comparison on a Blob.
    for (const char* bad :
         {"(code = 1", "code = ", "code >> 1", "code = 'abc", "[code = 1", "code 1", "and code = 1",
          "code = 1 cd", "code = 1.2.3", "code # 1", "nosuch = 1", "code = 'abc'", "gazo = 'x'"}) {
        EXPECT_THROW(ds.SetFilter(bad), DatabaseError) << bad;
        // A refused text must change nothing: the old filter text and its three rows remain.
        EXPECT_EQ(ds.Filter(), "cd = 2") << bad;
        EXPECT_EQ(ds.RecordCount(), 3) << bad;
    }
    try {
        ds.SetFilter("(code = 1");
    } catch (const DatabaseError& e) {
        // The text has nine characters, so the missing bracket is reported one past its end, at
        // 10.
        EXPECT_EQ(e.Message(), U("フィルタ式 \"(code = 1\" が不正です: ')' がありません (10 文字目)"));
    }
    // A text that names a missing field is refused when filtering is switched on.
    ds.SetFiltered(false);
    // While filtering is off the text is stored unchecked. The check comes with SetFiltered(true),
    // which throws and leaves filtering off.
    ds.SetFilter("nosuch = 1");
    EXPECT_THROW(ds.SetFiltered(true), DatabaseError);
    EXPECT_FALSE(ds.Filtered());
    EXPECT_EQ(ds.RecordCount(), 9);
}

// Filters nest to a depth of 100 brackets or NOTs; deeper is refused, not a stack overflow. A chain
// of any length is evaluated without recursing through it.
TEST_F(MasterTest, DeepFiltersAreRefusedAndLongChainsEvaluate) {
    // For NOT the closing text is empty, so repeating it adds nothing.
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + "code = 36101" + close.repeated(depth);
    };
    ds.SetFiltered(true);
    ds.SetFilter(nested(100, "(", ")"));
    EXPECT_EQ(Codes(), std::vector<int>{36101});
    // 100 NOTs cancel out in pairs, which leaves the plain comparison; the OR then adds 10503.
    ds.SetFilter(nested(100, "not ", "") + " or code = 10503");
    EXPECT_EQ(Codes(), (std::vector<int>{10503, 36101}));
    // Brackets and NOTs share one count: the last text has 1 + 50 × 2 = 101 levels. The 2000
    // unclosed brackets are reported as too deep, not as a missing bracket.
    for (const QString& deep : {nested(101, "(", ")"), nested(101, "not ", ""), nested(2000, "(", ""),
                                "(" + nested(50, "not (", ")") + ")"}) {
        try {
            ds.SetFilter(deep);
            ADD_FAILURE() << "accepted a filter nested too deep";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(U("括弧か NOT の入れ子が深過ぎます")))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Codes(), (std::vector<int>{10503, 36101}));
    }

    // No record has code 1, so the 200000 terms hold for every row and the last term alone selects
    // 10600. In the OR chain below the same number of terms fail, and the two at the end decide.
    QStringList terms(200000, "code <> 1");
    ds.SetFilter(terms.join(" and ") + " and code = 10600");
    EXPECT_EQ(Codes(), std::vector<int>{10600});
    terms.fill("code = 1");
    ds.SetFilter(terms.join(" or ") + " or code = 10600 or code = 36129");
    EXPECT_EQ(Codes(), (std::vector<int>{10600, 36129}));
}

// The breakdown layout: stored amounts, and the amount and man-days recalculated by the program's
// handler into internal calculated fields, summed by an aggregate.
class BreakdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds.AddFieldDef("No", FieldType::Integer);
        ds.AddFieldDef("code", FieldType::Integer);
        ds.AddFieldDef("tai", FieldType::String, 6);
        ds.AddFieldDef("su", FieldType::Currency);
        ds.AddFieldDef("tan", FieldType::Currency);
        ds.AddFieldDef("kin", FieldType::Currency);
        ds.AddFieldDef("bu", FieldType::Float);
        ds.AddCalculatedField("kin2", FieldType::Currency);
        ds.AddCalculatedField("nin2", FieldType::Float);
        // Runs once per posted or loaded record. It notes the state it is called in, so the tests
        // can check both the count and the InternalCalc state.
        ds.OnCalcFields = [this](ClientDataSet& d) {
            states.push_back(d.State());
            const Currency su = d.FieldByName("su").AsCurrency();
            // A line without a unit is a comment line and gets amounts of 0, not null.
            const bool priced = !d.FieldByName("tai").AsString().isEmpty();
            d.FieldByName("kin2").SetAsCurrency(priced ? su * d.FieldByName("tan").AsCurrency() : Currency());
            d.FieldByName("nin2").SetAsFloat(priced ? su.ToDouble() * d.FieldByName("bu").AsFloat() : 0.0);
            d.FieldByName("kin").SetAsInteger(-1); // a stored field: not kept from the calculation
        };
        sum = &ds.AddAggregate("SumKeiPi", "SUM(kin2)");
        sum->OnUpdate = [this](DataSetAggregate& a) {
            // An empty sum is noted as "null" to keep it apart from a sum of 0.
            updates.push_back(a.IsNull() ? "null" : a.AsString());
        };
        // Records are seen by No, whatever order they are added in.
        ds.SetIndexFieldNames("No");
        ds.CreateDataSet();
    }

    void Add(int no, int code, const char* tai, const char* su, const char* tan, double bu) {
        ASSERT_TRUE(ds.Append());
        ds.FieldByName("No").SetAsInteger(no);
        ds.FieldByName("code").SetAsInteger(code);
        ds.FieldByName("tai").SetAsString(U(tai));
        ds.FieldByName("su").SetAsString(su);
        ds.FieldByName("tan").SetAsString(tan);
        // The handler writes -1 into this field; reading 7 back shows that the stored value was
        // not overwritten.
        ds.FieldByName("kin").SetAsString("7");
        ds.FieldByName("bu").SetAsFloat(bu);
        ds.Post();
    }

    ClientDataSet ds{"CDSUchiNewM", 0};
    DataSetAggregate* sum = nullptr;
    std::vector<DataSetState> states;
    std::vector<QString> updates;
};

TEST_F(BreakdownTest, CalculatesFieldsOnPostAndSumsThemOverTheRowsInView) {
    EXPECT_TRUE(sum->IsNull());
    Add(2, 10503, "m", "12.5", "1000", 0.1);
    Add(1, 30100, "個", "3", "12000", 0.3);
    Add(3, 10988, "", "1", "500", 0); // a comment line: no unit, no amount
    // Three posts, three calculations.
    EXPECT_EQ(states, std::vector<DataSetState>(3, DataSetState::InternalCalc));
    EXPECT_EQ(ds.State(), DataSetState::Browse);

    ds.First();
    // No 1 was added second but comes first by the index: 3 × 12000 = 36000, and 3 × 0.3 = 0.9
    // man-days.
    EXPECT_EQ(ds.FieldByName("kin2").AsString(), "36000");
    EXPECT_DOUBLE_EQ(ds.FieldByName("nin2").AsFloat(), 0.9);
    EXPECT_EQ(ds.FieldByName("kin").AsString(), "7");
    EXPECT_TRUE(ds.FieldByName("kin2").Calculated());
    // 12.5 × 1000 = 12500, plus 36000, plus 0 for the comment line.
    EXPECT_EQ(sum->Value().AsCurrency().ToText(), "48500");
    EXPECT_EQ(updates.back(), "48500");

    ds.SetFilter("code < 30000");
    ds.SetFiltered(true);
    // The sum covers the rows in view: without code 30100, 12500 is left.
    EXPECT_EQ(sum->AsString(), "12500");
    ds.SetFiltered(false);

    ds.Last();
    ds.Edit();
    ds.FieldByName("tai").SetAsString(U("式"));
    ds.Post();
    // No 3 now has a unit and counts 1 × 500, so 48500 becomes 49000; deleting it takes the 500
    // off again.
    EXPECT_EQ(sum->AsString(), "49000");
    ds.Delete();
    EXPECT_EQ(sum->AsString(), "48500");
    sum->SetActive(false);
    // A switched-off aggregate reads as null, not as its last value.
    EXPECT_TRUE(sum->IsNull());
    sum->SetActive(true);
    ds.EmptyDataSet();
    EXPECT_EQ(updates.back(), "null");

    // An unsupported function is refused, and so is a sum over a text field.
    EXPECT_THROW(ds.AddAggregate("bad", "AVG(kin2)"), DatabaseError);
    EXPECT_THROW(ds.AddAggregate("bad", "SUM(tai)"), DatabaseError);
    EXPECT_EQ(ds.FindAggregate("sumkeipi"), sum);
}

TEST_F(BreakdownTest, LoadingRecalculatesAndSavingLeavesCalculatedFieldsOut) {
    Add(1, 30100, "個", "3", "12000", 0.3);
    const QByteArray packet = ds.SaveToBytes();
    // Calculated fields are not saved, since loading works them out again; kin is stored data and
    // goes out with its 7.
    EXPECT_FALSE(packet.contains("kin2"));
    EXPECT_TRUE(packet.contains("kin=\"7\""));

    // Forgets the call made by Add, so that the count below belongs to the load alone.
    states.clear();
    ds.EmptyDataSet();
    ds.LoadFromBytes(packet);
    EXPECT_EQ(states.size(), 1u);
    EXPECT_EQ(ds.FieldByName("kin2").AsString(), "36000");
    EXPECT_EQ(sum->AsString(), "36000");
    // Seven stored and two calculated fields: loading a packet without the latter does not remove
    // them.
    EXPECT_EQ(ds.FieldCount(), 9);

    // A handler that fails during a load leaves the dataset as it was.
    ds.EmptyDataSet();
    ds.OnCalcFields = [](ClientDataSet&) { throw DatabaseError("calc"); };
    EXPECT_THROW(ds.LoadFromBytes(packet), DatabaseError);
    EXPECT_EQ(ds.RecordCount(), 0);
    // The failed load must not leave the dataset in the InternalCalc state the handler ran in.
    EXPECT_EQ(ds.State(), DataSetState::Browse);
}

TEST(ClientDataSet, ClosedDataSetsRefuseWorkAndKeepTheirDefinitions) {
    ClientDataSet ds("cdsWork");
    EXPECT_THROW(ds.CreateDataSet(), DatabaseError); // no fields
    ds.AddFieldDef("No", FieldType::Integer);
    // Names that differ only in case count as the same field.
    EXPECT_THROW(ds.AddFieldDef("no", FieldType::Float), DatabaseError);
    EXPECT_THROW(ds.AddFieldDef("mei", FieldType::String), DatabaseError); // a text needs a width
    EXPECT_THROW(ds.First(), DatabaseError);
    EXPECT_THROW(ds.FieldByName("No").AsInteger(), DatabaseError);
    EXPECT_THROW(ds.Open(), DatabaseError); // no file
    // Unlike First, Eof does not throw on a closed dataset; it reports the end.
    EXPECT_TRUE(ds.Eof());
    ds.CreateDataSet();
    EXPECT_THROW(ds.AddFieldDef("x", FieldType::Integer), DatabaseError);
    ds.Append();
    ds.FieldByName("No").SetAsInteger(1);
    ds.Post();
    ds.Close();
    EXPECT_FALSE(ds.Active());
    // Creating again after Close needs no new definitions: the field is kept, the record is gone.
    ds.CreateDataSet();
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.FieldCount(), 1);
}

} // namespace
