#!/usr/bin/env bash
# The guild-battle screen's road on the desktop host against the stand-in game server: a fresh data
# folder goes home once; then, with replies-gvg in front, the title leads home and the home
# carousel's guild-battle button opens the event top page (16000); the page's link to the battle
# screen, followed as a tap on the page reports it, makes the scene change fetch the battle status
# ("/gvg/battle/status/") before scene 16001 shows; the tap on the normal attack sends
# "/gvg/battle/", whose stand-in answer names no opponent, so the resonance scene (16005) plays and
# hands back to 16001. Pictures of the battle screen before and after the attack are kept in
# BUILD_DIR/road-pictures.
#   usage: check-gvg-battle-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-gvg-battle-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

gvg="${root}/tools/dev-server/replies-gvg"
road="$("${root}/scripts/play-road" --replies "${gvg}" "${build}" "${data}" -- --frames 2300 \
  --touches "${root}/tools/dev-layouts/gvg-battle-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 1650 --screenshot-at 2250 2>&1)" || fail "the guild-battle launch failed" "${road}"
top="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 16000$')"
[ -n "${top}" ] || fail "the guild-battle button did not open scene 16000" "${road}"
link="$(first_line "${road}" '^link: frame 1500 action:changeScene/16001$')"
[ -n "${link}" ] && [ "${link}" -gt "${top}" ] || fail "the page's link to the battle screen was not followed" "${road}"
status="$(first_line "${road}" '^dev-server: /gvg/battle/status/ -> ')"
battle="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 16001$')"
[ -n "${status}" ] && [ "${status}" -gt "${link}" ] || fail "the scene change did not fetch the battle status" "${road}"
[ -n "${battle}" ] && [ "${battle}" -gt "${status}" ] || fail "the battle status did not open scene 16001" "${road}"
attack="$(first_line "${road}" '^dev-server: /gvg/battle/ -> ')"
[ -n "${attack}" ] && [ "${attack}" -gt "${battle}" ] || fail "the normal attack did not reach the stand-in" "${road}"
resonance="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 16005$')"
[ -n "${resonance}" ] && [ "${resonance}" -gt "${attack}" ] || fail "the attack without opponent did not play the resonance scene" "${road}"
back="$(tail -n +"${resonance}" <<<"${road}" | grep -n -m1 -E 'frame [0-9]+: scene BasicScene 16001$' | cut -d: -f1 || true)"
[ -n "${back}" ] || fail "the resonance scene did not hand back to the battle screen" "${road}"
[ -f "${shots}/frame-1650.png" ] || fail "no picture of the battle screen was taken" "${road}"
[ -f "${shots}/frame-2250.png" ] || fail "no picture of the battle screen after the attack was taken" "${road}"
cp "${shots}/frame-1650.png" "${pictures}/gvg-BasicScene-16001.png"
cp "${shots}/frame-2250.png" "${pictures}/gvg-BasicScene-16001-after-attack.png"
echo "check-gvg-battle-road: the battle screen: picture ${pictures}/gvg-BasicScene-16001.png (frame 1650)"
echo "check-gvg-battle-road: after the attack: picture ${pictures}/gvg-BasicScene-16001-after-attack.png (frame 2250)"
