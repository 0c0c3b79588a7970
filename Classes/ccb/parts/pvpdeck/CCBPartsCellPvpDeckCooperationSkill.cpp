// @file The cooperation-skill cell: a skill's name and effect, marked for a super cooperation.
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"

#include <algorithm>
#include <string>

#include "Classes/Work/ReplyReader.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills the cell's labels with length-limited texts, stacks them from the bottom up and sizes the
// cell to fit. setSkill drives it all and ends in setContentSize, which stretches the background
// to the same size. Parts the layout did not bind are skipped and count as zero in the sums.
constexpr const char* kSource = "CCBPartsCellPvpDeckCooperationSkill.cpp";

// The text cut to `bytes` on a character boundary.
std::string cut(const char* text, size_t bytes) {
  char buffer[256];
  // One byte more than the limit leaves room for the terminator, and the buffer caps it: a limit
  // of 255 uses all 256 bytes, 127 uses 128. Null text is shown as empty.
  Work::copyTextField(buffer, std::min(bytes + 1, sizeof buffer), text ? text : "");
  return buffer;
}

float heightOf(CCNode* node) { return node ? node->getContentSize().height : 0.0f; }

}  // namespace

CCBPartsCellPvpDeckCooperationSkill::~CCBPartsCellPvpDeckCooperationSkill() = default;

CCBPartsCellPvpDeckCooperationSkill* CCBPartsCellPvpDeckCooperationSkill::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellPvpDeckCooperationSkill>(parent, reader);
}

CCBPartsCellPvpDeckCooperationSkill* CCBPartsCellPvpDeckCooperationSkill::createFromCCB() {
  return dynamic_cast<CCBPartsCellPvpDeckCooperationSkill*>(
      Util::loadCustomParts(kLayout, CCBPartsCellPvpDeckCooperationSkillBuilderLoader::loader()));
}

bool CCBPartsCellPvpDeckCooperationSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSkillName_")) return bindMember(m_skillName, node, kSource);
  if (isMemberName(name, "ccbSkillEffect_")) return bindMember(m_skillEffect, node, kSource);
  if (isMemberName(name, "ccbNodeSuperCooperation_")) return bindMember(m_superCooperation, node, kSource);
  if (isMemberName(name, "ccbBackGround_")) return bindMember(m_background, node, kSource);
  return false;
}

CCSize CCBPartsCellPvpDeckCooperationSkill::setSkill(const char* name, const char* effect,
                                                     PvpCommon::ePvpCooperationSkillType type) {
  const bool super = type == PvpCommon::kPvpSuperCooperationSkill;
  if (m_skillName) {
    m_skillName->setString(cut(name, kNameBytes).c_str());
    if (super) m_skillName->setColor(kSuperCooperationColor);
  }
  if (m_skillEffect) m_skillEffect->setString(cut(effect, kEffectBytes).c_str());
  if (m_superCooperation) m_superCooperation->setVisible(super);
  // The effect sits under the name, the name under the top margin.
  const float effectHeight = heightOf(m_skillEffect.get());
  // The heights are read only after both strings are set, since a label's size follows its text.
  const float nameHeight = heightOf(m_skillName.get());
  // With a name 20 high and an effect 30 high the cell is 6 + 20 + 6 + 30 + 6 = 68 high; the
  // effect is placed at 6 and the name at 6 + 30 + 6 = 42.
  const float height = kMargin + nameHeight + kMargin + effectHeight + kMargin;
  // The width is the larger of the cell's and the background's, so a call does not make the cell
  // narrower. Both must be read before setContentSize below overwrites them.
  const float width = std::max(getContentSize().width, m_background ? m_background->getPreferredSize().width : 0.0f);
  if (m_skillEffect) m_skillEffect->setPositionY(kMargin);
  if (m_skillName) m_skillName->setPositionY(kMargin + effectHeight + kMargin);
  const CCSize size(width, height);
  setContentSize(size);
  return size;
}

// Overridden so that any size given to the cell reaches the background too. A size set before the
// background is bound changes the node alone.
void CCBPartsCellPvpDeckCooperationSkill::setContentSize(const CCSize& size) {
  CCNode::setContentSize(size);
  if (m_background) m_background->setPreferredSize(size);
}
