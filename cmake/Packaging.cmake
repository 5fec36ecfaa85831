# The Debian package (scripts/package builds it): what `cmake --install`
# installs, under /usr, with the dependencies by their Debian names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo-guitar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "Velmo Guitar developers <velmo-guitar@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "music-theory workbench for guitarists
Velmo Guitar keeps a catalogue of scales, chords and tunings; shows the
current scale or chord as note names, on a keyboard and on the fretboard;
names chords and parses chord symbols; harmonizes scales; finds every
playable fingering of a chord on the neck and keeps them in archives;
imports MIDI tracks as songs and plays everything through a built-in
synthesizer or a MIDI port. The interface is in Italian, with an English
translation.
.
The command-line tool velmo-cli answers the same questions from a terminal.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The shared libraries (Qt 6 Widgets and Print Support, FluidSynth, RtMidi and
# the C++ runtime) come from dpkg-shlibdeps; the rest is named here: a General
# MIDI soundfont for the built-in synthesizer, the fuller one recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "musescore-general-soundfont-small, qt6-translations-l10n, fonts-dejavu-core")

include(CPack)
