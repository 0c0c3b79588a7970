// @file The item list screen (scene 10200): header, footer and inner header around the list of
// the player's consumable items.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/list/CCBPartsListItemDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCLabelTTF;
class CCSprite;

namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsFooter;
class CCBScenePartsHeader;
namespace List {
class CCBPartsListItem;
}
}  // namespace Parts

namespace Scene {

// An empty list shows "所持しているアイテムがありません。"; the list asks for the message and
// the header's points whenever they may have changed.
class CCBSceneItemList : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public Parts::List::CCBPartsListItemDelegate {
 public:
  static constexpr int kSceneId = 10200;
  static constexpr const char* kEmptyMessage = "所持しているアイテムがありません。";

  static CCBSceneItemList* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // Parts::List::CCBPartsListItemDelegate
  void setItemMessage() override;
  void setHeaderForQuestPoint() override;
  void setHeaderForPvpPoint() override;

  Parts::List::CCBPartsListItem* getList() const { return tableView.get(); }
  CCLabelTTF* getItemMessage() const { return ccbItemMessage.get(); }
  Parts::CCBScenePartsHeader* getHeader() const { return header.get(); }

 private:
  engine::RetainPtr<Parts::List::CCBPartsListItem> tableView;
  engine::RetainPtr<CCSprite> _ccbTabCon;
  engine::RetainPtr<Parts::CCBScenePartsHeader> header;
  engine::RetainPtr<Parts::CCBScenePartsFooter> footer;
  engine::RetainPtr<CCLabelTTF> ccbItemMessage;
  engine::RetainPtr<CCSprite> innerHeader;
};

class CCBSceneItemListBuilderLoader
    : public Parts::PartBuilderLoader<CCBSceneItemListBuilderLoader, CCBSceneItemList, CCLayerLoader> {};

}  // namespace Scene
}  // namespace CCB
}  // namespace Zorvik
