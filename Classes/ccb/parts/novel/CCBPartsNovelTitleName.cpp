// @file The story's title caption: the story's name over the stage.
#include "Classes/ccb/parts/novel/CCBPartsNovelTitleName.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Puts a text into the bound label, shows the part and picks a timeline by title type. The layout
// reader supplies the label through onAssignCCBMemberVariable and the animation manager through
// onLoadCCB; showTitle copes without either, so a plain layout still shows up, just without
// motion. Hiding is driven by the completion callback alone.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsNovelTitleName";

}  // namespace

CCBPartsNovelTitleName* CCBPartsNovelTitleName::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelTitleName>(parent, reader);
}

bool CCBPartsNovelTitleName::init() { return CCNode::init(); }

void CCBPartsNovelTitleName::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCBAnimationManager* manager = reader ? reader->getAnimationManager() : nullptr;
  // Only its own layout: laid inline, the timelines belong to the owner.
  if (!manager || (manager->getRootNode() && manager->getRootNode() != this)) return;
  m_animationManager = manager;
  manager->setDelegate(this);
}

SEL_MenuHandler CCBPartsNovelTitleName::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsNovelTitleName::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

bool CCBPartsNovelTitleName::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another target are refused here, so a nested layout's variables never land in
  // this part.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle")) return bindMember(m_labelTitle, node, kSource);
  return false;
}

void CCBPartsNovelTitleName::completedAnimationSequenceNamed(const char* name) {
  // The end of "In" or of a typed timeline leaves the caption on screen.
  if (name && std::string(name) == kOut) setVisible(false);
}

void CCBPartsNovelTitleName::showTitle(int titleType, const std::string& text) {
  m_titleType = titleType;
  m_title = text;
  if (m_labelTitle) m_labelTitle->setString(text.c_str());
  setVisible(true);
  const std::string typed = "type" + std::to_string(titleType);
  // Type 3 runs "type3" if the layout has it, otherwise "In"; with neither, the part simply
  // appears.
  const std::string timeline = hasTimeline(typed) ? typed : kIn;
  // hasTimeline is also the null check for the manager that is used right after it.
  if (hasTimeline(timeline)) m_animationManager->runAnimationsForSequenceNamed(timeline.c_str());
}

bool CCBPartsNovelTitleName::hasTimeline(const std::string& name) const {
  return m_animationManager && m_animationManager->hasSequenceNamed(name.c_str());
}
