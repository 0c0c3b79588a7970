// @file The download-progress popup.
#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"

#include <cstdio>

#include "Classes/ccb/parts/downloading/CCBPartsDLPopupDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/DownloadLaunchResource.h"
#include "Classes/network/ResourcesDownloader.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows download progress as a gauge and a percentage, with pop-in and pop-out animations. In the
// normal mode, update runs every frame, reads the download state and counters from the shared
// DataUpdateManager, turns them into a fraction and moves the gauge. In the legacy mode, the gauge
// is moved from outside through updateDummy and the frame callback just rewrites the label.
// Entering the scene starts the normal mode unless legacy was already chosen, and show can switch
// to legacy afterwards.
const char* const kSource = "jni/../../Classes/ccb/parts/downloading/CCBPartsDLPopup";
constexpr int kGaugeMax = 100;
constexpr const char* kIndicatorName = "Zoze";
constexpr int kIndicatorNumber = 15;

Data::DataUpdateManager* updates() { return Data::DataUpdateManager::sharedDataUpdateManager(); }

CCBPartsDLPopup::Progress currentProgress() {
  CCBPartsDLPopup::Progress progress;
  Data::DataUpdateManager* manager = updates();
  progress.doneTasks = manager->getDoneTaskCount();
  progress.totalTasks = manager->getTaskCount();
  Data::DownloadLaunchResource* launch = manager->getLaunchResource();
  Data::ResourcesDownloader* downloader = launch ? launch->getDownloader() : nullptr;
  // Without a launch resource or its downloader, the task counts are still filled in, and
  // hasDownloader keeps its initial value, which fractionFor checks before using the file counts.
  if (!downloader) return progress;
  progress.hasDownloader = true;
  progress.fetched = downloader->getDownloadedCount();
  progress.saved = downloader->getSavedCount();
  progress.files = static_cast<int>(downloader->fileCount());
  return progress;
}

std::string percentOf(int value) {
  // Large enough for any 32-bit int: at most 11 characters, the percent sign and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", value);
  return text;
}

}  // namespace

CCBPartsDLPopup::~CCBPartsDLPopup() { m_delegate = nullptr; }

CCBPartsDLPopup* CCBPartsDLPopup::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDLPopup>(parent, reader);
}

CCBPartsDLPopup* CCBPartsDLPopup::createFromCCB() {
  return dynamic_cast<CCBPartsDLPopup*>(Util::loadCustomParts("CCBPartsDLPopup", CCBPartsDLPopupBuilderLoader::loader()));
}

// Places the popup on the scene but does not call show, so the opening animation is left to the
// caller. Returns null when no scene is running or the layout does not load.
CCBPartsDLPopup* CCBPartsDLPopup::openOnRunningScene() {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return nullptr;
  CCBPartsDLPopup* popup = createFromCCB();
  if (!popup) return nullptr;
  const CCSize size = CCDirector::sharedDirector()->getWinSize();
  // Subtracted from the centre's y, since y grows upward: a larger value puts the popup lower, and
  // tall screens add their shift.
  const float lower = kBelowCentre + (ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0.0f);
  popup->setPosition(ccp(size.width * 0.5f, size.height * 0.5f - lower));
  scene->addChild(popup, kSceneZOrder);
  return popup;
}

bool CCBPartsDLPopup::init() { return CCNode::init(); }

void CCBPartsDLPopup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader builds custom classes by name from this library, so the gauge's loader has to be
  // known there for the layout's gauge to get its own class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeBarSprite",
                                                         CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

bool CCBPartsDLPopup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteGauge_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbLabelPercent_")) return bindMember(m_percentLabel, node, kSource);
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(m_infoLabel, node, kSource);
  return false;
}

void CCBPartsDLPopup::onEnter() {
  CCNode::onEnter();
  OSPluginManager::setIndicatorName(kIndicatorName, kIndicatorNumber, false);
  // Values passed to the gauge are whole percents, so its maximum must agree with the factor used
  // in moveGauge and updateDummy.
  if (m_gauge) m_gauge->setValueMax(kGaugeMax, false, 0.0f);
  updates()->setDownloadState("", "");
  if (!m_legacy) schedule(schedule_selector(&CCBPartsDLPopup::update));
}

void CCBPartsDLPopup::onExit() {
  OSPluginManager::setIndicatorName(nullptr, 0, true);
  unschedule(schedule_selector(&CCBPartsDLPopup::update));
  CCNode::onExit();
}

void CCBPartsDLPopup::show(bool legacy) {
  // Grows slightly past full size and settles back to 1.0. The fade below lasts as long as both
  // scale steps together, so they end at the same time.
  runAction(CCSequence::createWithTwoActions(
      CCEaseIn::create(CCScaleTo::create(kPopSeconds, 1.05f), kEaseRate),
      CCEaseOut::create(CCScaleTo::create(kPopSeconds, 1.0f), kEaseRate)));
  runAction(CCEaseIn::create(CCFadeIn::create(2 * kPopSeconds), kEaseRate));
  m_legacy = legacy;
  if (!legacy) return;
  // onEnter may already have scheduled update; it is stopped so that it does not move the gauge
  // against the values of updateDummy.
  unschedule(schedule_selector(&CCBPartsDLPopup::update));
  addChild(CCNode::create());
  schedule(schedule_selector(&CCBPartsDLPopup::updateLegacy));
}

void CCBPartsDLPopup::hide() {
  // Stopped first, so the gauge and label no longer change while the popup shrinks.
  unschedule(schedule_selector(&CCBPartsDLPopup::update));
  runAction(CCSequence::createWithTwoActions(
      CCEaseIn::create(CCScaleTo::create(kPopSeconds, 1.05f), kEaseRate),
      CCEaseOut::create(CCScaleTo::create(kPopSeconds, 0.0f), kEaseRate)));
  // hideComplete follows the fade, which takes as long as the two scale steps. It only tells the
  // delegate; the popup is not taken off its parent here.
  runAction(CCSequence::createWithTwoActions(CCEaseOut::create(CCFadeOut::create(2 * kPopSeconds), kEaseRate),
                                             CCCallFunc::create(this, callfunc_selector(&CCBPartsDLPopup::hideComplete))));
}

void CCBPartsDLPopup::hideComplete() {
  if (m_delegate) m_delegate->hideComplete();
}

void CCBPartsDLPopup::updateDummy(int done, int total, float seconds) {
  m_gaugeSeconds = seconds;
  if (!m_gauge || total == 0) return;
  // The division is done in float and the result cut to a whole percent: 3 of 8 gives 37. A total
  // of 0 has returned above, before it could divide.
  m_gauge->setValueOver(static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * kGaugeMax), m_gaugeSeconds);
}

// Gives the share done for one kind of download. "user" and "master" count tasks, and having no
// tasks means finished (1.0). "resources" counts files and gives 0 until something is fetched or
// saved; any other kind also gives 0.
float CCBPartsDLPopup::fractionFor(const std::string& kind, const Progress& progress) {
  if (kind == "user" || kind == "master") {
    if (progress.totalTasks < 1) return 1.0f;
    return static_cast<float>(progress.doneTasks) / static_cast<float>(progress.totalTasks);
  }
  if (kind == "resources") {
    if (!progress.hasDownloader || progress.files < 1 || (progress.fetched == 0 && progress.saved == 0)) return 0.0f;
    // Each file counts twice, once fetched and once saved, hence the doubled total: 10 files with
    // 6 fetched and 4 saved give 10 / 20 = 0.5.
    return static_cast<float>(progress.fetched + progress.saved) / static_cast<float>(2 * progress.files);
  }
  return 0.0f;
}

// The 0.2 lifts values just below a whole percent before the cut: 0.999 shows 100%, where
// legacyPercentText shows 99%. A full gauge still gives 100%, since 100.2 is cut down.
std::string CCBPartsDLPopup::percentText(float drawn) { return percentOf(static_cast<int>(0.2f + drawn * 100.0f)); }

std::string CCBPartsDLPopup::legacyPercentText(float drawn) { return percentOf(static_cast<int>(drawn * 100.0f)); }

void CCBPartsDLPopup::update(float /*dt*/) {
  const std::string kind = updates()->getDownloadStateKind();
  const Progress progress = currentProgress();
  if ((kind == "user" || kind == "master") && progress.doneTasks == progress.totalTasks) {
    // Asked again each frame while the kind and equal counts last. kind and progress were read
    // before this call, so the rest of the frame works with the old values.
    updates()->checkMasterDataDownloadComplete();
  }
  if (kind == "resources" && m_infoLabel && std::string(m_infoLabel->getString()) != kResourcesInfo) {
    // The text changes first; the gauge follows from the next frame.
    m_infoLabel->setString(kResourcesInfo);
    return;
  }
  moveGauge(fractionFor(kind, progress));
}

void CCBPartsDLPopup::moveGauge(float fraction) {
  if (!m_gauge) return;
  const int value = static_cast<int>(fraction * kGaugeMax);
  // The gauge's current scale is compared with the target, and the flag passed to setValue is true
  // only when the bar still has to grow.
  const bool atOrAbove = m_gauge->getGaugeScaleX() >= fraction;
  m_gauge->setValue(value, !atOrAbove, 0.0f);
  // The text is taken from the gauge's own scale, not from fraction, so the number agrees with the
  // bar.
  if (m_percentLabel) m_percentLabel->setString(percentText(m_gauge->getGaugeScaleX()).c_str());
}

// Leaves the gauge alone: updateDummy sets its value, and this copies the current scale into the
// label each frame.
void CCBPartsDLPopup::updateLegacy(float /*dt*/) {
  if (m_gauge && m_percentLabel) m_percentLabel->setString(legacyPercentText(m_gauge->getGaugeScaleX()).c_str());
}
