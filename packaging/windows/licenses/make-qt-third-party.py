#!/usr/bin/env python3
# Writes qt-third-party.txt: the parts of other projects that Qt's libraries bring into kelvo.exe,
# with their copyrights and licences, from the qtbase source that scripts/qt-win64.sh builds
# (Debian's qt6-base source package: "apt-get source qt6-base", then dpkg-source -x).
#   make-qt-third-party.py QTBASE_SOURCE_FOLDER > qt-third-party.txt
# The parts listed are those whose code is in kelvo.exe (its symbols show them): Qt Core's and
# Qt GUI's bundled libraries and data; the image format plugins and PDF output are not linked.
import glob
import json
import os
import sys
import textwrap

os.chdir(sys.argv[1])
entries = {}
for f in glob.glob('src/**/qt_attribution.json', recursive=True):
    d = json.loads(open(f).read(), strict=False)
    for e in (d if isinstance(d, list) else [d]):
        entries[e['Id']] = (os.path.dirname(f), e)
order = [
  ('Qt Core', ['zlib', 'pcre2', 'pcre2-sljit', 'doubleconversion', 'tinycbor', 'easing', 'siphash',
               'md4', 'md5', 'sha1', 'rfc6234', 'sha3_keccak', 'sha3_endian', 'blake2',
               'unicode-character-database', 'unicode-cldr']),
  ('Qt GUI', ['harfbuzz-ng', 'freetype', 'freetype-zlib', 'freetype-bdf', 'freetype-pcf',
              'grayraster', 'libpng', 'md4c', 'smooth-scaling-algorithm', 'xserverhelper',
              'opengl-headers', 'opengl-es2-headers']),
]
shown = {}
out = ['Third-party parts of Qt 6.4.2 (qtbase) that kelvo.exe holds', '=' * 78, '']
out += textwrap.wrap(
  "Qt's libraries carry these parts of other projects, and Qt, linked statically, brings them "
  "into kelvo.exe. Each is listed with the version Qt 6.4.2 holds, where Qt uses it, its "
  "copyright and its licence, as Qt's source records them (the src/3rdparty folders and the "
  "qt_attribution.json files of Debian's qt6-base 6.4.2 source package). A licence text that "
  "two parts share is given once.", 78)
out.append('')
rule = '-' * 78
for module, ids in order:
    for i in ids:
        folder, e = entries[i]
        out += [rule]
        version = e.get('Version', '')
        out.append(e['Name'] + (' ' + version if version and len(version) < 20 else ''))
        out.append('')
        out.append('In kelvo.exe through ' + module + '.')
        if e.get('QtUsage'):
            out += textwrap.wrap('Use in Qt: ' + e['QtUsage'], 78)
        if e.get('Homepage'):
            out.append('Home page: ' + e['Homepage'])
        out.append('Licence: ' + e.get('License', '') + (' (' + e['LicenseId'] + ')' if e.get('LicenseId') else ''))
        out.append('')
        out.append(e.get('Copyright', '').strip())
        out.append('')
        if e.get('LicenseFile'):
            lf = os.path.normpath(os.path.join(folder, e['LicenseFile']))
            text = open(lf, encoding='utf-8').read().replace('\ufeff', '').replace('\r\n', '\n').rstrip()
            key = ' '.join(text.split())
            if key in shown:
                out.append('Licence text: as given above under "%s".' % shown[key])
            else:
                shown[key] = e['Name']
                out.append(text)
            out.append('')
print('\n'.join(out).rstrip())
