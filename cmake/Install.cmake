# Installation: the program, its help file, icon and desktop entry in their standard places.
include(GNUInstallDirs)
install(TARGETS orvane-player RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
