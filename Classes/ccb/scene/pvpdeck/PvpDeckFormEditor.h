// @file The party screen's five decks and its deck saves, apart from its nodes: each change is written into the local table and sent with all five decks; a failed save puts the decks and the local rows back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/Work/PvpWork/PvpDeckLocalRows.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"

// At most one save is outstanding; a change asked for meanwhile is refused.
class PvpDeckFormEditor : public Work::PvpDeckWorkDelegate {
 public:
  enum RequestKind { kRequestNone = 0, kRequestRename = 1, kRequestClear = 2, kRequestSetActive = 3, kRequestAutoForm = 4 };
  static constexpr size_t kNameCharacters = 254;
  static constexpr const char* kRenameFailedText = "通信エラーが発生しました\n通信状態の良い場所で再度お試しください";

  // Told after each answer: the kind of the save and whether the server took it.
  using AnswerListener = std::function<void(int kind, bool saved)>;

  // Reads decks 1 to 5 from the local table.
  PvpDeckFormEditor();
  ~PvpDeckFormEditor() override;

  const std::vector<Work::PvpDeck>& getDecks() const { return m_decks; }
  // Null outside 1 to 5.
  const Work::PvpDeck* getDeck(int deckNo) const;
  // The deck as it was before the last save.
  const Work::PvpDeck* getBackupDeck(int deckNo) const;
  int getRequestKind() const { return m_kind; }
  void setAnswerListener(AnswerListener listener) { m_listener = std::move(listener); }

  // Each writes the change into the local table and sends all five decks; false (nothing sent)
  // while a save is outstanding or for a deck outside 1 to 5.
  bool rename(int deckNo, const std::string& name);
  bool clear(int deckNo);
  bool setActive(int deckNo);
  // Kind 2 forms for cooperation skills, the others by ZelvothCommon::eDECK_AUTO_SORT_COMPOSITION_TYPE; kind 0 sends nothing.
  bool autoForm(int deckNo, int kind);

  void onApiCallback() override;
  void onErrorApiCallback(CCDictionary* answer) override;
  void onApiConnectFailed() override;

 private:
  Work::PvpDeck* deckOf(int deckNo);
  // Copies the decks and the local rows, then changes and sends.
  bool begin(int deckNo);
  void send(RequestKind kind);
  void finish(bool saved);

  std::vector<Work::PvpDeck> m_decks;
  std::vector<Work::PvpDeck> m_backup;
  Work::PvpDeckLocalRows m_rows;
  Work::PvpDeckWork m_work;
  AnswerListener m_listener;
  int m_kind { kRequestNone };
};
