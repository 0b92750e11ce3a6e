# The real window backend (platform/window_*.cpp): FreeGLUT, GLEW, OpenGL,
# Xlib and libxkbcommon, with the VGA console font turned into a table at
# build time, and the executable that opens the tool in its window.

find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(GLUT REQUIRED)
find_package(GLEW REQUIRED)
find_package(X11 REQUIRED)
# The characters of keysyms (Greek_alpha is U+03B1) come from libxkbcommon.
if(NOT TARGET X11::xkbcommon)
  message(FATAL_ERROR "libxkbcommon is missing: install libxkbcommon-dev")
endif()
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

# Debian's console-data package ships the font; it is not part of the tree.
set(LINTROVE_CONSOLE_FONT "/usr/share/consolefonts/default8x16.psf.gz" CACHE FILEPATH
    "PSF console font with the 256 code page 437 glyphs of 8 x 16 pixels")
if(NOT EXISTS "${LINTROVE_CONSOLE_FONT}")
  message(FATAL_ERROR "The window's font ${LINTROVE_CONSOLE_FONT} is missing: "
                      "install console-data, or set LINTROVE_CONSOLE_FONT")
endif()

add_executable(lintrove_psf_to_cpp ${CMAKE_SOURCE_DIR}/cmake/psf_to_cpp.cpp)
target_include_directories(lintrove_psf_to_cpp PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(lintrove_psf_to_cpp PRIVATE ZLIB::ZLIB)

set(LINTROVE_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/window_font_data.cpp)
add_custom_command(
  OUTPUT ${LINTROVE_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND lintrove_psf_to_cpp ${LINTROVE_CONSOLE_FONT} ${LINTROVE_FONT_SOURCE}
  DEPENDS lintrove_psf_to_cpp ${LINTROVE_CONSOLE_FONT}
  COMMENT "Turning the console font into the window's glyph table"
  VERBATIM)

file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/window_*.cpp)
add_library(lintrove_window STATIC ${WINDOW_SOURCES} ${LINTROVE_FONT_SOURCE})
target_link_libraries(lintrove_window
  PUBLIC lintrove_platform Threads::Threads
  PRIVATE GLUT::GLUT GLEW::GLEW OpenGL::GL OpenGL::GLX X11::X11 X11::xkbcommon)

if(EXISTS ${CMAKE_SOURCE_DIR}/workbench/app_main.cpp)
  add_executable(lintrove ${CMAKE_SOURCE_DIR}/workbench/app_main.cpp)
  target_link_libraries(lintrove PRIVATE lintrove_logic lintrove_window)
endif()
