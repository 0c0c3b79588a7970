// @file The generic popup contents, and the class checks of every popup part's members.
#include <functional>
#include <string>

#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonFrameText.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonText.h"
#include "Classes/ccb/parts/container/CCBPartsContainerConfirm.h"
#include "Classes/ccb/parts/container/CCBPartsContainerRewardGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerTitleMessage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCardEvolution.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using testsupport::LayoutNode;

// The panels add a reward to what the user already holds, so tests set money or status here before
// they call setData.
Data::MyUserData* me() { return Data::UserDataManager::sharedManager()->getMyUserData(); }

// Gives null both when the layout cannot be read and when its root is not a Part, so one null
// check in the caller covers both.
template <class Part>
Part* readAs(const char* className, CCNodeLoader* loader) {
  return dynamic_cast<Part*>(Util::loadCustomParts(className, loader));
}

// The helpers write the layouts a panel needs before they read it. Files written in a test are
// thus in place when the loader looks for them.
class PopupContentsTest : public PopupsTest {
 protected:
  // The panel joins the scene here because the tests tap its buttons and later close it by taking
  // it out of its parent. The key names the stored flag, so two calls with one key share a tick
  // and two keys do not.
  CCBPartsContainerConfirm* openConfirm(const std::string& key) {
    writeLayout("CCBPartsContainerConfirm", layouts::confirm());
    CCBPartsContainerConfirm* panel = CCBPartsContainerConfirm::createFromCCB(key, "購入しますか？", "演出をスキップする");
    if (panel) scene()->addChild(panel);
    return panel;
  }
  // The reward panel holds a CCBPartsThumb, so the thumbnail's layout is written along with the
  // panel's own. Each call reads a new panel, still showing the texts of the layout.
  CCBPartsContainerRewardGet* readRewardGet() {
    writeLayout("CCBPartsThumb", layouts::partsThumb());
    writeLayout("CCBPartsContainerRewardGet", layouts::rewardGet());
    return readAs<CCBPartsContainerRewardGet>("CCBPartsContainerRewardGet",
                                              CCBPartsContainerRewardGetBuilderLoader::loader());
  }
  CCBPartsContainerCommonGet* readCommonGet() {
    writeLayout("CCBPartsContainerCommonGet", layouts::commonGet());
    return readAs<CCBPartsContainerCommonGet>("CCBPartsContainerCommonGet",
                                              CCBPartsContainerCommonGetBuilderLoader::loader());
  }
};

// Every row binds one member to a node of a class it cannot take. The part must still load, keep
// that member null and log a single line that names its own source file.
TEST_F(PopupContentsTest, EveryPartLeavesAMemberOfTheWrongClassNullWithOneAssertionLine) {
  struct Case {
    const char* className;
    // The path below Classes/ccb/parts as it appears in the logged line, which differs by folder:
    // popup parts and container parts.
    const char* source;
    const char* member;
    // Has to be a class the reader can create, yet not the member's own. ccbSpriteBg_ takes a
    // CCScale9Sprite, for example, so a CCSprite is wrong for it.
    const char* wrongClass;
    // Held as a function so that a row's loader is asked for when its turn comes in the loop, not
    // while the table is being built.
    std::function<CCNodeLoader*()> loader;
    // The static_cast inside is valid only while the row's className, loader and cast name the
    // same class. Keep the three in step when adding a row.
    std::function<CCNode*(CCNode*)> boundMember;
  };
  const Case cases[] = {
    { "CCBPartsPopupCell", "popup/CCBPartsPopupCell", "ccbNameLabel", "CCSprite",
      [] { return CCBPartsPopupCellBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsPopupCell*>(part)->getNameLabel(); } },
    { "CCBPartsPopupContainer", "popup/CCBPartsPopupContainer", "ccbCenterText", "CCSprite",
      [] { return CCBPartsPopupContainerBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsPopupContainer*>(part)->getCenterText(); } },
    { "CCBPartsPopupButton", "popup/CCBPartsPopupButton", "ccbButtonLabel", "CCLabelTTF",
      [] { return CCBPartsPopupButtonBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsPopupButton*>(part)->getButtonLabel(); } },
    { "CCBPartsContainerCommonFrameText", "container/CCBPartsContainerCommonFrameText", "ccbLabelTextTop_", "CCSprite",
      [] { return CCBPartsContainerCommonFrameTextBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsContainerCommonFrameText*>(part)->getLabelTextTop(); } },
    { "CCBPartsContainerCommonGet", "container/CCBPartsContainerCommonGet", "ccbLabelGetType", "CCSprite",
      [] { return CCBPartsContainerCommonGetBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsContainerCommonGet*>(part)->getLabelGetType(); } },
    { "CCBPartsContainerCommonText", "container/CCBPartsContainerCommonText", "ccbSpriteBg_", "CCSprite",
      [] { return CCBPartsContainerCommonTextBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsContainerCommonText*>(part)->getSpriteBg(); } },
    { "CCBPartsContainerConfirm", "container/CCBPartsContainerConfirm", "ccbCheckBoxButton_", "CCLabelTTF",
      [] { return CCBPartsContainerConfirmBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsContainerConfirm*>(part)->getCheckBoxButton(); } },
    { "CCBPartsContainerRewardGet", "container/CCBPartsContainerRewardGet", "ccbPartsThumb_", "CCNode",
      [] { return CCBPartsContainerRewardGetBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsContainerRewardGet*>(part)->getPartsThumb(); } },
    { "CCBPartsContainerTitleMessage", "container/CCBPartsContainerTitleMessage", "ccbTitleLabel_", "CCSprite",
      [] { return CCBPartsContainerTitleMessageBuilderLoader::loader(); },
      [](CCNode* part) { return static_cast<CCBPartsContainerTitleMessage*>(part)->getTitleLabel(); } },
  };
  for (const Case& c : cases) {
    // The counts below expect exactly one line, so lines left by the row before must go first.
    engine::LogRecorder::getInstance()->clear();
    LayoutNode root(c.className);
    // The wrong node lies one level down, inside a plain CCNode, and targets the document root.
    // The assignment therefore reaches the part itself and not the node's direct parent.
    root.child(LayoutNode("CCNode").child(LayoutNode(c.wrongClass).member(c.member, kCCBTargetTypeDocumentRoot)));
    writeLayout(c.className, root);
    CCNode* part = Util::loadCustomParts(c.className, c.loader());
    ASSERT_NE(nullptr, part) << c.className;
    EXPECT_EQ(nullptr, c.boundMember(part)) << c.className;
    EXPECT_EQ(1u, bindingErrors()) << c.className;
    // The first count shows that there was one error in total. This one ties it to the member
    // assignment of the right part, which an error from elsewhere would not satisfy.
    EXPECT_EQ(1u, logLinesContaining(std::string("Classes/ccb/parts/") + c.source + " function:onAssignCCBMemberVariable line:"))
        << c.className;
  }
}

// Follows one flag through its whole life: absent, ticked but not yet stored, stored on closing,
// then read by a new panel with the same key.
TEST_F(PopupContentsTest, TheConfirmBoxIsRememberedUnderItsKeyAcrossPanels) {
  const std::string key = "gacheMachineSkipFlag12";
  CCBPartsContainerConfirm* first = openConfirm(key);
  ASSERT_NE(nullptr, first);
  EXPECT_STREQ("購入しますか？", first->getMessageLabel()->getString());
  EXPECT_STREQ("演出をスキップする", first->getCheckBoxText()->getString());
  EXPECT_FALSE(first->isChecked()) << "an absent key reads unchecked";
  EXPECT_FALSE(first->getCheckMark()->isVisible());
  EXPECT_EQ(Util::getPopupContainerButtonToucnPriority(), first->getCheckBoxButton()->getTouchPriority());

  testsupport::TouchSimulator finger;
  finger.tap(first->getCheckBoxButton());
  EXPECT_TRUE(first->isChecked());
  EXPECT_TRUE(first->getCheckMark()->isVisible());
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey(key, false)) << "stored only when the popup closes";
  // Leaving the scene is what closes the panel and stores the tick. The panel is not touched after
  // this line, since the scene has given up its hold on it.
  first->removeFromParent();

  // The defaults are restarted between the write and the read, so the value has to come from what
  // was stored and not from the first panel's state.
  m_files.restartUserDefaults();
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(key, false));
  CCBPartsContainerConfirm* second = openConfirm(key);
  ASSERT_NE(nullptr, second);
  EXPECT_TRUE(second->isChecked());
  EXPECT_TRUE(second->getCheckMark()->isVisible());
  // The keys differ only in their last digit. A tick stored for 12 must not show up under 13.
  CCBPartsContainerConfirm* other = openConfirm("gacheMachineSkipFlag13");
  EXPECT_FALSE(other->isChecked());
}

// The record option and the check box exclude each other: turning recording on clears the tick and
// blocks the box, and turning it off frees the box without bringing the tick back.
TEST_F(PopupContentsTest, TheRecordOptionClearsAndLocksTheCheckBox) {
  const std::string key = "confirmRecordKey";
  CCBPartsContainerConfirm* panel = openConfirm(key);
  ASSERT_NE(nullptr, panel);
  testsupport::TouchSimulator finger;
  finger.tap(panel->getCheckBoxButton());
  ASSERT_TRUE(panel->isChecked());

  // The box was ticked just before, so this tap has to do two things: switch recording on and drop
  // the tick along with its mark.
  finger.tap(panel->getRecordButton());
  EXPECT_TRUE(panel->isRecord());
  EXPECT_TRUE(panel->getCheckMarkRec()->isVisible());
  EXPECT_FALSE(panel->isChecked());
  EXPECT_FALSE(panel->getCheckMark()->isVisible());
  finger.tap(panel->getCheckBoxButton());
  EXPECT_FALSE(panel->isChecked()) << "the box does not react while recording is on";

  // A second tap switches recording off. The box must react again afterwards, which shows that the
  // lock goes with the option and is not permanent.
  finger.tap(panel->getRecordButton());
  EXPECT_FALSE(panel->isRecord());
  EXPECT_FALSE(panel->getCheckMarkRec()->isVisible());
  finger.tap(panel->getCheckBoxButton());
  EXPECT_TRUE(panel->isChecked());
  // Recording is turned on over a ticked box, so the panel closes with recording on and the box
  // cleared.
  finger.tap(panel->getRecordButton());
  panel->removeFromParent();
  // The default passed here is true, so an absent key would read as true and fail. The false has
  // to have been written when the panel closed.
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey(key, true)) << "only the box is stored";
}

// Kind 11 is coins. The panel reads the held amount itself and is told just the gain, so 120 held
// and 30 gained show as 120, 150 and 30.
TEST_F(PopupContentsTest, CommonGetShowsTheCoinsBeforeAndAfter) {
  writeImage("ui_quest_popup_text_006.png", 90, 20);
  IUserMoney money;
  money.coin = 120;
  me()->setUserMoney(money);
  CCBPartsContainerCommonGet* panel = readCommonGet();
  ASSERT_NE(nullptr, panel);
  panel->setData(11, 30);

  EXPECT_STREQ("120", panel->getLabelOldValue()->getString());
  EXPECT_STREQ("150", panel->getLabelNowValue()->getString());
  EXPECT_STREQ("30", panel->getLabelGetValue()->getString());
  EXPECT_STREQ("コイン", panel->getLabelGetType()->getString());
  EXPECT_FALSE(panel->getLabelGetKizunaText()->isVisible());
  // The amount and the closing text stand on either side of x 135, each half the type name's width
  // plus 3 away. A name 40 wide would give 23, so x 112 and x 158. The width is measured after
  // setData, because it depends on the name shown.
  const float half = panel->getLabelGetType()->getContentSize().width / 2 + 3;
  EXPECT_EQ(CCPoint(135 - half, 90), panel->getLabelGetValue()->getPosition());
  EXPECT_EQ(CCPoint(135 + half, 90), panel->getLabelGetText()->getPosition());
  ASSERT_NE(nullptr, panel->getTitleSprite());
  EXPECT_EQ(panel->getNodeTitle(), panel->getTitleSprite()->getParent());
  // The texture cache hands back the same texture for a file it already holds, so comparing
  // pointers shows which image the title uses.
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("ui_quest_popup_text_006.png"),
            panel->getTitleSprite()->getTexture());

  panel->setBeforeAfterVisible(false);
  // The casts bring the labels to one pointer type. A braced list of mixed pointer types could not
  // be looped over.
  for (CCNode* label : { static_cast<CCNode*>(panel->getLabelOldValue()), static_cast<CCNode*>(panel->getLabelArrow()),
                         static_cast<CCNode*>(panel->getLabelNowValue()) }) {
    EXPECT_FALSE(label->isVisible());
  }
}

// Goes through the kinds first and then reuses one panel for three of them, so a text left over
// from an earlier kind would be noticed.
TEST_F(PopupContentsTest, CommonGetNamesItsTypesByRewardKindAndMovesForBondPoints) {
  // The reward kinds and the panel's own types are numbered differently: kind 14 is type 2, and
  // kind 11 is type 4. Kinds without a type, here 12 and 2, give -1.
  const std::pair<int, int> kinds[] = { { 16, 0 }, { 13, 1 }, { 14, 2 }, { 15, 3 }, { 11, 4 }, { 12, -1 }, { 2, -1 } };
  for (const auto& [kind, type] : kinds) EXPECT_EQ(type, CCBPartsContainerCommonGet::typeOfRewardKind(kind)) << kind;

  IUserStatus status;
  status.kizunaPoint = 7;
  me()->setUserStatus(status);
  IUserMoney money;
  money.gachaPoint = 40;
  me()->setUserMoney(money);
  CCBPartsContainerCommonGet* panel = readCommonGet();
  ASSERT_NE(nullptr, panel);
  // Kind 14 takes the held amount from the status, not from the money: 7 + 5 = 12.
  panel->setData(14, 5);
  EXPECT_STREQ("キズナ", panel->getLabelGetType()->getString());
  EXPECT_STREQ("7", panel->getLabelOldValue()->getString());
  EXPECT_STREQ("12", panel->getLabelNowValue()->getString());
  EXPECT_TRUE(panel->getLabelGetKizunaText()->isVisible());
  // Bond points need room for their extra text, so the tagged node moves down from 30 to 18. The
  // 12 here is that shift and has nothing to do with the new total of 12 above.
  EXPECT_EQ(30 - 12, panel->getChildByTag(CCBPartsContainerCommonGet::kKizunaShiftTag)->getPositionY());
  panel->hideKizunaLabel();
  EXPECT_FALSE(panel->getLabelGetKizunaText()->isVisible());

  // The same panel now shows gacha points, read from the money: 40 + 10 = 50.
  panel->setData(13, 10);
  EXPECT_STREQ("ガチャP", panel->getLabelGetType()->getString());
  EXPECT_STREQ("50", panel->getLabelNowValue()->getString());
  // Kind 12 maps to type -1, so the name set by the call before has to stay.
  panel->setData(12, 10);
  EXPECT_STREQ("ガチャP", panel->getLabelGetType()->getString()) << "a kind the panel does not show changes nothing";
}

// With several rewards the text names the first and counts the rest. With one it drops the bullet
// and the count, and the title gets shorter too.
TEST_F(PopupContentsTest, GoalRewardsNameTheFirstAndCountTheOthers) {
  writeImage("item_potion.png", 30, 30);
  writeImage("ui_sugoroku_event_popup_text_003.png", 100, 20);
  CCBPartsContainerRewardGet* panel = readRewardGet();
  ASSERT_NE(nullptr, panel);
  // The third number is the amount shown after the × sign. The name and the image travel with the
  // reward, so this test needs no master table.
  const Work::DicegameReward potion { 1, 5, 2, "回復薬", "item_potion.png" };
  const Work::DicegameReward coins { 11, 0, 500, "コイン", "item_coin_1.jpg" };
  // The 3 is the map number and not the length of the list, though both are 3 here. The single
  // reward below goes with map 4, which tells them apart. Three rewards give one name and 他2個 for
  // the other two.
  panel->setGoalReward({ potion, coins, coins }, 3);
  EXPECT_STREQ("ゴールマス＋ゴール数報酬", panel->getLabelTitle()->getString());
  EXPECT_STREQ("MAP 3 ゴール到達", panel->getLabelPoint()->getString());
  EXPECT_STREQ("・回復薬×2 \n・他2個", panel->getLabelReward()->getString());
  EXPECT_TRUE(panel->getSpriteTitle()->isVisible());
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("ui_sugoroku_event_popup_text_003.png"),
            panel->getSpriteTitle()->getTexture());
  // An item is drawn from its image file in the plain sprite, and the card thumbnail stays hidden.
  // The two share the picture's place, so one is shown at a time.
  EXPECT_TRUE(panel->getSpriteThumb()->isVisible());
  EXPECT_FALSE(panel->getPartsThumb()->isVisible());
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("item_potion.png"), panel->getSpriteThumb()->getTexture());

  // A new panel is read, so neither the longer title nor the second line can be left over from the
  // list above.
  CCBPartsContainerRewardGet* single = readRewardGet();
  single->setGoalReward({ potion }, 4);
  EXPECT_STREQ("ゴールマス報酬", single->getLabelTitle()->getString());
  EXPECT_STREQ("MAP 4 ゴール到達", single->getLabelPoint()->getString());
  EXPECT_STREQ("回復薬×2", single->getLabelReward()->getString());
}

// These rewards carry no name or image, just numbers. The card's name and icon have to come from
// the master row with the reward's card id.
TEST_F(PopupContentsTest, APvpEventCardRewardShowsTheCardThumbnail) {
  createTable(Data::MasterRowLayout<MCardEvolution>::get());
  // The row's cardId matches the third number of the first reward below, which is how 77 turns
  // into a name and an icon.
  insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "0" }, { "name", "星の魔女" },
                                { "iconImagePath", "card_77_icon.png" } });
  writeImage("card_77_icon.png", 40, 40);
  CCBPartsContainerRewardGet* panel = readRewardGet();
  ASSERT_NE(nullptr, panel);
  // Each reward reads as points, kind, id and amount. The name comes from the first entry and the
  // points from the last, so the list runs up to the 300 just reached. The vector's type is
  // written out because setRankingReward also takes a single rank point reward.
  panel->setRankingReward(std::vector<Work::PvpEventReward> { { 100, 2, 77, 1 }, { 300, 11, 0, 1000 } }, true);

  EXPECT_FALSE(panel->getSpriteTitle()->isVisible());
  EXPECT_STREQ("累計対抗戦pt報酬", panel->getLabelTitle()->getString());
  EXPECT_STREQ("300pt達成しました！", panel->getLabelPoint()->getString()) << "the last reward's points";
  EXPECT_STREQ("・星の魔女×1 \n・他1個", panel->getLabelReward()->getString());
  EXPECT_TRUE(panel->getPartsThumb()->isVisible());
  EXPECT_FALSE(panel->getSpriteThumb()->isVisible());
  EXPECT_EQ(77u, panel->getPartsThumb()->getCardId());
  // Checked before the art is read, as the thumbnail hands over the card picture by pointer.
  ASSERT_NE(nullptr, panel->getPartsThumb()->getCardThumbnail());
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("card_77_icon.png"),
            panel->getPartsThumb()->getCardThumbnail()->getArt()->getTexture());
  EXPECT_EQ(36, panel->getNodeRoot()->getPositionY()) << "raised by the height of the all-obtained note";
  EXPECT_TRUE(panel->getNodeAllGet()->isVisible());

  // The same panel goes from a card to coins, and the flag for the all-obtained note goes from
  // true to false. Everything the first call turned on has to be turned off again, or the old card
  // would show beside the coins.
  panel->setRankingReward(std::vector<Work::PvpEventReward> { { 500, 11, 0, 1000 } }, false);
  EXPECT_STREQ("コイン×1000", panel->getLabelReward()->getString());
  EXPECT_FALSE(panel->getPartsThumb()->isVisible());
  EXPECT_TRUE(panel->getSpriteThumb()->isVisible());
  EXPECT_FALSE(panel->getNodeAllGet()->isVisible());
}

// The single rank point reward goes through the other form of setRankingReward. The empty lists
// must log and leave the panel as it was.
TEST_F(PopupContentsTest, RankPointRewardsAndEmptyRewardLists) {
  CCBPartsContainerRewardGet* panel = readRewardGet();
  ASSERT_NE(nullptr, panel);
  // 500 is the points reached, 11 the kind and the closing 100 the amount. With one reward the
  // text has no bullet and no count of others.
  panel->setRankingReward(Work::DicegameRankPointCompReward { 1, 500, 11, 0, 100 });
  EXPECT_STREQ("累計ランキングpt報酬", panel->getLabelTitle()->getString());
  EXPECT_STREQ("500pt達成しました！", panel->getLabelPoint()->getString());
  EXPECT_STREQ("コイン×100", panel->getLabelReward()->getString());

  // Needs a new panel: the one above already has texts, so it could not show that the layout's
  // dashes were left alone.
  CCBPartsContainerRewardGet* empty = readRewardGet();
  engine::LogRecorder::getInstance()->clear();
  empty->setGoalReward({}, 2);
  empty->setRankingReward(std::vector<Work::PvpEventReward> {}, true);
  // One line for each of the two calls. The assertion logs and the test carries on, so the checks
  // below still run on a live panel.
  EXPECT_EQ(2u, logLinesContaining("Assert failed: 報酬リストが空"));
  EXPECT_STREQ("-", empty->getLabelReward()->getString()) << "the layout's text stays";
  EXPECT_STREQ("-", empty->getLabelPoint()->getString());
}

// Shows why the panel has to be read with its own builder loader: that one makes the thumbnail's
// class known to the reader.
TEST_F(PopupContentsTest, TheRewardLayoutReadsOnlyWithTheThumbnailRegisteredByItsPart) {
  writeLayout("CCBPartsThumb", layouts::partsThumb());
  writeLayout("CCBPartsContainerRewardGet", layouts::rewardGet());
  // With the plain loader the whole read fails and gives null. That is harsher than a member of
  // the wrong class, which leaves the part usable with one null member.
  EXPECT_EQ(nullptr, Util::loadCustomParts("CCBPartsContainerRewardGet", CCNodeLoader::loader()));
  CCBPartsContainerRewardGet* panel = readAs<CCBPartsContainerRewardGet>(
      "CCBPartsContainerRewardGet", CCBPartsContainerRewardGetBuilderLoader::loader());
  ASSERT_NE(nullptr, panel);
  EXPECT_NE(nullptr, panel->getPartsThumb());
}

// Three plain panels in turn: two read through their loaders and filled by setters, the third made
// complete by its own create function.
TEST_F(PopupContentsTest, TextPanelsShowTheirTextsAndSizes) {
  LayoutNode frameText("CCBPartsContainerCommonFrameText");
  frameText.child(layouts::label("ccbLabelTextTop_")).child(layouts::label("ccbLabelTextBottom_"));
  writeLayout("CCBPartsContainerCommonFrameText", frameText);
  auto* frame = readAs<CCBPartsContainerCommonFrameText>("CCBPartsContainerCommonFrameText",
                                                         CCBPartsContainerCommonFrameTextBuilderLoader::loader());
  ASSERT_NE(nullptr, frame);
  frame->setTextTop("上");
  frame->setTextBottom("下");
  // Top and bottom get different colours, so setters that reached the wrong label would show.
  frame->setColorTop(ccc3(255, 0, 0));
  frame->setColorBottom(ccc3(0, 0, 255));
  EXPECT_STREQ("上", frame->getLabelTextTop()->getString());
  EXPECT_STREQ("下", frame->getLabelTextBottom()->getString());
  EXPECT_EQ(ccc3(255, 0, 0), frame->getLabelTextTop()->getColor());
  EXPECT_EQ(ccc3(0, 0, 255), frame->getLabelTextBottom()->getColor());

  LayoutNode commonText("CCBPartsContainerCommonText");
  commonText.child(layouts::label("ccbLabelText_", 135, 50))
      .child(LayoutNode("CCScale9Sprite")
                 .member("ccbSpriteBg_", kCCBTargetTypeDocumentRoot)
                 .propSize("preferedSize", 250, 80, kCCBSizeTypeAbsolute));
  writeLayout("CCBPartsContainerCommonText", commonText);
  auto* text = readAs<CCBPartsContainerCommonText>("CCBPartsContainerCommonText",
                                                   CCBPartsContainerCommonTextBuilderLoader::loader());
  ASSERT_NE(nullptr, text);
  text->setData("本文");
  text->setColor(ccc3(54, 50, 41));
  // From a height of 140 the frame gets 140 - 4 = 136 and moves to y -18. The label goes to the
  // middle less the same 18: 70 - 18 = 52.
  text->setSize(CCSize(270, 140));
  EXPECT_STREQ("本文", text->getLabelText()->getString());
  EXPECT_EQ(ccc3(54, 50, 41), text->getLabelText()->getColor());
  EXPECT_EQ(CCSize(270, 140), text->getContentSize());
  EXPECT_EQ(CCSize(250, 136), text->getSpriteBg()->getPreferredSize());
  EXPECT_EQ(-18, text->getSpriteBg()->getPositionY());
  EXPECT_EQ(70 - 18, text->getLabelText()->getPositionY());

  LayoutNode titleMessage("CCBPartsContainerTitleMessage");
  titleMessage.child(layouts::label("ccbTitleLabel_")).child(layouts::label("ccbMessageLabel_"));
  writeLayout("CCBPartsContainerTitleMessage", titleMessage);
  auto* message = CCBPartsContainerTitleMessage::createFromCCB("お知らせ", "メンテナンスを行います");
  ASSERT_NE(nullptr, message);
  EXPECT_STREQ("お知らせ", message->getTitleLabel()->getString());
  EXPECT_STREQ("メンテナンスを行います", message->getMessageLabel()->getString());
  // The log is not cleared during this test, so the zero covers the members of all three panels.
  EXPECT_EQ(0u, bindingErrors());
}

}  // namespace
}  // namespace popupstest
