// @file The steps of sharing a student's message: fetch, confirm, authorise in a web view, post, thank.
#pragma once

#include <string>

#include "Classes/Work/TalkRecords.h"

// Decides what the podium does next; the podium shows the popups and sends the requests. The
// authorisation page opens only on an address `Network::ApiSettings::isTrustedSnsAuthUrl`
// accepts; another one ends in the error popup.
class ElectionTwitterFlow {
 public:
  static constexpr int kTagConfirm = 2000;
  static constexpr int kTagPosted = 2001;
  static constexpr int kTagWebView = 2002;
  static constexpr int kTagAskAuthorise = 2003;
  static constexpr const char* kThanksText = "本日の投稿ありがとうございました\n明日以降の投稿をお待ちしております";
  static constexpr const char* kAskText = "Twitterに認証しますか？";
  static constexpr const char* kWebViewTitle = "Twitter認証";
  static constexpr const char* kCaptureFormat = "elction_twitter_capture_%d.jpg";

  enum class Action {
    kNone,
    kShowThanks,      // one-button popup with the thank-you text; nothing is sent
    kRequestMessage,  // /sns/message/show with campaign type 1 and the student
    kConfirm,         // popup 2000 with the message and the capture image
    kAskAuthorise,    // popup 2003
    kOpenWebView,     // popup 2002 on `url()`
    kPost,            // /sns/twitter/post with `postCampaignId()`, `postElapsedDays()`, `postMessage()`
    kPosted,          // the post is made: keep the time, popup 2001, disable the button
    kRefusedAddress,  // the authorisation address is not trusted: the error popup
  };

  // The button: the thank-you popup once today's post is made, else the message request.
  Action pressButton(bool postEnabled);
  // The message answer: kept; the first message of type 1 decides; none, nothing happens.
  Action messageArrived(const Work::ApiSnsMessageShow& answer);
  // Popup 2003 answered: "はい" opens the authorisation page and asks to confirm afterwards.
  Action askAnswered(bool yes);
  // The web view's callbacks count only while popup 2002 is open.
  void webViewSucceeded();
  void webViewFailed();
  // Popup 2002 closed: nothing unless authorised; then confirm when asked again, else post.
  Action webViewClosed();
  // Popup 2000 answered.
  Action confirmAnswered(bool yes);
  // The post answer: made when it carries no address, else the page opens again on it.
  Action postArrived(const Work::ApiSnsTwitterPost& answer);

  bool isWebViewOpen() const { return m_webViewOpen; }
  bool isAuthorised() const { return m_authorised; }
  bool isAskAgain() const { return m_askAgain; }
  // The address of the last kOpenWebView.
  const std::string& url() const { return m_url; }
  const Work::SnsMessage& message() const { return m_message; }
  int postCampaignId() const { return m_answer.snsCampaignId; }
  int postElapsedDays() const { return m_message.elapsedDays; }
  const std::string& postMessage() const { return m_message.message; }

 private:
  Action openWebView(const std::string& url);

  Work::ApiSnsMessageShow m_answer;
  Work::SnsMessage m_message;
  std::string m_url;
  bool m_authorised { false };
  bool m_askAgain { false };
  bool m_webViewOpen { false };
};
