# Sourced by the build scripts: `phase NAME COMMAND...` runs the command and prints one line with
# the step's wall seconds and the processor seconds of the processes it started, appending the
# line to the file named by GAME_PHASE_LOG when that is set (.ci/run prints them all at its end).
# Returns the command's status.

# Sets PHASE_CPU_SECONDS to the processor seconds (user + system) of this shell's finished
# children. It must run in this shell: a command substitution's subshell has no children of its own.
phase_cpu_seconds() {
  local record
  record=$(mktemp)
  times > "$record"
  PHASE_CPU_SECONDS=$(awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); printf "%d\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$record")
  rm -f "$record"
}

phase() {
  local name=$1
  shift
  local start=$SECONDS cpu_start status=0 line
  phase_cpu_seconds
  cpu_start=$PHASE_CPU_SECONDS
  "$@" || status=$?
  phase_cpu_seconds
  line=$(printf '%-22s %6d s wall %8d s cpu' "$name" $((SECONDS - start)) $((PHASE_CPU_SECONDS - cpu_start)))
  if [ "$status" -ne 0 ]; then line="$line  (failed: status $status)"; fi
  echo "phase: $line"
  if [ -n "${GAME_PHASE_LOG:-}" ]; then echo "$line" >> "$GAME_PHASE_LOG"; fi
  return "$status"
}
