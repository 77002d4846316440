# SPDX-License-Identifier: GPL-3.0-or-later
# A rebuild of what has not changed comes from ccache's store, when it is
# installed (./dev installs it), also in another clone of the same code on
# this machine. In ccache's depend mode a file not in the store is not run
# through the preprocessor first, so a first build costs no more than
# without it.

find_program(SILMURI_CCACHE ccache)
if(NOT SILMURI_CCACHE OR CMAKE_CXX_COMPILER_LAUNCHER)
    return()
endif()

# Paths under the checkout are hashed relative to it, and the debug
# information and __FILE__ name them so: a test's failure in one clone then
# names that clone's file, not that of the clone that filled the store.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_DEPEND=true CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${SILMURI_CCACHE})
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

# QtTest puts the test's source and build folders on its command line, for
# QFINDTESTDATA, which no test here uses: they would make every clone's tests
# a compilation of their own.
get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
