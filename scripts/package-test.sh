#!/usr/bin/env bash
# Builds the Debian package from a copy of the work tree in a staging folder of the user's cache
# (dpkg-buildpackage puts its results beside the source folder, and the clone's own parent may be
# read-only or someone else's), moves the results to build/pkg, checks the package with lintian,
# unpacks it into a scratch root and runs the program from there.
# Ends with one line counting the checks that passed and failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/pkg
# The package is built in one fixed folder whichever clone runs this: the build flags name the
# source folder, so only there does the compiler cache find the objects of the previous run.
# One package build at a time.
stage=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-package
mkdir -p "$stage"
exec 9>"$stage.lock"
flock 9
source_copy=$stage/quorvel
launcher=()
if command -v ccache >/dev/null; then
  # debhelper gives the build a home of its own, so the cache is named by its full path.
  launcher=(CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_DIR="$(ccache -k cache_dir)")
fi
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL: $*" >&2
  failed=$((failed + 1))
}
# check WHAT-FAILED COMMAND...: counts the command's success as a pass.
check() {
  local what=$1
  shift
  if "$@"; then pass; else fail "$what"; fi
}
finish() {
  echo "package: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

rm -rf "$out" "${stage:?}"/*
mkdir -p "$out" "$source_copy"
# The work tree as it is, with changes not yet committed, without builds and git's own files.
tar -C "$root" --exclude=./build --exclude='./build-*' --exclude=./.git --exclude='./obj-*' -cf - . |
  tar -xf - -C "$source_copy"

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
echo "Building quorvel $version (log: $out/build.log)"
start=$SECONDS
if ! (cd "$source_copy" && env "${launcher[@]}" dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  fail "dpkg-buildpackage failed"
  finish
  exit 1
fi
echo "Built in $((SECONDS - start)) s"
find "$stage" -maxdepth 1 -type f -name 'quorvel*' -exec mv -t "$out" {} +
deb=$out/quorvel_${version}_$(dpkg --print-architecture).deb
check "no $deb" test -f "$deb" || { finish; exit 1; }

echo "Depends: $(dpkg-deb -f "$deb" Depends)"
case $(dpkg-deb -f "$deb" Depends) in
  *libqt6widgets6* ) pass ;;
  *) fail "Depends lacks the Qt libraries found by shlibs" ;;
esac
case $(dpkg-deb -f "$deb" Depends) in
  *libcap2-bin* ) pass ;;
  *) fail "Depends lacks libcap2-bin, whose setcap the postinst runs" ;;
esac

# lintian's warnings are shown; only errors fail.
check "lintian reported errors" lintian --fail-on error --display-info "$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
for file in usr/bin/quorvel usr/libexec/quorvel/quorvel-wake-helper \
  usr/share/applications/quorvel.desktop usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/quorvel.svg usr/share/man/man1/quorvel.1.gz \
  usr/share/quorvel/help/quorvel.html usr/share/quorvel/lang/Quorvel.ENU \
  usr/share/quorvel/lang/Quorvel.DEU usr/share/quorvel/packaged \
  usr/share/bash-completion/completions/quorvel \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quorvel.png; do
  check "the package lacks /$file" test -f "$unpacked/$file"
done
# The macro recorder library, in the program's private library folder where it looks for it.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
check "the package lacks the macro recorder library" \
  test -f "$unpacked/usr/lib/$multiarch/quorvel/libquorvelmacro.so"
check "the macro recorder library does not export HookOn and HookOff" \
  sh -c "nm -D --defined-only '$unpacked/usr/lib/$multiarch/quorvel/libquorvelmacro.so' | grep -q ' T HookOn\$' &&
         nm -D --defined-only '$unpacked/usr/lib/$multiarch/quorvel/libquorvelmacro.so' | grep -q ' T HookOff\$'"
# The package manager removes the program: the script of a plain install must not be there.
check "the package holds quorvel-uninstall" test ! -e "$unpacked/usr/bin/quorvel-uninstall"
check "desktop-file-validate refused the menu entry" \
  desktop-file-validate "$unpacked/usr/share/applications/quorvel.desktop"
check "appstreamcli refused the metainfo" \
  appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml"

# The postinst, pointed at the unpacked helper: it gives the wake right where it can (as root on
# a file system that holds capabilities), and where it cannot it says so and lets the install go
# on, the program then keeping its timers itself.
dpkg-deb -e "$deb" "$unpacked/DEBIAN"
helper=$unpacked/usr/libexec/quorvel/quorvel-wake-helper
for target in "$helper" "$unpacked/no-such-helper"; do
  sed "s|^helper=.*|helper=$target|" "$unpacked/DEBIAN/postinst" >"$unpacked/postinst"
  if sh "$unpacked/postinst" configure 2>"$unpacked/postinst.err"; then pass; else
    fail "the postinst failed for $target: $(cat "$unpacked/postinst.err")"
  fi
  if [ "$(getcap "$target" 2>/dev/null)" = "$target cap_wake_alarm=ep" ]; then
    pass
  elif grep -q "could not be given the capability cap_wake_alarm" "$unpacked/postinst.err"; then
    echo "postinst where setcap cannot work: $(grep -m 1 "^quorvel:" "$unpacked/postinst.err")"
    pass
  else
    fail "the postinst neither gave $target the wake right nor said so"
  fi
done

# The unpacked program, on a bare console with a home of its own.
program=$unpacked/usr/bin/quorvel
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$unpacked/home" "$program" --version) || true
check "--version printed '$shown', not 'Quorvel $version'" test "$shown" = "Quorvel $version"
data=$unpacked/data
mkdir -p "$data" "$unpacked/home"
printf '%s\r\n' '22:30:00*Enabled*l1-EveryDay*********Shutdown*30*************Night shutdown' >"$data/task.dat"
listing=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$unpacked/home" LC_ALL=C.UTF-8 \
  "$program" --list --now "2008-03-14 10:15:30" --data-dir "$data") || true
expected=$(printf '2008-3-14\tWaiting\t Waiting ---- Daily ---- 22:30:00 ---- Night shutdown')
check "--list printed '$listing'" test "$listing" = "$expected"

finish
