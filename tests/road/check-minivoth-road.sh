#!/usr/bin/env bash
# The mini-room road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and goes home once; then the title leads home, whose answer has
# finished the room tutorial, and the home's mini-room button enters the room: the room step
# fetches "/minivoth/room/get/" and the room's resources, then scene 30000 shows the room.
# A picture of the room is kept in BUILD_DIR/road-pictures.
#   usage: check-minivoth-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-minivoth-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

# Two picture frames, so that the host numbers its pictures (frame-900.png).
road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1000 \
  --touches "${root}/tools/dev-layouts/minivoth-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 500 --screenshot-at 900 2>&1)" \
  || fail "the mini-room launch failed" "${road}"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
room_get="$(first_line "${road}" '^dev-server: /minivoth/room/get/ -> ')"
resource="$(first_line "${road}" '^dev-server: /minivoth/resource/[a-z]+/get/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 30000$')"
[ -n "${home}" ] || fail "the launch did not reach home" "${road}"
[ -n "${room_get}" ] && [ "${room_get}" -gt "${home}" ] || fail "the mini-room button did not fetch the room" "${road}"
[ -n "${resource}" ] && [ "${resource}" -gt "${room_get}" ] || fail "the room step asked for no resources" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${resource}" ] || fail "the room step did not open scene 30000" "${road}"
[ -f "${shots}/frame-900.png" ] || fail "no picture of the room was taken" "${road}"
cp "${shots}/frame-900.png" "${pictures}/minivoth-BasicScene-30000.png"
echo "check-minivoth-road: the room: picture ${pictures}/minivoth-BasicScene-30000.png (frame 900)"
