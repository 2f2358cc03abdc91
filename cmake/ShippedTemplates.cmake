# The shipped button templates are painted at build time: every line of
# data/templates.recipe is a file name and the options of
# `glintex-cli button`, so no picture is kept in the source tree. The build
# tree's data/ folder also gets ena.inf and the language files, so it is a
# complete data folder. The recipe stays out of data/Buttons: a source-tree
# Buttons folder holding no templates would be copied into a first-start
# program folder in place of the real ones.
#
# Recipe lines: "NAME.png OPTION...", split like a shell line; blank lines and
# lines starting with "#" are skipped.

set(GLINTEX_TEMPLATE_RECIPE ${CMAKE_SOURCE_DIR}/data/templates.recipe)
set(GLINTEX_BUILD_DATA ${CMAKE_BINARY_DIR}/data)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GLINTEX_TEMPLATE_RECIPE})

file(STRINGS ${GLINTEX_TEMPLATE_RECIPE} glintex_recipe_lines)
set(glintex_template_files)
set(glintex_template_names)
foreach(line IN LISTS glintex_recipe_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  separate_arguments(words UNIX_COMMAND "${line}")
  list(POP_FRONT words name)
  if(NOT name MATCHES "^[A-Za-z0-9_-]+\\.png$")
    message(FATAL_ERROR "templates.recipe: \"${name}\" is not a plain NAME.png file name")
  endif()
  if(name IN_LIST glintex_template_names)
    message(FATAL_ERROR "templates.recipe: ${name} is listed twice")
  endif()
  list(APPEND glintex_template_names ${name})
  set(out ${GLINTEX_BUILD_DATA}/Buttons/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLINTEX_BUILD_DATA}/Buttons
    COMMAND glintex-cli button -o ${out} ${words}
    DEPENDS glintex-cli ${GLINTEX_TEMPLATE_RECIPE}
    COMMENT "Painting button template ${name}"
    VERBATIM)
  list(APPEND glintex_template_files ${out})
endforeach()

set(glintex_data_files ${GLINTEX_BUILD_DATA}/ena.inf)
add_custom_command(OUTPUT ${GLINTEX_BUILD_DATA}/ena.inf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/ena.inf
          ${GLINTEX_BUILD_DATA}/ena.inf
  DEPENDS ${CMAKE_SOURCE_DIR}/data/ena.inf
  VERBATIM)

if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/data/language)
  file(GLOB glintex_language_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/language/*)
  foreach(source IN LISTS glintex_language_files)
    get_filename_component(file_name ${source} NAME)
    set(copy ${GLINTEX_BUILD_DATA}/language/${file_name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
      DEPENDS ${source}
      VERBATIM)
    list(APPEND glintex_data_files ${copy})
  endforeach()
endif()

# The example project: a five-entry bar made from two shipped templates.
set(glintex_example ${GLINTEX_BUILD_DATA}/examples/navigation.glx)
add_custom_command(OUTPUT ${glintex_example}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLINTEX_BUILD_DATA}/examples
  COMMAND glintex-cli project create ${glintex_example}
          --normal ${GLINTEX_BUILD_DATA}/Buttons/azure_200x40.png
          --over ${GLINTEX_BUILD_DATA}/Buttons/azure_200x40_over.png
          --entry "Home|http://www.example.com/|_self|Home page"
          --entry "Products|http://www.example.com/products.html|_self|Our products"
          --entry "Downloads|ftp://ftp.example.com/|_blank|Downloads"
          --entry "About us|http://www.example.com/about.html|_self|About us"
          --entry "Contact|mailto:info@example.com||Write to us"
          --space 2 --folder-name navigation
          --normal-font "DejaVu Sans,-13,b,#FFFFFF" --over-font "DejaVu Sans,-13,b,#1A3A6A"
  DEPENDS glintex-cli ${GLINTEX_BUILD_DATA}/Buttons/azure_200x40.png
          ${GLINTEX_BUILD_DATA}/Buttons/azure_200x40_over.png ${GLINTEX_BUILD_DATA}/ena.inf
  COMMENT "Making the example project"
  VERBATIM)

add_custom_target(glintex_shipped_data ALL
  DEPENDS ${glintex_template_files} ${glintex_data_files} ${glintex_example})
install(FILES ${glintex_example} DESTINATION ${CMAKE_INSTALL_DATADIR}/glintex/examples)

# Only the templates of the recipe are installed, not pictures a user may have
# saved into the build tree's buttons folder.
install(FILES ${glintex_template_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/glintex/Buttons)
