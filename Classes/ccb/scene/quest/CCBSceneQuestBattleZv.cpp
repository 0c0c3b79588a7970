// @file Scene 7000, the quest walk of one normal area.
#include "Classes/ccb/scene/quest/CCBSceneQuestBattleZv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerItemGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoGet.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoRewardGet.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestCardComplete.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirm.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestMessage.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestReward.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatar.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestEnemyZv.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/QuestGameData.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/customView/ParallaxNode.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCard.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/QuestDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "middleware/sound/SimpleAudioEngine.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace QuestWalk;

namespace {

const char* const kSource = "Classes/ccb/scene/quest/CCBSceneQuestBattleZv";

constexpr int kSceneHome = 1000;
constexpr int kSceneWalk = 7000;
constexpr int kSceneBoss = 7008;
// An execute answer carries one of these two area types. stateApiAreaExecuteWait checks an
// ordinary set of steps against 1 and a boss result against 2, and reports a mismatch.
constexpr int kAreaTypeNormal = 1;
constexpr int kAreaTypeBoss = 2;
constexpr const char* kLossTimeKey = "tutorialLossTimeProgress";
constexpr int kLossTimeDone = 100;
constexpr int kCutInCostume = 11;
constexpr int kCutInPose = 1;
constexpr int kCutInVoiceCategory = 1001;
// The first of eight consecutive categories: loadVoices reads slot n from 1002 + n - 1, so slot 1
// uses 1002 and slot 8 uses 1009.
constexpr int kFirstCharacterVoiceCategory = 1002;
constexpr float kItemEffectHeight = 160;
constexpr float kTextEffectHeight = 440;

// The nine background layers, in building order.
struct PanelLayer {
  const char* suffix;
  bool visible;
  int zOrder;
  CCPoint ratio;
};
// The index pairs a row with its entry in m_panels, so the order matters. The horizontal ratio
// grows from 0 for Far5 to 1.6 for Near3, and Near1 is built but hidden. A row added here needs a
// layout with the same suffix for every background, loaded under the name "CCBPartsQuest",
// background, suffix.
const PanelLayer kPanelLayers[CCBSceneQuestBattleZv::kPanelCount] = {
  { "Ground", true, 10, { 1, 1 } },   { "Far5", true, 20, { 0, 1 } },    { "Far4", true, 30, { 0.01f, 1 } },
  { "Far3", true, 40, { 0.3f, 1 } },  { "Far2", true, 50, { 0.6f, 1 } }, { "Far1", true, 60, { 1, 1 } },
  { "Near1", false, 70, { 1.4f, 1 } }, { "Near2", true, 80, { 1.4f, 1 } }, { "Near3", true, 90, { 1.6f, 1 } },
};
// Between Far1 at 60 and Near1 at 70: the far layers are drawn behind the avatar and the near ones
// in front of it.
constexpr int kAvatarZOrder = 65;

// Notice effects by their number: layout and height.
struct Effect {
  // The number also becomes the tag of the played part. The completion callback finds the row
  // again from that tag, so two rows must not share a number.
  int number;
  const char* layout;
  float height;
  bool emptiedAfter;
};
// A row that ends in false stays in the effect node after its animation has finished. It goes away
// when startNoticeEffect next empties the node.
const Effect kEffects[] = {
  { 111, "CCBPartsQuestItemEffects", kItemEffectHeight, true },
  { 121, "CCBPartsQuestMojiAreaclear", kTextEffectHeight, true },
  { 131, "CCBPartsQuestMojiBoss", kTextEffectHeight, true },
  { 141, "CCBPartsQuestMojiMagicalChanceIn", kTextEffectHeight, true },
  { 142, "CCBPartsQuestMojiMagicalChanceClear", kTextEffectHeight, false },
  { 143, "CCBPartsQuestMojiSPMagicalChanceIn", kTextEffectHeight, false },
  { 144, "CCBPartsQuestMojiSPMagicalChanceClear", kTextEffectHeight, false },
  { 151, "CCBPartsQuestMojiKirinomamono", kTextEffectHeight, true },
  { 161, "CCBPartsQuestMojiLevelUp", kTextEffectHeight, true },
};
// The tag of the cut-in part. It reports to the same completion callback as the notices, so it
// must differ from the numbers in kEffects.
constexpr int kCutInEffect = 1;

// Null for a number without a row, such as the 0 that startNoticeEffect keeps when no case chose
// one. The callers take null as nothing to show or nothing to empty.
const Effect* effectOf(int number) {
  for (const Effect& effect : kEffects) {
    if (effect.number == number) return &effect;
  }
  return nullptr;
}

// The avatar's attack sounds, slots 9 to 13 of the voice table.
constexpr int kAvatarSoundSlot = 9;
// Ids 0 to 4 of playAvatarSound map to m_voices[9] to m_voices[13]. Slots 0 to 8 before them
// belong to playVoice.
constexpr int kAvatarSoundCount = 5;

bool isDrop(const Work::Set& set, const char* type) { return std::strcmp(set.dropRewardType, type) == 0; }

void setNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

// Popups hang from the running scene and not from this layer, so they are not among its children;
// the walk reaches the open one through m_popup.
void addToRunningScene(CCNode* node) {
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

// The points the cache holds now for a reward kind of the common get panel.
int cachedValue(CCBPartsContainerCommonGet::eTYPE type) { return CCBPartsContainerCommonGet::currentValueOf(type); }

}  // namespace

CCBSceneQuestBattleZv* CCBSceneQuestBattleZv::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneQuestBattleZv>(parent, reader);
}

// The quest work, the popup, the bond animation and the avatar hold a pointer back to this layer
// or its listener. Each is cut here, because a popup in the running scene or a late answer could
// otherwise call into a destroyed object. m_questWork is tested because init() returns before
// making it when the base layer fails.
CCBSceneQuestBattleZv::~CCBSceneQuestBattleZv() {
  if (m_questWork) m_questWork->ClearCallBack();
  if (m_popup) m_popup->setDelegate(nullptr);
  if (m_belovedAnime) m_belovedAnime->setDelegate(nullptr);
  if (m_avatar) m_avatar->setDelegate(nullptr);
}

bool CCBSceneQuestBattleZv::init() {
  if (!CCLayer::init()) return false;
  m_questWork = std::make_unique<Work::QuestWork>();
  m_itemWork = std::make_unique<Work::ItemWork>();
  // The quest-point recovery items: category 1 of the item master.
  m_itemWork->initialize(Work::ItemWork::categoryBit(kQuestPointItemCategory), false);
  // The bounds for the shown values are fixed here, before loadInterface stores the first real
  // numbers. The lamps go from 0 to kBpLampCount, and showBpLamps lights as many as the value that
  // set() returns.
  m_areaPosition.setMinMaxValue(0, kAreaNumberMax, 0);
  m_areaCount.setMinMaxValue(0, kAreaNumberMax, 0);
  m_bpLamps.setMinMaxValue(0, kBpLampCount, 0);
  m_kizuna.setMinMaxValue(0, kPointMax, 0);
  m_coins.setMinMaxValue(0, kPointMax, 0);
  m_cards.setMinMaxValue(0, kCardCountMax, 0);
  return true;
}

// The layout reader needs a loader for each custom class named in a layout. Without these two it
// could not build the gauges and animated parts that the member variables expect.
void CCBSceneQuestBattleZv::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneQuestBattleZv::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// The next button is wired through the layout, while loadInterface connects the auto button
// directly. A target other than this layer gets null, since the handler belongs to this object.
SEL_CCControlHandler CCBSceneQuestBattleZv::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "onPressedNextButton")) return cccontrol_selector(&CCBSceneQuestBattleZv::onPressedNextButton);
  return nullptr;
}

// Takes the nodes which the layout reader offers by name. Returning false tells the reader that
// the name was not claimed here, which is also the answer for another target. A node added to the
// layout needs a line here and, if the walk depends on it, a term in checkMembers.
bool CCBSceneQuestBattleZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBattleView")) return bindMember(m_battleView, node, kSource);
  if (isMemberName(name, "ccbAvatar")) return bindMember(m_avatarNode, node, kSource);
  if (isMemberName(name, "ccbCardCharaLNode_")) return bindMember(m_cardCharaLNode, node, kSource);
  if (isMemberName(name, "ccbCardCharaRNode_")) return bindMember(m_cardCharaRNode, node, kSource);
  if (isMemberName(name, "ccbButtonEffect")) return bindMember(m_buttonEffect, node, kSource);
  if (isMemberName(name, "ccbCutInEffectNode_")) return bindMember(m_cutInEffectNode, node, kSource);
  if (isMemberName(name, "ccbCoinEffect")) return bindMember(m_coinEffect, node, kSource);
  if (isMemberName(name, "ccbTextKizunaValue")) return bindMember(m_textKizunaValue, node, kSource);
  if (isMemberName(name, "ccbTextCoinValue")) return bindMember(m_textCoinValue, node, kSource);
  if (isMemberName(name, "ccbTextCardValue")) return bindMember(m_textCardValue, node, kSource);
  if (isMemberName(name, "ccbAdvanceBar")) return bindMember(m_advanceBar, node, kSource);
  if (isMemberName(name, "ccbQuepBar")) return bindMember(m_quepBar, node, kSource);
  if (isMemberName(name, "ccbExpBar")) return bindMember(m_expBar, node, kSource);
  // The layout counts from 1 and the arrays from 0: "ccbBpLed1" goes to m_bpLeds[0] and "ccbCard5"
  // to m_cardNodes[4].
  for (int i = 0; i < 5; ++i) {
    const std::string number = std::to_string(i + 1);
    if (isMemberName(name, ("ccbBpLed" + number).c_str())) return bindMember(m_bpLeds[i], node, kSource);
    if (isMemberName(name, ("ccbCard" + number).c_str())) return bindMember(m_cardNodes[i], node, kSource);
    if (isMemberName(name, ("ccbCardSelect" + number).c_str())) return bindMember(m_cardSelectNodes[i], node, kSource);
  }
  if (isMemberName(name, "ccbTextAreaInfo")) return bindMember(m_textAreaInfo, node, kSource);
  if (isMemberName(name, "ccbTextChapterTitle")) return bindMember(m_textChapterTitle, node, kSource);
  if (isMemberName(name, "ccbNodeItemBoostTime")) return bindMember(m_nodeItemBoostTime, node, kSource);
  if (isMemberName(name, "ccbNodeCardBelovedUp_")) return bindMember(m_nodeCardBelovedUp, node, kSource);
  if (isMemberName(name, "m_ccbAutoBtnNode")) return bindMember(m_autoBtnNode, node, kSource);
  if (isMemberName(name, "m_ccbHeaderTelopNode_")) return bindMember(m_headerTelopNode, node, kSource);
  if (isMemberName(name, "m_ccbEffectNode_")) return bindMember(m_effectNode, node, kSource);
  return false;
}

Data::QuestGameData* CCBSceneQuestBattleZv::quest() const {
  return Data::GameDataManager::sharedManager()->getQuestGameData();
}

bool CCBSceneQuestBattleZv::isAutoOn() const { return Data::GameDataManager::sharedManager()->isQuestAutoFlag(); }

// ---- life cycle ----

bool CCBSceneQuestBattleZv::checkMembers() {
  bool bound = m_battleView && m_avatarNode && m_cardCharaLNode && m_cardCharaRNode && m_buttonEffect &&
               m_cutInEffectNode && m_coinEffect && m_textKizunaValue && m_textCoinValue && m_textCardValue &&
               m_advanceBar && m_quepBar && m_expBar && m_textAreaInfo && m_textChapterTitle && m_nodeItemBoostTime &&
               m_nodeCardBelovedUp && m_autoBtnNode && m_headerTelopNode && m_effectNode;
  for (int i = 0; i < 5; ++i) bound = bound && m_bpLeds[i] && m_cardNodes[i] && m_cardSelectNodes[i];
  // The failure is reported but the walk goes on, as onEnter ignores the returned value. Code that
  // touches one of these nodes therefore still tests it for null.
  if (!bound) engine::assertFailed("CCBメンバ変数がバインドされていない");
  return bound;
}

void CCBSceneQuestBattleZv::onEnter() {
  CCLayer::onEnter();
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  checkMembers();
  engine::srand(static_cast<unsigned int>(std::time(nullptr)));
  // onExit drops these callbacks, so they are registered again at each entry. They must be in
  // place before update() reaches the first request, or its answer would have no receiver.
  m_questWork->SetCallback(&m_executeListener, Work::questwork_data_selector(&ExecuteListener::onData),
                           Work::questwork_error_selector(&ExecuteListener::onError),
                           Work::questwork_errorresponse_selector(&ExecuteListener::onErrorResponse));
  scheduleUpdate();
}

void CCBSceneQuestBattleZv::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // A layer can be entered again after it was left, but the interface, field and deck may be built
  // only once; a second pass would add a second auto button and a second field.
  if (m_enteredOnce) return;
  m_enteredOnce = true;
  // This comes first because it fills m_zone, by which the panels, the characters and the voices
  // choose the chapter they read from.
  loadInterface();
  loadPanels();
  loadDeck();
  // The figures come on the next frame.
  scheduleOnce(schedule_selector(&CCBSceneQuestBattleZv::loadCharactersLater), 0);
}

void CCBSceneQuestBattleZv::loadCharactersLater(float /*dt*/) {
  loadCharacters();
  loadVoices();
}

// Stops the press timer and drops the quest callbacks before the base class leaves, so neither a
// repeat nor a late answer reaches a layer that is off the stage.
void CCBSceneQuestBattleZv::onExit() {
  stopRepeat();
  m_questWork->ClearCallBack();
  CCLayer::onExit();
}

// The change takes effect with the next update(), which picks one handler per frame from m_state.
// If a handler sets the state twice, the last call wins.
void CCBSceneQuestBattleZv::setState(State state) {
  m_prevState = m_state;
  m_state = state;
}

// Runs the handler of the current state and nothing else. Answers, animations and popups report by
// changing flags such as m_busy, m_avatarActing, m_noticeRunning and m_popupOpen, and the waiting
// handler polls them. A new state needs a case here, or the walk stands still in it.
void CCBSceneQuestBattleZv::update(float /*dt*/) {
  switch (m_state) {
    case kStateNone: return;
    case kStateSceneIn: return stateSceneIn();
    case kStateSceneOut: return stateSceneOut();
    case kStateApiAreaExecuteStart: return stateApiAreaExecuteStart();
    case kStateApiAreaExecuteWait: return stateApiAreaExecuteWait();
    case kStateApiItemUseStart: return stateApiItemUseStart();
    case kStateApiItemUseWait: return stateApiItemUseWait();
    case kStateStandby: return stateStandby();
    case kStateAttack: return stateAttack();
    case kStateFatigue: return stateFatigue();
    case kStateFatigueWait: return stateFatigueWait();
    case kStateRecover: return stateRecover();
    case kStateNoticeEffect: return stateNoticeEffect();
    case kStatePopup: return statePopup();
    case kStateCutin: return stateCutin();
    case kStateAreaClear: return stateAreaClear();
    case kStateCardBelovedUp: return stateCardBelovedUp();
  }
}

// ---- set-up ----

void CCBSceneQuestBattleZv::loadInterface() {
  Data::QuestGameData* held = quest();
  // Without the record of the chosen chapter no state is set here, so the walk does not start.
  if (!held) return engine::assertFailed("クエストの引き継ぎ情報が無い");
  m_areaPosition.set(held->areaDispNo);
  m_areaCount.set(held->areaDispNum);
  if (m_textAreaInfo) {
    m_textAreaInfo->setString(engine::formatLine("%d/%d", m_areaPosition.get(), m_areaCount.get()).c_str());
  }
  if (m_textChapterTitle) m_textChapterTitle->setString(held->chapter.chapterTitle);
  // At least 1, so that the advance bar never gets an empty range when the area names no taps.
  m_areaTapTotal = std::max(1, held->area.totalTapCount);
  m_tapCost = QuestWalkRules::tapCost(held->chapter.vitalCost);
  m_zone = QuestWalkRules::zoneOf(held->chapterType);
  // The strengthening item and the raid point recovery are taken from the held result for now;
  // onExecuteData replaces both with each answer. openDropPopup and the level-up popup read them
  // later.
  m_strengthenItemId = held->executeResult.strengthenResult.itemId;
  m_raidPointRecover = held->executeResult.raidPointRecover;
  syncStatus();
  showStatus(false);
  playButtonEffect("NormalAdvance");
  if (m_autoBtnNode) {
    CCControlButton* button = CCControlButton::create();
    button->setPosition(CCPoint(283, 177));
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBSceneQuestBattleZv::pressedAutoBtn),
                                                CCControlEventTouchUpInside);
    m_autoBtnNode->addChild(button);
    m_autoButton.reset(button);
    // The button must already be in m_autoButton, because showAutoLook returns at once without
    // one.
    showAutoLook();
  }
  Work::MyUserWork user;
  // The badge counts down to the end of the beginner period and has this layer as its delegate. In
  // a zone without a time limit endQuestItemTime then changes the tap cost.
  if (user.isBeginnerQuest() && m_nodeItemBoostTime) {
    if (CCBPartsQuestItemBoostTime* badge = CCBPartsQuestItemBoostTime::createFromCCB("CCBPartsQuestBeginnerBadge")) {
      badge->setBgSprite("ui_quest_beginner_001.png");
      badge->setLabelPositionBy(CCPoint(0, -3));
      badge->setTag(kBeginnerBadgeTag);
      badge->setLimitTime(user.getLimitTimeBeginnerQuest(), 0);
      badge->setDelegate(this);
      const CCSize size = badge->getContentSize();
      badge->setPosition(CCPoint(size.width + 10, -size.height - 20));
      m_nodeItemBoostTime->addChild(badge);
    }
  }
  if (QuestWalkRules::isTimedZone(m_zone)) setChanceMode();
  // Set last: from the next frame the state machine asks for the first steps, using the tap cost,
  // zone and status filled in above.
  setState(kStateSceneIn);
}

// The auto button shows the flag's image in its normal, highlighted and disabled looks.
void CCBSceneQuestBattleZv::showAutoLook() {
  if (!m_autoButton) return;
  const char* image = isAutoOn() ? "ui_quest_btn_auto_on_001.png" : "ui_quest_btn_auto_off_001.png";
  // A new sprite is made for each look, as a node can have only one parent and the button keeps
  // one background per state.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    if (CCScale9Sprite* look = CCScale9Sprite::create(image)) m_autoButton->setBackgroundSpriteForState(look, state);
  }
  m_autoButton->setPreferredSize(CCSize(61, 24));
}

// Puts up the scrolling header text and a hidden time badge for a zone with a time limit. The
// images of the plain chance zone are the default and the other two zones replace them, so an
// unlisted timed zone also gets the default pair.
void CCBSceneQuestBattleZv::setChanceMode() {
  const char* telopImage = "ui_quest_chancemode_001.png";
  const char* badgeImage = "ui_quest_chancemode_002.png";
  if (m_zone == kZoneSuperMagicalChance) {
    telopImage = "ui_quest_hichancemode_001.png";
    badgeImage = "ui_quest_hichancemode_002.png";
  } else if (m_zone == kZoneBurst) {
    telopImage = "ui_quest_burstmode_001.png";
    badgeImage = "ui_quest_burstmode_002.png";
  }
  if (m_headerTelopNode) {
    if (CCNode* telop = Util::loadCustomParts("CCBPartsQuestChanceTelop", nullptr)) {
      for (int tag : { 200, 201 }) {
        if (auto* label = dynamic_cast<CCLabelTTF*>(telop->getChildByTag(tag))) label->setString(quest()->chapter.chapterTelop);
      }
      if (auto* image = dynamic_cast<CCSprite*>(telop->getChildByTag(202))) {
        // The created sprite only lends its frame. The layout's own sprite stays in place and so
        // keeps its position and any animation of the layout.
        if (CCSprite* made = CCSprite::create(telopImage)) image->setDisplayFrame(made->displayFrame());
      }
      m_headerTelopNode->addChild(telop);
    }
  }
  if (!m_nodeItemBoostTime) return;
  if (CCBPartsQuestItemBoostTime* badge = CCBPartsQuestItemBoostTime::createFromCCB("CCBPartsQuestZvChanceBadge")) {
    badge->setTag(kBoostTimeTag);
    badge->setBgSprite(badgeImage);
    badge->setDelegate(this);
    // Hidden until an execute answer names a chapter and an end time. onExecuteData finds the
    // badge by its tag, sets the limit and shows it.
    badge->setVisible(false);
    m_nodeItemBoostTime->addChild(badge);
  }
}

void CCBSceneQuestBattleZv::loadPanels() {
  Data::QuestGameData* held = quest();
  if (!m_battleView || !held) return;
  std::string background = held->area.backgroundImagePath;
  // A chance zone entered from another chapter keeps that chapter's scenery: the background of its
  // first listed area. If the area list is empty, the background of the zone's own area stays.
  if (QuestWalkRules::isChanceZone(m_zone) && held->beforeChapterId > 0) {
    Data::QuestDataWork quests;
    MQuestArea first;
    std::vector<MQuestArea> areas = quests.getMQuestAreaList(held->beforeChapterId, held->beforeChapterType);
    if (!areas.empty()) background = areas.front().backgroundImagePath;
  }
  m_field.reset(ParallaxNode::create());
  m_battleView->addChild(m_field.get());
  for (int layer = 0; layer < kPanelCount; ++layer) {
    const std::string name = "CCBPartsQuest" + background + kPanelLayers[layer].suffix;
    CCNode* first = Util::loadCustomParts(name.c_str(), nullptr);
    // Each layer is attached as a pair of copies. The second is loaded only if the first could be
    // read, and a layer that lacks either one is reported and left out while the loop goes on with
    // the others.
    CCNode* second = first ? Util::loadCustomParts(name.c_str(), nullptr) : nullptr;
    if (!first || !second) {
      engine::assertFailed("ccb読み込み失敗だね");
      continue;
    }
    m_panels[layer].attach(m_field.get(), first, second, kPanelLayers[layer].zOrder, kPanelLayers[layer].ratio,
                           CCPointZero, kPanelLayers[layer].visible);
  }
}

void CCBSceneQuestBattleZv::loadDeck() {
  // The lists are emptied first so that a repeated call does not append the deck a second time.
  m_deckUserCardIds.clear();
  m_deckCharacterIds.clear();
  Data::CardDataWork cards;
  for (const IUserCard& leader : Work::PvpDeckWork::getLeaderCardListInActiveDeck()) {
    MCard card;
    // A leader without a card master row is skipped in both lists, so the same index names the
    // same member in each. With five leaders and one unknown card, both lists hold four entries
    // and four card nodes are shown.
    if (!cards.getMCard(&card, leader.cardId)) continue;
    m_deckUserCardIds.push_back(leader.userCardId);
    m_deckCharacterIds.push_back(card.characterId);
  }
  for (size_t i = 0; i < m_cardNodes.size(); ++i) {
    if (m_cardSelectNodes[i]) m_cardSelectNodes[i]->setVisible(false);
    if (m_cardNodes[i]) m_cardNodes[i]->setVisible(i < m_deckUserCardIds.size());
  }
}

// Builds the avatar and the enemies that its attacks go through. It needs the field from
// loadPanels and runs one frame later; until then m_avatar is null, which the other methods test
// for.
void CCBSceneQuestBattleZv::loadCharacters() {
  Data::QuestGameData* held = quest();
  if (!held || !m_field) return;
  std::string prefix = held->chapter.characterAttackEffectImagePrefix;
  std::vector<MQuestEnemy> enemies = held->enemies;
  // In a chance zone the effect prefix and the enemies come from the chapter that
  // getQuestChanceZoneChapterId names, not from the zone's own record.
  if (QuestWalkRules::isChanceZone(m_zone)) {
    Data::QuestDataWork quests;
    MQuestChapter from;
    const int fromId = Work::QuestWork::getQuestChanceZoneChapterId();
    if (!quests.getMQuestChapter(fromId, &from)) {
      // Without that chapter the walk can continue with the zone's own prefix and enemies only if
      // the burst resource exists. Otherwise it goes to the error change of scene, towards home,
      // and builds no avatar.
      if (!Work::QuestWork::isExistQuestBurstInfoResource()) {
        SceneManager::getInstance()->changeSceneForError("予期せぬエラーが発生しました。", kSceneHome);
        return;
      }
    } else {
      prefix = from.characterAttackEffectImagePrefix;
      enemies = Work::QuestWork::getMQuestEnemyList(fromId);
    }
  }
  m_avatar.reset(CCBPartsQuestAvatar::createFromCCB(prefix));
  if (!m_avatar) return engine::assertFailed("アバターCCBの生成失敗");
  m_avatar->setDelegate(this);
  // Chance zones open with their own entry animation. It has to be chosen before the avatar is
  // added to the field below.
  if (QuestWalkRules::isChanceZone(m_zone)) m_avatar->setInitAnimation(CCBPartsQuestAvatar::kAnimChanceIn);
  if (m_avatar->getEnemyFookNode()) {
    if (CCSprite* dummy = CCSprite::create("quest_enemy_dummy.png")) {
      m_avatar->getEnemyFookNode()->setDisplayFrame(dummy->displayFrame());
    }
  }
  // The ratio of 1 makes the avatar move fully with the field; moveView cancels that movement with
  // an offset.
  m_field->addChild(m_avatar.get(), kAvatarZOrder, CCPoint(1, 1), CCPointZero);
  for (const MQuestEnemy& enemy : enemies) {
    const std::string name = std::string("CCBPartsQuest") + enemy.imagePath;
    auto* made = dynamic_cast<CCBPartsQuestEnemyZv*>(
        Util::loadCustomParts("CCBPartsQuestEnemyZv", name.c_str(), CCBPartsQuestEnemyZvBuilderLoader::loader()));
    if (!made) {
      engine::assertFailed("ザコ敵の生成失敗");
      continue;
    }
    // The list keeps the enemies alive while they are off the stage. startAvatarAction hangs one
    // at a time into the avatar and takes it out again for the next.
    m_enemies.emplace_back(made);
  }
}

// Fills m_voices: slots 1 to 8 with voices of the chapter's character, slots 9 to 13 with the
// avatar's sounds. Slot 0 is left alone, because startCutInEffect fills it for the character of
// each cut-in.
void CCBSceneQuestBattleZv::loadVoices() {
  Data::QuestGameData* held = quest();
  if (!held) return;
  int cardId = held->chapter.chapterCharacterCardId;
  if (QuestWalkRules::isChanceZone(m_zone)) {
    MQuestChapter from;
    // If the source chapter of a chance zone cannot be read, the card of the zone's own chapter
    // stays in use.
    if (Data::QuestDataWork().getMQuestChapter(Work::QuestWork::getQuestChanceZoneChapterId(), &from)) {
      cardId = from.chapterCharacterCardId;
    }
  }
  MCard card;
  if (Data::CardDataWork().getMCard(&card, cardId)) {
    Data::VoiceDataWork voices;
    for (int slot = 1; slot <= 8; ++slot) {
      std::vector<MVoice> list;
      // A category without voices leaves its slot as it was; playVoice passes over an empty one in
      // silence.
      if (voices.getMVoiceListAtCategory(&list, card.characterId, kFirstCharacterVoiceCategory + slot - 1)) {
        m_voices[slot] = list.front().voicePath;
      }
    }
  } else {
    engine::assertFailed("章に紐づくカードの情報が取得できない");
  }
  const std::string prefix = held->chapter.characterAttackEffectImagePrefix;
  for (int i = 0; i < kAvatarSoundCount; ++i) {
    // The file numbers start at 1 while the sound ids start at 0: with the prefix "abc", id 2 lies
    // in slot 11 and plays "se_quest_abc_03.mp3".
    m_voices[kAvatarSoundSlot + i] = engine::formatLine("se_quest_%s_%02d.mp3", prefix.c_str(), i + 1);
  }
}

// Reloads the shown numbers from the local data. Between two requests the steps change these
// numbers themselves, so this runs at the start and just before a request, when no step is left
// that could be counted twice.
void CCBSceneQuestBattleZv::syncStatus() {
  Work::MyUserWork user;
  m_kizuna.set(cachedValue(CCBPartsContainerCommonGet::TYPE_KIZUNA));
  m_coins.set(cachedValue(CCBPartsContainerCommonGet::TYPE_COIN));
  m_status.gachaPoints = cachedValue(CCBPartsContainerCommonGet::TYPE_GACHA_POINT);
  m_cards.set(static_cast<int>(Data::CardDataWork().getIUserCardListAll().size()));
  m_status.tapsDone = quest() ? quest()->userQuest.tapCount : 0;
  m_questPoints = user.getNowQuestPoint();
  // This maximum and the experience maximum below are kept at 1 or more, so the bars never get an
  // empty range.
  m_status.maxQuestPoints = std::max(1, user.getMaxQuestPoint());
  m_status.expInLevel = user.getNowExp();
  m_status.expToNext = std::max(1, user.getNextLevelExp());
  m_status.level = user.getLevel();
  m_status.bp = Data::GameDataManager::sharedManager()->getPvpBp();
}

// Draws the held numbers without reading any source. Each bar gets its maximum before its value,
// since the value is meant against the new range. The maximum changes at once; only the value
// follows the animate argument.
void CCBSceneQuestBattleZv::showStatus(bool animate) {
  setNumber(m_textKizunaValue.get(), m_kizuna.get());
  setNumber(m_textCoinValue.get(), m_coins.get());
  setNumber(m_textCardValue.get(), m_cards.get());
  if (m_advanceBar) {
    m_advanceBar->setValueMax(m_areaTapTotal, false, 0);
    // Taps counted beyond the area's total do not overfill the bar: 12 taps of 10 are drawn as 10.
    m_advanceBar->setValue(std::min(m_status.tapsDone, m_areaTapTotal), animate, 0);
  }
  if (m_quepBar) {
    m_quepBar->setValueMax(m_status.maxQuestPoints, false, 0);
    m_quepBar->setValue(std::clamp(m_questPoints, 0, m_status.maxQuestPoints), animate, 0);
  }
  if (m_expBar) {
    m_expBar->setValueMax(m_status.expToNext, false, 0);
    m_expBar->setValue(std::clamp(m_status.expInLevel, 0, m_status.expToNext), animate, 0);
  }
  showBpLamps(m_status.bp);
}

// Lights the lamps from the left: with 3 lit, indexes 0 to 2 are visible and the rest hidden. The
// points are first turned into a lamp count by QuestWalkRules::bpLamps.
void CCBSceneQuestBattleZv::showBpLamps(int bp) {
  const int lit = m_bpLamps.set(QuestWalkRules::bpLamps(bp));
  for (int i = 0; i < kBpLampCount; ++i) {
    if (m_bpLeds[i]) m_bpLeds[i]->setVisible(i < lit);
  }
}

// ---- per-frame states ----

void CCBSceneQuestBattleZv::stateSceneIn() { setState(kStateApiAreaExecuteStart); }

// Asks the server for the next steps, or opens the quest point popup when the points do not cover
// a tap. Both a fresh walk and a used-up step list come here.
void CCBSceneQuestBattleZv::stateApiAreaExecuteStart() {
  Data::QuestGameData* held = quest();
  if (!held) return;
  if (QuestWalkRules::canExecute(m_questPoints, m_tapCost)) {
    setState(kStateApiAreaExecuteWait);
    // The state and m_busy are set before the request goes out. An answer that came back during
    // the call would clear m_busy, and setting it afterwards would leave the walk waiting for
    // good.
    m_busy = true;
    // The cached user values are brought in before the request, so the steps of the coming answer
    // count up from the player's state before it.
    held->syncUserStatus();
    syncStatus();
    showStatus(false);
    m_questWork->ApiRequestQuestExecute(held->chapterId, static_cast<unsigned>(held->chapterType),
                                        static_cast<unsigned>(held->area.questAreaId));
    return;
  }
  // The figures are loaded a frame after the interface. Until the avatar exists the state stays as
  // it is and this is tried again in the next frame.
  if (!m_avatar) return;
  openQuestPointPopup();
  startAvatarAction(4);
  playVoice(7);
  setState(kStatePopup);
}

// Waits for the answer and then branches on m_result. A plain result starts the steps, a boss
// result leaves the scene at once, and a failed request ends in the error popup.
void CCBSceneQuestBattleZv::stateApiAreaExecuteWait() {
  if (m_busy) return;
  Data::QuestGameData* held = quest();
  switch (m_result) {
    case kResultNone:
      if (held->executeResult.questAreaType != kAreaTypeNormal) engine::assertFailed("通常エリアじゃない");
      m_belovedPending = held->executeResult.questResult.isCardBelovedUp;
      // The bond animation is built now but stays invisible; stateNoticeEffect plays it at the
      // first notice among the new steps.
      if (m_belovedPending) prepareBelovedAnime();
      // The step list reads directly from the held result, so that result must stay unchanged
      // until the steps are used up.
      m_steps.set(&held->executeResult, 0, 0);
      setState(kStateStandby);
      return;
    case kResultBoss:
    case kResultBossStory:
      if (held->executeResult.questAreaType != kAreaTypeBoss) engine::assertFailed("ボスエリアじゃない");
      setState(kStateSceneOut);
      return;
    case kResultExecuteFailure:
      openErrorPopup();
      setState(kStatePopup);
      return;
    default:
      engine::assertFailed("ありえない結果");
  }
}

void CCBSceneQuestBattleZv::stateApiItemUseStart() {
  setState(kStateApiItemUseWait);
  if (m_selectedItemId < 0) return engine::assertFailed("使用アイテムが未設定");
  m_busy = true;
  // Both flags are reset before the request. The waiting state goes on only when m_busy is false
  // and m_itemAnswered is true, so an old answer cannot be taken for the new one.
  m_itemAnswered = false;
  m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
  m_itemWork->ApiRequest(this);
}

void CCBSceneQuestBattleZv::stateApiItemUseWait() {
  if (m_busy || !m_itemAnswered) return;
  m_itemAnswered = false;
  if (m_itemSucceeded) {
    // The item list is read again after a use and the choice is cleared, so the next popup does
    // not start from the item just used.
    m_itemWork->initialize(Work::ItemWork::categoryBit(kQuestPointItemCategory), false);
    m_selectedItemId = -1;
    m_selectedCount = 1;
    // The recovered points come from the user data, not from adding up the item's effect, and the
    // bar moves to them with animation.
    m_questPoints = Work::MyUserWork().getNowQuestPoint();
    showStatus(true);
    startAvatarAction(6);
    // After the recovery animation the walk returns to standby. Steps left over from before the
    // popup are continued there; if none remain, standby sends the next request.
    setState(kStateRecover);
    return;
  }
  if (m_result == kResultItemFailure) {
    openErrorPopup();
    setState(kStatePopup);
    return;
  }
  engine::assertFailed("ありえない結果");
}

void CCBSceneQuestBattleZv::stateStandby() {
  // With auto on, a press is entered in every standby frame, so attacks and cut-ins pass the tests
  // below without a touch.
  if (isAutoOn()) registerPress();
  if (!m_steps.isNext()) return setState(kStateApiAreaExecuteStart);
  // The coming step is only looked at here. It is taken from the list once its condition is met,
  // so an unpressed attack is still there in the next frame.
  const int coming = m_steps.peep();
  const bool attack = coming == kStepAttackMin || coming == kStepAttackMid || coming == kStepAttackMax;
  // Attacks wait for a press, and one made inside the cancel window of the previous attack counts
  // too. Drops, level-ups and the other notices run by themselves; a cut-in below needs the
  // ordinary press.
  if (attack && !m_advancePressed && !m_pressedInCancel) return;
  if (coming == kStepCutIn && !m_advancePressed) return;
  // One press pays for one step. Both flags are cleared before the step runs, so it cannot start
  // the one after it.
  m_advancePressed = false;
  m_pressedInCancel = false;
  runStep(m_steps.next());
}

void CCBSceneQuestBattleZv::stateAttack() {
  if (m_avatarActing) {
    // The view follows the avatar's step along the field.
    const float dt = CCDirector::sharedDirector()->getAnimationInterval();
    // The distance of a frame is capped by what is left of kWalkStep, so a slow frame cannot carry
    // the view too far. With a step of 100 and 95 already walked, a frame worth 10 moves only 5.
    const float step = std::min(kWalkStep - m_walked, kWalkStep * dt / kWalkSeconds);
    if (step > 0) {
      m_walked += step;
      moveView(m_viewX - step);
    }
    return;
  }
  // The walked distance starts again from 0 for the next attack, once the avatar has reported the
  // end of its animation.
  m_walked = 0;
  if (m_battleView) m_battleView->setScale(1);
  setState(kStateStandby);
}

// Moves the field to x and lets each panel follow. At x = -50 the avatar's offset is 50, so the
// field passes by while the avatar stays where it was on the screen.
void CCBSceneQuestBattleZv::moveView(float x) {
  const float moved = x - m_viewX;
  m_viewX = x;
  if (m_field) m_field->setPositionX(x);
  // The avatar keeps its place on the screen while the field passes.
  if (m_avatar && m_field) m_field->setChildOffset(m_avatar.get(), CCPoint(-x, 0));
  (void)moved;
  for (QuestWalkPanel& panel : m_panels) panel.update(x);
}

void CCBSceneQuestBattleZv::stateCutin() {
  // Also falls through at once when startCutInEffect could not load its part, since it leaves
  // m_cutInRunning unset in that case.
  if (m_cutInRunning) return;
  setState(kStateStandby);
}

void CCBSceneQuestBattleZv::stateFatigue() {
  // The recovery look of the button comes only after the avatar has finished sinking down; a press
  // is accepted from the next state on.
  if (m_avatarActing) return;
  playButtonEffect("NormalRecovery");
  setState(kStateFatigueWait);
}

void CCBSceneQuestBattleZv::stateFatigueWait() {
  if (!m_advancePressed) return;
  m_advancePressed = false;
  // The popup is opened before the state changes: openPopup reads kStateFatigueWait to choose the
  // recovery look of the button.
  openPopup();
  setState(kStatePopup);
}

void CCBSceneQuestBattleZv::stateRecover() {
  if (m_avatarActing) return;
  playButtonEffect("NormalAdvance");
  setState(kStateStandby);
  playVoice(5);
}

// Waits for the notice effect, then shows the popup that belongs to the current step. A pending
// bond rise is dealt with first.
void CCBSceneQuestBattleZv::stateNoticeEffect() {
  if (m_noticeRunning) return;
  Data::QuestGameData* held = quest();
  // The bond rise of an answer is shown at its first notice.
  if (held && m_belovedPending) {
    // Cleared before anything is shown, so that one answer shows its bond rise once.
    m_belovedPending = false;
    if (m_belovedAnime && m_nodeCardBelovedUp) {
      // Cleared before the animation starts, as stateCardBelovedUp goes on when
      // endCardBelovedAnime has set it.
      m_belovedEnded = false;
      m_belovedAnime->playBelovedUpAnimation();
      setState(kStateCardBelovedUp);
      return;
    }
    openBelovedPopup();
    setState(kStatePopup);
    return;
  }
  openPopup();
  setState(kStatePopup);
}

void CCBSceneQuestBattleZv::stateCardBelovedUp() {
  if (m_belovedAnime && !m_belovedEnded) return;
  // The part is removed here, not from inside its own end call.
  if (m_belovedAnime) {
    m_belovedAnime->setDelegate(nullptr);
    m_belovedAnime->removeFromParent();
    m_belovedAnime.reset();
  }
  m_belovedEnded = false;
  // The step that brought the bond animation is still the current one, so its own popup follows
  // here.
  openPopup();
  setState(kStatePopup);
}

void CCBSceneQuestBattleZv::stateAreaClear() {
  // The avatar's cheer and the clear effect run side by side, and the slower one decides when the
  // walk goes on.
  if (m_avatarActing || m_noticeRunning) return;
  Data::QuestGameData* held = quest();
  // After the last normal area of a chapter already cleared before, there is no next area to
  // offer, so the popup is skipped. A chance zone goes back to the chapter it was entered from;
  // otherwise the chapter list follows, unless a result was already set.
  if (held && held->lastNormalArea && held->userQuest.clearCount != 0) {
    if (QuestWalkRules::isChanceZone(m_zone)) {
      m_result = kResultBackToChapter;
    } else if (m_result == kResultNone) {
      m_result = kResultChapterThumbnails;
    }
    setState(kStateSceneOut);
    return;
  }
  openAreaClearPopup();
  setState(kStatePopup);
}

void CCBSceneQuestBattleZv::statePopup() {
  if (m_popupOpen) return;
  // The type is kept in a local and cleared before the outcome runs, because several outcomes open
  // a new popup that sets its own type. Only kKeepWaiting puts the old one back.
  const int type = m_popupType;
  m_popupType = kPopupNone;
  const PopupOutcome outcome =
      QuestWalkRules::popupOutcome(type, m_popupAnswer, m_popupHasItems, m_selectedItemId > 0);
  // An outcome without a result leaves the one decided earlier, such as the chapter list that
  // endQuestItemTime sets before its popup.
  if (outcome.result != kResultNone) m_result = outcome.result;
  switch (outcome.action) {
    case PopupAction::kStandby:
      // A card notice whose set completed the chapter's students is followed once by the
      // collection notice.
      if (type == kPopupCard && !m_cardCompleteShown && m_steps.getCurStep() == kStepItemDrop) {
        const Work::Set* set = m_steps.getCurSet();
        if (set && set->dropQuestCardCompFlg) {
          m_cardCompleteShown = true;
          openPopup();
          return;
        }
      }
      m_cardCompleteShown = false;
      return setState(kStateStandby);
    case PopupAction::kSceneOut: return setState(kStateSceneOut);
    case PopupAction::kExecuteAreaClear:
      executeAreaClear();
      // A boss area is requested from the server before leaving. The answer brings the walk to
      // stateApiAreaExecuteWait, and from there to the scene change.
      return setState(m_result == kResultBoss || m_result == kResultBossStory ? kStateApiAreaExecuteStart
                                                                              : kStateSceneOut);
    case PopupAction::kUseItem: return setState(kStateApiItemUseStart);
    case PopupAction::kFatigueWait: return setState(kStateFatigueWait);
    case PopupAction::kKeepWaiting:
      m_popupType = type;
      return;
    case PopupAction::kEnterChance: return enterChanceChapter();
    case PopupAction::kRankingReward: return openRankingRewardPopup();
  }
}

void CCBSceneQuestBattleZv::stateSceneOut() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::QuestGameData* held = quest();
  // Noted before the record is replaced below, because the target scene is chosen from it at the
  // end.
  const bool cameFrom = held && held->beforeChapterId > 0;
  if (m_result == kResultBackToChapter) {
    if (cameFrom) {
      // Going back makes the earlier chapter the current record again; without this the next scene
      // would still read the chance chapter.
      data->setQuestGameData(static_cast<unsigned>(held->beforeChapterId),
                             static_cast<Work::eQuestChapterType>(held->beforeChapterType), false);
    }
    MyPageManager::sharedManager()->resetQuestEventInfo();
  }
  if (m_result == kResultBossStory && held) {
    // A boss story is registered with the scene to return to and the scene that follows it, here
    // the walk and the boss.
    data->setNovelGameDataWithNovelId(static_cast<unsigned>(held->bossNovel.novelId), kSceneWalk, kSceneBoss);
  }
  // The state is emptied before the change, so that updates during the transition do not leave a
  // second time.
  setState(kStateNone);
  leaveTo(QuestWalkRules::sceneOutTarget(m_result, cameFrom));
}

void CCBSceneQuestBattleZv::leaveTo(int sceneId) {
  stopRepeat();
  SceneManager::getInstance()->changeScene(sceneId, true);
}

// ---- steps ----

void CCBSceneQuestBattleZv::runStep(int step) {
  // The end has no set, and a cut-in concerns the set that follows it, which startCutInEffect
  // fetches itself. The other steps use the set they belong to.
  const Work::Set* set = step == kStepEnd || step == kStepCutIn ? nullptr : m_steps.getCurSet();
  switch (step) {
    case kStepNone:
      engine::assertFailed("ステップが＜ナシ＞");
      return;
    case kStepEnd: return setState(kStateApiAreaExecuteStart);
    case kStepAttackMin:
    case kStepAttackMid:
    case kStepAttackMax:
      if (set) runAttack(step, *set);
      return;
    case kStepLevelUp:
      if (set) runLevelUp(*set);
      return;
    case kStepVitalLimit:
      // The server's value replaces the points counted down tap by tap, so the bar agrees with the
      // server before the recovery popup.
      if (set) m_questPoints = set->userVital;
      showStatus(true);
      startAvatarAction(4);
      setState(kStateFatigue);
      playVoice(7);
      return;
    case kStepItemDrop:
    case kStepGetKizuna:
      // The current step is not taken off here: after the effect openPopup reads the same step
      // again to choose the popup.
      startNoticeEffect(0);
      setState(kStateNoticeEffect);
      playVoice(5);
      SimpleAudioEngine::sharedEngine()->playEffect("jingle_03_get_fanfare.mp3");
      return;
    case kStepCutIn:
      startCutInEffect();
      setState(kStateCutin);
      return;
    case kStepChancePopup:
      startNoticeEffect(3);
      setState(kStateNoticeEffect);
      return;
    case kStepAreaClear: {
      Data::QuestGameData* held = quest();
      // When the first boss comes next, the boss warning with its own voice and jingle takes the
      // place of the clear notice. Both ways lead to kStateAreaClear.
      if (held && held->nextAreaIsFirstBoss) {
        startNoticeEffect(2);
        playVoice(8);
        SimpleAudioEngine::sharedEngine()->playEffect("jingle_02_questboss_appear.mp3");
      } else {
        startNoticeEffect(1);
        playVoice(6);
        SimpleAudioEngine::sharedEngine()->playEffect("jingle_04_clear_fanfare_a.mp3");
      }
      startAvatarAction(5);
      setState(kStateAreaClear);
      return;
    }
    default: engine::assertFailed("不正なステップ");
  }
}

void CCBSceneQuestBattleZv::runAttack(int step, const Work::Set& set) {
  // The three attack steps must have consecutive values: the smallest gives action 1, the next 2
  // and the largest 3. The same number picks the voice slot.
  const int action = step - kStepAttackMin + 1;
  startAvatarAction(action);
  playVoice(action);
  setState(kStateAttack);
  // The cost is stored as a signed change and therefore added: a cost of 5 held as -5 takes 40
  // points to 35. The bars run ahead with each tap, until a step or the next syncStatus brings in
  // stored values.
  m_questPoints += m_tapCost;
  m_status.expInLevel += set.perExp;
  m_coins.add(set.perCoin);
  if (m_coinEffect) m_coinEffect->playAnimation("Default Timeline");
  m_status.tapsDone += 1;
  showStatus(true);
  // The draw gives 1 to 100, so kSideFrameChance reads as a percentage: at 30, the numbers 1 to 30
  // change a side picture.
  if (static_cast<int>(engine::lrand48() % 100) + 1 <= kSideFrameChance) changeSideFrame();
}

// Takes the new level's values from the set and shows them at once; the popup follows after the
// effect. The bars are drawn here and not by showStatus, because the experience bar has to restart
// from empty.
void CCBSceneQuestBattleZv::runLevelUp(const Work::Set& set) {
  m_statusBeforeLevelUp = m_status;
  Work::MyUserWork user;
  m_status.expToNext = std::max(1, user.getNextLevelExp());
  // The set holds the total experience and the bar needs the share within the level: a total of
  // 1250 in a level that starts at 1200 gives 50.
  m_status.expInLevel = set.userExp - user.getNowLevelExpTotal();
  m_status.maxQuestPoints = std::max(1, set.userMaxVital);
  m_questPoints = set.userVital;
  m_status.level = set.userLevel;
  m_status.deckPoints = set.userDeckPoint;
  m_status.maxCards = set.userMaxCardNum;
  m_status.bp = Data::GameDataManager::sharedManager()->getPvpBp();
  // The experience bar starts again from empty with the new maximum.
  if (m_expBar) {
    m_expBar->setValueMax(m_status.expToNext, false, 0);
    m_expBar->setValue(0, false, 0);
    m_expBar->setValue(std::clamp(m_status.expInLevel, 0, m_status.expToNext), true, 0);
  }
  if (m_quepBar) {
    m_quepBar->setValueMax(m_status.maxQuestPoints, false, 0);
    m_quepBar->setValue(std::clamp(m_questPoints, 0, m_status.maxQuestPoints), true, 0);
  }
  showBpLamps(m_status.bp);
  startNoticeEffect(5);
  setState(kStateNoticeEffect);
  playVoice(6);
  SimpleAudioEngine::sharedEngine()->playEffect("jingle_01_level_up.mp3");
}

// ---- answers ----

void CCBSceneQuestBattleZv::onExecuteData(CCDictionary* answer) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Raises the stored progress to 100 and never lowers it: 0 and 60 become 100, while 150 stays.
  if (defaults->getIntegerForKey(kLossTimeKey, 0) <= kLossTimeDone) defaults->setIntegerForKey(kLossTimeKey, kLossTimeDone);
  Data::QuestGameData* held = quest();
  if (held) {
    Work::WorkParameter::getAQuestExecuteParam(answer, &held->executeResult);
    m_strengthenItemId = held->executeResult.strengthenResult.itemId;
    m_raidPointRecover = held->executeResult.raidPointRecover;
    if (auto* timer = m_nodeItemBoostTime ? dynamic_cast<CCBPartsQuestItemBoostTime*>(
                                                 m_nodeItemBoostTime->getChildByTag(kBoostTimeTag))
                                          : nullptr) {
      // A result without a chapter hides the time badge again; with one, the limit is renewed from
      // this answer.
      const bool shown = held->executeResult.chapterId != 0;
      timer->setVisible(shown);
      if (shown) timer->setLimitTime(ZelvothTime::getTimeFromAPIFormatJST(held->executeResult.questEndDatetime), 0);
    }
  }
  // Cleared last, because stateApiAreaExecuteWait takes a false m_busy as leave to read the result
  // stored above.
  m_busy = false;
}

void CCBSceneQuestBattleZv::onExecuteError(int code, CCDictionary* error) {
  m_result = kResultExecuteFailure;
  m_failureCode = code;
  m_serverMessage.clear();
  if (auto* message = error ? dynamic_cast<CCString*>(error->objectForKey("errorMessage")) : nullptr) {
    // The server's text is kept for openErrorPopup, which prefers it. If there is none, the
    // message cleared above stays empty and the failure code chooses the text.
    m_serverMessage = message->getCString();
  }
  m_busy = false;
}

void CCBSceneQuestBattleZv::onExecuteErrorResponse(int status) {
  m_result = kResultExecuteFailure;
  m_failureCode = status;
  // This failure brings no text of its own, so an older message must not remain for the popup.
  m_serverMessage.clear();
  m_busy = false;
}

void CCBSceneQuestBattleZv::ApiConnectResponse() {
  m_itemSucceeded = true;
  m_itemAnswered = true;
  m_busy = false;
}

void CCBSceneQuestBattleZv::ApiConnectResponseWithError(CCDictionary* answer) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // Stored for stateApiItemUseWait, which opens the error popup from it. The answer flag and
  // m_busy come last, when code and message are complete.
  m_result = kResultItemFailure;
  m_failureCode = common.status;
  m_serverMessage = common.errorMessage;
  m_itemSucceeded = false;
  m_itemAnswered = true;
  m_busy = false;
}

// The item work leaves the re-send of a failed use to its screen: the same use goes out again
// and the walk keeps waiting; the request road counts the failures.
void CCBSceneQuestBattleZv::ApiConnectFailed() {
  // A failure outside the item wait has nothing to repeat. The flag stops a nested call: if the
  // new request fails while it is still being sent, it is not sent again from within itself.
  if (m_state != kStateApiItemUseWait || m_resendingItem) return;
  m_resendingItem = true;
  m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
  m_itemWork->ApiRequest(this);
  m_resendingItem = false;
}

// Too many failures: the road is already taking the player to the title, so the walk only
// stops waiting.
void CCBSceneQuestBattleZv::ApiConnectRetryError() {
  // With kStateNone update() does nothing more, so no popup or request of the walk gets in the way
  // of the change to the title.
  m_busy = false;
  setState(kStateNone);
}

// ---- popups ----

void CCBSceneQuestBattleZv::showPopup(CCBPartsPopupMaster* popup, int type) {
  if (!popup) return engine::errorLine("CCBSceneQuestBattleZv: the popup layout cannot be read");
  // The delegate is set before the popup enters the scene, so its closing is reported even if it
  // comes at once.
  popup->setDelegate(this);
  m_popup.reset(popup);
  m_popupType = type;
  m_popupOpen = true;
  // Counts as closed until endRemovePopupAnimation stores the button that was used.
  m_popupAnswer = kAnswerClosed;
  addToRunningScene(popup);
  // While the button is held or auto is on, the popup answers itself after a delay, and the bond
  // popup has its own delay. Whether this happens is decided when the popup opens.
  if (m_advanceHeld || isAutoOn()) {
    scheduleOnce(schedule_selector(&CCBSceneQuestBattleZv::autoAnswerPopup),
                 type == kPopupBeloved ? kAutoAnswerBelovedSeconds : kAutoAnswerSeconds);
  }
}

void CCBSceneQuestBattleZv::autoAnswerPopup(float /*dt*/) {
  if (!m_popupOpen || !m_popup) return;
  // Popups with one button are closed through the neutral type and the others through the positive
  // one. endRemovePopupAnimation uses the same two types, so a popup with a single button must be
  // listed in both places.
  const bool single = m_popupType == kPopupError || m_popupType == kPopupCardComplete;
  m_popup->removePopup(single ? PopupMasterTypes::kNeutral : PopupMasterTypes::kPositive);
  if (m_advanceHeld || isAutoOn()) startRepeat();
}

void CCBSceneQuestBattleZv::openPopup() {
  // A second popup would overwrite m_popup and the type and answer of the first, so the request is
  // refused.
  if (m_popupOpen) return engine::assertFailed("ポップアップの重複");
  // When the button is held its pressed look and the repeat go on, and the popup answers itself.
  // Otherwise the repeat ends here, so presses do not run on behind the popup.
  if (!m_advanceHeld) {
    playButtonEffect(m_state == kStateFatigueWait ? "NormalRecovery" : "NormalAdvance");
    stopRepeat();
  }
  const int step = m_steps.getCurStep();
  const Work::Set* set = m_steps.getCurSet();
  switch (step) {
    case kStepLevelUp: {
      CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
      if (popup) {
        if (CCBPartsContainerLevelUp* content = CCBPartsContainerLevelUp::createFromCCB()) {
          // Shows the level that runLevelUp stored and the raid point recovery of the last answer.
          content->setLevel(m_status.level, m_raidPointRecover);
          popup->setContainer(content);
        }
      }
      return showPopup(popup, kPopupLevelUp);
    }
    case kStepVitalLimit: return openQuestPointPopup();
    case kStepItemDrop:
      if (set) openDropPopup(*set);
      return;
    case kStepGetKizuna: {
      const int amount = set ? set->deckSupportGetKizunaPoint : 0;
      const int old = m_kizuna.get();
      // The shown amount never passes what the cache holds: 900 shown and 50 gained with 930
      // cached gives 930, not 950.
      const int now = std::min(old + amount, cachedValue(CCBPartsContainerCommonGet::TYPE_KIZUNA));
      m_kizuna.set(now);
      showStatus(false);
      return openRewardPopup(kPopupKizuna, CCBPartsContainerCommonGet::TYPE_KIZUNA, amount, now, old);
    }
    case kStepChancePopup: {
      CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
      if (popup && set) {
        if (CCBPartsContainerQuestChanceConfirm* content = CCBPartsContainerQuestChanceConfirm::createFromCCB()) {
          MQuestChapter target;
          Data::QuestDataWork().getMQuestChapter(set->burstChapterId, &target);
          content->setDelegate(this);
          content->setStatus(target.chapterType == Work::QUEST_CHAPTER_TYPE_HIGH_BURST, target.vitalCost,
                             target.perExp, ZelvothTime::getTimeFromAPIFormatJST(set->burstToTime));
          popup->setContainer(content);
        }
      }
      return showPopup(popup, kPopupChance);
    }
    case kStepAreaClear: return openAreaClearPopup();
    default: engine::assertFailed("ポップアップじゃない");
  }
}

// Picks the popup for a drop by its type string and brings the shown count up to date first. The
// rewards that count up are capped by the cached value in the same way as the bond points in
// openPopup.
void CCBSceneQuestBattleZv::openDropPopup(const Work::Set& set) {
  const int amount = set.dropRewardCount;
  // A QUEST_CARD that completes the collection goes straight to the completion notice. A
  // NORMAL_CARD with the flag shows its card first; statePopup then sets m_cardCompleteShown and
  // calls back in here.
  if (isDrop(set, "QUEST_CARD") && set.dropQuestCardCompFlg) m_cardCompleteShown = true;
  if (m_cardCompleteShown && (isDrop(set, "QUEST_CARD") || isDrop(set, "NORMAL_CARD"))) {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
    if (popup) {
      if (CCBPartsContainerQuestCardComplete* content = CCBPartsContainerQuestCardComplete::createFromCCB()) {
        content->setData(quest()->chapterType, quest()->chapter.chapterSeq);
        popup->setContainer(content);
      }
    }
    return showPopup(popup, kPopupCardComplete);
  }
  if (isDrop(set, "QUEST_CARD") || isDrop(set, "NORMAL_CARD")) {
    const int cached = static_cast<int>(Data::CardDataWork().getIUserCardListAll().size());
    m_cards.set(std::min(cached, m_cards.get() + amount));
    showStatus(false);
    CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
    if (popup) {
      if (auto* content = dynamic_cast<CCBPartsContainerQuestGetCard*>(Util::loadCustomParts(
              "CCBPartsContainerQuestGetCard", CCBPartsContainerQuestGetCardBuilderLoader::loader()))) {
        content->setData(static_cast<unsigned>(set.dropRewardId), false);
        popup->setContainer(content);
      }
    }
    return showPopup(popup, kPopupCard);
  }
  if (isDrop(set, "NORMAL_GACHAP")) {
    const int old = m_status.gachaPoints;
    const int now = std::min(old + amount, cachedValue(CCBPartsContainerCommonGet::TYPE_GACHA_POINT));
    m_status.gachaPoints = now;
    return openRewardPopup(kPopupGachaPoint, CCBPartsContainerCommonGet::TYPE_GACHA_POINT, amount, now, old);
  }
  if (isDrop(set, "NORMAL_BP")) {
    const int old = m_status.bp;
    const int now = std::min(Work::MyUserWork().getNowPvpPoint(), old + amount);
    m_status.bp = now;
    showBpLamps(now);
    return openRewardPopup(kPopupBp, CCBPartsContainerCommonGet::TYPE_BP, amount, now, old);
  }
  if (isDrop(set, "NORMAL_QUEP")) {
    // The server sends the value after the drop, so the old one is worked out backwards: 30 after
    // a drop of 5 gives 25 before it.
    const int now = set.dropQuestPointAfterVital;
    m_questPoints = now;
    showStatus(true);
    return openRewardPopup(kPopupQuestPoint, CCBPartsContainerCommonGet::TYPE_QUEST_POINT, amount, now, now - amount);
  }
  if (isDrop(set, "NORMAL_COIN")) {
    const int old = m_coins.get();
    m_coins.set(std::min(old + amount, cachedValue(CCBPartsContainerCommonGet::TYPE_COIN)));
    showStatus(false);
    return openRewardPopup(kPopupCoin, CCBPartsContainerCommonGet::TYPE_COIN, amount, m_coins.get(), old);
  }
  if (isDrop(set, "NORMAL_KIZUNA")) {
    if (amount < 0) engine::assertFailed("不正な報酬値");
    const int old = m_kizuna.get();
    // A negative amount is reported and then counted as 0, so a bad drop cannot lower the shown
    // points.
    m_kizuna.set(std::min(old + std::max(0, amount), cachedValue(CCBPartsContainerCommonGet::TYPE_KIZUNA)));
    showStatus(false);
    return openRewardPopup(kPopupKizuna, CCBPartsContainerCommonGet::TYPE_KIZUNA, amount, m_kizuna.get(), old);
  }
  if (isDrop(set, "NORMAL_ITEM")) {
    CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
    // An item drop without a strengthening item shows the item itself. With one, the popup shows
    // the ranking points it brought and what is missing for the next reward.
    if (m_strengthenItemId < 1) {
      if (popup) {
        if (CCBPartsContainerItemGet* content = CCBPartsContainerItemGet::createFromCCB()) {
          content->setData(static_cast<unsigned>(set.dropRewardId), amount);
          popup->setContainer(content);
        }
      }
      return showPopup(popup, kPopupItem);
    }
    if (popup) {
      if (CCBPartsContainerMamonoGet* content = CCBPartsContainerMamonoGet::createFromCCB()) {
        const Work::StrengthenResult& strengthen = quest()->executeResult.strengthenResult;
        content->setData(strengthen.addRankingPoint, strengthen.nextRewardPoint);
        popup->setContainer(content);
      }
    }
    return showPopup(popup, kPopupRankingPoint);
  }
  if (isDrop(set, "CARD_BELOVED_POINT")) return openBelovedPopup();
  // An event item, or a drop the walk has no popup for: the walk goes on as after "進む".
  engine::assertFailed("不正なドロップ報酬ID");
  // No popup is open, so statePopup goes on in the next frame with the answer given here in place
  // of a button.
  m_popupType = kPopupNone;
  m_popupAnswer = kAnswerFirst;
}

// The shared popup for point rewards: kind chooses the look of the panel, type decides what the
// answer leads to. If the panel cannot be loaded, the popup still opens with its buttons.
void CCBSceneQuestBattleZv::openRewardPopup(int type, int kind, int amount, int now, int old) {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
  if (popup) {
    if (auto* content = dynamic_cast<CCBPartsContainerCommonGet*>(
            Util::loadCustomParts("CCBPartsContainerCommonGet", CCBPartsContainerCommonGetBuilderLoader::loader()))) {
      content->setData(static_cast<CCBPartsContainerCommonGet::eTYPE>(kind), amount, now, old);
      popup->setContainer(content);
    }
  }
  showPopup(popup, type);
}

void CCBSceneQuestBattleZv::openQuestPointPopup() {
  // Decides between three buttons for choosing an item and two that lead to the shop or home.
  // statePopup passes the same flag to popupOutcome, so the buttons and their meaning stay in
  // step.
  m_popupHasItems = Work::QuestWork::hasExpireQusetItem() || Work::QuestWork::hasQusetItem();
  // An earlier choice is dropped before the list is shown; -1 stands for no item chosen.
  m_selectedItemId = -1;
  m_selectedCount = 1;
  CCBPartsPopupMaster* popup =
      m_popupHasItems
          ? PopupUtil::tripleButtonPopup("使用する", "マイページ", "取り消し", "", PopupUtil::kMediumHeaderPopup, this)
          : PopupUtil::doubleButtonPopup("購買部", "マイページ", "", PopupUtil::kMediumHeaderPopup, this);
  if (popup) {
    popup->setTitleText("クエPがなくなりました");
    popup->setTitleVisible(true);
    popup->setTag(kQuestPointPopupTag);
    // The neutral button clears the choice instead of closing, so the popup must stay open when it
    // is pressed.
    if (m_popupHasItems) popup->setNeutralCloseFlag(false);
    if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(Util::loadCustomParts(
            "CCBPartsContainerQuestSelectItem", CCBPartsContainerQuestSelectItemBuilderLoader::loader()))) {
      content->setDelegate(this);
      content->setPopupMaster(popup);
      popup->setContainer(content);
      // Called once delegate, popup and container are linked. The argument tells the list whether
      // expiring items exist.
      content->initSetting(Work::QuestWork::hasExpireQusetItem());
    }
  }
  showPopup(popup, kPopupVitalLimit);
}

void CCBSceneQuestBattleZv::openAreaClearPopup() {
  Data::QuestGameData* held = quest();
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
  if (popup && held) {
    const std::vector<Work::Reward>& rewards = held->executeResult.questResult.chapterRewardList;
    // Chapter rewards take the place of the question about going on; the buttons are the same in
    // both cases.
    if (!rewards.empty()) {
      if (CCBPartsContainerQuestReward* content = CCBPartsContainerQuestReward::createFromCCB()) {
        content->setRewardLabel(rewards);
        popup->setContainer(content);
      }
    } else if (auto* content = dynamic_cast<CCBPartsContainerQuestMessage*>(Util::loadCustomParts(
                   "CCBPartsContainerQuestMessage", CCBPartsContainerQuestMessageBuilderLoader::loader()))) {
      // The area number shown is the current position and the one after it, for example 3 and 4.
      // Before the first boss the text asks about the boss fight instead.
      const std::string text = held->nextAreaIsFirstBoss
                                   ? std::string("ボス戦へ進みますか？")
                                   : engine::formatLine("次のエリアへ進みますか？\n%d　→　%d", m_areaPosition.get(),
                                                        m_areaPosition.get() + 1);
      content->setNormalData(text.c_str());
      popup->setContainer(content);
    }
  }
  showPopup(popup, kPopupAreaClear);
}

void CCBSceneQuestBattleZv::openBelovedPopup() {
  Data::QuestGameData* held = quest();
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kMediumHeaderPopup, this);
  if (popup && held) {
    const Work::CardBelovedUpResult& up = held->executeResult.questResult.cardBelovedUpResult;
    if (auto* content = dynamic_cast<CCBPartsContainerCardBelovedUp*>(Util::loadCustomParts(
            "CCBPartsContainerCardBelovedUp", CCBPartsContainerCardBelovedUpBuilderLoader::loader()))) {
      content->setData(up.userCardId, up.cardBelovedAnimationType, up.beforeCardBelovedPoint, up.afterCardBelovedPoint,
                       up.maxCardBelovedPoint, up.nextCardBelovedPointLimen, up.beforeCardBelovedOffenseBonus,
                       up.afterCardBelovedOffenseBonus, up.beforeCardBelovedDefenseBonus,
                       up.afterCardBelovedDefenseBonus);
      popup->setContainer(content);
    }
  }
  showPopup(popup, kPopupBeloved);
}

void CCBSceneQuestBattleZv::openErrorPopup() {
  // The server's own words win; without them the stored failure code is turned into a text.
  const std::string text = m_serverMessage.empty() ? Work::QuestWork::getApiErrorMessage(m_failureCode) : m_serverMessage;
  showPopup(PopupUtil::singleButtonPopup("閉じる", text.c_str(), PopupUtil::kSmallPopup, this), kPopupError);
}

void CCBSceneQuestBattleZv::openRankingRewardPopup() {
  Data::QuestGameData* held = quest();
  // Without the record there is nothing to show, so the walk simply goes on.
  if (!held) return setState(kStateStandby);
  const Work::StrengthenResult& strengthen = held->executeResult.strengthenResult;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
  if (popup) {
    // An empty list of next rewards means that none is left to reach, and the layout for a
    // completed list is used.
    const char* layout = strengthen.nextRewardList.empty() ? CCBPartsContainerMamonoRewardGet::kLayoutComplete
                                                           : CCBPartsContainerMamonoRewardGet::kLayout;
    if (CCBPartsContainerMamonoRewardGet* content = CCBPartsContainerMamonoRewardGet::createFromCCB(layout)) {
      content->setRankingPoint(strengthen.rewardPoint);
      if (!strengthen.rankingPointRewardList.empty()) content->setRewardList(strengthen.rankingPointRewardList);
      popup->setContainer(content);
    }
  }
  showPopup(popup, kPopupRankingReward);
}

// Nothing happens at the press itself: the answer is taken in endRemovePopupAnimation, once the
// popup has gone.
void CCBSceneQuestBattleZv::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {}
void CCBSceneQuestBattleZv::pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) {}

void CCBSceneQuestBattleZv::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // "取り消し" only clears the choice; the popup stays open.
  if (popup != m_popup.get() || !isQuestPointPopupWithItems()) return;
  if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer())) content->clearSelectedItem();
  m_selectedItemId = -1;
  m_selectedCount = 1;
}

void CCBSceneQuestBattleZv::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  // A late report from an earlier popup must not answer for the one that is open now.
  if (popup != m_popup.get()) return;
  const bool single = m_popupType == kPopupError || m_popupType == kPopupCardComplete;
  switch (type) {
    case PopupMasterTypes::kPositive: m_popupAnswer = kAnswerFirst; break;
    case PopupMasterTypes::kNegative: m_popupAnswer = kAnswerSecond; break;
    // The neutral button is the only one in a single-button popup and counts as its first answer;
    // elsewhere it means closed without a choice.
    case PopupMasterTypes::kNeutral: m_popupAnswer = single ? kAnswerFirst : kAnswerClosed; break;
    default: m_popupAnswer = kAnswerClosed; break;
  }
  m_popup.reset();
  // Cleared after the answer is stored, since statePopup reads the answer as soon as this is
  // false.
  m_popupOpen = false;
}

void CCBSceneQuestBattleZv::executeAreaClear() {
  Data::QuestGameData* held = quest();
  if (!held) return;
  AreaClearFacts facts;
  // These facts describe the area just cleared and must be read before the record is rebuilt
  // below, which describes the area after it.
  facts.decided = m_result;
  facts.zone = m_zone;
  facts.hadNextArea = held->hasNextArea;
  facts.lastNormalAreaCleared = held->lastNormalArea && held->userQuest.clearCount != 0;
  // The server has moved the player's current area: the record is built from the cache again.
  Data::GameDataManager::sharedManager()->setQuestGameData(held->chapterId, held->chapterType, false);
  // Fetched again because the call above may have replaced the record. The remaining facts are
  // meant for the new area.
  held = quest();
  facts.questPoints = Work::MyUserWork().getNowQuestPoint();
  facts.vitalCost = held->chapter.vitalCost;
  std::vector<MQuestArea> areas = Data::QuestDataWork().getMQuestAreaList(static_cast<int>(held->chapterId),
                                                                          static_cast<int>(held->chapterType));
  // The start area is the one with the lowest sequence number, not the lowest id: sequence 3, 1, 2
  // with ids 12, 10, 11 gives 10. Without areas it is 1.
  const int startArea = areas.empty() ? 1 : std::min_element(areas.begin(), areas.end(), [](const auto& a, const auto& b) {
                                                return a.seqNo < b.seqNo;
                                              })->questAreaId;
  facts.newAreaIsStartArea = static_cast<int>(held->areaNumber) == startArea;
  facts.newAreaHasBoss = held->area.questAreaType == kAreaTypeBoss && held->hasBoss;
  facts.newAreaHasBossStory = held->hasBossNovel;
  m_result = QuestWalkRules::areaClearResult(facts);
}

// Prepares the player's row and the quest record for the chance chapter that the current set
// names, then leaves the scene. The ids are copied first, because the set belongs to the held
// result, which the new record may replace.
void CCBSceneQuestBattleZv::enterChanceChapter() {
  Data::QuestGameData* held = quest();
  const Work::Set* set = m_steps.getCurSet();
  if (!held || !set) return setState(kStateStandby);
  const int targetId = set->burstChapterId;
  const int targetArea = set->burstQuestAreaId;
  Data::QuestDataWork quests;
  MQuestChapter target;
  quests.getMQuestChapter(targetId, &target);
  IUserQuest row;
  // Asked before a row is created, as the answer is passed on at the end to tell whether this is
  // the first visit.
  const bool hadRow = quests.getIUserQuest(targetId, &row);
  if (!hadRow) {
    std::vector<MQuestArea> areas = quests.getMQuestAreaList(targetId, target.chapterType);
    const std::string now = ZelvothTime::sharedTime()->getNowTimeAPIFormat();
    row = IUserQuest();
    row.chapterId = targetId;
    row.currentQuestAreaId = areas.empty() ? 1 : areas.front().questAreaId;
    row.questAreaType = areas.empty() ? kAreaTypeNormal : areas.front().questAreaType;
    // snprintf keeps the copy within the fixed field and ends it with a zero; a longer text would
    // be cut.
    std::snprintf(row.questAreaStartDatetime, sizeof row.questAreaStartDatetime, "%s", now.c_str());
    std::snprintf(row.insertDatetime, sizeof row.insertDatetime, "%s", now.c_str());
    std::snprintf(row.updateDatetime, sizeof row.updateDatetime, "%s", now.c_str());
    row.userId = Work::MyUserWork::getUserId();
    quests.setIUserQuest(row);
  }
  // Applies to new and existing rows: the visit starts in the area named by the set with no taps
  // done, and replaces any progress from an earlier visit.
  row.currentQuestAreaId = targetArea;
  row.tapCount = 0;
  quests.setIUserQuest(row);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Going from one chance zone to another keeps the chapter that was noted first, so the way back
  // still leads to the ordinary chapter.
  if (!QuestWalkRules::isChanceZone(m_zone)) {
    data->setQuestGameDataBeforeChapter(static_cast<int>(held->chapterId), static_cast<int>(held->chapterType));
  }
  data->setQuestGameData(static_cast<unsigned>(targetId), static_cast<Work::eQuestChapterType>(target.chapterType),
                         !hadRow);
  m_result = kResultNextArea;
  setState(kStateSceneOut);
}

// ---- presentation ----

void CCBSceneQuestBattleZv::startNoticeEffect(int id) {
  // A held button stops repeating here, so its presses do not run on through the notice.
  stopRepeat();
  int number = 0;
  switch (id) {
    case 0: number = 111; break;
    // The clear text depends on the zone: 142 in the plain chance zone, 144 in the higher one and
    // 121 elsewhere.
    case 1: number = m_zone == kZoneMagicalChance ? 142 : m_zone == kZoneSuperMagicalChance ? 144 : 121; break;
    case 2: number = 131; break;
    case 3: {
      // The chance zone's entry: its chapter's type names the effect; other types show none.
      const Work::Set* set = m_steps.getCurSet();
      MQuestChapter target;
      if (set) Data::QuestDataWork().getMQuestChapter(set->burstChapterId, &target);
      if (target.chapterType == Work::QUEST_CHAPTER_TYPE_BURST) number = 141;
      if (target.chapterType == Work::QUEST_CHAPTER_TYPE_HIGH_BURST) number = 143;
      break;
    }
    case 4: number = 151; break;
    case 5: number = 161; break;
    default: break;
  }
  const Effect* effect = effectOf(number);
  // With nothing to play m_noticeRunning is not raised, so the waiting state opens its popup
  // without an effect.
  if (!effect || !m_effectNode) return;
  m_effectNode->removeAllChildren();
  auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", effect->layout, CCBPartsBasicAnimBuilderLoader::loader()));
  if (!anim) return engine::errorLine(std::string("CCBSceneQuestBattleZv: no effect layout ") + effect->layout);
  anim->setTag(number);
  anim->setDelegate(this);
  anim->setPositionY(effect->height);
  m_effectNode->addChild(anim);
  // Raised before playing, so a completion reported during the call is not overwritten.
  m_noticeRunning = true;
  anim->playAnimation("Default Timeline");
}

void CCBSceneQuestBattleZv::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* /*name*/) {
  if (!anim) return;
  // The cut-in and the notices share this callback, and the tag tells which wait has ended. The
  // cut-in part is hidden, not removed; the next cut-in empties its node.
  if (anim->getTag() == kCutInEffect) {
    m_cutInRunning = false;
    if (m_cutInEffectNode) m_cutInEffectNode->setVisible(false);
    return;
  }
  m_noticeRunning = false;
  const Effect* effect = effectOf(anim->getTag());
  if (effect && effect->emptiedAfter && m_effectNode) {
    // The delegate is cut before the part is removed, so nothing more is reported while it goes.
    anim->setDelegate(nullptr);
    m_effectNode->removeAllChildren();
  }
}

void CCBSceneQuestBattleZv::startCutInEffect() {
  if (!m_cutInEffectNode) return;
  // Takes away the part of the previous cut-in, which was only hidden when it ended.
  m_cutInEffectNode->removeAllChildren();
  auto* cutIn =
      dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", "CCBPartsQuestCoverCutin", CCBPartsBasicAnimBuilderLoader::loader()));
  if (!cutIn) return engine::assertFailed("カットインのccbiがない");
  CCNode* holder = cutIn->getChildByTag(kCutInCharaTag);
  if (!holder) engine::assertFailed("カットインキャラのノードが無い");
  // The character of the deck member the next set names, else the first member.
  const Work::Set* next = m_steps.getNextSet();
  int characterId = 0;
  Data::CardDataWork cards;
  IUserCard userCard;
  MCard card;
  // All three lookups must succeed: there is a next set, the player owns the card it names, and
  // that card has a master row. Otherwise the mismatch is reported and the first deck member
  // stands in, if there is one.
  if (next && cards.getIUserCard(&userCard, next->deckSupportUserCardId) && cards.getMCard(&card, userCard.cardId)) {
    characterId = card.characterId;
  } else {
    const char* const mismatch = "カットインキャラ不整合です。deckSupportUserCardIdのキャラがデッキにいません";
    engine::errorLine(std::string("不整合: ") + mismatch);
    LogController::showMessageBox(mismatch, "不整合");
    if (!m_deckCharacterIds.empty()) characterId = m_deckCharacterIds.front();
  }
  if (holder && characterId > 0) {
    if (CCBPartsCommonChara* chara = dynamic_cast<CCBPartsCommonChara*>(
            Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()))) {
      chara->setCharacterFromMaster(characterId, kCutInCostume, kCutInPose,
                                    getCharaStandImageDefaultFace(0, characterId, kCutInCostume, kCutInPose), false,
                                    false);
      holder->addChild(chara);
    }
    std::vector<MVoice> voices;
    if (Data::VoiceDataWork().getMVoiceListAtCategory(&voices, characterId, kCutInVoiceCategory)) {
      // Slot 0 changes with the character of the cut-in. It must be filled before playVoice(0) at
      // the end.
      m_voices[0] = voices.front().voicePath;
    }
  }
  cutIn->setTag(kCutInEffect);
  cutIn->setDelegate(this);
  m_cutInEffectNode->addChild(cutIn);
  m_cutInEffectNode->setVisible(true);
  m_cutInRunning = true;
  cutIn->playAnimation("Default Timeline");
  playVoice(0);
}

void CCBSceneQuestBattleZv::startAvatarAction(int action) {
  if (!m_avatar) return;
  // In chance zones the three attacks become the one chance attack. The voice is not affected, as
  // the caller plays it by the original action.
  if (QuestWalkRules::isChanceZone(m_zone) && action >= 1 && action <= 3) action = 7;
  // The mark left by onCmdCancelPoint holds for one action: it is read and cleared here, so only
  // the action right after the cut gets the short form.
  const bool cutShort = m_lastAttackCutShort;
  m_lastAttackCutShort = false;
  CCBPartsQuestAvatar::AnimId anim = CCBPartsQuestAvatar::kAnimStandby;
  int sound = -1;
  switch (action) {
    case 1:
      // The attack numbers run against the action numbers: action 1 plays Attack03 and action 3
      // plays Attack01. For action 1 the sound is id 2, or id 4 in the short form.
      anim = cutShort ? CCBPartsQuestAvatar::kAnimShortAttack03 : CCBPartsQuestAvatar::kAnimAttack03;
      sound = cutShort ? 4 : 2;
      break;
    case 2:
      anim = cutShort ? CCBPartsQuestAvatar::kAnimShortAttack02 : CCBPartsQuestAvatar::kAnimAttack02;
      sound = cutShort ? 3 : 1;
      break;
    case 3:
      anim = CCBPartsQuestAvatar::kAnimAttack01;
      sound = 0;
      break;
    case 4: anim = CCBPartsQuestAvatar::kAnimFatigueIn; break;
    case 5: anim = CCBPartsQuestAvatar::kAnimHappyIn; break;
    case 6: anim = CCBPartsQuestAvatar::kAnimFatigueOut; break;
    case 7:
      anim = CCBPartsQuestAvatar::kAnimChanceAttack;
      sound = 4;
      break;
    default: break;
  }
  // Set before the animation starts. The states that wait for the avatar end when its completion
  // callback clears this; an unknown action plays the idle animation and keeps nobody waiting.
  m_avatarActing = anim != CCBPartsQuestAvatar::kAnimStandby;
  m_cancelInputOpen = false;
  m_attackCutShort = false;
  m_avatar->playAnimation(anim);
  if (sound >= 0) playAvatarSound(sound);
  const bool attack = (action >= 1 && action <= 3) || action == 7;
  if (attack && !m_enemies.empty() && m_avatar->getEnemyNode()) {
    // The enemies take turns: with three of them the indexes run 0, 1, 2, 0. The counter is not
    // reset between attacks.
    CCBPartsQuestEnemyZv* enemy = m_enemies[m_nextEnemy++ % m_enemies.size()].get();
    // A node may have only one parent. With a single enemy it is still hanging there from the last
    // attack, so it is taken out before it is added again.
    enemy->removeFromParent();
    enemy->setTag(kEnemyTag);
    m_avatar->getEnemyNode()->removeChildByTag(kEnemyTag);
    m_avatar->getEnemyNode()->addChild(enemy);
    enemy->playAnimation();
  }
}

void CCBSceneQuestBattleZv::playVoice(int slot) {
  // Slots 9 and up hold sound files of the avatar and go through playAvatarSound, so they are
  // refused here.
  if (slot < 0 || slot > 8) return engine::assertFailed("不正なボイスID");
  if (m_voices[slot].empty()) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAdx2(m_voices[slot].c_str());
}

void CCBSceneQuestBattleZv::playAvatarSound(int id) {
  if (id < 0 || id > 4) return engine::assertFailed("不正なアバターSEIDだよ");
  SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
  // One avatar sound at a time: a quick next attack ends the previous sound. A negative id means
  // that none has been played yet, so there is no valid handle to stop.
  if (m_avatarSoundId >= 0) audio->stopEffect(m_avatarSoundHandle);
  m_avatarSoundId = id;
  m_avatarSoundHandle = audio->playEffect(m_voices[kAvatarSoundSlot + id].c_str());
}

void CCBSceneQuestBattleZv::playButtonEffect(const char* timeline) {
  if (m_buttonEffect) m_buttonEffect->playAnimation(timeline);
}

// Puts another deck member into the left or right frame, taking turns between the sides, and marks
// the two shown members among the card nodes.
void CCBSceneQuestBattleZv::changeSideFrame() {
  if (m_sideSliding || m_deckUserCardIds.empty()) return;
  const int side = m_sideTurn;
  m_sideTurn = 1 - m_sideTurn;
  const int count = static_cast<int>(m_deckCharacterIds.size());
  // The deck is known not to be empty here, because both lists are filled together; an empty one
  // would make this a division by zero.
  int member = static_cast<int>(engine::lrand48() % count);
  // Moves on from the drawn member to the next one that is not shown: with five members, 2 and 3
  // shown and 2 drawn, it goes through 3 to 4. The count of tries ends the search when everyone is
  // already shown.
  for (int tries = 0; tries < count && (member == m_sideShown[0] || member == m_sideShown[1]); ++tries) {
    member = (member + 1) % count;
  }
  if (member == m_sideShown[0] || member == m_sideShown[1]) return;
  m_sideShown[side] = member;
  CCNode* frame = side == 0 ? m_cardCharaLNode.get() : m_cardCharaRNode.get();
  if (!frame) return;
  frame->removeAllChildren();
  if (CCBPartsCommonChara* chara = dynamic_cast<CCBPartsCommonChara*>(
          Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()))) {
    const int characterId = m_deckCharacterIds[member];
    chara->setCharacterFromMaster(characterId, kCutInCostume, kCutInPose,
                                  getCharaStandImageDefaultFace(0, characterId, kCutInCostume, kCutInPose), false, false);
    frame->addChild(chara);
  }
  for (size_t i = 0; i < m_cardSelectNodes.size(); ++i) {
    if (m_cardSelectNodes[i]) {
      m_cardSelectNodes[i]->setVisible(static_cast<int>(i) == m_sideShown[0] || static_cast<int>(i) == m_sideShown[1]);
    }
  }
}

// Builds the bond animation for the values of the last answer. If a part of it fails,
// m_belovedAnime stays empty and stateNoticeEffect opens the bond popup instead.
bool CCBSceneQuestBattleZv::prepareBelovedAnime() {
  if (m_belovedAnime) {
    m_belovedAnime->removeFromParent();
    m_belovedAnime.reset();
  }
  if (!m_nodeCardBelovedUp) return false;
  const Work::CardBelovedUpResult& up = quest()->executeResult.questResult.cardBelovedUpResult;
  CCBPartsCardBelovedUpAnime* anime = CCBPartsCardBelovedUpAnime::createFromCCB();
  if (!anime) return false;
  if (!anime->createCard(up.userCardId)) return false;
  anime->setPoints(up.beforeCardBelovedPoint, up.afterCardBelovedPoint, up.maxCardBelovedPoint);
  if (!anime->initBelovedUpAnimation(up.cardBelovedAnimationType, true)) return false;
  anime->setDelegate(this);
  // Kept out of sight from the answer until the first notice, when it is played.
  anime->setVisible(false);
  m_nodeCardBelovedUp->addChild(anime);
  m_belovedAnime.reset(anime);
  return true;
}

void CCBSceneQuestBattleZv::endCardBelovedAnime() { m_belovedEnded = true; }

// ---- input ----

void CCBSceneQuestBattleZv::registerPress() {
  // Presses in other states are dropped, so a touch during a popup or a request does not trigger
  // the next attack later.
  if (m_state != kStateStandby && m_state != kStateAttack && m_state != kStateFatigueWait) return;
  m_advancePressed = true;
  if (m_cancelInputOpen) {
    // The first press after the avatar opened its cancel window marks the attack as one that may
    // be cut short. The window is closed with it, so further presses add nothing.
    m_pressedInCancel = true;
    m_cancelInputOpen = false;
  }
}

void CCBSceneQuestBattleZv::startRepeat() {
  // Several places start the repeat, such as the button, auto and a popup answered by itself; the
  // flag keeps the timer from being scheduled twice.
  if (m_repeating) return;
  m_repeating = true;
  schedule(schedule_selector(&CCBSceneQuestBattleZv::repeatPress), kPressRepeatSeconds);
}

void CCBSceneQuestBattleZv::stopRepeat() {
  if (!m_repeating) return;
  m_repeating = false;
  unschedule(schedule_selector(&CCBSceneQuestBattleZv::repeatPress));
}

void CCBSceneQuestBattleZv::repeatPress(float /*dt*/) { registerPress(); }

void CCBSceneQuestBattleZv::onPressedNextButton(CCObject* /*sender*/, CCControlEvent event) {
  const bool down = (event & CCControlEventTouchDown) != 0;
  const bool upInside = (event & CCControlEventTouchUpInside) != 0;
  const bool up = upInside || (event & CCControlEventTouchUpOutside) != 0;
  if (down) {
    // Remembered beyond the press itself: popups read it to answer themselves and to keep the
    // repeat going.
    m_advanceHeld = true;
    if (m_state == kStateStandby || m_state == kStateAttack || m_state == kStateCutin) {
      playButtonEffect("PushingAdvance");
      registerPress();
      startRepeat();
    } else if (m_state == kStateFatigueWait) {
      playButtonEffect("PushRecovery");
      // At the recovery prompt one press is enough to open the popup, so no repeat is started.
      registerPress();
    }
    return;
  }
  // Letting go outside the button also ends the hold; without that the walk would go on as if it
  // were still pressed.
  if (!up) return;
  m_advanceHeld = false;
  switch (m_state) {
    case kStatePopup:
      playButtonEffect(m_popupType == kPopupVitalLimit ? "NormalRecovery" : "NormalAdvance");
      stopRepeat();
      break;
    case kStateCardBelovedUp:
      playButtonEffect("NormalAdvance");
      stopRepeat();
      // A release on the button skips a running bond animation, while one outside it does not.
      if (upInside && m_belovedAnime && m_belovedAnime->isPlaying()) m_belovedAnime->skipAnimation();
      break;
    default:
      playButtonEffect("NormalAdvance");
      stopRepeat();
      break;
  }
  // Letting go ends only the hand's repeat. With auto on it is started again at once.
  if (isAutoOn()) startRepeat();
}

void CCBSceneQuestBattleZv::pressedAutoBtn(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  const bool on = !data->isQuestAutoFlag();
  // The flag lives in the shared game data, which isAutoOn reads, and not in this layer. It is
  // changed before the look is refreshed, because showAutoLook reads it.
  data->setQuestAutoFlag(on);
  showAutoLook();
  SimpleAudioEngine::sharedEngine()->playEffect("se_1000.mp3");
  if (on) {
    playButtonEffect("PushingAdvance");
    // The walk starts with this touch and does not wait for the first tick of the repeat.
    registerPress();
    startRepeat();
    return;
  }
  playButtonEffect("NormalAdvance");
  stopRepeat();
}

// ---- delegates ----

void CCBSceneQuestBattleZv::onQuestAvatarAnimationCompleted(CCBPartsQuestAvatar::AnimId /*id*/) { m_avatarActing = false; }

// Opens the window in which a press counts towards cutting the attack short; starting another
// action closes it.
void CCBSceneQuestBattleZv::onCmdCancelInput() { m_cancelInputOpen = true; }

void CCBSceneQuestBattleZv::onCmdCancelPoint() {
  const int step = m_steps.getCurStep();
  // Only the two smaller attacks can be cut, and only after a press in the window. The largest
  // plays to its end.
  if (!m_pressedInCancel || (step != kStepAttackMin && step != kStepAttackMid)) return;
  // The next attack starts at once, with the short form of its animation.
  m_attackCutShort = true;
  m_lastAttackCutShort = true;
  // The avatar counts as finished although its animation is still running, so standby can start
  // the next attack, whose animation replaces it.
  m_avatarActing = false;
  setState(kStateStandby);
}

// Called by the item list of the quest point popup. statePopup checks the id when the popup has
// closed, and stateApiItemUseStart sends id and count.
void CCBSceneQuestBattleZv::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedCount = count;
}

void CCBSceneQuestBattleZv::endQuestItemTime() {
  // The beginner period's end brings back the full cost.
  if (!QuestWalkRules::isTimedZone(m_zone)) {
    // Stored negative, since runAttack adds the cost to the points: a chapter cost of 5 becomes
    // -5.
    if (Data::QuestGameData* held = quest()) m_tapCost = -held->chapter.vitalCost;
    return;
  }
  if (m_popupOpen) return;
  // Decided before the popup opens. statePopup keeps it unless the outcome of the popup brings a
  // result of its own.
  m_result = kResultChapterThumbnails;
  showPopup(PopupUtil::singleButtonPopup("閉じる", "制限時間に達しました。クエストTOPに戻ります。", PopupUtil::kSmallPopup, this),
            kPopupError);
  setState(kStatePopup);
}

void CCBSceneQuestBattleZv::endChanceTimeLimit() {}

// A tap on the tutorial button leaves for home, whatever step it reports.
void CCBSceneQuestBattleZv::tutorialButtonTapped(int /*step*/) { leaveTo(kSceneHome); }
