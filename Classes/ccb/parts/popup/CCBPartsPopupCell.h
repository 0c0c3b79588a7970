// @file The generic row of a popup list: image, name, date, time and detail.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/layout/RetainPtr.h"

class CCDictionary;
class CCLabelTTF;
class CCSprite;

class CCBPartsPopupCell : public CCLayer, public CCBMemberVariableAssigner {
 public:
  static constexpr float kImageSide = 50.0f;

  ~CCBPartsPopupCell() override;
  static CCBPartsPopupCell* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Keys "name", "date", "time" and "detail" fill the labels (a missing key shows nothing); a
  // non-empty "imagePath" becomes the image, which is then fitted to 50 × 50 points.
  void setData(CCDictionary* data);

  CCSprite* getCellImage() const { return m_cellImage.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getDateLabel() const { return m_dateLabel.get(); }
  CCLabelTTF* getTimeLabel() const { return m_timeLabel.get(); }
  CCLabelTTF* getDetailLabel() const { return m_detailLabel.get(); }
  CCSprite* getFrameImage() const { return m_frameImage.get(); }

 private:
  engine::RetainPtr<CCSprite> m_cellImage;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCLabelTTF> m_dateLabel;
  engine::RetainPtr<CCLabelTTF> m_timeLabel;
  engine::RetainPtr<CCLabelTTF> m_detailLabel;
  engine::RetainPtr<CCSprite> m_frameImage;
};

class CCBPartsPopupCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupCellBuilderLoader, CCBPartsPopupCell, CCLayerLoader> {};
