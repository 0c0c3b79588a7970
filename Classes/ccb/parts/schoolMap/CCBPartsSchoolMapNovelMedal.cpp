// @file The school map's story medal with its chip count.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapNovelMedal.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a medal with a chip count and plays timelines on it by name. Loading hooks the reader's
// animation manager and binds the label; the owner then sets the count, starts a timeline, or does
// both in one call. A missing label or manager is tolerated, and the matching step is then
// skipped.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapNovelMedal";

}  // namespace

CCBPartsSchoolMapNovelMedal* CCBPartsSchoolMapNovelMedal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapNovelMedal>(parent, reader);
}

CCBPartsSchoolMapNovelMedal* CCBPartsSchoolMapNovelMedal::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapNovelMedal*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapNovelMedalBuilderLoader::loader()));
}

CCBPartsSchoolMapNovelMedal::~CCBPartsSchoolMapNovelMedal() {
  // The manager was given this node in onLoadCCB and must not call it once it is destroyed.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolMapNovelMedal::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSchoolMapNovelMedal::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapNovelMedal::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMapNovelMedal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelChip")) return bindMember(m_chipLabel, node, kSource);
  return false;
}

void CCBPartsSchoolMapNovelMedal::setChip(int count) {
  // A count of 3 reads " × 3". The number is not clamped, so zero is written out as well.
  if (m_chipLabel) m_chipLabel->setString((" × " + std::to_string(count)).c_str());
}

void CCBPartsSchoolMapNovelMedal::playAnimationWithChip(const char* name, int count) {
  setChip(count);
  playAnimation(name);
}

void CCBPartsSchoolMapNovelMedal::playAnimation(const char* name) {
  // A null name or one the layout does not have is ignored, and no new timeline is started.
  if (m_animationManager && name && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}
