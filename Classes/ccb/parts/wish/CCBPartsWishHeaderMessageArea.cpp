// @file The header's one-line ticker.
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderMessageArea.h"

#include <cstring>

#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one text at a time in a label and keeps itself going through timeline ends. Loading the
// layout collects the hints and makes this node the animation manager's delegate; entering the
// scene then resets the queue and hands it those hints. From there showMemberMessage takes the
// next text and plays "In", and the end of a different timeline calls it again.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHeaderMessageArea";
}  // namespace

CCBPartsWishHeaderMessageArea* CCBPartsWishHeaderMessageArea::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHeaderMessageArea>(parent, reader);
}

CCBPartsWishHeaderMessageArea::~CCBPartsWishHeaderMessageArea() {
  // The delegate is cleared only while it still points here, so an object that took over the role
  // keeps it.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishHeaderMessageArea::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsWishHeaderMessageArea::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMessage_")) return bindMember(m_label, node, kSource);
  return false;
}

bool CCBPartsWishHeaderMessageArea::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !name || !value || !std::strstr(name, kHintPrefix)) return false;
  const char* text = value->getStringValue();
  m_hints.emplace_back(text ? text : "");
  return true;
}

void CCBPartsWishHeaderMessageArea::onEnter() {
  CCNode::onEnter();
  m_queue.clear();
  m_queue.setHints(m_hints);
}

void CCBPartsWishHeaderMessageArea::completedAnimationSequenceNamed(const char* name) {
  // The end of "In" is passed over, so the text set when it began stays up until another timeline,
  // such as "Flow", ends.
  if (!WishPartsSupport::sameName(name, kAnimName[0])) showMemberMessage();
}

void CCBPartsWishHeaderMessageArea::queueMessage(std::vector<std::string> messages) {
  // On a false result the running text is left alone, and the queue is read again at the next
  // timeline end that calls showMemberMessage.
  if (m_queue.queue(messages)) showMemberMessage();
}

void CCBPartsWishHeaderMessageArea::showMemberMessage() {
  const std::string text = m_queue.next();
  if (m_label) m_label->setString(text.c_str());
  WishPartsSupport::runTimeline(m_animationManager, kAnimName[0]);
}
