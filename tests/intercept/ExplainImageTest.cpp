// @file The explanation image scene over its development layout: the stacked images, the scroll offset, the decide button and the missing record.
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonCommon.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/tutorial/CCBSceneTutorialExplainImage.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/intercept/InterceptTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/TutorialDevLayouts.h"

namespace intercepttest {
namespace {

using P = devlayouts::ExplainImagePoints;

// Opens the explanation image scene and checks its layout and its ways out. The images named in
// the stored ImageTutorialData are stacked from the top down in a scroll view, and the decide
// button goes on to the next scene. SetUp writes placeholder images into the sandbox bundle, so
// the expected positions follow from their heights of 300, 200 and 250. The scene is reached
// through the first deck visit, through openWith, or with no record at all, which ends in an error
// popup and scene 2.
class ExplainImageTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    const std::string folder = m_sandbox.bundlePath() + "/";
    // The three panels of the deck screen's explanation, 750 points in all.
    const devlayouts::PlaceholderImage images[] = {
      { "yonkoma_tutorial_deck_01_1.jpg", 320, 300, 200, 40, 40 },
      { "yonkoma_tutorial_deck_01_2.jpg", 320, 200, 40, 200, 40 },
      { "yonkoma_tutorial_deck_01_3.jpg", 320, 250, 40, 40, 200 },
      { "explain_footer.png", 320, 40, 90, 90, 90 },
    };
    for (const auto& image : images) ASSERT_TRUE(devlayouts::writeImage(image, folder)) << image.name;
  }

  // The explanation is the layout root inside the running BasicScene, hence the two casts. Null
  // means that another kind of scene is running or that the layout root has another class.
  static CCBSceneTutorialExplainImage* runningExplain() {
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return running ? dynamic_cast<CCBSceneTutorialExplainImage*>(running->getLayoutRoot()) : nullptr;
  }
  // Keeps the sprites in child order, which the tests read as top to bottom. The child array may
  // be null, in which case the result is empty.
  static std::vector<CCSprite*> stacked(CCBSceneTutorialExplainImage* scene) {
    std::vector<CCSprite*> sprites;
    CCArray* children = scene->getScrollView()->getContainer()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(i))) sprites.push_back(sprite);
    }
    return sprites;
  }
  // The record has to be stored before the change, because the scene takes its images and next
  // scene from it.
  void openWith(const std::vector<std::string>& names, int next) {
    Data::ImageTutorialData record;
    record.imageNames = names;
    record.value = next;
    Data::GameDataManager::sharedManager()->setImageTutorialGameData(record);
    scenes()->changeScene(CCBSceneTutorialExplainImage::kSceneId, false);
  }
};

TEST(ExplainImageRulesTest, ImagesStackFromTheTop) {
  // The centres are measured from the bottom of the stack, whose height is 300 + 200 + 250 = 750.
  // Each lies half its own height below the images above it: 600, 350 and 125. The x of 160 is the
  // middle of the 320 point width.
  const std::vector<CCPoint> centres = CCBSceneTutorialExplainImage::stackedCentres({ 300, 200, 250 });
  ASSERT_EQ(3u, centres.size());
  EXPECT_FLOAT_EQ(160, centres[0].x);
  EXPECT_FLOAT_EQ(750 - 150, centres[0].y);
  EXPECT_FLOAT_EQ(750 - (300 + 100), centres[1].y);
  EXPECT_FLOAT_EQ(750 - (500 + 125), centres[2].y);
  EXPECT_TRUE(CCBSceneTutorialExplainImage::stackedCentres({}).empty());
}

TEST_F(ExplainImageTest, TheFirstDeckVisitShowsTheThreePanelsAndTheButtonLandsOnTheDeck) {
  // The change asks for the deck, 2200, and is led to the explanation first. The button later
  // completes it.
  ASSERT_TRUE(scenes()->changeScene(2200, false));
  ASSERT_TRUE(landsOn(CCBSceneTutorialExplainImage::kSceneId));
  CCBSceneTutorialExplainImage* explain = runningExplain();
  ASSERT_NE(nullptr, explain) << "scene 500 opens as its class";
  ASSERT_NE(nullptr, explain->getScrollView());
  const std::vector<CCSprite*> sprites = stacked(explain);
  ASSERT_EQ(3u, sprites.size());
  const float tops[] = { 750 - 150, 750 - 400, 750 - 625 };
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_FLOAT_EQ(160, sprites[i]->getPositionX()) << i;
    EXPECT_FLOAT_EQ(tops[i], sprites[i]->getPositionY()) << i;
  }
  EXPECT_FLOAT_EQ(750, explain->getScrollView()->getContainer()->getContentSize().height);
  // The fixture's screen is tall: the area grows by 64 points and moves up by 32, the footer drops 32.
  const float viewHeight = P::kScrollHeight + 64;
  EXPECT_FLOAT_EQ(viewHeight, explain->getScrollArea()->getContentSize().height);
  // The area is placed by its top edge. Growing by 64 while the top rises by 32 moves the bottom
  // edge down by 32, the same distance as the footer.
  EXPECT_FLOAT_EQ(P::kScrollY + P::kScrollHeight + 32, explain->getScrollArea()->getPositionY());
  EXPECT_FLOAT_EQ(P::kFooterY - 32, explain->getFooter()->getPositionY());
  EXPECT_FLOAT_EQ(viewHeight, explain->getScrollView()->getViewSize().height);
  EXPECT_FLOAT_EQ(0, explain->getScrollView()->getContentOffset().x);
  // The offset places the container's lower edge against the view's. At 0 the bottom of the stack
  // would show; the view height minus 750 brings both top edges together.
  EXPECT_FLOAT_EQ(viewHeight - 750, explain->getScrollView()->getContentOffset().y) << "the first image's top at the top";

  CCControlButton* button = explain->getDecideButton()->getButton();
  ASSERT_TRUE(button->isEnabled());
  // Calls the handler directly, so the disabled state can be checked before a frame runs and the
  // scene changes.
  explain->pressedCommonButton(button, CCControlEventTouchUpInside);
  EXPECT_FALSE(button->isEnabled()) << "the first press disables the button";
  EXPECT_TRUE(landsOn(2200));
}

TEST_F(ExplainImageTest, ARecordOfMissingImagesStillContinuesOnTheButton) {
  // Neither file was written by SetUp. Missing images are left out of the stack and add no height,
  // and the button still leads to the next scene, 1000.
  openWith({ "missing_1.jpg", "missing_2.jpg" }, 1000);
  ASSERT_TRUE(landsOn(CCBSceneTutorialExplainImage::kSceneId));
  CCBSceneTutorialExplainImage* explain = runningExplain();
  ASSERT_NE(nullptr, explain);
  EXPECT_TRUE(stacked(explain).empty());
  EXPECT_FLOAT_EQ(0, explain->getScrollView()->getContainer()->getContentSize().height);
  CCControlButton* button = explain->getDecideButton()->getButton();
  // A node's position is given in its parent's space, so the parent, not the button, converts it
  // for the tap.
  testsupport::TouchSimulator().tap(button->getParent()->convertToWorldSpace(button->getPosition()));
  EXPECT_TRUE(runUntil([] { return runningSceneId() == 1000; }));
}

TEST_F(ExplainImageTest, NoRecordShowsTheErrorAndLeadsToTheTitle) {
  // Removes a record that may be left from before. The scene still opens without one and shows the
  // popup itself.
  Data::GameDataManager::sharedManager()->clearImageTutorialGameData();
  scenes()->changeScene(CCBSceneTutorialExplainImage::kSceneId, false);
  ASSERT_TRUE(landsOn(CCBSceneTutorialExplainImage::kSceneId));
  EXPECT_EQ(1u, logLinesContaining("チュートリアル画像が設定されていません。 (閉じる leads to scene 2)"));
  ASSERT_TRUE(tapNeutralButton());
  EXPECT_TRUE(runUntil([] { return runningSceneId() == 2; }));
}

}  // namespace
}  // namespace intercepttest
