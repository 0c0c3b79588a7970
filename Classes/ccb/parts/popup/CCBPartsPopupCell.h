// @file The generic row of a popup list: image, name, date, time and detail.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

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

  CCSprite* getCellImage() const { return m_cellImage; }
  CCLabelTTF* getNameLabel() const { return m_nameLabel; }
  CCLabelTTF* getDateLabel() const { return m_dateLabel; }
  CCLabelTTF* getTimeLabel() const { return m_timeLabel; }
  CCLabelTTF* getDetailLabel() const { return m_detailLabel; }
  CCSprite* getFrameImage() const { return m_frameImage; }

 private:
  CCSprite* m_cellImage { nullptr };
  CCLabelTTF* m_nameLabel { nullptr };
  CCLabelTTF* m_dateLabel { nullptr };
  CCLabelTTF* m_timeLabel { nullptr };
  CCLabelTTF* m_detailLabel { nullptr };
  CCSprite* m_frameImage { nullptr };
};

class CCBPartsPopupCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupCellBuilderLoader, CCBPartsPopupCell, CCLayerLoader> {};
