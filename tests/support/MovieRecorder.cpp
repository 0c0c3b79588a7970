// @file Records the calls into the movie stand-in and fires movie events.
#include "tests/support/MovieRecorder.h"

#include "middleware/common/MiddlewareError.h"

namespace testsupport {

// Hooks a call list into the shared movie middleware for the recorder's lifetime and passes
// scripted movies, failures and ends on to that same instance. Status history is not kept
// separately but read back out of the recorded calls.
MovieRecorder::MovieRecorder() {
  resetAll();
  engine::MovieMiddleware::getInstance()->callLog().setListener(m_calls.listener());
}

MovieRecorder::~MovieRecorder() {
  // The listener points into m_calls, which dies with this object, so it is detached first;
  // whatever the reset then logs goes unrecorded.
  engine::MovieMiddleware::getInstance()->callLog().setListener(nullptr);
  resetAll();
}

void MovieRecorder::resetAll() {
  engine::MovieMiddleware::getInstance()->reset();
  // Drops an error callback left by a test, which could otherwise outlive what it refers to.
  engine::MiddlewareError::setCallback(nullptr);
}

std::vector<CriManaPlayerStatus> MovieRecorder::statuses(const std::string& file) const {
  std::vector<CriManaPlayerStatus> list;
  for (const engine::MediaCall& call : m_calls.named("status")) {
    const std::string& path = call.args.at(1);
    // A bare name must follow a slash: "op.usm" matches "movies/op.usm" (index 13 - 6 - 1 = 6
    // holds the slash) but not "xop.usm". The size test keeps that index from underflowing.
    bool same = path == file || (path.size() > file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0 &&
                                 path[path.size() - file.size() - 1] == '/');
    if (same) list.push_back(static_cast<CriManaPlayerStatus>(std::stoi(call.args.at(2))));
  }
  return list;
}

void MovieRecorder::setDefaultMovie(const engine::MovieSettings& settings) {
  engine::MovieMiddleware::getInstance()->setDefaultMovie(settings);
}

void MovieRecorder::setMovie(const std::string& file, const engine::MovieSettings& settings) {
  engine::MovieMiddleware::getInstance()->setMovie(file, settings);
}

void MovieRecorder::failHeader(const std::string& file, bool fails) {
  engine::MovieMiddleware::getInstance()->setHeaderFails(file, fails);
}

void MovieRecorder::fireEnd(const std::string& file) {
  engine::MovieMiddleware::getInstance()->endNow(file);
}

void MovieRecorder::fireError(const std::string& file) {
  engine::MovieMiddleware::getInstance()->failNow(file);
}

std::vector<engine::MovieMiddleware::PlayerInfo> MovieRecorder::players() const {
  return engine::MovieMiddleware::getInstance()->players();
}

}  // namespace testsupport
