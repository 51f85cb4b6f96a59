# The folder that runs on Windows as it is (permit-windows/ in the build
# folder): permit.exe with the Qt DLLs and plugins it needs, the MinGW
# runtime, Qt's Russian translation and the empty base\ and Наряды\ that the
# program works in (it never creates them). lay_out_windows_folder.sh puts in
# every DLL that the program and the plugins import from Qt or the runtime.

# Debian's qt6-translations-l10n: the .qm files are the same on every system.
find_path(PERMIT_QT_TRANSLATIONS qtbase_ru.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PERMIT_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's Russian translations are missing (Debian's qt6-translations-l10n)")
endif()

set(PERMIT_WINDOWS_FOLDER ${CMAKE_BINARY_DIR}/permit-windows CACHE INTERNAL "The Windows folder")
set(layout ${CMAKE_SOURCE_DIR}/cmake/lay_out_windows_folder.sh)
add_custom_command(
  OUTPUT ${PERMIT_WINDOWS_FOLDER}/permit.exe
  COMMAND bash ${layout} --out ${PERMIT_WINDOWS_FOLDER} --objdump ${CMAKE_OBJDUMP}
          --strip ${CMAKE_STRIP}
          --qt-bin $<TARGET_FILE_DIR:Qt6::Core>
          --plugin platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          --plugin styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
          --translations ${PERMIT_QT_TRANSLATIONS}
          $<TARGET_FILE:permit> ${PERMIT_WINDOWS_RUNTIME_DLLS}
  DEPENDS permit ${layout}
  COMMENT "Laying out the Windows folder permit-windows"
  VERBATIM)
add_custom_target(permit_windows_folder ALL DEPENDS ${PERMIT_WINDOWS_FOLDER}/permit.exe)

# Its zip, permit-windows.zip beside it. CMake's zip marks the names as UTF-8,
# so that Windows shows "Наряды" as it is, and can read them at all only in a
# UTF-8 locale: it runs in C.UTF-8 whatever the caller's locale. The zip is
# written under a temporary name and takes its own only when whole.
set(PERMIT_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/permit-windows.zip CACHE INTERNAL "The Windows zip")
add_custom_command(
  OUTPUT ${PERMIT_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f permit-windows.zip.part
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${CMAKE_COMMAND} -E tar cf permit-windows.zip.part
          --format=zip permit-windows
  COMMAND ${CMAKE_COMMAND} -E rename permit-windows.zip.part permit-windows.zip
  DEPENDS ${PERMIT_WINDOWS_FOLDER}/permit.exe
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Zipping the Windows folder into permit-windows.zip"
  VERBATIM)
add_custom_target(permit_windows_zip ALL DEPENDS ${PERMIT_WINDOWS_ZIP})
