// @file The wish quest's footer.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooter.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooterDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a layout part with two gauges and passes its button presses on. As the layout loads,
// onLoadCCB keeps the animation manager and registers the loaders of the nested parts, and the
// member hook binds nodes by name. Gauge updates store the number, then share one helper that
// accepts an unbound gauge. Presses end at the delegate or in a help popup on the running scene.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestFooter";
constexpr const char* kTimelines[] = { "Default Timeline", "In", "Out" };
constexpr int kPopupTag = -1;
}  // namespace

CCBPartsWishQuestFooter* CCBPartsWishQuestFooter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestFooter>(parent, reader);
}

void CCBPartsWishQuestFooter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // These names must match the custom class names in the layout, because the reader looks up a
  // node's loader in this library by class name.
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishQuestFooter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsWishQuestFooter::pressedButton);
  if (isMemberName(name, "helpClicked:")) return cccontrol_selector(&CCBPartsWishQuestFooter::helpClicked);
  return nullptr;
}

bool CCBPartsWishQuestFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteQuepGauge_")) return bindMember(m_quepGauge, node, kSource);
  if (isMemberName(name, "ccbSpriteExpGauge_")) return bindMember(m_expGauge, node, kSource);
  if (isMemberName(name, "ccbCtlBtnMaterial_")) return bindMember(m_materialButton, node, kSource);
  return false;
}

void CCBPartsWishQuestFooter::initGauge() {
  Work::MyUserWork user;
  // The maximum is passed along with the value, so no earlier call has to set the range.
  updateQuepGauge(user.getNowQuestPoint(), false, user.getMaxVital());
  updateExpGauge(user.getNowExp(), false, user.getNextLevelExp());
}

void CCBPartsWishQuestFooter::updateGauge(CCBPartsGaugeBarSprite* gauge, int value, bool animate, int max) {
  if (!gauge) return;
  // The maximum goes in before the value, so the value is set against the new range. With value 30
  // and max 0 the range stays as it was and the value becomes 30.
  if (max > 0) gauge->setValueMax(max, animate, 0);
  gauge->setValue(value, animate, 0);
}

void CCBPartsWishQuestFooter::updateQuepGauge(int value, bool animate, int max) {
  // Stored even when no gauge is bound, so getQuep() gives the last value asked for, not the
  // position of a moving bar.
  m_quep = value;
  updateGauge(m_quepGauge.get(), value, animate, max);
}

void CCBPartsWishQuestFooter::updateExpGauge(int value, bool animate, int max) {
  m_exp = value;
  updateGauge(m_expGauge.get(), value, animate, max);
}

void CCBPartsWishQuestFooter::playAnimation(eAnimType type) {
  // The type indexes kTimelines, so a new enum value needs its name at the same place there and a
  // new upper bound here.
  if (type < kDefault || type > kOut) return;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishQuestFooter::setFooterTouchPriority(int priority) {
  // The help button is not bound as a member, so its priority is not changed here.
  if (m_materialButton) m_materialButton->setTouchPriority(priority);
}

void CCBPartsWishQuestFooter::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedHaveMaterialButton();
}

void CCBPartsWishQuestFooter::helpClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const char* page = Network::ApiInformation::sharedApiInformation()->getApiUrl(kHelpPage);
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kHelpTitle, page, nullptr, nullptr), kPopupTag);
}
