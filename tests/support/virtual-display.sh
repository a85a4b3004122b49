#!/bin/sh
# Runs a command on a virtual display of its own and exits with its status.
# Xvfb picks a free display number itself (-displayfd) and reports it once it
# listens, so windowed tests started side by side never race for a number or
# a lock file. Exits 5 when no display can start.
dir=$(mktemp -d "${TMPDIR:-/tmp}/bloomvale-display.XXXXXX") || exit 5
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" >"$dir/log" 2>&1 &
server=$!
waited=0
while ! grep -q '^[0-9][0-9]*$' "$dir/number" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 200 ]; then
    echo "virtual-display: Xvfb did not start" >&2
    cat "$dir/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 5
  fi
  sleep 0.05
  waited=$((waited + 1))
done
DISPLAY=":$(cat "$dir/number")" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit "$status"
