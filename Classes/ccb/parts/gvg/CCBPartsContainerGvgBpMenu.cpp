// @file The BP recovery menu of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBpMenu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsOracle.h"
#include "Classes/ccb/parts/gvg/GvgItemUse.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the player's BP as a row of marks and offers three ways to recover it: the oracle, support
// for a circle member, and items. Entering the scene prepares the item helper, the buttons and the
// marks. Each button then opens its own popup on the running scene or through the helper m_items.
// The helper's popups report back to this menu, which passes their button presses and the chosen
// item on to the helper, and the helper's callback redraws the marks.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsContainerGvgBpMenu";

// With a null node or no running scene nothing is added, so callers can pass a popup without
// checking it.
void addToRunningScene(CCNode* node) {
  CCScene* scene = RunningScene::scene();
  if (node && scene) scene->addChild(node);
}

}  // namespace

// The callback captures this, which holds because the menu owns the helper through m_items.
// Passing 0 makes updateBP read the live BP.
CCBPartsContainerGvgBpMenu::CCBPartsContainerGvgBpMenu()
    : m_items(std::make_unique<GvgItemUse>([this] { updateBP(0); })) {}

CCBPartsContainerGvgBpMenu::~CCBPartsContainerGvgBpMenu() = default;

CCBPartsContainerGvgBpMenu* CCBPartsContainerGvgBpMenu::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerGvgBpMenu>(parent, reader);
}

CCBPartsContainerGvgBpMenu* CCBPartsContainerGvgBpMenu::createFromCCB() {
  return dynamic_cast<CCBPartsContainerGvgBpMenu*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerGvgBpMenuBuilderLoader::loader()));
}

void CCBPartsContainerGvgBpMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_CCControlHandler CCBPartsContainerGvgBpMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedOracle:")) return cccontrol_selector(&CCBPartsContainerGvgBpMenu::pressedOracle);
  if (isMemberName(name, "pressedSupport:")) return cccontrol_selector(&CCBPartsContainerGvgBpMenu::pressedSupport);
  if (isMemberName(name, "pressedPortion:")) return cccontrol_selector(&CCBPartsContainerGvgBpMenu::pressedPortion);
  return nullptr;
}

bool CCBPartsContainerGvgBpMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kMarks; ++index) {
    // Layout names count from 1 and the array from 0, so index 0 matches "ccbBp1_". The temporary
    // string lives until the comparison is done.
    if (isMemberName(name, ("ccbBp" + std::to_string(index + 1) + "_").c_str())) {
      return bindMember(m_marks[index], node, kSource);
    }
  }
  if (isMemberName(name, "ccbBtnOracle_")) return bindMember(m_oracle, node, kSource);
  if (isMemberName(name, "ccbBtnSupport_")) return bindMember(m_support, node, kSource);
  if (isMemberName(name, "ccbBtnPortion_")) return bindMember(m_portion, node, kSource);
  if (isMemberName(name, "ccbLabelOracleQuestPoint_")) return bindMember(m_oracleCost, node, kSource);
  return false;
}

int CCBPartsContainerGvgBpMenu::oracleCost() {
  const int cost = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::GVG_ORACLE_USE_QUEST_POINT);
  // Only a negative setting falls back to the default; 0 is kept as a real cost, so the oracle is
  // then within reach at any point total from 0 up.
  return cost < 0 ? kDefaultOracleCost : cost;
}

void CCBPartsContainerGvgBpMenu::onEnter() {
  CCNode::onEnter();
  m_reportedBp = 0;
  m_items->initialize();
  for (CCControlButton* button : { m_oracle.get(), m_support.get(), m_portion.get() }) {
    if (button) button->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  }
  updateBP(0);
  // The setting is read directly instead of through oracleCost, so with a negative value the label
  // keeps the layout's text while pressedOracle still works with the default cost.
  const int cost = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::GVG_ORACLE_USE_QUEST_POINT);
  if (cost >= 0 && m_oracleCost) {
    char text[48];
    std::snprintf(text, sizeof text, "必要クエP:%d", cost);
    m_oracleCost->setString(text);
  }
}

void CCBPartsContainerGvgBpMenu::updateBP(int bp) {
  m_reportedBp = bp;
  // Zero stands for "no value reported" and reads the live BP instead, so a bp of 0 never blanks
  // the marks by itself. With bp 3, the marks at index 0, 1 and 2 are visible and the later ones
  // hidden.
  const int shown = bp != 0 ? bp : Work::MyUserWork().getNowPvpPoint();
  for (int index = 0; index < kMarks; ++index) {
    if (m_marks[index]) m_marks[index]->setVisible(index < shown);
  }
}

int CCBPartsContainerGvgBpMenu::shownMarks() const {
  // Counts marks that are bound and visible, so a mark missing from the layout lowers the result
  // below the BP.
  return static_cast<int>(std::count_if(std::begin(m_marks), std::end(m_marks),
                                        [](const engine::RetainPtr<CCSprite>& mark) { return mark && mark->isVisible(); }));
}

void CCBPartsContainerGvgBpMenu::pressedOracle(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Having exactly the cost is enough: at a cost of 10, 10 points open the oracle, while 9 lead to
  // the quest point popup.
  if (Work::MyUserWork().getNowQuestPoint() < oracleCost()) {
    m_items->openQuestPointPopup(this, this);
    return;
  }
  CCBPartsOracle* oracle = CCBPartsOracle::createFromCCB();
  if (!oracle) return;
  // The owner is set before the oracle joins the scene, so it is already known when the oracle is
  // entered.
  oracle->setOwner(this);
  addToRunningScene(oracle);
}

void CCBPartsContainerGvgBpMenu::pressedSupport(CCObject* /*sender*/, CCControlEvent /*event*/) {
  addToRunningScene(PopupUtil::gvgGuildSupportList(nullptr, 1));
}

// The BP panel reads the live BP, which the oracle's answer has written already.
void CCBPartsContainerGvgBpMenu::pressedPortion(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_items->openBpItemPopup(this, this);
}

void CCBPartsContainerGvgBpMenu::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // The menu keeps no record of which popup is open; the popup itself is handed on, and the helper
  // decides what the press means.
  m_items->pressedPositive(popup);
}

void CCBPartsContainerGvgBpMenu::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  m_items->pressedNeutral(popup);
}

// Only passes the choice to the helper; the marks change later, when the helper runs the callback
// given in the constructor.
void CCBPartsContainerGvgBpMenu::selectUseItemId(int itemId, int count) { m_items->choose(itemId, count); }
