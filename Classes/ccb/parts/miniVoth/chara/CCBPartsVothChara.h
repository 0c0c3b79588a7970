// @file The mini character as screens use it: a gimmick in one or two directions, blinking, automatic faces, the layout cache and the download of missing resources.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMojiDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaBase.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaBaseDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaSerif.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaSerifDelegate.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/master/minivoth/MMinivothGimmick.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCharaParamUpMoji;

namespace Work {
class DownloadVothCharaWork;
}

// Wraps one renderer at a time and swaps it when the action or the direction changes; Idle
// facing FR and FL and Walk facing FR, FL, BR and BL are kept once read. While the character's
// resources download, gimmick, costume and direction calls only store their values. GL thread.
class CCBPartsVothChara : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBPartsVothCharaBaseDelegate,
                          public SoundManagerForAdx2Delegate,
                          public CCBPartsCharaParamUpMojiDelegate,
                          public CCBPartsBasicAnimDelegate,
                          public CCBPartsVothCharaSerifDelegate,
                          public Work::DownloadVothCharaWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothChara";
  static constexpr int kIdleGimmickId = 1;
  static constexpr int kCacheSlots = 6;
  static constexpr int kTagMojiAnime = 2;
  // A voice action ends this long after both its voice and its balloon have finished.
  static constexpr float kVoiceEndDelay = 1.0f;
  static constexpr float kCommunicationCheckInterval = 60.0f;
  static constexpr int kCommunicationRunning = 1;
  static constexpr int kTagVoiceEnd = 9101;

  static CCBPartsVothChara* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothChara* createFromCCB();
  ~CCBPartsVothChara() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) override;

  // CCBPartsVothCharaBaseDelegate
  void endAnimVothChara(const char* timelineName) override;
  void callbackChangeCostume() override;
  // SoundManagerForAdx2Delegate: only the end of the voice this part asked for counts.
  void finishSoundAdx2WithFileName(int soundId, std::string fileName) override;
  // CCBPartsCharaParamUpMojiDelegate: the numbers go on their own; nothing waits on them.
  void endCharaMojiAnimeCommunicationComp() override {}
  void endCharaMojiAnimeLevelUp() override {}
  // CCBPartsBasicAnimDelegate
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  // CCBPartsVothCharaSerifDelegate
  void endSerifMessage() override;
  // Work::DownloadVothCharaWorkDelegate
  void getResourceCharacterCallback(int characterId) override;
  void getResourceCharacterCallbackError(int characterId) override;
  void callbackDownloadVothCharaWorkError(int code, std::string message) override;

  void setDelegate(CCBPartsVothCharaDelegate* delegate) { m_delegate = delegate; }
  CCBPartsVothCharaDelegate* getDelegate() const { return m_delegate; }

  void setCharacter(int minivothCharacterId, int gimmickId, bool absent);
  void setGimmickId(int gimmickId, int first, int second);
  void setGimmickIdForAnimVector(int gimmickId, int direction);
  void setGimmickData(const MMinivothGimmick* gimmick, int first, int second);
  void setGimmickDataForAnimVector(const MMinivothGimmick* gimmick, int direction);
  void setAnimVector(int direction);
  // The shown direction; none before a renderer exists.
  int getAnimVector() const;
  void setCostume(int costumeItemId);
  void setCostumeForDressRoom(int costumeItemId);
  void setFace(int faceType, bool blink);
  int getFaceType() const;
  void setEnableFaceCallback(bool enable);
  void playAnimation(const char* name);
  void replayAnimation();
  std::vector<std::string> GetAnimationNameList() const;
  // The renderer's face position, (0, 110) without a renderer.
  CCPoint getFacePosition() const;
  // The parameter-up numbers of "ccbNodeMojiAnime_" (tag 2), made on first use with this part as
  // their delegate; null when the node or the layout is missing.
  CCBPartsCharaParamUpMoji* getCharaMojiAnime();
  // ---- voices and balloon
  void setVothVoiceIdList(std::vector<int> voiceIds) { m_voiceIds = std::move(voiceIds); }
  void startVoiceAction();
  void playRandomVoiceAction(CCBPartsVothCharaSerif::eType type);
  // False for id 0 or a missing voice row.
  bool playVothVoiceAction(int minivothCharacterVoiceId, CCBPartsVothCharaSerif::eType type);
  void playAbsentVoiceAciton();
  void playMessage(CCBPartsVothCharaSerif::eType type, const char* text);
  void closeMessage();
  bool isVoiceActionPlaying() const { return m_voicePlaying; }
  CCBPartsVothCharaSerif* getSerif() const { return m_serif.get(); }

  // ---- communication effects
  void startCommunicationEffect();
  void updateCommunicationEffect();
  // Runs updateCommunicationEffect every 60 s until the part leaves the screen.
  void setCommunicationStatusCheckTimer();
  void setCommunicationClearEffect();
  void setCommunicationStartEffect(std::string layoutName);
  bool isCommunicationCheckRunning() const { return m_communicationCheck; }
  CCNode* getEffectNode() const { return m_nodeEffect.get(); }

  // Set by the communication panel after a random gimmick: the next ending plays Idle again.
  void setReturnToIdle(bool on) { m_returnToIdle = on; }

  // Shown state, for screens and tests.
  CCBPartsVothCharaBase* getCharaBase() const { return m_base.get(); }
  const std::string& getLayoutName() const { return m_layoutName; }
  bool isWaitingDownload() const { return m_waitingDownload; }
  bool isAutoChangeFace() const { return m_autoChangeFace; }
  int getGimmickId() const { return m_gimmickId; }
  int getCostume() const { return m_costumeItemId; }
  int getMinivothCharacterId() const { return m_chara.minivothCharacterId; }
  CCNode* getAbsentNode() const { return m_nodeAbsent.get(); }
  CCNode* getCharaNode() const { return m_nodeChara.get(); }
  CCNode* getSerifNode() const { return m_nodeSerif.get(); }

 private:
  bool changeCharaCcbi(const std::string& action, int first, int second, const std::string& timeline);
  CCBPartsVothCharaBase* rendererFor(const std::string& action, int first, const std::string& layout);
  void createRenderer();
  void showAbsent(bool absent);
  void startTimers(float delay);
  void setEyesLoop();
  void closeEyes();
  void openEyes();
  void setAutoChangeFace(int next);
  void autoChangeFace();
  void autoChangeFaceEnd();
  void checkVoiceEnd();
  void endVoiceAction();
  void communicationCheck(float dt);
  CCBPartsVothCharaDelegate* takeDelegate();
  void errorSetChara(int minivothCharacterId);
  void errorSetAnim(int gimmickId);
  void errorCharaCcbiLoad(const std::string& name, int first, int second);
  void errorSetCostume(int costumeItemId);

  engine::RetainPtr<CCNode> m_nodeChara;
  engine::RetainPtr<CCNode> m_nodeSerif;
  engine::RetainPtr<CCNode> m_nodeEffect;
  engine::RetainPtr<CCNode> m_nodeAbsent;
  engine::RetainPtr<CCNode> m_nodeMojiAnime;
  engine::RetainPtr<CCBPartsVothCharaBase> m_base;
  engine::RetainPtr<CCBPartsVothCharaBase> m_cache[kCacheSlots];
  engine::RetainPtr<CCNode> m_blinkHolder;
  engine::RetainPtr<CCNode> m_faceHolder;
  CCBPartsVothCharaDelegate* m_delegate { nullptr };

  float m_eyesCloseWait[3] {};
  float m_eyesOpenWait { 0 };
  float m_autoChangeFaceWait { 5.0f };
  float m_autoChangeFaceEndWait { 1.5f };

  MMinivothCharacter m_chara;
  MMinivothGimmick m_gimmick;
  int m_gimmickId { 0 };
  int m_costumeItemId { 0 };
  int m_first { 0 };
  int m_second { 4 };
  bool m_absent { false };
  std::string m_action;
  std::string m_timeline;
  std::string m_layoutName;
  std::vector<std::string> m_timelineNames;
  bool m_autoChangeFace { false };
  bool m_returnToIdle { false };

  std::vector<int> m_voiceIds;
  bool m_voicePlaying { false };
  int m_soundId { -1 };
  std::string m_voiceFile;
  int m_faceBeforeVoice { 1 };
  bool m_soundFinished { false };
  bool m_serifFinished { false };
  engine::RetainPtr<CCBPartsVothCharaSerif> m_serif;
  bool m_serifMoved { false };
  bool m_communicationCheck { false };

  std::unique_ptr<Work::DownloadVothCharaWork> m_download;
  bool m_waitingDownload { false };
  int m_downloadCharacterId { 0 };
  int m_downloadGimmickId { 0 };
  bool m_downloadAbsent { false };
};

class CCBPartsVothCharaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaBuilderLoader, CCBPartsVothChara, CCNodeLoader> {
};
