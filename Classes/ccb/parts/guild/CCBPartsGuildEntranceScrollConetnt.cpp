// @file The guild entrance's scroll content.
#include "Classes/ccb/parts/guild/CCBPartsGuildEntranceScrollConetnt.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildEntranceScrollConetntDelegate.h"
#include "Classes/ccb/scene/guild/GuildBanner.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a player without a guild either the way to found one or the quests, depending on the
// player's level, and puts a guild banner into the content. Members are bound while the layout is
// read, and onEnter then refreshes the founding condition and inserts the banner if there is none
// yet. Presses of the layout's buttons go to the delegate by tag, and the guidance button has its
// own call. Banner presses go to GuildBanner instead.
constexpr const char* kSource = "CCBPartsGuildEntranceScrollConetnt.cpp";
}  // namespace

CCBPartsGuildEntranceScrollConetnt* CCBPartsGuildEntranceScrollConetnt::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildEntranceScrollConetnt>(parent, reader);
}

bool CCBPartsGuildEntranceScrollConetnt::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSerchBtn_")) return bindMember(m_searchButton, node, kSource);
  if (isMemberName(name, "ccbHelpBtn_")) return bindMember(m_helpButton, node, kSource);
  if (isMemberName(name, "ccbCreateBtn_")) return bindMember(m_createButton, node, kSource);
  if (isMemberName(name, "ccbQuestBtn_")) return bindMember(m_questButton, node, kSource);
  if (isMemberName(name, "ccbCreateNode_")) return bindMember(m_createNode, node, kSource);
  if (isMemberName(name, "ccbQuestNode_")) return bindMember(m_questNode, node, kSource);
  if (isMemberName(name, "ccbConditionTxt_")) return bindMember(m_conditionText, node, kSource);
  if (isMemberName(name, "ccbGuildCreateConditionLabel_")) return bindMember(m_conditionLabel, node, kSource);
  if (isMemberName(name, "ccbNodeTopImage_")) return bindMember(m_topImageBlock, node, kSource);
  if (isMemberName(name, "ccbNodeSerch_")) return bindMember(m_searchBlock, node, kSource);
  if (isMemberName(name, "ccbNodeHelp_")) return bindMember(m_helpBlock, node, kSource);
  if (isMemberName(name, "ccbNodeCreate_")) return bindMember(m_createBlock, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsGuildEntranceScrollConetnt::onResolveCCBCCControlSelector(CCObject* target,
                                                                                       const char* name) {
  // Handlers are resolved just for controls whose target is this part; null tells the reader that
  // the name is not handled here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsGuildEntranceScrollConetnt::pressedButton);
  if (isMemberName(name, "guidanceBtnClicked:")) {
    return cccontrol_selector(&CCBPartsGuildEntranceScrollConetnt::guidanceBtnClicked);
  }
  return nullptr;
}

void CCBPartsGuildEntranceScrollConetnt::onEnter() {
  CCNode::onEnter();
  showCondition();
  // A node can enter the scene more than once, and a second insertion would raise the blocks
  // again. If no banner was available, m_bannerNode is still null and the next entry tries again.
  if (!m_bannerNode) insertBanner();
}

void CCBPartsGuildEntranceScrollConetnt::showCondition() {
  // getMConfigValueInt answers -1 for a missing key; a missing key lets every player found.
  const char* value = Data::CommonDataWork::getMConfigValue(Data::MConfigKey::GUILD_CAN_CREATE_LEVEL_MIN);
  // atoi also gives 0 for text that does not start with a number, which opens founding just as a
  // missing key does.
  const int minimum = value ? std::atoi(value) : 0;
  const bool canCreate = Work::MyUserWork().getLevel() >= minimum;
  // With a minimum of 20, a player of level 19 sees the condition text and the quest node, and a
  // player of level 20 sees the create node. The two nodes are never both switched on here.
  if (m_conditionText) m_conditionText->setVisible(!canCreate);
  if (m_createNode) m_createNode->setVisible(canCreate);
  if (m_questNode) m_questNode->setVisible(!canCreate);
  char text[128];
  // snprintf cuts the text to the buffer and ends it with a zero byte, so a long number cannot run
  // past it.
  std::snprintf(text, sizeof text, kConditionFormat, minimum);
  if (m_conditionLabel) m_conditionLabel->setString(text);
}

void CCBPartsGuildEntranceScrollConetnt::insertBanner() {
  CCControlButton* button =
      GuildBanner::firstButton(this, cccontrol_selector(&CCBPartsGuildEntranceScrollConetnt::bannerPressed));
  // Leaving before any change keeps the layout's size and block positions as they were read.
  if (!button) return;
  CCNode* holder = CCNode::create();
  holder->setContentSize(CCSize(GuildBanner::kWidth, GuildBanner::kHeight));
  // The holder is 320 x 80, so the button's position is its centre, (160, 40).
  button->setPosition(ccp(GuildBanner::kWidth / 2, GuildBanner::kHeight / 2));
  holder->addChild(button);
  holder->setPosition(ccp(0, kBannerRaise));
  addChild(holder);
  // Keeping the holder also marks the insertion as done for onEnter.
  m_bannerNode.reset(holder);
  const float growth = GuildBanner::kHeight;
  const CCSize size = getContentSize();
  setContentSize(CCSize(size.width, size.height + growth));
  // The part becomes 80 taller, and the listed blocks rise by the same 80 to make room for the
  // banner. Blocks the layout did not bind are skipped.
  for (CCNode* block : { m_topImageBlock.get(), m_searchBlock.get(), m_helpBlock.get(), m_createBlock.get(),
                         m_createNode.get(), m_questNode.get() }) {
    if (block) block->setPositionY(block->getPositionY() + growth);
  }
}

// Looks a button up by its layout member name. The result is null for an unknown name and also for
// a button that was not bound.
CCControlButton* CCBPartsGuildEntranceScrollConetnt::getButton(const char* member) const {
  if (isMemberName(member, "ccbSerchBtn_")) return m_searchButton.get();
  if (isMemberName(member, "ccbHelpBtn_")) return m_helpButton.get();
  if (isMemberName(member, "ccbCreateBtn_")) return m_createButton.get();
  if (isMemberName(member, "ccbQuestBtn_")) return m_questButton.get();
  return nullptr;
}

void CCBPartsGuildEntranceScrollConetnt::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // The tag set in the layout is all that tells the buttons apart, so changing a tag there changes
  // what the delegate is told. The delegate is a plain pointer, and its owner must clear it if it
  // goes away before this part.
  if (node && m_delegate) m_delegate->entranceButtonPressed(node->getTag());
}

void CCBPartsGuildEntranceScrollConetnt::guidanceBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->entranceGuidancePressed();
}

void CCBPartsGuildEntranceScrollConetnt::bannerPressed(CCObject* sender, CCControlEvent /*event*/) {
  GuildBanner::pressed(dynamic_cast<CCNode*>(sender));
}
