# The Debian package, made with `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DLEXIVOR_DEBIAN=ON.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexivor)
set(CPACK_PACKAGE_VENDOR "Dornquist Software")
set(CPACK_PACKAGE_CONTACT "Dornquist Software <lexivor@dornquist.de>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game with a German user interface")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_PACKAGE_NAME lexivor)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LEXIVOR_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, not linked: the fonts the game's own fonts fall back to, the German
# translation of Qt's dialogs and the platform plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-comic-neue, fonts-open-sans, fonts-liberation2, qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Lexivor is a small word-guessing game with a German user interface. The
player types a name, picks a topic and guesses ten words, one letter button
at a time.

A word is lost at the sixth wrong letter or when its 121 seconds run out,
the game at the fourth lost word. Guessed words earn points for the time
left, and the total of a game won may enter the topic's three-place high
score table.

Topics from animals to traffic come with the game; a topic of one's own is
made in the topic editor lexivor-themen, or is a plain text file with one
word a line.]=])

# The package's archive holds root's files only; the shared folder gets its group and its
# rights from the maintainer script, which also removes it with the tables on purge.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/dist/postinst
    ${CMAKE_SOURCE_DIR}/dist/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Any other configuration stops cpack -G DEB with the options to use.
if(LEXIVOR_DEBIAN AND CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND CMAKE_INSTALL_BINDIR STREQUAL "games")
    set(CPACK_LEXIVOR_DEBIAN_LAYOUT ON)
else()
    set(CPACK_LEXIVOR_DEBIAN_LAYOUT OFF)
endif()
set(CPACK_LEXIVOR_KONFIGURATION "CMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}, CMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR}, LEXIVOR_DEBIAN=${LEXIVOR_DEBIAN}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PaketPruefen.cmake)

set(CPACK_SOURCE_GENERATOR "")
include(CPack)
