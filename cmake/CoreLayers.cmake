# The core as a stack of layers, one static library each. A layer compiles
# against its own headers and those of the layers it links, nothing else: each
# layer's include folder holds one link to its own source folder, so
# `#include "nav/..."` from picture/ finds no file and a wrong include fails
# to build instead of waiting for a review.

set(GLINTEX_LAYER_INCLUDES "${CMAKE_BINARY_DIR}/layers")

# The folder to put on the include path for src/<name> alone.
function(glintex_layer_include_dir name out)
  set(dir "${GLINTEX_LAYER_INCLUDES}/${name}")
  file(MAKE_DIRECTORY "${dir}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${name}" "${dir}/${name}" SYMBOLIC)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# glintex_layer(NAME [LINKS layer...] [EXTERNAL target...])
# Builds src/NAME into glintex_NAME, which may use the layers named in LINKS
# (and, through them, everything below) and the external libraries named in
# EXTERNAL. A layer with headers only becomes an interface library.
function(glintex_layer name)
  cmake_parse_arguments(LAYER "" "" "LINKS;EXTERNAL" ${ARGN})
  glintex_layer_include_dir(${name} include_dir)
  set(links)
  foreach(below ${LAYER_LINKS})
    list(APPEND links glintex_${below})
  endforeach()
  list(APPEND links ${LAYER_EXTERNAL})

  # Sub-folders group a layer's files by family (editor/tools/shapes/...);
  # they are part of the layer and include as "editor/tools/shapes/X.h".
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp")
  if(sources)
    add_library(glintex_${name} STATIC ${sources})
    target_include_directories(glintex_${name} PUBLIC "${include_dir}")
    target_compile_options(glintex_${name} PRIVATE ${GLINTEX_WARNINGS})
    target_link_libraries(glintex_${name} PUBLIC ${links})
  else()
    add_library(glintex_${name} INTERFACE)
    target_include_directories(glintex_${name} INTERFACE "${include_dir}")
    target_link_libraries(glintex_${name} INTERFACE ${links})
  endif()
endfunction()

# Bottom to top. Subsystems rest on `ui` (the port to the user, with the
# project layer beneath it) and use each other only as listed here, never in
# a circle.
glintex_layer(base)
glintex_layer(picture LINKS base
  EXTERNAL PNG::PNG JPEG::JPEG ZLIB::ZLIB PkgConfig::LIBDEFLATE PkgConfig::LIBWEBP Freetype::Freetype
  Fontconfig::Fontconfig PkgConfig::HarfBuzz PkgConfig::FriBidi)
glintex_layer(project LINKS picture base)
glintex_layer(ui LINKS project)
glintex_layer(lang LINKS ui EXTERNAL glintex_curl_headers)
glintex_layer(generator LINKS ui)
glintex_layer(effects LINKS picture)
glintex_layer(nav LINKS ui lang generator)
glintex_layer(templates LINKS nav ui generator)
glintex_layer(editor LINKS effects ui)
glintex_layer(app LINKS templates nav lang generator effects editor ui)

target_compile_definitions(glintex_project PRIVATE
  GLINTEX_INSTALLED_DATA="${GLINTEX_DATA_INSTALL_DIR}"
  GLINTEX_BUILD_DATA="${CMAKE_BINARY_DIR}/data")

# What the programs, tests, benchmarks and fuzz targets link: the whole core.
add_library(glintex_core INTERFACE)
target_link_libraries(glintex_core INTERFACE glintex_app)
