// @file The shop list: the articles of one shop on sale now, with price, held amount and rest
// count, and their purchase.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/ShopWork.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/shop/CCBSceneShopBase.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCTexture2D.h"

// Opens on the shop the game data hands over and remembers, in the home log, when it showed it.
// A tap asks for confirmation and buys one of the article; the answer books the purchase (the
// work object), refreshes the list and tells the result. The work object shows the loading
// indicator while a request runs.
class CCBSceneShopList : public CCBSceneShopBase,
                         public CCBPartsPopupMasterDelegate,
                         public Work::WorkResponseDelegate {
 public:
  static constexpr int kTagConfirm = 10111;
  static constexpr int kNoLimit = -1;
  // The texts of the screen; article titles and server messages go in as arguments only.
  static constexpr const char* kConfirmFormat = "「%s」を購入しますか？";
  static constexpr const char* kBoughtText = "購入しました。";
  static constexpr const char* kBoughtToPresentBoxText = "購入しました。\nプレゼントボックスをご確認ください。";
  static constexpr const char* kBuyButton = "購入する";
  static constexpr const char* kCancelButton = "キャンセル";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kNoLimitText = "制限なし";

  // One article as listed.
  struct ArticleRow {
    MShopArticle article;
    int held { 0 };            // the player's count of the article's first item
    int rest { kNoLimit };     // purchases left, or kNoLimit
  };

  static CCBSceneShopList* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneShopList>(parent, reader);
  }
  ~CCBSceneShopList() override;

  void onEnter() override;

  int getShopType() const { return m_shopType; }
  const std::vector<ArticleRow>& getRows() const { return m_rows; }

  // The confirmation's buy button sends the purchase once the popup has closed.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}

 protected:
  unsigned int rowCount() const override { return static_cast<unsigned int>(m_rows.size()); }
  void fillRow(CCBPartsShopListCell* row, unsigned int idx) override;
  void rowTouched(unsigned int idx) override;

 private:
  void readArticles();
  void logShown();
  static void showNotice(const std::string& text);
  // The article's image, looked up once per article while the scene lives.
  CCTexture2D* imageOf(const MShopArticle& article);

  int m_shopType { 0 };
  Work::ShopWork m_work;
  std::vector<ArticleRow> m_rows;
  int m_pendingArticleId { 0 };
  std::map<int, engine::RetainPtr<CCTexture2D>> m_images;
};

class CCBSceneShopListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneShopListBuilderLoader, CCBSceneShopList, CCLayerLoader> {};
