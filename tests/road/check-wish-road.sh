#!/usr/bin/env bash
# The wish road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; then, with replies-wish in front (its home
# answer lists the wish event), the title leads home, the home carousel's wish button opens the
# wish top page (15000), which fetches "/wish/top/" (answered by the stand-in) and shows the
# page's text; the page's link opens the wish quest (15001), which fetches "/wish/quest/get/", and
# a tap on its door sends "/wish/quest/execute/"; the footer's materials button and the popup's
# "クリエイトへ" open the create challenge (15002), fetched first with "/wish/challenge/get/", and
# one challenge counted up and confirmed with "決定" sends "/wish/challenge/execute/" and opens its
# result (15003). Pictures of scenes 15000 to 15003 are kept in BUILD_DIR/road-pictures.
#   usage: check-wish-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-wish-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

wish="${root}/tools/dev-server/replies-wish"
# Several picture frames, so that the host numbers its pictures (frame-800.png).
road="$("${root}/scripts/play-road" --replies "${wish}" "${build}" "${data}" -- --frames 3400 \
  --touches "${root}/tools/dev-layouts/wish-road.touches" --screenshot "${shots}/frame.png" \
  --screenshot-at 800 --screenshot-at 1450 --screenshot-at 2400 --screenshot-at 3300 2>&1)" ||
  fail "the wish launch failed" "${road}"
home="$(first_line "${road}" "^dev-server: /mypage/top2/ -> ${wish}/mypage/top2\.json$")"
top="$(first_line "${road}" '^dev-server: /wish/top/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 15000$')"
# The stand-in's page, handed to the web view once its answer has come.
page="$(first_line "${road}" '^java: ZelvothBridge\.updateURLScene\("<html>.*開発ウィッシュ')"
[ -n "${home}" ] || fail "the wish folder did not answer the home request" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${home}" ] || fail "the wish button did not open scene 15000" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${home}" ] || fail "the wish top did not fetch its page" "${road}"
[ -n "${page}" ] && [ "${page}" -gt "${scene}" ] || fail "the wish top did not show the page it fetched" "${road}"
[ -f "${shots}/frame-800.png" ] || fail "no picture of the wish top was taken" "${road}"
quest_get="$(first_line "${road}" '^dev-server: /wish/quest/get/ -> ')"
quest="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 15001$')"
step="$(first_line "${road}" '^dev-server: /wish/quest/execute/ -> ')"
[ -n "${quest}" ] && [ "${quest}" -gt "${page}" ] || fail "the page's link did not open scene 15001" "${road}"
[ -n "${quest_get}" ] && [ "${quest_get}" -gt "${quest}" ] || fail "the wish quest did not fetch its state" "${road}"
[ -n "${step}" ] && [ "${step}" -gt "${quest_get}" ] || fail "the door tap did not send a quest step" "${road}"
[ -f "${shots}/frame-1450.png" ] || fail "no picture of the wish quest was taken" "${road}"
create_get="$(line_after "${road}" "${step}" '^dev-server: /wish/challenge/get/ -> ')"
create="$(line_after "${road}" "${step}" 'frame [0-9]+: scene BasicScene 15002$')"
execute="$(line_after "${road}" "${step}" '^dev-server: /wish/challenge/execute/ -> ')"
result="$(line_after "${road}" "${step}" 'frame [0-9]+: scene BasicScene 15003$')"
# Each scene must be up before its picture is taken.
create_shot="$(first_line "${road}" "^screenshot ${shots}/frame-2400\.png ")"
result_shot="$(first_line "${road}" "^screenshot ${shots}/frame-3300\.png ")"
[ -n "${create_get}" ] || fail "the materials popup's create button did not fetch the create challenge" "${road}"
[ -n "${create}" ] && [ "${create}" -gt "${create_get}" ] || fail "the create challenge fetch did not open scene 15002" "${road}"
[ -n "${create_shot}" ] && [ "${create_shot}" -gt "${create}" ] || fail "no picture of the create challenge was taken" "${road}"
[ -n "${execute}" ] && [ "${execute}" -gt "${create_shot}" ] || fail "the chosen challenge's 決定 did not send a creation" "${road}"
[ -n "${result}" ] && [ "${result}" -gt "${execute}" ] || fail "the creation did not open scene 15003" "${road}"
[ -n "${result_shot}" ] && [ "${result_shot}" -gt "${result}" ] || fail "no picture of the creation's result was taken" "${road}"
cp "${shots}/frame-1450.png" "${pictures}/wish-BasicScene-15001.png"
cp "${shots}/frame-2400.png" "${pictures}/wish-BasicScene-15002.png"
cp "${shots}/frame-3300.png" "${pictures}/wish-BasicScene-15003.png"
cp "${shots}/frame-800.png" "${pictures}/wish-BasicScene-15000.png"
echo "check-wish-road: the wish top: picture ${pictures}/wish-BasicScene-15000.png (frame 800)"
echo "check-wish-road: the wish quest: picture ${pictures}/wish-BasicScene-15001.png (frame 1450)"
echo "check-wish-road: the create challenge: picture ${pictures}/wish-BasicScene-15002.png (frame 2400)"
echo "check-wish-road: the creation's result: picture ${pictures}/wish-BasicScene-15003.png (frame 3300, its result panel)"
