// The stand-in CAD's user read from a script: each line one answer, given in turn.

#include <gtest/gtest.h>

#include "base/errors.h"
#include "standin/cad/user_script.h"

namespace kelvo::standin {

using cadmodel::Point3;
namespace {

TEST(UserScript, EachLineIsOneAnswerInTurn) {
  const auto steps = ParseUserScript(
      u"# the sample's stations\r\n"
      u"window -35000,12000 -33000,13000.5\n"
      u"\n"
      u"point 1.5,-2\n"
      u"point 1,2,3\n"
      u"entity 2F 4,5\n"
      u"entity 30\n"
      u"type _int\n"
      u"cancel\n"
      u"close\n");
  // Ten lines give eight steps, since the comment and the empty line are skipped. Both kinds of
  // line ending are accepted, and a point without z gets z = 0.
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].action.kind, UserAction::Kind::SelectWindow);
  EXPECT_EQ(steps[0].action.point, (Point3{-35000, 12000, 0}));
  EXPECT_EQ(steps[0].action.corner, (Point3{-33000, 13000.5, 0}));
  EXPECT_EQ(steps[1].action.point, (Point3{1.5, -2, 0}));
  EXPECT_EQ(steps[2].action.point, (Point3{1, 2, 3}));
  EXPECT_EQ(steps[3].action.kind, UserAction::Kind::PickEntity);
  EXPECT_EQ(steps[3].action.handles, std::vector<std::u16string>{u"2F"});
  EXPECT_EQ(steps[3].action.point, (Point3{4, 5, 0}));
  // An entity may be named without a point.
  EXPECT_EQ(steps[4].action.handles, std::vector<std::u16string>{u"30"});
  EXPECT_EQ(steps[5].action.kind, UserAction::Kind::Type);
  EXPECT_EQ(steps[5].action.text, u"_int");
  EXPECT_EQ(steps[6].action.kind, UserAction::Kind::Cancel);
  EXPECT_FALSE(steps[6].close);
  // Closing is a flag of the step, separate from the kind of its action.
  EXPECT_TRUE(steps[7].close);
}

TEST(UserScript, ALineThatIsNoAnswerNamesItsNumber) {
  for (const char16_t* text : {u"cancel\npoint 1\n", u"cancel\npoint 1,2,3,4\n", u"cancel\nwindow 1,2\n",
                               u"cancel\npoint 1,x\n", u"cancel\nclick 1,2\n", u"cancel\nclose now\n"}) {
    try {
      ParseUserScript(text);
      ADD_FAILURE() << "read without complaint";
    } catch (const KelvoError& e) {
      EXPECT_NE(e.message().find(u"2 行目"), std::u16string::npos);
    }
  }
}

TEST(UserScript, ThePlayerCancelsWhenTheScriptIsOverAndTellsOfAClose) {
  int closes = 0;
  ScriptPlayer player(ParseUserScript(u"close\npoint 1,2\n"), [&] { ++closes; });
  // The close step uses up this answer: the callback runs and the prompt is cancelled, and the
  // pick comes only with the next question.
  EXPECT_EQ(player.Answer({}).kind, UserAction::Kind::Cancel);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(player.Answer({}).kind, UserAction::Kind::PickPoint);
  EXPECT_EQ(player.Answer({}).kind, UserAction::Kind::Cancel);
  // Running out of steps cancels without reporting another close.
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace kelvo::standin
