# `cpack` in the build folder makes a Debian package of what `cmake --install` puts in place.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenta)
set(CPACK_PACKAGE_VENDOR "Verdanto")
set(CPACK_PACKAGE_CONTACT "Lumenta maintainers <maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for the daily lesson in pointed Hebrew and Yiddish")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumenta carries one year's edition of a daily lesson text, 267 lessons and their index, and opens the lesson of today's Hebrew date. Its own right-to-left text engine lays the pointed text out; it has an index with bookmarks, a wildcard search and a font chooser.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from what the program links (Qt 6 among them); Qt's window-system
# plugins and the fonts with Hebrew points are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, culmus, fonts-sil-ezra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
