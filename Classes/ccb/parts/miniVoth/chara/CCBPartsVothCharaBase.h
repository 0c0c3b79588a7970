// @file One pose of a mini character: fifteen body part sprites and a face placed from its parts list and drawn from its sprite sheets.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaBaseDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaPartsList.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaRecords.h"
#include "data/master/minivoth/MMinivothCharacterFace.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"

class CCBAnimationManager;

// One instance shows one layout file (one action in one or two directions); its timelines
// animate the part sprites. Any sprite may be missing from a layout and is then skipped. The
// owner sets itself as delegate right after creation and clears the link before it goes.
class CCBPartsVothCharaBase : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate {
 public:
  using ParameterData = VothCharaParameterData;
  using CharaPartsData = VothCharaPartsData;

  static constexpr const char* kLayout = "CCBPartsVothCharaBase";
  static constexpr int kPartCount = VothCharaPartsData::kPartCount;
  static constexpr int kSittingGimmickId = 3;
  static constexpr int kTriggerCount = 5;
  // Costume offset part types: frontHut, backHut, the head suffix.
  static constexpr int kOffsetFrontHut = 1;
  static constexpr int kOffsetBackHut = 2;
  static constexpr int kOffsetHeadSuffix = 3;

  static CCBPartsVothCharaBase* create(CCNode* parent, CCBReader* reader);
  // The default layout "CCBPartsVothCharaBase"; null when it cannot be read.
  static CCBPartsVothCharaBase* createFromCCB();
  // Another layout of this class; null when it cannot be read.
  static CCBPartsVothCharaBase* createFromCCB(const std::string& layoutName);
  ~CCBPartsVothCharaBase() override;

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsVothCharaBaseDelegate* delegate) { m_delegate = delegate; }

  // Shows the parameters; false (nothing redrawn) when the gimmick row or the parts entry is
  // missing.
  bool setCharacter(const ParameterData* parameter);
  const ParameterData& getParameterData() const { return m_parameter; }
  ParameterData& editParameterData() { return m_parameter; }

  // A timeline of the layout becomes current and runs; any other name runs the default one.
  void playAnimation(const char* name);
  void replayAnimation();
  void playDefaultAnimation();
  const std::vector<std::string>& GetAnimationNameList() const { return m_timelineNames; }

  // Ignored while a timeline holds the eyes.
  void setFace(int faceType, bool blink);
  void openEyes();
  void closeEyes();
  void setRequestCostumeItemId(int costumeItemId) { m_parameter.requestCostumeItemId = costumeItemId; }
  CCPoint getFaceOffsetPosition() const;
  // The first face row of that type, else the default face row.
  void getFaceData(int faceType, MMinivothCharacterFace* out) const;

  // Shown state, for the owner and tests.
  CCSprite* getPartSprite(int partIndex) const;
  CCSprite* getFaceSprite() const { return m_face.get(); }
  bool isEyesHeld() const { return m_eyesHeld; }
  bool isBlinkEnabled() const { return m_parameter.blinkEnabled; }
  const std::string& getShownFaceImage() const { return m_faceImage; }
  // The first, second and last timelines of the layout (empty when it has none).
  std::string timelineAt(size_t index) const;
  std::string lastTimeline() const;

 private:
  void readPartsDataPlist();
  const CharaPartsData* GetCharaPartsData();
  void loadHeadSuffix();
  void loadFaceRows();
  void showParts(const CharaPartsData& entry);
  void showHats();
  void changeFace(int faceType, bool blink);
  void changeEyes(bool open);
  void showFace(bool closed);
  void refreshTimelineNames();
  void startSittingDelay();
  void runLastTimeline();

  // Timeline callbacks.
  void openEyesTrigger(CCNode* sender);
  void closeEyesTrigger(CCNode* sender);
  void costumeChange(CCNode* sender);
  template <int N>
  void faceTrigger(CCNode* sender);
  template <int N>
  void voiceTrigger(CCNode* sender);
  void playFaceTrigger(int index);
  void playVoiceTrigger(int index);

  engine::RetainPtr<CCSprite> m_parts[kPartCount];
  engine::RetainPtr<CCSprite> m_face;
  engine::RetainPtr<CCNode> m_delayNode;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  CCBPartsVothCharaBaseDelegate* m_delegate { nullptr };
  ParameterData m_parameter;
  bool m_shown { false };
  std::vector<std::string> m_timelineNames;
  VothCharaPartsList m_partsList;
  bool m_hasHeadSuffix { false };
  std::string m_headSuffix;
  std::vector<MMinivothCharacterFace> m_faceRows;
  MMinivothCharacterFace m_defaultFace;
  MMinivothCharacterFace m_currentFace;
  std::string m_faceImage;
  bool m_eyesHeld { false };
  int m_faceTriggerTypes[kTriggerCount] {};
  int m_voiceTriggerIds[kTriggerCount] {};
};

class CCBPartsVothCharaBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaBaseBuilderLoader, CCBPartsVothCharaBase,
                                                   CCNodeLoader> {};
