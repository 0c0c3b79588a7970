// @file The steps of sharing a student's message.
#include "Classes/ccb/parts/election/ElectionTwitterFlow.h"

#include "Classes/network/ApiSettings.h"
#include "engine/base/LogGuard.h"

using Action = ElectionTwitterFlow::Action;

Action ElectionTwitterFlow::pressButton(bool postEnabled) {
  return postEnabled ? Action::kRequestMessage : Action::kShowThanks;
}

Action ElectionTwitterFlow::messageArrived(const Work::ApiSnsMessageShow& answer) {
  // The whole answer is kept because later steps still read its address and campaign id.
  m_answer = answer;
  // Cleared first, so that an answer without a row of type 1 does not leave the previous message
  // to be posted.
  m_message = Work::SnsMessage {};
  for (const Work::SnsMessage& row : answer.snsMessageList) {
    if (row.snsType != 1) continue;
    m_message = row;
    return answer.authenticateUrl.empty() ? Action::kConfirm : Action::kAskAuthorise;
  }
  return Action::kNone;
}

Action ElectionTwitterFlow::askAnswered(bool yes) {
  if (!yes) return Action::kNone;
  // Set before the page opens, so that webViewClosed goes back to the confirmation instead of
  // posting at once.
  m_askAgain = true;
  return openWebView(m_answer.authenticateUrl);
}

void ElectionTwitterFlow::webViewSucceeded() {
  if (m_webViewOpen) m_authorised = true;
}

void ElectionTwitterFlow::webViewFailed() {
  if (m_webViewOpen) m_authorised = false;
}

Action ElectionTwitterFlow::webViewClosed() {
  // Cleared first: from here on, a late success or failure callback no longer changes
  // m_authorised.
  m_webViewOpen = false;
  if (!m_authorised) return Action::kNone;
  if (!m_askAgain) return Action::kPost;
  // The wish to confirm is used up once; a later authorisation that starts from the confirmation
  // or the post answer goes straight to kPost.
  m_askAgain = false;
  return Action::kConfirm;
}

Action ElectionTwitterFlow::confirmAnswered(bool yes) {
  if (!yes) return Action::kNone;
  // An authorisation already obtained skips the page, as does an answer that carried no address.
  if (!m_authorised && !m_answer.authenticateUrl.empty()) return openWebView(m_answer.authenticateUrl);
  return Action::kPost;
}

Action ElectionTwitterFlow::postArrived(const Work::ApiSnsTwitterPost& answer) {
  if (answer.authenticateUrl.empty()) return Action::kPosted;
  return openWebView(answer.authenticateUrl);
}

Action ElectionTwitterFlow::openWebView(const std::string& url) {
  if (!Network::ApiSettings::isTrustedSnsAuthUrl(url)) {
    engine::errorLine("ElectionTwitterFlow: the authorisation address is not https on a trusted host; not opened");
    return Action::kRefusedAddress;
  }
  // Stored only for an accepted address, so a refusal leaves url() at the last page that was
  // opened.
  m_url = url;
  m_webViewOpen = true;
  return Action::kOpenWebView;
}
