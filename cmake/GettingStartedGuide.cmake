# The Getting Started guide (docs/guide: one HTML page and its pictures),
# opened by Help > Getting Started. The build tree's data/ folder gets a copy,
# so the program finds the guide there as it does when installed into
# <prefix>/share/glintex/guide.
#
# The pictures are grabs of the real windows, made again with
# scripts/make-guide-pictures.sh; the program that grabs them,
# glintex-guide-pictures, is built with the program so it never falls behind
# the windows it drives.

set(GLINTEX_GUIDE_SOURCE ${CMAKE_SOURCE_DIR}/docs/guide)
file(GLOB_RECURSE glintex_guide_sources CONFIGURE_DEPENDS
  ${GLINTEX_GUIDE_SOURCE}/*.html ${GLINTEX_GUIDE_SOURCE}/*.png)
set(glintex_guide_copies)
foreach(source IN LISTS glintex_guide_sources)
  file(RELATIVE_PATH relative ${GLINTEX_GUIDE_SOURCE} ${source})
  set(copy ${CMAKE_BINARY_DIR}/data/guide/${relative})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND glintex_guide_copies ${copy})
endforeach()
add_custom_target(glintex_guide ALL DEPENDS ${glintex_guide_copies})

install(DIRECTORY ${GLINTEX_GUIDE_SOURCE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/glintex/guide
  FILES_MATCHING PATTERN "*.html" PATTERN "*.png")

# The GUI test of the Help item opens the guide of the build tree.
if(TARGET gui_getting_started_item_test)
  add_dependencies(gui_getting_started_item_test glintex_guide)
endif()

if(TARGET glintex_gui)
  file(GLOB glintex_guide_picture_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tools/guide-pictures/*.cpp ${CMAKE_SOURCE_DIR}/tools/guide-pictures/*.h)
  add_executable(glintex-guide-pictures ${glintex_guide_picture_sources})
  set_target_properties(glintex-guide-pictures PROPERTIES AUTOMOC ON)
  target_compile_options(glintex-guide-pictures PRIVATE ${GLINTEX_WARNINGS})
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(glintex-guide-pictures PRIVATE glintex_gui Qt6::Test)
  add_dependencies(glintex-guide-pictures glintex_shipped_data)
endif()
