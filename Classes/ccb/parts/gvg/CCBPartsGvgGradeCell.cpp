// @file One grade of the guild-battle grade entry.
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCell.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one grade and passes its button presses on. setGrade keeps the grade id that both presses
// need later: the select button hands it to the delegate, and the rewards button builds a web page
// address from it. The rewards button's face is a sprite of its own, so while the cell is on stage
// update compares the button's highlight with the last one seen and swaps the image.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgGradeCell";

// Event 12 and grade 3 give "event_12_gvg_3_class.png". Two ints of full length still fit into the
// 64 characters.
std::string classImage(int eventId, int gradeId) {
  char name[64];
  std::snprintf(name, sizeof name, "event_%d_gvg_%d_class.png", eventId, gradeId);
  return name;
}

}  // namespace

CCBPartsGvgGradeCell* CCBPartsGvgGradeCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgGradeCell>(parent, reader);
}

CCBPartsGvgGradeCell* CCBPartsGvgGradeCell::createFromCCB() {
  return dynamic_cast<CCBPartsGvgGradeCell*>(Util::loadCustomParts(kLayout, CCBPartsGvgGradeCellBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsGvgGradeCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "entryBtnClicked:")) return cccontrol_selector(&CCBPartsGvgGradeCell::entryBtnClicked);
  if (isMemberName(name, "rewardBtnClicked:")) return cccontrol_selector(&CCBPartsGvgGradeCell::rewardBtnClicked);
  return nullptr;
}

bool CCBPartsGvgGradeCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbBtnReward_")) return bindMember(m_rewardButton, node, kSource);
  if (isMemberName(name, "ccScaleSpriteBtnReward_")) return bindMember(m_rewardFace, node, kSource);
  if (isMemberName(name, "ccbLabelSelect_")) return bindMember(m_selectLabel, node, kSource);
  if (isMemberName(name, "ccbBtnSelect_")) return bindMember(m_selectButton, node, kSource);
  if (isMemberName(name, "ccbLabelNowEntried_")) return bindMember(m_enteredLabel, node, kSource);
  return false;
}

void CCBPartsGvgGradeCell::onEnter() {
  CCNode::onEnter();
  // Both faces are loaded up front, so the first press does not have to load an image in the
  // middle of a frame.
  CCTextureCache::sharedTextureCache()->addImage(kRewardImage);
  CCTextureCache::sharedTextureCache()->addImage(kRewardHoverImage);
  // Stores the opposite of the current highlight, so that the first update sees a change and sets
  // the face. A button at rest stores true here, and update then finds false and loads the normal
  // image.
  m_rewardHighlighted = !(m_rewardButton && m_rewardButton->isHighlighted());
  scheduleUpdate();
}

void CCBPartsGvgGradeCell::onExit() {
  unscheduleUpdate();
  CCNode::onExit();
}

void CCBPartsGvgGradeCell::update(float /*dt*/) {
  if (!m_rewardButton || !m_rewardFace) return;
  const bool highlighted = m_rewardButton->isHighlighted();
  // Without this check the face would be built anew in each frame.
  if (highlighted == m_rewardHighlighted) return;
  m_rewardHighlighted = highlighted;
  m_rewardFace->initWithFile(highlighted ? kRewardHoverImage : kRewardImage);
  // Loading a file gives the sprite the image's own size, so the size of 103 by 33 has to be set
  // again after each swap.
  m_rewardFace->setPreferredSize(CCSize(kRewardWidth, kRewardHeight));
}

void CCBPartsGvgGradeCell::setGrade(int eventId, int gradeId) {
  // Kept before the background is checked, as the presses need the id even when the layout has no
  // background.
  m_gradeId = gradeId;
  if (!m_background) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(classImage(eventId, gradeId), true);
  Zorvik::CCB::Parts::setWholeTexture(m_background.get(), texture);
}

// An entered grade shows its own label in place of the select button. The select label is then
// hidden with its old text, and gets a new one only for the other types.
void CCBPartsGvgGradeCell::setSelectBtnType(GvgGradeRows::eSelectBtnType type) {
  const bool entered = type == GvgGradeRows::eEntried;
  if (m_selectButton) m_selectButton->setVisible(!entered);
  if (m_selectLabel) {
    m_selectLabel->setVisible(!entered);
    if (!entered) m_selectLabel->setString(GvgGradeRows::buttonLabel(type).c_str());
  }
  if (m_enteredLabel) m_enteredLabel->setVisible(entered);
}

// Each state gets a sprite of its own, since a node can have only one parent, and a state left out
// would bring the layout's face back. If the image cannot be loaded, the method returns before the
// size is set.
void CCBPartsGvgGradeCell::setGreyButton() {
  if (!m_selectButton) return;
  const CCControlState states[] = { CCControlStateNormal, CCControlStateHighlighted, CCControlStateSelected,
                                    CCControlStateDisabled };
  CCSize size;
  for (CCControlState state : states) {
    CCScale9Sprite* face = CCScale9Sprite::create(kGreyImage);
    if (!face) return;
    size = face->getOriginalSize();
    m_selectButton->setBackgroundSpriteForState(face, state);
  }
  m_selectButton->setPreferredSize(size);
}

void CCBPartsGvgGradeCell::entryBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->entryBtnClickCallback(m_gradeId);
}

std::string CCBPartsGvgGradeCell::rewardPageUrl() const {
  const char* page = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kWebKindReward, 0);
  // A null page address becomes an empty string before the grade id is added.
  return GvgGradeRows::rewardUrl(page ? page : "", m_gradeId);
}

void CCBPartsGvgGradeCell::rewardBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const std::string url = rewardPageUrl();
  CCBPartsPopupMaster* popup =
      PopupUtil::webviewPopupWithSizeType(kRewardTitle, url.c_str(), kRewardPopupSizeType, nullptr, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  popup->setTag(kRewardPopupTag);
  // The popup hangs on the running scene and not on the cell, so it does not take over the cell's
  // position or visibility.
  running->addChild(popup);
}
