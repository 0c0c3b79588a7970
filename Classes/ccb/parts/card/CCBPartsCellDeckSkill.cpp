// @file The skill row of the deck and card screens.
#include "Classes/ccb/parts/card/CCBPartsCellDeckSkill.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "data/user/IUserCard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Receives four named nodes from its layout and fills them on request: three labels with text and
// one holder with a card thumbnail, which is loaded from a layout of its own. The nodes must be
// bound before the setters have any effect, since a setter whose node is unbound does nothing. The
// row offers no handlers, so both selector resolvers answer null.
const char* const kSource = "Classes/ccb/parts/card/CCBPartsCellDeckSkill";

// A null text is written as an empty one, so a reused row does not keep the words of the entry
// before.
void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

}  // namespace

// The bound members and the thumbnail release themselves.
CCBPartsCellDeckSkill::~CCBPartsCellDeckSkill() = default;

CCBPartsCellDeckSkill* CCBPartsCellDeckSkill::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellDeckSkill>(parent, reader);
}

CCBPartsCellDeckSkill* CCBPartsCellDeckSkill::createFromCCB() {
  // The cast gives null both when nothing was loaded and when the root node is of another class.
  return dynamic_cast<CCBPartsCellDeckSkill*>(Util::loadCustomParts(kLayout, CCBPartsCellDeckSkillBuilderLoader::loader()));
}

bool CCBPartsCellDeckSkill::init() { return CCNode::init(); }

void CCBPartsCellDeckSkill::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsCellDeckSkill::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellDeckSkill::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCellDeckSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another owner are refused, so that a nested part's members are not taken for
  // this row's own.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  if (isMemberName(name, "ccbLabelContent_")) return bindMember(m_labelContent, node, kSource);
  if (isMemberName(name, "ccbNodeThumbnail_")) return bindMember(m_nodeThumbnail, node, kSource);
  return false;
}

void CCBPartsCellDeckSkill::setName(const char* name) { setText(m_labelName.get(), name); }
void CCBPartsCellDeckSkill::setLevel(const char* text) { setText(m_labelLevel.get(), text); }
void CCBPartsCellDeckSkill::setContentText(const char* text) { setText(m_labelContent.get(), text); }

void CCBPartsCellDeckSkill::createCcbThumbnailCard(const IUserCard& card) {
  if (!m_nodeThumbnail) return;
  // The holder keeps its own reference to the old thumbnail, so dropping `m_thumb` alone would
  // leave it on screen beneath the new one.
  if (m_thumb) {
    m_thumb->removeFromParent();
    m_thumb.reset();
  }
  auto* thumb = dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()));
  // The old thumbnail is already gone at this point, so a failed load leaves the holder empty.
  if (!thumb) return;
  thumb->setCardId(static_cast<unsigned>(card.cardId), card.limitBreakCount, 0, 0);
  m_thumb.reset(thumb);
  m_nodeThumbnail->addChild(thumb);
}
