// @file The login stamp scene.
#include "Classes/ccb/scene/loginStamp/CCBSceneLoginStamp.h"

#include <cstdlib>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/StampWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginSSChara.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/GrowthpushSupport_.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "data/master/stampcard/MStampcardSelectReward.h"
#include "data/work/StampcardDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Plays one login stamp card from entry until the move to the next scene. A select-login card with
// choices first shows its own presentation, and a tap there swaps in the stamp sheet; other cards
// go straight to the sheet. m_tapStep picks the timeline for the next tap, and m_ready shuts taps
// out until completedAnimationSequenceNamed reports an end. An ordinary step also moves
// m_textIndex on, so lines and voices keep pace with the taps. The last timeline and the skip
// button both lead to endLoginStamp, which picks the next scene.
const char* const kSource = "jni/../../Classes/ccb/scene/loginStamp/CCBSceneLoginStamp";
constexpr const char* kLossTimeKey = "tutorialLossTimeProgress";
constexpr const char* kFirstLoginKey = "1stlogin";
constexpr const char* kLoginEvent = "login";
constexpr float kOffScreenX = -2000.0f;
constexpr float kCharaScale = 0.7f;
constexpr int kCardHoldersTag = 1;
constexpr int kFirstDetail = 1;
constexpr size_t kNameCompareLength = 64;

bool sameName(const char* name, const char* expected) {
  // The terminators are compared too, so "intro_in" does not match "intro_in_10". A null name
  // matches nothing.
  return name && std::strncmp(name, expected, kNameCompareLength) == 0;
}

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

void moveOff(CCNode* node) {
  if (node) node->setPositionX(kOffScreenX);
}

CCTexture2D* loadTexture(const char* path) {
  if (!path || !*path) return nullptr;
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
}

// The image becomes the sprite's whole texture; an image that does not load is skipped.
void setImage(CCSprite* sprite, const char* path) {
  // The sprite is checked before the load, so an unbound sprite costs no texture lookup. After a
  // failed load the old texture stays.
  if (CCTexture2D* texture = sprite ? loadTexture(path) : nullptr) setWholeTexture(sprite, texture);
}

bool detailRow(MStampcardDetail* out, int stampcardType, int informationType, int dayCount) {
  // The result tells whether a row was found; callers test it before they read the row.
  return Data::StampcardDataWork().getMStampcardDetail(out, static_cast<unsigned int>(stampcardType),
                                                       static_cast<unsigned int>(informationType),
                                                       static_cast<unsigned int>(dayCount), kFirstDetail);
}

// A card's full art at an evolution step, scaled to the holder's width.
void addCardArt(CCNode* holder, int cardId, int step) {
  if (!holder) return;
  CCBPartsCardFull* card = CCBPartsCardFull::createFromCCB();
  if (!card) return;
  card->createCardWithCardIdToDetailCardData(cardId, step, 0, 0);
  // A card 640 wide in a holder 320 wide gets scale 0.5, and its height shrinks with it. A card
  // without a width keeps its own scale, which also avoids a division by zero.
  const float width = card->getContentSize().width;
  if (width > 0) card->setScale(holder->getContentSize().width / width);
  holder->addChild(card);
}

SceneManager* scenes() { return SceneManager::getInstance(); }

}  // namespace

CCBSceneLoginStamp* CCBSceneLoginStamp::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneLoginStamp>(parent, reader);
}

CCBSceneLoginStamp* CCBSceneLoginStamp::createFromCCB() {
  return dynamic_cast<CCBSceneLoginStamp*>(Util::loadCustomParts(kLayout, CCBSceneLoginStampBuilderLoader::loader()));
}

// A voice still playing must not report to a scene that has gone (the skip button leaves it on).
CCBSceneLoginStamp::~CCBSceneLoginStamp() { SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this); }

void CCBSceneLoginStamp::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsLoginSSChara", CCBPartsLoginSSCharaBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsLoginStampItem", CCBPartsLoginStampItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // The timelines chain through this delegate. Without it no idle timeline would follow an intro,
  // m_ready would stay false after a step's tap, and the last timeline would not leave the scene.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneLoginStamp::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneLoginStamp::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedSkipButton:")) return cccontrol_selector(&CCBSceneLoginStamp::pressedSkipButton);
  if (isMemberName(name, "screenClicked:")) return cccontrol_selector(&CCBSceneLoginStamp::screenClicked);
  return nullptr;
}

bool CCBSceneLoginStamp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  if (isMemberName(name, "ccbBackGround_")) return bindMember(m_backGround, node, kSource);
  if (isMemberName(name, "ccbPartsLoginSSChara_")) return bindMember(m_loginChara, node, kSource);
  if (isMemberName(name, "ccbTitleLogoBlueNode_")) return bindMember(m_titleLogoBlue, node, kSource);
  if (isMemberName(name, "ccbStampSheet10_")) return bindMember(m_stampSheet10, node, kSource);
  if (isMemberName(name, "ccbRewardSheetNext_")) return bindMember(m_rewardSheetNext, node, kSource);
  if (isMemberName(name, "ccbRewardSheet_")) return bindMember(m_rewardSheet, node, kSource);
  if (isMemberName(name, "ccbCharaNode_")) return bindMember(m_charaNode, node, kSource);
  if (isMemberName(name, "ccbNodeWindow_")) return bindMember(m_nodeWindow, node, kSource);
  if (isMemberName(name, "ccbNodeSelectLoginLogo_")) return bindMember(m_selectLoginLogo, node, kSource);
  if (isMemberName(name, "ccbNodeSelectLoginInfo_")) return bindMember(m_selectLoginInfo, node, kSource);
  if (isMemberName(name, "ccbNodeTitleLogo_")) return bindMember(m_titleLogo, node, kSource);
  if (isMemberName(name, "ccbNodeTitleBand_")) return bindMember(m_titleBand, node, kSource);
  if (isMemberName(name, "ccbLayerColorFade_")) return bindMember(m_colorFade, node, kSource);
  if (isMemberName(name, "ccbTodayItem_")) return bindMember(m_todayItem, node, kSource);
  if (isMemberName(name, "ccbNextItem_")) return bindMember(m_nextItem, node, kSource);
  if (isMemberName(name, "ccbPartsNovelMsgWindow_")) return bindMember(m_msgWindow, node, kSource);
  if (isMemberName(name, "ccbDateLabel")) return bindMember(m_dateLabel, node, kSource);
  if (isMemberName(name, "ccbLoginTitle")) return bindMember(m_loginTitle, node, kSource);
  // Layout names count from 1 and the arrays from 0: "ccbGetItem3" binds m_tenCells[2], and in the
  // loop below "ccbGet5Item3" binds m_fiveCells[2].
  for (int i = 0; i < LoginStampSheet::kTenCells; ++i) {
    if (isMemberName(name, ("ccbGetItem" + std::to_string(i + 1)).c_str())) return bindMember(m_tenCells[i], node, kSource);
  }
  for (int i = 0; i < LoginStampSheet::kFiveCells; ++i) {
    if (isMemberName(name, ("ccbGet5Item" + std::to_string(i + 1)).c_str())) {
      return bindMember(m_fiveCells[i], node, kSource);
    }
  }
  return false;
}

CCBPartsLoginStampItem* CCBSceneLoginStamp::getTenCell(int index) const {
  // completedAnimationSequenceNamed passes m_position - 1, which is -1 while the position is 0, so
  // an index outside the sheet gives null instead of reading past the array.
  return index >= 0 && index < LoginStampSheet::kTenCells ? m_tenCells[index].get() : nullptr;
}

CCBPartsLoginStampItem* CCBSceneLoginStamp::getFiveCell(int index) const {
  return index >= 0 && index < LoginStampSheet::kFiveCells ? m_fiveCells[index].get() : nullptr;
}

// ---- entering ----

void CCBSceneLoginStamp::onEnter() {
  CCNode::onEnter();
  // The sequence restarts on entry. m_ready is left to the branches below: showSelectLogin keeps
  // taps out until its timeline ends, while setupStampSheet lets them in at once.
  m_loop = false;
  m_completed = false;
  m_tapStep = 0;
  m_position = 0;
  m_textIndex = 0;
  m_voiceId = 0;
  if (m_msgWindow) m_msgWindow->setTextSpeed(CCBPartsNovelMsgWindow::kSpeedInstant, true);
  const Work::StampCard card = MyPageManager::sharedManager()->getCurrentStampCard();
  CCLog("CCBSceneLoginStamp: stamp card %d, day %d", card.stampcardId, card.dayCount);
  // A select-login card without a choice shows its sheet at once.
  if (LoginStampSheet::isSelectLogin(card.stampcardType) && !card.stampcardSelectList.empty()) {
    // showSelectLogin takes the front of the choice list, so it depends on the non-empty test
    // above. No line is spoken yet; the first one waits for the tap that brings in the sheet.
    showSelectLogin();
  } else {
    setupStampSheet();
    changeText();
  }
  Data::GameDataManager::sharedManager()->setDramaNextSceneId(kSceneIdHome);
  trackLogin();
}

void CCBSceneLoginStamp::trackLogin() {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // A stored progress other than 0 is used as it is; only 0 makes TutorialWork look for one. The
  // first-login event needs both sources to give 0, so a player with tutorial progress does not
  // send it.
  int progress = defaults->getIntegerForKey(kLossTimeKey, 0);
  if (progress == 0) progress = Work::TutorialWork::checkMissionDataLossTime();
  if (!defaults->getBoolForKey(kFirstLoginKey, false) && progress == 0) {
    GrowthpushSupport_::trackEventGrowthpush(kFirstLoginKey);
    // The flag is stored on the device, so later entries skip the first-login event.
    defaults->setBoolForKey(kFirstLoginKey, true);
  }
  // Unlike the first-login event, this one goes out each time the scene is entered.
  GrowthpushSupport_::trackEventGrowthpush(kLoginEvent);
}

// ---- the select-login presentation ----

void CCBSceneLoginStamp::showSelectLogin() {
  // The character and the message window belong to the stamp sheet, and setupStampSheet shows them
  // again after the tap.
  show(m_charaNode.get(), false);
  show(m_nodeWindow.get(), false);
  moveOff(m_titleLogo.get());
  moveOff(m_titleBand.get());
  moveOff(m_colorFade.get());
  const Work::StampCard card = MyPageManager::sharedManager()->getCurrentStampCard();
  MStampcardDetail row;
  // One row object serves both lookups, so its background value must be used before the logo
  // lookup fills it again.
  if (detailRow(&row, card.stampcardType, kInfoBackground, card.dayCount)) {
    setImage(m_backGround.get(), row.informationValue);
  }
  CCNode* logo = detailRow(&row, card.stampcardType, kInfoLogo, card.dayCount) ? Util::loadParts(row.informationValue)
                                                                                  : nullptr;
  // The fixed logo stands in both when the card has no logo row and when the row's layout does not
  // load.
  if (!logo) logo = Util::loadParts(kSelectLoginLogo);
  if (logo && m_selectLoginLogo) m_selectLoginLogo->addChild(logo);

  CCNode* info = Util::loadParts(kSelectLoginInfo);
  if (info && m_selectLoginInfo) {
    show(m_selectLoginInfo.get(), true);
    m_selectLoginInfo->addChild(info);
    const Work::StampcardSelect& entry = card.stampcardSelectList.front();
    MStampcardSelectReward reward;
    // If the first choice has no reward row, the card id becomes 0 and the art is still requested
    // with it.
    const int cardId = Data::StampcardDataWork().getMStampcardSelectReward(
                           static_cast<unsigned int>(entry.selectRewardGroupId),
                           static_cast<unsigned int>(entry.selectNo), &reward)
                           ? reward.rewardId
                           : 0;
    // The info layout must carry a node with kCardHoldersTag whose children 1 and 2 hold the same
    // card at steps 0 and 1. A missing holder only leaves out its own art.
    if (CCNode* holders = info->getChildByTag(kCardHoldersTag)) {
      addCardArt(holders->getChildByTag(1), cardId, 0);
      addCardArt(holders->getChildByTag(2), cardId, 1);
    }
  }
  runTimeline("select_login_in");
  // Taps stay shut until "select_login_in" completes. The pending flag then makes the next tap
  // build the stamp sheet instead of running a step's timeline.
  m_ready = false;
  m_selectLoginPending = true;
}

// ---- the stamp sheet ----

void CCBSceneLoginStamp::setupStampSheet() {
  // Also runs after showSelectLogin, so it first undoes what that presentation hid and hides the
  // info it added.
  show(m_charaNode.get(), true);
  show(m_nodeWindow.get(), true);
  show(m_selectLoginInfo.get(), false);
  const Work::StampCard card = MyPageManager::sharedManager()->getCurrentStampCard();
  const bool selectLogin = LoginStampSheet::isSelectLogin(card.stampcardType);
  // Costume 1 holds unless a detail row names another. The layout path is cleared so that one from
  // an earlier build cannot reach the cells; both must be settled before fillCells and
  // showCharacter use them.
  int costume = 1;
  m_stampLayout.clear();
  applyDetailRows(card.stampcardType, card.dayCount, selectLogin, costume);

  const LoginStampSheet sheet = LoginStampSheet::build(card);
  m_dayCount = sheet.dayCount;
  m_loop = sheet.loop;
  m_position = sheet.position;
  // A sheet that cannot be shown sends the player home before any cell, reward or timeline is
  // touched.
  if (!sheet.isShowable()) {
    scenes()->changeScene(kSceneIdHome, true);
    return;
  }
  const std::vector<Work::StampcardSelect> selections =
      selectLogin ? LoginStampSheet::selectionsWithin(card, sheet.maxCount) : std::vector<Work::StampcardSelect>();
  fillCells(sheet, selections, selectLogin);
  setRewardImage(m_todayItem.get(), sheet.today());
  // Without a next reward the sprite keeps what the layout gave it.
  if (sheet.hasNext) setRewardImage(m_nextItem.get(), sheet.next);
  m_completed = sheet.completed;
  // With m_dayCount at 3, a choice for day 3 marks today's frame and one for day 4 marks the next
  // frame. Other days are marked only on their cells by fillCells.
  for (const Work::StampcardSelect& entry : selections) {
    if (entry.dayCount == m_dayCount) addItemIconToSelectLoginFrame(kIconToday);
    if (entry.dayCount == m_dayCount + 1) addItemIconToSelectLoginFrame(kIconNext);
  }

  // Lines, voices, speaker and character are looked up by the position on the sheet, whereas
  // applyDetailRows uses the card's day count. The two can differ, so they must not be swapped.
  m_messages = Work::StampWork::getStampDetailValueList(card.stampcardType, m_position, kInfoMessage);
  m_voices = Work::StampWork::getStampDetailValueList(card.stampcardType, m_position, kInfoVoice);
  m_speaker = Work::StampWork::getStampCharaName(card.stampcardType, m_position);
  if (m_dateLabel) m_dateLabel->setString(Work::StampWork::getPriodLabel(card.stampcardId).c_str());
  showCharacter(Work::StampWork::getLoginSSCharaId(card.stampcardType, m_position), costume);

  // The two sheet sizes have separate timelines, and their steps are kept 10 apart: 11 to 14 for
  // ten cells and 1 to 4 for five. The start value chosen here fixes the set for the whole
  // sequence.
  if (sheet.cellCount() == LoginStampSheet::kTenCells) {
    runTimeline("intro_in_10");
    m_tapStep = 11;
  } else {
    runTimeline("intro_in");
    m_tapStep = 1;
  }
  // Taps are open already during the intro, so the player can go on without waiting for it to end.
  // This also reopens them after the select-login tap, which had closed them.
  m_ready = true;
}

void CCBSceneLoginStamp::applyDetailRows(int stampcardType, int dayCount, bool selectLogin, int& costume) {
  // Each row sets one part of the look, and kinds not listed are passed over. If two rows have the
  // same kind, the later one wins.
  for (const MStampcardDetail& row : Work::StampWork::getStampCardDetailList(stampcardType, dayCount)) {
    switch (row.informationType) {
      case kInfoBackground:
        // A select-login card is left alone here, as showSelectLogin sets the background from its
        // own row.
        if (!selectLogin) setImage(m_backGround.get(), row.informationValue);
        break;
      case kInfoLogo:
        if (CCNode* logo = m_titleLogoBlue ? Util::loadParts(row.informationValue) : nullptr) {
          // The old logo is removed only once the new one has loaded, so a bad path keeps the logo
          // from the layout.
          m_titleLogoBlue->removeAllChildrenWithCleanup(true);
          m_titleLogoBlue->addChild(logo);
        }
        break;
      case kInfoCostume:
        // Text that does not start with a number gives costume 0, not the default of 1.
        costume = std::atoi(row.informationValue);
        break;
      case kInfoSheet10:
        setImage(m_stampSheet10.get(), row.informationValue);
        break;
      case kInfoRewardSheet:
        setImage(m_rewardSheet.get(), row.informationValue);
        setImage(m_rewardSheetNext.get(), row.informationValue);
        break;
      case kInfoStampLayout:
        m_stampLayout = row.informationValue;
        break;
      default:
        break;
    }
  }
}

void CCBSceneLoginStamp::fillCells(const LoginStampSheet& sheet, const std::vector<Work::StampcardSelect>& selections,
                                   bool selectLogin) {
  const int cells = sheet.cellCount();
  const bool ten = cells == LoginStampSheet::kTenCells;
  for (int i = 0; i < cells; ++i) {
    CCBPartsLoginStampItem* cell = ten ? m_tenCells[i].get() : m_fiveCells[i].get();
    if (!cell) continue;
    // Only the ten-cell sheet takes its own stamp image; the short sheet keeps the one in its
    // layout.
    if (ten && !m_stampLayout.empty()) cell->setStampImage(m_stampLayout.c_str());
    // Rewards are matched to cells by index, so the sheet must hold at least one for each cell.
    cell->setItemImage(sheet.rewards[static_cast<size_t>(i)]);
    // While looping the fifth cell of the short sheet stands for every later day.
    if (!ten && sheet.loop && i == LoginStampSheet::kFiveCells - 1) continue;
    // At position 4, cells 0 to 2 show as already stamped. Cell 3 is today's and stays bare until
    // "stamp_in" ends and completedAnimationSequenceNamed stamps it.
    if (i < sheet.position - 1) cell->playAnimation(CCBPartsLoginStampItem::kStamped);
    if (!selectLogin) continue;
    for (const Work::StampcardSelect& entry : selections) {
      // Choices count days from 1, so a choice for day 3 frames cell 2. One match is enough, and a
      // second choice for the same day adds nothing.
      if (entry.dayCount - 1 == i) {
        cell->setFrameSprite(kFrameIcon);
        break;
      }
    }
  }
}

void CCBSceneLoginStamp::showCharacter(int characterId, int costume) {
  auto* chara = dynamic_cast<CCBPartsSSCharaBase*>(
      Util::loadCustomParts("CCBPartsSSCharaBase", CCBPartsSSCharaBaseBuilderLoader::loader()));
  // Both are checked before the old character is removed, so a failed load leaves the node as it
  // was.
  if (!chara || !m_charaNode) return;
  m_charaNode->removeAllChildrenWithCleanup(true);
  const std::string face = std::to_string(getCharaStandImageDefaultFace(0, characterId, 1, 1));
  chara->setCharacterForAsync(characterId, costume, 1, face.c_str(), true);
  chara->setScale(kCharaScale);
  m_charaNode->addChild(chara);
}

void CCBSceneLoginStamp::setRewardImage(CCSprite* sprite, const Work::StampReward& reward) {
  if (!sprite) return;
  // A card reward is laid over the sprite as a thumbnail, while other kinds replace the sprite's
  // texture. The tag lets draw find the thumbnail and fade it with its frame.
  if (reward.kind == Work::StampReward::kKindCard) {
    auto* thumb = dynamic_cast<CCBPartsCardThumbnail*>(
        Util::loadCustomParts("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader()));
    if (!thumb) return;
    thumb->createCardWithCardIdToDetailCardData(reward.cardId, 0, 0, 0);
    thumb->setTag(kCardThumbTag);
    sprite->addChild(thumb);
    return;
  }
  setImage(sprite, reward.imagePath.c_str());
}

void CCBSceneLoginStamp::addItemIconToSelectLoginFrame(int type) {
  CCSprite* frame = type == kIconToday ? m_todayItem.get() : m_nextItem.get();
  if (!frame) return;
  CCSprite* icon = spriteFromFile(kFrameIcon);
  if (!icon) return;
  const CCSize size = frame->getContentSize();
  icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
  icon->setTag(kFrameIconTag);
  icon->setPosition(CCPoint(size.width / 2, size.height / 2));
  // The icon is fitted to the frame's height: a frame 120 high and an icon 100 high give scale
  // 1.2. The width follows, so the icon may be wider or narrower than the frame.
  const float height = icon->getContentSize().height;
  if (height > 0) icon->setScale(size.height / height);
  frame->addChild(icon);
}

// The frame icon and the card thumbnail fade with their frame's timelines.
void CCBSceneLoginStamp::draw() {
  CCNode::draw();
  for (CCSprite* frame : { m_todayItem.get(), m_nextItem.get() }) {
    if (!frame) continue;
    // The timelines change the frame's opacity over time, so it is copied at each draw and not
    // once when the child is added. A frame may have either child, both or none.
    const GLubyte opacity = frame->getOpacity();
    for (int tag : { kFrameIconTag, kCardThumbTag }) {
      CCNode* child = frame->getChildByTag(tag);
      if (child && child->getOpacity() != opacity) child->setOpacity(opacity);
    }
  }
}

// ---- taps and timelines ----

const char* CCBSceneLoginStamp::timelineForStep(int step) {
  // Steps 1 to 4 and 11 to 14 are the same four stages for the two sheets. A step past the last
  // gives null, and screenClicked then runs nothing.
  switch (step) {
    case 1: return "stamp_in";
    case 2: return "stamp_out";
    case 3: return "next_item_in";
    case 4: return "login_out";
    case 11: return "stamp_in_10";
    case 12: return "stamp_out_10";
    case 13: return "next_item_in_10";
    case 14: return "login_out_10";
    default: return nullptr;
  }
}

void CCBSceneLoginStamp::screenClicked(CCObject* /*sender*/, unsigned int /*event*/) {
  if (!m_ready) return;
  // The tap is used up here, so quick repeated taps cannot skip a stage. A timeline's end opens
  // taps again, or setupStampSheet does in the branch below.
  m_ready = false;
  if (m_selectLoginPending) {
    m_selectLoginPending = false;
    // The sheet must be built before changeText, because it loads the lines, voices and speaker
    // that changeText reads.
    setupStampSheet();
    changeText();
    return;
  }
  // A completed card has no next-item stage. On the short sheet its taps run "stamp_in" and
  // "stamp_out", and the third runs "login_out_isCompleted" in place of "next_item_in", with no
  // new line.
  if (m_completed && (m_tapStep == 3 || m_tapStep == 13)) {
    runTimeline("login_out_isCompleted");
    return;
  }
  const char* timeline = timelineForStep(m_tapStep);
  if (!timeline) return;
  runTimeline(timeline);
  // The step moves on only after a timeline was found. From step 1, four taps run "stamp_in",
  // "stamp_out", "next_item_in" and "login_out", leaving the step at 5.
  ++m_tapStep;
  changeText();
}

void CCBSceneLoginStamp::completedAnimationSequenceNamed(const char* name) {
  // The end of a timeline, whichever it is, lets the next tap in, even before the idle timeline
  // chosen below has run.
  m_ready = true;
  if (sameName(name, "intro_in")) {
    runTimeline("intro_idle");
  } else if (sameName(name, "intro_in_10")) {
    runTimeline("intro_idle_10");
  } else if (sameName(name, "stamp_in")) {
    // The position counts from 1, so position 4 stamps cell 3. The stamp falls only after the
    // sheet has come in, and the idle timeline then holds the screen until the next tap.
    if (CCBPartsLoginStampItem* cell = getFiveCell(m_position - 1)) cell->playAnimation(CCBPartsLoginStampItem::kStamping);
    runTimeline("stamp_idle");
  } else if (sameName(name, "stamp_in_10")) {
    if (CCBPartsLoginStampItem* cell = getTenCell(m_position - 1)) cell->playAnimation(CCBPartsLoginStampItem::kStamping);
    runTimeline("stamp_idle_10");
  } else if (sameName(name, "login_out") || sameName(name, "login_out_10") || sameName(name, "login_out_isCompleted")) {
    // The normal ending stops the voice before it leaves. The skip button goes straight to
    // endLoginStamp, and a voice still playing loses its delegate in the destructor.
    stopVoice();
    endLoginStamp();
  } else if (sameName(name, "select_login_in")) {
    runTimeline("select_login_idle");
    m_ready = true;
  }
}

void CCBSceneLoginStamp::pressedSkipButton(CCObject* /*sender*/, unsigned int /*event*/) { endLoginStamp(); }

void CCBSceneLoginStamp::runTimeline(const char* name) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

// ---- lines and voices ----

void CCBSceneLoginStamp::changeText() {
  // The previous voice is stopped first, or it would play over the next one and its id would be
  // lost when m_voiceId is overwritten.
  stopVoice();
  const size_t index = static_cast<size_t>(m_textIndex);
  if (index < m_voices.size()) {
    m_voiceId = static_cast<int>(SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagWithDurationAdx2(
        m_voices[index].c_str(), 0, this));
    // Zero means that no voice is playing, so a negative id from a failed start is folded into it
    // and stopVoice then does nothing.
    if (m_voiceId < 0) m_voiceId = 0;
  }
  if (index < m_messages.size() && m_msgWindow) m_msgWindow->changeLabel(m_speaker.c_str(), m_messages[index].c_str());
  // The index moves on even when the lists have run out, so a card with fewer voices than messages
  // falls silent while its text goes on.
  ++m_textIndex;
}

void CCBSceneLoginStamp::stopVoice() {
  if (m_voiceId == 0) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundWithIdAdx2(static_cast<CriAtomExPlaybackId>(m_voiceId));
  m_voiceId = 0;
}

// A voice that ended by itself clears the id, so stopVoice does not later stop a playback that is
// already over.
void CCBSceneLoginStamp::finishSoundAdx2WithFileName(int /*soundId*/, std::string /*fileName*/) { m_voiceId = 0; }

// ---- leaving ----

void CCBSceneLoginStamp::endLoginStamp() {
  // The skip button and the last timeline may both arrive; the scene leaves once.
  if (m_ended) return;
  m_ended = true;
  CCLog("CCBSceneLoginStamp: the card ends");
  MyPageManager* manager = MyPageManager::sharedManager();
  // The index is updated before the two checks below, which then decide where to go. A long login
  // stamp is asked about first and leads home even if an ordinary card is also waiting.
  manager->updateLoginStampIndex();
  if (manager->isLongLoginStampExist()) {
    scenes()->changeScene(kSceneIdHome, true);
  } else if (manager->isLoginStampExist()) {
    scenes()->changeScene(kSceneIdLoginStamp, true);
  } else {
    scenes()->changeScene(kSceneIdHome, true);
    // The index is reset only when neither kind of stamp is left. In the other two branches it
    // must survive the scene change, so that the following cards can go on from it.
    manager->resetLoginStampIndex();
  }
}
