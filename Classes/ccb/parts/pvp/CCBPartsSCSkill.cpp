// @file The frame of a super-cooperation presentation.
#include "Classes/ccb/parts/pvp/CCBPartsSCSkill.h"

#include "Classes/ccb/parts/pvp/CCBPartsSCSkillCutin.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillInvocate.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillName.h"
#include "Classes/core/Util.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Runs a presentation as a chain of steps, each started by the end report of the one before. The
// timeline started by playSCSkillAnimation calls ccbCallbackInvocateIn, which shows the opening;
// its end starts the cut-ins, their end starts the name, and the name's end is reported to the
// scene's delegate. A step whose part or holder node is missing calls the next end method with
// null, so the chain still reaches the scene.
constexpr const char* kSource = "CCBPartsSCSkill.cpp";

// Removed from its holder while one of its own callbacks may still be running: it lives to the
// end of the frame.
void detach(CCNode* part) {
  // Null is an ordinary argument here, since a skipped step reports its end without a part.
  if (!part) return;
  part->retain();
  part->autorelease();
  part->removeFromParent();
}
}  // namespace

CCBPartsSCSkill* CCBPartsSCSkill::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSCSkill>(parent, reader);
}

CCBPartsSCSkill* CCBPartsSCSkill::createFromCCB() {
  return dynamic_cast<CCBPartsSCSkill*>(Util::loadCustomParts(kLayout, CCBPartsSCSkillBuilderLoader::loader()));
}

bool CCBPartsSCSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeName_")) return bindMember(m_nameNode, node, kSource);
  if (isMemberName(name, "ccbNodeCutin_")) return bindMember(m_cutinNode, node, kSource);
  return false;
}

SEL_CallFuncN CCBPartsSCSkill::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "ccbCallbackInvocateIn:")) return nullptr;
  return callfuncN_selector(&CCBPartsSCSkill::ccbCallbackInvocateIn);
}

void CCBPartsSCSkill::onExit() {
  CCBPartsPvpTimelinePart::onExit();
  CCDirector::sharedDirector()->purgeCachedData();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

void CCBPartsSCSkill::playSCSkillAnimation(int group, int superCooperationSkillId, bool enemy,
                                           const std::vector<MSuperCooperationSkillSerif>& rows) {
  // The values are stored before the timeline starts because the later steps read them from the
  // members: the opening the group, the cut-ins the lines and side, the name the skill id and
  // side.
  m_group = group;
  m_skillId = superCooperationSkillId;
  m_enemy = enemy;
  m_rows = rows;
  runTimeline(enemy ? "InvocateEnemy" : "InvocatePlayer");
}

void CCBPartsSCSkill::ccbCallbackInvocateIn(CCNode* /*sender*/) {
  CCBPartsSCSkillInvocate* opening = CCBPartsSCSkillInvocate::createFromCCB();
  if (!opening || !m_nameNode) {
    endSCSkillInvocateAnimation(nullptr);
    return;
  }
  opening->setDelegate(this);
  opening->playSCSkillInvocateAnimation(m_group);
  m_nameNode->addChild(opening);
}

void CCBPartsSCSkill::endSCSkillInvocateAnimation(CCBPartsSCSkillInvocate* part) {
  if (part) part->setDelegate(nullptr);
  detach(part);
  CCBPartsSCSkillCutin* cutin = CCBPartsSCSkillCutin::createFromCCB();
  if (!cutin || !m_cutinNode) {
    endAllCutinAnimation(nullptr);
    return;
  }
  // The delegate has to be set before the start, because with an empty list the cut-in reports its
  // end from inside startCutinAnimation.
  cutin->setDelegate(this);
  m_cutinNode->addChild(cutin);
  cutin->startCutinAnimation(m_rows, m_enemy);
}

void CCBPartsSCSkill::endAllCutinAnimation(CCBPartsSCSkillCutin* part) {
  // The cut-in is not detached, unlike the other two parts: its last line may still be playing its
  // "out" timeline as its child. Without a delegate it can't report a second end and start the
  // name again.
  if (part) part->setDelegate(nullptr);
  CCBPartsSCSkillName* name = CCBPartsSCSkillName::createFromCCB();
  if (!name || !m_nameNode) {
    endSCSkillNameAnimation(nullptr);
    return;
  }
  name->setDelegate(this);
  name->loadColor(m_enemy);
  name->playSCSkillNameAnimation(m_skillId);
  m_nameNode->addChild(name);
}

void CCBPartsSCSkill::endSCSkillNameAnimation(CCBPartsSCSkillName* part) {
  if (part) part->setDelegate(nullptr);
  detach(part);
  if (delegate) delegate->endSCSkillAnimation(this);
}
