// @file Records the calls into the movie middleware and the statuses its players go through,
// sets what movies look like, and fires their end, an error or a failed header.
#pragma once

#include <string>
#include <vector>

#include "middleware/movie/CriMana.h"
#include "middleware/movie/MovieMiddleware.h"
#include "tests/support/MediaCallList.h"

namespace testsupport {

// While it lives, every call into the movie middleware is recorded, and each status change as
// a call named "status" (player, path, value; result: the status name). It starts and ends
// with the middleware shut down and the default movie settings.
class MovieRecorder {
 public:
  MovieRecorder();
  ~MovieRecorder();
  MovieRecorder(const MovieRecorder&) = delete;
  MovieRecorder& operator=(const MovieRecorder&) = delete;

  const MediaCallList& calls() const { return m_calls; }
  void clear() { m_calls.clear(); }
  // The statuses the players of a file (full path or file name) went through, in order.
  std::vector<CriManaPlayerStatus> statuses(const std::string& file) const;

  void setDefaultMovie(const engine::MovieSettings& settings);
  void setMovie(const std::string& file, const engine::MovieSettings& settings);
  // Header decoding of the file fails (error status) while set.
  void failHeader(const std::string& file, bool fails = true);

  // Every player of the file: the movie ends now, or breaks now.
  void fireEnd(const std::string& file);
  void fireError(const std::string& file);

  std::vector<engine::MovieMiddleware::PlayerInfo> players() const;

 private:
  static void resetAll();

  MediaCallList m_calls;
};

}  // namespace testsupport
