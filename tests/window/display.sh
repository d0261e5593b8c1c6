# Sourced by every window test: a display of the test's own, and the promise that the test leaves nothing
# running behind it.
#
# xvfb-run cannot keep that promise. It stops its X server only from its own exit trap, which /bin/sh skips
# when a signal ends it, and an X server takes a hangup as the word to start over, not to stop: a test whose
# terminal or session goes away leaves xvfb-run's server running under init for good. So the test starts the
# server itself, bound to the test by the signal that the kernel sends when its parent dies, and on leaving,
# however it leaves, stops every process that it started.

# descendants_of PID: the processes below PID, deepest first.
descendants_of() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    descendants_of "$child"
    echo "$child"
  done
}

# any_alive PID...: whether one of them still runs.
any_alive() {
  local pid
  for pid; do kill -0 "$pid" 2>/dev/null && return 0; done
  return 1
}

# Asks every process below the test to stop, and after five seconds makes it.
stop_what_was_started() {
  local pids
  pids=$(descendants_of $$)
  [[ -n $pids ]] || return 0
  # shellcheck disable=SC2086 # one pid a word
  kill $pids 2>/dev/null || true
  local patience=50
  # shellcheck disable=SC2086
  while ((patience-- > 0)) && any_alive $pids; do sleep 0.1; done
  # shellcheck disable=SC2086
  kill -KILL $pids 2>/dev/null || true
}

# On any way out: the script's own exit, a failure under `set -e`, or a signal, which then ends the script.
on_leaving() {
  local clean_up=$1
  trap 'status=$?; stop_what_was_started; '"$clean_up"'; exit $status' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# wait_for SECONDS COMMAND...: whether COMMAND succeeds within SECONDS, tried every tenth of a second.
wait_for() {
  local patience=$(($1 * 10))
  shift
  until "$@"; do
    ((patience-- > 0)) || return 1
    sleep 0.1
  done
}

# start_display: starts an X server of 1280 x 720 on a free display and exports DISPLAY for it. The server
# itself picks the number, so that tests beside each other never race for one.
start_display() {
  local numbers
  numbers=$(mktemp)
  setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
  local server=$! patience=300
  while [[ ! -s $numbers ]] && ((patience-- > 0)) && kill -0 "$server" 2>/dev/null; do sleep 0.1; done
  local number
  number=$(<"$numbers")
  rm -f "$numbers"
  [[ -n $number ]] || { echo "the X server did not start"; return 1; }
  export DISPLAY=:$number
  unset WAYLAND_DISPLAY
}
