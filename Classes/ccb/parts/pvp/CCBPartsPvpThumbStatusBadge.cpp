// @file The badge of one status beside a card on the replay field.
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbStatusBadge.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbStatusBadgeDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/parts/pvp/PvpThumbState.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one status of a card as three sprites, picture, cross and stack number, and plays the
// outcome of its cure. Loading must come first: the reader binds the sprites by name and hands
// over the animation manager, whose delegate the badge becomes. setStatus then picks the images,
// and playCure starts a timeline whose end travels back through completedAnimationSequenceNamed to
// the badge's own delegate.
constexpr const char* kSource = "CCBPartsPvpThumbStatusBadge.cpp";

void showImage(CCSprite* sprite, const std::string& name) {
  setWholeTexture(sprite, Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true));
}
}  // namespace

CCBPartsPvpThumbStatusBadge* CCBPartsPvpThumbStatusBadge::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpThumbStatusBadge>(parent, reader);
}

CCBPartsPvpThumbStatusBadge* CCBPartsPvpThumbStatusBadge::createFromCCB() {
  return dynamic_cast<CCBPartsPvpThumbStatusBadge*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpThumbStatusBadgeBuilderLoader::loader()));
}

void CCBPartsPvpThumbStatusBadge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Without this registration the end of a cure would never reach completedAnimationSequenceNamed,
  // and the badge's delegate would not hear of it.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsPvpThumbStatusBadge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBadge_")) return bindMember(m_badge, node, kSource);
  if (isMemberName(name, "ccbSpriteCross_")) return bindMember(m_cross, node, kSource);
  if (isMemberName(name, "ccbSpriteNumber_")) return bindMember(m_numberSprite, node, kSource);
  return false;
}

void CCBPartsPvpThumbStatusBadge::completedAnimationSequenceNamed(const char* name) {
  // This timeline is not a cure, so passing its end on would report a cure that was never played.
  if (PvpParts::sameName(name, "Default Timeline")) return;
  if (m_delegate) m_delegate->endCureAnimation();
}

void CCBPartsPvpThumbStatusBadge::setStatus(int status, int number) {
  m_status = status;
  m_number = number;
  // One word derived from the status goes into all three file names, so the images stay a matching
  // set.
  const std::string word = PvpThumbState::imageWord(status);
  showImage(m_badge.get(), "ui_pvp_badge_skill_" + word + "_base.png");
  showImage(m_cross.get(), "ui_pvp_badge_skill_" + word + "_cross.png");
  char numberImage[96];
  // The number is padded to at least two digits: 3 ends the name in "_number_03.png", 12 in
  // "_number_12.png".
  std::snprintf(numberImage, sizeof numberImage, "ui_pvp_badge_skill_%s_number_%02d.png", word.c_str(), number);
  showImage(m_numberSprite.get(), numberImage);
}

void CCBPartsPvpThumbStatusBadge::playCure(bool cured) {
  PvpParts::runTimeline(m_animationManager, cured ? "CureSuccess" : "CureFailed");
}
