#!/usr/bin/env bash
# Builds kelvo.exe and kelvo-batch.exe (scripts/build-windows.sh) and makes the zip that Windows
# users get, dist/Kelvo-VERSION-windows-x64.zip, with one folder Kelvo-VERSION/ in it:
#   kelvo.exe, kelvo-batch.exe        stripped
#   translations/qt_ja.qm, qtbase_ja.qm  Qt's Japanese catalogues (Debian's qt6-translations-l10n)
#   README.txt                        how to start, where the settings are, how to uninstall
#   LICENSE.txt                       Kelvo's licence
#   THIRD-PARTY-NOTICES.txt           what the programs hold, their licences, where the sources are
#   licenses/                         the licence texts
# and beside it dist/Kelvo-VERSION-source.zip, the source of the build (git archive of HEAD).
# The text files are UTF-8 with a byte-order mark and CR LF, as Notepad reads them. The entries
# are sorted and dated at HEAD's commit, so the same build makes the same zip.
#   scripts/package-windows.sh [BUILD_FOLDER]      (default: build-win32)
# KELVO_QT_WIN64 builds against another static Qt (see scripts/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build-win32}")

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install zip binutils-mingw-w64-x86-64 qt6-translations-l10n mingw-w64-common gcc-mingw-w64-base

version=$(sed -n 's/^project(Kelvo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
name=Kelvo-$version
dist=$root/dist
zip_file=$dist/$name-windows-x64.zip
source_zip=$dist/$name-source.zip

started=$SECONDS
bash scripts/build-windows.sh "$build" kelvo kelvo-batch
echo "Built the Windows programs in $((SECONDS - started)) s." >&2

# The versions the notices name.
package_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version=$(package_version qt6-base-dev)
translations_version=$(package_version qt6-translations-l10n)
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix | sed 's/-.*//')
mingw_version=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev | sed 's/-.*//')
commit=$(git rev-parse --short=12 HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "The working tree differs from HEAD: the programs hold changes that the source zip lacks." >&2
  commit="$commit (with changes not committed)"
fi
stamp=$(git log -1 --format=%ct HEAD)

stage=$build/package
top=$stage/$name
rm -rf "$stage"
mkdir -p "$top/translations" "$top/licenses"

# strip writes a time into the file's header: the commit's, as binutils takes SOURCE_DATE_EPOCH.
for exe in kelvo.exe kelvo-batch.exe; do
  SOURCE_DATE_EPOCH=$stamp x86_64-w64-mingw32-strip -o "$top/$exe" "$build/$exe"
done
for catalogue in qt_ja qtbase_ja; do
  cp /usr/share/qt6/translations/$catalogue.qm "$top/translations/"
done

# A text file for Windows: UTF-8 with a byte-order mark, CR LF after every line.
windows_text() {
  {
    printf '\xef\xbb\xbf'
    sed 's/\r$//' "$1" | awk '{ print $0 "\r" }'
  } >"$2"
}
# One of Kelvo's own texts, with its @NAMES@ filled in.
windows_template() {
  local filled
  filled=$build/$(basename "$1")
  sed -e "s|@VERSION@|$version|g" -e "s|@COMMIT@|$commit|g" \
    -e "s|@QT_RELEASE@|${qt_version%%[+-]*}|g" \
    -e "s|@QT_VERSION@|$qt_version|g" -e "s|@QT_VERSION_URL@|${qt_version//+/%2B}|g" \
    -e "s|@QT_TRANSLATIONS_VERSION@|$translations_version|g" \
    -e "s|@QT_TRANSLATIONS_VERSION_URL@|${translations_version//+/%2B}|g" \
    -e "s|@GCC_VERSION@|$gcc_version|g" -e "s|@MINGW_VERSION@|$mingw_version|g" \
    -e "s|@GEOGRAPHICLIB_VERSION@|$(package_version libgeographiclib-dev)|g" "$1" >"$filled"
  if grep -q '@[A-Z_]*@' "$filled"; then
    echo "$1: a name left unfilled: $(grep -o '@[A-Z_]*@' "$filled" | head -n 1)" >&2
    exit 1
  fi
  windows_text "$filled" "$2"
}
windows_template packaging/windows/README.txt "$top/README.txt"
windows_text LICENSE "$top/LICENSE.txt"
windows_template packaging/windows/THIRD-PARTY-NOTICES.txt "$top/THIRD-PARTY-NOTICES.txt"
windows_text /usr/share/common-licenses/LGPL-3 "$top/licenses/LGPL-3.0.txt"
windows_text /usr/share/common-licenses/GPL-3 "$top/licenses/GPL-3.0.txt"
windows_text packaging/windows/licenses/qt-third-party.txt "$top/licenses/qt-third-party.txt"
windows_text /usr/share/doc/qt6-translations-l10n/copyright "$top/licenses/qt-translations.txt"
windows_text /usr/share/doc/mingw-w64-common/copyright "$top/licenses/mingw-w64.txt"
windows_text /usr/share/doc/libgeographiclib-dev/copyright "$top/licenses/geographiclib.txt"
# The exception as Debian's GCC states it, from its heading to its last sentence.
exception=$build/gcc-runtime-library-exception.txt
sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' \
  /usr/share/doc/gcc-mingw-w64-base/copyright >"$exception"
grep -q 'requirements of the license of GCC' "$exception" ||
  { echo "the GCC Runtime Library Exception was not found in gcc-mingw-w64-base's copyright file" >&2; exit 1; }
windows_text "$exception" "$top/licenses/gcc-runtime-library-exception.txt"

# The same contents make the same zip: fixed modes and times, sorted names, no extra fields.
find "$top" -type d -exec chmod 755 {} +
find "$top" -type f -exec chmod 644 {} +
chmod 755 "$top/kelvo.exe" "$top/kelvo-batch.exe"
find "$top" -exec touch -h -d "@$stamp" {} +
mkdir -p "$dist"
rm -f "$zip_file" "$source_zip"
(cd "$stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -X -9 -q "$zip_file" -@)
git archive --format=zip --prefix="$name-source/" -o "$source_zip" HEAD

unzip -l "$zip_file"
echo
for f in "$top/kelvo.exe" "$top/kelvo-batch.exe"; do
  printf '%-16s %9d bytes stripped\n' "$(basename "$f")" "$(stat -c %s "$f")"
done
for f in "$zip_file" "$source_zip"; do
  printf '%-34s %9d bytes  sha256 %s\n' "${f#"$root"/}" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -c1-16)"
done
