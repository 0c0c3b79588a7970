// @file What the story catalogue screen tests share.
#include "tests/storycatalog/StoryCatalogSceneKit.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace storycatalog {

// Prepares the surroundings a story catalogue screen needs and gives its tests the means to open
// and press it. SetUp fills the sandbox with scene tables, layouts and placeholder images before a
// test opens a screen, and TearDown takes the scene down before the singletons its nodes may still
// use. Popups are looked for among the direct children of the running scene, so popupTagged(),
// popupCount() and answer() work on what open() and later taps put there.
void CatalogSceneTest::SetUp() {
  ApiTest::SetUp();
  SceneConst::createInstance()->create();
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  for (const devlayouts::PlaceholderImage& image : devlayouts::images()) {
    ASSERT_TRUE(devlayouts::writeImage(image, m_sandbox.bundlePath())) << image.name;
  }
}

void CatalogSceneTest::TearDown() {
  testsupport::resetScene();
  Data::GameDataManager::destroyInstance();
  SceneConst::destroyInstance();
  ApiTest::TearDown();
}

// Returns null, with nothing added to the scene, when the parts cannot be loaded. The one frame
// lets the added node settle before a test reads it.
CCNode* CatalogSceneTest::open(const char* className, CCNodeLoader* loader) {
  CCNode* node = Util::loadCustomParts(className, loader);
  if (!node) return nullptr;
  scene()->addChild(node);
  testsupport::advanceFrames(1);
  return node;
}

CCBPartsPopupMaster* CatalogSceneTest::popupTagged(int tag) const {
  CCBPartsPopupMaster* found = nullptr;
  CCArray* children = scene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    // No early exit: a later child with the same tag replaces an earlier one.
    if (popup && popup->getTag() == tag) found = popup;
  }
  return found;
}

size_t CatalogSceneTest::popupCount() const {
  size_t count = 0;
  CCArray* children = scene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) ++count;
  }
  return count;
}

void CatalogSceneTest::answer(bool positive) {
  using devlayouts::PopupPoints;
  // One second before the tap lets the popup finish opening; the second after it lets the popup
  // close and its answer take effect.
  testsupport::advanceSeconds(1.0f);
  testsupport::TouchSimulator().tap(CCPoint(positive ? PopupPoints::kPositiveX : PopupPoints::kNegativeX,
                                            PopupPoints::kButtonsY));
  testsupport::advanceSeconds(1.0f);
}

int CatalogSceneTest::nextScene() const { return SceneManager::getInstance()->getNextSceneId(); }

}  // namespace storycatalog
