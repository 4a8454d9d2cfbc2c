#include "platform/RadioButton.h"
#include "platform/RadioButtonGroup.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LayoutButtons {
    QStringList log;
    RadioButtonGroup kind0;
    RadioButtonGroup outlets;
    RadioButton rbtn1{"RBtn_1", 101}, rbtn2{"RBtn_2", 102}, rbtn4{"RBtn_4", 104};
    RadioButton con1{"Con1"}, con2{"Con2"};

    LayoutButtons() {
        for (RadioButton* b : {&rbtn1, &rbtn2, &rbtn4})
            b->SetGroup(&kind0);
        for (RadioButton* b : {&con1, &con2})
            b->SetGroup(&outlets);
        for (RadioButton* b : {&rbtn1, &rbtn2, &rbtn4, &con1, &con2})
            b->OnClick = [this, b] { log.append(b->Name()); };
    }
};

} // namespace

TEST(RadioButtonGroup, CheckingOneUnchecksTheOthersOfItsGroupOnly) {
    LayoutButtons f;
    f.rbtn1.SetChecked(true);
    f.con1.SetChecked(true);
    f.rbtn4.UserClick();
    EXPECT_FALSE(f.rbtn1.Checked());
    EXPECT_TRUE(f.rbtn4.Checked());
    EXPECT_TRUE(f.con1.Checked()); // another group
    EXPECT_EQ(f.kind0.CheckedButton(), &f.rbtn4);
    // The unchecked buttons run no click; clicking the checked button again runs nothing.
    f.rbtn4.UserClick();
    EXPECT_EQ(f.log, (QStringList{"RBtn_1", "Con1", "RBtn_4"}));
    // Unchecking by program runs nothing and leaves the group without a checked button.
    f.rbtn4.SetChecked(false);
    EXPECT_EQ(f.kind0.CheckedButton(), nullptr);
    EXPECT_EQ(f.log.size(), 3);
}

// The building-type handler checks the n-th button of its page from inside a button's click: the
// nested check runs its own click once and the chain ends.
TEST(RadioButtonGroup, ClickHandlerCheckingAnotherButtonOfTheGroup) {
    LayoutButtons f;
    f.rbtn1.OnClick = [&] {
        f.log.append("RBtn_1");
        f.rbtn2.SetChecked(true);
    };
    f.rbtn1.UserClick();
    EXPECT_EQ(f.log, (QStringList{"RBtn_1", "RBtn_2"}));
    EXPECT_FALSE(f.rbtn1.Checked());
    EXPECT_TRUE(f.rbtn2.Checked());
}

TEST(RadioButtonGroup, ButtonsAndGroupsMayBeDestroyedInEitherOrder) {
    auto group = std::make_unique<RadioButtonGroup>();
    auto first = std::make_unique<RadioButton>("Con1");
    RadioButton second("Con2");
    first->SetGroup(group.get());
    second.SetGroup(group.get());
    first.reset();
    ASSERT_EQ(group->Buttons().size(), 1u);
    second.SetChecked(true);
    group.reset();
    EXPECT_EQ(second.Group(), nullptr);
    second.SetChecked(false);
    second.SetChecked(true); // no group left to walk
    EXPECT_TRUE(second.Checked());
}
