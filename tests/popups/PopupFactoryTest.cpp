// @file The popup factories: layouts by size, button sets, the app-update and web-view popups,
// the item detail, panels of later features looked up by kind, and the bridge's popup seams.
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupAppUpdateNotification.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupError.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using namespace PopupMasterTypes;

// The count sits in the shared scene data and goes up when a popup is made, before it is opened. A
// factory that fails must leave it alone.
int depth() { return SceneKeepData::GetInstance()->m_popupDepth; }

// Copies the text into a string, so that EXPECT_EQ compares characters and not pointers.
std::string titleOf(CCBPartsPopupButton* button) { return button->getButtonLabel()->getString(); }

class PopupFactoryTest : public PopupMasterTest {};

// A size picks the layout file. A number outside the range gives no file name, and then no popup
// is made either.
TEST_F(PopupFactoryTest, SizesNameTheirLayoutsAndAnOutOfRangeSizeIsLogged) {
  EXPECT_STREQ("CCBPartsSmallPopup", PopupUtil::popupFileName(PopupUtil::kSmallPopup));
  EXPECT_STREQ("CCBPartsFullSizePopupNoHeader", PopupUtil::popupFileName(PopupUtil::kFullSizePopupNoHeader));
  EXPECT_STREQ("CCBPartsLargePopup2", PopupUtil::popupFileName(PopupUtil::kLargePopup2));
  EXPECT_EQ(nullptr, PopupUtil::popupFileName(static_cast<PopupUtil::PopUpSize>(10)));
  // Counted before the next call, which passes a bad size as well.
  EXPECT_EQ(1u, logLinesContaining("Classes/popup/PopupUtil function:popupFileName"));
  EXPECT_EQ(nullptr, PopupUtil::singleButtonPopup("閉じる", "x", static_cast<PopupUtil::PopUpSize>(-1), nullptr));
  EXPECT_EQ(0, depth()) << "no layout, no popup";
}

// Goes through factories with three, four and one button and checks that each title lands on its
// slot.
TEST_F(PopupFactoryTest, GenericFactoriesSetTheirButtonsTitleAndText) {
  AnswerRecorder answers;
  // The titles are given in the order positive, negative, neutral, so the third one, 戻る, has to
  // end up on the neutral button.
  CCBPartsPopupMaster* triple =
      PopupUtil::tripleButtonTitlePopup("はい", "いいえ", "戻る", "本文", PopupUtil::kSmallPopup, "題", &answers);
  ASSERT_NE(nullptr, triple);
  EXPECT_EQ(kQuantitySmallThree, triple->getButtonQuantity());
  EXPECT_EQ("はい", titleOf(triple->getButton(kPositive)));
  EXPECT_EQ("戻る", titleOf(triple->getButton(kNeutral)));
  EXPECT_STREQ("題", triple->getTitleLabel()->getString());
  EXPECT_STREQ("本文", triple->getContainerStringLabel()->getString());
  EXPECT_EQ(&answers, triple->getDelegate());

  CCBPartsPopupMaster* quadruple = PopupUtil::quadrupleButtonPopup("a", "b", "c", "d", "t", PopupUtil::kSmallPopup, nullptr);
  ASSERT_NE(nullptr, quadruple);
  EXPECT_EQ("d", titleOf(quadruple->getButton(kPos3)));
  EXPECT_TRUE(quadruple->getButton(kPos3)->isVisible());

  // The label is left-aligned although the call asks for right. This form takes an alignment in
  // place of a delegate, so the popup has none.
  CCBPartsPopupMaster* left = PopupUtil::singleButtonPopup("閉じる", "左", PopupUtil::kSmallPopup, kCCTextAlignmentRight);
  ASSERT_NE(nullptr, left);
  EXPECT_EQ(kCCTextAlignmentLeft, left->getContainerStringLabel()->getHorizontalAlignment());
  EXPECT_EQ(nullptr, left->getDelegate());
  // Three popups were made and none was opened, yet the depth is 3.
  EXPECT_EQ(3, depth());
}

// With no button to press, the whole screen closes the popup. The hidden neutral button still
// stands for the answer.
TEST_F(PopupFactoryTest, ANoButtonPopupClosesOnAnyTapAsNeutral) {
  AnswerRecorder answers;
  CCBPartsPopupMaster* popup = PopupUtil::noButtonPopup("タップで閉じる", PopupUtil::kFullSizePopupNoHeader, &answers);
  ASSERT_NE(nullptr, popup);
  open(popup);
  EXPECT_FALSE(popup->getButton(kNeutral)->isVisible());
  // A point in the corner, so the tap cannot pass for a press on a button.
  testsupport::TouchSimulator().tap(CCPoint(5, 5));
  // Removal is reported after the closing zoom, so the frames have to run before the answers are
  // compared.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string>{ "opened", "removed:2" }), answers.answers);
}

// The offered update has a button to leave it, the required one has not. In both, pressing update
// keeps the popup on screen.
TEST_F(PopupFactoryTest, TheAppUpdatePopupOffersOrRequiresTheUpdate) {
  CCBPartsPopupMaster* offered = PopupUtil::appUpdateNotification("更新", "新しい版", PopupUtil::kAppUpdateOffered);
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsPopupAppUpdateNotification*>(offered));
  EXPECT_EQ(kQuantityPositiveNegative, offered->getButtonQuantity());
  EXPECT_EQ("アップデートする", titleOf(offered->getButton(kPositive)));
  EXPECT_EQ("閉じる", titleOf(offered->getButton(kNegative)));
  open(offered);
  // The scene lets go of the popup when it closes, and its parent is read after that. This extra
  // hold keeps it alive until the release below.
  offered->retain();
  testsupport::TouchSimulator().tap(centreOf(offered->getButton(kPositive)));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(scene(), offered->getParent()) << "the update button leaves it open";
  // The same popup still answers after the first tap, so the update button has not used it up.
  testsupport::TouchSimulator().tap(centreOf(offered->getButton(kNegative)));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(nullptr, offered->getParent());
  offered->release();

  CCBPartsPopupMaster* required = PopupUtil::appUpdateNotification("更新", "必須", PopupUtil::kAppUpdateRequired);
  ASSERT_NE(nullptr, required);
  EXPECT_EQ(kQuantityNeutral, required->getButtonQuantity());
  EXPECT_EQ("アップデートする", titleOf(required->getButton(kNeutral)));
  open(required);
  EXPECT_EQ(imageNamed("ui_popup_btn_l_red.png"), textureOf(required->getButton(kNeutral)));
  // Presses the popup's one button. In other popups the neutral button closes, so the time that
  // follows gives a close the chance to show.
  testsupport::TouchSimulator().tap(centreOf(required->getButton(kNeutral)));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(scene(), required->getParent()) << "a required update never closes";
  EXPECT_STREQ("必須", required->getContainerStringLabel()->getString());
}

// A path gets the base in front with exactly one slash between them, whether or not it starts with
// one. An address with http or https stays as it is.
TEST_F(PopupFactoryTest, WebViewPathsCompleteUnderTheBaseUrl) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
    { "/help/top.html", "https://web.example/app/help/top.html" },
    { "help/top.html", "https://web.example/app/help/top.html" },
    { "https://other.example/x.html", "https://other.example/x.html" },
    { "http://plain.example/", "http://plain.example/" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, PopupUtil::completeWebViewUrl(c.url, "https://web.example/app")) << c.url;
  }
}

// The stock decides the buttons: 0 gives one OK button, 3 gives a choice between the action and
// cancelling.
TEST_F(PopupFactoryTest, AnItemWithoutStockOffersOnlyOk) {
  // Written once for both popups, which show the same item panel.
  writeLayout("CCBPartsPopupItemDetailContainer",
              testsupport::LayoutNode("CCBPartsPopupItemDetailContainer")
                  .contentSize(270, 120)
                  .child(layouts::label("ccbLabelName", 100, 90))
                  .child(layouts::label("ccbLabelComment", 100, 60))
                  .child(layouts::label("ccbLabelCount", 100, 30)));
  CCBPartsPopupMaster* none = PopupUtil::itemDetailPopup("道具", 0, "説明", "", "回復薬", nullptr);
  ASSERT_NE(nullptr, none);
  EXPECT_EQ(kQuantityNeutral, none->getButtonQuantity());
  EXPECT_EQ("OK", titleOf(none->getButton(kNeutral)));
  // This form takes the action's title as its second argument, and it ends up on the positive
  // button.
  CCBPartsPopupMaster* some = PopupUtil::itemDetailPopupOfMaterial("道具", "渡す", 3, "説明", "", "回復薬", nullptr);
  ASSERT_NE(nullptr, some);
  EXPECT_EQ(kQuantityPositiveNegative, some->getButtonQuantity());
  EXPECT_EQ("渡す", titleOf(some->getButton(kPositive)));
  EXPECT_EQ("キャンセル", titleOf(some->getButton(kNegative)));
  EXPECT_EQ(0u, bindingErrors());
}

// Popups of some kinds are built by whatever was registered for them. Without a registration the
// factory logs, returns null and touches neither the depth nor the scene.
TEST_F(PopupFactoryTest, AKindWithoutAPanelLogsOneErrorAndOpensNothing) {
  EXPECT_EQ(nullptr, PopupUtil::greetListPopup(nullptr));
  EXPECT_EQ(1u, logLinesContaining("no panel is registered for CCBPartsPopupGreetingList"));
  EXPECT_EQ(nullptr, PopupUtil::greetPopup("挨拶", nullptr, false, false, nullptr));
  EXPECT_EQ(1u, logLinesContaining("no panel is registered for CCBPartsPopupGreetContainer"));
  EXPECT_EQ(0, depth()) << "no popup was made";
  EXPECT_EQ(0u, scene()->getChildrenCount());

  // A feature's registration fills the kind.
  PopupPanelArgs seen;
  // The builder keeps a copy of its arguments, so the test can check afterwards what the factory
  // passed on: the value 77 and the name of the layout to load.
  PopupPanels::add(PopupPanels::kRaidCampaignsList, [&seen](const PopupPanelArgs& args) -> CCNode* {
    seen = args;
    return PopupUtil::loadPopup(args.layout);
  });
  CCBPartsPopupMaster* raid = PopupUtil::raidCampaignsList(77, nullptr);
  ASSERT_NE(nullptr, raid);
  EXPECT_EQ(77, seen.value);
  EXPECT_STREQ("CCBPartsLargeHeaderPopup", seen.layout);
  // The two lines are those of the greeting calls above, as the log was not cleared in between.
  EXPECT_EQ(2u, logLinesContaining("no panel is registered")) << "no new error for a registered kind";
}

// The services hand back plain nodes. The casts show that these are the same popups the factories
// make, so they can be opened and given a delegate like the others.
TEST_F(PopupFactoryTest, TheBridgesPopupsAreTheFactoriesAndCloseThroughThePopupMaster) {
  FeatureServices& services = FeatureServices::get();
  auto* plain = dynamic_cast<CCBPartsPopupMaster*>(services.singleButtonPopup("閉じる", "通信エラー", ""));
  ASSERT_NE(nullptr, plain);
  EXPECT_STREQ("通信エラー", plain->getContainerStringLabel()->getString());
  auto* titled = dynamic_cast<CCBPartsPopupMaster*>(services.singleButtonPopup("閉じる", "本文", "エラー"));
  ASSERT_NE(nullptr, titled);
  EXPECT_STREQ("エラー", titled->getTitleLabel()->getString());
  auto* web = dynamic_cast<CCBPartsPopupMaster*>(services.webviewPopup("お知らせ", "https://web.example/a"));
  ASSERT_NE(nullptr, web);
  EXPECT_NE(nullptr, web->getWebView());
  // Size type 3 has no visible title, even though one is passed.
  auto* full = dynamic_cast<CCBPartsPopupMaster*>(services.webviewPopupWithSizeType("t", "https://web.example/b", 3));
  ASSERT_NE(nullptr, full);
  EXPECT_FALSE(full->getTitleLabel()->isVisible());

  AnswerRecorder answers;
  // Set before the popup opens, so that the recorder hears of its removal.
  plain->setDelegate(&answers);
  open(plain);
  // Closing through the service starts the zoom and returns at once. The popup leaves the scene
  // some frames later, and that is when the delegate gets its answer.
  services.closePopup(plain);
  EXPECT_EQ(scene(), plain->getParent()) << "it closes with its zoom";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1u, answers.count("removed:2"));
}

// This popup adds itself to the scene, so open() is not called, and it acts as its own delegate to
// ask for home when closed.
TEST_F(PopupFactoryTest, TheErrorPopupOpensAtOnceAndLeadsHome) {
  CCBPartsPopupMaster* popup = PopupUtil::addErrorPopup("閉じる", "エラーです", PopupUtil::kSmallPopup);
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsPopupError*>(popup));
  EXPECT_EQ(scene(), popup->getParent());
  testsupport::advanceSeconds(0.2f);
  // The delegate is a base of the popup class, so the pointer is cast to that type before the two
  // are compared.
  EXPECT_EQ(static_cast<CCBPartsPopupMasterDelegate*>(dynamic_cast<CCBPartsPopupError*>(popup)), popup->getDelegate());
  // Home is asked for through the scene manager, whose row of scene 1000 (the arrival chain)
  // is replaced here by a recorder.
  std::vector<int> asked;
  // Set before the tap, so that the request for home lands in the list and not in the usual row.
  SceneInterceptRows::get().setRow(1000, [&asked](int id) {
    asked.push_back(id);
    return true;
  });
  testsupport::TouchSimulator().tap(centreOf(popup->getButton(kNeutral)));
  // Runs after the tap, while the recorder has done its work, and before ASSERT_FALSE, which would
  // leave the test on a failure and skip it.
  DownloadingFeature::registerFeature();
  ASSERT_FALSE(asked.empty());
  // back() needs a non-empty list, which the assertion above makes sure of. The last request is
  // the one that counts.
  EXPECT_EQ(1000, asked.back());
}

}  // namespace
}  // namespace popupstest
