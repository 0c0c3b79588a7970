// @file The content panels of popups: name entry, the what's-new list, the released notice, the
// story log, the post panels, the small text panel and the panel factories.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMessageLogContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNameConfirmContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNameSettingContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupSnsConfirmContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupSnsResultContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsSmallPopupContainer.h"
#include "Classes/ccb/parts/released/CCBPartsReleasedBase.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCEditBox.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using testsupport::LayoutNode;

// Builds one arrival record as the manager would hold it. snprintf is bounded by the size of the
// arrivalsType buffer, so an overlong key is cut and still terminated instead of running past its
// end.
Work::NewArrivals arrival(const char* key, int count, int value = 0) {
  Work::NewArrivals entry;
  entry.count = count;
  std::snprintf(entry.arrivalsType, sizeof entry.arrivalsType, "%s", key);
  entry.value = value;
  return entry;
}

// Neither cast is checked, so the index must lie below the count and the row must hold a CCString
// under "division". Assert the row count before calling this.
std::string division(CCArray* rows, unsigned int index) {
  auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(index));
  return dynamic_cast<CCString*>(row->objectForKey("division"))->getCString();
}

// Both callbacks write into one vector, so a test can compare their order as well as their number.
// The flag of endShowPopup becomes "shown" or "gone".
class NoticeListener : public CCBPartsPopupNoticeDelegate {
 public:
  void updateData() override { calls.push_back("update"); }
  void endShowPopup(bool shown) override { calls.push_back(shown ? "shown" : "gone"); }
  std::vector<std::string> calls;
};

class PopupPanelsTest : public PopupMasterTest {
 protected:
  // The static hooks and the MyPageManager singleton outlive a single test. They are put back
  // before the base class tears down, or the arrivals set by one test would still be pending in
  // the next.
  void TearDown() override {
    CCBPartsPopupNotice::resetHooks();
    MyPageManager::destroyInstance();
    PopupMasterTest::TearDown();
  }

  // The layout has to be written before loadCustomParts reads it under the same name. The result
  // is null when the loaded root is of another class, so callers assert on it first.
  CCBPartsPopupNameSettingContainer* addNameSetting() {
    LayoutNode field("CCScale9Sprite");
    field.tag(CCBPartsPopupNameSettingContainer::kFieldTag);
    LayoutNode root("CCBPartsPopupNameSettingContainer");
    root.child(layouts::node("ccbNameNode", 40, 100).contentSize(200, 30).child(field));
    // The labels ccbErrorLabel1 to ccbErrorLabel4 sit at y 65, 50, 35 and 20. They start hidden,
    // so one that is visible later was switched on by a name rule and not by the layout.
    for (int i = 1; i <= 4; ++i) {
      root.child(layouts::label("ccbErrorLabel" + std::to_string(i), 40, 80 - 15 * i).visible(false));
    }
    writeLayout("CCBPartsPopupNameSettingContainer", root);
    auto* panel = dynamic_cast<CCBPartsPopupNameSettingContainer*>(Util::loadCustomParts(
        "CCBPartsPopupNameSettingContainer", CCBPartsPopupNameSettingContainerBuilderLoader::loader()));
    // The scene retains the panel as its child, so the returned pointer stays usable for as long
    // as the panel stays on the scene.
    if (panel) scene()->addChild(panel);
    return panel;
  }

  // Unlike addNameSetting, this leaves the panel without a parent: the test that uses it calls
  // setters and reads the labels back, with no frame or touch in between.
  CCBPartsReleasedBase* readReleased() {
    LayoutNode root("CCBPartsReleasedBase");
    root.child(layouts::sprite("ccbSpriteTitle_", 135, 120))
        .child(layouts::label("ccbLabelNameAndRare_", 135, 90))
        .child(layouts::label("ccbLabelInfo_", 135, 60))
        .child(layouts::label("ccbLabelDetail_", 135, 30));
    writeLayout("CCBPartsReleasedBase", root);
    return dynamic_cast<CCBPartsReleasedBase*>(
        Util::loadCustomParts("CCBPartsReleasedBase", CCBPartsReleasedBaseBuilderLoader::loader()));
  }
};

TEST_F(PopupPanelsTest, NamesAreCutAfterTheirEighthCharacterOnACharacterBoundary) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The limit counts characters, not bytes or UTF-16 units. "abcdefgあ" is ten bytes but eight
  // characters and stays whole. The emoji takes four bytes yet counts once, so only the "h" is
  // dropped. The three bytes of a leading byte order mark are kept without being counted, which
  // leaves room for eight digits after them.
  const Case cases[] = {
    { "あいうえおかきくけ", "あいうえおかきく" },
    { "abcdefgあ", "abcdefgあ" },
    { "ab😀cdefgh", "ab😀cdefg" },
    { "\xEF\xBB\xBF" "123456789", "\xEF\xBB\xBF" "12345678" },
    { "短い", "短い" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.kept, CCBPartsPopupNameSettingContainer::cutToMaxLength(c.typed)) << c.typed;

  IUser me;
  std::strcpy(me.name, "ハナコ");
  // The user is stored before the panel is loaded, because the name the panel is expected to start
  // with is the stored one.
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
  CCBPartsPopupNameSettingContainer* panel = addNameSetting();
  ASSERT_NE(nullptr, panel);
  CCEditBox* box = panel->getEditBox();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ("ハナコ", panel->getName());
  EXPECT_EQ(Util::getPopupContainerButtonToucnPriority(), box->getTouchPriority());
  // This is the size of ccbNameNode in the layout: the edit box fills the node it is placed in.
  EXPECT_EQ(CCSize(200, 30), box->getContentSize());
  box->openKeyboard();
  // Stands in for the platform's text dialog handing back its result. The text has eleven
  // characters, and the last three are gone once editing ends.
  nativeSetEditTextDialogResult("まほうがっこうのせいと");
  EXPECT_EQ("まほうがっこうの", panel->getName()) << "cut when editing ends";
  EXPECT_FALSE(panel->hasError());
}

TEST_F(PopupPanelsTest, NameRuleBreaksShowTheirLabels) {
  CCBPartsPopupNameSettingContainer* panel = addNameSetting();
  ASSERT_NE(nullptr, panel);
  struct Case {
    const char* name;
    bool error;
    bool shortShown;
    bool spaceShown;
  };
  // A name breaks a rule when it is empty (label 1) or contains a space (label 2), and the
  // full-width space counts like the ASCII one. The cases share one panel, so each also proves
  // that the label of the case before is hidden again; the last one clears the error altogether.
  const Case cases[] = {
    { "", true, true, false },          { "山 田", true, false, true }, { "山　田", true, false, true },
    { "ハナコ", false, false, false },
  };
  for (const Case& c : cases) {
    // The change callback is called directly, so the rules are shown to run while the text
    // changes, without waiting for editing to end.
    panel->editBoxTextChanged(panel->getEditBox(), c.name);
    EXPECT_EQ(c.error, panel->hasError()) << c.name;
    EXPECT_EQ(c.shortShown, panel->getErrorLabel(1)->isVisible()) << c.name;
    EXPECT_EQ(c.spaceShown, panel->getErrorLabel(2)->isVisible()) << c.name;
    EXPECT_FALSE(panel->getErrorLabel(4)->isVisible()) << c.name;
  }
  // The confirmation panel has a layout of its own and takes its name through setName, independent
  // of the entry panel above.
  LayoutNode confirm("CCBPartsPopupNameConfirmContainer");
  confirm.child(layouts::label("ccbNameLabel", 100, 50));
  writeLayout("CCBPartsPopupNameConfirmContainer", confirm);
  auto* confirmation = dynamic_cast<CCBPartsPopupNameConfirmContainer*>(Util::loadCustomParts(
      "CCBPartsPopupNameConfirmContainer", CCBPartsPopupNameConfirmContainerBuilderLoader::loader()));
  ASSERT_NE(nullptr, confirmation);
  confirmation->setName("ハナコ");
  EXPECT_STREQ("ハナコ", confirmation->getNameLabel()->getString());
}

TEST_F(PopupPanelsTest, TheNoticeListHasARowPerPendingKindAndTellsTheHomeMenu) {
  // Seven arrivals give five rows in their given order. GIFT_COUNT with 0 is dropped, and so is
  // UNKNOWN_KIND although its count is 5. MAIN_MISSION_CLEAR and CHARACTER_MISSION_CLEAR_COUNT
  // stay with a count of 0, so an empty count does not drop every kind. The list must be set
  // before the popup is built.
  MyPageManager::sharedManager()->setNewArrivalsList(std::vector<Work::NewArrivals>{
      arrival("GIFT_COUNT", 0),     arrival("GIFT_COUNT", 3),  arrival("NEW_TALK_VOICE", 1),
      arrival("UNKNOWN_KIND", 5),   arrival("MAIN_MISSION_CLEAR", 0),
      arrival("CHARACTER_MISSION_CLEAR_COUNT", 0, 42), arrival("LIKE_UNREAD_COUNT", 2),
  });
  NoticeListener listener;
  auto* popup = dynamic_cast<CCBPartsPopupNotice*>(PopupUtil::noticePopup(&listener));
  ASSERT_NE(nullptr, popup);
  open(popup);
  // Opening asks for an update first and reports the popup as shown afterwards.
  EXPECT_EQ((std::vector<std::string>{ "update", "shown" }), listener.calls);
  EXPECT_EQ(CCBPartsPopupNotice::kPopupTag, popup->getTag());
  EXPECT_STREQ("新着情報", popup->getTitleLabel()->getString());
  CCArray* rows = popup->getNoticeRows();
  ASSERT_EQ(5u, rows->count());
  // Only the gift key changes on its way into a row: GIFT_COUNT becomes GIFT, while the other four
  // keys are kept as they came.
  const std::vector<std::string> divisions = { "GIFT", "NEW_TALK_VOICE", "MAIN_MISSION_CLEAR",
                                               "CHARACTER_MISSION_CLEAR_COUNT", "LIKE_UNREAD_COUNT" };
  for (unsigned int i = 0; i < rows->count(); ++i) EXPECT_EQ(divisions[i], division(rows, i));
  auto* gift = dynamic_cast<CCDictionary*>(rows->objectAtIndex(0));
  // The 3 shows that this row came from the second gift arrival, not from the one with a count of
  // 0.
  EXPECT_EQ(3, dynamic_cast<CCInteger*>(gift->objectForKey("count"))->getValue());
  auto* table = dynamic_cast<CCBPartsListPopupTableView*>(popup->getContainer());
  ASSERT_NE(nullptr, table);
  EXPECT_EQ("新着情報はありません", table->getNoDataText());

  // A bare cell is enough here, since the touch is decided by its index, and the table argument
  // may be null. Row 1 is the talk voice row.
  CCTableViewCell* cell = CCTableViewCell::create();
  cell->setIdx(1);
  EXPECT_TRUE(popup->getCellTouched(popup, nullptr, cell));
  EXPECT_EQ(2, CCUserDefault::sharedUserDefault()->getIntegerForKey("lastOpenedTalkRoomIndex"));
  // Row 3 is the character mission row. Its value of 42, not its count of 0, ends up as the opened
  // id of the album data.
  cell->setIdx(3);
  popup->getCellTouched(popup, nullptr, cell);
  Data::AlbumGameData album;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getAlbumGameData(&album));
  EXPECT_EQ(42, album.openedId);
  EXPECT_TRUE(album.flag);
  // Two touches leave exactly two scene requests in the history. The ids are copied into a vector
  // so that they can be compared whatever container holds them.
  const auto& asked = SceneManager::getInstance()->getHistory().ids();
  EXPECT_EQ((std::vector<int32_t>{ 20000, 3001 }), std::vector<int32_t>(asked.begin(), asked.end()));

  // Drops the two opening callbacks, so that the comparison below sees only what closing reports.
  listener.calls.clear();
  popup->pressedPopupButton(popup->getButton(PopupMasterTypes::kNeutral));
  // Closing needs time to pass, so the frames are stepped here before "gone" is expected.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string>{ "update", "gone" }), listener.calls);
}

// noticeType reads the division of a row, not the key of an arrival. "GIFT" is therefore known
// while "GIFT_COUNT" gives kNoticeNone; noticeRows has to translate the key first. An empty
// arrival list gives an empty array, not null.
TEST_F(PopupPanelsTest, NoticeKindsFollowTheKeyTable) {
  EXPECT_EQ(CCBPartsPopupNotice::kNoticeGift, CCBPartsPopupNotice::noticeType("GIFT"));
  EXPECT_EQ(CCBPartsPopupNotice::kNoticeMainMissionClear, CCBPartsPopupNotice::noticeType("MAIN_MISSION_CLEAR"));
  EXPECT_EQ(CCBPartsPopupNotice::kNoticeNone, CCBPartsPopupNotice::noticeType("GIFT_COUNT"));
  EXPECT_EQ(CCBPartsPopupNotice::kNoticeNone, CCBPartsPopupNotice::noticeType(""));
  EXPECT_EQ(0u, CCBPartsPopupNotice::noticeRows({})->count());
}

TEST_F(PopupPanelsTest, TheReleasedNoticeFillsItsCountsThroughFixedFormats) {
  // The two title images differ only in width, 30 against 40, so the size checks below can tell
  // which one was chosen.
  writeImage(CCBPartsReleasedBase::kNewStudentTitleImage, 30, 12);
  writeImage(CCBPartsReleasedBase::kVoiceTitleImage, 40, 12);
  CCBPartsReleasedBase* notice = readReleased();
  ASSERT_NE(nullptr, notice);
  EXPECT_EQ(0u, bindingErrors());
  // The last argument counts the other students. With 0 the sentence starts with "の" and reads on
  // from the name in its own label; with 1 or more it starts with "他N人の". The middle flag chooses
  // between the new-student text and the voice text, and the title image with it.
  notice->setCharacerNameAndType("ミナ", true, 0);
  EXPECT_STREQ("ミナ", notice->getNameLabel()->getString());
  EXPECT_STREQ("の新しい生徒を獲得しました！", notice->getInfoLabel()->getString());
  EXPECT_STREQ("プレゼントボックスから受け取って\nエピソードを解放しましょう！", notice->getDetailLabel()->getString());
  EXPECT_EQ(CCSize(30, 12), notice->getTitleImage()->getContentSize());
  notice->setCharacerNameAndTypeForGacha("ミナ", 1);
  EXPECT_STREQ("他1人の新しい生徒を獲得しました！", notice->getInfoLabel()->getString());
  // Had the name been used as a printf format, %s would read and %n would write through arguments
  // nobody passed. The name must reach its label unformatted, while the count of 3 still goes
  // through the format.
  notice->setCharacerNameAndType("%s%n", false, 3);
  EXPECT_STREQ("%s%n", notice->getNameLabel()->getString()) << "a name is text, never a format";
  EXPECT_STREQ("他3人の生徒のボイスが解放されました。", notice->getInfoLabel()->getString());
  EXPECT_STREQ("アルバムから再生することができます", notice->getDetailLabel()->getString());
  EXPECT_EQ(CCSize(40, 12), notice->getTitleImage()->getContentSize());
  notice->setReleasedEpisodeForGift("ミナ", 0);
  EXPECT_STREQ("のエピソード前編が解放されました。", notice->getInfoLabel()->getString());
  EXPECT_STREQ("続きはアルバムで確認できます。", notice->getDetailLabel()->getString());
  notice->setReleasedEpisodeForGift("ミナ", 2);
  EXPECT_STREQ("他2人のエピソード前編が解放されました。", notice->getInfoLabel()->getString());
}

TEST_F(PopupPanelsTest, TheStoryLogOpensAtItsLastLinesAndStopsNoVoiceItNeverPlayed) {
  auto lines = [](int count, const char* voice) {
    CCArray* made = CCArray::create();
    for (int i = 0; i < count; ++i) {
      CCDictionary* line = CCDictionary::create();
      line->setObject(CCString::create("ミナ"), "name");
      // "¥n" is a yen sign and the letter n, two ordinary characters. The panel has to turn them
      // into a real line break, which the check of the first shown message expects.
      line->setObject(CCString::create("こんにちは¥nまた明日"), "message");
      line->setObject(CCString::create(voice), "voice");
      made->addObject(line);
    }
    return made;
  };
  std::vector<std::string> shownMessages;
  std::vector<bool> voiceMarks;
  // Replaces the log row with a plain node that notes what it is given. A row passed in for reuse
  // is handed back, so it is filled again and not made anew. The builder writes into the two
  // vectors above, so they must be alive whenever a table asks for a row.
  PopupPanels::add(PopupPanels::kQuestStoryLogCell, [&](const PopupPanelArgs& args) -> CCNode* {
    shownMessages.push_back(dynamic_cast<CCString*>(args.data->objectForKey("message"))->getCString());
    voiceMarks.push_back(args.flag);
    if (args.reuse) return args.reuse;
    CCNode* part = CCNode::create();
    part->setContentSize(CCSize(288, 65));
    return part;
  });

  CCArray* shortLog = lines(5, "");
  CCArray* longLog = lines(6, "voice_01.acb");
  CCBPartsPopupMessageLogContainer* shortPanel = CCBPartsPopupMessageLogContainer::create();
  scene()->addChild(shortPanel);
  shortPanel->setTableData(shortLog);
  const float shortOffset = shortPanel->getTable()->getContentOffset().y;
  // Five lines of 65 points make 325, less than the 358 of the view, so the content is lifted by
  // 33 to touch the top.
  EXPECT_FLOAT_EQ(358 - 325, shortOffset) << "five lines open at their top";
  EXPECT_EQ("こんにちは\nまた明日", shownMessages.front());
  EXPECT_FALSE(voiceMarks.front());

  CCBPartsPopupMessageLogContainer* longPanel = CCBPartsPopupMessageLogContainer::create();
  scene()->addChild(longPanel);
  longPanel->setTableData(longLog);
  // Six lines make 390 points. An offset of 0 puts the lower end of the content at the bottom of
  // the view; opening at the top would give 358 - 390 = -32.
  EXPECT_FLOAT_EQ(0, longPanel->getTable()->getContentOffset().y) << "six lines open at their end";
  EXPECT_TRUE(voiceMarks.back());

  // Closing without a voice played stops nothing.
  EXPECT_EQ(CCBPartsPopupMessageLogContainer::kNoVoice, shortPanel->getVoiceId());
  // Empties the sound record first, so that a command found after closing could only come from
  // closing.
  m_sound->clear();
  shortPanel->pressedPopupNeutralButton(nullptr);
  EXPECT_TRUE(m_sound->middleware().all().empty());
  CCTableViewCell* cell = CCTableViewCell::create();
  cell->setIdx(0);
  // Row 0 of the short log has an empty voice name, so the touch must leave the voice id as it
  // was.
  shortPanel->tableCellTouched(shortPanel->getTable(), cell);
  EXPECT_EQ(CCBPartsPopupMessageLogContainer::kNoVoice, shortPanel->getVoiceId()) << "an unvoiced line plays nothing";
}

TEST_F(PopupPanelsTest, PostPanelsShowTheirNetworkAndResult) {
  LayoutNode confirm("CCBPartsPopupSnsConfirmContainer");
  confirm.child(layouts::label("ccbFacebookTextLabel", 40, 100))
      .child(layouts::label("ccbTwitterTextLabel", 40, 70))
      .child(layouts::label("ccbContributeLabel", 40, 40));
  writeLayout("CCBPartsPopupSnsConfirmContainer", confirm);
  // Kind 1 is Twitter and kind 0 is Facebook, as the titles below show.
  for (int kind : { 1, 0 }) {
    CCBPartsPopupMaster* popup = PopupUtil::snsConfirmPopup(kind, nullptr);
    ASSERT_NE(nullptr, popup);
    EXPECT_STREQ(kind ? "Twitter投稿画面" : "Facebook投稿画面", popup->getTitleLabel()->getString());
    auto* body = dynamic_cast<CCBPartsPopupSnsConfirmContainer*>(popup->getContainer());
    ASSERT_NE(nullptr, body);
    // Counted after the popup is built and before it opens, which ties the new line to opening.
    // The difference is compared because the first pass has already left a line of its own.
    const size_t markers = logLinesContaining("[Legacy Code]:OtherData");
    open(popup);
    EXPECT_EQ(markers + 1, logLinesContaining("[Legacy Code]:OtherData"));
    EXPECT_EQ(kind == 0, body->getFacebookLabel()->isVisible());
    // For Twitter the Facebook label is hidden and the Twitter label moves from its layout
    // position of 40 to 9. For Facebook it stays at 40.
    EXPECT_FLOAT_EQ(kind ? 9 : 40, body->getTwitterLabel()->getPositionX());
    EXPECT_STREQ("", body->getContributeLabel()->getString());
    popup->removeFromParentAndCleanup(true);
  }

  LayoutNode result("CCBPartsPopupSnsResultContainer");
  result.child(layouts::label("ccbResultTitle", 40, 100)).child(layouts::label("ccbResultDetail", 40, 70));
  writeLayout("CCBPartsPopupSnsResultContainer", result);
  auto* failed = dynamic_cast<CCBPartsPopupSnsResultContainer*>(Util::loadCustomParts(
      "CCBPartsPopupSnsResultContainer", CCBPartsPopupSnsResultContainerBuilderLoader::loader()));
  ASSERT_NE(nullptr, failed);
  scene()->addChild(failed);
  // Nothing has told this panel of a success, so failure is the text it shows by default.
  EXPECT_STREQ("投稿に失敗しました。", failed->getResultTitle()->getString());

  LayoutNode small("CCBPartsSmallPopupContainer");
  small.child(LayoutNode("CCScale9Sprite").member("ccbScaleSpriteBg_", kCCBTargetTypeDocumentRoot))
      .child(layouts::label("ccbLabelContent_", 40, 40));
  writeLayout("CCBPartsSmallPopupContainer", small);
  auto* panel = dynamic_cast<CCBPartsSmallPopupContainer*>(
      Util::loadCustomParts("CCBPartsSmallPopupContainer", CCBPartsSmallPopupContainerBuilderLoader::loader()));
  ASSERT_NE(nullptr, panel);
  panel->setContainerText("誕生年月の登録が完了しました。");
  EXPECT_STREQ("誕生年月の登録が完了しました。", panel->getContentLabel()->getString());
  // The argument says whether to hide, so visibility is its inverse. The second call shows that
  // hiding can be undone.
  panel->hideBg(true);
  EXPECT_FALSE(panel->getBackground()->isVisible());
  panel->hideBg(false);
  EXPECT_TRUE(panel->getBackground()->isVisible());
}

TEST_F(PopupPanelsTest, PanelFactoriesRefuseUnknownKindsAndMissingPanels) {
  // Kind 5 is turned away before a panel is looked up, so nothing is logged. Kind 3 is known but
  // has no panel registered here, and it logs a line, as does the item popup below. Both cases
  // return null.
  EXPECT_EQ(nullptr, PopupUtil::schoolmapMissionPopupEx(5, 0, nullptr));
  EXPECT_EQ(0u, logLinesContaining("no panel is registered")) << "an unknown kind is no missing panel";
  EXPECT_EQ(nullptr, PopupUtil::schoolmapMissionPopupEx(3, 1, nullptr));
  EXPECT_EQ(nullptr, PopupUtil::bpItemUsePopup(nullptr, nullptr));
  EXPECT_EQ(2u, logLinesContaining("no panel is registered"));
  // The touch priority still stands at -129, so the refused calls left no popup level behind.
  EXPECT_EQ(0, Util::getPopupToucnPriority() + 129) << "no popup was made";

  int kindSeen = 0;
  PopupPanels::add(PopupPanels::kMissionContainer, [&kindSeen](const PopupPanelArgs& args) -> CCNode* {
    // The panel builder receives the mission kind, 4, as its value, not the 7 passed as second
    // argument.
    kindSeen = args.value;
    return CCNode::create();
  });
  CCBPartsPopupMaster* small = PopupUtil::schoolmapMissionPopupEx(4, 7, nullptr);
  ASSERT_NE(nullptr, small);
  EXPECT_EQ(4, kindSeen);
  EXPECT_STREQ("ミッション詳細", small->getTitleLabel()->getString());
}

}  // namespace
}  // namespace popupstest
