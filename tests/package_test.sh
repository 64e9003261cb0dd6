#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root with dpkg -x and
# checks what it holds: both programs, the desktop entry, the icon, the man
# page in English and Russian, both user guides, a Depends naming the Qt 6
# runtime; then runs the unpacked bdtovar-run on a small scenario, with the
# system's Qt.
#
# Usage: package_test.sh SOURCE_DIR BUILD_DIR SANITIZED VERSION
# A sanitized build is not what users get: then the package is made from a
# plain build of its own under BUILD_DIR/package-build (kept, so that a rerun
# only rebuilds what changed).
set -euo pipefail

src=$1 build=$2 sanitized=$3 version=$4
fail() { echo "package test: $*" >&2; exit 1; }

pkgbuild=$build
case $sanitized in
  ON|on|1|TRUE|true|YES|yes)
    pkgbuild=$build/package-build
    cmake -S "$src" -B "$pkgbuild" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBDTOVAR_SANITIZE=OFF \
          -DBDTOVAR_TESTS=OFF >/dev/null
    cmake --build "$pkgbuild" -j"$(nproc)" >/dev/null ;;
esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cpack -G DEB --config "$pkgbuild/CPackConfig.cmake" -B "$scratch/out" >/dev/null)
deb=$scratch/out/bdtovar_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb; made: $(ls "$scratch/out")"

root=$scratch/root
dpkg -x "$deb" "$root"
for f in usr/bin/bdtovar-run usr/lib/bdtovar/bdtovar-print.so usr/share/applications/bdtovar.desktop \
         usr/share/icons/hicolor/scalable/apps/bdtovar.svg usr/share/man/man1/bdtovar-run.1.gz \
         usr/share/man/ru/man1/bdtovar-run.1.gz usr/share/doc/bdtovar/guide.md \
         usr/share/doc/bdtovar/guide.en.md usr/share/doc/bdtovar/images/main-checks.png; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6core6' <<<"$depends" || fail "Depends names no Qt 6 runtime: $depends"
grep -q 'qt6-translations-l10n' <<<"$depends" || fail "Depends lacks Qt's translations: $depends"
grep -q 'libzint' <<<"$depends" || fail "Depends lacks the Zint barcode library: $depends"
if [ -e "$src/main/main_gui.cpp" ]; then
  [ -x "$root/usr/bin/bdtovar" ] || fail "the package lacks /usr/bin/bdtovar"
  grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks Qt 6 Widgets: $depends"
fi

desktop=$root/usr/share/applications/bdtovar.desktop
grep -qx 'Name=БД товаров' "$desktop" || fail "desktop entry name"
grep -qx 'Categories=Office;' "$desktop" || fail "desktop entry category"
grep -qx 'Exec=bdtovar --user-dir' "$desktop" || fail "desktop entry command: the per-user directory"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
for man in man1 ru/man1; do
  gzip -dc "$root/usr/share/man/$man/bdtovar-run.1.gz" | grep -q "^\.TH BDTOVAR-RUN 1 .*$version" \
    || fail "$man man page header"
done
gzip -dc "$root/usr/share/man/ru/man1/bdtovar-run.1.gz" | grep -q '^\.SH ОПИСАНИЕ' \
  || fail "the Russian man page is not in Russian"

# Every library the programs need is on the system.
for program in "$root"/usr/bin/* "$root"/usr/lib/bdtovar/*.so; do
  missing=$(ldd "$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$(basename "$program") lacks: $missing"
done

run=$root/usr/bin/bdtovar-run
[ "$("$run" --version)" = "bdtovar-run $version" ] || fail "--version says: $("$run" --version)"

# The menu entry's start in a new account: the per-user directory with its
# sample, through the unpacked runner (the same start-up as the window's).
home=$scratch/home
mkdir -p "$home"
printf 'press exit\n' > "$scratch/exit-scenario"
HOME=$home XDG_DATA_HOME= "$run" --user-dir "$scratch/exit-scenario" >/dev/null || fail "--user-dir start failed"
[ -s "$home/.local/share/bdtovar/bd_tovar/пример.tov" ] || fail "no sample in the new per-user directory"
[ -s "$home/.local/share/bdtovar/log/bd.log" ] || fail "no trace file in the new per-user directory"

# A small check through the unpacked runner.
work=$scratch/shop
mkdir -p "$work/bd_tovar" "$work/log"
cat > "$scratch/scenario" <<SCENARIO
workdir $work
show
press exit
SCENARIO
set +e
out=$("$run" "$scratch/scenario")
status=$?
set -e
[ $status -eq 0 ] || fail "bdtovar-run ended with $status: $out"
grep -q '^\[layout\] box_up=1 ' <<<"$out" || fail "no layout line: $out"
[ "$(tail -n1 <<<"$out")" = "[exit]" ] || fail "no [exit] at the end: $out"
[ -s "$work/bd.cfg" ] || fail "bd.cfg was not written"
[ -s "$work/log/bd.log" ] || fail "log/bd.log was not written"
# The comparison's PDF through the unpacked runner: Qt Gui, its offscreen
# platform and Zint all found on the system.
printf '7%s%s%-40s%s\r\n' 4600000000017 00000001 Tea 0000000100051200 > "$work/old.tov"
printf '7%s%s%-40s%s\r\n' 4600000000017 00000001 Tea 0000000150051200 > "$work/new.tov"
set +e
out=$("$run" compare "$work/old.tov" "$work/new.tov" --pdf "$work/act.pdf" 2>&1)
status=$?
set -e
[ $status -eq 1 ] || fail "bdtovar-run compare ended with $status: $out"
[ "$(head -c 5 "$work/act.pdf")" = "%PDF-" ] || fail "no PDF written: $out"
echo "package test: $(basename "$deb") unpacked and ran"
