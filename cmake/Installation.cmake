# Install rules: the program, its shipped data, its desktop entry, metainfo, icons, manual
# pages and licence. With LEXIVOR_DEBIAN the layout follows Debian's rules for a package:
# compressed manual pages, copyright and changelog in the package's doc folder.
include(GNUInstallDirs)

option(LEXIVOR_DEBIAN "Install as the Debian package lays out its files" OFF)

set(LEXIVOR_DIST ${CMAKE_SOURCE_DIR}/dist)
set(LEXIVOR_DIST_AUSGABE ${CMAKE_BINARY_DIR}/dist)
set(LEXIVOR_ID de.dornquist.Lexivor)
set(LEXIVOR_DATEN_ZIEL ${CMAKE_INSTALL_DATADIR}/lexivor)
set(LEXIVOR_DOKU_ZIEL ${CMAKE_INSTALL_DATAROOTDIR}/doc/lexivor)
set(LEXIVOR_SYMBOLGROESSEN 16 22 24 32 48 64 128 256)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The newest entry of the Debian changelog is the release: its date goes into the metainfo,
# its revision into the package version.
file(STRINGS ${LEXIVOR_DIST}/changelog _kopf REGEX "^lexivor \\(" LIMIT_COUNT 1)
file(STRINGS ${LEXIVOR_DIST}/changelog _fuss REGEX "^ -- " LIMIT_COUNT 1)
if(NOT _kopf MATCHES "^lexivor \\(([^)-]+)-([^)]+)\\)")
    message(FATAL_ERROR "dist/changelog: no version in the first entry")
endif()
set(LEXIVOR_CHANGELOG_VERSION ${CMAKE_MATCH_1})
set(LEXIVOR_DEBIAN_REVISION ${CMAKE_MATCH_2})
if(NOT LEXIVOR_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
    message(WARNING "dist/changelog describes ${LEXIVOR_CHANGELOG_VERSION}, the project is "
                    "${PROJECT_VERSION}: the changelog needs an entry for the new version")
endif()
if(NOT _fuss MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "dist/changelog: no date in the first entry")
endif()
set(_tag ${CMAKE_MATCH_1})
set(_jahr ${CMAKE_MATCH_3})
set(_monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _monate ${CMAKE_MATCH_2} _monat)
if(_monat LESS 0)
    message(FATAL_ERROR "dist/changelog: unknown month in the first entry")
endif()
math(EXPR _monat "${_monat} + 1")
if(_monat LESS 10)
    set(_monat 0${_monat})
endif()
string(REGEX REPLACE "^0" "" _tag "${_tag}")
if(_tag LESS 10)
    set(_tag 0${_tag})
endif()
set(LEXIVOR_VEROEFFENTLICHT ${_jahr}-${_monat}-${_tag})

configure_file(${LEXIVOR_DIST}/${LEXIVOR_ID}.metainfo.xml
               ${LEXIVOR_DIST_AUSGABE}/${LEXIVOR_ID}.metainfo.xml @ONLY)

# Programs, each with its manual page: dist/<page> in English and dist/<language>/<page>
# for every language of LEXIVOR_HANDBUCHSPRACHEN.
set(LEXIVOR_HANDBUCHSPRACHEN de)
install(TARGETS lexivor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(LEXIVOR_HANDBUCHSEITEN lexivor.6)
if(TARGET lexivor-thema)
    install(TARGETS lexivor-thema RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND LEXIVOR_HANDBUCHSEITEN lexivor-thema.6)
endif()
if(TARGET lexivor-themen)
    install(TARGETS lexivor-themen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND LEXIVOR_HANDBUCHSEITEN lexivor-themen.6)
endif()
# Every page in every language, as paths below dist/: "lexivor.6", "de/lexivor.6", …
set(LEXIVOR_HANDBUCHDATEIEN ${LEXIVOR_HANDBUCHSEITEN})
foreach(_sprache IN LISTS LEXIVOR_HANDBUCHSPRACHEN)
    foreach(_seite IN LISTS LEXIVOR_HANDBUCHSEITEN)
        list(APPEND LEXIVOR_HANDBUCHDATEIEN ${_sprache}/${_seite})
    endforeach()
endforeach()

# As Debian strips its programs: also without the compiler's notes.
if(LEXIVOR_DEBIAN AND CMAKE_STRIP)
    foreach(_programm lexivor lexivor-thema lexivor-themen)
        if(TARGET ${_programm})
            install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\"
                --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${_programm}\"
                COMMAND_ERROR_IS_FATAL ANY)")
        endif()
    endforeach()
endif()

# Shipped data, laid out as in data/
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Dat DESTINATION ${LEXIVOR_DATEN_ZIEL})
install(FILES ${CMAKE_SOURCE_DIR}/data/high/default DESTINATION ${LEXIVOR_DATEN_ZIEL}/high)
install(FILES ${CMAKE_SOURCE_DIR}/data/wort.dat DESTINATION ${LEXIVOR_DATEN_ZIEL})

# The shared folder of the package: made empty by the package and handed to the group
# "games" by its maintainer script, so that the members of that group share their tables.
# Without the package nothing is shared unless an administrator makes the folder.
if(LEXIVOR_DEBIAN)
    install(DIRECTORY DESTINATION ${LEXIVOR_GEMEINSAM})
endif()

# Desktop integration
install(FILES ${LEXIVOR_DIST}/${LEXIVOR_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET lexivor-themen)
    install(FILES ${LEXIVOR_DIST}/${LEXIVOR_ID}.Themen.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(FILES ${LEXIVOR_DIST_AUSGABE}/${LEXIVOR_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(_groesse IN LISTS LEXIVOR_SYMBOLGROESSEN)
    install(FILES ${LEXIVOR_DIST}/icons/${_groesse}x${_groesse}/${LEXIVOR_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_groesse}x${_groesse}/apps)
endforeach()
install(FILES ${LEXIVOR_DIST}/icons/${LEXIVOR_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and documents. A page's folder below dist/ is its language's below the manual:
# de/lexivor.6 goes to man/de/man6, where man -L de and a German locale find it.
function(lexivor_handbuchziel seite ergebnis)
    get_filename_component(_sprache ${seite} DIRECTORY)
    if(_sprache)
        set(${ergebnis} ${CMAKE_INSTALL_MANDIR}/${_sprache}/man6 PARENT_SCOPE)
    else()
        set(${ergebnis} ${CMAKE_INSTALL_MANDIR}/man6 PARENT_SCOPE)
    endif()
endfunction()

if(LEXIVOR_DEBIAN)
    find_program(LEXIVOR_GZIP gzip REQUIRED)
    # gzip -n leaves out name and time, so the same sources give the same package.
    set(_gepackt)
    foreach(_datei IN LISTS LEXIVOR_HANDBUCHDATEIEN ITEMS changelog)
        set(_kopie ${LEXIVOR_DIST_AUSGABE}/${_datei})
        get_filename_component(_kopieordner ${_kopie} DIRECTORY)
        add_custom_command(OUTPUT ${_kopie}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_kopieordner}
            COMMAND ${CMAKE_COMMAND} -E copy ${LEXIVOR_DIST}/${_datei} ${_kopie}
            COMMAND ${LEXIVOR_GZIP} -9nf ${_kopie}
            DEPENDS ${LEXIVOR_DIST}/${_datei}
            VERBATIM)
        list(APPEND _gepackt ${_kopie}.gz)
    endforeach()
    add_custom_target(lexivor_gepackt ALL DEPENDS ${_gepackt})
    foreach(_seite IN LISTS LEXIVOR_HANDBUCHDATEIEN)
        lexivor_handbuchziel(${_seite} _ziel)
        install(FILES ${LEXIVOR_DIST_AUSGABE}/${_seite}.gz DESTINATION ${_ziel})
    endforeach()
    install(FILES ${LEXIVOR_DIST}/copyright DESTINATION ${LEXIVOR_DOKU_ZIEL})
    install(FILES ${LEXIVOR_DIST_AUSGABE}/changelog.gz
            DESTINATION ${LEXIVOR_DOKU_ZIEL} RENAME changelog.Debian.gz)
    install(FILES ${LEXIVOR_DIST}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME lexivor)
else()
    foreach(_seite IN LISTS LEXIVOR_HANDBUCHDATEIEN)
        lexivor_handbuchziel(${_seite} _ziel)
        install(FILES ${LEXIVOR_DIST}/${_seite} DESTINATION ${_ziel})
    endforeach()
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${LEXIVOR_DOKU_ZIEL})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Paket.cmake)
