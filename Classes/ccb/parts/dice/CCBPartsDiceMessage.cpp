// @file The navigator's voiced message on the dice board.
#include "Classes/ccb/parts/dice/CCBPartsDiceMessage.h"

#include <string>
#include <vector>

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComaEmotion.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/dicegame/MDicegameVoice.h"
#include "data/master/voice/MVoice.h"
#include "data/work/DicegameDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one navigator line at a time. showDiceMessage starts the timeline, draws a random row for
// the running event and the category, and passes it to showRow, which fills the label, background,
// voice and emotion. The nodes come from the layout by name, and a part that was not bound is
// skipped. onLoadCCB makes this object the animation manager's delegate, so the end of a timeline
// returns here and goes on to the board's delegate with the stored category.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceMessage";
}

CCBPartsDiceMessage* CCBPartsDiceMessage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMessage>(parent, reader);
}

CCBPartsDiceMessage* CCBPartsDiceMessage::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMessage*>(Util::loadCustomParts(kLayout, CCBPartsDiceMessageBuilderLoader::loader()));
}

// Besides taking the animation manager, this registers the loader for the nested emotion part in
// the reader's library, so that the layout's node of that class is built as its own type and can
// be bound to m_emotion.
void CCBPartsDiceMessage::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsDiceComaEmotion::kLayout, CCBPartsDiceComaEmotionBuilderLoader::loader());
  }
}

bool CCBPartsDiceMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMessageBG_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbLabelMessage_")) return bindMember(m_label, node, kSource);
  if (isMemberName(name, "ccbPartsDiceComaEmotion_")) return bindMember(m_emotion, node, kSource);
  return false;
}

// The name is not examined: the end of whichever timeline ran is reported, with the category of
// the latest showDiceMessage call.
void CCBPartsDiceMessage::completedAnimationSequenceNamed(const char* /*name*/) {
  if (m_delegate) m_delegate->endDiceMessage(this, m_category);
}

void CCBPartsDiceMessage::showDiceMessage(eDiceMessageVoiceCategoryType category) {
  m_category = category;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimeline);
  const int eventId = Work::DicegameWork::getDicegameEventId();
  const std::vector<MDicegameVoice> rows = Data::DicegameDataWork().getMDicegameVoiceListWithVoiceCategoryType(
      static_cast<unsigned>(eventId), static_cast<unsigned>(category));
  // The timeline is already running here, so with no rows the label and background keep their
  // earlier content. The check also keeps the upper bound below from becoming -1.
  if (rows.empty()) {
    CCLogAssert("該当データがありません。eventId = %d, categoryType = %d", eventId, static_cast<int>(category));
    return;
  }
  // The bounds are the first and last index: three rows give 0 and 2.
  showRow(rows[static_cast<size_t>(Util::createRand(0, static_cast<int>(rows.size()) - 1))]);
}

void CCBPartsDiceMessage::showRow(const MDicegameVoice& row) {
  if (m_label) m_label->setString(row.serif);
  showBackground(row.imgPath);
  playVoice(row.voiceId);
  if (m_emotion) m_emotion->playAnimation(row.emotionType);
}

// A master-data image name reaches the texture lookup only when it is a plain file name.
void CCBPartsDiceMessage::showBackground(const char* imgPath) {
  const std::string name = imgPath;
  // A row with an empty image name leaves the sprite's current picture in place.
  if (!m_background || name.empty()) return;
  if (!Data::ResourceManager::isSafeFileName(name)) {
    CCLogError("dice message background \"%s\" refused", name.c_str());
    return;
  }
  Zorvik::CCB::Parts::setWholeTexture(m_background.get(),
                                      Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true));
}

void CCBPartsDiceMessage::playVoice(int voiceId) {
  MVoice voice;
  // A voice id without a master row plays nothing, while the text and background of the row still
  // show.
  if (!Data::VoiceDataWork().getMVoice(&voice, voiceId)) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagAdx2(voice.voicePath, true);
}
