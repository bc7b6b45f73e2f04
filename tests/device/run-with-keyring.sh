#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with a fresh, unlocked gnome-keyring
# (its files in a temporary home), so keychain tests never touch the user's keyring.
#   run-with-keyring.sh <command> [args…]
set -euo pipefail
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" >/dev/null || { echo "keyring: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
home="$(mktemp -d /tmp/tarnwell-keyring.XXXXXX)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" DISPLAY=
exec timeout 100 dbus-run-session -- bash -c '
  echo "" | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null 2>&1
  exec "$@"' keyring "$@" 2> >(grep -v -e "Failed to set fd limit" >&2)
