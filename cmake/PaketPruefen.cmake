# Read by cpack before it makes a package. The Debian package's layout (programs in
# /usr/games, compressed manual pages, copyright and changelog) is fixed when the build folder
# is configured; a folder configured otherwise would give a package that breaks Debian's rules.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_LEXIVOR_DEBIAN_LAYOUT)
    message(FATAL_ERROR
        "This build folder is not configured for the Debian package "
        "(${CPACK_LEXIVOR_KONFIGURATION}). Configure a build folder with\n"
        "  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DLEXIVOR_DEBIAN=ON\n"
        "build it and run cpack -G DEB there (tests/paket/debian.sh shows the whole way).")
endif()
