// @file The page of one PvP deck.
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"

#include <cstdio>

#include "Classes/Work/CardWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckFormDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroup.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one deck on a page and passes the player's actions on to a delegate. setDeckData stores
// the deck and, when asked to fill, runs updateList and then applies the shared thumbnail status
// to both card groups. Renaming goes through an edit box made on the first entry: the label is
// hidden while typing, then the new name is cut to fit, shown and reported. The cell keeps only a
// pointer to the deck and changes nothing in it.
constexpr const char* kSource = "CCBPartsCellPvpDeckForm.cpp";
constexpr int kBackgroundTag = 0;
// These two values are the first argument of pressedListFrameThumbnailTap and tell the delegate
// which group was tapped.
constexpr int kFrontFormation = 1;
constexpr int kBackFormation = 2;

// One counter serves every page, so setting it changes the bonus shown by each page at its next
// updateList. It starts out empty, which updateList shows as 0.
CCBPartsCellPvpDeckForm::CoopBonusCounter& coopBonusCounter() {
  static CCBPartsCellPvpDeckForm::CoopBonusCounter counter;
  return counter;
}

// Without a running scene the node is not added, so a popup passed here does not appear.
void addToRunningScene(CCNode* node) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && node) scene->addChild(node);
}

}  // namespace

void CCBPartsCellPvpDeckForm::setCoopBonusCounter(CoopBonusCounter counter) { coopBonusCounter() = std::move(counter); }

CCBPartsCellPvpDeckForm* CCBPartsCellPvpDeckForm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellPvpDeckForm>(parent, reader);
}

CCBPartsCellPvpDeckForm* CCBPartsCellPvpDeckForm::createFromCCB() {
  return dynamic_cast<CCBPartsCellPvpDeckForm*>(
      Util::loadCustomParts(kLayout, CCBPartsCellPvpDeckFormBuilderLoader::loader()));
}

CCBPartsCellPvpDeckForm::~CCBPartsCellPvpDeckForm() {
  // The edit box holds this cell as its delegate. Clearing that keeps a box that outlives the cell
  // from calling into a destroyed object.
  if (m_editBox) m_editBox->setDelegate(nullptr);
  m_delegate = nullptr;
}

void CCBPartsCellPvpDeckForm::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout nests these parts by class name, so their loaders must be in the library before the
  // reader gets to them.
  library->registerCCNodeLoader(CCBPartsPvpDeckFrontGroup::kLayout, CCBPartsPvpDeckFrontGroupBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpDeckBackGroup::kLayout, CCBPartsPvpDeckBackGroupBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCellPvpDeckForm::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellPvpDeckForm::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "changeNameClicked:")) return cccontrol_selector(&CCBPartsCellPvpDeckForm::changeNameClicked);
  if (isMemberName(name, "pressedDisplaySwitch:")) return cccontrol_selector(&CCBPartsCellPvpDeckForm::pressedDisplaySwitch);
  if (isMemberName(name, "pressedSort:")) return cccontrol_selector(&CCBPartsCellPvpDeckForm::pressedSort);
  return nullptr;
}

bool CCBPartsCellPvpDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSelectMarkSprite_")) return bindMember(m_selectMark, node, kSource);
  if (isMemberName(name, "ccbNameEditBarNode_")) return bindMember(m_nameBar, node, kSource);
  if (isMemberName(name, "ccbLabelDeckName_")) return bindMember(m_labelDeckName, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_spriteBG, node, kSource);
  if (isMemberName(name, "ccbLabelFrontAtkPoint_")) return bindMember(m_frontAtk, node, kSource);
  if (isMemberName(name, "ccbLabelFrontDefPoint_")) return bindMember(m_frontDef, node, kSource);
  if (isMemberName(name, "ccbLabelBackAtkPoint_")) return bindMember(m_backAtk, node, kSource);
  if (isMemberName(name, "ccbLabelBackDefPoint_")) return bindMember(m_backDef, node, kSource);
  if (isMemberName(name, "ccbLabelPartyCost_")) return bindMember(m_partyCost, node, kSource);
  if (isMemberName(name, "ccbLabelCoopBonus_")) return bindMember(m_coopBonus, node, kSource);
  if (isMemberName(name, "ccbPartsPvpDeckFrontGroup_")) return bindMember(m_frontGroup, node, kSource);
  // The layout's name for the back group has no "Pvp" in it, unlike the front group's name above.
  if (isMemberName(name, "ccbPartsDeckBackGroup_")) return bindMember(m_backGroup, node, kSource);
  return false;
}

void CCBPartsCellPvpDeckForm::onEnter() {
  CCNode::onEnter();
  // onEnter runs each time the page comes back into a scene; the box made the first time is kept,
  // so a second one is not stacked on the bar.
  if (m_editBox || !m_nameBar) return;
  auto* background = dynamic_cast<CCScale9Sprite*>(m_nameBar->getChildByTag(kBackgroundTag));
  if (background) {
    // Removing the sprite drops its parent's reference, which may be the last one. The extra
    // retain keeps it alive until the edit box has been created with it, and the release further
    // down balances it.
    background->retain();
    background->removeFromParent();
    if (ScreenConst::isTallScreen()) background->setPositionY(background->getPositionY() + ScreenConst::kTallScreenShift);
  }
  const CCSize size = m_nameBar->getContentSize();
  // The bar's own background becomes the face of the box; without one an empty sprite stands in.
  m_editBox = engine::RetainPtr<CCEditBox>(CCEditBox::create(size, background ? background : CCScale9Sprite::create()));
  if (background) background->release();
  if (!m_editBox) return;
  m_editBox->setPosition(CCPoint(size.width / 2, size.height / 2));
  if (m_labelDeckName) {
    m_editBox->setFont(m_labelDeckName->getFontName(), static_cast<int>(m_labelDeckName->getFontSize()));
  }
  m_editBox->setFontColor(kNameColor);
  m_editBox->setInputMode(kEditBoxInputModeAny);
  m_editBox->setDelegate(this);
  m_nameBar->addChild(m_editBox.get());
}

// The index counts from 0 and m_deckNo from 1, so index 2 is deck 3. The deck is not copied and
// must outlive its use here. With fill false the page keeps its old contents until updateList is
// called.
void CCBPartsCellPvpDeckForm::setDeckData(const Work::PvpDeck* deck, int index, int useType, bool fill) {
  m_deck = deck;
  m_deckNo = index + 1;
  m_useType = useType;
  if (!fill) return;
  updateList();
  // The status type lives in the manager, so a page filled later opens with the display chosen on
  // another page.
  applyStatusType(Data::GameDataManager::sharedManager()->getCardThumbStatusType());
}

void CCBPartsCellPvpDeckForm::updateList() {
  if (!m_deck) return;
  if (m_frontGroup) m_frontGroup->setDeckData(m_deck->frontCards);
  if (m_backGroup) m_backGroup->setDeckData(m_deck->backCards);
  updateActiveInfo();
  showName(m_deck->name);
  showNumbers();
  if (m_coopBonus) {
    const int count = coopBonusCounter() ? coopBonusCounter()(m_deckNo, m_useType) : 0;
    m_coopBonus->setString(("発動特徴ボーナス:" + std::to_string(count)).c_str());
  }
}

// Reads m_deck without a test, so it may be called only once a deck is known to be set, as
// updateList ensures. The cost is shown against its limit, such as "45/60".
void CCBPartsCellPvpDeckForm::showNumbers() {
  if (m_frontAtk) m_frontAtk->setString(numberText(m_deck->baseOffense).c_str());
  if (m_frontDef) m_frontDef->setString(numberText(m_deck->baseDefense).c_str());
  if (m_backAtk) m_backAtk->setString(numberText(m_deck->offense).c_str());
  if (m_backDef) m_backDef->setString(numberText(m_deck->defense).c_str());
  if (m_partyCost) m_partyCost->setString((std::to_string(m_deck->cost) + "/" + std::to_string(m_deck->costLimit)).c_str());
}

std::string CCBPartsCellPvpDeckForm::numberText(int value) const { return Util::convertStringToNumberWithComma(value); }

void CCBPartsCellPvpDeckForm::updateActiveInfo() {
  if (m_deck && m_selectMark) m_selectMark->setVisible(m_deck->active);
}

void CCBPartsCellPvpDeckForm::removeCard() {
  if (m_frontGroup) m_frontGroup->removeCard();
  if (m_backGroup) m_backGroup->removeCard();
}

// Drops one character at a time from the end until the text is narrower than the limit; a width
// equal to the limit is still too wide. With characters 10 wide and a limit of 45, six characters
// measure 60, then 50, then 40, so four remain.
std::string CCBPartsCellPvpDeckForm::fitName(const std::string& name, float limit,
                                             const std::function<float(const std::string&)>& measure) {
  std::string text = name;
  while (!text.empty() && measure(text) >= limit) {
    const int characters = Util::wlen(text.c_str());
    // The new length is counted in characters and turned back into bytes, because resize works on
    // bytes and could otherwise split a multibyte character.
    text.resize(static_cast<size_t>(Util::wlentobyte(text.c_str(), characters - 1)));
  }
  return text;
}

std::string CCBPartsCellPvpDeckForm::fitName(const std::string& name) {
  if (!m_labelDeckName || !m_spriteBG) return name;
  // The limit is half the background's width as scaled: a sprite 400 wide at scale 1.5 allows 300.
  const float limit = m_spriteBG->getContentSize().width * m_spriteBG->getScaleX() / 2;
  CCLabelTTF* label = m_labelDeckName.get();
  // Measuring with the real label applies its own font, but leaves the last text tried in it, so
  // the caller must set the final string, as showName does.
  return fitName(name, limit, [label](const std::string& text) {
    label->setString(text.c_str());
    return label->getContentSize().width;
  });
}

// m_deckName keeps the full name while the label gets the cut one.
void CCBPartsCellPvpDeckForm::showName(const std::string& name) {
  m_deckName = name;
  const std::string fitted = fitName(name);
  if (m_labelDeckName) m_labelDeckName->setString(fitted.c_str());
}

// The front group answers for both, since applyStatusType gives the two the same type. Without a
// front group the answer is 0.
int CCBPartsCellPvpDeckForm::currentStatusType() const { return m_frontGroup ? m_frontGroup->getStatusType() : 0; }

void CCBPartsCellPvpDeckForm::applyStatusType(int statusType) {
  if (m_frontGroup) m_frontGroup->changeStatusType(statusType);
  if (m_backGroup) m_backGroup->changeStatusType(statusType);
}

void CCBPartsCellPvpDeckForm::changeNameClicked(CCObject* sender, CCControlEvent event) {
  // Hands the button's event to the box, so pressing the button acts like touching the box.
  if (m_editBox) m_editBox->touchDownAction(sender, event);
}

void CCBPartsCellPvpDeckForm::pressedDisplaySwitch(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const int next = Work::CardWork::getNextCommonCardThumbStatusType(
      static_cast<ZelvothCommon::EThumbStatusType>(currentStatusType()));
  // Stored as well as applied, so that pages filled afterwards follow; pages already filled are
  // not redrawn from here.
  Data::GameDataManager::sharedManager()->setCardThumbStatusType(next);
  applyStatusType(next);
}

void CCBPartsCellPvpDeckForm::pressedSort(CCObject* sender, CCControlEvent /*event*/) {
  // If the sender is not a CCControlButton the cast gives null, and the delegate is called with
  // that.
  if (m_delegate) m_delegate->onDeckAutoFormPicker(dynamic_cast<CCControlButton*>(sender));
}

void CCBPartsCellPvpDeckForm::editBoxEditingDidBegin(CCEditBox* box) {
  // The label is hidden so it does not show behind the text being typed.
  if (m_labelDeckName) m_labelDeckName->setVisible(false);
  // Editing starts from the stored name and not from the label, whose text may have been cut. The
  // 1 taken off turns the deck number back into an index.
  if (box) box->setText(Work::PvpDeckWork::getDeckName(m_deckNo - 1).c_str());
}

void CCBPartsCellPvpDeckForm::editBoxEditingDidEnd(CCEditBox* box) {
  if (!box) return;
  std::string text = box->getText();
  CCDictionary* broken = Util::userNameCheck(text);
  // The check may return null, hence the test before the key is looked up.
  if (broken && broken->objectForKey("countShort")) {
    // An empty name keeps the one shown.
    text = m_labelDeckName ? m_labelDeckName->getString() : m_deckName;
    box->setText(text.c_str());
    addToRunningScene(PopupUtil::singleButtonPopup("閉じる", kEmptyNameText, PopupUtil::kSmallPopup, nullptr));
  }
  showName(text);
  // Read back after showName, so the delegate receives the name as cut to fit and not the text
  // typed.
  const std::string fitted = m_labelDeckName ? m_labelDeckName->getString() : text;
  if (m_labelDeckName) m_labelDeckName->setVisible(true);
  // Emptied because the label shows the name again; text left in the box would lie over it.
  box->setText("");
  if (m_nameBar) box->setPosition(CCPoint(m_nameBar->getContentSize().width / 2, m_nameBar->getContentSize().height / 2));
  if (m_delegate) m_delegate->updateDeckName(m_deckNo, fitted);
}

// The group is passed through unchanged next to the deck number; the back formation has no such
// value and sends 0.
void CCBPartsCellPvpDeckForm::onSingleTap(int group) {
  if (m_delegate) m_delegate->pressedListFrameThumbnailTap(kFrontFormation, m_deckNo, group);
}

void CCBPartsCellPvpDeckForm::onSingleTapFromBackGroup() {
  if (m_delegate) m_delegate->pressedListFrameThumbnailTap(kBackFormation, m_deckNo, 0);
}
