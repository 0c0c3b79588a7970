// @file The character cut-ins of a super-cooperation.
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillCutin.h"

#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillStepDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Plays the lines one at a time, each as an effect child with an optional voice. A line with a
// voice moves on through finishSoundAdx2WithFileName, called by the play-time timer or by the
// sound manager; a line without one moves on through endEffect once its effect has left. m_number
// is the current line counted from 1, and m_voiceId ties an end notice to that line.
constexpr float kMillisPerSecond = 1000.0f;
}

CCBPartsSCSkillCutin* CCBPartsSCSkillCutin::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSCSkillCutin>(parent, reader);
}

CCBPartsSCSkillCutin* CCBPartsSCSkillCutin::createFromCCB() {
  return dynamic_cast<CCBPartsSCSkillCutin*>(
      Util::loadCustomParts(kLayout, CCBPartsSCSkillCutinBuilderLoader::loader()));
}

CCBPartsSCSkillCutin::~CCBPartsSCSkillCutin() { SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this); }

bool CCBPartsSCSkillCutin::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !isMemberName(name, "ccbNodeEffect_")) return false;
  return bindMember(m_effectNode, node, "CCBPartsSCSkillCutin.cpp");
}

void CCBPartsSCSkillCutin::startCutinAnimation(const std::vector<MSuperCooperationSkillSerif>& rows, bool enemy) {
  m_enemy = enemy;
  if (rows.empty()) {
    engine::assertFailed("対象のMSuperCooperationSkillSerifが無かった");
    if (m_delegate) m_delegate->endAllCutinAnimation(this);
    return;
  }
  SoundManager::sharedSoundManager()->stopSe();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundAdx2();
  m_rows = rows;
  m_number = 1;
  playRow();
}

void CCBPartsSCSkillCutin::playRow() {
  const MSuperCooperationSkillSerif& row = m_rows[static_cast<size_t>(m_number - 1)];
  m_voiceEnded = false;
  if (CCBPartsSCSkillEffect* effect = CCBPartsSCSkillEffect::createFromCCB(row.lightningType, row.colorType, m_enemy)) {
    effect->setNumber(m_number);
    effect->setDelegate(this);
    effect->setCharacter(row.characterId, CCBPartsSCSkillEffect::kCostumeType, row.poseType, row.faceType);
    effect->setText(row.serif);
    effect->setLoopDuration(static_cast<float>(row.playTime) / kMillisPerSecond);
    // The tag is how finishSoundAdx2WithFileName finds the effect of the current line.
    effect->setTag(kEffectTag);
    addChild(effect);
  }
  MVoice voice;
  const bool found = Data::VoiceDataWork().getMVoice(&voice, row.voiceId);
  const std::string file = found ? voice.voicePath : "";
  if (found && !Data::ResourceManager::isSafeFileName(file))
    engine::errorLine("refused voice file name \"" + file + "\"");
  if (!found || !Data::ResourceManager::isSafeFileName(file) ||
      !Data::ResourceManager::sharedResourceManager()->isExist(file)) {
    m_voiceId = kNoVoice;
    // With the voice already counted as ended, the effect may leave as soon as its loop asks, and
    // endEffect then brings the next line. No timer is started here, so the play time only sets
    // the loop's length.
    m_voiceEnded = true;
    return;
  }
  SoundManagerForAdx2* voices = SoundManagerForAdx2::sharedSoundManagerForAdx2();
  if (row.playTime != 0) {
    // The timer reports sound id 0, so the line has to wait for that id. A playTime of 2500 ends
    // the line after 2.5 seconds, whatever the length of the voice.
    m_voiceId = 0;
    voices->playVoiceAndStopFlagAdx2(file.c_str(), true);
    scheduleOnce(schedule_selector(&CCBPartsSCSkillCutin::playTimeEnded),
                 static_cast<float>(row.playTime) / kMillisPerSecond);
    return;
  }
  m_voiceId = static_cast<int>(voices->playVoiceAndStopFlagWithDurationAdx2(file.c_str(), 0, this));
}

void CCBPartsSCSkillCutin::playTimeEnded(float /*dt*/) { finishSoundAdx2WithFileName(0, std::string()); }

bool CCBPartsSCSkillCutin::voiceEndedQuery(int number) { return number != m_number || m_voiceEnded; }

void CCBPartsSCSkillCutin::finishSoundAdx2WithFileName(int soundId, std::string /*fileName*/) {
  // A notice for a sound other than the current line's must not move the lines on.
  if (soundId != m_voiceId) return;
  m_voiceEnded = true;
  if (auto* effect = dynamic_cast<CCBPartsSCSkillEffect*>(getChildByTag(kEffectTag))) {
    // The order matters. Number 0 makes voiceEndedQuery answer true, and endLoop needs the
    // delegate still set to ask it. Clearing the delegate afterwards makes the effect remove
    // itself after "out" instead of reporting, and dropping the tag leaves it to the next line's
    // effect.
    effect->setNumber(0);
    effect->endLoop();
    effect->setDelegate(nullptr);
    effect->setTag(kCCNodeTagInvalid);
  }
  nextRowOrEnd();
}

void CCBPartsSCSkillCutin::nextRowOrEnd() {
  if (isLastRow()) {
    if (m_delegate) m_delegate->endAllCutinAnimation(this);
    return;
  }
  ++m_number;
  playRow();
}

void CCBPartsSCSkillCutin::endEffect(CCBPartsSCSkillEffect* effect) {
  if (!effect) return;
  const int number = effect->getNumber();
  // The effect is calling from its own method, so it must outlive its removal until the
  // autorelease pool drains.
  effect->retain();
  effect->autorelease();
  effect->removeFromParent();
  if (number != m_number) return;
  if (isLastRow()) {
    if (m_delegate) m_delegate->endAllCutinAnimation(this);
    return;
  }
  // A line with a voice is moved on by the end of its sound; doing it here as well would skip a
  // line.
  if (m_voiceId == kNoVoice) nextRowOrEnd();
}
