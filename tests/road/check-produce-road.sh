#!/usr/bin/env bash
# The produce road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and then goes home once; then, with replies-produce in front (its
# home answer lists the produce event), the title leads home, the home carousel's produce button
# opens the produce event top page (13000), which fetches "/produce/top/" (answered by the
# stand-in) and shows the page's text; the page's link to the story list, followed as a tap on the
# page reports it, opens scene 13002. A third launch follows the page's link to the quest instead:
# the pre-call's "/produce/quest/get/" answer opens the play screen (13001), and a tap on it sends
# "/produce/quest/execute/". Pictures of scenes 13000, 13002 and 13001 are kept in
# BUILD_DIR/road-pictures.
#   usage: check-produce-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-produce-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

produce="${root}/tools/dev-server/replies-produce"
# Two picture frames, so that the host numbers its pictures (frame-850.png).
road="$("${root}/scripts/play-road" --replies "${produce}" "${build}" "${data}" -- --frames 1150 \
  --touches "${root}/tools/dev-layouts/produce-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 850 --screenshot-at 1100 2>&1)" || fail "the produce launch failed" "${road}"
home="$(first_line "${road}" "^dev-server: /mypage/top2/ -> ${produce}/mypage/top2\.json$")"
top="$(first_line "${road}" '^dev-server: /produce/top/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 13000$')"
# The stand-in's page, handed to the web view once its answer has come.
page="$(first_line "${road}" '^java: ZelvothBridge\.updateURLScene\("<html>.*開発プロデュース')"
[ -n "${home}" ] || fail "the produce folder did not answer the home request" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${home}" ] || fail "the produce button did not open scene 13000" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${home}" ] || fail "the produce top did not fetch its page" "${road}"
[ -n "${page}" ] && [ "${page}" -gt "${top}" ] || fail "the produce top did not show the page it fetched" "${road}"
link="$(first_line "${road}" '^link: frame 900 action:changeScene/13002/401$')"
list="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 13002$')"
[ -n "${link}" ] && [ "${link}" -gt "${page}" ] || fail "the page's link was not followed on the shown web view" "${road}"
[ -n "${list}" ] && [ "${list}" -gt "${link}" ] || fail "the page's link did not open scene 13002" "${road}"
[ -f "${shots}/frame-850.png" ] || fail "no picture of the produce top was taken" "${road}"
[ -f "${shots}/frame-1100.png" ] || fail "no picture of the story list was taken" "${road}"
cp "${shots}/frame-850.png" "${pictures}/produce-BasicScene-13000.png"
cp "${shots}/frame-1100.png" "${pictures}/produce-BasicScene-13002.png"
echo "check-produce-road: the produce top: picture ${pictures}/produce-BasicScene-13000.png (frame 850)"
echo "check-produce-road: the story list: picture ${pictures}/produce-BasicScene-13002.png (frame 1100)"

# The quest: the page's link opens the play screen once its get answer is stored; a tap runs a step.
play="$("${root}/scripts/play-road" --replies "${produce}" "${build}" "${data}" -- --frames 1300 \
  --touches "${root}/tools/dev-layouts/produce-play-road.touches" \
  --screenshot "${shots}/play.png" --screenshot-at 1100 --screenshot-at 1250 2>&1)" || fail "the produce play launch failed" "${play}"
link="$(first_line "${play}" '^link: frame 900 action:changeScene/13001$')"
get="$(first_line "${play}" '^dev-server: /produce/quest/get/ -> ')"
quest="$(first_line "${play}" 'frame [0-9]+: scene BasicScene 13001$')"
step="$(first_line "${play}" '^dev-server: /produce/quest/execute/ -> ')"
[ -n "${link}" ] || fail "the page's quest link was not followed" "${play}"
[ -n "${get}" ] && [ "${get}" -gt "${link}" ] || fail "the quest link did not send the quest's get request" "${play}"
[ -n "${quest}" ] && [ "${quest}" -gt "${get}" ] || fail "the get answer did not open scene 13001" "${play}"
[ -n "${step}" ] && [ "${step}" -gt "${quest}" ] || fail "a tap on the play screen did not send a quest step" "${play}"
[ -f "${shots}/play-1250.png" ] || fail "no picture of the play screen was taken" "${play}"
cp "${shots}/play-1250.png" "${pictures}/produce-BasicScene-13001.png"
echo "check-produce-road: the play screen: picture ${pictures}/produce-BasicScene-13001.png (frame 1250)"
