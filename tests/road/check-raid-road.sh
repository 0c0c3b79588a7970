#!/usr/bin/env bash
# The raid road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; then the title leads home, home's raid notice
# button opens the appeared-boss list (14006), which asks for "/raid/boss/list/" and lists the
# stand-in's found boss, and its launch button asks for the boss's advance and opens the
# preparation (14002); its normal attack asks for the boss's execute and opens the playback
# (14011), whose tap starts the replay and whose skip leads to the boss result (14003). Its
# popups closed, the result's quest button opens the quest list (14004, "/raid/quest/list/"), its
# row the quest walk (14005, "/raid/quest/get/"), whose step finds the boss and leads back to the
# preparation (14002); its party cell opens the card picker (14010), whose back returns to the
# preparation, and its event-top button opens the raid top (14000), which asks for "/raid/top/"
# and hands the page to the desktop Java side, which reports its load.
# The rescue pass, with tools/dev-server/replies-rescue in front, goes from home's notice button
# through the rescue list (14506), preparation (14502) and playback (14511) to the rescue result
# (14503). Pictures of every screen are kept in BUILD_DIR/road-pictures.
#   usage: check-raid-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-raid-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

# The first line after line AFTER of the scene ID's entry; empty when none.
#   usage: scene_after OUTPUT AFTER ID
scene_after() { line_after "$1" "$2" "frame [0-9]+: scene BasicScene $3\$"; }
# The first line after line AFTER of the stand-in's answer to PATH; empty when none.
#   usage: request_after OUTPUT AFTER PATH
request_after() { line_after "$1" "$2" "^dev-server: $3 -> "; }
# Fails unless LINE is set: the road's step MESSAGE did not happen in order.
#   usage: expect LINE MESSAGE
expect() { [ -n "$1" ] || fail "$2" "${road}"; }
# Keeps the picture of frame FRAME as raid-NAME.png.
#   usage: keep FRAME NAME
keep() {
  [ -f "${shots}/frame-$1.png" ] || fail "no picture at frame $1" "${road}"
  cp "${shots}/frame-$1.png" "${pictures}/raid-$2.png"
}

road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 2950 \
  --touches "${root}/tools/dev-layouts/raid-road.touches" --screenshot "${shots}/frame.png" \
  --screenshot-at 650 --screenshot-at 840 --screenshot-at 990 --screenshot-at 1300 --screenshot-at 1640 \
  --screenshot-at 1800 --screenshot-at 2300 --screenshot-at 2950 2>&1)" || fail "the raid launch failed" "${road}"
# The stand-in's lines and the host's frames interleave as they come; each request is looked for
# after the scene before the one it leads to.
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
expect "${home}" "the title did not lead home"
list="$(scene_after "${road}" "${home}" 14006)"
expect "${list}" "the notice button did not open scene 14006"
expect "$(request_after "${road}" "${home}" /raid/boss/list/)" "the boss list did not ask for its bosses"
expect "$(request_after "${road}" "${list}" /raid/boss/advance/)" "the launch did not ask for the boss's advance"
preparation="$(scene_after "${road}" "${list}" 14002)"
expect "${preparation}" "the launch did not open scene 14002"
expect "$(request_after "${road}" "${preparation}" /raid/boss/execute/)" "the attack did not ask for the boss's execute"
playback="$(scene_after "${road}" "${preparation}" 14011)"
expect "${playback}" "the attack did not open scene 14011"
result="$(scene_after "${road}" "${playback}" 14003)"
expect "${result}" "the playback's skip did not open scene 14003"
expect "$(request_after "${road}" "${result}" /raid/quest/list/)" "the result's quest button did not ask for the quests"
quests="$(scene_after "${road}" "${result}" 14004)"
expect "${quests}" "the result's popups did not close or its quest button did not open scene 14004"
expect "$(request_after "${road}" "${quests}" /raid/quest/get/)" "the quest row did not ask for the quest"
walk="$(scene_after "${road}" "${quests}" 14005)"
expect "${walk}" "the quest row did not open scene 14005"
expect "$(request_after "${road}" "${walk}" /raid/quest/execute2/)" "the walk's step did not ask for its answer"
again="$(scene_after "${road}" "${walk}" 14002)"
expect "${again}" "the walk's boss did not lead back to scene 14002"
picker="$(scene_after "${road}" "${again}" 14010)"
expect "${picker}" "the party cell did not open scene 14010"
back="$(scene_after "${road}" "${picker}" 14002)"
expect "${back}" "the picker's back did not return to scene 14002"
top="$(scene_after "${road}" "${back}" 14000)"
expect "${top}" "the event-top button did not open scene 14000"
expect "$(request_after "${road}" "${back}" /raid/top/)" "the raid top did not ask for its page"
page="$(line_after "${road}" "${top}" 'updateURLScene[(].*レイドTOP')"
expect "${page}" "the raid top's page did not reach the desktop Java side"
expect "$(line_after "${road}" "${page}" 'called didFinishWebViewSceneLoad[(][)]')" "the page's load was not reported"
keep 650 BasicScene-14006
keep 840 BasicScene-14002
keep 990 BasicScene-14011
keep 1300 BasicScene-14003
keep 1640 BasicScene-14004
keep 1800 BasicScene-14005
keep 2300 BasicScene-14010
keep 2950 BasicScene-14000

rm -f "${shots}"/frame-*.png
road="$("${root}/scripts/play-road" --replies "${root}/tools/dev-server/replies-rescue" "${build}" "${data}" -- \
  --frames 1600 --touches "${root}/tools/dev-layouts/raid-rescue-road.touches" --screenshot "${shots}/frame.png" \
  --screenshot-at 650 --screenshot-at 840 --screenshot-at 990 --screenshot-at 1600 2>&1)" ||
  fail "the rescue launch failed" "${road}"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
expect "${home}" "the rescue pass's title did not lead home"
list="$(scene_after "${road}" "${home}" 14506)"
expect "${list}" "the notice button did not open scene 14506"
# The rescue folder's answer to PATH after line AFTER; empty when none.
#   usage: rescue_after OUTPUT AFTER PATH
rescue_after() { line_after "$1" "$2" "^dev-server: $3 -> .*/replies-rescue/"; }
expect "$(rescue_after "${road}" "${home}" /raid/boss/list/)" "the rescue list did not get the rescue folder's bosses"
expect "$(rescue_after "${road}" "${list}" /raid/boss/advance/)" "the rescue launch did not get the rescue boss's advance"
preparation="$(scene_after "${road}" "${list}" 14502)"
expect "${preparation}" "the rescue launch did not open scene 14502"
playback="$(scene_after "${road}" "${preparation}" 14511)"
expect "${playback}" "the rescue attack did not open scene 14511"
expect "$(rescue_after "${road}" "${preparation}" /raid/boss/execute/)" "the rescue attack did not get the rescue boss's execute"
result="$(scene_after "${road}" "${playback}" 14503)"
expect "${result}" "the rescue playback's skip did not open scene 14503"
keep 650 rescue-BasicScene-14506
keep 840 rescue-BasicScene-14502
keep 990 rescue-BasicScene-14511
keep 1600 rescue-BasicScene-14503
echo "check-raid-road: the raid road to the top and the rescue pass: pictures in ${pictures} (raid-*.png)"
