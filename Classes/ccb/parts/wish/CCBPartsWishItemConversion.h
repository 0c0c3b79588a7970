// @file The materials going into a creation: up to 18 icons with their counts in one of three
// arrangements chosen by the number of materials, and a sound one second after filling.
#pragma once

#include <array>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishChallengeArrangements.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsWishItemConversionItem;

class CCBPartsWishItemConversion : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishItemConversion";
  static constexpr const char* kFlushSe = "se_event_wish_create_001.mp3";
  static constexpr float kFlushSeDelaySeconds = 1.0f;
  static constexpr int kItems = WishChallengeArrangements::kConversionPlaces;

  static CCBPartsWishItemConversion* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishItemConversion* createFromCCB();
  ~CCBPartsWishItemConversion() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsWishItemConversionItem".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // On a tall screen the icon node stands 32 points higher.
  void onEnter() override;

  // Hides every icon, runs the arrangement of the material count and fills the first 18 materials
  // into the arrangement's places in order; the sound follows one second later.
  void setData(const std::vector<Data::TWishChallengeSelectItem>* items);
  void playFlushSe(float delta = 0);

  CCNode* getIconNode() const { return m_iconNode.get(); }
  CCBPartsWishItemConversionItem* getItem(int place) const;  // 0 to 17
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCNode> m_iconNode;
  std::array<engine::RetainPtr<CCBPartsWishItemConversionItem>, kItems> m_items;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  bool m_tallShiftDone { false };
};

class CCBPartsWishItemConversionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishItemConversionBuilderLoader, CCBPartsWishItemConversion,
                                                   CCNodeLoader> {};
