// @file The story part of a chapter ahead of the current main mission.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgress.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgressDelegate.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/core/Util.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one chapter's icon on a button and reports that chapter when the button is pressed. The
// layout loader first binds the button and its handler by name; setChapterId then stores the id
// and paints the icon. A press passes the stored id to the delegate, so the id and the delegate
// have to be set before presses have an effect.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgress";

}  // namespace

CCBPartsQuestRizerStoryProgress::~CCBPartsQuestRizerStoryProgress() = default;

CCBPartsQuestRizerStoryProgress* CCBPartsQuestRizerStoryProgress::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerStoryProgress>(parent, reader);
}

CCBPartsQuestRizerStoryProgress* CCBPartsQuestRizerStoryProgress::createFromCCB() {
  // The cast gives null when the loaded root is not this class, so callers must check the result.
  return dynamic_cast<CCBPartsQuestRizerStoryProgress*>(
      Util::loadCustomParts("CCBPartsQuestRizerStoryProgress", CCBPartsQuestRizerStoryProgressBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsQuestRizerStoryProgress::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "iconBtnClicked:")) return cccontrol_selector(&CCBPartsQuestRizerStoryProgress::iconBtnClicked);
  return nullptr;
}

bool CCBPartsQuestRizerStoryProgress::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBtnProgressIcon_")) return bindMember(m_btnProgressIcon, node, kSource);
  return false;
}

void CCBPartsQuestRizerStoryProgress::setChapterId(unsigned chapterId) {
  m_chapterId = chapterId;
  // The id is padded to three digits: chapter 7 asks for "ui_quest_story_icon_normal_007.png".
  const std::string icon = QuestText::format("ui_quest_story_icon_normal_%03d.png", static_cast<int>(chapterId));
  CCTexture2D* texture = Zorvik::CCB::Parts::foundTexture(icon.c_str());
  // The id is already stored here, so a press still reports the new chapter when its icon is
  // missing. A button bound later is not painted until setChapterId runs again.
  if (!m_btnProgressIcon || !texture) return;
  const CCSize size = texture->getContentSize();
  for (CCControlState state :
       { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled, CCControlStateSelected }) {
    // The rectangle covers the whole texture, and each of the four states gets its own frame, so
    // the icon stays the same when pressed, disabled or selected.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    if (frame) m_btnProgressIcon->setBackgroundSpriteFrameForState(frame, state);
  }
}

void CCBPartsQuestRizerStoryProgress::iconBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->onChangeChapter(m_chapterId);
}
