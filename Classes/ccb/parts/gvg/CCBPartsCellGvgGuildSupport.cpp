// @file One row of the guild-battle member list.
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgGuildSupport.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/gvg/CCBPartsPopupGvgGuildSupport.h"
#include "Classes/ccb/parts/gvg/GvgSupportStatus.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills one member row from the record it is given and sends a support request when its button is
// pressed. The layout reader binds the nodes first; setGuildMemberData then writes them and keeps
// the user id and the side being shown, which pressed relies on. The answer comes back from the
// row's own work object as a success, which updates the shared BP and reloads the list, or as an
// error, which shows a notice or changes the scene. Bound nodes are checked for null before use,
// so a layout that lacks one still shows the rest.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsCellGvgGuildSupport";
// Refusals of a support that leave the list open.
constexpr int kCodesShownInPlace[] = { 24104, 24106 };

}  // namespace

CCBPartsCellGvgGuildSupport::CCBPartsCellGvgGuildSupport() : m_work(std::make_unique<Work::GvgWork>()) {
  m_work->setDelegate(this);
}

CCBPartsCellGvgGuildSupport::~CCBPartsCellGvgGuildSupport() {
  // The destructor body runs before m_work is destroyed, so the work can still be told here to
  // stop calling this row.
  m_work->setDelegate(nullptr);
  // The delegate is cleared only while it is still this row, so an object that took it over after
  // onLoadCCB keeps it.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

CCBPartsCellGvgGuildSupport* CCBPartsCellGvgGuildSupport::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGvgGuildSupport>(parent, reader);
}

CCBPartsCellGvgGuildSupport* CCBPartsCellGvgGuildSupport::createFromCCB() {
  // The cast gives null both when nothing was loaded and when the layout's root is another class,
  // so the member check runs only on a real row.
  auto* cell = dynamic_cast<CCBPartsCellGvgGuildSupport*>(
      Util::loadCustomParts(kLayout, CCBPartsCellGvgGuildSupportBuilderLoader::loader()));
  if (cell) cell->reportMissingMembers();
  return cell;
}

void CCBPartsCellGvgGuildSupport::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Kept beyond loading because pressed plays the "plus" timeline on it.
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // The reader finds nested parts by class name, so a part used in this row's layout needs its
  // loader registered under that exact name.
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugePvp", CCBPartsGaugePvpBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsCellGvgGuildSupport::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsCellGvgGuildSupport::pressed);
  return nullptr;
}

bool CCBPartsCellGvgGuildSupport::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCardThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbUserName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbGvgPointLabel_")) return bindMember(m_points, node, kSource);
  if (isMemberName(name, "ccbStatusLabel_")) return bindMember(m_statusLabel, node, kSource);
  if (isMemberName(name, "ccbSupportButton_")) return bindMember(m_supportButton, node, kSource);
  if (isMemberName(name, "ccbSupportLabel_")) return bindMember(m_supportLabel, node, kSource);
  if (isMemberName(name, "ccbLifeGauge_")) return bindMember(m_lifeGauge, node, kSource);
  // This spelling is the key that is matched, and reportMissingMembers logs the same text, so the
  // two must change together.
  if (isMemberName(name, "ccbPartsGuagePvp_")) return bindMember(m_bpGauge, node, kSource);
  if (isMemberName(name, "ccbCheckMark_")) return bindMember(m_checkMark, node, kSource);
  if (isMemberName(name, "ccbPlusAnimation_")) return bindMember(m_plus, node, kSource);
  return false;
}

void CCBPartsCellGvgGuildSupport::reportMissingMembers() const {
  // The members have different node types, so the table holds them as const void*, which is enough
  // for a null check. A missing one is only logged and the row stays usable.
  const struct {
    const void* member;
    const char* name;
  } members[] = { { m_thumb.get(), "ccbCardThumb_" },          { m_name.get(), "ccbUserName_" },
                  { m_points.get(), "ccbGvgPointLabel_" },     { m_statusLabel.get(), "ccbStatusLabel_" },
                  { m_supportButton.get(), "ccbSupportButton_" }, { m_supportLabel.get(), "ccbSupportLabel_" },
                  { m_lifeGauge.get(), "ccbLifeGauge_" },      { m_bpGauge.get(), "ccbPartsGuagePvp_" },
                  { m_checkMark.get(), "ccbCheckMark_" },      { m_plus.get(), "ccbPlusAnimation_" } };
  for (const auto& entry : members) {
    if (!entry.member) CCLog("Assert failed: %s: %s is not bound", kSource, entry.name);
  }
}

CCBPartsPopupGvgGuildSupport* CCBPartsCellGvgGuildSupport::listPopup() {
  CCScene* scene = RunningScene::scene();
  // The result is null when there is no scene, no child with the tag, or a child of another class,
  // so callers must check it.
  return scene ? dynamic_cast<CCBPartsPopupGvgGuildSupport*>(scene->getChildByTag(CCBPartsPopupGvgGuildSupport::kPopupTag))
               : nullptr;
}

// The caption is a node separate from the button, so both are shown or hidden together; the
// enabled state concerns the button alone.
void CCBPartsCellGvgGuildSupport::showSupportButton(bool shown, bool enabled) {
  if (m_supportButton) {
    m_supportButton->setVisible(shown);
    m_supportButton->setEnabled(enabled);
  }
  if (m_supportLabel) m_supportLabel->setVisible(shown);
}

void CCBPartsCellGvgGuildSupport::setGuildMemberData(const Work::GuildMemberSupportDetail* member) {
  if (!member) return;
  GvgManager* manager = GvgManager::sharedManager();
  // The side is read once while filling and kept, so a later press follows the list this row was
  // filled for.
  m_enemyList = !manager->isGvgMyGuild();
  m_userId = static_cast<unsigned int>(member->userId);
  CCBPartsPopupGvgGuildSupport* popup = listPopup();
  if (m_enemyList) showSupportButton(false, false);
  if (m_thumb) m_thumb->setCardId(static_cast<unsigned int>(member->partner.cardId), member->partner.limitBreakCount, 0, 0);
  if (m_name) m_name->setString(member->name.c_str());
  setCurrentUserStatus(member->userBattleType);
  // A maximum of zero would divide by zero, so the gauge then keeps its scale. With life 50 and a
  // maximum of 200 the bar is scaled to 0.25.
  if (manager->getSupportMaxLife() != 0 && m_lifeGauge) {
    m_lifeGauge->setScaleX(static_cast<float>(member->life) / static_cast<float>(manager->getSupportMaxLife()));
  }
  // A negative BP becomes 0 before the cast; -1 would otherwise turn into 4294967295 as a 32-bit
  // unsigned value.
  if (m_bpGauge) m_bpGauge->setPoint(static_cast<unsigned int>(member->bp < 0 ? 0 : member->bp));
  if (m_points) {
    char text[48];
    std::snprintf(text, sizeof text, "獲得pt:%d", member->pt);
    m_points->setString(text);
  }
  // Enemy rows stop here with the button hidden, so the code below cannot show it again.
  if (m_enemyList) return;
  // The player's own row gets no button, so members cannot support themselves from the list.
  if (member->userId == Data::MyUserData::getMyUserId()) {
    showSupportButton(false, false);
    return;
  }
  // Passing the current enabled state makes the button visible without changing whether it can be
  // pressed; that state stands if the popup is not found below.
  showSupportButton(true, m_supportButton && m_supportButton->isEnabled());
  if (!popup) {
    CCLog("Assert failed: %s: the member list popup is not on the running scene", kSource);
  } else if (m_supportButton) {
    // Both conditions must hold: with 2 supports left and the flag unset the button is enabled,
    // while 0 left or a set flag disables it.
    m_supportButton->setEnabled(popup->getRemainingSupportCount() != 0 && !member->supportFlg);
  }
  if (m_supportButton) m_supportButton->setTouchPriority(Util::getPopupButtonToucnPriority());
}

void CCBPartsCellGvgGuildSupport::setCurrentUserStatus(int status) {
  // A press makes this node visible, so every status update hides it again.
  if (m_plus) m_plus->setVisible(false);
  const GvgSupportStatus::Look look = GvgSupportStatus::lookFor(status);
  if (m_statusLabel) {
    m_statusLabel->setString(look.text);
    m_statusLabel->setColor(look.color);
  }
  if (!m_checkMark) return;
  // A status without an icon and an icon whose texture is not found both end as null. The mark is
  // then hidden, so it does not go on showing the icon of an earlier status.
  CCTexture2D* icon = look.icon ? Zorvik::CCB::Parts::foundTexture(look.icon) : nullptr;
  m_checkMark->setVisible(icon != nullptr);
  if (icon) Zorvik::CCB::Parts::setWholeTexture(m_checkMark.get(), icon);
}

void CCBPartsCellGvgGuildSupport::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_enemyList) return;
  // The node is hidden by setCurrentUserStatus, so it has to be made visible for the timeline to
  // be seen.
  if (m_plus) m_plus->setVisible(true);
  PvpParts::runTimeline(m_animationManager, "plus");
  m_work->ApiRequestSupport(m_userId);
}

void CCBPartsCellGvgGuildSupport::callbackGvgSupport(Work::APIGvgSupportParam param) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The new BP and its recovery time are stored before the reload is requested, and they are kept
  // even if the list has been closed meanwhile.
  data->setPvpBp(param.bp);
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(param.bpRecoveryDatetime.c_str()));
  if (CCBPartsPopupGvgGuildSupport* popup = listPopup()) popup->callGvgMemberListAPI(GvgCommon::kGvgGuildTypeMine);
}

void CCBPartsCellGvgGuildSupport::callbackGvgError(int resultCode, std::string message) {
  for (int code : kCodesShownInPlace) {
    // Code 24104 matches the first entry and ends in a notice; a code outside the array runs
    // through the loop and reaches the scene change below.
    if (code != resultCode) continue;
    // Closing the notice does nothing else, so it keeps no pointer to this row, which may be gone by then.
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr);
    if (CCScene* scene = RunningScene::scene()) {
      if (popup) scene->addChild(popup);
    }
    // Returns even when no notice could be shown, so these codes never lead to the error scene.
    return;
  }
  SceneManager::getInstance()->changeSceneForError(message, CCBPartsPopupGvgGuildSupport::kSceneEventTop, "エラー");
}
