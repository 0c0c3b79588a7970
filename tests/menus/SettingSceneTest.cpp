// @file The settings screen through the development layouts: levels, switches, the social
// switch over loopback, the name change, the download, the push panel, and the item list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"
#include "Classes/ccb/parts/list/CCBPartsListItem.h"
#include "Classes/ccb/parts/mypage/CCBPartsChangeSetting.h"
#include "Classes/ccb/parts/mypage/CCBPartsChangeSettingPush.h"
#include "Classes/ccb/parts/mypage/CCBPartsSettingBar.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNameSettingContainer.h"
#include "Classes/ccb/scene/item/CCBSceneItemList.h"
#include "Classes/ccb/scene/mypage/CCBSceneChangeSetting.h"
#include "Classes/ccb/scene/mypage/ChangeSettingRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "data/local/OUserSettingData.h"
#include "data/work/ItemDataWork.h"
#include "data/local/OtherDataManager.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserSettings.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCEditBox.h"
#include "platform/JavaClassNames.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::LoopbackReply;
using testsupport::TouchSimulator;

// Request numbers for pathOf, whose result is the path under which the tests prepare a reply, read
// the sent body and count the sends.
constexpr int kSettingUpdate = 295;
constexpr int kNameUpdate = 171;
// The owner of the item rows inserted below; the social switch's reply writes out the same id.
constexpr int kPlayer = 501;

// Screens run against a sound recorder, a Java call recorder and a loopback server, so a test can
// press a button and then read what reached them. Requests need pump() to be answered, while
// popups need frames to open and close, so one kind of wait does not replace the other.
class SettingSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    storycatalog::CatalogSceneTest::SetUp();
    // The recorder exists before adx2_initialize and is dropped after adx2_finalize, so the
    // middleware calls made while starting and stopping still have it to go to. The sound manager
    // is shared, hence its reset at both ends.
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    adx2_initialize();
    // No settings row is cached at the start, which the social switch test relies on.
    testsupport::createMasterTable<IUserSettings>();
    IUser me;
    // strcpy writes into the record's own character array, so the name must fit there with its
    // ending zero. The name label and the name popup are expected to show it.
    std::strcpy(me.name, "ハナコ");
    Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
  }
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    storycatalog::CatalogSceneTest::TearDown();
  }

  // Null when the layout's root is of another class, so callers assert the result before using it.
  CCBSceneChangeSetting* openSettings() {
    return dynamic_cast<CCBSceneChangeSetting*>(open("CCBSceneChangeSetting", CCBSceneChangeSettingBuilderLoader::loader()));
  }
  // Runs a single frame after the tap. That is enough for buttons and volumes; a test that needs a
  // popup to open or close waits longer itself.
  static void tap(CCNode* node) {
    TouchSimulator().tap(node);
    testsupport::advanceFrames(1);
  }
  // Taps the popup's positive button as answer(true) does, without the second of frames after
  // it: the caller waits for the name's answer first (pump), so where in the popup's closing the
  // answer lands does not depend on how fast the machine runs frames.
  static void tapConfirm() {
    // Lets the popup finish opening, so that the tap finds the button in its final place.
    testsupport::advanceSeconds(1.0f);
    TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kPositiveX, devlayouts::PopupPoints::kButtonsY));
  }
  // The device's stored settings, as opposed to the volumes SoundManager is using at the moment.
  static Data::OUserSettingData* sound() { return Data::OtherDataManager::sharedManager()->getOUserSettingData(); }
  // How many popups of the running scene show the text.
  size_t popupsSaying(const std::string& text) const {
    // Looks at the scene's direct children, and the text must equal the label exactly. A child
    // that is no popup, or a popup without such a label, adds 0.
    size_t count = 0;
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
      count += label && text == label->getString() ? 1 : 0;
    }
    return count;
  }
  // The volume is the second argument of the recorded call, kept as text. Calls are not told apart
  // by player, so clear the recorder before the action under test.
  std::vector<std::string> voiceVolumes() const {
    std::vector<std::string> volumes;
    for (const auto& call : m_sound->middleware().named("criAtomExPlayer_SetVolume")) volumes.push_back(call.args.at(1));
    return volumes;
  }

  // Reset in TearDown rather than left to the destructor, so that it is gone before the base
  // fixture is torn down.
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

// Follows the settings through three places: SoundManager right after a tap, the device's record
// once the screen has been removed, and the buttons of a screen opened anew.
TEST_F(SettingSceneTest, LevelsReachTheSoundsAtOnceAndTheDeviceTableWhenTheScreenIsLeft) {
  CCBSceneChangeSetting* screen = openSettings();
  ASSERT_NE(nullptr, screen);
  CCBPartsChangeSetting* panel = screen->getBasicPanel();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, screen->getCurrentTab());
  EXPECT_TRUE(screen->getBasicScroll()->isVisible());
  EXPECT_FALSE(screen->getPushScroll()->isVisible());
  EXPECT_EQ("ハナコ", std::string(panel->getNameLabel()->getString()));
  EXPECT_FALSE(panel->getPvpNode()->isVisible()) << "no PvP skip check yet";

  CCBPartsSettingBar* music = panel->getBar(CCBPartsChangeSetting::kBarBgm);
  ASSERT_NE(nullptr, music);
  // The index is the level of the button: level 4 stands for 0.6, for the music here and for
  // kBarSe below. The steps are uneven, so a volume cannot be worked out from its level.
  const float volumes[] = { 0.0f, 0.05f, 0.2f, 0.45f, 0.6f, 0.85f };
  // Going down ends on level 0, the value the device's record must hold later. The chosen button
  // is disabled and the other five are enabled, so the disabled button is what marks the current
  // level.
  for (int level = 5; level >= 0; --level) {
    tap(music->getButton(level));
    EXPECT_FLOAT_EQ(volumes[level], SoundManager::sharedSoundManager()->getBackGroundMusicVolume()) << level;
    for (int other = 0; other < 6; ++other) EXPECT_EQ(other != level, music->getButton(other)->isEnabled()) << level;
  }
  tap(panel->getBar(CCBPartsChangeSetting::kBarSe)->getButton(4));
  EXPECT_FLOAT_EQ(0.6f, SoundManager::sharedSoundManager()->getJingleMusicVolume());

  // The voice bar at level 0 mutes the voices and still plays the sample.
  m_sound->clear();
  tap(panel->getBar(CCBPartsChangeSetting::kBarVoice)->getButton(0));
  // Without this check the loop below would pass on an empty list, that is, if no volume had been
  // set.
  EXPECT_FALSE(voiceVolumes().empty());
  for (const std::string& volume : voiceVolumes()) EXPECT_EQ(0.0f, std::stof(volume));
  // The recorded file argument need only contain the sample's name, so a folder or extension
  // around it does not matter.
  bool sample = false;
  for (const auto& call : m_sound->middleware().named("criAtomExPlayer_SetFile")) {
    sample = sample || call.args.at(1).find(CCBSceneChangeSetting::kSampleVoice) != std::string::npos;
  }
  EXPECT_TRUE(sample);
  tap(panel->getNaviVoiceOff());
  EXPECT_FALSE(panel->getNaviVoiceOff()->isEnabled());
  EXPECT_TRUE(panel->getNaviVoiceOn()->isEnabled());

  // The record is read after the screen is gone, because leaving is when the levels are stored.
  // They are the last ones tapped: music 0, kBarSe 4, voices 0.
  screen->removeFromParentAndCleanup(true);
  EXPECT_EQ(0, sound()->getBgmVolumeLevel());
  EXPECT_EQ(4, sound()->getSeVolumeLevel());
  EXPECT_EQ(0, sound()->getVoiceVolumeLevel());
  EXPECT_FALSE(sound()->isNaviVoiceEnable());
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("bgmValueChange"));

  CCBSceneChangeSetting* again = openSettings();
  ASSERT_NE(nullptr, again);
  // The disabled button 4 shows that the new screen took its level from the record. Button 2 being
  // enabled rules out a bar whose buttons are simply disabled.
  EXPECT_FALSE(again->getBasicPanel()->getBar(CCBPartsChangeSetting::kBarSe)->getButton(4)->isEnabled());
  EXPECT_TRUE(again->getBasicPanel()->getBar(CCBPartsChangeSetting::kBarSe)->getButton(2)->isEnabled());
  EXPECT_FALSE(again->getBasicPanel()->getNaviVoiceOff()->isEnabled());
}

TEST_F(SettingSceneTest, TheSocialSwitchAsksTheServerForTheOppositeAndShowsItsAnswer) {
  CCBSceneChangeSetting* screen = openSettings();
  ASSERT_NE(nullptr, screen);
  CCBPartsChangeSetting* panel = screen->getBasicPanel();
  // No cached row of type 1: social on.
  EXPECT_FALSE(panel->getMinivothOn()->isEnabled());
  // A disabled button marks the present state here too: On disabled and Off enabled read as social
  // on. After the answer the pair is the other way round.
  EXPECT_TRUE(panel->getMinivothOff()->isEnabled());
  // In place before the tap that sends the request. The reply repeats the value "1" that was asked
  // for, and the buttons then show social off, so 1 is the value for off.
  m_server.setReply(pathOf(kSettingUpdate), LoopbackReply::json(apitest::okReply(
      "\"userSetting\":{\"userId\":501,\"settingType\":1,\"settingValue\":\"1\"}")));
  tap(panel->getMinivothOff());
  pump();
  CCDictionary* body = bodyOf(pathOf(kSettingUpdate));
  ASSERT_NE(nullptr, body);
  // The type has to travel as a JSON number, so its kind is checked and not just its text.
  EXPECT_EQ("number", apitest::kindOf(body->objectForKey("settingType")));
  EXPECT_EQ("1", apitest::textOf(body, "settingValue"));
  EXPECT_TRUE(panel->getMinivothOn()->isEnabled());
  EXPECT_FALSE(panel->getMinivothOff()->isEnabled());
}

// Bytes that are no well-formed UTF-8 are unusable; well-formed characters are judged by their
// code point (ASCII controls and characters outside the basic plane are unusable).
TEST(ChangeSettingRulesTest, EveryIllFormedSequenceIsUnusable) {
  struct Case {
    const char* name;
    const char* text;
    bool unusable;
  };
  // Several limits are tested from both sides: ED 9F BF is usable, while ED A0 80, the next code
  // point, is a surrogate and is not. The literal of the stray continuation is split because a \x
  // escape takes in the hex digits that follow it, and the "b" would become part of the number.
  const Case cases[] = {
    { "ascii", "Hanako 1", false },
    { "two bytes", "caf\xC3\xA9", false },
    { "highest two bytes", "\xDF\xBF", false },
    { "three bytes", "\xE3\x83\x8F\xE3\x83\x8A", false },
    { "below the surrogates", "\xED\x9F\xBF", false },
    { "above the surrogates", "\xEE\x80\x80", false },
    { "highest three bytes", "\xEF\xBF\xBF", false },
    { "four bytes, emoji", "ab\xF0\x9F\x98\x80", true },
    { "four bytes, highest", "\xF4\x8F\xBF\xBF", true },
    { "control", "a\tb", true },
    { "delete", "a\x7F", true },
    { "overlong two", "\xC0\xAF", true },
    { "overlong two, C1", "\xC1\xBF", true },
    { "overlong three", "\xE0\x80\xAF", true },
    { "overlong three, highest", "\xE0\x9F\xBF", true },
    { "overlong four", "\xF0\x80\x80\xAF", true },
    { "first surrogate", "\xED\xA0\x80", true },
    { "last surrogate", "\xED\xBF\xBF", true },
    { "above U+10FFFF", "\xF4\x90\x80\x80", true },
    { "lead F5", "\xF5\x80\x80\x80", true },
    { "lead FF", "a\xFF", true },
    { "cut three", "\xE3\x81", true },
    { "cut two", "ab\xC3", true },
    { "cut four", "\xF0\x9F\x98", true },
    { "stray continuation", "a\x80" "b", true },
    { "continuation missing", "\xE3\x41\x81", true },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.unusable, ChangeSettingRules::hasUnusableCharacters(c.text)) << c.name;
  }
}

// Makes three attempts in one name popup: a name refused on the device, one refused by the server
// with code 22306, and one accepted. The first two leave the popup open, so the next name goes
// into the same field.
TEST_F(SettingSceneTest, TheNameIsCheckedSentAndConfirmedOnceThePopupHasClosed) {
  EXPECT_TRUE(ChangeSettingRules::hasUnusableCharacters("ab\xF0\x9F\x98\x80"));
  EXPECT_TRUE(ChangeSettingRules::hasUnusableCharacters("a\tb"));
  EXPECT_TRUE(ChangeSettingRules::hasUnusableCharacters("\xE3\x81"));
  EXPECT_FALSE(ChangeSettingRules::hasUnusableCharacters("ハナコ abc"));

  CCBSceneChangeSetting* screen = openSettings();
  ASSERT_NE(nullptr, screen);
  screen->pressedSettingButton(CCBSceneChangeSetting::kButtonName);
  testsupport::advanceSeconds(1.0f);
  CCBPartsPopupMaster* popup = popupTagged(CCBSceneChangeSetting::kTagNamePopup);
  ASSERT_NE(nullptr, popup);
  auto* field = dynamic_cast<CCBPartsPopupNameSettingContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, field);
  EXPECT_EQ("ハナコ", field->getName());

  // The rules turn this name down before a request is made, which the send count of 0 shows.
  field->getEditBox()->setText("ab\xF0\x9F\x98\x80");
  answer(true);
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kNameUpdate)));
  EXPECT_EQ(1u, popupsSaying("使用できない文字が含まれています。"));
  EXPECT_NE(nullptr, popupTagged(CCBSceneChangeSetting::kTagNamePopup)) << "the name popup stays";
  // Closes notices until the name popup is the last one left. The count is asked again after the
  // closing has had its frames, because a popup still closing may be counted.
  while (popupCount() > 1) {
    testsupport::advanceSeconds(1.0f);
    TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  }

  // Queued before the tap, because confirming sends the request.
  m_server.queueReply(pathOf(kNameUpdate), LoopbackReply::json(apitest::codeReply(22306)));
  field->getEditBox()->setText("だめ");
  tapConfirm();
  pump();
  // pump() waits for the answer; these frames let the notice open before it is counted and tapped
  // away.
  testsupport::advanceSeconds(1.0f);
  EXPECT_NE(nullptr, popupTagged(CCBSceneChangeSetting::kTagNamePopup));
  EXPECT_EQ(1u, popupsSaying("NGワードが含まれています"));
  while (popupCount() > 1) {
    TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  }

  m_server.queueReply(pathOf(kNameUpdate), LoopbackReply::json(apitest::okReply("\"user\":{\"name\":\"タロウ\"}")));
  field->getEditBox()->setText("タロウ");
  tapConfirm();
  pump();
  // Two stages are checked. Right after the answer the name popup can no longer be found by its
  // tag and there is no notice yet; one second of frames later the notice is there.
  EXPECT_EQ(nullptr, popupTagged(CCBSceneChangeSetting::kTagNamePopup));
  EXPECT_EQ(0u, popupsSaying("名前の変更が完了しました")) << "not before the popup has closed";
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1u, popupsSaying("名前の変更が完了しました"));
  // The open screen takes over the accepted name without being opened again.
  EXPECT_EQ("タロウ", std::string(screen->getBasicPanel()->getNameLabel()->getString()));
}

TEST_F(SettingSceneTest, ASecondDownloadReplacesTheFirstPopupAndTheStepsArriveInOrder) {
  CCBSceneChangeSetting* screen = openSettings();
  ASSERT_NE(nullptr, screen);
  screen->startDownLoad();
  CCBPartsDLPopup* first = screen->getDownloadPopup();
  ASSERT_NE(nullptr, first);
  // Keeps the first popup alive after the screen lets go of it. Otherwise getParent() below could
  // read freed memory, and the second popup could be given the same address, which would make the
  // comparison meaningless.
  first->retain();
  screen->startDownLoad();
  EXPECT_NE(first, screen->getDownloadPopup());
  EXPECT_EQ(nullptr, first->getParent());
  first->release();

  // Declared before work and so destroyed after it, which matters because work is given a pointer
  // to it. The selector names the base class's method; as that is virtual, the call reaches this
  // override.
  struct Steps : SettingDownloadListener {
    std::vector<std::pair<int, int>> heard;
    void downloadCallback(int done, int total) override { heard.emplace_back(done, total); }
  } steps;
  // The school resources are due and come as an empty list.
  Data::DownLoadGameData announced;
  announced.versions = { 1, 1, 1, 1, 5 };
  // The announced versions have to be in place before the request below starts, as they make the
  // school resources due.
  Data::GameDataManager::sharedManager()->setDownLoadGameData(announced);
  m_server.setReply(pathOf(164), LoopbackReply::json(apitest::okReply()));
  Work::DownLoadWork work;
  work.setCommonDownLoadCallback(&steps, Work::downloadprogress_selector(&SettingDownloadListener::downloadCallback));
  work.ApiRequestDownLoadForSettingScene();
  pump(3);
  // The progress does not begin at 0: the listener hears 40, 50, 60 and then 100, out of 100.
  // Comparing the whole list means that a repeated, missing or swapped step fails too.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 40, 100 }, { 50, 100 }, { 60, 100 }, { 100, 100 } }), steps.heard);
}

TEST_F(SettingSceneTest, ThePushPanelStoresTheMasterAtOnceAndTheKindsOnLeaving) {
  testsupport::JavaCallRecorder& java = m_java.recorder();
  java.onStatic(kJavaBridgeClass, "cancelLocalNotificationAll", "()V");
  java.onStatic(kJavaBridgeClass, "cancelLocalNotificationType", "(I)V");
  // Gives the types cancelled since the test began, in call order, so it can be asked before and
  // after the screen is left.
  auto cancelledTypes = [&java] {
    std::vector<int> types;
    for (const auto& call : java.callsTo("cancelLocalNotificationType")) types.push_back(call.arguments.at(0).asInt());
    return types;
  };
  CCBSceneChangeSetting* screen = openSettings();
  ASSERT_NE(nullptr, screen);
  // Calls the tab handler directly, without a touch. The two checks after it show that one scroll
  // view replaces the other rather than lying over it.
  screen->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_TRUE(screen->getPushScroll()->isVisible());
  EXPECT_FALSE(screen->getBasicScroll()->isVisible());
  auto* push = dynamic_cast<CCBPartsChangeSettingPush*>(screen->getPushScroll()->getContainer());
  ASSERT_NE(nullptr, push);
  // A fresh install: everything on.
  EXPECT_TRUE(push->isPushOn());
  EXPECT_FALSE(push->getPushOn()->isEnabled());
  // The state and the button are checked separately: a kind that is on must also have its On
  // button disabled.
  for (int kind = 0; kind < CCBPartsChangeSettingPush::kKinds; ++kind) {
    EXPECT_TRUE(push->isKindOn(kind)) << kind;
    EXPECT_FALSE(push->getOnButton(kind)->isEnabled()) << kind;
  }

  tap(push->getPushOff());
  EXPECT_EQ(1u, java.callsTo("cancelLocalNotificationAll").size());
  // The fallback is the opposite of the expected value, so a key that had not been written would
  // fail here.
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("isPushOn", true));
  // Talks off and on again; quest points off.
  tap(push->getOffButton(CCBPartsChangeSettingPush::kTalk));
  // The kind ends as it began, so leaving the screen must not cancel its notifications.
  tap(push->getOnButton(CCBPartsChangeSettingPush::kTalk));
  tap(push->getOffButton(CCBPartsChangeSettingPush::kQuestPoint));
  EXPECT_TRUE(cancelledTypes().empty()) << "nothing before leaving";
  // The panel has changed but the store has not. With a fallback of true, an unwritten key and a
  // stored true both pass.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("QuestPNoticeEnable", true));

  screen->removeFromParentAndCleanup(true);
  // The single 4 belongs to the quest points, which went from on to off. The talks were switched
  // twice and end unchanged, so no cancel follows for them.
  EXPECT_EQ(std::vector<int> { 4 }, cancelledTypes());
  // With a fallback of false, a true here must have been stored, so leaving also writes a kind
  // that ended unchanged.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("TalkMypageNoticeEnable", false));
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("QuestPNoticeEnable", true));
}

TEST_F(SettingSceneTest, TheItemListShowsItsMessageWhenEmptyAndTheHeaderThePointsAskedFor) {
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<IUserConsumeItem>();
  MConsumeItem potion;
  // The held row below uses the same id, which ties the player's count to this master item.
  potion.itemId = 7;
  potion.itemCategoryType = 1;
  std::strcpy(potion.name, "回復薬");
  testsupport::insertRow(potion);
  using Zorvik::CCB::Scene::CCBSceneItemList;
  auto* screen =
      dynamic_cast<CCBSceneItemList*>(open("CCBSceneItemList", Zorvik::CCB::Scene::CCBSceneItemListBuilderLoader::loader()));
  ASSERT_NE(nullptr, screen);
  EXPECT_TRUE(screen->getItemMessage()->isVisible());
  EXPECT_EQ(std::string(CCBSceneItemList::kEmptyMessage), screen->getItemMessage()->getString());

  IUserConsumeItem held;
  held.userId = kPlayer;
  held.itemId = 7;
  held.count = 1;
  testsupport::insertRow(held);
  // The row was inserted behind the open screen, so the list has to be told to read again before
  // it shows the item.
  screen->getList()->reloadItems();
  EXPECT_EQ(1, screen->getList()->getItemListNum());
  EXPECT_FALSE(screen->getItemMessage()->isVisible());
  // The last one used up: the list asks again and the message is back.
  held.count = 0;
  // A held count of 0 is treated like holding no item, so the message returns on the next reload.
  Data::ItemDataWork().setIUserConsumeItem(held);
  screen->getList()->reloadItems();
  EXPECT_TRUE(screen->getItemMessage()->isVisible());

  // Both headers are set in turn on the same screen, and a header must still be there after the
  // second call.
  screen->setHeaderForQuestPoint();
  screen->setHeaderForPvpPoint();
  EXPECT_NE(nullptr, screen->getHeader());
}

}  // namespace

namespace {

TEST_F(SettingSceneTest, TheSettingsAndItemListScenesOpenAsTheirClasses) {
  // The lambdas below capture nothing, which lets them convert to the plain function pointer
  // isClass. A function per row is needed because dynamic_cast takes a type fixed at compile time.
  struct Case {
    int id;
    bool (*isClass)(CCNode*);
  };
  const Case cases[] = {
    { CCBSceneChangeSetting::kSceneId, [](CCNode* root) { return dynamic_cast<CCBSceneChangeSetting*>(root) != nullptr; } },
    { Zorvik::CCB::Scene::CCBSceneItemList::kSceneId,
      [](CCNode* root) { return dynamic_cast<Zorvik::CCB::Scene::CCBSceneItemList*>(root) != nullptr; } },
  };
  // From a plain scene, with no scene-change checks in the way.
  SceneManager::getInstance()->setInterceptHandler([](int) { return false; });
  // replaceScene takes effect with the next frame, so one frame is run before the first change
  // starts from this scene.
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(1000));
  testsupport::advanceFrames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SceneManager::getInstance()->changeScene(c.id, true);
    // The change needs frames before the new scene is the running one, so the director is asked
    // after 0.6 seconds of them.
    testsupport::advanceSeconds(0.6f);
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    ASSERT_NE(nullptr, running);
    // The id shows which scene is running, and the root's class shows which layout class was built
    // for it. A scene with the right id but another root passes here and fails at the next check.
    EXPECT_EQ(c.id, running->getSceneId());
    EXPECT_TRUE(c.isClass(running->getLayoutRoot()));
  }
}

}  // namespace
