// @file One cut-in of the guild-battle combo scene.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleComboCutin.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleComboNum.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsGvgBattleComboCutin.cpp";
constexpr const char* kDefaultTimeline = "Default Timeline";
}  // namespace

CCBPartsGvgBattleComboCutin* CCBPartsGvgBattleComboCutin::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGvgBattleComboCutin>(parent, reader);
}

void CCBPartsGvgBattleComboCutin::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader there is neither a manager nor a loader library, so nothing is set up.
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The reader finds the loaders of nested custom classes by name in this library. The two names
  // must therefore equal the class names used in the layout, or the number and the thumbnail are
  // not built as their own types.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsGvgBattleComboNum::kLayout, CCBPartsGvgBattleComboNumBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
  }
}

// A part that the layout lacks leaves its member null, which is why the setters below test it
// before use.
bool CCBPartsGvgBattleComboCutin::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsGvgBattleComboNum_")) return bindMember(m_comboNum, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  return false;
}

// The name and the thumbnail are not touched here, so set them for each attacker or the last ones
// stay on show. A number below 1 hides only the number part, while the cut-in itself still plays.
void CCBPartsGvgBattleComboCutin::playComobCutinAnimation(int number) {
  PvpParts::runTimeline(m_animationManager, kDefaultTimeline);
  if (m_comboNum) m_comboNum->showComboPoint(number);
}

// A null name clears the label, so the name of an earlier attacker does not remain.
void CCBPartsGvgBattleComboCutin::setName(const char* name) {
  if (m_labelName) m_labelName->setString(name ? name : "");
}

void CCBPartsGvgBattleComboCutin::setThumb(int cardId, int limitBreakCount) {
  if (m_thumb) m_thumb->setCardId(static_cast<unsigned int>(cardId), limitBreakCount, 0, 0);
}
