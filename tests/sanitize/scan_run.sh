# Sourced by the checking runs of this folder.
#
# scan_run NAME REGEX MESSAGE COMMAND...: runs the ctest command, then fails
# as well when the newest test log of $build holds a line that matches REGEX;
# prints the time taken and ends the script with the run's status.
scan_run() {
  local name=$1 regex=$2 message=$3
  shift 3
  local start status=0 log
  start=$(date +%s)
  "$@" || status=$?
  log=$(ls -t "$build"/Testing/Temporary/LastTest*.log 2>/dev/null | head -n 1 || true)
  if [ -n "$log" ] && grep -qE "$regex" "$log"; then
    echo "$name: $message (see $log)" >&2
    status=1
  fi
  echo "$name: $(( $(date +%s) - start )) s, status $status"
  exit $status
}
