# What `cmake --install` puts in place, and the Debian package `cpack -G DEB` makes of it: the app, its packed
# content, a desktop entry with a full-screen action, the icon at the usual sizes, and AppStream metadata.
include(GNUInstallDirs)

set(PUDLET_APP_ID "org.pudlet.Pudlet")
# AppStream wants screenshots as web addresses: where a release publishes docs/pictures.
set(PUDLET_SCREENSHOT_URL "https://pudlet.org/screenshots" CACHE STRING "Where the published screenshots live")
set(PUDLET_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS pudlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pudlet
        PATTERN ".pack-cache" EXCLUDE PATTERN ".pack-state*" EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/dist/${PUDLET_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/dist/${PUDLET_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/dist/${PUDLET_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${PUDLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn like the rest of the art and rendered by the packer's own preview, with a clear background.
set(icon_source ${PROJECT_SOURCE_DIR}/dist/icon/pudlet.svg)
set(icon_pngs)
foreach(size ${PUDLET_ICON_SIZES})
    set(png ${CMAKE_BINARY_DIR}/dist/icons/${size}/${PUDLET_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist/icons/${size}
        COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
                $<TARGET_FILE:pudlet-pack> preview ${icon_source} ${png} --size ${size}x${size} --transparent
        DEPENDS ${icon_source} pudlet-pack
        COMMENT "Drawing the ${size} px icon"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(pudlet_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PUDLET_APP_ID}.svg)

set(CPACK_PACKAGE_NAME pudlet)
set(CPACK_PACKAGE_VENDOR "Pudlet")
set(CPACK_PACKAGE_CONTACT "Pudlet <pudlet@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Baby care play for small children")
set(CPACK_PACKAGE_DESCRIPTION "A touch-play app for children of two to five: four babies in a picture-book house to
feed, bathe, dress and play with, by finger or mouse, in a window or full screen.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pudlet)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: the GL and EGL drivers, and the fonts the text is set in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libegl-mesa0, fonts-dejavu-core, fonts-droid-fallback, fonts-wqy-microhei")
include(CPack)
