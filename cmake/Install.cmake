# Where an install puts things: the program among the games, as the file system hierarchy has it, its content among
# the games' data, and the rest where GNUInstallDirs says. A packager may set CMAKE_INSTALL_BINDIR as usual.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the program goes, below the prefix")
include(GNUInstallDirs)

set(QUONDEL_CONTENT_DESTINATION ${CMAKE_INSTALL_DATADIR}/games/quondel)
# The program finds its content from the folder that it stands in, so the prefix may still change at install time.
file(RELATIVE_PATH QUONDEL_INSTALLED_CONTENT ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/quondel)
# The menu icon's sizes, in pixels.
set(QUONDEL_ICON_SIZES 16 22 24 32 48 64 128 256 512)
