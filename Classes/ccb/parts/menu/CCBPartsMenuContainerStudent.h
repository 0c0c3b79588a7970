// @file The menu of card, album and talk entries.
#pragma once

#include <string>

#include "Classes/ccb/parts/menu/CCBPartsMenuContainer.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Tags 100-103 album, gallery, talk top, multi-character viewer; 200-208 the card screens. The
// talk badge shows the new talks of both room kinds (at most 99). Under store review the album,
// gallery and multi-character entries hide. A tall screen reads the "4inch" layout.
class CCBPartsMenuContainerStudent : public CCBPartsMenuContainer {
 public:
  static constexpr const char* kLayout = "CCBPartsMenuContainerStudent";
  static constexpr const char* kTallLayout = "CCBPartsMenuContainerStudent4inch";
  // The normal layout's content is this much taller than the popup shows.
  static constexpr float kNormalHeightTrim = 24;
  static constexpr int kBadgeMax = 99;

  static CCBPartsMenuContainerStudent* create(CCNode* parent, CCBReader* reader);
  // Null (logged) when the layout cannot be read.
  static CCBPartsMenuContainerStudent* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The badge's text for `count` new talks: empty for none (the badge stays hidden), at most "99".
  static std::string talkBadgeText(int count);
  // The campaign image over the enhance entry.
  void setCampainImage(const std::string& name);

  CCNode* getTalkBadgeNode() const { return ccbTalkBadgeNode_.get(); }
  CCLabelTTF* getTalkBadgeLabel() const { return ccbTalkBadgeLabel_.get(); }
  CCNode* getAlbumButton() const { return ccbAlbumButton_.get(); }
  CCNode* getGalaryButton() const { return ccbGalaryButton_.get(); }
  CCNode* getMultiCharaButton() const { return ccbMultiCharaButton_.get(); }
  CCNode* getEnhanceButton() const { return ccbEnhanceButton_.get(); }

 protected:
  void pressedTag(int tag) override;

 private:
  void updateTalkBadge();

  engine::RetainPtr<CCNode> ccbGalaryButton_;
  engine::RetainPtr<CCNode> ccbAlbumButton_;
  engine::RetainPtr<CCNode> ccbTalkBadgeNode_;
  engine::RetainPtr<CCNode> ccbMultiCharaButton_;
  engine::RetainPtr<CCLabelTTF> ccbTalkBadgeLabel_;
  engine::RetainPtr<CCNode> ccbEnhanceButton_;
};

class CCBPartsMenuContainerStudentBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMenuContainerStudentBuilderLoader,
                                                   CCBPartsMenuContainerStudent, CCLayerLoader> {};
