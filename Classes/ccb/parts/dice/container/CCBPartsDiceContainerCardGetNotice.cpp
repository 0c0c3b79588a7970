// @file Popup content telling that a raise level has handed out a copy of the raise card.
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerCardGetNotice.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "data/master/card/MCardEvolution.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills two labels of a loaded layout, a level sentence and a card name. createFromCCB builds the
// node, onAssignCCBMemberVariable ties the labels to their layout names, and setData then writes
// them, so setData shows nothing before the layout is bound.
const char* const kSource = "Classes/ccb/parts/dice/container/CCBPartsDiceContainerCardGetNotice";
}  // namespace

CCBPartsDiceContainerCardGetNotice::~CCBPartsDiceContainerCardGetNotice() = default;

CCBPartsDiceContainerCardGetNotice* CCBPartsDiceContainerCardGetNotice::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceContainerCardGetNotice>(parent, reader);
}

CCBPartsDiceContainerCardGetNotice* CCBPartsDiceContainerCardGetNotice::createFromCCB() {
  return dynamic_cast<CCBPartsDiceContainerCardGetNotice*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceContainerCardGetNoticeBuilderLoader::loader()));
}

bool CCBPartsDiceContainerCardGetNotice::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Takes only names addressed to this node; another target or an unknown name returns false.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelLv_")) return bindMember(m_labelLevel, node, kSource);
  if (isMemberName(name, "ccbLabelCard_")) return bindMember(m_labelCard, node, kSource);
  return false;
}

std::string CCBPartsDiceContainerCardGetNotice::levelText(unsigned level) {
  char text[64];
  // The format's %d needs an int, hence the cast; level 20 gives "育成Lvが20に達したので".
  std::snprintf(text, sizeof text, kLevelFormat, static_cast<int>(level));
  return text;
}

void CCBPartsDiceContainerCardGetNotice::setData(unsigned level, unsigned cardId) {
  if (m_labelLevel) m_labelLevel->setString(levelText(level).c_str());
  MCardEvolution evolution;
  // The level line is already written by now, so a card without a row changes only that line and
  // the name label keeps its text. An unbound name label skips the lookup.
  if (!m_labelCard || !Data::CardDataWork().getMCardEvolution(&evolution, static_cast<int>(cardId), 0)) return;
  m_labelCard->setString(evolution.name);
}
