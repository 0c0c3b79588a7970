// @file The common parts screens embed, each read from a fixture layout: timelines, buttons,
// filters, banners, notice blocks, clipping and the stand-image character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BannerWork.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsClippingNode.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBanner.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCurtainAnime.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilter.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilterBtn.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilterDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeItem.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeTitle.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsTimeLineMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacterStandImage.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace panelstest {
namespace {

using popupstest::PopupsTest;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;

// Binds the node to the layout's root under the given name. The name has to match one that the
// part under test accepts, or the part does not get its child.
LayoutNode member(const std::string& className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// A 40 by 40 button whose touch-up event goes to the root's selector. Tests tap at the position
// given here, and the tag can come back through the part's listener: tag 2 on the arrow is logged
// as "arrow:2".
LayoutNode button(const std::string& name, const std::string& selector, int tag, float x, float y) {
  LayoutNode node = member("CCBPartsButtonSoundTap", name, x, y);
  node.tag(tag)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// One listener for five kinds of part. They all append to a single list, so a test can check the
// order of reports as well as their content, and the prefix tells which callback wrote an entry.
class Log : public CCBPartsBasicAnimDelegate, public CCBPartsArrowDelegate, public CCBPartsHintMessageDelegate,
            public CCBPartsCommonFilterDelegate, public CCBPartsCommonCharaDelegate {
 public:
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim*, const char* name) override { events.push_back(std::string("anim:") + name); }
  void pressedArrowButton(int tag) override { events.push_back("arrow:" + std::to_string(tag)); }
  void onHintButtonClicked() override { events.push_back("hint"); }
  // Both numbers count from zero: the third choice of the first filter gives "filter:0:2".
  void filterClosedCallback(int filter, int row) override {
    events.push_back("filter:" + std::to_string(filter) + ":" + std::to_string(row));
  }
  void endCharaFade() override { events.push_back("fade"); }
  void endCharaAction() override { events.push_back("action"); }
  void endCharaDL(bool ok) override { events.push_back(ok ? "dl:ok" : "dl:none"); }
  std::vector<std::string> events;
};

class CommonPartsTest : public PopupsTest {
 protected:
  // Puts the layout into the sandbox bundle as name.ccbi, so it must run before the part is read.
  // With timelines it adds "in" and "out" of 0.2 seconds; the tests step 0.3 seconds to get past
  // their end.
  void write(const std::string& name, const LayoutNode& root, bool timelines = false) {
    LayoutBuilder builder;
    if (timelines) builder.sequence("in", 0.2f).sequence("out", 0.2f);
    builder.root(root);
    builder.writeTo(m_files.bundle(), name + ".ccbi");
  }
  // Loads a part through its loader and puts it into the scene, where it can receive frames and
  // touches. EXPECT does not end the test, so a failed load returns null and callers assert on the
  // result before using it.
  template <class Part, class Loader>
  Part* read(const std::string& name) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(name.c_str(), Loader::loader()));
    EXPECT_NE(nullptr, part) << name;
    if (part) scene()->addChild(part);
    return part;
  }
  Log m_log;
  TouchSimulator m_finger;
};

TEST_F(CommonPartsTest, TimelinePartsPlayAndReportTheirTimelines) {
  write("CCBPartsBasicAnim", LayoutNode("CCBPartsBasicAnim"), true);
  CCBPartsBasicAnim* anim = CCBPartsBasicAnim::createFromCCB();
  ASSERT_NE(nullptr, anim);
  scene()->addChild(anim);
  // Hidden beforehand to show that playAnimation makes the part visible by itself.
  anim->setVisible(false);
  anim->setDelegate(&m_log);
  anim->playAnimation("in");
  EXPECT_TRUE(anim->isVisible());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "anim:in" }), m_log.events);

  write("CCBPartsCommonCurtainAnime", LayoutNode("CCBPartsCommonCurtainAnime"), true);
  auto* curtain = read<CCBPartsCommonCurtainAnime, CCBPartsCommonCurtainAnimeBuilderLoader>("CCBPartsCommonCurtainAnime");
  ASSERT_NE(nullptr, curtain);
  curtain->playAnimation("out");
  testsupport::advanceSeconds(0.3f);
  // No listener is set on the curtain; the end of its timeline is read back from the name it
  // keeps.
  EXPECT_EQ("out", curtain->getLastFinished());

  write("CCBPartsTimeLineMaster", LayoutNode("CCBPartsTimeLineMaster"), true);
  using Zorvik::CCB::Parts::CCBPartsTimeLineMaster;
  auto* master = read<CCBPartsTimeLineMaster, Zorvik::CCB::Parts::CCBPartsTimeLineMasterBuilderLoader>("CCBPartsTimeLineMaster");
  ASSERT_NE(nullptr, master);
  std::string ended;
  master->setFinished([&](const std::string& name) { ended = name; });
  master->playTimeLine("in");
  // The running name is held while the timeline plays and is empty once it has ended, whereas the
  // callback receives the name that ended.
  EXPECT_EQ("in", master->getRunningName());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ("in", ended);
  EXPECT_EQ("", master->getRunningName());
}

TEST_F(CommonPartsTest, ArrowsAndHintsReportTheirButtons) {
  write("CCBPartsArrow", LayoutNode("CCBPartsArrow").child(button("ccbButton", "pressedArrow:", 2, 100, 100)));
  auto* arrow = read<CCBPartsArrow, CCBPartsArrowBuilderLoader>("CCBPartsArrow");
  ASSERT_NE(nullptr, arrow);
  arrow->setDelegate(&m_log);
  m_finger.tap(CCPoint(100, 100));
  // The second tap hits the same spot with the button disabled. The list must still hold exactly
  // one entry, so a leaked press would show as a second "arrow:2".
  arrow->setButtonEnable(false);
  m_finger.tap(CCPoint(100, 100));
  EXPECT_EQ((std::vector<std::string> { "arrow:2" }), m_log.events);

  // The button stands at (200, 300), clear of the arrow at (100, 100), which is still in the
  // scene.
  write("CCBPartsHintMessage", LayoutNode("CCBPartsHintMessage")
                                   .child(member("CCLabelTTF", "ccbLabelHint"))
                                   .child(button("ccbHintButton", "showHelpPopup:", 1, 200, 300)));
  auto* hint = read<CCBPartsHintMessage, CCBPartsHintMessageBuilderLoader>("CCBPartsHintMessage");
  ASSERT_NE(nullptr, hint);
  hint->setDelegate(&m_log);
  hint->setHintMessage("ヒント");
  EXPECT_STREQ("ヒント", hint->getLabel()->getString());
  m_finger.tap(CCPoint(200, 300));
  // The log is shared with the arrow above, so the newest entry is checked rather than the whole
  // list.
  EXPECT_EQ("hint", m_log.events.back());
}

// Follows a choice all the way round: a filter button opens the picker, the drum is scrolled, the
// decide button closes it, and the listener and the button title get the result. The parts load
// one another by file name, so all the layouts are written before the filter is used.
TEST_F(CommonPartsTest, AFilterOpensAPickerOfItsChoicesAndShowsTheChoice) {
  LayoutBuilder drum;
  // The list inside the drum. Its height of 144 holds three rows of the 48 points used for
  // scrolling below.
  drum.root(LayoutNode("CCBPartsListPicker").contentSize(200, 144));
  drum.writeTo(m_files.bundle(), "CCBPartsListPicker.ccbi");
  LayoutNode view = member("CCScrollView", "ccbDrumRollScroll", 60, 200);
  // The scroll view takes its container from the list layout written above, so the two files must
  // keep matching names.
  view.contentSize(200, 144).propCCBFile("container", "CCBPartsListPicker.ccb");
  LayoutBuilder picker;
  // The opening and closing timelines last 0.1 seconds, which is why the test steps 0.2 seconds
  // after opening and again after deciding.
  picker.sequence("SceneIn", 0.1f).sequence("SceneIdle", 0.1f).sequence("SceneOut", 0.1f).autoPlay(0).root(
      LayoutNode("CCBPartsScrollPicker").contentSize(320, 544).child(view)
          .child(button("ccbDecideButton", "pressedButton:", 101, 240, 100)));
  picker.writeTo(m_files.bundle(), "CCBPartsScrollPicker.ccbi");
  // The width of 80 sets the spacing of the filter buttons: the second one is expected at x = 80.
  write("CCBPartsCommonFilterBtn", LayoutNode("CCBPartsCommonFilterBtn").contentSize(80, 30)
                                       .child(button("ccbButton", "pressedButton:", 0, 40, 15))
                                       .child(member("CCLabelTTF", "ccbLabelTitle")));
  write("CCBPartsCommonFilter", LayoutNode("CCBPartsCommonFilter"));
  auto* filter = read<CCBPartsCommonFilter, CCBPartsCommonFilterBuilderLoader>("CCBPartsCommonFilter");
  ASSERT_NE(nullptr, filter);
  filter->setDelegate(&m_log);
  // addFilter returns the index of the new filter, counted from zero. That index selects the
  // button and is the first number in the report.
  EXPECT_EQ(0, filter->addFilter({ "全て", "薔薇", "百合" }));
  EXPECT_EQ(1, filter->addFilter({ "レア順", "レベル順" }));
  EXPECT_FLOAT_EQ(80, filter->getFilterButton(1)->getPositionX());
  // Before anything is picked, the button shows the first of its choices.
  EXPECT_EQ("全て", filter->getFilterButton(0)->getTitle());

  // The middle of the first button, which covers x from 0 to 80; the second begins at 80.
  m_finger.tap(CCPoint(40, 15));
  EXPECT_EQ(0, filter->getOpenFilter());
  testsupport::advanceSeconds(0.2f);
  CCScrollView* drumView = nullptr;
  // The filter does not hand out the picker it opens, so the test looks for it among the scene's
  // children.
  for (CCObject* child : *scene()->getChildren()) {
    if (auto* opened = dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(child)) drumView = opened->getDrumRollScroll();
  }
  ASSERT_NE(nullptr, drumView);
  // The smallest offset shows the first row, and every 48 points upward move on by one. Two steps
  // therefore select row 2, the third choice "百合".
  drumView->setContentOffset(CCPoint(0, drumView->minContainerOffset().y + 2 * 48));
  // Scrolling alone reports nothing; the choice is sent when the decide button is tapped, as the
  // single log entry below shows.
  m_finger.tap(CCPoint(240, 100));
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ((std::vector<std::string> { "filter:0:2" }), m_log.events);
  EXPECT_EQ("百合", filter->getFilterButton(0)->getTitle());
}

TEST_F(CommonPartsTest, BannersBeltsAndNoticesShowWhatTheyAreGiven) {
  writeImage("banner_1.png", 100, 50);
  write("CCBPartsCommonBanner", LayoutNode("CCBPartsCommonBanner")
                                    .child(member("CCSprite", "ccbSpriteBanner_"))
                                    .child(member("CCLabelTTF", "ccbLabelBanner_")));
  CCBPartsCommonBanner* banner = CCBPartsCommonBanner::createFromCCB();
  ASSERT_NE(nullptr, banner);
  // Value-initialized, so the fields the test does not set are zero.
  MBanner row {};
  row.bannerId = 3;
  // The path is a fixed-size array; snprintf keeps the copy within it and terminates it.
  std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "%s", "banner_1.png");
  row.actionType = Work::BannerWork::kActionScene;
  row.transitSceneId = 7005;
  banner->bannerPressedAction();
  // A press before setBanner must be ignored. It also leaves the history empty, so the later check
  // sees one scene id.
  EXPECT_TRUE(SceneManager::getInstance()->getHistory().ids().empty()) << "no banner, no action";
  banner->setBanner(&row);
  banner->setSize(CCSize(300, 100));
  EXPECT_TRUE(banner->getBannerSprite()->isVisible());
  // The image is stretched to the size asked for: 300 / 100 gives a horizontal scale of 3.
  EXPECT_FLOAT_EQ(3, banner->getBannerSprite()->getScaleX());
  // Forgets earlier effects, so the list below holds what the press with a banner played.
  clearEffects();
  banner->bannerPressedAction();
  const auto& asked = SceneManager::getInstance()->getHistory().ids();
  EXPECT_EQ((std::vector<int32_t> { 7005 }), std::vector<int32_t>(asked.begin(), asked.end()));
  EXPECT_EQ((std::vector<std::string> { "se_1000.mp3" }), effects());

  write("CCBPartsCommonBelt", LayoutNode("CCBPartsCommonBelt").child(member("CCLabelTTF", "ccbLabelBeltTitle_")));
  auto* belt = read<CCBPartsCommonBelt, CCBPartsCommonBeltBuilderLoader>("CCBPartsCommonBelt");
  ASSERT_NE(nullptr, belt);
  belt->setBeltTitle("救援依頼");
  EXPECT_STREQ("救援依頼", belt->getTitleLabel()->getString());

  write("CCBPartsCommonNoticeTitle", LayoutNode("CCBPartsCommonNoticeTitle").child(member("CCLabelTTF", "ccbLabelTitle_")));
  auto* title = read<CCBPartsCommonNoticeTitle, CCBPartsCommonNoticeTitleBuilderLoader>("CCBPartsCommonNoticeTitle");
  ASSERT_NE(nullptr, title);
  // The title has no setter exercised here; the check shows that the label from the layout was
  // bound.
  EXPECT_NE(nullptr, title->getTitleLabel());

  // The content label needs a real font size, because the block takes its height from the measured
  // text.
  LayoutNode content = member("CCLabelTTF", "ccbLabelContent_");
  content.propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  write("CCBPartsCommonNoticeItem", LayoutNode("CCBPartsCommonNoticeItem").contentSize(200, 20).child(content));
  auto* item = read<CCBPartsCommonNoticeItem, CCBPartsCommonNoticeItemBuilderLoader>("CCBPartsCommonNoticeItem");
  ASSERT_NE(nullptr, item);
  item->setContent("一行");
  const float oneLine = item->getContentSize().height;
  item->setContent("一行\n二行\n三行");
  EXPECT_GT(item->getContentSize().height, oneLine) << "the block grows with its text";
  // The block is the label's height plus 10 points, whatever the font measures.
  EXPECT_FLOAT_EQ(item->getContentLabel()->getContentSize().height + 10, item->getContentSize().height);
}

TEST_F(CommonPartsTest, ClippingCardArtAndTheStandImageCharacter) {
  // The two custom properties have to travel from the layout through the loader into the clipping
  // node, where they are read back below.
  LayoutNode clip = LayoutNode("CCBPartsClippingNode").customFloat("alphaThreshold", 0.5f).customBool("inverted", true);
  clip.child(LayoutNode("CCSprite"));
  write("ClipHolder", LayoutNode("CCNode").child(clip));
  // The class and the file are named separately because the clipping node is nested under a plain
  // CCNode instead of being the root of its own file.
  CCNode* holder = Util::loadCustomParts("CCBPartsClippingNode", "ClipHolder", CCBPartsClippingNodeBuilderLoader::loader());
  ASSERT_NE(nullptr, holder);
  CCBPartsClippingNode* clipping = nullptr;
  // The loader returns the outer node, so the clipping node is found among its children by type.
  for (CCObject* child : *holder->getChildren()) {
    if (auto* found = dynamic_cast<CCBPartsClippingNode*>(child)) clipping = found;
  }
  ASSERT_NE(nullptr, clipping);
  EXPECT_FLOAT_EQ(0.5f, clipping->getAlphaThreshold());
  EXPECT_TRUE(clipping->isInverted());
  scene()->addChild(holder);
  EXPECT_NE(nullptr, clipping->getStencil()) << "the first child became the stencil";

  createTable(Data::MasterRowLayout<MCardEvolution>::get());
  // The row matches the call below in both card id 77 and limit break count 1; the image name is
  // looked up from it.
  insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "1" }, { "cardImagePath", "card_77.png" } });
  writeImage("card_77.png", 60, 80);
  write("CCBPartsCardFull", LayoutNode("CCBPartsCardFull").contentSize(120, 160));
  CCBPartsCardFull* full = CCBPartsCardFull::createFromCCB();
  ASSERT_NE(nullptr, full);
  full->setVisibleType(1, true);
  full->createCardWithCardIdToDetailCardData(77, 1, 0, 0);
  EXPECT_EQ("card_77.png", full->getImageName());
  EXPECT_EQ(1, full->getVisibleType());

  createTable(Data::MasterRowLayout<MCharacterStandImage>::get());
  // Character 5 has a stand image and character 6 has no row, so the two setCharacter calls take
  // the success and the failure path.
  insertRow("MCharacterStandImage", { { "characterId", "5" }, { "costumeType", "1" }, { "poseType", "1" },
                                      { "imagePath", "chara_5_stand.png" } });
  writeImage("chara_5_stand.png", 200, 400);
  write("CCBPartsCommonChara", LayoutNode("CCBPartsCommonChara"));
  auto* chara = read<CCBPartsCommonChara, CCBPartsCommonCharaBuilderLoader>("CCBPartsCommonChara");
  ASSERT_NE(nullptr, chara);
  chara->setDelegate(&m_log);
  chara->setCharacter(5, 1, 1, 2, false, false);
  // A missing image is reported as "dl:none" and leaves the body alone: the size checked next is
  // still the 200 by 400 of character 5.
  chara->setCharacter(6, 1, 1, 2, false, false);
  EXPECT_EQ(CCSize(200, 400), chara->getBodyImageSize());
  chara->startFade(0, 1, 0.2f);
  chara->playActionAnime("jump");
  // The face changes after a delay of 0.1 seconds, not at once, so it is checked after the frames
  // have run.
  chara->setRequestFace(0.1f, 4);
  // Long enough for the 0.2 second fade, the action and the delayed face to finish together.
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(4, chara->getFace());
  // The two image results come first, from the setCharacter calls in order; the fade's end is
  // reported before the action's.
  EXPECT_EQ((std::vector<std::string> { "dl:ok", "dl:none", "fade", "action" }), m_log.events);
}

}  // namespace
}  // namespace panelstest
