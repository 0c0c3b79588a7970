# Shared steps of the feature roads on the desktop host, sourced by their check scripts, which
# set `road_name` (the prefix of their messages) and `root` (the source tree) first.

# Sets `build`, a fresh data folder `data` and a picture folder `shots` (both removed at the end)
# and `pictures`, BUILD_DIR/road-pictures, where the road keeps its pictures.
#   usage: road_begin BUILD_DIR
road_begin() {
  build="$1"
  data="$(mktemp -d)"
  shots="$(mktemp -d)"
  trap 'rm -rf "${data}" "${shots}"' EXIT
  pictures="${build}/road-pictures"
  mkdir -p "${pictures}"
}

# usage: fail MESSAGE [OUTPUT]
fail() {
  echo "${road_name}: $1" >&2
  echo "${2:-}" >&2
  exit 1
}

# The number of the first line of OUTPUT that matches PATTERN, or nothing.
#   usage: first_line OUTPUT PATTERN
first_line() { grep -n -m1 -E "$2" <<<"$1" | cut -d: -f1 || true; }

# A fresh data folder plays the drama to the title, then registers the player and goes home with
# the home road's taps, so that the next launch finds home without the first day's popups.
#   usage: home_once BUILD_DIR DATA_DIR
home_once() {
  local build="$1" data="$2" first second
  first="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 900 2>&1)" || fail "the first launch failed" "${first}"
  [ -n "$(first_line "${first}" 'frame [0-9]+: scene BasicScene 2$')" ] || fail "the first launch did not reach the title" "${first}"
  second="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 700 \
    --touches "${root}/tools/dev-layouts/home-road.touches" 2>&1)" || fail "the second launch failed" "${second}"
  [ -n "$(first_line "${second}" 'frame [0-9]+: scene BasicScene 1000$')" ] || fail "the second launch did not reach home" "${second}"
}
