// @file The card detail page, the compact detail and the skill row: what they show of fixture
// rows, the lock against the loopback server, and the web pages' card-detail popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/ccb/parts/card/CCBPartsCardDetail.h"
#include "Classes/ccb/parts/card/CCBPartsCardDetailOwner.h"
#include "Classes/ccb/parts/card/CCBPartsCardDetailSmall.h"
#include "Classes/ccb/parts/card/CCBPartsCardDetailSmallDelegate.h"
#include "Classes/ccb/parts/card/CCBPartsCardSkillDetail.h"
#include "Classes/ccb/parts/card/CCBPartsCellDeckSkill.h"
#include "Classes/ccb/parts/card/CardDetailLook.h"
#include "Classes/ccb/parts/card/CardPartsFeature.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/WebViewUtil.h"
#include "platform/FeatureServices.h"
#include "tests/cardparts/CardPartsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace cardpartstest {
namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// The card detail screen as the page sees it.
class Owner : public CCNode, public CCBPartsCardDetailOwner {
 public:
  void updateDisplay() override { ++updates; }
  // Keeps every value in order, so a test can check how often the page asked as well as what it
  // asked for.
  void setHideUnderButton(bool hide) override { hidden.push_back(hide); }
  int updates { 0 };
  std::vector<bool> hidden;
};

bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class CardDetailTest : public CardPartsTest {
 protected:
  // Builds scene, owner, plain node, page. The owner is not handed to the page by any call here;
  // it is found two levels above it, with a node between them that is not an owner.
  void SetUp() override {
    CardPartsTest::SetUp();
    m_owner = new Owner();
    m_owner->init();
    scene()->addChild(m_owner);
    // new leaves one reference and addChild takes another; giving up the first makes the scene the
    // holder, so m_owner stays valid as long as it is in the scene.
    m_owner->release();
    CCNode* holder = CCNode::create();
    m_owner->addChild(holder);
    m_page = CCBPartsCardDetail::createFromCCB();
    // A fatal failure in SetUp keeps the test body from running, so the tests use m_page without
    // checking it.
    ASSERT_NE(nullptr, m_page);
    holder->addChild(m_page);
  }
  // The page's own call takes just the type; which card to show travels through the shared
  // GameDataManager and must be set there first. An owned card is chosen by its user card id, a
  // master card by cardId.
  void show(const char* userCardId, int cardId = 0, CCBPartsCardDetail::ECardDetailType type = CCBPartsCardDetail::TYPE_NORMAL) {
    Data::GameDataManager::sharedManager()->setCardDetailData(userCardId, static_cast<uint32_t>(cardId));
    m_page->setCardDetailData(type);
  }
  // The marker text makes a wrong member name fail as a readable comparison instead of a null
  // access.
  std::string text(const char* member) const {
    CCLabelTTF* found = m_page->label(member);
    return found ? found->getString() : "(missing)";
  }
  // A member that is not found counts as not visible. The flag is the node's own and says nothing
  // about its parents.
  bool visible(const char* member) const {
    CCNode* found = m_page->node(member);
    return found && found->isVisible();
  }
  // The cost labels have no member names; they carry consecutive tags from kCostLabelTag, one for
  // each step from 0.
  std::string cost(int step) const {
    auto* found = dynamic_cast<CCLabelTTF*>(m_page->getCostDownNode()->getChildByTag(CCBPartsCardDetail::kCostLabelTag + step));
    return found ? found->getString() : "(missing)";
  }
  // Copies the child pointers into a vector, so the list does not change when the scene does.
  // getChildren() may be null for a node without children, hence the guard in the loop. Tests take
  // back() as the child added last, which is where a new popup is found.
  static std::vector<CCNode*> children(CCNode* node) {
    std::vector<CCNode*> list;
    CCArray* all = node->getChildren();
    for (unsigned i = 0; all && i < all->count(); ++i) list.push_back(static_cast<CCNode*>(all->objectAtIndex(i)));
    return list;
  }

  Owner* m_owner { nullptr };
  CCBPartsCardDetail* m_page { nullptr };
};

TEST_F(CardDetailTest, AnOwnedCardShowsItsFiguresBondBonusesCostsAndSupportRate) {
  // Bond limit 260 is two steps of 80 above the initial 100, so this card takes the rates whose
  // key ends in 2. Level 20 is the maximum of the stage 1 row.
  IUserCard awakened = ownedCard("uc-1", 1, 20, 1999, 260);  // at its maximum level; two converge steps
  awakened.skillLevel = 2;
  awakened.offense = 850;
  awakened.defense = 700;
  awakened.cardBelovedOffenseBonus = 15;
  insertCard(awakened);
  insertCard(ownedCard("uc-2", 0, 3, 250, 100));
  show("uc-1");
  EXPECT_EQ("覚醒", text("ccbLabelName_"));
  EXPECT_EQ("SR", text("ccbLabelRarity_"));
  EXPECT_EQ("普通", text("ccbLabelGrowUpType_"));
  EXPECT_EQ("20/20", text("ccbLabelLevel_"));
  // Full because of the level; the experience of 1999 plays no part at the maximum.
  EXPECT_EQ("100%", text("ccbLabelGrowUp_"));
  EXPECT_EQ("850", text("ccbLabelAtk1_"));
  EXPECT_EQ("(+15)", text("ccbLabelAtk2_"));
  EXPECT_TRUE(visible("ccbLabelAtk2_"));
  EXPECT_FALSE(visible("ccbLabelDef2_")) << "a bonus of 0 stays hidden";
  // The 2 is the card's own level, the 5 the maximum in its evolution row.
  EXPECT_EQ("2 / 5", text("ccbLabelSkillLevel_"));
  EXPECT_TRUE(visible("ccbSpritePartner_"));
  // The counter rate for two steps is 30 and the ordinary support rate 20, so the figure shows
  // which key was read.
  EXPECT_EQ("30%", text("ccbLabelSupportSkillLevel_")) << "a counter support skill takes the counter rate";
  EXPECT_EQ("守りの構え", text("ccbLabelSupportSkillName_"));
  EXPECT_FALSE(visible("ccbLabelSupportNotice_"));
  // The fixture's rows cost 8 less the step: 8, 7, 6, 5 for steps 0 to 3.
  EXPECT_EQ("8", cost(0));
  EXPECT_EQ("5", cost(3));
  EXPECT_EQ("-", cost(4)) << "fewer than six cost rows leave the rest empty";
  EXPECT_EQ("-", cost(5));
  // The awakened skill puts the effect held before awakening first.
  ASSERT_NE(nullptr, m_page->getSkillDetail());
  // Skill 301 stores effect 32 before effect 31. The page turns them round, because 31 is the
  // effect that skill 300 already had at stage 0.
  EXPECT_STREQ("攻撃アップ", m_page->getSkillDetail()->getFirstLabel()->getString());
  EXPECT_STREQ("防御ダウン", m_page->getSkillDetail()->getSecondLabel()->getString());

  // The same page is filled again, so whatever the first card showed, such as the partner mark,
  // has to be taken back.
  show("uc-2");
  EXPECT_EQ("3/10", text("ccbLabelLevel_"));
  EXPECT_EQ("50%", text("ccbLabelGrowUp_"));
  EXPECT_FALSE(visible("ccbSpritePartner_"));
  // A skill level of 0 is shown as a dash without the maximum.
  EXPECT_EQ("ー", text("ccbLabelSkillLevel_"));
  // Its bond limit is still the initial 100, which makes zero converge steps.
  EXPECT_TRUE(sameColour(CardDetailLook::kGreyText, m_page->label("ccbLabelSupportSkillName_")->getColor()))
      << "no converge step yet: the support skill is greyed";
  EXPECT_TRUE(visible("ccbLabelSupportNotice_"));
  EXPECT_FALSE(visible("ccbLabelSupportSkillLevel_"));
  // Before awakening the awakened skill's other effect is shown greyed on the second line.
  EXPECT_STREQ("防御ダウン", m_page->getSkillDetail()->getSecondLabel()->getString());
  EXPECT_TRUE(sameColour(CardDetailLook::kGreyText, m_page->getSkillDetail()->getSecondLabel()->getColor()));
  // Neither of the two owned cards made the page speak to its owner about the buttons.
  EXPECT_TRUE(m_owner->hidden.empty());
}

TEST_F(CardDetailTest, AMasterCardWithoutAStageZeroRowShowsItsPreEvolvedFormAndHidesTheButtons) {
  // Card 200 has a row for stage 1 and none for stage 0. The name expected below is that of card
  // 201, which shares its limit-break group 9 and holds the stage 0 row.
  show("", 200);
  EXPECT_EQ("分岐前", text("ccbLabelName_"));
  EXPECT_EQ("1", text("ccbLabelLevel_"));
  // The master's initial offence, in keeping with level 1.
  EXPECT_EQ("300", text("ccbLabelAtk1_"));
  EXPECT_FALSE(visible("ccbProtectSprite_"));
  EXPECT_FALSE(m_page->getProtectButton()->isEnabled());
  // Compares the whole list: one call, with true.
  EXPECT_EQ(std::vector<bool> { true }, m_owner->hidden);
}

TEST_F(CardDetailTest, ABranchCardAtStageZeroReadsItsBranchForms) {
  IUserCard branch = ownedCard("uc-3", 0, 3, 250, 100);
  // ownedCard() fills in card 100, so the id is changed before the row is inserted.
  branch.cardId = 201;
  insertCard(branch);
  insertCard(ownedCard("uc-2", 0, 3, 250, 100));
  show("uc-3");
  // Card 201 has no stage 1 row itself; the awakened skill is that of card 200 in its group, skill
  // 301 with effects 32 and 31.
  EXPECT_TRUE(visible("ccbSpriteWSkill_")) << "a branch form's awakened skill has a second effect";
  EXPECT_TRUE(visible("ccbLabelSupportSkillInfoEevee_"));
  EXPECT_FALSE(visible("ccbLabelSupportSkillInfo_"));
  // An ordinary card has the other effect's name on this line; a branch card has a fixed note
  // there.
  EXPECT_STREQ(CCBPartsCardSkillDetail::kBranchNote, m_page->getSkillDetail()->getSecondLabel()->getString());
  // Back to an ordinary card on the same page.
  show("uc-2");
  EXPECT_TRUE(visible("ccbSpriteWSkill_"));  // card 100's own awakened skill has one
}

TEST_F(CardDetailTest, TheCloseUpShowsTheCardInAPopupOnTheRunningScene) {
  insertCard(ownedCard("uc-1", 1, 20, 0, 100));
  show("uc-1");
  const unsigned before = scene()->getChildrenCount();
  // The handler is called directly, without a touch and without a sender.
  m_page->closeUpBtnClicked(nullptr, CCControlEventTouchUpInside);
  ASSERT_EQ(before + 1, scene()->getChildrenCount());
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children(scene()).back());
  ASSERT_NE(nullptr, popup);
  auto* full = dynamic_cast<CCBPartsCardFull*>(popup->getContainer());
  ASSERT_NE(nullptr, full);
  EXPECT_EQ(100, full->getCardId());
  // The card was inserted at stage 1, and the close-up opens on that form.
  EXPECT_EQ(1, full->getVisibleType());
}

TEST_F(CardDetailTest, TheEnhanceResultShowsBeforeAndAfter) {
  IUserCard card = ownedCard("uc-2", 0, 5, 420, 100);
  insertCard(card);
  // The answer holds no defence bonus, which is why the defence bonus label is expected to be
  // hidden further down.
  Work::ACardEnhanceParam answer;
  answer.userCard.cardId = 100;
  answer.powerUpResult.beforeOffense = 300;
  answer.powerUpResult.afterOffense = 360;
  answer.powerUpResult.beforeDefense = 200;
  answer.powerUpResult.afterDefense = 240;
  answer.powerUpResult.beforeSkillLevel = 1;
  answer.powerUpResult.afterSkillLevel = 2;
  answer.powerUpResult.afterCardBelovedOffenseBonus = 4;
  answer.beforeExchangeTicket = 3;
  answer.afterExchangeTicket = 5;
  // The page takes the result from the shared manager, so it has to be stored before show().
  Data::GameDataManager::sharedManager()->setEnhanceResultParam(answer);
  show("uc-2", 0, CCBPartsCardDetail::TYPE_ENHANCE_RESULT);
  // Before and after come from the answer; the inserted card was given no offence value.
  EXPECT_EQ("300 → ", text("ccbLabelAtk1_"));
  EXPECT_EQ("360", text("ccbLabelAtkEnhance_"));
  EXPECT_EQ("(+4)", text("ccbLabelAtk2_"));
  EXPECT_FALSE(visible("ccbLabelDef2_"));
  EXPECT_EQ("1→", text("ccbLabelSkillLevel_"));
  EXPECT_EQ("2", text("ccbLabelSkillLevel2_"));
  EXPECT_EQ("3→", text("ccbLabelExchangeTicket1_"));
  EXPECT_EQ("5", text("ccbLabelExchangeTicket2_"));
  // The result type exchanges one background for the other.
  EXPECT_TRUE(visible("ccbSpriteBGResult_"));
  EXPECT_FALSE(visible("ccbSpriteBG_"));
}

TEST_F(CardDetailTest, TheLockShowsTheAnsweredFlagAndARefusalOrAFailedConnectionLeaveIt) {
  insertCard(ownedCard("uc-1", 1, 20, 0, 100));
  show("uc-1");
  // Must be off to begin with, or the check after the first answer would prove nothing.
  ASSERT_FALSE(m_page->isProtect());
  const std::string path = pathOf(Work::PvpDeckWork::kApiProtectCard);
  m_server.setReply(path, LoopbackReply::json(okReply("\"userCardList\":[{\"userCardId\":\"uc-1\",\"cardId\":100,\"protectionFlg\":1}]")));
  testsupport::TouchSimulator().tap(m_page->getProtectButton());
  EXPECT_FALSE(m_page->getProtectButton()->isEnabled()) << "disabled while the request runs";
  // The button's return is the sign that the request has ended. pumpUntil() also returns when its
  // rounds run out, so the later steps check the button once more.
  pumpUntil([this] { return m_page->getProtectButton()->isEnabled(); });
  EXPECT_TRUE(m_page->isProtect());
  EXPECT_EQ(1, m_owner->updates);

  // From here the lock is on, so a refusal that was taken for success would be seen in
  // isProtect().
  m_server.setReply(path, LoopbackReply::json(codeReply(20701)));
  testsupport::TouchSimulator().tap(m_page->getProtectButton());
  pumpUntil([this] { return m_page->getProtectButton()->isEnabled(); });
  EXPECT_TRUE(m_page->getProtectButton()->isEnabled());
  EXPECT_TRUE(m_page->isProtect()) << "a refusal leaves the lock";

  m_server.setReply(path, LoopbackReply::dropped());
  testsupport::TouchSimulator().tap(m_page->getProtectButton());
  pumpUntil([this] { return m_page->getProtectButton()->isEnabled(); });
  EXPECT_TRUE(m_page->getProtectButton()->isEnabled()) << "a failed connection gives the button back";
  EXPECT_TRUE(m_page->isProtect());
  // Some more frames, so that a repeated request would have time to reach the server before the
  // count below.
  pump(5);
  // Requests are counted from 0: three taps give bodies 0, 1 and 2, and index 3 would be a fourth.
  EXPECT_NE(nullptr, bodyOf(path, 2));
  EXPECT_EQ(nullptr, bodyOf(path, 3)) << "nothing is sent again";
  // Still the one refresh of the first, successful change.
  EXPECT_EQ(1, m_owner->updates);
}

TEST_F(CardDetailTest, ALockChangeOnAResultSceneDoesNotRefreshIt) {
  insertCard(ownedCard("uc-1", 1, 20, 0, 100));
  show("uc-1");
  // The scene changes after the card is shown but before the tap, so it is the scene at the time
  // of the lock that counts.
  setScene(2002);
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiProtectCard),
                    LoopbackReply::json(okReply("\"userCardList\":[{\"userCardId\":\"uc-1\",\"protectionFlg\":1}]")));
  testsupport::TouchSimulator().tap(m_page->getProtectButton());
  pumpUntil([this] { return m_page->getProtectButton()->isEnabled(); });
  EXPECT_TRUE(m_page->isProtect());
  // The lock itself has changed, as the line above shows; the owner alone is left out.
  EXPECT_EQ(0, m_owner->updates);
}

TEST_F(CardDetailTest, ThePresentResultShowsTheBonusRise) {
  IUserCard card = ownedCard("uc-2", 0, 5, 420, 100);
  card.cardBelovedOffenseBonus = 9;
  insertCard(card);
  Work::ApiPresent answer;
  answer.cardBelovedUpResult.beforeCardBelovedOffenseBonus = 0;
  answer.cardBelovedUpResult.afterCardBelovedOffenseBonus = 9;
  answer.cardBelovedUpResult.beforeCardBelovedDefenseBonus = 3;
  // Equal before and after: the present result shows the label even without a rise, unlike the
  // enhance result, where a bonus of 0 hides it.
  answer.cardBelovedUpResult.afterCardBelovedDefenseBonus = 3;
  Data::GameDataManager::sharedManager()->setPresentResultDataParam(answer);
  show("uc-2", 0, CCBPartsCardDetail::TYPE_PRESENT_RESULT);
  EXPECT_EQ("(+0→+9)", text("ccbLabelAtk2_"));
  EXPECT_EQ("(+3→+3)", text("ccbLabelDef2_"));
  EXPECT_TRUE(visible("ccbLabelDef2_"));
}

// A plain TEST, since the calculation works on its three arguments (level, maximum level,
// experience) and needs no scene or tables.
TEST(CardDetailLookTest, GrowthIsFullAtTheMaximumLevelAndElseTheExperienceIntoTheLevel) {
  // Level 20 of 20 gives 100 whatever the experience, here 7.
  EXPECT_EQ(100, CardDetailLook::growthPercent(20, 20, 7));
  EXPECT_EQ(50, CardDetailLook::growthPercent(3, 10, 250));
  EXPECT_EQ(0, CardDetailLook::growthPercent(1, 10, 0));
}

TEST_F(CardDetailTest, SupportRateKeysOfCounterAndOtherEffects) {
  Data::CardDataWork().getCardDataOfComplete(100, 0);  // the master tables are read now
  // Effect 41 has type 13 and takes the counter key; effect 31 has type 4 and takes the support
  // key. The second argument becomes the number at the end. The key is only built here, so no
  // config row with that number is needed.
  EXPECT_EQ("COUNTER_SKILL_INVOCATION_RATE_3", CardDetailLook::supportRateKey(41, 3));
  EXPECT_EQ("SUPPORT_SKILL_INVOCATION_RATE_1", CardDetailLook::supportRateKey(31, 1));
}

// What the card list hears of the compact detail's lock.
class LockHeard : public CCBPartsCardDetailSmallDelegate {
 public:
  // Keeps one entry for each call, so an empty list means the list was told nothing.
  void changeProtectFlag(bool protect) override { flags.push_back(protect); }
  std::vector<bool> flags;
};

TEST_F(CardDetailTest, TheCompactDetailsLockTellsTheListAndAFailedConnectionGivesTheButtonBack) {
  insertCard(ownedCard("uc-1", 1, 20, 0, 100));
  CCBPartsCardDetailSmall* small = CCBPartsCardDetailSmall::createFromCCB();
  ASSERT_NE(nullptr, small);
  LockHeard heard;
  small->setUserCardId("uc-1");
  small->setDelegate(&heard);
  scene()->addChild(small);
  const std::string path = pathOf(Work::PvpDeckWork::kApiProtectCard);
  m_server.setReply(path, LoopbackReply::dropped());
  testsupport::TouchSimulator().tap(small->getProtectButton());
  EXPECT_FALSE(small->getProtectButton()->isEnabled());
  pumpUntil([small] { return small->getProtectButton()->isEnabled(); });
  EXPECT_TRUE(small->getProtectButton()->isEnabled());
  // A lost connection changes neither the lock nor what the delegate has heard.
  EXPECT_FALSE(small->isProtect());
  EXPECT_TRUE(heard.flags.empty());
  // The failure's popup stands over the screen until its button closes it.
  auto* failure = dynamic_cast<CCBPartsPopupMaster*>(children(scene()).back());
  ASSERT_NE(nullptr, failure) << "a failed connection shows a popup";
  ASSERT_NE(nullptr, failure->getButton(PopupMasterTypes::kNeutral));
  testsupport::TouchSimulator().tap(failure->getButton(PopupMasterTypes::kNeutral));
  // Waits until the popup has left the scene, so that the next tap can reach the lock button under
  // it. The search compares addresses and does not touch the popup, which may already be freed by
  // then.
  pumpUntil([this, failure] {
    const auto shown = children(scene());
    return std::find(shown.begin(), shown.end(), failure) == shown.end();
  });
  m_server.setReply(path, LoopbackReply::json(okReply("\"userCardList\":[{\"userCardId\":\"uc-1\",\"protectionFlg\":1}]")));
  testsupport::TouchSimulator().tap(small->getProtectButton());
  pumpUntil([small] { return small->getProtectButton()->isEnabled(); });
  EXPECT_TRUE(small->isProtect());
  // One entry in all: the failed first attempt added none.
  EXPECT_EQ(std::vector<bool> { true }, heard.flags);
  // The delegate is a local that ends with this test, while the scene holds the compact detail for
  // longer.
  small->setDelegate(nullptr);
}

TEST_F(CardDetailTest, TheCompactDetailShowsNoSkillAndTheMasterCost) {
  insertCard(ownedCard("uc-2", 0, 3, 250, 100));  // own cost 0, skill level 0
  CCBPartsCardDetailSmall* small = CCBPartsCardDetailSmall::createFromCCB();
  ASSERT_NE(nullptr, small);
  small->setUserCardId("uc-2");
  scene()->addChild(small);
  // Skill level 0 counts as no skill, even though the stage 0 row names skill 300; the level label
  // is hidden along with it.
  EXPECT_STREQ("無し", small->label("ccbLabelSkillName_")->getString());
  EXPECT_FALSE(small->label("ccbLabelSkillLevel_")->isVisible());
  // The card's own cost is 0, so the master's 8 is shown in its place.
  EXPECT_STREQ("8", small->label("ccbLabelCost_")->getString());
  EXPECT_STREQ("3/10", small->label("ccbLabelLevel_")->getString());
}

TEST_F(CardDetailTest, ACardWithoutABattleEffectShowsOneLine) {
  // Built in memory with an id that the fixture's tables do not contain, and without any battle
  // effect.
  Data::CompleteCardData card;
  card.mCard.cardId = 999;
  CCBPartsCardSkillDetail* detail = CCBPartsCardSkillDetail::create();
  scene()->addChild(detail);
  detail->setData(&card);
  EXPECT_STREQ(CCBPartsCardSkillDetail::kNoSkillText, detail->getFirstLabel()->getString());
  EXPECT_FALSE(detail->getSecondLabel()->isVisible());
}

TEST_F(CardDetailTest, TheSkillRowShowsItsTextsAndTheCardsThumbnail) {
  CCBPartsCellDeckSkill* cell = CCBPartsCellDeckSkill::createFromCCB();
  ASSERT_NE(nullptr, cell);
  cell->setName("炎の嵐");
  cell->setLevel("Lv. 3");
  cell->setContentText("防御ダウン\n攻撃アップ");
  cell->createCcbThumbnailCard(ownedCard("uc-1", 1, 20, 0, 100));
  EXPECT_STREQ("Lv. 3", cell->getLabelLevel()->getString());
  EXPECT_STREQ("防御ダウン\n攻撃アップ", cell->getLabelContent()->getString());
  ASSERT_NE(nullptr, cell->getThumb());
  // A second card at another stage goes through the same call; the parent must end up with one
  // child, not two.
  cell->createCcbThumbnailCard(ownedCard("uc-1", 0, 20, 0, 100));
  EXPECT_EQ(1u, cell->getThumb()->getParent()->getChildrenCount()) << "the new thumbnail replaces the old";
}

TEST_F(CardDetailTest, TheWebPagesCardDetailCommandOpensThePopupOnTheRunningScene) {
  // Has to come before the command is sent, since it hooks the card parts up to the web view's
  // commands.
  CardPartsFeature::registerFeature();
  const unsigned before = scene()->getChildrenCount();
  // The first string repeats the command number; the second arrives as the card id checked at the
  // end.
  WebViewUtil::popupViewManager(500, { "500", "100", "1" });
  ASSERT_EQ(before + 1, scene()->getChildrenCount());
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children(scene()).back());
  ASSERT_NE(nullptr, popup);
  auto* full = dynamic_cast<CCBPartsCardFull*>(popup->getContainer());
  ASSERT_NE(nullptr, full);
  EXPECT_EQ(100, full->getCardId());
}

}  // namespace
}  // namespace cardpartstest
