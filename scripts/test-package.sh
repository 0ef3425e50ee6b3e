#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, installs it on
# this machine (as root, or through sudo) and checks what a user of the desktop
# meets: the menu entry, the AppStream data, the project file type, the program
# on PATH, its subcommands and its manual.
#   scripts/test-package.sh BUILD_DIR
# Leaves the package installed; `apt-get remove -y morvantile` takes it away.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/test-package.sh BUILD_DIR}
# Installing the package needs root: run as root, or through sudo as setup-deps.sh does.
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

fail() {
  echo "test-package: FAILED: $*" >&2
  exit 1
}

rm -f "$build"/morvantile_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/morvantile_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends

# apt installs a local file given by a path, not a bare name; realpath makes one
# of a relative or an absolute build folder alike.
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$(realpath "$deb")"

# Every dependency is installed (apt would have refused otherwise) and the
# package's files are where the desktop looks for them.
share=/usr/share
for f in "$share/applications/morvantile.desktop" \
         "$share/mime/packages/morvantile.xml" \
         "$share/metainfo/io.github.morvantile.Morvantile.metainfo.xml" \
         "$share/icons/hicolor/scalable/apps/morvantile.svg" \
         "$share/morvantile/help/index.html"; do
  [ -f "$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/morvantile.png"
  [ -f "$png" ] || fail "$png is not installed"
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

desktop-file-validate "$share/applications/morvantile.desktop"
appstreamcli validate --no-net "$share/metainfo/io.github.morvantile.Morvantile.metainfo.xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program on PATH, with no display, as a file manager or a script runs it.
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
[ "$(command -v morvantile)" = /usr/bin/morvantile ] || fail "morvantile on PATH is $(command -v morvantile)"
version=$(morvantile --version)
echo "$version"
[[ "$version" =~ ^morvantile\ [0-9]+(\.[0-9]+)*$ ]] || fail "--version printed: $version"

morvantile calendar --kind 180 --year 2027 --out "$work/y.morvcl"
[ -s "$work/y.morvcl" ] || fail "calendar wrote no project"
morvantile dump "$work/y.morvcl" > "$work/dump.json"
grep -q '"text": "2027"' "$work/dump.json" || fail "dump of the year calendar does not show its year"

# The project file type, by the shared MIME database the package's trigger
# refreshed; updated here once more so the check stands on its own. xdg-mime
# asks GIO, which reads that database, when the desktop says it is GNOME.
$SUDO update-mime-database "$share/mime"
cp "$work/y.morvcl" "$work/x.morvcl"
type=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/x.morvcl")
echo "x.morvcl: $type"
[ "$type" = application/x-morvantile-project ] || fail "x.morvcl is of type '$type'"
# A project saved from the window ends in .MorvCl.
cp "$work/y.morvcl" "$work/Saved.MorvCl"
type=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/Saved.MorvCl")
[ "$type" = application/x-morvantile-project ] || fail "Saved.MorvCl is of type '$type'"

# The manual, found by the installed program in the installed place: the same
# lookup the window's help command makes.
manual=$(morvantile --manual-path)
echo "manual: $manual"
[ "$manual" = "$share/morvantile/help/index.html" ] || fail "the manual is looked for at $manual"

# Bad arguments exit 2.
set +e
morvantile --no-such-option 2> "$work/err"
code=$?
set -e
[ "$code" = 2 ] || fail "an unknown option exited $code"
grep -q -- '--no-such-option' "$work/err" || fail "the message does not name the option"

echo "test-package: the package installs and works"
