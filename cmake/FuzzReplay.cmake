# The fuzz corpora replayed by ctest in the normal builds. Each
# fuzz/fuzz_<name>.cpp is compiled once more with a small main that hands
# every file of fuzz/corpus/<name>/ to the target, and each corpus folder is
# one test: every input must read without a crash, a hang, a sanitizer report
# or a leak.
file(GLOB replay_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src ${replay_sources})
  get_filename_component(target ${src} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" name ${target})
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "fuzz/${target}.cpp has no corpus folder fuzz/corpus/${name}")
  endif()
  add_executable(replay_${name} ${src} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_compile_options(replay_${name} PRIVATE ${GLINTEX_WARNINGS})
  target_link_libraries(replay_${name} PRIVATE glintex_picture glintex_project glintex_lang
    glintex_generator)
  add_test(NAME fuzz_corpus_${name} COMMAND replay_${name} ${corpus})
  # The tests' own font configuration, so that the text target sees the
  # same fonts on every machine.
  set_tests_properties(fuzz_corpus_${name} PROPERTIES TIMEOUT 60
    ENVIRONMENT "FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/tests/fonts.conf")
endforeach()
