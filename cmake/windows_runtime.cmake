# The DLLs of the MinGW-w64 runtime that a program linked against them (and
# the Windows Qt) needs beside it: PERMIT_WINDOWS_RUNTIME_DLLS, full paths.
set(PERMIT_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  get_filename_component(path "${path}" REALPATH)
  list(APPEND PERMIT_WINDOWS_RUNTIME_DLLS ${path})
endforeach()
