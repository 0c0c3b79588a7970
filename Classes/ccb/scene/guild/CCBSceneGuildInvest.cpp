// @file The guild investment screen (scene 12008).
#include "Classes/ccb/scene/guild/CCBSceneGuildInvest.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildLevelUp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildInvestConfirm.h"
#include "Classes/core/LibString.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/common/MMessage.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScale9Sprite.h"
#include "middleware/sound/SimpleAudioEngine.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Lets a player put coins into the guild's fund. onEnter copies the guild's figures from the
// manager into fields, and refresh writes those fields to the labels, the gauge and the header.
// The edit box yields m_amount, pressedInvest checks it and opens a confirmation, and the positive
// button sends the request. The answer updates the fields and leads either to a result popup or to
// the level-up animation, whose end opens the popup with the levels. Popups are told apart by tag,
// so a tag must be set before one is shown.
constexpr const char* kSource = "CCBSceneGuildInvest.cpp";
constexpr const char* kConfirmLayout = "CCBPartsContainerGuildInvestConfirm";
constexpr const char* kEffectTimeline = "Default Timeline";
const ccColor3B kAmountColor { 0, 122, 208 };
// The labels in the order of m_labels.
constexpr const char* kLabelNames[] = { "ccbLabelInvest_",          "ccbLabelGuildHoldings_", "ccbLabelLevel_",
                                        "ccbLabelNecessary_",       "ccbLabelGuildTotalInvest_",
                                        "ccbLabelMyTotalInvest_",   "ccbLabelMyHoldings_",    "ccbLabelMessage_" };

// The returned position also indexes m_labels, so the names and that array must keep the same
// order and the bound of 8 must match both. "ccbLabelLevel_" gives 2, an unknown name gives -1.
int labelIndex(const char* name) {
  for (int i = 0; i < 8; ++i) {
    if (isMemberName(name, kLabelNames[i])) return i;
  }
  return -1;
}

long long playerCoins() { return Work::UserRowStore::cachedMoney().coin; }

// Negative values become 0, since a plain cast would wrap them to a huge number: -5 gives 0, 300
// stays 300.
unsigned int asUnsigned(long long value) { return static_cast<unsigned int>(value < 0 ? 0 : value); }
}  // namespace

CCBSceneGuildInvest* CCBSceneGuildInvest::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildInvest>(parent, reader);
}

CCBSceneGuildInvest::CCBSceneGuildInvest() = default;

CCBSceneGuildInvest::~CCBSceneGuildInvest() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_editBox) m_editBox->setDelegate(nullptr);
  // An answer may still be on its way when the scene goes, so the request object loses its pointer
  // to the scene, as do the edit box and the effect.
  if (m_work) m_work->setDelegate(nullptr);
  if (m_levelUpEffect) m_levelUpEffect->setDelegate(nullptr);
}

void CCBSceneGuildInvest::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneGuildInvest::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedInvest:")) return cccontrol_selector(&CCBSceneGuildInvest::pressedInvest);
  return nullptr;
}

bool CCBSceneGuildInvest::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The labels share one lookup, tried first; -1 lets the name fall through to the single members
  // below.
  if (const int i = labelIndex(name); i >= 0) return bindMember(m_labels[i], node, kSource);
  if (isMemberName(name, "ccbInvestEditBarNode_")) return bindMember(m_editBarNode, node, kSource);
  if (isMemberName(name, "ccbInvestEditBarSprite_")) return bindMember(m_editBarSprite, node, kSource);
  if (isMemberName(name, "ccbNodeMessage_")) return bindMember(m_nodeMessage, node, kSource);
  if (isMemberName(name, "ccbButtonInvest_")) return bindMember(m_buttonInvest, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeBarSprite_")) return bindMember(m_gaugeBar, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScenePartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbScenePartsFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbLevelUpEffect_")) return bindMember(m_levelUpEffect, node, kSource);
  return false;
}

// Null both for a name not in the table and for a label the layout did not bind, so callers test
// the result once for either case.
CCLabelTTF* CCBSceneGuildInvest::getLabel(const char* member) const {
  const int i = labelIndex(member);
  return i < 0 ? nullptr : m_labels[i].get();
}

void CCBSceneGuildInvest::onEnter() {
  CCLayer::onEnter();
  // Made on the first entry and kept, so entering again reuses the same request object.
  if (!m_work) {
    m_work = std::make_unique<Work::GuildWork>();
    m_work->setDelegate(this);
  }
  if (m_levelUpEffect) m_levelUpEffect->setDelegate(this);
  if (ScreenConst::isTallScreen()) {
    // The cast gives the list one element type, as the two members point to different classes.
    for (CCNode* raised : { static_cast<CCNode*>(m_innerHeader.get()), m_nodeMessage.get() }) {
      if (raised) raised->setPositionY(raised->getPositionY() + ScreenConst::kTallScreenShift);
    }
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  addEditBox();
  MMessage message;
  // If the master data has no message for the key, the label keeps the text from the layout.
  if (CCLabelTTF* label = getLabel("ccbLabelMessage_"); label && Data::CommonDataWork::getMMessage(kMessageKey, &message)) {
    label->setString(message.message);
  }
  // Taken from what the manager already holds; no request is sent on entry, so the guild's data
  // must have been loaded before.
  const Work::ApiGuildTopParam mine = GuildManager::sharedManager()->getApiMyGuildParam();
  m_fund = mine.guild.fund;
  m_level = mine.guild.level;
  m_totalFund = mine.guild.totalFund;
  m_myTotalFund = mine.ownGuildMember.totalFund;
  m_coins = playerCoins();
  // Needs m_totalFund, so it follows that assignment, and refresh comes last because it shows the
  // fields as they stand.
  m_gauge = GuildInvestRules::gauge(mine.prevFund, mine.nextFund, m_totalFund);
  refresh();
}

void CCBSceneGuildInvest::addEditBox() {
  // Runs once: with the box in place a later entry keeps it, along with the amount typed.
  if (!m_editBarNode || m_editBox) return;
  CCLabelTTF* amount = getLabel("ccbLabelInvest_");
  // The bar's sprite becomes the edit box's background. It is taken off first and without cleanup,
  // so that clearing the bar's children does not clean it up too; the member holds it until the
  // box takes it over.
  if (m_editBarSprite) m_editBarSprite->removeFromParentAndCleanup(false);
  m_editBarNode->removeAllChildrenWithCleanup(true);
  const CCSize size = m_editBarNode->getContentSize();
  // Without a bound sprite an empty one stands in, so the box can still be created.
  m_editBox.reset(CCEditBox::create(size, m_editBarSprite ? m_editBarSprite.get() : CCScale9Sprite::create()));
  if (!m_editBox) return;
  m_editBox->setInputMode(kEditBoxInputModeNumeric);
  if (amount) m_editBox->setFont(amount->getFontName(), static_cast<int>(amount->getFontSize()));
  m_editBox->setFontColor(kAmountColor);
  m_editBox->setPosition(ccp(size.width / 2, size.height / 2));
  m_editBox->setDelegate(this);
  m_editBarNode->addChild(m_editBox.get());
  // The label, not the box, carries the prompt and later the amount; the box holds text only
  // during editing.
  if (amount) amount->setString(kAskAmount);
}

void CCBSceneGuildInvest::editBoxEditingDidBegin(CCEditBox* box) {
  CCLabelTTF* amount = getLabel("ccbLabelInvest_");
  // The first edit removes the prompt. Were it left, the label would count as filled below and the
  // box would open with the number 0 instead of empty.
  if (m_firstEdit && amount) amount->setString("");
  m_firstEdit = false;
  if (m_editBarNode && box) {
    const CCSize size = m_editBarNode->getContentSize();
    box->setPosition(ccp(size.width / 2, size.height / 2));
  }
  // Read before the label is hidden, since it decides what the box starts with. On the first edit
  // the label is empty and so is the box; after an entry of 500 the box opens with "500".
  const bool hasText = amount && amount->getString()[0] != '\0';
  if (amount) amount->setVisible(false);
  if (!box) return;
  char text[32];
  // Written from m_amount instead of copied from the label, whose string is formatted for display.
  std::snprintf(text, sizeof text, "%lld", m_amount);
  box->setText(hasText ? text : "");
}

void CCBSceneGuildInvest::editBoxEditingDidEnd(CCEditBox* box) {
  if (!box) return;
  // The text is turned into a number here, with the player's coins given to the rule.
  // pressedInvest reads m_amount and not the box.
  m_amount = GuildInvestRules::amountFromText(box->getText(), m_coins);
  if (CCLabelTTF* amount = getLabel("ccbLabelInvest_")) {
    setDigits(amount, m_amount);
    amount->setVisible(true);
  }
  // Emptied so that the box's own text does not show over the label, which is visible again.
  box->setText("");
}

void CCBSceneGuildInvest::setDigits(CCLabelTTF* label, long long value) {
  if (!label) return;
  // Room enough for any 64-bit value: 20 digits, even with six separators and the terminator, take
  // 27 characters. Negative values are shown as 0.
  char digits[32];
  LibString::GetDigetStringLong(digits, sizeof digits, static_cast<unsigned long>(value < 0 ? 0 : value));
  label->setString(digits);
}

// Shows the fields as they are and computes nothing, so it has to be called after a change to
// them. The entered amount is left alone, as the edit callbacks look after that label.
void CCBSceneGuildInvest::refresh() {
  setDigits(getLabel("ccbLabelGuildHoldings_"), m_fund);
  setDigits(getLabel("ccbLabelNecessary_"), m_gauge.needed);
  setDigits(getLabel("ccbLabelGuildTotalInvest_"), m_totalFund);
  setDigits(getLabel("ccbLabelMyTotalInvest_"), m_myTotalFund);
  setDigits(getLabel("ccbLabelMyHoldings_"), m_coins);
  if (CCLabelTTF* level = getLabel("ccbLabelLevel_")) level->setString(std::to_string(m_level).c_str());
  if (m_gaugeBar) {
    // The maximum goes first, so that the new value is set against its own range and not the
    // previous level's.
    m_gaugeBar->setValueMax(static_cast<int>(m_gauge.maximum), false, 0);
    m_gaugeBar->setValue(static_cast<int>(m_gauge.value), false, 0);
  }
  // Keeps the coins in the screen's header equal to those in the scene's own label.
  if (m_header) m_header->setCoinValue(asUnsigned(m_coins));
}

// Accepts null, so callers can pass a freshly made popup without a check. The tag is set before
// the popup can be pressed, because the button callback decides by it.
void CCBSceneGuildInvest::openPopup(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  popup->setTag(tag);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene) scene->addChild(popup);
}

void CCBSceneGuildInvest::pressedInvest(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Holds until an amount has been entered, and again after an entry of 0.
  if (m_amount <= 0) {
    openPopup(PopupUtil::singleButtonPopup("閉じる", kNoAmount, PopupUtil::kSmallPopup, this), 0);
    return;
  }
  // With 1000 coins an amount of 1200 leaves -200 and is refused, while 1000 leaves 0 and passes:
  // the player may spend everything.
  if (m_coins - m_amount < 0) {
    openPopup(PopupUtil::singleButtonPopup("閉じる", kTooMuch, PopupUtil::kSmallPopup, this), 0);
    return;
  }
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("投資する", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  auto* confirm = dynamic_cast<CCBPartsContainerGuildInvestConfirm*>(
      Util::loadCustomParts(kConfirmLayout, CCBPartsContainerGuildInvestConfirmBuilderLoader::loader()));
  if (confirm) {
    // Amount, then the fund before and after, then the coins before and after. An amount of 300
    // with a fund of 1000 and 500 coins gives 300, 1000, 1300, 500, 200. Nothing is changed yet;
    // these are previews.
    confirm->setData(asUnsigned(m_amount), asUnsigned(m_fund), asUnsigned(m_fund + m_amount), asUnsigned(m_coins),
                     asUnsigned(m_coins - m_amount));
    popup->setContainer(confirm);
  }
  openPopup(popup, kTagConfirm);
}

void CCBSceneGuildInvest::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Reached from the result popup, whose positive button leads to the guild's shop. Popups tagged
  // 0 match neither test and have no further effect here.
  if (popup->getTag() == kTagInvested) {
    SceneManager::getInstance()->changeScene(kSceneIdGuildShop, true);
    return;
  }
  if (popup->getTag() != kTagConfirm || !m_work) return;
  // Shown before the request goes out and hidden at the start of the answer's callback.
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  // The popup carries no amount, so the sum sent is m_amount at the moment of confirming.
  m_work->ApiRequestGuildInvest(GuildManager::sharedManager()->getMyGuildId(), static_cast<int>(m_amount));
}

void CCBSceneGuildInvest::getGuildInvestResponseCallback(Work::ApiGuildInvestParam invest) {
  SceneManager::getInstance()->hideLoadingIndicator();
  m_fund = invest.guild.fund;
  m_totalFund = invest.guild.totalFund;
  m_myTotalFund = invest.ownGuildMember.totalFund;
  // Uses the new total together with the new bounds; with the old total the gauge would be one
  // investment behind.
  m_gauge = GuildInvestRules::gauge(invest.prevFund, invest.nextFund, m_totalFund);
  // The answer's coins are not read here, so the sum sent is taken off locally. m_amount itself
  // stays, and a further press offers the same sum again, checked against the reduced coins.
  m_coins -= m_amount;
  // Computed before m_level is overwritten: from level 4 to 6 it gives 2, at an unchanged level 0.
  m_levelGained = invest.guild.level - m_level;
  if (m_levelGained > 0) {
    m_level = invest.guild.level;
    m_levelUpPending = true;
  }
  if (m_levelUpPending) {
    // The level-up takes the place of the usual result popup, so the two do not appear together.
    showLevelUp();
  } else {
    CCBPartsPopupMaster* done =
        PopupUtil::doubleButtonPopup("サークル購買部へ", "閉じる", kInvested, PopupUtil::kSmallPopup, this);
    if (done) {
      done->setButtonColorBlue(PopupMasterTypes::kPositive);
      done->setButtonColorBlue(PopupMasterTypes::kNegative);
    }
    openPopup(done, kTagInvested);
  }
  // Runs on both paths, so the new figures already stand behind the popup or the animation.
  refresh();
}

void CCBSceneGuildInvest::showLevelUp() {
  if (m_levelUpEffect) {
    m_levelUpEffect->setVisible(true);
    auto* anim = dynamic_cast<CCBPartsBasicAnim*>(m_levelUpEffect->getChildByTag(kEffectTag));
    if (anim) {
      // Set before playing, so that the end of the animation is reported here; the popup with the
      // levels waits for that report.
      anim->setDelegate(this);
      anim->playAnimation(kEffectTimeline);
    }
  }
  SimpleAudioEngine::sharedEngine()->playEffect(kLevelUpJingle);
}

void CCBSceneGuildInvest::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* /*name*/) {
  // The effect node and the animation inside it both have this scene as delegate. The flag lets
  // the first report through and drops later ones, so one level-up opens one popup.
  if (!m_levelUpPending) return;
  m_levelUpPending = false;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setButtonColorBlue(PopupMasterTypes::kNeutral);
  if (CCBPartsContainerGuildLevelUp* levels = CCBPartsContainerGuildLevelUp::createFromCCB()) {
    // The level before is worked back from the gain: 6 - 2 = 4, shown as 4 to 6. This relies on
    // m_level having been updated when the answer came.
    levels->setData(m_level - m_levelGained, m_level);
    popup->setContainer(levels);
  }
  openPopup(popup, 0);
}

// Returns to the scene the player came from instead of a fixed one.
void CCBSceneGuildInvest::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* scenes = SceneManager::getInstance();
  scenes->changeScene(scenes->getPreviousSceneId(), true);
}
