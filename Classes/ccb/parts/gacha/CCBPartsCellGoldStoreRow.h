// @file The common part of the paid-currency store's rows: labels filled from the row's entry by key, and its image.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCDictionary;
class CCLabelTTF;
class CCSprite;

// Each row kind names its labels: the layout member, the entry key whose text it shows, and the
// printf form of that text ("%s" plainly). A "ccbSpriteImage_" member shows the entry's
// "imagePath" when it has one.
class CCBPartsCellGoldStoreRow : public CCLayer, public CCBMemberVariableAssigner {
 public:
  struct LabelField {
    const char* member;
    const char* key;
    const char* format;
  };

  ~CCBPartsCellGoldStoreRow() override;
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Fills the named labels from the entry; a missing key shows nothing. Null does nothing.
  void setData(CCDictionary* data);

  CCLabelTTF* getLabel(const char* member) const;
  CCSprite* getImage() const { return m_image.get(); }

 protected:
  explicit CCBPartsCellGoldStoreRow(std::vector<LabelField> fields);
  void showText(const char* member, const std::string& text);

 private:
  std::vector<LabelField> m_fields;
  std::map<std::string, engine::RetainPtr<CCLabelTTF>> m_labels;
  engine::RetainPtr<CCSprite> m_image;
};
