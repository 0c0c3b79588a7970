// @file Popup content of the raise confirmation.
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseConfirm.h"

#include <string>

#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseConfirmCell.h"
#include "Classes/core/Util.h"
#include "data/work/DicegameDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds a list of before-and-after lines and sizes the popup content around it. createContainer
// asks hasSteps which raise types the card has, stacks one cell for each under m_addTarget, and
// derives the heights from the space they took. It also keeps the record pointer, which isExist
// reads later. The layout must be bound first, since lines without m_addTarget are dropped.
const char* const kSource = "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseConfirm";
constexpr int kFirstRaiseType = 1;
constexpr int kLastRaiseType = 11;

bool hasSteps(const IUserRaiseCard& card, int raiseType) {
  return Data::DicegameDataWork().isExistRaiseType(static_cast<unsigned>(card.eventId),
                                                   static_cast<unsigned>(card.cardId),
                                                   static_cast<unsigned>(raiseType));
}

// Changes the height only and keeps the node's width.
void setHeight(CCNode* node, float height) {
  if (node) node->setContentSize(CCSize(node->getContentSize().width, height));
}

}  // namespace

CCBPartsDiceContainerRaiseConfirm* CCBPartsDiceContainerRaiseConfirm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDiceContainerRaiseConfirm>(parent, reader);
}

CCBPartsDiceContainerRaiseConfirm* CCBPartsDiceContainerRaiseConfirm::createFromCCB() {
  return dynamic_cast<CCBPartsDiceContainerRaiseConfirm*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceContainerRaiseConfirmBuilderLoader::loader()));
}

bool CCBPartsDiceContainerRaiseConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_root, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbScale9ContainerBG_")) return bindMember(m_containerBackground, node, kSource);
  if (isMemberName(name, "ccbScale9ParamaterBG_")) return bindMember(m_parameterBackground, node, kSource);
  if (isMemberName(name, "ccbNodeAddTarget_")) return bindMember(m_addTarget, node, kSource);
  return false;
}

void CCBPartsDiceContainerRaiseConfirm::createContainer(const IUserRaiseCard* card, const IUserRaiseCard* after,
                                                        const Data::DiceGameData* record) {
  // Kept for isExist without ownership, so the record must outlive later calls to it.
  m_record = record;
  if (m_point && record) m_point->setString(std::to_string(record->raiseCardTop.iuserDicegame.raisePoint).c_str());
  float offset = 0;
  // A null card or after skips the whole loop, which leaves the height at 0 and the backgrounds at
  // their bare margins, 10 and 90.
  for (int type = kFirstRaiseType; card && after && type <= kLastRaiseType; ++type) {
    if (!hasSteps(*card, type)) continue;
    CCBPartsRaiseConfirmCell* line = CCBPartsRaiseConfirmCell::createFromCCB();
    // Skipping before the offset moves means a line that could not be made leaves no gap.
    if (!line || !m_addTarget) continue;
    line->setRaisePoint(card, after, type);
    line->setPositionY(offset);
    m_addTarget->addChild(line);
    // Each line sits below the previous one, so the offset runs negative. Two cells 30 high are
    // placed at 0 and -30 and end at -60, giving a height of 60, a parameter background of 70 and
    // a container of 150.
    offset -= line->getContentSize().height;
  }
  const float height = -offset;
  setHeight(m_parameterBackground.get(), kParameterMargin + height);
  setHeight(m_containerBackground.get(), kContainerMargin + height);
  // The root rises by the same amount as the container grows, since the lines extend downward from
  // it.
  if (m_root) m_root->setPositionY(kContainerMargin + height);
  setContentSize(CCSize(getContentSize().width, kContainerMargin + height));
}

bool CCBPartsDiceContainerRaiseConfirm::isExist(int raiseType) const {
  if (!m_record || m_record->raiseCardTop.iuserRaiseCardList.empty()) return false;
  // Asks about the first card in the record, not the card given to createContainer, so the two
  // agree only when both are the same card.
  return hasSteps(m_record->raiseCardTop.iuserRaiseCardList.front(), raiseType);
}

int CCBPartsDiceContainerRaiseConfirm::lineCount() const {
  // A node that never had a child may have no child array, which counts as no lines.
  CCArray* children = m_addTarget ? m_addTarget->getChildren() : nullptr;
  return children ? static_cast<int>(children->count()) : 0;
}
