// @file The story scene's mini characters, its title caption and the content of its menu.
#include <string>

#include "Classes/ccb/parts/novel/CCBPartsNovelMenuContainer.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelTitleName.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelVothChara.h"
#include "Classes/ccb/parts/novel/NovelVothManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/ccb/scene/novelScript/NovelSoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// Turns title and mini character commands into calls on their parts and then advances the script
// in each case, so a missing part costs the effect but does not stop the story. Mini characters
// work in two steps: one command picks the target by key, and the gimmick, costume, vector and
// voice commands act on that target. The menu spans several calls: fillMenu stores the popup,
// closeMenuAnd asks it to go, and endRemovePopupAnimation releases it and clears m_busy.
const char* const kSource = "CCBSceneNovelScript";
constexpr int kTitleOrder = 2500;
constexpr int kLogPopupOrder = 2000;
// The sound id the mini characters' voices play under.
constexpr int kMinivothVoiceId = 1;

// The script's fixed-size text fields, read up to their first zero (or their full size).
template <size_t N>
std::string fieldText(const char (&field)[N]) {
  // Stops at N when there is no zero: a full 300-byte field gives 300 characters, and a field that
  // starts with zero gives an empty string.
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string(field, length);
}

}  // namespace

// ---- title ----

void CCBSceneNovelScript::NECallbackTitle(CmdTitle* record) {
  if (record && m_titleName) {
    // Raises the title among its siblings before it is shown; without a parent there is no order
    // to change.
    if (CCNode* parent = m_titleName->getParent()) parent->reorderChild(m_titleName.get(), kTitleOrder);
    if (auto* title = dynamic_cast<CCBPartsNovelTitleName*>(m_titleName.get())) {
      title->showTitle(record->titleType, fieldText(record->text));
    } else {
      CCLog("%s: the title node is not a title part", kSource);
      // A node of another type cannot take the type and text, so it is merely made visible.
      m_titleName->setVisible(true);
    }
  }
  runNextLine();
}

// ---- mini characters ----

NovelVothManager* CCBSceneNovelScript::getVoths() {
  // Made on first use with the camera node of that moment. A camera set later is not passed on, so
  // the camera has to be in place before the first mini character command.
  if (!m_voths) m_voths = std::make_unique<NovelVothManager>(m_camera.get());
  return m_voths.get();
}

CCBPartsNovelVothChara* CCBSceneNovelScript::vothTarget(const char* command) {
  CCBPartsNovelVothChara* target = getVoths()->getTarget();
  // A missing target is only logged; the callers test the result and still run the next line.
  if (!target) CCLog("%s: %s without a mini character", kSource, command);
  return target;
}

void CCBSceneNovelScript::NECallbackMinivothCharacter(CmdMinivothCharacter* record) {
  if (record) {
    getVoths()->add(fieldText(record->key), record->minivothId, record->x, record->y, record->scale, record->zOrder);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMinivothTarget(CmdMinivothTarget* record) {
  if (record) getVoths()->setTarget(fieldText(record->key));
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMinivothGimmick(CmdMinivothGimmick* record) {
  CCBPartsNovelVothChara* target = vothTarget("MinivothGimmick");
  if (record && target) target->playGimmick(record->value);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMinivothCostume(CmdMinivothCostume* record) {
  CCBPartsNovelVothChara* target = vothTarget("MinivothCostume");
  if (record && target) target->setCostume(record->value);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMinivothVector(CmdMinivothVector* record) {
  CCBPartsNovelVothChara* target = vothTarget("MinivothVector");
  if (record && target) target->setDirection(record->value);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMinivothVoice(CmdMinivothVoice* record) {
  CCBPartsNovelVothChara* target = vothTarget("MinivothVoice");
  if (record && target && m_sounds) m_sounds->playVoice(kMinivothVoiceId, target->voiceFile(record->value).c_str());
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMinivothRemove(CmdMinivothRemove* record) {
  if (record) getVoths()->remove(fieldText(record->key));
  runNextLine();
}

// ---- menu ----

void CCBSceneNovelScript::fillMenu(CCBPartsPopupMaster* popup) {
  m_menuPopup.reset(popup);
  // The listener gets its scene before the menu is created with it, so a choice made in the menu
  // can reach this scene.
  m_menuListener.scene = this;
  CCBPartsNovelMenuContainer* menu = CCBPartsNovelMenuContainer::createFromCCB(&m_menuListener, m_skipAllowed);
  if (popup && menu) popup->setCustomContainer(menu);
}

void CCBSceneNovelScript::closeMenuAnd(void (CCBSceneNovelScript::*choice)()) {
  // This only asks the popup to go. m_menuPopup and m_busy stay as they are until
  // endRemovePopupAnimation is called, so the choice must not count on them being cleared.
  if (m_menuPopup) m_menuPopup->removePopup(PopupMasterTypes::kNone);
  (this->*choice)();
}

void CCBSceneNovelScript::selectLog() {
  // Auto play stops before the checks below, so it is off even when the log is already open or
  // cannot be opened.
  m_autoPlay = false;
  if (m_msgWindow) m_msgWindow->setVisibleAutoIcon(false);
  // m_logPopup is not cleared when the log closes, so its parent tells whether it is still on
  // screen. A popup without a parent is replaced by a new one with the current lines.
  if (m_logPopup && m_logPopup->getParent()) return;
  CCArray* lines = CCArray::create();
  for (const LogEntry& entry : m_log) {
    CCDictionary* line = CCDictionary::create();
    line->setObject(CCString::create(entry.name), "name");
    line->setObject(CCString::create(entry.message), "message");
    line->setObject(CCString::create(entry.voice), "voice");
    lines->addObject(line);
  }
  CCBPartsPopupMaster* popup = PopupUtil::messageLogTableViewPopup("閉じる", lines);
  if (!popup) {
    CCLog("%s: cannot open the log", kSource);
    return;
  }
  // The log panel does not retain its lines: the popup holds them for as long as it lives.
  popup->setUserObject(lines);
  m_logPopup.reset(popup);
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup, kLogPopupOrder);
}

void CCBSceneNovelScript::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                  PopupMasterTypes::PopupButtonType /*type*/) {
  // Other popups ending must not clear m_busy, so only the stored menu popup counts. The null test
  // matters too: with no menu stored, a null popup would compare equal.
  if (!popup || popup != m_menuPopup.get()) return;
  m_menuPopup.reset();
  m_busy = false;
}
