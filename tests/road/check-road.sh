#!/usr/bin/env bash
# The start-up road on the desktop, against the stand-in game server, in a fresh data folder:
# the first launch plays the opening drama (start tap, its eight parts, the movie) and reaches
# the title; the second passes the title (start area, terms "OK") to the start-up downloads,
# registering on the way, and on through the arrival chain to home; the third sends no
# registration.
#   usage: check-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
data="$(mktemp -d)"
trap 'rm -rf "${data}"' EXIT

launch() { "${root}/scripts/play-road" "${build}" "${data}" 2>&1; }
fail() {
  echo "check-road: $1" >&2
  echo "${2:-}" >&2
  exit 1
}
# The road's requests, in the order the server saw them.
requests() { sed -n 's|^dev-server: \(/[^ ]*\) -> .*|\1|p' <<<"$1" | tr '\n' ' '; }
# The line number of the first line matching, 0 when none.
first_line() { grep -n -m1 -E "$2" <<<"$1" | cut -d: -f1 || true; }

first="$(launch)" || fail "the first launch failed" "${first}"
drama="$(first_line "${first}" 'frame [0-9]+: scene BasicScene 1$')"
started="$(first_line "${first}" 'CCBSceneDrama: the drama starts$')"
movie="$(first_line "${first}" 'CCBSceneDrama: the opening movie .*anime_op\.mp4$')"
after="$(first_line "${first}" 'frame [0-9]+: scene BasicScene 2$')"
[ -n "${drama}" ] || fail "the first launch did not open the drama" "${first}"
[ -n "${started}" ] && [ "${started}" -gt "${drama}" ] || fail "the start tap did not start the drama" "${first}"
[ -n "${movie}" ] && [ "${movie}" -gt "${started}" ] || fail "the opening movie did not follow the drama" "${first}"
[ -n "${after}" ] && [ "${after}" -gt "${movie}" ] || fail "the title did not follow the movie" "${first}"

second="$(launch)" || fail "the second launch failed" "${second}"
title="$(first_line "${second}" 'frame [0-9]+: scene BasicScene 2$')"
downloads="$(first_line "${second}" 'frame [0-9]+: scene BasicScene 300$')"
[ -n "${title}" ] || fail "the title was not reached" "${second}"
[ -n "${downloads}" ] && [ "${downloads}" -gt "${title}" ] || fail "scene 300 did not follow the title" "${second}"
expected="/version/status/ /register/user/ /entry/get/ /action/behave/ "
seen="$(requests "${second}")"
[ "${seen#"${expected}"}" != "${seen}" ] || fail "the title's requests were: ${seen}" "${second}"
arrival="$(first_line "${second}" '^dev-server: /mypage/top2/ -> ')"
home="$(first_line "${second}" 'frame [0-9]+: scene BasicScene 1000$')"
[ -n "${arrival}" ] && [ "${arrival}" -gt "${downloads}" ] || fail "the arrival chain did not follow scene 300" "${second}"
[ -n "${home}" ] && [ "${home}" -gt "${arrival}" ] || fail "home did not follow the arrival chain" "${second}"
# No talk table may be missing on the way home (the home's new-talk count reads them).
missing="$(grep -E 'no such table: *"?(MTalkRoom|MTalk|IUserTalk|OUserTalk)' <<<"${second}" || true)"
[ -z "${missing}" ] || fail "a talk table was missing on the way home: ${missing}" "${second}"

third="$(launch)" || fail "the third launch failed" "${third}"
[ -n "$(first_line "${third}" 'frame [0-9]+: scene BasicScene 300$')" ] || fail "the third launch did not reach scene 300" "${third}"
case "$(requests "${third}")" in
  */register/user/*) fail "the third launch registered again" "${third}" ;;
esac
echo "check-road: the road passed"
