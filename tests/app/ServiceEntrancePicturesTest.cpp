// The picture of the chosen service-entrance type is framed on the electrical page, the others lie
// flat: chosen by a double click on a picture (apartment houses) or by the receiving load (offices).
#include "trades/electrical/ElectricalFixture.h"

#include "platform/Colors.h"

#include <gtest/gtest.h>

namespace {

class ServiceEntrancePictures : public ElectricalFixture {
protected:
    void SetUp() override {
        ElectricalFixture::SetUp();
        startProgram();
    }
    // Every panel framed on the light yellow exactly when it is the expected one.
    void ExpectFramed(std::initializer_list<Panel*> panels, const Panel* framed, const QString& why) {
        for (Panel* p : panels) {
            EXPECT_EQ(p->Framed(), p == framed) << p->Name().toStdString() << " " << why.toStdString();
            EXPECT_EQ(p->Color(), ColorFromBgr(p == framed ? 0xE2FDFE : clBtnFace))
                << p->Name().toStdString();
        }
    }
};

TEST_F(ServiceEntrancePictures, AnApartmentHousesPictureDoubleClickedIsFramed) {
    Commit(0);
    TFm1& f = fm1();
    const std::initializer_list<Panel*> panels{&f.Panel51_1, &f.Panel51_2, &f.Panel51_3,
                                               &f.Panel51_4, &f.Panel51_5, &f.Panel51_6};
    const struct {
        Image* picture;
        Panel* framed;
    } cases[] = {{&f.Image51_2, &f.Panel51_2},
                 {&f.Image51_1, &f.Panel51_1},
                 {&f.Image51_4, &f.Panel51_4},
                 {&f.Image51_5, &f.Panel51_5},
                 {&f.Image51_6, &f.Panel51_6},
                 // The picture without a type of its own chooses the first type, on the first picture.
                 {&f.Image51_3, &f.Panel51_1}};
    for (const auto& c : cases) {
        c.picture->UserDblClick();
        ExpectFramed(panels, c.framed, c.picture->Name());
    }
}

TEST_F(ServiceEntrancePictures, AnOfficeFramesTheHighOrLowVoltageEntranceByItsLoad) {
    Commit(1);
    TFm1& f = fm1();
    const std::initializer_list<Panel*> panels{&f.Panel52_1, &f.Panel52_2};
    // 499 kW: the high-voltage entrance.
    ExpectFramed(panels, &f.Panel52_2, QStringLiteral("499 kW"));
    // Loads of 30 and 20 kW entered, the tab shown again: the low-voltage one.
    ASSERT_TRUE(f.tmsC511.UserEditCell(1, 2, QStringLiteral("30")));
    ASSERT_TRUE(f.tmsC511.UserEditCell(1, 3, QStringLiteral("20")));
    f.PageControl5.UserSelectTab(0);
    ASSERT_TRUE(f.PageControl5.UserSelectTab(6));
    ExpectFramed(panels, &f.Panel52_1, QStringLiteral("50 kW"));
    // The office's unused pictures are hidden with their panels.
    EXPECT_FALSE(f.Panel52_3.Visible());
}

} // namespace
