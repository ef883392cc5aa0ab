#!/usr/bin/env bash
# Builds the .deb with cpack from the build folder BUILD and checks it: the
# files it installs, its dependencies on the distribution's Qt packages, the
# desktop entry and the AppStream metainfo as their validators see them, the
# icon sizes, and that the installed program runs.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "not one .deb: $deb"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' | sort > "$work/files"
id=com.varnex.Quorvit
expected=(/usr/bin/quorvit /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$id.svg)
sizes=(16 22 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("/usr/share/icons/hicolor/${s}x${s}/apps/$id.png"); done
for f in "${expected[@]}"; do grep -qx "$f" "$work/files" || fail "the package lacks $f"; done
extra=$(grep -vxF -f <(printf '%s\n' "${expected[@]}") "$work/files" | grep -v '^/usr/share/doc/' || true)
[ -z "$extra" ] || fail "the package holds files it should not: $extra"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6svg6 libqt6gui6 libqt6core6 libmuparser; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quorvit ] || fail "package name"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "appstreamcli validate"; }
for s in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${s}x${s}/apps/$id.png"
  # Width and height: big-endian words at bytes 16 and 20 of the PNG header.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "icon $s is ${w}x$h"
done

# The installed program runs on its own (resources built in).
printf 'tab Res\nexpect 1002 Calculate\nclose\n' > "$work/run.qvs"
out=$(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen "$root/usr/bin/quorvit" --script "$work/run.qvs" 2>&1) \
  || fail "the installed program: $out"
echo "package $(basename "$deb"):"
cat "$work/files"
echo "Depends: $depends"
