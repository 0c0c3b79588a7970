// @file The explanation image scene.
#include "Classes/ccb/scene/tutorial/CCBSceneTutorialExplainImage.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonCommon.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a column of explanation images in a vertical scroll view and moves on to the scene named
// by the image record when the button is pressed. While the layout loads, the button's loader is
// registered and the named nodes are bound to members. onEnter then reads the record, adapts the
// layout to tall screens, stacks the images and hands the column to the scroll view. Both onEnter
// and the button press fetch the record afresh, and both go to the title with an error when there
// is none.
const char* const kSource = "Classes/ccb/scene/tutorial/CCBSceneTutorialExplainImage";

}  // namespace

// Returns one centre per height, first image on top. Because y grows upwards from the container's
// bottom, the total is needed before any centre can be placed: heights 100 and 60 give a total of
// 160 and centres at y 110 and 30. An empty list gives no centres.
std::vector<CCPoint> CCBSceneTutorialExplainImage::stackedCentres(const std::vector<float>& heights) {
  float total = 0;
  for (float height : heights) total += height;
  std::vector<CCPoint> centres;
  float above = 0;
  for (float height : heights) {
    centres.emplace_back(kWidth / 2, total - (above + height / 2));
    above += height;
  }
  return centres;
}

CCBSceneTutorialExplainImage::~CCBSceneTutorialExplainImage() {
  // The button may be held elsewhere and outlive this scene, so it must not keep a pointer to it.
  if (m_decideButton) m_decideButton->setDelegate(nullptr);
}

CCBSceneTutorialExplainImage* CCBSceneTutorialExplainImage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneTutorialExplainImage>(parent, reader);
}

bool CCBSceneTutorialExplainImage::init() { return CCLayer::init(); }

// Lets the reader build the layout's nodes of class CCBPartsButtonCommon.
void CCBSceneTutorialExplainImage::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonCommon",
                                                         CCBPartsButtonCommonBuilderLoader::loader());
}

// No selectors are resolved here or for controls; the button's press arrives through the delegate
// set in onEnter.
SEL_MenuHandler CCBSceneTutorialExplainImage::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneTutorialExplainImage::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                 const char* /*name*/) {
  return nullptr;
}

// Returns false for another target or an unknown name, which leaves the member unclaimed. The
// other methods test each bound node for null before using it.
bool CCBSceneTutorialExplainImage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbDecideButton")) return bindMember(m_decideButton, node, kSource);
  if (isMemberName(name, "ccbScroll")) return bindMember(m_scroll, node, kSource);
  if (isMemberName(name, "ccbFooter")) return bindMember(m_footer, node, kSource);
  return false;
}

void CCBSceneTutorialExplainImage::onEnter() {
  CCLayer::onEnter();
  if (m_decideButton) m_decideButton->setDelegate(this);
  const bool tall = ScreenConst::isTallScreen();
  if (tall && m_footer) m_footer->setPositionY(m_footer->getPositionY() - kTallFooterDrop);
  Data::ImageTutorialData record;
  if (!Data::GameDataManager::sharedManager()->getImageTutorialGameData(&record)) {
    SceneManager::getInstance()->changeSceneForError(kNoImagesText, kSceneIdTitle);
    return;
  }
  float height = 0;
  CCNode* container = stackImages(record.imageNames, height);
  // Must come before showScrollView, which takes the view's size from this node. For a node
  // anchored at its middle, moving up by half the growth keeps the bottom edge in place and puts
  // all the extra room at the top.
  if (tall && m_scroll) {
    const CCSize size = m_scroll->getContentSize();
    m_scroll->setContentSize(CCSize(size.width, size.height + kTallScrollGrowth));
    m_scroll->setPositionY(m_scroll->getPositionY() + kTallScrollGrowth / 2);
  }
  showScrollView(container, height);
}

// Returns the filled container and writes the column's height to the out parameter, which is 0
// when no image loaded.
CCNode* CCBSceneTutorialExplainImage::stackImages(const std::vector<std::string>& names, float& height) const {
  CCNode* container = CCNode::create();
  std::vector<CCSprite*> sprites;
  std::vector<float> heights;
  for (const std::string& name : names) {
    CCSprite* sprite = CCSprite::create(name.c_str());
    // An image that does not load (the sprite shows the placeholder) is left out of the column.
    if (!sprite || sprite->isPlaceholder()) continue;
    // Both lists grow together, so index i means the same image in sprites, heights and the
    // centres computed from them.
    sprites.push_back(sprite);
    heights.push_back(sprite->getContentSize().height);
  }
  const std::vector<CCPoint> centres = stackedCentres(heights);
  height = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    sprites[i]->setPosition(centres[i]);
    container->addChild(sprites[i]);
    height += heights[i];
  }
  container->setContentSize(CCSize(kWidth, height));
  return container;
}

void CCBSceneTutorialExplainImage::showScrollView(CCNode* container, float height) {
  if (!m_scroll) return;
  const CCSize area = m_scroll->getContentSize();
  CCBPartsScrollTemplateView* view = CCBPartsScrollTemplateView::create(area, nullptr);
  if (!view) return;
  m_scrollView.reset(view);
  view->setContentSize(area);
  view->setViewSize(area);
  view->setDirection(kCCScrollViewDirectionVertical);
  view->setAnchorPoint(CCPoint(0, 1));
  view->setKeepAboveMinimum(true);
  // The offset below is taken as it is, also for a column shorter than the view.
  view->setBounceable(true);
  m_scroll->addChild(view);
  view->setContainer(container);
  // Lines the column's top up with the view's top. A 1000 high column in a 600 high area gets
  // -400, so its lower part starts out below the view; a 200 high one gets 400 and leaves the gap
  // underneath. It moves the container, so that has to be set first.
  view->setContentOffset(CCPoint(0, area.height - height), false);
  view->updateInset();
}

void CCBSceneTutorialExplainImage::pressedCommonButton(CCObject* /*sender*/, unsigned int /*controlEvent*/) {
  // Disabled first, so that a second tap cannot ask for another scene change while this one is
  // under way.
  if (m_decideButton) m_decideButton->setEnabled(false);
  Data::ImageTutorialData record;
  if (!Data::GameDataManager::sharedManager()->getImageTutorialGameData(&record)) {
    SceneManager::getInstance()->changeSceneForError(kNoNextSceneText, kSceneIdTitle);
    return;
  }
  // The record's value is used directly as the id of the next scene.
  SceneManager::getInstance()->changeScene(record.value, false);
}
