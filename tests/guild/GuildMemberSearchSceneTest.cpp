// @file The member search form and its result on the development layouts against the loopback
// server: the conditions each alone search, the empty form is refused, the result's pages, the
// invitation and the refreshed list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearch.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearch.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearchResult.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "engine/ui/CCTableViewCell.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using P = devlayouts::GuildMemberPoints;
using Work::GuildWork;
using apitest::okReply;
using testsupport::LoopbackReply;
using Result = CCBSceneGuildMemberSearchResult;

// Scene ids as open() takes them. A successful search asks for 12151, the id under which the
// result tests open their scene.
constexpr int kSearch = 12150;
constexpr int kGuidance = 12100;

class GuildMemberSearchSceneTest : public guildtest::GuildSceneTest {
 protected:
  CCBSceneGuildMemberSearch* openForm() {
    m_form = open<CCBSceneGuildMemberSearch>(kSearch, kGuidance);
    return m_form;
  }
  // The tap comes first so that the name box is being edited when the dialog's result arrives; a
  // frame then passes before the form is used again.
  void typeName(const std::string& text) {
    m_finger.tap(m_form->getForm()->getNameBox());
    nativeSetEditTextDialogResult(text.c_str());
    testsupport::advanceFrames(1);
  }
  // The picker buttons share one x, so the y alone decides which picker opens.
  void choose(float buttonY, int row) {
    m_finger.tap(CCPoint(P::kFormButtonX, buttonY));
    choosePickerRow(row);
  }
  void search() {
    m_finger.tap(CCPoint(P::kFormSubmitX, P::kFormSubmitY));
    testsupport::advanceSeconds(0.5f);
  }

  // Set by openForm() and dereferenced unchecked by typeName(), so a test asserts the opened form
  // before using the helpers.
  CCBSceneGuildMemberSearch* m_form { nullptr };
};

TEST_F(GuildMemberSearchSceneTest, AnEmptyFormIsRefused) {
  ASSERT_NE(nullptr, openForm());
  EXPECT_STREQ("指定なし", m_form->getForm()->getDirectionLabel()->getString());
  EXPECT_STREQ("指定なし", m_form->getForm()->getExpLabel()->getString());
  search();
  EXPECT_EQ("メンバー名・活動方針・経験\nのいずれかを指定してください。", popupText(topPopup()));
  // No scene was asked for, which shows that the refusal comes before the change to the result
  // scene.
  EXPECT_TRUE(m_asked.empty());
}

TEST_F(GuildMemberSearchSceneTest, EachConditionAloneSearches) {
  // A button of 0 leaves the pickers alone, and -1 is the stored value for a condition not given.
  // Policy row 3 stores 3 but experience row 1 stores 0, because experience types start at 0 below
  // the "指定なし" row.
  const struct {
    const char* what;
    std::string name;
    float button;
    int row;
    int policy, experience;
    const char* label;
  } cases[] = {
    { "name", "ミナ", 0, 0, -1, -1, nullptr },
    { "policy", "", P::kFormPolicyY, 3, 3, -1, "まったり" },
    { "experience", "", P::kFormExperienceY, 1, -1, 0, "経験なし" },
  };
  for (const auto& c : cases) {
    // Each case opens a new form, so an earlier name or choice is not on screen. Expecting exactly
    // one id in m_asked also relies on the list being empty again after opening.
    ASSERT_NE(nullptr, openForm()) << c.what;
    if (!c.name.empty()) typeName(c.name);
    if (c.button > 0) choose(c.button, c.row);
    if (c.label) {
      // The comparison of floats is exact because the case holds a copy of the same constant.
      CCLabelTTF* label = c.button == P::kFormPolicyY ? m_form->getForm()->getDirectionLabel()
                                                      : m_form->getForm()->getExpLabel();
      EXPECT_STREQ(c.label, label->getString()) << c.what;
    }
    search();
    EXPECT_EQ((std::vector<int> { 12151 }), m_asked) << c.what;
    // The manager is shared and outlives the form, so a search must overwrite all conditions:
    // after the policy case stored 3, the experience case has to find -1 there again.
    const TGuildMemberSearchParam stored = GuildManager::sharedManager()->getMemberSearchParams();
    EXPECT_EQ(c.name, stored.name) << c.what;
    EXPECT_EQ(c.policy, stored.policyType) << c.what;
    EXPECT_EQ(c.experience, stored.experienceType) << c.what;
    EXPECT_EQ(0, stored.offset) << c.what;
    EXPECT_EQ(Work::kGuildRequestInviteSearch, GuildManager::sharedManager()->getSearchParams().requestType) << c.what;
  }
}

// The waiting players' answer: `users` rows of (user id, policy type) and the total.
std::string awaitReply(const std::vector<std::pair<int, int>>& users, int total) {
  // The comma goes before each row but the first, so no users gives a valid empty list. The total
  // is independent of the rows, which lets two players stand for a list of 31. Offense 100 and
  // defense 50 are fixed and add up to the 150 checked later.
  std::string rows;
  for (const auto& [userId, policy] : users) {
    rows += std::string(rows.empty() ? "" : ",") + "{\"userId\":" + std::to_string(userId) +
            ",\"policyType\":" + std::to_string(policy) + ",\"experienceType\":2,\"comment\":\"\",\"userDetail\":"
            "{\"userId\":" + std::to_string(userId) + ",\"name\":\"P" + std::to_string(userId) +
            "\",\"level\":12,\"totalOffense\":100,\"totalDefense\":50}}";
  }
  return okReply("\"totalCount\":" + std::to_string(total) + ",\"awaitList\":[" + rows + "]");
}

class GuildMemberSearchResultTest : public guildtest::GuildSceneTest {
 protected:
  // The conditions and the reply must be in place before the scene opens, since opening it sends
  // the search. The pumps carry the answer back and the extra frame lets the table take it up.
  Result* openResult(const std::string& answer, int offset = 0) {
    GuildManager::sharedManager()->setMemberSearchParams("ミナ", -1, 2, offset);
    m_server.setReply(pathOf(GuildWork::kInviteSearch), LoopbackReply::json(answer));
    m_result = open<Result>(12151, kSearch);
    pump(3);
    testsupport::advanceFrames(1);
    return m_result;
  }
  size_t searches() const { return m_server.sendCount(pathOf(GuildWork::kInviteSearch)); }
  // Null when the table has no cell at that index or the row's tagged child is not a status cell,
  // so tests assert the result before reading labels.
  CCBPartsGuildMemberStatusCell* cellAt(unsigned index) const {
    CCTableViewCell* row = m_result->getTable()->cellAtIndex(index);
    return row ? dynamic_cast<CCBPartsGuildMemberStatusCell*>(row->getChildByTag(GuildTableRows::kCellTag)) : nullptr;
  }

  Result* m_result { nullptr };
};

TEST_F(GuildMemberSearchResultTest, TheStoredConditionsAreSentAndThePagesFollowTheTotal) {
  // Offset 40 would start a fifth page, but 31 players fill four, so the page shown is expected to
  // be 4, the last.
  ASSERT_NE(nullptr, openResult(awaitReply({ { 70, 3 }, { 71, 7 } }, 31), 40));
  CCDictionary* body = bodyOf(pathOf(GuildWork::kInviteSearch));
  EXPECT_EQ("ミナ", apitest::textOf(body, "name"));
  // A policy of -1 is left out of the request altogether, not sent as a number.
  EXPECT_EQ("absent", apitest::kindOf(body ? body->objectForKey("policyType") : nullptr)) << "any policy";
  EXPECT_EQ(2.0, apitest::numberOf(body, "experienceType"));
  EXPECT_EQ(40.0, apitest::numberOf(body, "offset"));
  EXPECT_EQ(4, m_result->getPages().count);
  EXPECT_EQ(4, m_result->getPages().current);
  EXPECT_EQ(3, m_result->getRowCount()) << "two players and the pager";

  CCBPartsGuildMemberStatusCell* first = cellAt(0);
  CCBPartsGuildMemberStatusCell* second = cellAt(1);
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  EXPECT_STREQ("P70", first->getLabel("ccbLabelUserName_")->getString());
  EXPECT_STREQ("総戦闘力：150", first->getLabel("ccbLabelAtkPoint_")->getString());
  EXPECT_STREQ("希望活動方針：まったり", first->getLabel("ccbLabelUserLike_")->getString());
  EXPECT_STREQ("経験：中級者", first->getLabel("ccbLabelUserExp_")->getString());
  EXPECT_STREQ("希望活動方針：未設定", second->getLabel("ccbLabelUserLike_")->getString()) << "policy 7 is unknown";

  // The page shown sends nothing; another page sends its offset.
  m_result->pagerPageChanged(nullptr, 4);
  // The count stays at the one search made on opening.
  EXPECT_EQ(1u, searches());
  m_result->pagerPageChanged(nullptr, 2);
  pump(3);
  EXPECT_EQ(2u, searches());
  // Index 1 is the second request. Page 2 starts after ten players, so its offset is (2 - 1) * 10
  // = 10.
  EXPECT_EQ(10.0, apitest::numberOf(bodyOf(pathOf(GuildWork::kInviteSearch), 1), "offset"));
  // The new offset is also stored in the manager beside the other conditions, so they stay in step
  // with the page on screen.
  EXPECT_EQ(10, GuildManager::sharedManager()->getMemberSearchParams().offset);
}

TEST_F(GuildMemberSearchResultTest, AnEmptyAnswerHasNoPagerRow) {
  ASSERT_NE(nullptr, openResult(awaitReply({}, 0)));
  // The pager adds a row only when there are players, even though the page count rule gives 1 for
  // a total of zero.
  EXPECT_EQ(0, m_result->getRowCount());
  EXPECT_EQ(0u, m_result->getTable()->getContainer()->getChildrenCount());
}

TEST_F(GuildMemberSearchResultTest, AnInvitationIsConfirmedSentAndTheListSearchedAgain) {
  ASSERT_NE(nullptr, openResult(awaitReply({ { 70, 3 } }, 1)));
  CCBPartsGuildMemberStatusCell* cell = cellAt(0);
  ASSERT_NE(nullptr, cell);
  // The reply is registered before the tap, so it is ready once the confirmation sends the
  // request.
  m_server.setReply(pathOf(GuildWork::kInviteRequest), LoopbackReply::json(okReply()));
  m_finger.tap(cell->getNode("ccbBtnConfirm_"));
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* ask = topPopup();
  ASSERT_NE(nullptr, ask);
  EXPECT_EQ("勧誘しますか？", popupText(ask));
  nextRequest();
  answerPopup(ask, PopupMasterTypes::kPositive);
  pump(3);
  testsupport::advanceFrames(1);
  // An assertion, because the body and the popup read next exist only if the invitation went out.
  ASSERT_EQ(1u, m_server.sendCount(pathOf(GuildWork::kInviteRequest)));
  CCDictionary* body = bodyOf(pathOf(GuildWork::kInviteRequest));
  // The answer carried the user id as a number, but the invitation must send it as a string.
  EXPECT_EQ("string", apitest::kindOf(body ? body->objectForKey("targetUserId") : nullptr));
  EXPECT_EQ("70", apitest::textOf(body, "targetUserId"));
  EXPECT_EQ("勧誘しました", popupText(topPopup()));
  nextRequest();
  // Closing the notice is what starts the new search: one on opening plus this one makes two.
  answerPopup(topPopup(), PopupMasterTypes::kNeutral);
  pump(3);
  EXPECT_EQ(2u, searches());
}

}  // namespace
