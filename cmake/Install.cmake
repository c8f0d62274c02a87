# Installation: the program, its help file, icon and desktop entry in their standard places.
include(GNUInstallDirs)
install(TARGETS orvane-player RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ORVANE_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

# The help file sits beside the program in the build tree, where the player looks first.
# Installed, it goes to the data folder, which the player finds from <prefix>/bin.
configure_file(${ORVANE_DATA_DIR}/OHelp.html ${CMAKE_BINARY_DIR}/OHelp.html COPYONLY)
install(FILES ${ORVANE_DATA_DIR}/OHelp.html DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane-player)

# The PNG icons are drawn at build time by the same code that draws the window icon; a
# small Qt program does it, so the build needs no SVG renderer.
set(ORVANE_ICON_SIZES 16 32 48 64 128 256)
set(ORVANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_executable(orvane-make-icons ${PROJECT_SOURCE_DIR}/tools/make-icons.cpp
                                 ${PROJECT_SOURCE_DIR}/src/about/AppIcon.cpp)
target_include_directories(orvane-make-icons PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(orvane-make-icons PRIVATE Qt6::Gui)
set(ORVANE_ICON_PNGS)
foreach(n IN LISTS ORVANE_ICON_SIZES)
  list(APPEND ORVANE_ICON_PNGS ${ORVANE_ICON_DIR}/${n}x${n}/orvane-player.png)
endforeach()
add_custom_command(OUTPUT ${ORVANE_ICON_PNGS}
                   COMMAND orvane-make-icons ${ORVANE_ICON_DIR} ${ORVANE_ICON_SIZES}
                   DEPENDS orvane-make-icons
                   COMMENT "Drawing the program's icons")
add_custom_target(orvane-icons ALL DEPENDS ${ORVANE_ICON_PNGS})
foreach(n IN LISTS ORVANE_ICON_SIZES)
  install(FILES ${ORVANE_ICON_DIR}/${n}x${n}/orvane-player.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps)
endforeach()
install(FILES ${ORVANE_DATA_DIR}/orvane-player.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${ORVANE_DATA_DIR}/orvane-player.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANE_DATA_DIR}/net.orvane.Player.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# An example machine-wide hive naming a System Information program. The player reads
# /etc/orvane-player/system.reg, so it takes effect where the sysconfdir is /etc: with the
# prefix /usr it is (GNUInstallDirs says so only in the full path), elsewhere <prefix>/etc.
set(ORVANE_SYSCONF_DIR ${CMAKE_INSTALL_SYSCONFDIR})
if(CMAKE_INSTALL_FULL_SYSCONFDIR STREQUAL "/etc")
  set(ORVANE_SYSCONF_DIR /etc)
endif()
install(FILES ${ORVANE_DATA_DIR}/system.reg DESTINATION ${ORVANE_SYSCONF_DIR}/orvane-player)
