// @file The gate's download popup and its neutral default.
#include "Classes/network/ApiDownloadPopup.h"

#include <utility>

namespace Network {

namespace {

// Shows nothing; its hide has ended as soon as it is asked for.
class NoPopup : public ApiDownloadPopup {
 public:
  explicit NoPopup(std::function<void()> hidden) : m_hidden(std::move(hidden)) {}
  void hide() override {
    if (m_hidden) m_hidden();
  }

 private:
  std::function<void()> m_hidden;
};

ApiDownloadPopup::Opener& opener() {
  static ApiDownloadPopup::Opener s_opener;
  return s_opener;
}

}  // namespace

std::unique_ptr<ApiDownloadPopup> ApiDownloadPopup::open(std::function<void()> hidden) {
  if (opener()) {
    if (auto popup = opener()(hidden)) return popup;
  }
  return std::make_unique<NoPopup>(std::move(hidden));
}

void ApiDownloadPopup::setOpener(Opener value) { opener() = std::move(value); }

void ApiDownloadPopup::resetOpener() { opener() = nullptr; }

}  // namespace Network
