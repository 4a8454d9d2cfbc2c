#include "catalogue/DListAccess.h"
#include "platform/Errors.h"
#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"

#include <QLoggingCategory>

#include <limits>

namespace {

// A fresh program whose catalogue is built for a building use.
class DListAccess : public ProgramFixture {
protected:
    void build(const char* caption = "【集合住宅】") {
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(caption));
        dm1().GetRoomTypeIndex(QString());
        fm1().DList.Clear();
        fm1().BuildDList(fm1().DList);
    }
    const TDataRec& at(int index) { return fm1().DList.GetItem(index); }
    // Indexes of every entry of the block with the code, in catalogue order.
    std::vector<int> occurrences(int block, int code) {
        std::vector<int> found;
        for (int i = 0; i < fm1().DList.Count(); ++i)
            if (at(i).Serial / 1000 == block && at(i).Code == code) found.push_back(i);
        return found;
    }
    int serialOf(int block, int code) { return fm1().GetDListSerial(block, code, 0); }
    long long totalQty() {
        long long sum = 0;
        for (int i = 0; i < fm1().DList.Count(); ++i)
            sum += at(i).Qty;
        return sum;
    }
};

TEST_F(DListAccess, BuildsForTheBuildingUseOfThePanel) {
    build();
    EXPECT_EQ(fm1().DListSource.size(), fm1().DList.Count());
    // The apartment house's room lines follow the width the page layout gives the sanitary
    // grid, whatever width it stands at when the catalogue is built: 12 count lines.
    for (int designed : {28, 26}) {
        fm1().MOGrid31.SetColCount(designed);
        build();
        EXPECT_EQ(at(0).Code, 101);
        EXPECT_EQ(at(0).Name, QStringLiteral("個数 5LDK"));
        EXPECT_EQ(at(11).Name, QStringLiteral("個数 共用"));
        EXPECT_EQ(at(12).Code, 200);
    }

    build("【事務所】");
    EXPECT_EQ(at(0).Code, 200);
    EXPECT_EQ(fm1().GetDListVar(101), -1);
    EXPECT_GE(fm1().GetDListIndex(591, 30355, 0), 0);
    EXPECT_EQ(fm1().GetDListIndex(344, 10155, 0), -1);
}

TEST_F(DListAccess, ReadsByWorkItemAndCode) {
    build();
    EXPECT_EQ(fm1().GetDListQty(322, 10850, 0), 0);
    EXPECT_EQ(fm1().GetDListQty(322, 99999, 0), -1);
    EXPECT_EQ(fm1().GetDListQty(322, 0, 0), -1);
    EXPECT_EQ(fm1().GetDListVar(501), fm1().GetDListQty(100, 501, 0));
    EXPECT_EQ(fm1().GetDListVar(501), 0);
    EXPECT_EQ(fm1().GetDListVar(999), -1);
    QString name = QStringLiteral("old");
    fm1().GetDListName(322, 10850, 0, name);
    EXPECT_EQ(name, QStringLiteral("諸経費"));
    fm1().GetDListName(322, 99999, 0, name);
    EXPECT_TRUE(name.isEmpty());
    // The title of 321 lies in block 321 only; block 300 before it never answers for it.
    EXPECT_EQ(fm1().GetDListIndex(300, 10105, 0), -1);
    EXPECT_EQ(fm1().GetDListSerial(321, 10105, 0), 321001);
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(DListAccess, AfterSerialReachesTheLinesUnderASubHeading) {
    build();
    // Section 332 has the DVLP pipes under several sub-headings.
    const auto dvlp = occurrences(332, 11685);
    ASSERT_GE(dvlp.size(), 4u);
    EXPECT_EQ(fm1().GetDListIndex(332, 11685, 0), dvlp[0]);
    const int sewage = fm1().GetDListIndex(332, 10937, 0);
    const int grey = fm1().GetDListIndex(332, 10952, 0);
    EXPECT_EQ(fm1().GetDListIndex(332, 11685, at(sewage).Serial), sewage + 1);
    EXPECT_EQ(fm1().GetDListIndex(332, 11685, at(grey).Serial), grey + 1);
    // Past the last occurrence nothing qualifies.
    EXPECT_EQ(fm1().GetDListIndex(332, 11685, at(dvlp.back()).Serial), -1);
    EXPECT_EQ(fm1().GetDListIndex(332, 11685, at(dvlp.back()).Serial - 1), dvlp.back());

    // Section 531 appends 32321 in the suspended CVT family first and in the conduit family later.
    QString name;
    fm1().GetDListName(531, 32321, 0, name);
    EXPECT_EQ(name, QStringLiteral("CVT 14 吊り"));
    fm1().GetDListName(531, 32321, serialOf(531, 30935), name);
    EXPECT_EQ(name, QStringLiteral("CVT 14 管内"));
}

TEST_F(DListAccess, CountAnnotationAndQuantities) {
    build();
    const int line = fm1().GetDListIndex(463, 12224, 0);
    const QString plain = at(line).Name;
    fm1().AddDListQty(463, 12224, 99, 0, 5);
    EXPECT_EQ(at(line).Name, plain + QStringLiteral(" $5"));
    fm1().AddDListQty(463, 12224, 99, 0, 3);
    EXPECT_EQ(at(line).Name, plain + QStringLiteral(" $8"));
    fm1().SetDListQty(463, 12224, 99, 0, 2, QStringLiteral("ignored"));
    EXPECT_EQ(at(line).Name, plain + QStringLiteral(" $2"));
    EXPECT_EQ(at(line).Qty, 0);

    fm1().AddDListQty(463, 12224, 4, 0, 0);
    fm1().AddDListQty(463, 12224, 2, 0, -1);
    EXPECT_EQ(at(line).Qty, 6);
    EXPECT_EQ(at(line).Name, plain + QStringLiteral(" $2"));
    fm1().SetDListQty(463, 12224, 11, 0, 0, QString());
    EXPECT_EQ(at(line).Qty, 11);

    // An addition beyond 32 bits fails and leaves the quantity as it was.
    fm1().SetDListQty(463, 12224, std::numeric_limits<int>::max(), 0, 0, QString());
    EXPECT_THROW(fm1().AddDListQty(463, 12224, 1, 0, 0), RangeError);
    EXPECT_EQ(at(line).Qty, std::numeric_limits<int>::max());
}

TEST_F(DListAccess, SlotLinesTakeTheirWholeNameAndQuantity) {
    build("【事務所】");
    const auto panels = occurrences(541, 38030);
    ASSERT_EQ(panels.size(), 60u);
    fm1().SetDListQty(541, 38030, 7, 0, 1, QStringLiteral("電灯盤 L-1 $3"));
    fm1().SetDListQty(541, 38030, 2, at(panels[0]).Serial, 1, QStringLiteral("電灯盤 L-2"));
    EXPECT_EQ(at(panels[0]).Name, QStringLiteral("電灯盤 L-1 $3"));
    EXPECT_EQ(at(panels[0]).Qty, 7);
    EXPECT_EQ(at(panels[1]).Name, QStringLiteral("電灯盤 L-2"));
    EXPECT_EQ(at(panels[1]).Qty, 2);

    // The slot lines of 462 are rewritten one after the other by serial.
    int serial = serialOf(462, 10310) + 1;
    serial = fm1().SetDListRecord(serial, 10988, 0, QStringLiteral("【 事務室 】"));
    serial = fm1().SetDListRecord(serial, 22001, 3, QStringLiteral("PAC 5HP"));
    EXPECT_EQ(serial, 462004);
    const int first = fm1().DList.IndexOfSerial(462002);
    EXPECT_EQ(at(first).Code, 10988);
    EXPECT_EQ(at(first + 1).Name, QStringLiteral("PAC 5HP"));
    EXPECT_EQ(at(first + 1).Qty, 3);
    EXPECT_EQ(fm1().SetDListRecord(999999, 1, 1, QStringLiteral("x")), 999999);
}

TEST_F(DListAccess, SetsQuantityByNamePart) {
    build();
    const long long before = totalQty();
    fm1().SetDListQtyByName(322, QStringLiteral(" "), 5, 0);
    fm1().SetDListQtyByName(322, QString(), 5, 0);
    EXPECT_EQ(totalQty(), before);

    // The support line of the lined steel pipe under "( 住戸給水管 )", not the one under the
    // indoor heading before it.
    const int dwelling = serialOf(322, 10934);
    const int pipe = fm1().GetDListIndex(322, 11501, dwelling);
    fm1().SetDListQtyByName(322, QStringLiteral("同上支持材"), 12, at(pipe).Serial);
    const int support = fm1().GetDListIndex(322, 11522, dwelling);
    EXPECT_EQ(at(support).Qty, 12);
    EXPECT_EQ(totalQty(), before + 12);
    // The joint lines of section 325's pair pipes carry a half-width dot and are not found.
    fm1().SetDListQtyByName(325, QStringLiteral("同上継手・接合材"), 4, serialOf(325, 10936));
    EXPECT_EQ(fm1().GetDListQty(325, 11021, serialOf(325, 10936)), 0);
}

TEST_F(DListAccess, LookupWithoutCodeOrNameShowsNotFind) {
    EXPECT_EQ(fm1().GetDListIndex(322, -5, 0), -1); // an empty catalogue shows nothing
    EXPECT_TRUE(services().messages.Shown().empty());

    build();
    EXPECT_EQ(fm1().GetDListIndex(322, -5, 7), -1);
    fm1().AddDListQty(322, -1, 3, 0, 0);
    ASSERT_EQ(services().messages.Shown().size(), 2u);
    const MessageRequest& shown = services().messages.Shown().front();
    EXPECT_EQ(shown.text, QStringLiteral("★NotFind !!  / 項目ID= 322 / code= -5  / nid= 7"));
    EXPECT_EQ(shown.icon, MsgIcon::Confirmation);
    EXPECT_EQ(shown.buttons, QList<MsgButton>{MsgButton::OK});
    EXPECT_THROW(fm1().GetDListIndex(3000000, 101, 0), RangeError);
}

// The warnings of the catalogue-miss category, caught for one test.
class MissLog {
public:
    MissLog() {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("vam.catalogue.miss.warning=true"));
        m_previous = qInstallMessageHandler(&MissLog::handle);
    }
    ~MissLog() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    const QStringList& lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && QByteArray(context.category) == "vam.catalogue.miss") s_lines << text;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(DListAccess, QuantityForALineTheSectionLacksIsReportedAndDropped) {
    build();
    MissLog log;
    const long long before = totalQty();
    // The 6 kV section holds 32402 to 32405 only: a 22 mm² cable (32401) finds no line.
    fm1().AddDListQty(521, 32401, 120, 0, 0);
    fm1().SetDListQty(521, 32406, 40, 0, 0, QString());
    fm1().AddDListQty(521, 0, 5, 0, 0); // code 0 means "nothing to add" and is no miss
    fm1().AddDListQty(521, 32402, 15, 0, 0);
    EXPECT_EQ(totalQty(), before + 15);
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines().at(0).contains(QStringLiteral("AddDListQty")));
    EXPECT_TRUE(log.lines().at(0).contains(QStringLiteral("code=32401")));
    EXPECT_TRUE(log.lines().at(1).contains(QStringLiteral("SetDListQty")));
}

TEST(DListSelection, WhichEntriesABreakdownWrites) {
    struct Case {
        int item, code, qty;
        bool written;
    } cases[] = {
        {322, 11501, 0, false}, {322, 11501, 3, true},  {322, 11501, -2, false}, // material lines by quantity
        {322, 10850, 0, true},  {322, 10760, 0, true},  {322, 10851, 0, false},  // cost lines always
        {332, 10927, 0, true},  {332, 10969, 0, true},  {332, 10926, 0, false},  // the sub-heading window
        {332, 10970, 0, false}, {332, 10989, 0, false}, {332, 10989, 1, true},   // blanks on request
        {541, 30890, 0, true},  {541, 30891, 0, false}, {541, 30939, 0, true},   // electrical bounds
        {541, 30940, 0, false}, {541, 30921, 0, false}, {541, 10850, 0, true},
        {462, 24281, -1, true}, {462, 24281, 0, false}, {462, 10850, 0, true}, // any quantity but 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(dlist::IsBreakdownLine(c.item, c.code, c.qty), c.written)
            << c.item << " " << c.code << " " << c.qty;
    EXPECT_EQ(dlist::SectionEndCode(485), 10850);
    EXPECT_EQ(dlist::SectionEndCode(521), 30890);
}

TEST(CommaList, IndexOfAnItem) {
    struct Case {
        const char* item;
        const char* list;
        int index;
        int byPos;
    } cases[] = {
        {"tv", "TEL,TV,LAN", 2, -1}, // case is ignored only by the element comparison
        {"TV", "TEL,TV,LAN", 2, 2},
        {" T V", "TEL, TV　,LAN", 2, 2}, // half- and full-width blanks go first
        {"3L", "5L,4L,3L,2L,1L,1R,管,集,事,店", 3, 3},
        {"管", "5L,4L,3L,2L,1L,1R,管,集,事,店", 7, 7},
        {"L3", "5L,4L,3L,2L", -1, 2}, // found across two elements: the one it begins in
        {"a,b", "\"a,b\",c", 1, -1},
        {"x", "", -1, -1},
        {"", "TEL", -1, -1},
        {"Q", "TEL,TV,LAN", -1, -1},
    };
    for (const auto& c : cases) {
        const QString item = QString::fromUtf8(c.item), list = QString::fromUtf8(c.list);
        EXPECT_EQ(TFm1::CommaListIndex(item, list), c.index) << c.item << " in " << c.list;
        EXPECT_EQ(TFm1::CommaListIndexByPos(item, list), c.byPos) << c.item << " in " << c.list;
    }
}

TEST_F(DListAccess, FindsASiblingComponentByName) {
    EXPECT_EQ(fm1().IndexOfOwnerComponent(fm1().Label_ver, QStringLiteral("Panel_yoto")), 0);
    EXPECT_EQ(fm1().IndexOfOwnerComponent(fm1().Label_ver, QStringLiteral("Label_ver")), 1);
    EXPECT_EQ(fm1().IndexOfOwnerComponent(fm1().Label_ver, QStringLiteral("label_ver")), -1);
}

} // namespace
