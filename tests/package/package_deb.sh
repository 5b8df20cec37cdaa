#!/usr/bin/env bash
# The Debian package: CPack builds it from this build folder into a scratch
# folder; it unpacks (dpkg -x) into a scratch root with the program, its
# manual page, desktop entry and icon (and the SQLite extension when it is
# built); its dependencies name the Qt packages (and libmdb3 when the program
# links it); and the unpacked mantora runs: its version, its controls, and a
# press of BtnClearComandas that `mantora log` then shows.
#   usage: package_deb.sh BUILD-DIR VERSION EXTENSION-BUILT(0|1)
set -euo pipefail
BUILD="$1"
VERSION="$2"
EXTENSION="$3"
WORK="$(mktemp -d /tmp/mantora-package-XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$WORK/out" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack did not build the package"; }
DEB="$WORK/out/mantora_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || { ls "$WORK/out" >&2; fail "no $DEB"; }

[ "$(dpkg-deb -f "$DEB" Package)" = mantora ] || fail "package name"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "package version"
DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
echo "Depends: $DEPENDS"
for dep in libqt6widgets6 libqt6core6 libc6; do
  [[ "$DEPENDS" == *"$dep"* ]] || fail "Depends lacks $dep"
done

ROOT="$WORK/root"
dpkg -x "$DEB" "$ROOT"
for f in usr/bin/mantora usr/share/man/man1/mantora.1.gz usr/share/applications/mantora.desktop \
         usr/share/icons/hicolor/scalable/apps/mantora.svg; do
  [ -f "$ROOT/$f" ] || fail "the package lacks /$f"
done
if [ "$EXTENSION" = 1 ]; then
  [ -f "$ROOT/usr/lib/libmantora_jet.so" ] || fail "the package lacks /usr/lib/libmantora_jet.so"
fi
if ldd "$ROOT/usr/bin/mantora" | grep -q 'libmdb\.so'; then
  [[ "$DEPENDS" == *libmdb3* ]] || fail "mantora links libmdb but Depends lacks libmdb3"
fi

# The unpacked program runs: its version, its controls, its manual page.
[ "$("$ROOT/usr/bin/mantora" --version)" = "mantora $VERSION" ] || fail "mantora --version"
CONTROLS="$(cd "$WORK" && "$ROOT/usr/bin/mantora" controls)"
grep -q '^BtnClearComandas	' <<<"$CONTROLS" || fail "mantora controls lists no BtnClearComandas"
zcat "$ROOT/usr/share/man/man1/mantora.1.gz" | grep -q -- 'log .*--last N' || fail "the manual page lacks mantora log"
grep -q '^Exec=' "$ROOT/usr/share/applications/mantora.desktop" || fail "desktop entry without Exec"
# The issue's example with the unpacked program: a press, then its log.
HOME_DIR="$WORK/home"
mkdir "$HOME_DIR"
"$ROOT/usr/bin/mantora" demo-db "$HOME_DIR/pos.mdb" --days 1 >/dev/null
echo "$HOME_DIR/pos.mdb" >"$HOME_DIR/acceso"
clear_comandas() {
  "$ROOT/usr/bin/mantora" run BtnClearComandas --answer yes --home "$HOME_DIR" --password "$(date +%M%H)" >/dev/null
}
clear_comandas || clear_comandas  # the access password follows the minute
LOGGED="$("$ROOT/usr/bin/mantora" log --home "$HOME_DIR" --last 1)"
echo "$LOGGED"
grep -q 'BtnClearComandas "Limpiar Comandas"' <<<"$LOGGED" || fail "the log lacks the control"
grep -q 'question .* -> yes$' <<<"$LOGGED" || fail "the log lacks the question and its answer"
grep -q 'message  \[Confirmacion\] Los Registros han sido borrados' <<<"$LOGGED" || fail "the log lacks the message"
echo "ok: $(basename "$DEB"), $(dpkg-deb -c "$DEB" | wc -l) entries, $(du -k "$DEB" | cut -f1) KiB"
