// @file The like result panel.
#include "Classes/ccb/parts/popup/container/CCBPartsContainerLike.h"

#include <cstdio>
#include <string>

#include "Classes/core/Util.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows the outcome of a like in five labels of a layout. createFromCCB loads the panel, the
// reader binds the labels by name, and setLikeSend then writes the message and numbers. Four texts
// come from the answer record, while the daily limit is read from the master configuration. A
// label the layout lacks is skipped without affecting the others.
const char* const kSource = "Classes/ccb/parts/popup/container/CCBPartsContainerLike";

void showNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

CCBPartsContainerLike* CCBPartsContainerLike::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerLike>(parent, reader);
}

CCBPartsContainerLike* CCBPartsContainerLike::createFromCCB() {
  // The cast also yields null when the layout's root is of another class, so callers have to check
  // the result.
  return dynamic_cast<CCBPartsContainerLike*>(
      Util::loadCustomParts(kLayoutName, CCBPartsContainerLikeBuilderLoader::loader()));
}

bool CCBPartsContainerLike::init() { return CCNode::init(); }

void CCBPartsContainerLike::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

// The panel has no buttons of its own, so neither selector resolver offers a handler.
SEL_MenuHandler CCBPartsContainerLike::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsContainerLike::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsContainerLike::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMessage")) return bindMember(m_message, node, kSource);
  if (isMemberName(name, "ccbLabelGetCoin")) return bindMember(m_getCoin, node, kSource);
  if (isMemberName(name, "ccbLabelBeforeCount")) return bindMember(m_beforeCount, node, kSource);
  if (isMemberName(name, "ccbLabelAfterCount")) return bindMember(m_afterCount, node, kSource);
  if (isMemberName(name, "ccbLabelDailyMax")) return bindMember(m_dailyMax, node, kSource);
  return false;
}

std::string CCBPartsContainerLike::messageText(const Work::LikeSend& answer) {
  char text[384];
  // snprintf bounds the write to the buffer, terminator included, so at most 383 bytes of text
  // result.
  std::snprintf(text, sizeof text, "%sさんにイイネ!をしました!", answer.targetUserName);
  return text;
}

int CCBPartsContainerLike::dailyMaxCount() {
  const int configured = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::LIKE_DAILY_MAX_COUNT);
  // Only a negative setting is replaced by the default. A configured 30 gives 30, a configured 0
  // stays 0, and -1 becomes kDefaultDailyMax.
  return configured < 0 ? kDefaultDailyMax : configured;
}

void CCBPartsContainerLike::setLikeSend(const Work::LikeSend& answer) {
  if (m_message) m_message->setString(messageText(answer).c_str());
  showNumber(m_getCoin.get(), answer.getCount);
  showNumber(m_beforeCount.get(), answer.beforeCount);
  showNumber(m_afterCount.get(), answer.afterCount);
  // Looked up on each call, so the label follows the configuration at the time the panel is
  // filled.
  showNumber(m_dailyMax.get(), dailyMaxCount());
}
