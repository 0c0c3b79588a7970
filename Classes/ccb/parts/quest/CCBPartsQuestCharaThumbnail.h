// @file The leader card's round thumbnail of the quest fights: the card picture cut by the quest mask, the frame of its attribute and, on a bond burst, the animated frame.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

namespace Data {
struct DetailCardData;
}
class CCBPartsKizunaFrameanime;
class CCMaskSprite;
class CCSprite;

// The masked picture is drawn into a render texture, which the app loses in the background;
// while on the scene the thumbnail rebuilds it on "event_come_to_foreground".
class CCBPartsQuestCharaThumbnail : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kMaskImage = "ui_quest_chara_mask.png";
  static constexpr const char* kForegroundNotification = "event_come_to_foreground";
  // The frame width the mask is drawn for.
  static constexpr float kMaskWidth = 65;

  static CCBPartsQuestCharaThumbnail* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsQuestCharaThumbnail"; null when it cannot be read.
  static CCBPartsQuestCharaThumbnail* createFromCCB();
  ~CCBPartsQuestCharaThumbnail() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  // The frame of a card attribute (1 rose, 2 lily, 3 sun); null for another attribute, whose
  // card keeps the layout's frame.
  static const char* frameImage(int attribute);

  void createCardWithUserCardIdToDetailCardData(const char* userCardId);
  // Nothing for a null detail.
  void createCardWithDetailCardData(const Data::DetailCardData* detail);
  // Replaces the masked picture with a new one of the image path.
  virtual void setMask();
  void resetMask(CCObject* sender = nullptr);
  void setGrayOut(bool gray);
  void setKizunaBurst(bool on);

  const std::string& getImagePath() const { return m_imagePath; }
  CCMaskSprite* getMaskSprite() const { return m_maskSprite.get(); }
  CCNode* getNodeMask() const { return m_nodeMask.get(); }
  CCSprite* getFrameImage() const { return m_frameImage.get(); }
  CCBPartsKizunaFrameanime* getKizunaFrame() const { return m_kizunaFrame.get(); }
  bool isKizunaBurst() const { return m_kizunaBurst; }

 private:
  std::string m_imagePath;
  engine::RetainPtr<CCMaskSprite> m_maskSprite;
  engine::RetainPtr<CCBPartsKizunaFrameanime> m_kizunaFrame;
  bool m_kizunaBurst { false };

  engine::RetainPtr<CCNode> m_nodeMask;
  engine::RetainPtr<CCNode> m_nodeImage;
  engine::RetainPtr<CCNode> m_nodeKizuna;
  engine::RetainPtr<CCSprite> m_frameImage;
};

class CCBPartsQuestCharaThumbnailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestCharaThumbnailBuilderLoader,
                                                   CCBPartsQuestCharaThumbnail, CCNodeLoader> {};
