#!/usr/bin/env bash
# The election road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and then goes home once; then, with replies-election in front (its home answer shows the
# election badge), the title leads home, the menu panel's election badge fetches the election
# top ("/election/top/", answered by the stand-in) and opens scene 25000, where a tap on the
# podium's centre student fetches the student's page ("/election/voting/top/") and opens scene
# 25001. A picture of each of the two scenes is kept in BUILD_DIR/road-pictures.
#   usage: check-election-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

road_name="check-election-road"
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

election="${root}/tools/dev-server/replies-election"
road="$("${root}/scripts/play-road" --replies "${election}" "${build}" "${data}" -- --frames 1100 \
  --touches "${root}/tools/dev-layouts/election-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 800 --screenshot-at 1100 2>&1)" || fail "the election launch failed" "${road}"
home="$(first_line "${road}" "^dev-server: /mypage/top2/ -> ${election}/mypage/top2\.json$")"
top="$(first_line "${road}" '^dev-server: /election/top/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 25000$')"
opened="$(first_line "${road}" '^CCBSceneElectionTop: the election top opens')"
[ -n "${home}" ] || fail "the election folder did not answer the home request" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${home}" ] || fail "the election badge did not fetch the election top" "${road}"
[ -n "${opened}" ] && [ "${opened}" -gt "${top}" ] || fail "the election top did not open after its pre-call" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${top}" ] || fail "scene 25000 did not follow the pre-call" "${road}"
voting="$(first_line "${road}" '^dev-server: /election/voting/top/ -> ')"
detail="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 25001$')"
[ -n "${voting}" ] && [ "${voting}" -gt "${scene}" ] || fail "the podium student did not fetch the student's page" "${road}"
[ -n "${detail}" ] && [ "${detail}" -gt "${voting}" ] || fail "scene 25001 did not follow the student's pre-call" "${road}"
[ -f "${shots}/frame-800.png" ] || fail "no picture of the election top was taken" "${road}"
cp "${shots}/frame-800.png" "${pictures}/election-BasicScene-25000.png"
echo "check-election-road: the election top: picture ${pictures}/election-BasicScene-25000.png (frame 800)"
[ -f "${shots}/frame-1100.png" ] || fail "no picture of the student's page was taken" "${road}"
cp "${shots}/frame-1100.png" "${pictures}/election-BasicScene-25001.png"
echo "check-election-road: the student's page: picture ${pictures}/election-BasicScene-25001.png (frame 1100)"
