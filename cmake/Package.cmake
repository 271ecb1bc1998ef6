# What the program installs, and the Debian package CPack makes of it (scripts/package builds it).
include(GNUInstallDirs)

set(TAVOLIN_DESKTOP_ID fr.norvane.Tavolin)

install(TARGETS tavolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the program looks for it: lib/tavolin/modules beside its own folder (Parties/FaceDetector.cpp).
# A folder below lib/tavolin: CPack would have ldconfig run for a shared object right in lib/<name>.
install(TARGETS tavolin_faces LIBRARY DESTINATION lib/tavolin/modules
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The files the desktop reads, each followed by the folder it goes to: one more desktop service (a search
# provider, a user unit) is one more pair here.
set(TAVOLIN_DESKTOP_FILES
    resources/desktop/${TAVOLIN_DESKTOP_ID}.desktop ${CMAKE_INSTALL_DATADIR}/applications
    resources/desktop/${TAVOLIN_DESKTOP_ID}.metainfo.xml ${CMAKE_INSTALL_DATADIR}/metainfo
    # The desktop's search: GNOME Shell's provider, KRunner's plug-in, and the bus's start of both.
    resources/desktop/${TAVOLIN_DESKTOP_ID}.search-provider.ini ${CMAKE_INSTALL_DATADIR}/gnome-shell/search-providers
    resources/desktop/${TAVOLIN_DESKTOP_ID}.krunner.desktop ${CMAKE_INSTALL_DATADIR}/krunner/dbusplugins
    resources/desktop/${TAVOLIN_DESKTOP_ID}.SearchProvider.service ${CMAKE_INSTALL_DATADIR}/dbus-1/services
    # The reminders while the program is closed: each user's systemd runs them once the program has
    # enabled the timer for that user; they go with the package, leaving only a link systemd ignores.
    resources/desktop/${TAVOLIN_DESKTOP_ID}-reminders.service lib/systemd/user
    resources/desktop/${TAVOLIN_DESKTOP_ID}-reminders.timer lib/systemd/user)
list(LENGTH TAVOLIN_DESKTOP_FILES desktop_count)
math(EXPR desktop_last "${desktop_count} - 1")
foreach(index RANGE 0 ${desktop_last} 2)
  math(EXPR folder_index "${index} + 1")
  list(GET TAVOLIN_DESKTOP_FILES ${index} desktop_file)
  list(GET TAVOLIN_DESKTOP_FILES ${folder_index} desktop_folder)
  install(FILES ${desktop_file} DESTINATION ${desktop_folder})
endforeach()

# The icon the desktop file names, painted by the program's own drawing at the sizes of the hicolor theme.
# The translations need nothing here: they are compiled into the program (cmake/Translations.cmake).
add_executable(tavolin_app_icon_writer tools/AppIconWriter.cpp)
target_link_libraries(tavolin_app_icon_writer PRIVATE tavolin_ui)
set(TAVOLIN_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_files)
foreach(size ${TAVOLIN_ICON_SIZES})
  list(APPEND icon_files ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/${TAVOLIN_DESKTOP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND tavolin_app_icon_writer ${CMAKE_BINARY_DIR}/hicolor ${TAVOLIN_DESKTOP_ID} ${TAVOLIN_ICON_SIZES}
  DEPENDS tavolin_app_icon_writer
  COMMENT "Painting the application's icons"
  VERBATIM)

# The screenshots the metainfo shows, made by the program itself on a sample business
# (scripts/make-screenshots builds this tool and writes them into resources/screenshots).
add_executable(tavolin_screenshot_writer EXCLUDE_FROM_ALL tools/ScreenshotWriter.cpp)
target_link_libraries(tavolin_screenshot_writer PRIVATE tavolin_ui)
# It draws the window in a home of its own, as the tests do.
target_include_directories(tavolin_screenshot_writer PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
file(GLOB TAVOLIN_SCREENSHOTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/screenshots/*.png)
install(FILES ${TAVOLIN_SCREENSHOTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavolin/screenshots)

# Debian wants the changelog and the manual page compressed, reproducibly (no name or time inside).
set(package_doc ${CMAKE_BINARY_DIR}/package-doc)
set(package_doc_files)
foreach(pair "changelog|changelog.gz" "tavolin.1|tavolin.1.gz")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(
    OUTPUT ${package_doc}/${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_doc}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/resources/package/${source}
            ${package_doc}/${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/package/${source}
    VERBATIM)
  list(APPEND package_doc_files ${package_doc}/${compressed})
endforeach()
add_custom_target(tavolin_desktop_files ALL DEPENDS ${icon_files} ${package_doc_files})

foreach(size ${TAVOLIN_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/${TAVOLIN_DESKTOP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${package_doc}/tavolin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES resources/package/copyright ${package_doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavolin)
# The lock asks PAM for the service "tavolin": without its own file PAM would fall back to
# /etc/pam.d/other, which an administrator may set to refuse everything. A conffile: an administrator's
# change to it is kept across updates.
install(FILES resources/package/tavolin.pam DESTINATION /etc/pam.d RENAME tavolin)
file(WRITE ${CMAKE_BINARY_DIR}/package-control/conffiles "/etc/pam.d/tavolin\n")
# Lintian is told of the one departure from Debian's archive that is meant: the office section.
install(FILES resources/package/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tavolin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavolin)
set(CPACK_PACKAGE_VENDOR Norvane)
set(CPACK_PACKAGE_CONTACT "Norvane <tavolin@norvane.fr>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.norvane.fr/fr/tavolin)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "invoicing and bookkeeping for small French businesses
Tavolin runs the paperwork and the books of French sole traders and
single-member companies: quotes, invoices and credit notes with legal
numbering, PDF and Factur-X e-invoices, payments and reminders, the
receipts book and purchases register, VAT returns and the FEC file for
the accountant. It speaks French, English, Spanish and German.")
# The libraries the program links are found by dpkg-shlibdeps. Text recognition is opened only when a
# receipt is read, HEIF pictures' library when the first one is read, and Qt's image-format plug-ins
# read the WebP and TIFF files the choosers offer: those are named here. What serves an optional part
# is only recommended, and the program says so where it is missing: text recognition's French and
# English data (receipts are then kept with their fields left to type), OpenCV's face data (photos
# are then cut at their centre), Qt's translations of its own dialogs, xdg-utils (mail and opening files
# in other programs), the colour emoji font (flags), Qt's Wayland platform (else XWayland), and the
# certificates that the shops' and bank icons' connections are checked against (README's Installing
# says what each brings). The fingerprint reader's PAM module is for those who have one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libtesseract5, libheif1, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "tesseract-ocr-fra, tesseract-ocr-eng, opencv-data, qt6-translations-l10n, xdg-utils, fonts-noto-color-emoji, qt6-wayland, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libpam-fprintd")
# The users' running managers and the reminders' timer: the postinst has each manager read the units
# again and starts the timer where its user enabled it; the prerm stops it at a removal, after which
# the postrm has the managers forget the units.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/package-control/conffiles ${CMAKE_SOURCE_DIR}/resources/package/postinst
    ${CMAKE_SOURCE_DIR}/resources/package/prerm ${CMAKE_SOURCE_DIR}/resources/package/postrm)
# Maintainer scripts 0755, the conffiles list 0644, whatever the checkout's modes.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
