// @file The title's background pictures and their lottery.
#include "Classes/ccb/parts/title/CCBPartsTitleBackImageParent.h"

#include <climits>
#include <cstring>
#include <string>

#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"

namespace {

// Collects the layout's picture nodes while the reader assigns them, then shows one at random when
// the node enters the scene. Assignment has to come before onEnter. onExit empties the list, so
// entering again without a new assignment leaves visibility unchanged.
constexpr const char* kLayoutName = "CCBPartsTitleBackImageParent";
constexpr const char* kChildPrefix = "child";
constexpr const char* kSource = "jni/../../Classes/ccb/parts/title/CCBPartsTitleBackImageParent";

}  // namespace

CCBPartsTitleBackImageParent* CCBPartsTitleBackImageParent::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTitleBackImageParent>(parent, reader);
}

CCBPartsTitleBackImageParent* CCBPartsTitleBackImageParent::createFromCCB() {
  return dynamic_cast<CCBPartsTitleBackImageParent*>(
      Util::loadCustomParts(kLayoutName, CCBPartsTitleBackImageParentBuilderLoader::loader()));
}

bool CCBPartsTitleBackImageParent::onAssignCCBMemberVariable(CCObject* /*target*/, const char* memberVariableName,
                                                             CCNode* node) {
  // Only the prefix counts, and case matters: "child1" and "childNight" are taken, "Child1" is
  // not.
  if (!memberVariableName || std::strncmp(memberVariableName, kChildPrefix, std::strlen(kChildPrefix)) != 0) {
    return false;
  }
  if (!node) engine::assertFailed(std::string(kSource) + " function:onAssignCCBMemberVariable: no node");
  m_children.emplace_back(node);
  return true;
}

void CCBPartsTitleBackImageParent::onEnter() {
  CCNode::onEnter();
  if (m_children.empty()) return;
  // The draw is wrapped by the number of pictures: 7 with three pictures gives index 1. It is
  // asked for from 0 up because a negative value would become a huge size_t.
  const size_t shown = shownIndex(Util::createRand(0, INT_MAX), m_children.size());
  for (size_t index = 0; index < m_children.size(); ++index) {
    if (m_children[index]) m_children[index]->setVisible(index == shown);
  }
}

void CCBPartsTitleBackImageParent::onExit() {
  m_children.clear();
  CCNode::onExit();
}
