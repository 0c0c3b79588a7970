#!/usr/bin/env bash
# The raid road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; then the title leads home, home's raid notice
# button opens the appeared-boss list (14006), which asks for "/raid/boss/list/" and lists the
# stand-in's found boss, and its launch button asks for the boss's advance and opens the
# preparation (14002); its normal attack asks for the boss's execute and opens the playback
# (14011), whose tap starts the replay and whose skip leads to the boss result (14003). Pictures of
# the four scenes are kept in BUILD_DIR/road-pictures.
#   usage: check-raid-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-raid-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1300 \
  --touches "${root}/tools/dev-layouts/raid-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 650 --screenshot-at 840 --screenshot-at 990 --screenshot-at 1300 2>&1)" || fail "the raid launch failed" "${road}"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
list_scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 14006$')"
list="$(first_line "${road}" '^dev-server: /raid/boss/list/ -> ')"
advance="$(first_line "${road}" '^dev-server: /raid/boss/advance/ -> ')"
preparation="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 14002$')"
execute="$(first_line "${road}" '^dev-server: /raid/boss/execute/ -> ')"
playback="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 14011$')"
result="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 14003$')"
[ -n "${home}" ] || fail "the title did not lead home" "${road}"
[ -n "${list_scene}" ] && [ "${list_scene}" -gt "${home}" ] || fail "the notice button did not open scene 14006" "${road}"
# The stand-in's lines and the host's frames interleave as they come; each request is checked
# against the scene before the one it leads to.
[ -n "${list}" ] && [ "${list}" -gt "${home}" ] || fail "the boss list did not ask for its bosses" "${road}"
[ -n "${advance}" ] && [ "${advance}" -gt "${list_scene}" ] || fail "the launch did not ask for the boss's advance" "${road}"
[ -n "${preparation}" ] && [ "${preparation}" -gt "${list_scene}" ] || fail "the launch did not open scene 14002" "${road}"
[ -n "${execute}" ] && [ "${execute}" -gt "${preparation}" ] || fail "the attack did not ask for the boss's execute" "${road}"
[ -n "${playback}" ] && [ "${playback}" -gt "${preparation}" ] || fail "the attack did not open scene 14011" "${road}"
[ -n "${result}" ] && [ "${result}" -gt "${playback}" ] || fail "the playback's skip did not open scene 14003" "${road}"
for picture in 650 840 990 1300; do
  [ -f "${shots}/frame-${picture}.png" ] || fail "no picture at frame ${picture}" "${road}"
done
cp "${shots}/frame-650.png" "${pictures}/raid-BasicScene-14006.png"
cp "${shots}/frame-840.png" "${pictures}/raid-BasicScene-14002.png"
cp "${shots}/frame-990.png" "${pictures}/raid-BasicScene-14011.png"
cp "${shots}/frame-1300.png" "${pictures}/raid-BasicScene-14003.png"
echo "check-raid-road: the boss list, the preparation, the playback and the result: pictures in ${pictures} (raid-BasicScene-*.png)"
