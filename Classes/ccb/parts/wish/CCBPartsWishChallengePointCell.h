// @file One row of the points detail: the challenge's picture, name, created count, points and
// special points.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a row of the points list together with the plain struct that fills it. The container
// creates the cell from its layout, asks getBaseSize for the height to stack rows by, and passes a
// CreateParam to setData. The cell holds no copy of that data, just the nodes it wrote to.
class CCLabelTTF;
class CCSprite;

class CCBPartsWishChallengePointCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishChallengePointCell";
  // Height of the text node, in its parent's coordinates, for a row that has special points.
  static constexpr float kSpecialTextY = 9;

  // The defaults describe a row with no picture, no line and zero points, so a caller may fill in
  // just what it knows.
  struct CreateParam {
    std::string imagePath;
    std::string name;
    bool separator { false };
    int count { 0 };
    int point { 0 };
    // Zero or less means no special points, and the special label is hidden.
    int specialPoint { 0 };
    int rarity { 0 };
  };

  static CCBPartsWishChallengePointCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengePointCell* createFromCCB();
  ~CCBPartsWishChallengePointCell() override;
  bool init() override { return CCNode::init(); }
  // Empty, since this row adds no loaders to the reader's library.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The row's base size: its layout's content size.
  CCSize getBaseSize() const { return getContentSize(); }
  // The struct is read during the call and the pointer is not kept, so a local variable will do.
  void setData(const CreateParam* param);

  // The getters return null for a node that has not been bound.
  CCNode* getImageNode() const { return m_image.get(); }
  CCNode* getTextNode() const { return m_text.get(); }
  CCSprite* getLine() const { return m_line.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCLabelTTF* getSpecialLabel() const { return m_special.get(); }

 private:
  engine::RetainPtr<CCNode> m_image;
  engine::RetainPtr<CCNode> m_text;
  engine::RetainPtr<CCSprite> m_line;
  engine::RetainPtr<CCSprite> m_star;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCLabelTTF> m_special;
};

// Supplies the loader() with which createFromCCB builds the cell from its layout.
class CCBPartsWishChallengePointCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengePointCellBuilderLoader,
                                                   CCBPartsWishChallengePointCell, CCNodeLoader> {};
