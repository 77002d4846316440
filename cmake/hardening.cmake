# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening, as Debian builds its packages (dpkg-buildflags): every program is
# a position-independent executable, its relocations are read-only once it is
# loaded (full RELRO, with BINDNOW), functions with arrays on the stack check
# for overflow, and in optimised builds glibc's fortified functions check the
# sizes they can know.

include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_message LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The linker cannot make position-independent executables: ${pie_message}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-fstack-protector-strong)
    # _FORTIFY_SOURCE works only with optimisation: not in the Debug build,
    # which the sanitizers use.
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo>:-D_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro,-z,now)
endif()
