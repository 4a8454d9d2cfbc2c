// Material texts by code from the masters, the picture field, and the remembered positions.
#include "support/MasterPackets.h"
#include "support/ProgramFixture.h"

#include <QBuffer>
#include <QImage>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The picture is encoded in memory, so the record carries real PNG bytes. Its 4 × 3 pixels are the
// size the picture test expects back from ShowBlobPicture, so change both together.
QByteArray PngBytes() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

class MasterLookups : public ProgramFixture {
protected:
    // Both master files go into the folder before DataModuleCreate runs, because the tests use the
    // masters right after it without loading them. Rows are reached by position as well as by
    // code: the tracking test needs four records or more in the mechanical master and two in the
    // electrical one.
    MasterLookups() {
        folder().writeFile(QStringLiteral("Vam_Data/ZaiDatM.xml"),
                           MasterPacket({{10503, 0, U("10503 ≪ 材料掛率 ≫"), U("≪ 材料掛率 ≫")},
                                         {11001, 11, U("11001 XPE 10A"), U("XPE 10A 被覆"),
                                          U("架橋ﾎﾟﾘｴﾁﾚﾝ管"), U("ｍ"), 980, 0.04, U("2台"), PngBytes()},
                                         {11002, 11, std::nullopt, U("XPE 13A 被覆")},
                                         {11003, 11, U("11003 XPE 16A"), U("XPE 16A 被覆")},
                                         {30000, 0, U("30000 機械側の境"), U("機械側")}}));
        folder().writeFile(QStringLiteral("Vam_Data/ZaiDatE.xml"),
                           MasterPacket({{30001, 11, U("30001 電気側の境"), U("電気側"), QString(), QString(),
                                          0, 0, U("12.5")},
                                         {30510, 0, U("30510 ≪ 材料掛率 ≫")}}));
        copyShippedPumpTables();
        dm1().DataModuleCreate();
    }
    // The text starts as "stale", so an empty result proves that the lookup cleared its output and
    // did not just leave it alone.
    QString pmei(int code, bool unfilter = true) {
        QString text = QStringLiteral("stale");
        dm1().LookupZaiPmei(code, unfilter, text);
        return text;
    }
};

TEST_F(MasterLookups, TakeTheTextsOfTheCodeFromItsMaster) {
    QString text;
    EXPECT_EQ(pmei(30000), U("30000 機械側の境")); // up to 30000 the mechanical master
    EXPECT_EQ(pmei(30001), U("30001 電気側の境"));
    EXPECT_EQ(pmei(11002), QString()); // a null pmei, no message
    EXPECT_EQ(pmei(12345), QString()); // not in the master, no message
    dm1().LookupZaiMei(11001, true, text);
    EXPECT_EQ(text, U("XPE 10A 被覆"));
    dm1().LookupZaiSiyo(11001, true, text);
    EXPECT_EQ(text, U("架橋ﾎﾟﾘｴﾁﾚﾝ管"));
    EXPECT_EQ(dm1().LookupZaiBikoNum(11001, true), 2);  // "2台"
    EXPECT_EQ(dm1().LookupZaiBikoNum(30001, true), 12); // "12.5": a half to the even neighbour
    EXPECT_EQ(dm1().LookupZaiBikoNum(11003, true), 0);  // no remark
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(MasterLookups, LeaveTheMasterOnItsFirstRecordAndUnfilteredWhenAsked) {
    ClientDataSet& master = dm1().CDSetNewM;
    // The filter hides code 11001. With unfilter false the lookup respects it and finds nothing;
    // with true it drops the filter, finds the record and goes back to record 1, although Last()
    // had moved the master to its end.
    master.SetFilter(QStringLiteral("code>11002"));
    master.SetFiltered(true);
    EXPECT_EQ(pmei(11001, false), QString()); // filtered out, and the filter stays
    EXPECT_TRUE(master.Filtered());
    master.Last();
    EXPECT_EQ(pmei(11001, true), U("11001 XPE 10A"));
    EXPECT_FALSE(master.Filtered());
    EXPECT_EQ(master.RecNo(), 1);
}

TEST_F(MasterLookups, AFailingLookupShowsOneMessageAndGivesNothing) {
    dm1().CloseMasterM();
    EXPECT_EQ(pmei(11001), QString());
    EXPECT_EQ(dm1().LookupZaiBikoNum(11001, true), 0);
    // Two lookups have failed by now, the text one and the remark one, so two messages are due.
    // ASSERT ends the test here when they are absent, since front() of an empty list is undefined.
    ASSERT_EQ(services().messages.Shown().size(), 2u);
    const MessageRequest& shown = services().messages.Shown().front();
    EXPECT_EQ(shown.text, U("材料ﾌｧｲﾙ Code=11001 で読込みｴﾗｰ"));
    EXPECT_EQ(shown.icon, MsgIcon::Confirmation);
    EXPECT_EQ(shown.buttons, QList<MsgButton>{MsgButton::OK});
    EXPECT_TRUE(shown.positioned);
}

TEST_F(MasterLookups, FindTheBlobFieldAndShowTheCurrentPicture) {
    QString name = QStringLiteral("x"), type = QStringLiteral("x");
    EXPECT_EQ(TDM1::FindBlobField(&dm1().CDSetNewM, name, type), 9);
    EXPECT_EQ(name, QStringLiteral("gazo"));
    EXPECT_EQ(type, QStringLiteral("ftBlob"));
    // An index of 0 does not tell whether a blob was found. Without one the name is that of a
    // field and the type is empty; for a null data set the name is empty too. A caller has to look
    // at the type.
    EXPECT_EQ(TDM1::FindBlobField(&dm1().CDSUchiNewM, name, type), 0);
    EXPECT_EQ(name, QStringLiteral("No"));
    EXPECT_EQ(type, QString());
    EXPECT_EQ(TDM1::FindBlobField(nullptr, name, type), 0);
    EXPECT_EQ(name, QString());

    ClientDataSet& master = dm1().CDSetNewM;
    master.Locate(QStringLiteral("code"), 11002); // no picture: nothing changes
    dm1().ShowBlobPicture(&master, QStringLiteral("gazo"));
    EXPECT_TRUE(fm1().DBImage2.Picture().isNull());
    master.Locate(QStringLiteral("code"), 11001);
    dm1().ShowBlobPicture(&master, QStringLiteral("mei")); // not a blob
    EXPECT_TRUE(fm1().DBImage2.Picture().isNull());
    dm1().ShowBlobPicture(&master, QStringLiteral("gazo"));
    EXPECT_EQ(fm1().DBImage2.Picture().size(), QSize(4, 3));
}

TEST_F(MasterLookups, RememberTheRecordShownWhileTracking) {
    dm1().CDSetNewM.SetRecNo(3);
    // Tracking is still off, so this move leaves the remembered position at 1. Once ZaiTrackM is
    // set, a move to record 4 is stored, and that 4 outlives the move made after tracking ends.
    EXPECT_EQ(dm1().ZaiRecNoM, 1);
    dm1().ZaiTrackM = true;
    dm1().CDSetNewM.SetRecNo(4);
    EXPECT_EQ(dm1().ZaiRecNoM, 4);
    dm1().CDSetNewE.SetRecNo(2); // the other master is not tracked
    EXPECT_EQ(dm1().ZaiRecNoE, 1);
    dm1().ZaiTrackM = false;
    dm1().CDSetNewM.SetRecNo(2);
    EXPECT_EQ(dm1().ZaiRecNoM, 4);
}

} // namespace
