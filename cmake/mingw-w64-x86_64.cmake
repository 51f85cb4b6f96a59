# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix-thread
# compilers, so that std::thread and std::mutex work). By default the C and
# C++ runtimes are linked in, so that the programs run without MinGW's DLLs
# beside them; builds against Qt's DLLs set PERMIT_STATIC_RUNTIME=OFF and share
# the runtime DLLs with Qt. CMAKE_FIND_ROOT_PATH given on the command line
# (the Windows Qt) is searched too.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PERMIT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PERMIT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PERMIT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PERMIT_MINGW_PREFIX}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PERMIT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED PERMIT_STATIC_RUNTIME OR PERMIT_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
