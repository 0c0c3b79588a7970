#!/usr/bin/env bash
# The start-up road on the desktop, against the stand-in game server, in a fresh data folder:
# the first launch plays the opening drama (start tap, its eight parts, the movie) and reaches
# the title; the second passes the title (start area, terms "OK") to the start-up downloads,
# registering on the way, and on through the arrival chain to the drawn home screen, where a tap
# on the daily mission button accepts it and opens its popup (its menu panel showing the raid
# badge of the development raid event); the third sends no
# registration; the fourth plays the variant folder replies-warning in front of the main one,
# whose entry check warns the player and so holds the title; the fifth plays the variant folder
# replies-stamp in front, whose home answer holds a login stamp card: the stamp scene (1001)
# opens after the home request, the stamp road's taps run its sheet to the end and the chain
# reaches home; replies-firstdeck in front, a game start without any deck, sends the first deck
# before the home request and reaches home; replies-longlogin in front plays the long-login
# calendar (1004) and its info scene (1005) to home; the menu road's taps open the footer's menu
# on home, the settings screen (10000), where a level button and the social switch are pressed,
# and the item list (10200);
# the gift road's taps open the notice popup from the news icon, from its present row the gift
# box, and open a gift; the story road's taps open the story top (8501) from the menu, the story
# select (8500) and the chronology (17002); the gold road's taps open the gold shop from the
# menu and buy a product through the desktop billing stand-in; the gacha road's tap opens the
# gacha top (4000) and the shop road's taps a shop's articles (10110), one of which is bought;
# the profile road's taps open the own profile (1003) from the menu, the badge setting (1006) and
# the serial-code screen (10400); the guild road's taps open the guild top (12000) from the
# friend menu's circle entry.
# Then a fresh data folder plays the drama and, with replies-tutorial in front
# (tutorial progress 0), goes from the start-up downloads (300) to the tutorial gacha: its step
# (71) is reported and the card opening (4002) shows the partner's card, whose gacha story the
# tutorial road's taps play through; then the tutorial scene (102) plays the development story
# and opens the partner choice (101); on that folder, with
# replies-selectlogin in front (progress 131), the downloads lead to the student choice (120),
# whose taps choose and confirm a student.
# Each launch keeps a picture of each screen it reaches, in BUILD_DIR/road-pictures, named in
# the log: of the pictures the host takes every 25 frames, the one nearest the middle of the
# screen's stay (away from the fades of the scene changes), or the last one for the screen the
# launch ends on.
#   usage: check-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
data="$(mktemp -d)"
shots="$(mktemp -d)"
trap 'rm -rf "${data}" "${shots}"' EXIT
pictures="${build}/road-pictures"
mkdir -p "${pictures}"
rm -f "${pictures}"/launch*.png  # the other roads keep theirs in the same folder

# The frames a launch runs, and those the host takes a picture after.
#   usage: set_frames COUNT
set_frames() {
  frames="$1"
  shot_frames=(1 $(seq 25 25 "${frames}"))
  shot_options=(--frames "${frames}" --screenshot "${shots}/frame.png")
  for frame in "${shot_frames[@]}"; do shot_options+=(--screenshot-at "${frame}"); done
}
set_frames 900

# usage: launch [--replies DIR]...
launch() { "${root}/scripts/play-road" "$@" "${build}" "${data}" -- "${shot_options[@]}" 2>&1; }
# Keeps, for each screen the launch's output reports ("frame N: scene NAME"), one picture, and
# names it.
#   usage: keep_pictures LAUNCH_NUMBER OUTPUT
keep_pictures() {
  local number="$1" starts=() names=() index frame name
  while read -r frame name; do
    starts+=("${frame}")
    names+=("${name}")
  done < <(sed -n 's|^frame \([0-9]*\): scene \(.*\)$|\1 \2|p' <<<"$2")
  for index in "${!starts[@]}"; do
    local start="${starts[index]}" end="${frames}" shot=""
    [ $((index + 1)) -lt "${#starts[@]}" ] && end=$((starts[index + 1] - 1))
    local middle=$(((start + end) / 2))
    [ "${end}" -eq "${frames}" ] && middle="${frames}"
    for frame in "${shot_frames[@]}"; do
      [ "${frame}" -ge "${start}" ] && [ "${frame}" -le "${end}" ] || continue
      if [ -z "${shot}" ] || [ $(((frame - middle) ** 2)) -lt $(((shot - middle) ** 2)) ]; then shot="${frame}"; fi
    done
    local label="launch ${number}, ${names[index]} from frame ${start}"
    if [ -z "${shot}" ] || [ ! -f "${shots}/frame-${shot}.png" ]; then
      echo "check-road: ${label}: no picture (none was taken from frame ${start} to ${end})"
      continue
    fi
    local picture="${pictures}/launch${number}-$(tr -c 'A-Za-z0-9_\n-' '-' <<<"${names[index]}").png"
    mv "${shots}/frame-${shot}.png" "${picture}"
    echo "check-road: ${label}: picture ${picture} (frame ${shot})"
  done
  rm -f "${shots}"/*.png
}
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
keep_pictures 1 "${first}"
drama="$(first_line "${first}" 'frame [0-9]+: scene BasicScene 1$')"
started="$(first_line "${first}" 'CCBSceneDrama: the drama starts$')"
movie="$(first_line "${first}" 'CCBSceneDrama: the opening movie .*anime_op\.mp4$')"
after="$(first_line "${first}" 'frame [0-9]+: scene BasicScene 2$')"
[ -n "${drama}" ] || fail "the first launch did not open the drama" "${first}"
[ -n "${started}" ] && [ "${started}" -gt "${drama}" ] || fail "the start tap did not start the drama" "${first}"
[ -n "${movie}" ] && [ "${movie}" -gt "${started}" ] || fail "the opening movie did not follow the drama" "${first}"
[ -n "${after}" ] && [ "${after}" -gt "${movie}" ] || fail "the title did not follow the movie" "${first}"

# The second launch ends on the drawn home with its daily mission accepted by a tap.
second="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/home-road.touches" 2>&1)" || fail "the second launch failed" "${second}"
keep_pictures 2 "${second}"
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
opened="$(first_line "${second}" '^CCBSceneMypage: the home opens$')"
menu="$(first_line "${second}" '^CCBSceneMypage: the menu panel is in$')"
accept="$(first_line "${second}" '^dev-server: /map/accept/ -> ')"
popup="$(first_line "${second}" '^CCBSceneMypage: the daily mission 101 is accepted$')"
[ -n "${opened}" ] && [ "${opened}" -gt "${arrival}" ] || fail "scene 1000 did not open as the home screen" "${second}"
[ -n "${menu}" ] && [ "${menu}" -gt "${opened}" ] || fail "the home did not lay out its menu panel" "${second}"
[ -n "${accept}" ] && [ "${accept}" -gt "${menu}" ] || fail "the daily mission button did not send the accept" "${second}"
[ -n "${popup}" ] && [ "${popup}" -gt "${accept}" ] || fail "the accepted daily mission opened no popup" "${second}"
[ -f "${pictures}/launch2-BasicScene-1000.png" ] || fail "no picture of the home was kept" "${second}"
# The development raid event's new boss: the menu panel's badge shows it (mode 2).
badge="$(first_line "${second}" '^CCBPartsRaidNoticeBtn: the badge shows mode 2$')"
[ -n "${badge}" ] && [ "${badge}" -gt "${opened}" ] || fail "the home showed no raid badge for the new boss" "${second}"
# No talk table may be missing on the way home (the home's new-talk count reads them).
missing="$(grep -E 'no such table: *"?(MTalkRoom|MTalk|IUserTalk|OUserTalk)' <<<"${second}" || true)"
[ -z "${missing}" ] || fail "a talk table was missing on the way home: ${missing}" "${second}"

third="$(launch)" || fail "the third launch failed" "${third}"
keep_pictures 3 "${third}"
[ -n "$(first_line "${third}" 'frame [0-9]+: scene BasicScene 300$')" ] || fail "the third launch did not reach scene 300" "${third}"
case "$(requests "${third}")" in
  */register/user/*) fail "the third launch registered again" "${third}" ;;
esac

variant="${root}/tools/dev-server/replies-warning"
fourth="$(launch --replies "${variant}")" || fail "the fourth launch failed" "${fourth}"
keep_pictures 4 "${fourth}"
grep -qxF "dev-server: /entry/get/ -> ${variant}/entry/get.json" <<<"${fourth}" ||
  fail "the variant folder did not answer the entry check" "${fourth}"
grep -qxF "dev-server: /version/status/ -> ${root}/tools/dev-server/replies/version/status.json" <<<"${fourth}" ||
  fail "the main folder did not answer behind the variant" "${fourth}"
[ -z "$(first_line "${fourth}" 'frame [0-9]+: scene BasicScene 300$')" ] ||
  fail "the variant's warning did not hold the title" "${fourth}"
# The login stamp card, on the data folder that has passed the title, with the stamp road's taps.
stamp="${root}/tools/dev-server/replies-stamp"
fifth="$("${root}/scripts/play-road" --replies "${stamp}" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/stamp-road.touches" 2>&1)" || fail "the fifth launch failed" "${fifth}"
keep_pictures 5 "${fifth}"
top="$(first_line "${fifth}" "^dev-server: /mypage/top2/ -> ${stamp}/mypage/top2\.json$")"
sheet="$(first_line "${fifth}" 'frame [0-9]+: scene BasicScene 1001$')"
card="$(first_line "${fifth}" '^CCBSceneLoginStamp: stamp card 5001, day 2$')"
ended="$(first_line "${fifth}" '^CCBSceneLoginStamp: the card ends$')"
home="$(first_line "${fifth}" 'frame [0-9]+: scene BasicScene 1000$')"
[ -n "${top}" ] || fail "the variant folder did not answer the home request" "${fifth}"
[ -n "${sheet}" ] && [ "${sheet}" -gt "${top}" ] || fail "scene 1001 did not follow the home request" "${fifth}"
[ -n "${card}" ] && [ "${card}" -gt "${top}" ] || fail "scene 1001 did not open as the stamp scene" "${fifth}"
[ -n "${ended}" ] && [ "${ended}" -gt "${sheet}" ] || fail "the taps did not run the stamp sheet to its end" "${fifth}"
[ -n "${home}" ] && [ "${home}" -gt "${ended}" ] || fail "the chain did not reach home after the stamp sheet" "${fifth}"
[ -f "${pictures}/launch5-BasicScene-1001.png" ] || fail "no picture of the stamp sheet was kept" "${fifth}"
# A game start holding no deck, on the same data folder: the start-up downloads form and send a
# first deck before the arrival chain's home request, and the chain reaches home.
firstdeck="${root}/tools/dev-server/replies-firstdeck"
decked="$(launch --replies "${firstdeck}")" || fail "the first-deck launch failed" "${decked}"
keep_pictures firstdeck "${decked}"
grep -qxF "dev-server: /data/gamestart/get2/ -> ${firstdeck}/data/gamestart/get2.json" <<<"${decked}" ||
  fail "the first-deck folder did not answer the game start" "${decked}"
saved="$(first_line "${decked}" '^dev-server: /deck/update/ -> ')"
top="$(first_line "${decked}" '^dev-server: /mypage/top2/ -> ')"
home="$(first_line "${decked}" 'frame [0-9]+: scene BasicScene 1000$')"
[ -n "${saved}" ] || fail "no first deck was sent" "${decked}"
[ -n "${top}" ] && [ "${top}" -gt "${saved}" ] || fail "the home request did not follow the first deck" "${decked}"
[ -n "${home}" ] && [ "${home}" -gt "${top}" ] || fail "the first-deck launch did not reach home" "${decked}"
# The long-login card (day 12) on the same data folder, with the long-login road's taps: the
# calendar (1004) opens after the home request, its taps lead to the info scene (1005), whose
# decide button goes home.
longlogin="${root}/tools/dev-server/replies-longlogin"
sixth="$("${root}/scripts/play-road" --replies "${longlogin}" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/longlogin-road.touches" 2>&1)" || fail "the long-login launch failed" "${sixth}"
keep_pictures 6 "${sixth}"
top="$(first_line "${sixth}" "^dev-server: /mypage/top2/ -> ${longlogin}/mypage/top2\.json$")"
calendar="$(first_line "${sixth}" 'frame [0-9]+: scene BasicScene 1004$')"
info="$(first_line "${sixth}" 'frame [0-9]+: scene BasicScene 1005$')"
home="$(first_line "${sixth}" 'frame [0-9]+: scene BasicScene 1000$')"
[ -n "${top}" ] || fail "the long-login folder did not answer the home request" "${sixth}"
[ -n "${calendar}" ] && [ "${calendar}" -gt "${top}" ] || fail "scene 1004 did not follow the home request" "${sixth}"
card="$(first_line "${sixth}" '^CCBSceneLongLoginStamp: long-login card 6001, day 12$')"
[ -n "${card}" ] && [ "${card}" -gt "${top}" ] || fail "scene 1004 did not open as the long-login calendar" "${sixth}"
[ -n "${info}" ] && [ "${info}" -gt "${calendar}" ] || fail "the calendar's taps did not lead to scene 1005" "${sixth}"
[ -n "${home}" ] && [ "${home}" -gt "${info}" ] || fail "the info scene's decide button did not go home" "${sixth}"
[ -f "${pictures}/launch6-BasicScene-1004.png" ] || fail "no picture of the calendar was kept" "${sixth}"

# The footer's menu on the same data folder, with the menu road's taps: on home the global-menu
# button opens the menu, its settings entry the settings screen (10000), where an effect level
# button and the social switch are pressed (the switch is stored on the server); the footer's
# menu then opens the item list (10200). The menu's picture is the one taken while it stands
# over home, from its opening to the settings entry's tap (frame 560).
menus="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/menu-road.touches" 2>&1)" || fail "the menu launch failed" "${menus}"
opened="$(first_line "${menus}" '^CCBPartsMenuScroll: menu 4 opens$')"
[ -n "${opened}" ] || fail "the footer's global-menu button did not open the menu" "${menus}"
[ -f "${shots}/frame-550.png" ] || fail "no picture of the menu was taken" "${menus}"
cp "${shots}/frame-550.png" "${pictures}/launch7-menu.png"
echo "check-road: launch 7, the menu: picture ${pictures}/launch7-menu.png (frame 550)"
keep_pictures 7 "${menus}"
settings="$(first_line "${menus}" 'frame [0-9]+: scene BasicScene 10000$')"
screen="$(first_line "${menus}" '^CCBSceneChangeSetting: the settings open$')"
level="$(first_line "${menus}" '^CCBSceneChangeSetting: bar 200 at level 4$')"
social="$(first_line "${menus}" '^dev-server: /user/setting/update/ -> ')"
again="$(grep -n -E '^CCBPartsMenuScroll: menu 4 opens$' <<<"${menus}" | sed -n 2p | cut -d: -f1)"
items="$(first_line "${menus}" 'frame [0-9]+: scene BasicScene 10200$')"
list="$(first_line "${menus}" '^CCBSceneItemList: the item list opens$')"
[ -n "${settings}" ] && [ "${settings}" -gt "${opened}" ] || fail "the menu's settings entry did not open scene 10000" "${menus}"
[ -n "${screen}" ] && [ "${screen}" -gt "${opened}" ] || fail "scene 10000 did not open as the settings screen" "${menus}"
[ -n "${level}" ] && [ "${level}" -gt "${screen}" ] || fail "the level button did not set the effect level" "${menus}"
[ -n "${social}" ] && [ "${social}" -gt "${level}" ] || fail "the social switch did not send the setting update" "${menus}"
[ -n "${again}" ] && [ "${again}" -gt "${social}" ] || fail "the settings screen's footer did not open the menu" "${menus}"
[ -n "${items}" ] && [ "${items}" -gt "${again}" ] || fail "the menu's item list entry did not open scene 10200" "${menus}"
[ -n "${list}" ] && [ "${list}" -gt "${again}" ] || fail "scene 10200 did not open as the item list" "${menus}"
[ -f "${pictures}/launch7-BasicScene-10000.png" ] || fail "no picture of the settings screen was kept" "${menus}"

# The gift box on the same data folder, with the gift road's taps: on home the news icon opens the
# notice popup, whose present row (the home answer's gift count) opens the gift box filled from
# the stand-in's gifts, and an open button sends the opening. The box's picture is the one taken
# while it stands, before the open tap (frame 640).
gifts="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/gift-road.touches" 2>&1)" || fail "the gift launch failed" "${gifts}"
[ -f "${shots}/frame-625.png" ] || fail "no picture of the gift box was taken" "${gifts}"
cp "${shots}/frame-625.png" "${pictures}/launch8-gift-box.png"
echo "check-road: launch 8, the gift box: picture ${pictures}/launch8-gift-box.png (frame 625)"
keep_pictures 8 "${gifts}"
home="$(first_line "${gifts}" 'frame [0-9]+: scene BasicScene 1000$')"
box="$(first_line "${gifts}" '^dev-server: /gift/unopened/get/ -> ')"
opening="$(first_line "${gifts}" '^dev-server: /gift/open/ -> ')"
[ -n "${home}" ] || fail "the gift launch did not reach home" "${gifts}"
[ -n "${box}" ] && [ "${box}" -gt "${home}" ] || fail "the notice popup's present row did not open the gift box" "${gifts}"
[ -n "${opening}" ] && [ "${opening}" -gt "${box}" ] || fail "the open button did not send the opening" "${gifts}"

# The story catalogues on the same data folder, with the story road's taps: the footer's menu
# opens the story top (8501), whose story container opens the story select in the main mode
# (8500); back on the top, its chronology entry opens the chronology (17002).
stories="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/story-road.touches" 2>&1)" || fail "the story launch failed" "${stories}"
keep_pictures 9 "${stories}"
top="$(first_line "${stories}" 'frame [0-9]+: scene BasicScene 8501$')"
storyselect="$(first_line "${stories}" 'frame [0-9]+: scene BasicScene 8500$')"
back="$(grep -n -E 'frame [0-9]+: scene BasicScene 8501$' <<<"${stories}" | sed -n 2p | cut -d: -f1)"
chronology="$(first_line "${stories}" 'frame [0-9]+: scene BasicScene 17002$')"
[ -n "${top}" ] || fail "the menu's story entry did not open scene 8501" "${stories}"
[ -n "${storyselect}" ] && [ "${storyselect}" -gt "${top}" ] || fail "the story container did not open scene 8500" "${stories}"
[ -n "${back}" ] && [ "${back}" -gt "${storyselect}" ] || fail "the story select's back button did not return to 8501" "${stories}"
[ -n "${chronology}" ] && [ "${chronology}" -gt "${back}" ] || fail "the chronology entry did not open scene 17002" "${stories}"
for screen in 8501 8500 17002; do
  [ -f "${pictures}/launch9-BasicScene-${screen}.png" ] || fail "no picture of scene ${screen} was kept" "${stories}"
done

# The gold shop on the same data folder, with the gold road's taps: the Etc menu's gold entry
# opens the shop filled from the stand-in's product list; a product tap plays the purchase
# through the desktop billing stand-in, whose completion the result popup follows (its picture
# is the one taken after the purchase, frame 725).
golds="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/gold-road.touches" 2>&1)" || fail "the gold launch failed" "${golds}"
[ -f "${shots}/frame-725.png" ] || fail "no picture of the purchase result was taken" "${golds}"
cp "${shots}/frame-725.png" "${pictures}/launch10-gold-result.png"
echo "check-road: launch 10, the gold purchase's result: picture ${pictures}/launch10-gold-result.png (frame 725)"
keep_pictures 10 "${golds}"
list="$(first_line "${golds}" '^dev-server: /purchase/android/product/get/ -> ')"
request="$(first_line "${golds}" '^java: ZelvothBridge\.requestPurchase\("org\.zelvoth\.gold_b", ')"
completion="$(first_line "${golds}" '^java: called paymentCompletion\("org\.zelvoth\.gold_b"\)$')"
result="$(first_line "${golds}" '^java: called setAppPurchaseResult\(true, ')"
[ -n "${list}" ] || fail "the menu's gold entry did not ask for the product list" "${golds}"
[ -n "${request}" ] && [ "${request}" -gt "${list}" ] || fail "the product tap did not start the purchase" "${golds}"
[ -n "${completion}" ] && [ "${completion}" -gt "${request}" ] || fail "the purchase was not completed" "${golds}"
[ -n "${result}" ] && [ "${result}" -gt "${completion}" ] || fail "the purchase's result was not reported" "${golds}"

# The gacha top on the same data folder, with the gacha road's tap: the footer's gacha button
# opens 4000, whose scene web view loads the gacha page from the stand-in's address.
set_frames 600
gacha="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/gacha-road.touches" 2>&1)" || fail "the gacha launch failed" "${gacha}"
keep_pictures 11 "${gacha}"
top="$(first_line "${gacha}" 'frame [0-9]+: scene BasicScene 4000$')"
page="$(first_line "${gacha}" '^java: ZelvothBridge\.updateURLScene\("http://127\.0\.0\.1:[0-9]+/gacha/top/"\)$')"
[ -n "${top}" ] || fail "the footer's gacha button did not open scene 4000" "${gacha}"
[ -n "${page}" ] || fail "the gacha top's web view did not load the gacha page" "${gacha}"
[ -f "${pictures}/launch11-BasicScene-4000.png" ] || fail "no picture of the gacha top was kept" "${gacha}"
# A shop on the same data folder, with the shop road's taps: the Etc menu's shop entry opens the
# shop list (10100), its shop the article list (10110) with the stand-in's two articles, and a buy
# confirmed in its popup is answered by the stand-in.
set_frames 900
shop="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/shop-road.touches" 2>&1)" || fail "the shop launch failed" "${shop}"
keep_pictures 12 "${shop}"
shops="$(first_line "${shop}" 'frame [0-9]+: scene BasicScene 10100$')"
articles="$(first_line "${shop}" 'frame [0-9]+: scene BasicScene 10110$')"
bought="$(first_line "${shop}" '^dev-server: /shop/purchase/ -> ')"
[ -n "${shops}" ] || fail "the menu's shop entry did not open scene 10100" "${shop}"
[ -n "${articles}" ] && [ "${articles}" -gt "${shops}" ] || fail "the shop list did not open scene 10110" "${shop}"
[ -n "${bought}" ] && [ "${bought}" -gt "${articles}" ] || fail "the confirmed buy was not sent" "${shop}"
[ -f "${pictures}/launch12-BasicScene-10110.png" ] || fail "no picture of the article list was kept" "${shop}"

# The profile on the same data folder, with the profile road's taps: the Etc menu's profile entry
# opens the own profile (1003), its badge button the badge setting (1006), which fetches the
# badges from the stand-in, and the footer's menu there the serial-code screen (10400), whose
# campaign opens its code input. The profile's picture is kept.
set_frames 1000
profile="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/profile-road.touches" 2>&1)" || fail "the profile launch failed" "${profile}"
keep_pictures profile "${profile}"
mydata="$(first_line "${profile}" '^CCBSceneMyData: the profile opens$')"
badges="$(first_line "${profile}" '^CCBSceneBadgeSetting: the badge setting opens$')"
badgeGet="$(first_line "${profile}" '^dev-server: /user/badge/get/ -> ')"
serial="$(first_line "${profile}" '^CCBSceneSerialCode: the serial codes open$')"
[ -n "$(first_line "${profile}" 'frame [0-9]+: scene BasicScene 1003$')" ] && [ -n "${mydata}" ] ||
  fail "the menu's profile entry did not open scene 1003 as the profile" "${profile}"
[ -n "${badges}" ] && [ "${badges}" -gt "${mydata}" ] || fail "the profile's badge button did not open scene 1006" "${profile}"
[ -n "${badgeGet}" ] && [ "${badgeGet}" -gt "${badges}" ] || fail "the badge setting did not ask for the badges" "${profile}"
[ -n "${serial}" ] && [ "${serial}" -gt "${badgeGet}" ] || fail "the menu's serial-code entry did not open scene 10400" "${profile}"
[ -f "${pictures}/launchprofile-BasicScene-1003.png" ] || fail "no picture of the profile was kept" "${profile}"
set_frames 900

# The guild top on the same data folder, with the guild road's taps: the friend menu's circle
# entry asks the stand-in for the own guild's top page and opens the guild top (12000), whose
# picture is kept.
guild="$("${root}/scripts/play-road" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/guild-road.touches" 2>&1)" || fail "the guild launch failed" "${guild}"
keep_pictures guild "${guild}"
guildTop="$(first_line "${guild}" '^dev-server: /guild/top/get/ -> ')"
guildScene="$(first_line "${guild}" 'frame [0-9]+: scene BasicScene 12000$')"
[ -n "${guildTop}" ] || fail "the friend menu's circle entry did not ask for the guild's top page" "${guild}"
[ -n "${guildScene}" ] && [ "${guildScene}" -gt "${guildTop}" ] || fail "the guild's top page did not open scene 12000" "${guild}"
[ -f "${pictures}/launchguild-BasicScene-12000.png" ] || fail "no picture of the guild top was kept" "${guild}"

# The tutorial in a fresh data folder.
rm -rf "${data}"
data="$(mktemp -d)"
tutorial="${root}/tools/dev-server/replies-tutorial"
thirteenth="$(launch)" || fail "the thirteenth launch (the drama of a fresh folder) failed" "${thirteenth}"
set_frames 1800  # the story and the partner choice come after the downloads
fourteenth="$("${root}/scripts/play-road" --replies "${tutorial}" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/tutorial-road.touches" 2>&1)" || fail "the fourteenth launch failed" "${fourteenth}"
keep_pictures 14 "${fourteenth}"
downloads="$(first_line "${fourteenth}" 'frame [0-9]+: scene BasicScene 300$')"
gacha="$(first_line "${fourteenth}" "^dev-server: /tutorial/progress/update2/ -> ${tutorial}/tutorial/progress/update2@progressType=71\.json$")"
opening="$(first_line "${fourteenth}" 'frame [0-9]+: scene BasicScene 4002$')"
story="$(first_line "${fourteenth}" 'frame [0-9]+: scene BasicScene 102$')"
choice="$(first_line "${fourteenth}" 'frame [0-9]+: scene BasicScene 101$')"
[ -n "${downloads}" ] || fail "the tutorial launch did not reach scene 300" "${fourteenth}"
[ -n "${gacha}" ] && [ "${gacha}" -gt "${downloads}" ] || fail "the gacha step's 71 was not reported after scene 300" "${fourteenth}"
[ -n "${opening}" ] && [ "${opening}" -gt "${gacha}" ] || fail "scene 4002 did not follow the gacha step's report" "${fourteenth}"
[ -f "${pictures}/launch14-BasicScene-4002.png" ] || fail "no picture of the card opening was kept" "${fourteenth}"
[ -n "${story}" ] && [ "${story}" -gt "${opening}" ] || fail "the story step's scene 102 did not follow the gacha story" "${fourteenth}"
[ -n "${choice}" ] && [ "${choice}" -gt "${story}" ] || fail "scene 101 did not follow the story" "${fourteenth}"
grep -qxF "dev-server: /tutorial/progress/get/ -> ${tutorial}/tutorial/progress/get.json" <<<"${fourteenth}" ||
  fail "the tutorial folder did not answer the progress" "${fourteenth}"
# The student choice, on the tutorial's data folder, with replies-selectlogin in front (progress
# 131) and the choice's taps: after the downloads scene 120 opens as the choice, a student is
# chosen and confirmed, the choice is sent and the tutorial moves on.
selectlogin="${root}/tools/dev-server/replies-selectlogin"
set_frames 700
fifteenth="$("${root}/scripts/play-road" --replies "${selectlogin}" "${build}" "${data}" -- "${shot_options[@]}" \
  --touches "${root}/tools/dev-layouts/selectlogin-road.touches" 2>&1)" || fail "the fifteenth launch failed" "${fifteenth}"
# The selection page stands from the scene's opening to the frame tap of the touch script (frame
# 300): its picture is the first one taken after the opening's fade.
opening="$(sed -n 's|^frame \([0-9]*\): scene BasicScene 120$|\1|p;T;q' <<<"${fifteenth}")"
page=""
for frame in "${shot_frames[@]}"; do
  if [ -n "${opening}" ] && [ "${frame}" -ge $((opening + 20)) ] && [ "${frame}" -lt 300 ]; then page="${frame}"; break; fi
done
[ -n "${page}" ] && [ -f "${shots}/frame-${page}.png" ] || fail "no picture of the selection page was taken" "${fifteenth}"
cp "${shots}/frame-${page}.png" "${pictures}/launch15-selection-page.png"
echo "check-road: launch 15, the selection page: picture ${pictures}/launch15-selection-page.png (frame ${page})"
keep_pictures 15 "${fifteenth}"
downloads="$(first_line "${fifteenth}" 'frame [0-9]+: scene BasicScene 300$')"
choice="$(first_line "${fifteenth}" 'frame [0-9]+: scene BasicScene 120$')"
opened="$(first_line "${fifteenth}" '^CCBSceneSelectLoginCharacter: stamp card 9001, group 1, 5 students$')"
chosen="$(first_line "${fifteenth}" '^CCBSceneSelectLoginCharacter: student 11 chosen \(select 1\)$')"
sent="$(first_line "${fifteenth}" '^dev-server: /stamp/select/reward/ -> ')"
moved="$(first_line "${fifteenth}" "^dev-server: /tutorial/progress/update2/ -> ${selectlogin}/")"
[ -n "${downloads}" ] || fail "the choice launch did not reach scene 300" "${fifteenth}"
[ -n "${choice}" ] && [ "${choice}" -gt "${downloads}" ] || fail "scene 120 did not follow scene 300" "${fifteenth}"
# The scene names its choices as it enters, before the host reports the scene on screen.
[ -n "${opened}" ] && [ "${opened}" -gt "${downloads}" ] || fail "scene 120 did not open as the student choice" "${fifteenth}"
[ -n "${chosen}" ] && [ "${chosen}" -gt "${choice}" ] || fail "the taps did not choose and confirm a student" "${fifteenth}"
[ -n "${sent}" ] && [ "${sent}" -gt "${chosen}" ] || fail "the choice was not sent" "${fifteenth}"
[ -n "${moved}" ] && [ "${moved}" -gt "${sent}" ] || fail "the tutorial did not move on after the choice" "${fifteenth}"
echo "check-road: the road passed"
