// @file One recommended shop article of the PvP event.
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItemContent.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills one article row from its record and turns a press on it into a change to the shop list
// scene. Loading the layout binds the image and the two labels and connects the press selector;
// setEventRecommendArticleInfo then writes into whichever of these were bound. The press handler
// first asks the ranking panel's shared scroll state whether the page is being dragged.
const char* const kSource = "jni/../../Classes/ccb/parts/event/CCBPartsEventRecommendItemContent";
}  // namespace

CCBPartsEventRecommendItemContent* CCBPartsEventRecommendItemContent::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventRecommendItemContent>(parent, reader);
}

CCBPartsEventRecommendItemContent* CCBPartsEventRecommendItemContent::createFromCCB() {
  return dynamic_cast<CCBPartsEventRecommendItemContent*>(
      Util::loadCustomParts(kLayout, CCBPartsEventRecommendItemContentBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsEventRecommendItemContent::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  // Only this row's own selector is answered; another target or name gets null.
  if (target != this || !isMemberName(name, "pressedItemCell:")) return nullptr;
  return cccontrol_selector(&CCBPartsEventRecommendItemContent::pressedItemCell);
}

bool CCBPartsEventRecommendItemContent::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteItem_")) return bindMember(m_item, node, kSource);
  if (isMemberName(name, "ccbLabelItemName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelItemRemain_")) return bindMember(m_remain, node, kSource);
  return false;
}

void CCBPartsEventRecommendItemContent::setEventRecommendArticleInfo(const Work::EventRecommendArticleInfo& info) {
  if (m_item) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(info.imgPath, true);
    // Without a texture the sprite keeps the image it has from the layout.
    if (texture) m_item->setTexture(texture);
  }
  if (m_name) m_name->setString(info.title);
  // This return must stay after the image and title, which are shown for articles with no time
  // left to display as well.
  if (info.reminingTime.empty() || !m_remain) return;
  // A time of "3日" is shown as "あと3日".
  m_remain->setString(("あと" + info.reminingTime).c_str());
  // Makes the label appear even if the layout starts it hidden, so such a label shows only for
  // articles with a time.
  m_remain->setVisible(true);
}

void CCBPartsEventRecommendItemContent::pressedItemCell(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A touch that drags the page can begin on a row; without this check it could open the shop by
  // accident.
  if (CCBPartsEventRankingInfo::isScrolled()) return;
  // The shop type is stored in the shared game data before the scene change, so that it is already
  // set when the list scene is built.
  Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopType);
  SceneManager::getInstance()->changeScene(kShopListScene, false);
}

CCBPartsEventRecommendItemContent::~CCBPartsEventRecommendItemContent() = default;
