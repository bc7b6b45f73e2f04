#!/usr/bin/env bash
# Installs a build into a throw-away folder and checks what a Linux desktop reads there:
#   check-install.sh <cmake> <build folder> <project version>
# - the desktop entry passes desktop-file-validate (hints aside) and names an installed
#   program and an installed icon;
# - the metainfo passes appstreamcli (also over the whole tree, which looks up its
#   desktop entry) and its newest release is the project's version;
# - every hicolor icon is a PNG of its folder's size, and the 32x32 one is the very
#   image the installed program shows as its window icon.
set -euo pipefail
cmake="${1:?usage: check-install.sh <cmake> <build> <version>}"
build="${2:?usage: check-install.sh <cmake> <build> <version>}"
version="${3:?usage: check-install.sh <cmake> <build> <version>}"
id=com.kelmora.tarnwell

for tool in desktop-file-validate appstreamcli node; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup installs it)" >&2; exit 1; }
done

prefix="$(mktemp -d /tmp/tarnwell-install.XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
timeout 60 "$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$entry" ] || fail "no desktop entry share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no metainfo share/metainfo/$id.metainfo.xml"

# desktop-file-validate exits 0 on warnings: any output but hints is a failure.
out="$(desktop-file-validate --no-hints "$entry" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

key() { sed -n "s/^$1=//p" "$entry" | head -n1; }
exec_line="$(key Exec)"
program="${exec_line%% *}"
[[ -n "$program" && -x "$prefix/bin/$program" ]] || fail "Exec=$exec_line does not name an installed program in bin/"
icon="$(key Icon)"
[ "$icon" = "$id" ] || fail "Icon=$icon is not the application id $id"

timeout 60 appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed"
timeout 60 appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree failed"
release="$(grep -m1 -o '<release [^>]*version="[^"]*"' "$metainfo" | sed 's/.*version="//; s/"$//')"
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the project's version $version"

icons=("$prefix"/share/icons/hicolor/*/apps/"$icon".png)
[ -e "${icons[0]}" ] || fail "no hicolor icon named $icon.png"
for file in "${icons[@]}"; do
  size="$(basename "$(dirname "$(dirname "$file")")")"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r -a b <<<"$(od -An -tu1 -w24 -N24 "$file")"
  [ "${b[1]}${b[2]}${b[3]}" = "807871" ] || fail "${file#"$prefix"/} is not a PNG"
  width=$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))
  height=$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))
  [ "${width}x${height}" = "$size" ] || fail "${file#"$prefix"/} is ${width}x${height}, not $size"
done

# The window's icon is embedded in the program as the PNG file's bytes.
window_icon="$prefix/share/icons/hicolor/32x32/apps/$icon.png"
[ -f "$window_icon" ] || fail "no 32x32 icon"
node -e 'const fs = require("fs");
  process.exit(fs.readFileSync(process.argv[1]).includes(fs.readFileSync(process.argv[2])) ? 0 : 1)' \
  "$prefix/bin/$program" "$window_icon" || fail "the installed 32x32 icon is not the window's icon in bin/$program"

echo "install check: ok (${#icons[@]} icon sizes, release $release)"
