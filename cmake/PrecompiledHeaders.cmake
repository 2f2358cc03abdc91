# Qt's and Google Test's headers take most of the time of compiling a window or
# a test file. With this on they are parsed once: one precompiled header for
# the GUI library, one shared by all unit-test programs and one shared by all
# GUI-test programs (the programs of each kind are built alike, so they can
# share it). Turn it off to check that every file includes what it uses.
option(GLINTEX_PRECOMPILED_HEADERS "Precompile the Qt and Google Test headers" ON)

set(GLINTEX_SHARED_QT_HEADERS <QApplication> <QBoxLayout> <QCheckBox> <QComboBox>
  <QDialog> <QGridLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QSlider>
  <QToolButton> <QWidget> <string> <vector>)
set(GLINTEX_SHARED_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <filesystem> <fstream> <functional> <string> <vector>)

# Gives TARGET the headers of KIND ("qt", "test" or "gui-test"). The first
# target of a shared kind precompiles them; the later ones reuse its result.
function(glintex_precompile_headers target kind)
  if(NOT GLINTEX_PRECOMPILED_HEADERS)
    return()
  endif()
  if(kind STREQUAL "qt")
    target_precompile_headers(${target} PRIVATE ${GLINTEX_SHARED_QT_HEADERS})
    return()
  endif()
  get_property(owner GLOBAL PROPERTY GLINTEX_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  elseif(kind STREQUAL "test")
    target_precompile_headers(${target} PRIVATE ${GLINTEX_SHARED_TEST_HEADERS})
    set_property(GLOBAL PROPERTY GLINTEX_PCH_OWNER_${kind} ${target})
  else()
    target_precompile_headers(${target} PRIVATE <QTest> ${GLINTEX_SHARED_QT_HEADERS})
    set_property(GLOBAL PROPERTY GLINTEX_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
