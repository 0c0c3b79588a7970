// @file The guild's rookie campaign page: the server's page in the scene web view under the inner header.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"
#include "libs/webview/BaseSceneWebView.h"

class CCBReader;

// Scene 12200. The page (web kind 371) is laid over the base's frame node; back opens the
// guild top.
class CCBSceneGuildRookieWeb : public BaseSceneWebView, public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kWebKindRookieCampaign = 371;
  static constexpr int kSceneIdGuildTop = 12000;
  static constexpr const char* kTitle = "ルーキーキャンペーン";

  static CCBSceneGuildRookieWeb* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneGuildRookieWeb() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void backButtonClicked(CCObject* sender) override;
};

class CCBSceneGuildRookieWebBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildRookieWebBuilderLoader, CCBSceneGuildRookieWeb,
                                                   CCNodeLoader> {};
